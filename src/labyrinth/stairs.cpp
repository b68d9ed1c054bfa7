// The up and down stairs: the yes/no dialog and the floor change onto the named square.
#include "labyrinth/stairs.hpp"

#include <optional>
#include <string>

#include "common/grid_text.hpp"
#include "common/music.hpp"
#include "common/return_to_town.hpp"
#include "labyrinth/floor_targets.hpp"
#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth/refusal.hpp"
#include "labyrinth/transfers.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kTitleColour = 6;
constexpr int kQuestionColour = 7;

// ConfirmStairs: asks whether to take the stairs named by the direction word; closes the box
// and redraws on either answer. Empty when the answer is yes; otherwise where play goes on.
std::optional<LabyrinthNext> ConfirmStairs(Game& game, const std::string& direction) {
  auto& screen = game.screen();
  OpenMessageBox(game);
  screen.SetTextColour(kTitleColour);
  PrintAt(screen, 32, 8, direction + "階段があります");
  screen.SetTextColour(kQuestionColour);
  PrintAt(screen, 34, 10, direction + "ますか ?");
  const bool yes = AskYesNo(game);
  CloseMessageBox(game);
  if (!RedrawLabyrinthScreen(game)) return LabyrinthNext::kPartyWipe;
  if (!yes) return LabyrinthNext::kFinishSquareEvents;
  return std::nullopt;
}

// The floor change shared by both staircases: onto the square of the staircase's second and
// third parameters, on the new floor, facing as before. A floor or square that does not exist
// leaves the party where it is.
LabyrinthNext ChangeFloorByStairs(Game& game, int new_floor) {
  auto& s = game.state.labyrinth;
  auto& party = game.state.tables.party;
  const int x =
      FeatureParameter(game.state.tables.map_cells, s.party_x, s.party_y, s.active_slot, 2);
  const int y =
      FeatureParameter(game.state.tables.map_cells, s.party_x, s.party_y, s.active_slot, 3);
  if (!FloorAndSquareExist(game, new_floor, x, y)) {
    ShowRefusal(game);
    return LabyrinthNext::kFinishSquareEvents;
  }
  s.current_floor = new_floor;
  game.control(ca::kArrivalSkip) = 1;
  party.Set(party_field::kPreviousSquare, party.Get(party_field::kSquare));
  party.Set(party_field::kPreviousFloorFacing, party.Get(party_field::kFloorFacing));
  party.Set(party_field::kSquare, SquareCode(x, y));
  party.Set(party_field::kFloorFacing,
            FloorFacing(new_floor, FacingOf(party.Get(party_field::kFloorFacing))));
  if (!LoadFloorWithAlignmentRule(game)) return LabyrinthNext::kEnterTown;
  return LabyrinthNext::kProcessSquareArrival;
}

}  // namespace

LabyrinthNext ClimbStairs(Game& game) {
  if (auto stay = ConfirmStairs(game, "登り")) return *stay;
  const int floor = game.state.labyrinth.current_floor;
  if (floor == 1) {
    // The labyrinth music stops whatever the music setting.
    CloseMusic(game);
    KIKAN(game);
    return LabyrinthNext::kEnterTown;
  }
  return ChangeFloorByStairs(game, floor - 1);
}

LabyrinthNext DescendStairs(Game& game) {
  if (auto stay = ConfirmStairs(game, "下り")) return *stay;
  return ChangeFloorByStairs(game, game.state.labyrinth.current_floor + 1);
}

}  // namespace tavro
