// Every round's start: the battle music, the group list, the swamp, the random weight and the
// initiative values; then the party's rows, the counts and the surprised party's lost turn.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "common/party_lines.hpp"

namespace tavro::test {
namespace {

class RoundStartTest : public BattleTest {
 protected:
  void Begin() {
    BattleTest::Begin();
    MakeMonster(7, 1);
    PlaceGroup(0, 7, 1);
    NoGroupsFrom(1);
    rows().At(0, battle_field::kAbilities + 4) = 10;
    state().monster_agility.Cell(0, 0) = 20;
  }
  void WeightCode(int code) { tables().settings.Set(setting::kInitiativeWeightCode, code); }
  Number MemberInitiative(int p) { return state().initiative.Cell(initiative::kPartyRow, p); }
  Number MonsterInitiative(int g, int i) { return state().initiative.Cell(initiative::MonsterRow(g), i); }
};

// Twice the agility plus INT(draw x weight): codes 0-9 weigh 6-15, 10-15 weigh 0-5, 16 draws
// its weight from 5 up, 17 and above weigh 6.
TEST_F(RoundStartTest, TheWeightCodeSpreadsTheInitiative) {
  struct Case {
    int code;
    std::vector<float> draws;  // the weight's, the member's, the monster's
    Number member, monster;
  };
  const Case cases[] = {
      {0, {0.99f, 0.99f}, 25, 45},
      {9, {0.99f, 0.99f}, 34, 54},
      {10, {0.99f, 0.99f}, 20, 40},   // equal agilities, equal values
      {15, {0.99f, 0.99f}, 24, 44},
      {17, {0.99f, 0.99f}, 25, 45},
      {16, {0.5f, 0.5f, 0.3f, 0.99f, 0.99f}, 26, 46},  // 5 grows twice: 7
      {16, {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.99f, 0.99f}, 34, 54},  // stops at 15
  };
  for (const Case& c : cases) {
    Begin();
    WeightCode(c.code);
    std::vector<float> draws = c.draws;
    draws.push_back(0.5f);
    Draws(draws);
    EXPECT_EQ(BeginRound(battle()), BattleStep::kAskMemberOrder);
    EXPECT_EQ(MemberInitiative(0), c.member) << c.code;
    EXPECT_EQ(MonsterInitiative(0, 0), c.monster) << c.code;
    EXPECT_EQ(DrawsLeft(), 1u) << c.code;
  }
}

// Values above 300 are 300; in a swamp the loss, drawn before the roll, is taken before the
// cap; a floating value of 1 still stands in the swamp.
TEST_F(RoundStartTest, TheCapAndTheSwamp) {
  struct Case {
    int member_agility, swamp_slot, floating;
    std::vector<float> member_draws;
    Number member;
  };
  const Case cases[] = {
      {150, -1, 0, {0.99f}, 300},
      {150, 1, 0, {0.99f, 0.99f}, 300},   // 300 + 5 - 3
      {150, 0, 0, {0.99f, 0.01f}, 297},   // 300 + 0 - 3
      {10, 0, 1, {0.5f, 0.5f}, 21},       // 20 + 3 - 2
      {10, 0, 2, {0.5f}, 23},             // floating high: no loss drawn
      {1, 0, 0, {0.99f, 0.01f}, -1},      // 2 + 0 - 3: never raised
  };
  for (const Case& c : cases) {
    Begin();
    rows().At(0, battle_field::kAbilities + 4) = static_cast<Number>(c.member_agility);
    state().monster_agility.Cell(0, 0) = 160;
    if (c.swamp_slot >= 0) PlaceFeature(tables().map_cells, 5, 5, c.swamp_slot, feature::kSwamp, {0, 0, 0, 0});
    tables().party.Set(party_field::kFloating, c.floating);
    std::vector<float> draws = c.member_draws;
    draws.push_back(0.0001f);  // the monster's
    draws.push_back(0.5f);
    Draws(draws);
    BeginRound(battle());
    EXPECT_EQ(values().in_swamp, c.swamp_slot >= 0 && c.floating < 2 ? 1 : 0);
    EXPECT_EQ(MemberInitiative(0), c.member) << c.member_agility << " " << c.swamp_slot;
    EXPECT_EQ(MonsterInitiative(0, 0), 300);
    EXPECT_EQ(DrawsLeft(), 1u);
  }
}

// Dead members and sleeping monsters are rolled; entries beyond the party and the groups keep
// their old values.
TEST_F(RoundStartTest, EveryMemberAndLivingSlotIsRolledAndNothingElse) {
  Begin();
  AddMember(2, 1, status::kDead);
  PlaceGroup(1, 7, 2);
  state().monster_instances.Set(1, 1, instance_field::kState, monster_state::kHeld);
  NoGroupsFrom(2);
  state().initiative.Cell(initiative::kPartyRow, 2) = 77;
  state().initiative.Cell(initiative::MonsterRow(0), 1) = 77;
  state().initiative.Cell(initiative::MonsterRow(2), 0) = 77;
  WeightCode(10);
  Draws({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  BeginRound(battle());
  EXPECT_EQ(DrawsLeft(), 1u);  // 2 members and 3 monsters
  EXPECT_EQ(MemberInitiative(1), 0);  // agility 0, weight 0
  EXPECT_EQ(MemberInitiative(2), 77);
  EXPECT_EQ(MonsterInitiative(0, 1), 77);
  EXPECT_EQ(MonsterInitiative(1, 1), 0);
  EXPECT_EQ(MonsterInitiative(2, 0), 77);
}

TEST_F(RoundStartTest, TheGroupListShowsTheAbleMonsters) {
  Begin();
  PlaceGroup(0, 7, 3);
  state().monster_instances.Set(0, 2, instance_field::kState, monster_state::kHeld);
  state().group_unidentified.Cell(0) = 1;
  PlaceGroup(1, 7, 0);
  NoGroupsFrom(2);
  PrintAt(screen(), 0, 2, std::string(79, 'x'));
  BeginRound(battle());
  EXPECT_TRUE(transcript.Wrote(1, 24, 6, "UNK7"));
  EXPECT_TRUE(transcript.Wrote(1, 44, 6, " 3  (行動可能  2 )"));
  EXPECT_EQ(Columns(screen(), 2, 13, 52), "x" + std::string(50, ' ') + "x");  // an empty group's row
}

TEST_F(RoundStartTest, TheBattleMusicIsSentEveryRoundWhenMusicIsOn) {
  Begin();
  control(ca::kMusicOff) = 0;
  control(ca::kMusicKind) = 2;
  BeginRound(battle());
  BeginRound(battle());
  EXPECT_EQ(media_log(), (std::vector<std::string>{"OPEN -FIGHT.MP3 MP31", "PLAY MP31",
                                                   "OPEN -FIGHT.MP3 MP31", "PLAY MP31"}));
  Begin();
  BeginRound(battle());
  EXPECT_TRUE(media_log().empty());
}

// The members' rows: armour class less the protection at column 49, the state's word at
// column 70; the rows below the party blanked down to the scenario's largest party.
TEST_F(RoundStartTest, TheOrdersStartWithThePartysRowsAndCounts) {
  struct Case {
    int status, hp;
    int word;  // the StatusNames element, 0 for none
    int standing, orderable;
  };
  const Case cases[] = {
      {1, 10, 0, 1, 1},     {1001, 10, 0, 1, 1},  {11, 10, 2, 1, 0},    {111, 10, 3, 1, 0},
      {1111, 10, 3, 1, 0},  {12999, 5, 5, 1, 0},  {13000, 5, 5, 0, 0},  {20000, 0, 6, 0, 0},
      {25000, 0, 7, 0, 0},  {30000, 0, 8, 0, 0},  {1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Begin();
    tables().characters.Set(0, character_field::kStatus, c.status);
    tables().characters.Set(0, character_field::kHitPoints, c.hp);
    tables().characters.Set(0, character_field::kProtection, 2);
    rows().At(0, battle_field::kArmourClass) = 5;
    PrintAt(screen(), 0, 17, std::string(79, 'x'));
    PrintAt(screen(), 0, 22, std::string(79, 'x'));
    values().escape_member = 3;
    values().escape_chosen = 1;
    values().win_chosen = 1;
    values().group_target_cursor = {1, 2, 3, 4};
    EXPECT_EQ(BeginOrders(battle()), BattleStep::kAskMemberOrder);
    EXPECT_TRUE(transcript.Wrote(16, 49, 6, " 3 ")) << c.status;
    if (c.word == 0) {
      EXPECT_EQ(Columns(screen(), 16, 70, 8), std::string(8, ' ')) << c.status;
    } else {
      const std::string& name = StatusName(game(), c.word);
      EXPECT_FALSE(name.empty());
      EXPECT_EQ(TextAt(70, 16, name), name) << c.status;
    }
    EXPECT_EQ(values().standing_count, c.standing) << c.status;
    EXPECT_EQ(values().orderable_count, c.orderable) << c.status;
    EXPECT_EQ(values().escape_member + values().escape_chosen + values().win_chosen, 0);
    EXPECT_EQ(values().group_target_cursor, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(values().order_position, 1);
    EXPECT_EQ(screen().GridRow(17), "");  // party of one, largest party six
    EXPECT_EQ(screen().GridRow(22), std::string(79, 'x'));
  }
}

TEST_F(RoundStartTest, ASurprisedPartyGivesNoOrders) {
  Begin();
  AddMember(2, 1);
  rows().At(0, battle_field::kCommand) = 5;
  rows().At(1, battle_field::kCommand) = 14;
  values().surprise_state = surprise::kPartySurprised;
  values().orderable_count = 7;
  values().escape_chosen = 1;
  EXPECT_EQ(BeginOrders(battle()), BattleStep::kChooseMonsterActions);
  EXPECT_EQ(rows().At(0, battle_field::kCommand), 0);
  EXPECT_EQ(rows().At(1, battle_field::kCommand), 0);
  EXPECT_EQ(values().standing_count, 2);
  EXPECT_EQ(values().orderable_count, 7);
  EXPECT_EQ(values().escape_chosen, 1);
}

}  // namespace
}  // namespace tavro::test
