// Stand-ins for the town's five facilities until they are built: each closes its piece and
// goes back to the town, as every facility's way home does.
#include "town/facility_seams.hpp"

#include "town/scene_music.hpp"

namespace tavro {

namespace {

Place BackToTown(Game& game) {
  StopSceneMusic(game);
  return Place::kEnterTown;
}

}  // namespace

Place EnterTavern(Game& game) { return BackToTown(game); }
Place EnterShop(Game& game) { return BackToTown(game); }
Place EnterInn(Game& game) { return BackToTown(game); }
Place EnterTemple(Game& game) { return BackToTown(game); }
Place EnterCastle(Game& game) { return BackToTown(game); }

}  // namespace tavro
