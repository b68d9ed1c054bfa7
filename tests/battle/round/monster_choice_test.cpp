// The monsters' choice of actions on small fixtures: a weight of 6 takes the first pass, low
// tactics make one pass, the group's melee target runs on from monster to monster, the most
// intelligent monsters aim at the weakest member, a group without a weakest member yet, and
// the low intelligences' jitter of an estimate and of a spell's rating, a damage spell rated
// past 32 bits, and the breath estimate of a strong breath.
#include <gtest/gtest.h>

#include "battle/round/monster_choice.hpp"
#include "round_fixture.hpp"

namespace tavro::test {
namespace {

class MonsterChoiceTest : public RoundTest {
 protected:
  // Monster 7 of pattern 1 with the given weights, `count` of them at group 0; tactics 5;
  // three well members in front (three front positions).
  void Begin(std::array<Number, 3> weights, int count = 1) {
    RoundTest::Begin();
    AddMember(2, 1);
    AddMember(3, 2);
    tables().attack_patterns.rows[1] = weights;
    tables().monsters.Set(7, monster::kAttackPattern, 1);
    PlaceGroup(0, 7, count, 20);
    NoGroupsFrom(1);
    values().tactics_level = 5;
    values().standing_count = 3;
    Derive();
  }
  void Choose(float forever = 0.5f) {
    random().ReplaceScript({}, forever);
    ChooseEveryMonsterAction(battle());
  }
  const MonsterCandidates& Candidates(int g, int i) {
    return values().round.candidates[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)];
  }
  // Spell 1: a one-target damage spell of level 1 that the monster can cast once.
  void OneDamageSpell() {
    auto& spells = tables().spells;
    spells.Set(1, spell::kInUse, 1);
    spells.Set(1, spell::kLevel, 1);
    spells.Set(1, spell::kEffect, 6);
    spells.Set(1, spell::kParameter1, 1);
    spells.Set(1, spell::kParameter2, 4);
    spells.Set(1, spell::kParameter3, 2);
    tables().monsters.Set(7, monster::kHolySpellLevel, 1);
    state().monster_instances.Cell(0, 0, 4) = 1;
  }
};

// A weight of 6 ends the passes after the first, which is taken.
TEST_F(MonsterChoiceTest, AWeightOfSixTakesTheFirstPass) {
  struct Case {
    const char* what;
    std::array<Number, 3> weights;
    bool calls, flees, spell;
    int action;
  };
  const Case cases[] = {
      {"direct", {6, 0, 0}, false, false, false, 10},
      {"special, calls", {0, 0, 6}, true, true, false, 3},
      {"special, flees", {0, 0, 6}, false, true, false, 4},
      {"special, nothing", {0, 0, 6}, false, false, false, 6},
      {"spell", {0, 6, 0}, false, false, true, 21},  // the target drawn among three: 2
  };
  for (const Case& c : cases) {
    Begin(c.weights);
    tables().monsters.Set(7, monster::kCallsHelp, c.calls ? 1 : 0);
    tables().monsters.Set(7, monster::kFlees, c.flees ? 1 : 0);
    if (c.spell) OneDamageSpell();
    Choose();
    EXPECT_EQ(ActionOf(0, 0), c.action) << c.what;
    EXPECT_EQ(Candidates(0, 0)[1], 0) << c.what << ": one pass";
    if (c.spell) {
      EXPECT_EQ(state().monster_instances.Get(0, 0, instance_field::kChosenSpell), 1);
    }
  }
}

// Tactics 1 and 2 make one pass; tactics 5 makes three, here all melee.
TEST_F(MonsterChoiceTest, TacticsDecideTheNumberOfPasses) {
  for (const int tactics : {1, 2, 3, 5}) {
    Begin({3, 0, 0});
    values().tactics_level = tactics;
    Choose();
    EXPECT_EQ(Candidates(0, 0)[0], 10) << tactics;
    EXPECT_EQ(Candidates(0, 0)[1], tactics < 3 ? 0 : 10) << tactics;
    EXPECT_EQ(Candidates(0, 0)[2], tactics < 3 ? 0 : 10) << tactics;
    EXPECT_EQ(ActionOf(0, 0), 10);
  }
}

// In turn from the front with four front positions and three able members the targets run 1,
// 2, 3, 1, 2. Always at random a drawn position beyond the able members becomes 1.
TEST_F(MonsterChoiceTest, TheFrontTargetRunsOn) {
  Begin({6, 0, 0}, 5);
  tables().settings.Set(setting::kFrontRow, 4);
  Choose();
  std::vector<int> actions;
  for (int i = 0; i < 5; ++i) actions.push_back(ActionOf(0, i));
  EXPECT_EQ(actions, (std::vector<int>{10, 20, 30, 10, 20}));

  Begin({6, 0, 0}, 2);
  tables().settings.Set(setting::kFrontRow, 4);
  tables().settings.Set(setting::kMonsterTargeting, 2);
  values().standing_count = 2;
  Choose(0.9f);  // the first target 4 (beyond the party) stays; then 3, beyond the able: 1
  EXPECT_EQ(ActionOf(0, 0), 40);
  EXPECT_EQ(ActionOf(0, 1), 10);

  // A monster that does not act but holds a melee action moves the cursor on.
  Begin({6, 0, 0}, 2);
  state().monster_instances.Set(0, 0, instance_field::kState, monster_state::kHeldForBattle);
  MonsterAction(0, 0, 30);
  Choose();
  EXPECT_EQ(ActionOf(0, 0), 30);
  EXPECT_EQ(ActionOf(0, 1), 20);
}

// At the top intelligence the melee goes to the reachable member of the lowest score (hit
// points + 2 x (10 - armour class)), the earlier position on a tie; the lowest hit points
// count a member out of reach too.
TEST_F(MonsterChoiceTest, TheWeakestMember) {
  struct Case {
    int hp2, armour2;
    int weakest;
  };
  const Case cases[] = {{8, 9, 1}, {7, 9, 2}, {12, 11, 1}, {12, 12, 2}};
  for (const Case& c : cases) {
    Begin({6, 0, 0});
    AddMember(4, 3);
    tables().characters.Set(3, character_field::kHitPoints, 2);
    tables().monsters.Set(7, monster::kIntelligence, 9);
    Derive();
    tables().characters.Set(1, character_field::kHitPoints, c.hp2);
    rows().At(1, battle_field::kArmourClass) = static_cast<Number>(c.armour2);
    Choose();
    EXPECT_EQ(values().round.weakest_member, c.weakest) << c.hp2 << " " << c.armour2;
    EXPECT_EQ(values().round.lowest_member_hp, 2);
    EXPECT_EQ(ActionOf(0, 0), c.weakest * 10);
  }
}

// With no member in reach the weakest member is never found: under armour affecting damage the
// monster's estimate reads no member's armour class instead of a row before the first.
TEST_F(MonsterChoiceTest, NoWeakestMemberYet) {
  Begin({6, 0, 0});
  tables().monsters.Set(7, monster::kIntelligence, 9);
  Attack(7, 1, 4, 1, 0);
  tables().settings.Cell(38) = 2;
  for (int record = 0; record < 3; ++record) tables().characters.Set(record, character_field::kStatus, status::kDead);
  // The seeded sequence: a dead target is kept one time in a hundred, so a constant draw would
  // draw the target again for ever.
  random().ReplaceScript({}, std::nullopt);
  EXPECT_NO_THROW(ChooseEveryMonsterAction(battle()));
  EXPECT_EQ(values().round.weakest_member, 0);
  EXPECT_EQ(values().round.lowest_member_hp, 10000);
}

// Below the normal intelligence a melee estimate gains INT(r x (5 - level) x 10): r x 3 is
// rounded before the x 10, so at level 2 a draw whose r x 30 lies next to a whole number can
// give one more or one less than r x 30 would. Group 0's estimate of an attack of constant 4
// under pattern weights (2, 0, 0), which neither multiplies nor divides, with armour affecting
// the hit chance so that it stands.
TEST_F(MonsterChoiceTest, TheLowIntelligenceJitterOfAnEstimate) {
  struct Case {
    int level;
    int k;  // the jitter's draw, k / 2^24
    Number melee;
  };
  const Case cases[] = {
      {2, 10066329, 4 + 18},  // r x 30 alone: 17.99999
      {2, 11744050, 4 + 21},  // 20.99999
      {2, 14540253, 4 + 26},  // 25.99999
      {2, 15099494, 4 + 26},  // 27.00000: r x 3 rounds down first
      {2, 16217975, 4 + 28},  // 29.00000
      {2, 8388608, 4 + 15},
      {1, 10066329, 4 + 23},  // r x 4 is exact
      {3, 16217975, 4 + 19},
  };
  for (const Case& c : cases) {
    Begin({2, 0, 0});
    values().tactics_level = 3;
    tables().settings.Cell(38) = 1;
    tables().monsters.Set(7, monster::kIntelligence, c.level);
    Attack(7, 1, 0, 0, 4);
    // The weighting's draw, then the jitter's; the passes after them leave the estimate alone.
    random().ReplaceScript({0.5f, c.k * 0x1p-24f}, 0.5f);
    ChooseEveryMonsterAction(battle());
    EXPECT_EQ(values().round.melee_value, c.melee) << c.level << " " << c.k;
  }
}

// The spell rating adds the same jitter: spell 1 is worth 5 (4 faces, 2 dice, one target), and
// the pass's rating keeps 5 + INT(r x 3 x 10) under a spell weight of 2.
TEST_F(MonsterChoiceTest, TheLowIntelligenceJitterOfASpell) {
  struct Case {
    int k;  // the jitter's draw, k / 2^24
    Number value;
  };
  const Case cases[] = {{10066329, 5 + 18}, {15099494, 5 + 26}, {16217975, 5 + 28}, {8388608, 5 + 15}};
  for (const Case& c : cases) {
    Begin({0, 2, 0});
    values().tactics_level = 3;
    OneDamageSpell();
    values().round.spell_weight = 2;
    values().round.intelligence = 2;
    // The jitter's draw, then the weight's.
    Draws({c.k * 0x1p-24f, 0.5f});
    const ChoosingMonster monster{.g = 0, .i = 0, .k = 7};
    EXPECT_FALSE(EvaluateMonsterSpells(battle(), monster, 0, false));
    EXPECT_EQ(values().round.spell_value, c.value) << c.k;
    EXPECT_EQ(Candidates(0, 0)[3], 1);
    EXPECT_EQ(DrawsLeft(), 0u);
  }
}

// A damage spell of a hand-made record, of one face, two billion dice and a scope beyond one
// member, is worth INT(2 / 2 x 2e9) = 2e9 times the scope factor INT(3 x 2 / 3) = 2: past 32
// bits, the rating holds 4e9. No jitter at intelligence 6; the weight's draw does not multiply.
TEST_F(MonsterChoiceTest, AHugeDamageSpellIsRatedPast32Bits) {
  Begin({0, 2, 0});
  values().tactics_level = 3;
  OneDamageSpell();
  tables().spells.Set(1, spell::kParameter1, 2);
  tables().spells.Set(1, spell::kParameter2, 1);
  tables().spells.Set(1, spell::kParameter3, 2000000000);
  values().round.spell_weight = 2;
  values().round.intelligence = 6;
  Draws({0.5f});
  const ChoosingMonster monster{.g = 0, .i = 0, .k = 7};
  EXPECT_FALSE(EvaluateMonsterSpells(battle(), monster, 0, false));
  EXPECT_EQ(values().round.spell_value, 4e9f);
  EXPECT_EQ(Candidates(0, 0)[3], 1);
}

// A breath power the file may hold beyond the editor's 100 takes hit points x power past 2^24,
// where the product is rounded before the division: 29697 x 567 is 16,838,199, held as
// 16,838,200, so each member's share is 84,191, not 84,190. Three members, a special weight of
// 2 that neither multiplies nor divides, and an intelligence above the jitter's.
TEST_F(MonsterChoiceTest, TheBreathEstimateRoundsItsProduct) {
  const struct {
    int hp, power;
    Number breath;
  } cases[] = {{29697, 567, 3 * 84191}, {29697, 100, 3 * 14848}, {20, 50, 3 * 5},
               // INT(2e8 x 999 / 200) = 999,000,000 for each of three members: past 32 bits,
               // the sum is the single-precision 2,996,999,936.
               {200000000, 999, 2996999936.0f}};
  for (const auto& c : cases) {
    Begin({0, 0, 2});
    values().tactics_level = 3;
    tables().monsters.Set(7, monster::kIntelligence, 6);
    tables().monsters.Set(7, monster::kBreath, 1);
    tables().settings.Set(setting::kBreathPower, c.power);
    state().monster_instances.Set(0, 0, instance_field::kHitPoints, c.hp);
    Choose();
    EXPECT_EQ(values().round.breath_value, c.breath) << c.hp << " " << c.power;
  }
}

}  // namespace
}  // namespace tavro::test
