// The scenario that the play targets hold, and that fuzz-seeds writes as their seeds: the test
// scenario of one floor with an overlay that gives each step of their roads something to do.
// Written by the program's own writers from a game as the program starts it, so that every
// target and fuzz-seeds write the same bytes, and a seed's identity words match the files
// held beside it.
#pragma once

#include <string>

#include "fuzz_game.hpp"
#include "load_scenario.hpp"
#include "scenario/table_reset.hpp"
#include "test_scenario.hpp"

namespace tavro::fuzz {

inline constexpr const char* kPlayPrefix = "Y";
inline constexpr int kPlayPin = 1234;

inline constexpr const char* kPlayOverlay = R"(
InitialShopStock 0 4          # the map key draws the whole map
# The shop holds three of item 2 at 60; the first member carries item 3 (40, identified) and
# item 4 (20, not identified), to sell and identify.
ItemTable 2 14 60
ShopStock 2 3
ItemNames 2 1 UNKNOWN2
ItemTable 3 14 40
ItemTable 4 14 20
ItemNames 4 1 MYSTERY
CharacterRecords 0 14 10003
CharacterRecords 0 15 4
CharacterRecords 1 4 4        # the second member, at 4 of 10 hit points, rests at the inn
# Record 3 waits in the tavern, well, aged 18.
CharacterNames 3 待機
CharacterRecords 3 0 1
CharacterRecords 3 2 1
CharacterRecords 3 4 8
CharacterRecords 3 5 8
CharacterRecords 3 6 -30905
CharacterRecords 3 10 1010
CharacterRecords 3 11 1010
CharacterRecords 3 12 1010
CharacterRecords 3 13 1010
# Record 4 lies dead in town; the temple raises it for 50 a level, at the usual 75 %.
CharacterNames 4 死者
CharacterRecords 4 0 20000
CharacterRecords 4 1 1
CharacterRecords 4 2 1
CharacterRecords 4 5 8
CharacterRecords 4 6 -30905
CharacterRecords 4 10 1010
CharacterRecords 4 11 1010
CharacterRecords 4 12 1010
CharacterRecords 4 13 1010
SystemSettings 23 50
# Floor 1: a guarded room north of the up stairs, whose battle is always monster 5 (row 4), a
# group of one of 1 hit point and armour class 10; every roll up to the highest bound hits.
DungeonStore 1 0 1 3 1
FloorEncounters 0 1 4
FloorEncounters 0 2 4
FloorEncounters 0 3 4
FloorEncounters 0 4 4
FloorEncounters 0 5 4
FloorEncounters 0 6 4
MonsterTable 4 9 100
MonsterTable 4 4 100
MonsterTable 4 3 8000
SystemSettings 79 94
# Its treasure is rank 16, the first with a chest: two dice of 6 faces and 10 gold at 100 %,
# item 2 always, and the one trap kind the scenario adopts, 8, which a draw of 0.5 names.
MonsterTable 4 14 1500
MonsterTable 4 15 1500
TreasureRanks 15 0 602
TreasureRanks 15 1 10010
TreasureRanks 15 6 1
TreasureRanks 15 7 10000
TreasureRanks 15 8 200
TreasureRanks 15 10 10
ChestTraps 8 0 1
TrapNames 8 THIEVES
)";

// Writes the play scenario's files; `blank` writes them from blank tables (numbers 0) under
// the same keys, the generator having drawn the same up to the writers.
inline platform::Files::Held WritePlayScenario(bool blank) {
  FuzzGame& writer = FuzzGame::Instance();
  Game& game = writer.Start({});
  test::TestScenario scenario = test::BuildTestScenario(game, kPlayPrefix, 1);
  // The maker asks for the PIN.
  test::ApplyOverlay(game, scenario, std::string(kPlayOverlay) + "ScenarioPin " + std::to_string(kPlayPin) + "\n");
  if (blank) {
    ClearScenarioFileTables(game.state);
    ClearCharacterFileTables(game.state);
    for (test::TestFloor& floor : scenario.floors) floor = {};
  }
  test::WriteTestScenario(game, scenario);
  return writer.files().HeldFiles();
}

inline const platform::Files::Held& PlayScenarioFiles() {
  static const platform::Files::Held files = WritePlayScenario(false);
  return files;
}

}  // namespace tavro::fuzz
