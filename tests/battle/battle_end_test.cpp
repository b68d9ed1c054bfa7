// The victory with its share and caps, the end of the battle with the levels lost in it, the
// beaten fixed monster and the guarded room, the armour change kept, and the way out.
#include <gtest/gtest.h>

#include "battle_fixture.hpp"
#include "common/combat_values.hpp"
#include "scenario/classes.hpp"
#include "scenario/experience.hpp"

namespace tavro::test {
namespace {

using BattleEndTest = BattleTest;

// 100 experience for [well, asleep, asleep and poisoned, asleep and paralysed]: three able
// members after the waking, 33 each, the 1 left over lost.
TEST_F(BattleEndTest, TheVictorySharesTheExperienceAmongTheAbleMembers) {
  Begin();
  AddMember(2, 1, 11);
  AddMember(3, 2, 1011);
  AddMember(4, 3, 111);
  state().exp_pool[exp_pool::kBattleWinnings] = 100;
  NoGroupsFrom(0);
  control(ca::kBattleCarry) = 2;
  control(ca::kBattleOutcome) = ca::kBattleOutcomeInTown;
  EXPECT_EQ(CheckBattleOver(battle()), BattleStep::kEndBattle);
  EXPECT_EQ(values().able_count, 3);
  for (const int r : {0, 1, 2}) EXPECT_EQ(tables().purse.At(r, purse::kExperience), 33) << r;
  EXPECT_EQ(tables().purse.At(3, purse::kExperience), 0);
  EXPECT_EQ(Status(1), 1);
  EXPECT_EQ(Status(2), 1001);
  EXPECT_EQ(Status(3), 111);
  EXPECT_TRUE(transcript.Wrote(9, 28, 6, "パーティのメンバーは"));
  EXPECT_TRUE(transcript.Wrote(11, 26, 6, "それぞれ  33  の経験値を得た"));
  EXPECT_EQ(control(ca::kBattleCarry), 2);  // the chest took its able count back out
  EXPECT_EQ(control(ca::kBattleOutcome), 0);
}

TEST_F(BattleEndTest, TheVictoryCapsExperienceAndKillsAndEndsAOneBattleIdentification) {
  Begin();
  AddMember(2, 1);
  tables().purse.At(0, purse::kExperience) = 999999990;
  tables().purse.At(1, purse::kExperience) = 999999999;
  tables().characters.Set(0, character_field::kKills, 30005);
  tables().characters.Set(1, character_field::kKills, 30001);
  state().exp_pool[exp_pool::kBattleWinnings] = 200;
  for (int row = 0; row < kBattleMemberRows; ++row) rows().At(row, battle_field::kSpellsSealed) = 1;
  tables().party.Set(party_field::kIdentification, EffectCode(1, 1));
  NoGroupsFrom(0);
  CheckBattleOver(battle());
  EXPECT_EQ(tables().purse.At(0, purse::kExperience), 1000000000);
  EXPECT_EQ(tables().purse.At(1, purse::kExperience), 1000000000);
  EXPECT_EQ(tables().characters.Get(0, character_field::kKills), 30001);
  EXPECT_EQ(tables().characters.Get(1, character_field::kKills), 30001);
  for (int row = 0; row < kBattleMemberRows; ++row) EXPECT_EQ(rows().At(row, battle_field::kSpellsSealed), 0) << row;
  EXPECT_EQ(tables().party.Get(party_field::kIdentification), 0);

  Begin();
  tables().party.Set(party_field::kIdentification, EffectCode(0, 2));
  NoGroupsFrom(0);
  CheckBattleOver(battle());
  EXPECT_EQ(tables().party.Get(party_field::kIdentification), EffectCode(0, 2));
}

// The test play's win before any monster fell: nothing to share, the number 0 shown.
TEST_F(BattleEndTest, AWinWithoutExperienceSharesNothing) {
  Begin();
  PlaceGroup(0, 7, 3);
  state().group_counts.Cell(0) = 0;
  NoGroupsFrom(1);
  CheckBattleOver(battle());
  EXPECT_TRUE(transcript.Wrote(11, 26, 6, "それぞれ  0  の経験値を得た"));
  EXPECT_EQ(tables().purse.At(0, purse::kExperience), 0);
}

TEST_F(BattleEndTest, WithoutAbleMembersThereIsNoShareAndNoChest) {
  Begin();
  tables().characters.Set(0, character_field::kStatus, 101);
  state().exp_pool[exp_pool::kBattleWinnings] = 100;
  control(ca::kBattleCarry) = 1;
  NoGroupsFrom(0);
  EXPECT_EQ(CheckBattleOver(battle()), BattleStep::kEndBattle);
  EXPECT_FALSE(transcript.WroteAnywhere("それぞれ"));
  EXPECT_EQ(control(ca::kBattleCarry), 1);
}

TEST_F(BattleEndTest, GroupsLeftStartTheNextRoundAndAnAlarmTheNextBattle) {
  Begin();
  state().exp_pool[exp_pool::kBattleWinnings] = 100;
  PlaceGroup(0, 7, 1);
  NoGroupsFrom(1);
  EXPECT_EQ(CheckBattleOver(battle()), BattleStep::kStartNextRound);
  EXPECT_EQ(tables().purse.At(0, purse::kExperience), 0);

  // The chest's alarm, forced open.
  Begin("1");
  NoGroupsFrom(0);
  tables().monsters.Set(0, monster::kWanderingTreasureRank, 16);
  tables().chest_traps.Set(5, chest_trap::kAdopted, 1);
  tables().treasure_ranks.Set(15, treasure::TrapAllowed(5), 1);
  Draws({0.34f});
  values().battle_kind = 1;
  EXPECT_EQ(CheckBattleOver(battle()), BattleStep::kPlayEncounterSound);
  EXPECT_EQ(values().battle_kind, 3);
  EXPECT_EQ(control(ca::kAlarmFlag), 1);
}

class LostLevelsTest : public BattleTest {
 protected:
  void Begin() {
    BattleTest::Begin();
    tables().classes.Set(0, class_field::kLevelTwoExperience, 1000);
  }
  int ExperienceOfLevel(int level) { return ClassExperienceNeeded(tables(), 0, level); }
};

TEST_F(LostLevelsTest, TheLevelsLostAreToldAndTheExperienceFollowsTheLevel) {
  struct Case {
    int level_after;  // the level the battle left
    int record_of_losses;
    std::string message;  // "" for none
    int experience, record_after, status_after;
  };
  const Case cases[] = {
      // Drained from 5 to 3: the lowest experience of level 3.
      {3, 2, "NAME0 は  2  レベル分の経験値を失った", -3, 2, 1},
      // One spell that costs a level and one level drained: only the drained one stays.
      {3, 1002, "NAME0 は  2  レベル分の経験値を失った", -3, 1, 1},
      {1, 1, "NAME0 は  1  レベル分の経験値を失った", 0, 1, 1},
      {0, 1, "NAME0 は  1  レベル分の経験値を失った", 0, 1, status::kLost},
      {4, 0, "", 5555, 0, 1},
  };
  for (const Case& c : cases) {
    Begin();
    tables().characters.Set(0, character_field::kLevel, c.level_after);
    tables().purse.At(0, purse::kExperience) = 5555;
    rows().At(0, battle_field::kLevelsLost) = static_cast<Number>(c.record_of_losses);
    EXPECT_EQ(EndBattle(battle()), BattleStep::kClearMonsterCell);
    const int expected = c.experience == -3 ? ExperienceOfLevel(3) : c.experience;
    EXPECT_EQ(tables().purse.At(0, purse::kExperience), expected) << c.record_of_losses;
    EXPECT_EQ(Status(0), c.status_after) << c.record_of_losses;
    if (c.status_after == status::kLost) {
      EXPECT_EQ(PartySize(tables().party), 0);  // CCHEC2 has taken him out of the party
    } else {
      EXPECT_EQ(rows().At(0, battle_field::kLevelsLost), c.record_after) << c.record_of_losses;
    }
    EXPECT_EQ(tables().characters.Get(0, character_field::kLevel), c.level_after);
    if (c.message.empty()) {
      EXPECT_FALSE(transcript.WroteAnywhere("を失った"));
    } else {
      EXPECT_TRUE(transcript.Wrote(10, 24, 6, c.message)) << c.record_of_losses;
    }
    EXPECT_TRUE(transcript.Wrote(12, 24, 6, std::string(45, ' ')));
  }
  EXPECT_GT(ExperienceOfLevel(3), 0);
}

class MonsterCellTest : public BattleTest {
 protected:
  MapCells& map() { return tables().map_cells; }
  Number& Layer(int x, int y, int layer) { return map().Cell(x, y, layer); }
};

TEST_F(MonsterCellTest, AFixedEncounterInSlotZeroLeavesAndItsRoomIsCleared) {
  Begin();
  Layer(5, 5, 0) = 720;  // code 20, monster 7
  Layer(5, 5, 1) = 300;  // a second parameter, an open west edge
  Layer(5, 5, 2) = 405;  // a third parameter, south edge code 5
  Layer(5, 5, 3) = 900;  // a fourth parameter, no room
  SetRoomState(map(), 6, 5, room::kGuarded);  // joined through the open east edge
  SetRoomState(map(), 7, 5, room::kGuarded);
  SetWestWall(map(), 7, 5, 1);  // a door stops the clearing
  EXPECT_EQ(ClearMonsterCell(battle()), BattleStep::kKeepBattleArmour);
  EXPECT_EQ(Layer(5, 5, 0), 0);
  EXPECT_EQ(Layer(5, 5, 1), 0);
  EXPECT_EQ(Layer(5, 5, 2), 5);
  EXPECT_EQ(Layer(5, 5, 3), 2);
  EXPECT_EQ(RoomStateAt(map(), 6, 5), room::kCleared);
  EXPECT_EQ(RoomStateAt(map(), 7, 5), room::kGuarded);
}

TEST_F(MonsterCellTest, AFixedEncounterInSlotOneKeepsSlotZero) {
  Begin();
  control(ca::kBattleFeatureSlot) = 1;
  Layer(5, 5, 0) = 1019;  // slot 0: a message
  Layer(5, 5, 3) = 600;   // slot 0's fourth parameter
  Layer(5, 5, 4) = 720;
  Layer(5, 5, 5) = 300;
  Layer(5, 5, 6) = 400;
  Layer(5, 5, 7) = 900;
  ClearMonsterCell(battle());
  for (int layer = 4; layer <= 7; ++layer) EXPECT_EQ(Layer(5, 5, layer), 0) << layer;
  EXPECT_EQ(Layer(5, 5, 3), 602);
  EXPECT_EQ(Layer(5, 5, 0), 1019);
}

// Another feature stays; a guarded square at the map's edge is not joined across the wrap;
// after an escape the square the party moved to is the one cleared.
TEST_F(MonsterCellTest, OnlyTheCodeTwentyLeavesAndTheRoomDoesNotWrap) {
  Begin();
  tables().party.Set(party_field::kSquare, SquareCode(19, 5));  // where the escape took the party
  Layer(19, 5, 0) = 710;  // code 10 is not removed
  SetRoomState(map(), 19, 5, room::kGuarded);
  SetRoomState(map(), 0, 5, room::kGuarded);
  SetRoomState(map(), 18, 5, room::kGuarded);
  ClearMonsterCell(battle());
  EXPECT_EQ(Layer(19, 5, 0), 710);
  EXPECT_EQ(RoomStateAt(map(), 19, 5), room::kCleared);
  EXPECT_EQ(RoomStateAt(map(), 18, 5), room::kCleared);
  EXPECT_EQ(RoomStateAt(map(), 0, 5), room::kGuarded);
  EXPECT_EQ(values().battle_x, 19);
}

// A protection spell took 3 off the armour class in the battle; the rebuild keeps the change.
TEST_F(BattleEndTest, TheBattlesArmourChangeOutlivesTheRecomputation) {
  Begin();
  CCHEC3(game());
  const Number derived = rows().At(0, battle_field::kArmourClass);
  rows().At(0, battle_field::kArmourClass) = derived - 3;
  EXPECT_EQ(KeepBattleArmour(battle()), BattleStep::kLeaveBattle);
  EXPECT_EQ(rows().At(0, battle_field::kArmourClass), derived - 3);
  EXPECT_EQ(rows().At(0, battle_field::kBattleArmourChange), 3);
}

TEST_F(BattleEndTest, LeavingClearsTheAbilityChangesTheWindowAndTheAlarm) {
  Begin();
  AddMember(2, 1);
  for (int row = 0; row < kBattleMemberRows; ++row) {
    for (int f = 24; f <= 32; ++f) rows().At(row, f) = 4;
  }
  control(ca::kAlarmFlag) = 1;
  PrintAt(screen(), 0, 0, "x");
  LeaveBattle(battle());
  for (int row = 0; row < 2; ++row) {
    for (int f = 24; f <= 32; ++f) EXPECT_EQ(rows().At(row, f), 0) << row << " " << f;
  }
  EXPECT_EQ(rows().At(2, 24), 4);  // rows beyond the party are left
  EXPECT_EQ(screen().GridRow(0), "");
  EXPECT_EQ(control(ca::kAlarmFlag), 0);
  EXPECT_EQ(media_log(), (std::vector<std::string>{"CLOSE MIDI1"}));  // sent with the music off
}

}  // namespace
}  // namespace tavro::test
