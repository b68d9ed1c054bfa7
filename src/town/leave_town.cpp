// The ways out of the town menu: the facilities, the guild, the labyrinth and the ends.
#include "town/leave_town.hpp"

#include "data_files/character_file.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/treasure.hpp"
#include "town/scene_music.hpp"
#include "training/training.hpp"

namespace tavro {

namespace {

// The floor rules in force in the town's facilities: magic usable, no locating magic, no
// arrival by teleport, no alignment rule.
constexpr Number kTownFloorSettings[] = {0, 2, 1, 0};
// Party elements 9 to 18 are zeroed on entering a facility; a new descent starts one element later
// and keeps element 9.
constexpr int kFirstClearedElement = 9;
constexpr int kLastClearedElement = 18;

void ClearPartyPlace(Game& game, int first) {
  auto& party = game.state.tables.party;
  for (int e = first; e <= kLastClearedElement; ++e) party.Set(party_field::Whole(e), 0);
}

}  // namespace

// The music stops for every choice. Choices 8, 7 and 6 return before the floor rules are replaced
// or the party elements are cleared, so choice 8 keeps them as they stand.
Place LeaveTown(Game& game, int choice) {
  StopSceneMusic(game);
  if (choice == 8) return Place::kEnterLabyrinth;
  if (choice == 7) return StartNewDescent(game);
  if (choice == 6) return EnterGuild(game);
  auto& floor_settings = game.state.tables.floor_settings;
  for (std::size_t e = 0; e < floor_settings.size(); ++e) floor_settings[e] = kTownFloorSettings[e];
  ClearPartyPlace(game, kFirstClearedElement);
  switch (choice) {
    case 1:
      return Place::kEnterTavern;
    case 2:
      return Place::kEnterShop;
    case 3:
      return Place::kEnterInn;
    case 4:
      return Place::kEnterTemple;
    // Choice 5 ends here, as does any other value that reaches the switch.
    default:
      return Place::kEnterCastle;
  }
}

// Resets the descent to floor 1, facing north, then adds DescentAging's days to cell 6 of each
// member's record unless the control array marks a test play.
Place StartNewDescent(Game& game) {
  auto& labyrinth = game.state.labyrinth;
  labyrinth.labyrinth_resume = 0;
  labyrinth.current_floor = 1;
  auto& tables = game.state.tables;
  tables.party.Set(party_field::kFloorFacing, FloorFacing(1, kNorth));
  ClearPartyPlace(game, kFirstClearedElement + 1);
  const int days = DescentAging(tables);
  if (game.control(ca::kTestPlay) == 0) {
    for (int k = 1; k <= PartySize(tables.party); ++k) {
      const int record = MemberRecord(tables.party, k);
      tables.characters.Cell(record, 6) += static_cast<Number>(days);
    }
  }
  return Place::kEnterLabyrinthAtStart;
}

Place EnterGuild(Game& game) {
  StartSceneMusic(game, scene::kGuild);
  TRAIN(game);
  StopSceneMusic(game);
  return Place::kEnterTown;
}

// The character file is written first; the end then stops the music exactly as ending without
// saving does.
Place SaveAndEnd(Game& game) {
  CHWRT(game);
  return EndWithoutSaving(game);
}

Place EndWithoutSaving(Game& game) {
  StopSceneMusic(game);
  return Place::kEndProgram;
}

}  // namespace tavro
