// The battle hand-off: the kind and slot handed to the battle, the effects a battle ends,
// the waking, the party wipe and where play goes on; and the monster-search squares.
#include <gtest/gtest.h>

#include "labyrinth/battle_handoff.hpp"
#include "labyrinth_test.hpp"

namespace tavro::test {
namespace {

TEST_F(LabyrinthTest, EachEntryHandsItsKindAndTheActiveSlotToTheBattle) {
  struct Case {
    BattleEntry entry;
    int room_state;
    int slot;
    int kind;
    int door_flag;
  };
  const Case cases[] = {
      {BattleEntry::kOwnMonster, 0, 0, 4, 1},     {BattleEntry::kOwnMonster, 1, 1, 4, 1},
      {BattleEntry::kSetOffBySquare, 1, 1, 3, 0}, {BattleEntry::kRandom, 0, 0, 1, 0},
      {BattleEntry::kRandom, 101, 1, 2, 0},       {BattleEntry::kRandom, 2, 0, 2, 0},
      {BattleEntry::kRandom, 100, 0, 1, 0},
  };
  for (const Case& c : cases) {
    // The member's order and its confirmation; the square's own monster leaves a chest.
    Start(c.entry == BattleEntry::kOwnMonster ? "5y0" : "5y");
    tables().room_map.Cell(5, 5) = static_cast<Number>(c.room_state);
    lab().active_slot = c.slot;
    StartBattle(game(), c.entry);
    EXPECT_EQ(control(ca::kEncounterKind), c.kind) << c.room_state;
    EXPECT_EQ(control(ca::kBattleFeatureSlot), c.slot);
    EXPECT_EQ(control(ca::kGuardedBattle), c.door_flag);
    EXPECT_EQ(media_log().front(), "CLOSE MIDI1");
  }
}

TEST_F(LabyrinthTest, AfterTheBattleTheSecondSlotOrTheCommandInputFollows) {
  Start("5y");
  lab().active_slot = 0;
  EXPECT_EQ(StartBattle(game(), BattleEntry::kRandom), LabyrinthNext::kClearAndResumeLabyrinth);
  EXPECT_EQ(lab().active_slot, 1);

  Start("5y");
  lab().active_slot = 1;
  EXPECT_EQ(StartBattle(game(), BattleEntry::kRandom), LabyrinthNext::kFinishSquareEvents);
  EXPECT_EQ(screen().DrawingColourAt(5, 100), 15);  // the view's frame is drawn again
  EXPECT_EQ(TextAt(13, 16, "NAME0"), "NAME0");

  Start("5y");
  control(ca::kFileLayout) = 1;
  lab().active_slot = 0;
  EXPECT_EQ(StartBattle(game(), BattleEntry::kRandom), LabyrinthNext::kFinishSquareEvents);
  EXPECT_EQ(lab().active_slot, 0);
}

TEST_F(LabyrinthTest, ABattleEndsTheEffectsThatLastUntilOne) {
  for (int level : {1, 2, 3}) {
    Start("5y");
    tables().party.Set(party_field::kFloating, level);
    tables().party.Set(party_field::kInvisible, level);
    StartBattle(game(), BattleEntry::kSetOffBySquare);
    EXPECT_EQ(tables().party.Get(party_field::kFloating), level == 1 ? 0 : level);
    EXPECT_EQ(tables().party.Get(party_field::kInvisible), level == 1 ? 0 : level);
  }
}

TEST_F(LabyrinthTest, SleepersWakeInMarchingOrderUntilOneCanAct) {
  struct Case {
    int first, second, third;
    int first_after, second_after, third_after;
    bool wiped;
  };
  // Nobody can act in the battle, so it ends without the victory's waking; the labyrinth then
  // wakes the members in turn.
  const Case cases[] = {
      {1011, 1011, 1011, 1001, 1011, 1011, false},  // the first wakes; the others sleep on
      {111, 1011, 1011, 101, 1001, 1011, false},    // asleep and paralysed: the walk goes on
      {101, 20000, 10000, 101, 20000, 10000, true},
  };
  for (const Case& c : cases) {
    Start("y");  // the orders, none given, confirmed
    tables().settings.Set(setting::kSleepRecovery, 0);  // no waking in the battle's round
    AddMember(1, 0, 1, c.first);
    AddMember(2, 1, 1, c.second);
    AddMember(3, 2, 1, c.third);
    const LabyrinthNext next = StartBattle(game(), BattleEntry::kRandom);
    EXPECT_EQ(next == LabyrinthNext::kPartyWipe, c.wiped) << c.first;
    EXPECT_EQ(tables().characters.Get(0, character_field::kStatus), c.first_after);
    EXPECT_EQ(tables().characters.Get(1, character_field::kStatus), c.second_after);
    EXPECT_EQ(tables().characters.Get(2, character_field::kStatus), c.third_after);
  }
}

TEST_F(LabyrinthTest, TheCurrentFloorFollowsThePartyAfterTheBattle) {
  Start("5y");
  tables().party.Set(party_field::kFloorFacing, FloorFacing(2, 1));  // a teleport in battle
  StartBattle(game(), BattleEntry::kRandom);
  EXPECT_EQ(lab().current_floor, 2);
}

TEST_F(LabyrinthTest, TheSearchSquareAsksAndFightsTheSquaresOwnMonsterOnYes) {
  struct Case {
    const char* script;
    bool battle;
  };
  const Case cases[] = {
      // A battle ends with the member's order, 5, and its confirmation.
      {"{Click 240 210}5y", true}, {"{Click 308 238}5y", true}, {"{Click 309 220}y5y", true},
      {"{Click 331 220}{Click 332 220}", false}, {"{Click 400 209}{Click 400 210}", false},
      {"+5y", true}, {"-", false}, {"x55y", true}, {"0", false},
  };
  for (const Case& c : cases) {
    Start(c.script);
    PutFeatureHere(feature::kMonsterOnSearch, {7, 0, 0, 0}, 1);
    const LabyrinthNext next = SearchMonsterSquare(game());
    EXPECT_TRUE(input().ScriptUsedUp()) << c.script;
    EXPECT_EQ(next, LabyrinthNext::kFinishSquareEvents) << c.script;
    EXPECT_EQ(control(ca::kEncounterKind), c.battle ? 4 : 0) << c.script;
    EXPECT_EQ(control(ca::kGuardedBattle), c.battle ? 1 : 0) << c.script;
    EXPECT_EQ(FeatureCodeAt(tables().map_cells, 5, 5, 1), feature::kMonsterOnSearch);
  }
}

TEST_F(LabyrinthTest, TheSearchQuestionStandsInTheBox) {
  Start("{Shot ask}n");
  SearchMonsterSquare(game());
  const auto rows = ShotRows("ask");
  EXPECT_EQ(Cut(rows.at(8), 32, 14), "何かがあります");
  EXPECT_EQ(Cut(rows.at(10), 33, 12), "探しますか ?");
}

}  // namespace
}  // namespace tavro::test
