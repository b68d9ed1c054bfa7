// The round order: ties between members and monsters, the swamp's penalty, a failed escape,
// unaware monsters, a stale initiative in an empty group slot, and a member whose target fell.
#include <gtest/gtest.h>

#include <algorithm>

#include "round_fixture.hpp"

namespace tavro::test {
namespace {

class RoundOrderTest : public RoundTest {
 protected:
  // Two members fighting monster 7 (never struck: its armour is stored 0) at initiative 20; the
  // monster melees with no attacks (a line and a miss, no draw) at initiative 20.
  void Begin() {
    RoundTest::Begin();
    AddMember(2, 1);
    tables().attack_patterns.rows[1] = {6, 0, 0};
    tables().monsters.Set(7, monster::kAttackPattern, 1);
    PlaceGroup(0, 7, 1, 20);
    NoGroupsFrom(1);
    values().tactics_level = 5;
    values().standing_count = 2;
    Derive();
    for (int p = 1; p <= 2; ++p) {
      Order(p, member_command::kFight, 0);
      MemberInitiative(p, 20);
    }
    MonsterInitiative(0, 0, 20);
    random().ReplaceScript({}, 0.5f);
  }
  // Where a line stands in the transcript; the transcript's size when it is not there.
  std::size_t At(const std::string& line) {
    const auto& lines = transcript.lines();
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
  }
  BattleStep Round() { return ChooseMonsterActions(battle()); }
};

TEST_F(RoundOrderTest, MembersActInPositionOrderAndBeforeMonsters) {
  Begin();
  EXPECT_EQ(Round(), BattleStep::kEndRound);
  const std::size_t first = At("8 24 5 NAME0 は MON7 を");
  const std::size_t second = At("8 24 5 NAME1 は MON7 を");
  const std::size_t monster = At("8 24 3 MON7 は NAME0 を");
  EXPECT_LT(first, second);
  EXPECT_LT(second, monster);
  EXPECT_LT(monster, transcript.lines().size());
  EXPECT_TRUE(transcript.Wrote(6, 60, 7, " 100 "));
  EXPECT_TRUE(transcript.Wrote(6, 60, 7, " 0 "));
  EXPECT_EQ(rows().At(0, battle_field::kCommand), 0);
  EXPECT_EQ(rows().At(1, battle_field::kCommand), 0);
}

// A swamp costs a fighting member 3 + INT(r x 3): from 4 that is below 1, and the member never
// acts; a guarding member pays nothing.
TEST_F(RoundOrderTest, TheSwampPenaltyCanTakeAMemberOutOfTheRound) {
  Begin();
  values().in_swamp = 1;
  MemberInitiative(1, 4);
  Order(2, member_command::kGuard);
  random().ReplaceScript({0.5f, 0.9f}, 0.5f);  // the monster's target, then member 1's penalty
  Round();
  EXPECT_EQ(state().initiative.Cell(initiative::kPartyRow, 0), -1);
  EXPECT_EQ(state().initiative.Cell(initiative::kPartyRow, 1), 20);
  EXPECT_FALSE(transcript.WroteAnywhere("NAME0 は MON7 を"));
  EXPECT_EQ(rows().At(0, battle_field::kCommand), member_command::kFight);
}

// After a failed escape the members sit the round out with their orders cleared; the monsters
// act.
TEST_F(RoundOrderTest, AFailedEscape) {
  Begin();
  EXPECT_EQ(StartRoundAfterFailedEscape(battle()), BattleStep::kEndRound);
  EXPECT_EQ(values().party_skips_round, 1);
  EXPECT_FALSE(transcript.WroteAnywhere("は MON7 を"));
  EXPECT_TRUE(transcript.WroteAnywhere("MON7 は NAME0 を"));
  for (int row = 0; row < kBattleMemberRows; ++row) EXPECT_EQ(rows().At(row, battle_field::kCommand), 0);
}

// Unaware monsters do nothing in the first round, every slot's action 6 without a draw; from
// the second round they choose.
TEST_F(RoundOrderTest, UnawareMonstersWaitTheFirstRound) {
  Begin();
  values().surprise_state = surprise::kMonstersUnaware;
  MonsterAction(0, 0, 10);
  random().ReplaceScript({}, std::nullopt);
  Draws({});
  Round();
  EXPECT_EQ(values().surprise_state, surprise::kNone);
  for (int g = 0; g < kMonsterGroups; ++g) {
    for (int i = 0; i < kGroupMonsters; ++i) EXPECT_EQ(ActionOf(g, i), monster_action::kNothing);
  }
  EXPECT_FALSE(transcript.WroteAnywhere("MON7 は NAME0 を"));
  EXPECT_TRUE(transcript.WroteAnywhere("NAME1 は MON7 を"));
}

// A group slot without a group is passed over whatever its stale initiative and hit points.
TEST_F(RoundOrderTest, AStaleInitiativeInAnEmptyGroupSlot) {
  Begin();
  state().monster_instances.Set(1, 0, instance_field::kHitPoints, 5);
  MonsterAction(1, 0, 10);
  MonsterInitiative(1, 0, 30);
  tables().monster_names.At(8, 0) = "GHOST";
  Round();
  EXPECT_FALSE(transcript.WroteAnywhere("GHOST"));
  const auto& lines = transcript.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "8 24 3 MON7 は NAME0 を"), 1);
}

// A member whose target has fallen keeps its order and is offered at every later counter
// value, doing nothing; an asleep member is passed over and keeps its order too.
TEST_F(RoundOrderTest, AFallenTargetAndAMemberAbleAgain) {
  Begin();
  state().monster_instances.Set(0, 1, instance_field::kMaxHitPoints, 5);
  Order(1, member_command::kFight, 1);  // monster 1 of group 0: no monster there
  Round();
  EXPECT_EQ(rows().At(0, battle_field::kCommand), member_command::kFight);
  EXPECT_FALSE(transcript.WroteAnywhere("NAME0 は MON7 を"));

  Begin();
  tables().characters.Set(0, character_field::kStatus, 11);
  Round();
  EXPECT_FALSE(transcript.WroteAnywhere("NAME0 は MON7 を"));
  EXPECT_EQ(rows().At(0, battle_field::kCommand), member_command::kFight);
}

}  // namespace
}  // namespace tavro::test
