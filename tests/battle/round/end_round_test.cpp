// The end of a round: regeneration, the fallen leaving their groups, empty groups leaving the
// battle, the weapon-range exchange, waking, the casters' effects and whether the party goes on.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"

namespace tavro::test {
namespace {

class EndRoundTest : public BattleTest {
 protected:
  // Group place g of monster `kind`, its slots holding these hit points (0: fallen), with the
  // count of the living and each slot's agility 10 + slot.
  void Slots(int g, int kind, const std::vector<int>& hp) {
    state().monster_group_kinds.Cell(g) = static_cast<Number>(kind);
    int living = 0;
    for (std::size_t i = 0; i < hp.size(); ++i) {
      const int slot = static_cast<int>(i);
      state().monster_instances.Set(g, slot, instance_field::kMaxHitPoints, 50);
      state().monster_instances.Set(g, slot, instance_field::kHitPoints, hp[i]);
      state().monster_instances.Set(g, slot, instance_field::kArmourClass, slot + 1);  // marks the monster
      if (hp[i] > 0) ++living;
    }
    for (int i = 0; i < kGroupMonsters; ++i) state().monster_agility.Cell(g, i) = static_cast<Number>(10 + i);
    state().group_counts.Cell(g) = static_cast<Number>(living);
  }
  // The marks of a group's slots (0 for a cleared slot) and their hit points.
  std::vector<int> Marks(int g) {
    std::vector<int> marks;
    for (int i = 0; i < 4; ++i) marks.push_back(state().monster_instances.Get(g, i, instance_field::kArmourClass));
    return marks;
  }
  std::vector<int> Hps(int g) {
    std::vector<int> hps;
    for (int i = 0; i < 4; ++i) hps.push_back(MonsterHp(g, i));
    return hps;
  }
  // No waking draw: recovery level 0.
  void NoWaking() { tables().settings.Set(setting::kSleepRecovery, 0); }
};

TEST_F(EndRoundTest, TheFallenLeaveTheirGroupsAndTheLivingRegenerate) {
  struct Case {
    std::vector<int> hp;
    std::vector<int> marks, hps;
  };
  const Case cases[] = {
      // [A, B fallen, C fallen]: C's fields stay behind A with 0 hit points, in one pass.
      {{20, 0, 0}, {1, 3, 0, 0}, {23, 0, 0, 0}},
      // [A fallen, B fallen, C]: a second pass brings C to the front.
      {{0, 0, 20}, {3, 0, 0, 0}, {23, 0, 0, 0}},
      // [A fallen, B, C fallen, D]: B and D close up; the living one at its maximum stays there.
      {{0, 49, 0, 20}, {2, 4, 0, 0}, {50, 23, 0, 0}},
  };
  for (const Case& c : cases) {
    Begin();
    NoWaking();
    MakeMonster(7, 1);
    tables().monsters.Set(7, monster::kRegeneration, 3);
    Slots(0, 7, c.hp);
    NoGroupsFrom(1);
    EndRound(battle());
    EXPECT_EQ(Marks(0), c.marks);
    EXPECT_EQ(Hps(0), c.hps);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(state().monster_agility.Cell(0, i), 10 + i) << "agility stays with its slot";
  }
}

TEST_F(EndRoundTest, EmptyGroupsLeaveAndTheGroupsBehindMoveUp) {
  // [empty, empty (monster 0), C living, none] ends with C in place 0.
  Begin();
  NoWaking();
  for (const int k : {0, 5, 9}) MakeMonster(k, 1);
  Slots(0, 5, {0, 0});
  Slots(1, 0, {0});
  Slots(2, 9, {30, 0, 30});
  state().group_unidentified.Cell(2) = 1;
  NoGroupsFrom(3);
  EndRound(battle());
  EXPECT_EQ(Kind(0), 9);
  EXPECT_EQ(Count(0), 2);
  EXPECT_EQ(state().group_unidentified.Cell(0), 1);
  EXPECT_EQ(Marks(0), (std::vector<int>{1, 3, 0, 0}));
  for (int g = 1; g < kMonsterGroups; ++g) {
    EXPECT_EQ(Kind(g), kNoGroup) << g;
    EXPECT_EQ(Count(g), 0) << g;
  }
  EXPECT_EQ(state().monster_agility.Cell(3, 0), 0);  // the place cleared last is all zeros
  EXPECT_EQ(state().monster_instances.Get(3, 0, instance_field::kArmourClass), 0);

  // A living group of monster 0 is a group like any other.
  Begin();
  NoWaking();
  MakeMonster(0, 1);
  MakeMonster(5, 1);
  Slots(0, 5, {0});
  Slots(1, 0, {10});
  NoGroupsFrom(2);
  EndRound(battle());
  EXPECT_EQ(Kind(0), 0);
  EXPECT_EQ(Count(0), 1);
  EXPECT_EQ(Kind(1), kNoGroup);
}

// With weapon range on, one draw for each neighbouring pair of groups: a large group before a
// normal one falls back when the draw x 10 is at most 7. A large group can fall back twice.
TEST_F(EndRoundTest, WithWeaponRangeANormalGroupPassesALargeOne) {
  struct Case {
    int range;
    std::vector<bool> large;
    std::vector<float> draws;
    std::vector<int> kinds_after;
  };
  const Case cases[] = {
      {0, {true, false}, {}, {1, 2}},                       // range off: no draw at all
      {1, {true, false}, {0.7f}, {2, 1}},                   // 7 is not above 7
      {1, {true, false}, {0.71f}, {1, 2}},
      {1, {true, true}, {0.1f}, {1, 2}},
      {1, {false, false}, {0.1f}, {1, 2}},
      {1, {false, true}, {0.1f}, {1, 2}},
      {1, {true, false, false}, {0.1f, 0.1f}, {2, 3, 1}},   // back two places
      {1, {true, false, false, false}, {0.1f, 0.9f, 0.1f}, {2, 1, 3, 4}},
  };
  for (const Case& c : cases) {
    Begin();
    NoWaking();
    tables().settings.Set(setting::kWeaponRange, c.range);
    const int groups = static_cast<int>(c.large.size());
    for (int g = 0; g < groups; ++g) {
      MakeMonster(g + 1, 1);
      tables().monsters.Set(g + 1, monster::kLarge, c.large[static_cast<std::size_t>(g)] ? 1 : 0);
      Slots(g, g + 1, {10});
    }
    NoGroupsFrom(groups);
    std::vector<float> draws = c.draws;
    draws.push_back(0.5f);
    Draws(draws);
    EndRound(battle());
    std::vector<int> kinds;
    for (int g = 0; g < groups; ++g) kinds.push_back(Kind(g));
    EXPECT_EQ(kinds, c.kinds_after) << c.range << " " << c.draws.size();
    EXPECT_EQ(DrawsLeft(), 1u);
  }
}

// A member whose abilities 1 and 6 are 10 with a reference of 10 wakes at recovery level 4
// when (30 + 10) x 4 > r x 400; at level 9 always.
TEST_F(EndRoundTest, SleepersWakeByTheRecoveryLevel) {
  struct Case {
    int level;
    std::vector<int> statuses;
    std::vector<float> draws;
    std::vector<int> after;
  };
  const Case cases[] = {
      {4, {11, 11}, {0.39f, 0.41f}, {1, 11}},
      {4, {111, 1011}, {0.1f, 0.1f, 0.5f}, {101, 1001}},  // the last draw: the poison's
      {4, {1, 11}, {0.9f, 0.1f}, {1, 1}},  // one draw for every member, asleep or not
      {9, {11, 11}, {0.99f, 0.99f}, {1, 1}},
      {0, {11, 11}, {}, {11, 11}},         // level 0 draws nothing
  };
  for (const Case& c : cases) {
    Begin();
    AddMember(2, 1);
    for (int p = 0; p < 2; ++p) {
      tables().characters.Set(p, character_field::kStatus, c.statuses[static_cast<std::size_t>(p)]);
      rows().At(p, battle_field::kAbilities + 1) = 10;
      rows().At(p, battle_field::kAbilities + 6) = 10;
    }
    tables().settings.Set(setting::kSleepRecovery, c.level);
    NoGroupsFrom(0);
    std::vector<float> draws = c.draws;
    draws.push_back(0.5f);
    Draws(draws);
    EndRound(battle());
    EXPECT_EQ(Status(0), c.after[0]) << c.level;
    EXPECT_EQ(Status(1), c.after[1]) << c.level;
    EXPECT_EQ(DrawsLeft(), 1u) << c.level;
  }
}

// Effects whose caster is down end; a caster the waking brought back keeps them. The test
// reads the caster digits only, so an element at 0 names record 0.
TEST_F(EndRoundTest, TheEffectsOfADownCasterEnd) {
  Begin();
  NoWaking();
  AddMember(2, 1, status::kDead);
  AddMember(3, 2);
  tables().characters.Set(1, character_field::kHitPoints, 0);
  auto& party = tables().party;
  party.Set(party_field::kLight, EffectCode(1, 21));
  party.Set(party_field::kProtection, EffectCode(1, 3));
  party.Set(party_field::kIdentification, EffectCode(2, 2));
  for (const int r : {0, 1, 2}) tables().characters.Set(r, character_field::kProtection, 3);
  NoGroupsFrom(0);
  EndRound(battle());
  EXPECT_EQ(party.Get(party_field::kLight), 0);
  EXPECT_EQ(party.Get(party_field::kProtection), 0);
  EXPECT_EQ(party.Get(party_field::kIdentification), EffectCode(2, 2));
  for (const int r : {0, 1, 2}) EXPECT_EQ(tables().characters.Get(r, character_field::kProtection), 0) << r;

  Begin();
  NoWaking();
  tables().characters.Set(0, character_field::kStatus, 101);  // record 0 paralysed
  tables().characters.Set(0, character_field::kProtection, 3);
  NoGroupsFrom(0);
  EndRound(battle());
  EXPECT_EQ(tables().characters.Get(0, character_field::kProtection), 0);
}

TEST_F(EndRoundTest, ThePartyGoesOnWhileOneMemberCanAct) {
  struct Case {
    std::vector<int> statuses;
    BattleStep next;
  };
  const Case cases[] = {
      {{101, 11}, BattleStep::kCheckBattleOver},   // merely asleep is enough
      {{1001, 20000}, BattleStep::kCheckBattleOver},
      {{1011, 101}, BattleStep::kKeepBattleArmour},  // asleep and poisoned is not
      {{10000, 20000}, BattleStep::kKeepBattleArmour},
  };
  for (const Case& c : cases) {
    Begin();
    NoWaking();
    AddMember(2, 1);
    for (int p = 0; p < 2; ++p) tables().characters.Set(p, character_field::kStatus, c.statuses[static_cast<std::size_t>(p)]);
    tables().characters.Set(0, character_field::kHitPoints, 20);  // above the maximum: capped
    NoGroupsFrom(0);
    control(ca::kBattleOutcome) = ca::kBattleOutcomeInTown;
    EXPECT_EQ(EndRound(battle()), c.next) << c.statuses[0];
    EXPECT_EQ(control(ca::kBattleOutcome),
              c.next == BattleStep::kKeepBattleArmour ? 0 : ca::kBattleOutcomeInTown);
  }
}

TEST_F(EndRoundTest, TheMessageAreaIsBlankedAndHitPointsCapped) {
  Begin();
  NoWaking();
  tables().characters.Set(0, character_field::kHitPoints, 20);
  for (int r = 7; r <= 15; ++r) PrintAt(screen(), 0, r, std::string(79, 'x'));
  NoGroupsFrom(0);
  EndRound(battle());
  EXPECT_EQ(run_->HitPoints(0), 10);
  for (int r = 7; r <= 15; ++r) {
    EXPECT_EQ(Columns(screen(), r, 11, 58), "x" + std::string(56, ' ') + "x") << r;
  }
}

}  // namespace
}  // namespace tavro::test
