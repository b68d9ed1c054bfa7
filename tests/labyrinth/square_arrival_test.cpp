// The arrival on a square: visited marks, spinner, swamp line, transfers and the dispatch.
#include "labyrinth/square_arrival.hpp"

#include <gtest/gtest.h>

#include "labyrinth_fixture.hpp"

namespace tavro::test {
namespace {

// Writes a feature onto (5, 5), the default party square, in slot 0 unless another slot is given.
void Put(LabyrinthGame& g, int code, std::array<int, 4> parameters = {0, 0, 0, 0}, int slot = 0) {
  PlaceFeature(g.cells(), 5, 5, slot, code, parameters);
}

// Each layer of five floors keeps one decimal digit per floor in the square's visited cell. Floor
// 5 is fifth in layer 0 and adds 10000 (1011 becomes 11011), and floor 1 adds the units digit. A
// digit already set stays. Floor 7 is second in layer 1 (10) and floor 30 is fifth in layer 5
// (10000).
TEST(SquareArrival, MarksTheSquareVisitedKeepingTheOtherFloorsDigits) {
  struct Case {
    int floor;
    Number before;
    Number after;
  };
  for (const Case c : {Case{5, 1011, 11011}, Case{1, 10110, 10111}, Case{1, 10111, 10111},
                       Case{7, 0, 10}, Case{30, 0, 10000}}) {
    LabyrinthGame g("", 30);
    g.PlaceParty(c.floor, 5, 5, kNorth);
    const int layer = (c.floor - 1) / 5;
    g.tables().visited.Cell(5, 5, layer) = c.before;
    EXPECT_EQ(ProcessSquareArrival(*g.game), LabyrinthNext::kFinishSquareEvents);
    EXPECT_EQ(g.tables().visited.Cell(5, 5, layer), c.after) << "floor " << c.floor;
  }
}

TEST(SquareArrival, ASpinnerTurnsOnlyAPartyThatSteppedOnItAndDoesNotFloat) {
  struct Case {
    int arrived_by_step;
    int floating;
    float draw;
    int facing_after;
  };
  // The first draw picks the new facing: 0.1 keeps north, 0.6 gives south and 0.99 gives west.
  // Arriving without a step, or floating at 2, leaves north whatever the draw.
  for (const Case c : {Case{1, 0, 0.6f, kSouth}, Case{1, 0, 0.1f, kNorth}, Case{1, 0, 0.99f, kWest},
                       Case{0, 0, 0.6f, kNorth}, Case{1, 2, 0.6f, kNorth}}) {
    LabyrinthGame g;
    Put(g, feature::kSpinner);
    g.lab().arrived_by_step = c.arrived_by_step;
    g.tables().party.Set(party_field::kFloating, c.floating);
    g.game->random().Script({c.draw, 0.99f, 0.99f});
    ProcessSquareArrival(*g.game);
    EXPECT_EQ(g.FloorFacingNow(), FloorFacing(1, c.facing_after))
        << c.arrived_by_step << " " << c.floating << " " << c.draw;
  }
}

TEST(SquareArrival, TheSwampLineShowsUnderAWalkingPartyAndIsWipedElsewhere) {
  LabyrinthGame g;
  Put(g, feature::kSwamp);
  // Ensures that row 10 holds the swamp text that was written, and that no redraw has cleared it.
  g.lab().picture_on_screen = 1;  // keeps the redraw from clearing the line
  ProcessSquareArrival(*g.game);
  EXPECT_EQ(g.TextAt(36, 10, "泥沼だ !"), "泥沼だ !");

  // Once the party floats, the next arrival on the swamp wipes row 10.
  g.tables().party.Set(party_field::kFloating, 1);
  ProcessSquareArrival(*g.game);
  EXPECT_EQ(g.screen().GridRow(10), "");
}

// Which transfer features move the party from (5, 5) to (7, 8) on the same floor.
TEST(SquareArrival, TransferRulesTakeTheStepFlagAndMoveTheParty) {
  struct Case {
    int code;
    int members;
    int floating;
    bool moves;
  };
  // Parameters {1, 7, 8, 0} send the party to (7, 8) on floor 1. A warp moves even a floating
  // party and a chute only a walking one. The two-or-more warp needs the second member added
  // below. Every move returns a new arrival with arrived_by_step cleared.
  for (const Case c : {Case{feature::kWarp, 1, 0, true}, Case{feature::kWarp, 1, 2, true},
                       Case{feature::kChute, 1, 0, true}, Case{feature::kChute, 1, 2, false},
                       Case{feature::kWarpIfTwoOrMore, 2, 0, true},
                       Case{feature::kWarpIfTwoOrMore, 1, 0, false}}) {
    LabyrinthGame g;
    if (c.members == 2) g.AddMember(2, 1);
    Put(g, c.code, {1, 7, 8, 0});
    g.tables().party.Set(party_field::kFloating, c.floating);
    const LabyrinthNext next = ProcessSquareArrival(*g.game);
    const std::string label = std::to_string(c.code) + " members " + std::to_string(c.members) +
                              " floating " + std::to_string(c.floating);
    if (c.moves) {
      EXPECT_EQ(next, LabyrinthNext::kProcessSquareArrival) << label;
      EXPECT_EQ(g.SquareNow(), SquareCode(7, 8)) << label;
      EXPECT_EQ(g.lab().arrived_by_step, 0) << label;
    } else {
      EXPECT_EQ(next, LabyrinthNext::kFinishSquareEvents) << label;
      EXPECT_EQ(g.SquareNow(), SquareCode(5, 5)) << label;
    }
  }
}

// Stairs reached by a transfer neither ask nor climb, so the floor stays 1.
TEST(SquareArrival, TheArrivalAfterATransferSetsOffNothingButTheUnsteppedTest) {
  LabyrinthGame g("");
  Put(g, feature::kDownStairs, {0, 1, 1, 0});
  g.lab().arrived_by_step = 0;
  g.tables().settings.Set(setting::kEncounterRate, 100);
  g.game->random().Script({0.05f});  // above 100 / 2920: no battle at the unstepped rate
  EXPECT_EQ(ProcessSquareArrival(*g.game), LabyrinthNext::kFinishSquareEvents);
  EXPECT_EQ(g.lab().current_floor, 1);
}

TEST(SquareArrival, DispatchesTheFeatureOfAStepOnto) {
  LabyrinthGame g;
  Put(g, feature::kRock);
  // A rock stepped onto hands play to kStuckInRock.
  EXPECT_EQ(ProcessSquareArrival(*g.game), LabyrinthNext::kStuckInRock);
}

TEST(SquareArrival, PitAndPoisonPoolSpareAFloatingParty) {
  for (int code : {feature::kPit, feature::kPoisonPool}) {
    LabyrinthGame g;
    Put(g, code);
    // Floating at 1 is enough for both features to finish the square harmlessly.
    g.tables().party.Set(party_field::kFloating, 1);
    EXPECT_EQ(ProcessSquareArrival(*g.game), LabyrinthNext::kFinishSquareEvents) << code;
  }
}

// Parameter 0 sets kMagicBlocked to 1 for the floor; parameter 3 leaves it at 0.
TEST(SquareArrival, AMagicSealWithoutParameterBlocksTheWholeFloor) {
  for (int p1 : {0, 3}) {
    LabyrinthGame g;
    Put(g, feature::kMagicSeal, {p1, 0, 0, 0});
    EXPECT_EQ(ProcessSquareArrival(*g.game), LabyrinthNext::kFinishSquareEvents);
    EXPECT_EQ(g.tables().floor_settings[floor_setting::kMagicBlocked], p1 == 0 ? 1 : 0) << p1;
  }
}

// Slot 1 ends the square's events and clears arrived_by_step, so nothing after it counts as
// stepped on.
TEST(SquareArrival, TheSecondSlotIsTheLastProcessedAsSteppedOn) {
  LabyrinthGame g;
  Put(g, feature::kFloor, {0, 0, 0, 0}, 1);
  g.lab().active_slot = 1;
  EXPECT_EQ(ProcessFeatureSlot(*g.game), LabyrinthNext::kFinishSquareEvents);
  EXPECT_EQ(g.lab().arrived_by_step, 0);
}

// The square's own monsters and their battles: kind and slot handed to the battle.
TEST(SquareArrival, MonsterSquaresStartTheirBattles) {
  struct Case {
    int code;
    int kind;
  };
  // Square monsters report encounter kind 4; random encounters and alarms report 3. Each hands
  // over feature slot 0 and returns to the labyrinth after the battle.
  for (const Case c : {Case{feature::kMonsterOnArrival, 4}, Case{feature::kMonsterUntilLeft, 4},
                       Case{feature::kRandomEncounter, 3}, Case{feature::kAlarm, 3},
                       Case{feature::kMonsterOnce, 4}}) {
    // The member's order and its confirmation; a once-only monster without prizes in the
    // first layer still leaves a chest, which is left.
    LabyrinthGame g(c.code == feature::kMonsterOnce ? "5y0" : "5y");
    Put(g, c.code, {1, 0, 0, 0});
    EXPECT_EQ(ProcessSquareArrival(*g.game), LabyrinthNext::kClearAndResumeLabyrinth) << c.code;
    EXPECT_EQ(g.control(ca::kEncounterKind), c.kind) << c.code;
    EXPECT_EQ(g.control(ca::kBattleFeatureSlot), 0) << c.code;
  }
}

TEST(SquareArrival, NoMonstersAtAllLeavesMonsterSquaresToTheEncounterTest) {
  for (int code : {feature::kMonsterOnArrival, feature::kMonsterOnSearch,
                   feature::kMonsterUntilLeft, feature::kRandomEncounter, feature::kMonsterOnce,
                   feature::kMonsterWithoutItem, feature::kMonsterWithItem, feature::kAlarm}) {
    LabyrinthGame g;
    // An encounter rate of -2 turns every monster code into a plain finish with encounter kind 0.
    g.tables().settings.Set(setting::kEncounterRate, -2);
    Put(g, code, {1, 0, 0, 0});
    EXPECT_EQ(ProcessSquareArrival(*g.game), LabyrinthNext::kFinishSquareEvents) << code;
    EXPECT_EQ(g.control(ca::kEncounterKind), 0) << code;
  }
}

TEST(SquareArrival, ABeatenOnceOnlyMonsterLeavesAnEmptySquare) {
  LabyrinthGame g("", 21);
  Put(g, feature::kMonsterOnce, {1, 0, 0, 0});
  // Setting the beaten flag for floor 1's once-only monster in the character records empties the
  // square.
  SetOnceOnlyMonsterBeaten(g.tables().characters, 1, true);
  EXPECT_EQ(ProcessSquareArrival(*g.game), LabyrinthNext::kFinishSquareEvents);

  // Floor 21 has no flag to read: its monster fights, and no record beyond the roster is
  // touched.
  LabyrinthGame deep("5y0", 21);
  deep.PlaceParty(21, 5, 5, kNorth);
  Put(deep, feature::kMonsterOnce, {1, 0, 0, 0});
  EXPECT_EQ(ProcessSquareArrival(*deep.game), LabyrinthNext::kClearAndResumeLabyrinth);
}

TEST(SquareArrival, TheKeyFlushDropsTypedAheadKeys) {
  LabyrinthGame g("ab");
  // Both scripted keys are typed ahead by two idle waits; after the arrival, PollKey finds none
  // left.
  g.game->input().IdleWhileWaiting(platform::kNoTimeLimit);
  g.game->input().IdleWhileWaiting(platform::kNoTimeLimit);
  ProcessSquareArrival(*g.game);
  EXPECT_EQ(g.game->input().PollKey(), "");
}

}  // namespace
}  // namespace tavro::test
