// The first school's hostile spells: paralysis, death and sealing on both sides, the theft of
// a monster's spells in both cost forms, and the lowered resistance.
#include <algorithm>

#include "spell_test.hpp"

namespace tavro::test {
namespace {

namespace effect {
// Effect numbers that MakeSpell writes into the spell record, one for each hostile spell this file
// tests.
constexpr int kParalyse = 8;
constexpr int kKill = 9;
constexpr int kSeal = 10;
constexpr int kSteal = 11;
constexpr int kLowerResistance = 12;
}  // namespace effect

// Item record numbers: the first is given paralysis nullify scope 2 and the second scope 1, and
// that scope alone decides whether the item helps against a spell.
constexpr int kGazeOnlyItem = 50;
constexpr int kSpellItem = 51;

// Adds a monster level to the shared fixture, plus shortcuts into the monster instances and the
// caster's purse.
class HostileSpellTest : public SpellTest {
 protected:
  // Monster kind 5 of the given level; the caster (record 1) of level 1.
  Game& BuildHostile(int monster_level = 0) {
    Game& g = Build();
    // The level feeds the resistance margin, so a default of 0 gives the smallest margin in every
    // test that keeps it.
    tables().monsters.Set(5, monster::kLevel, monster_level);
    return g;
  }
  // Reads the hold state of monster i in group g; the paralysis cases compare it with kHeld and
  // kFree.
  int State(int g, int i) { return instances().Get(g, i, instance_field::kState); }
  // Returns a reference, so a test can fill the caster's stores before the cast and read them back
  // after it.
  std::int32_t& Purse(int record, int element) { return tables().purse.At(record, element); }
};

// Each case scripts a first draw of 0.9 and then the resistance draw. Level 13 gives a margin of 2
// x 13 - 1 = 25, so the bar is 75: a draw of 0.74 is resisted, while 0.76 at level 30 holds the
// monster.
TEST_F(HostileSpellTest, ParalysisOfAMonsterByMarginImmunityAndResistance) {
  struct Case {
    int monster_level;  // the margin is 2 x level - 1
    bool immune;
    std::vector<float> draws;
    bool held;
  };
  const Case cases[] = {
      {0, false, {0.9f, 0.3f}, true},    // margin 0: resisted below 25
      {0, false, {0.9f, 0.2f}, false},
      {13, false, {0.9f, 0.74f}, false},  // margin 25 and more: resisted below 75
      {30, false, {0.9f, 0.76f}, true},
      {0, true, {0.9f}, false},          // immune: the one draw, then resisted
  };
  // Each case rebuilds the game, so no state from one case reaches the next.
  for (const Case& c : cases) {
    BuildHostile(c.monster_level);
    MakeSpell(kSpell, effect::kParalyse, 1, 0, 0);
    if (c.immune) tables().monsters.Set(5, monster::kParalysisResistant, 1);
    Draws(c.draws);
    InBattleCast(kSpell, 1, 1);
    // No draws may be left over, which shows the immune case stops after its single draw.
    EXPECT_EQ(DrawsLeft(), 0u) << c.monster_level;
    EXPECT_EQ(State(0, 1), c.held ? monster_state::kHeld : monster_state::kFree) << c.monster_level;
    EXPECT_TRUE(transcript.Wrote(10, 24, 5, c.held ? "MON0 は麻痺してしまった" : "MON0 は呪文に抵抗した"));
    // The casting message stays on row 8 while the monster's line is up: no blanking between.
    const auto& lines = transcript.lines();
    // The transcript stores each write as text that starts with its row and column. The check
    // finds the casting line, then the first row-10 MON0 line after it, and requires that no write
    // starting with "8 9 " falls between them.
    const auto cast = std::find(lines.begin(), lines.end(), "8 24 5 NAME1 は SPELL を唱えた");
    const auto line = std::find_if(cast, lines.end(), [](const std::string& l) { return l.rfind("10 24 5 MON0", 0) == 0; });
    EXPECT_TRUE(line != lines.end());
    EXPECT_TRUE(std::none_of(cast, line, [](const std::string& l) { return l.rfind("8 9 ", 0) == 0; }));
  }
}

TEST_F(HostileSpellTest, DeathKillsWithCreditAndClearsTheRowsAfterEachMonster) {
  BuildHostile();
  MakeSpell(kSpell, effect::kKill, 2, 0, 0);
  tables().monsters.Set(5, monster::kExperience, 30);
  // Margin 0: resisted below 43. Monster 0 falls, 1 resists, 2 falls.
  Draws({0.5f, 0.5f, 0.5f, 0.3f, 0.5f, 0.9f});
  InBattleCast(kSpell, 1, 0);
  EXPECT_EQ(DrawsLeft(), 0u);
  EXPECT_EQ(MonsterHp(0, 0), 0);
  EXPECT_EQ(MonsterHp(0, 1), 20);
  EXPECT_EQ(MonsterHp(0, 2), 0);
  EXPECT_EQ(game().state.group_counts.Cell(0), 1);
  EXPECT_EQ(tables().characters.Get(1, character_field::kKills), 2);
  EXPECT_EQ(game().state.exp_pool[exp_pool::kBattleWinnings], 60);
  EXPECT_EQ(screen().GridRow(8), "") << "rows 8-14 blanked after each monster";
}

TEST_F(HostileSpellTest, SealingAndLoweringResistanceChangeOnlyTheirValues) {
  BuildHostile();
  MakeSpell(kSpell, effect::kSeal, 1, 0, 0);
  instances().Cell(1, 0, 3) = 1102;
  Draws({0.5f, 0.5f});
  // Target 10 reaches group 1's first monster. Sealing lowers its cell 3 by one, from 1102 to
  // 1101, after two draws.
  InBattleCast(kSpell, 1, 10);
  EXPECT_EQ(instances().Cell(1, 0, 3), 1101);
  EXPECT_TRUE(transcript.Wrote(10, 24, 5, "MON1 は呪文を封じられた"));

  // Scope 3 reaches every group. The reduction of 30 stops at 0 for a resistance of 10 and leaves
  // 45 - 30 = 15, and it takes no draw.
  MakeSpell(kSpell, effect::kLowerResistance, 3, 30, 0);
  SetMonster(0, 0, instance_field::kSpellResistance, 10);
  SetMonster(1, 1, instance_field::kSpellResistance, 45);
  Draws({0.5f});
  InBattleCast(kSpell, 1, 0);
  EXPECT_EQ(DrawsLeft(), 1u) << "never resisted, no draw";
  EXPECT_EQ(instances().Get(0, 0, instance_field::kSpellResistance), 0);
  EXPECT_EQ(instances().Get(1, 1, instance_field::kSpellResistance), 15);
  EXPECT_TRUE(transcript.Wrote(10, 24, 5, "MON1 は呪文抵抗力を減らされた"));
}

TEST_F(HostileSpellTest, TheftMovesTheMonstersStoresIntoTheCastersPurse) {
  struct Case {
    int cost_mode;
    std::int32_t holy_current, holy_maximum, magic_current, magic_maximum;
    int holy_low, holy_high, magic_low;
    std::int32_t holy_after, magic_after;
  };
  // In points mode (2) the taken amount adds to the current store and stops at the maximum: holy
  // 40 + 7 = 47, and magic 3 + 9 is held at 9. Modes 0 and 1 give the same holy result, 34, from
  // the same stores.
  const Case cases[] = {
      {1, 32, 35, 0, 0, 324, 0, 0, 35, 0},        // level 3 has no digit in the maximum
      {1, 10, 99, 5, 10009, 324, 0, 1, 34, 6},
      {0, 10, 99, 0, 0, 324, 0, 0, 34, 0},        // any mode but 2 is charges
      {2, 40, 50, 3, 9, 7, 0, 9, 47, 9},          // points: the maximum caps them
      {2, 50, 50, 0, 9, 0, 0, 0, 50, 0},          // nothing to take
  };
  for (const Case& c : cases) {
    BuildHostile();
    tables().settings.Set(setting::kSpellPayment, c.cost_mode);
    MakeSpell(kSpell, effect::kSteal, 1, 0, 0);
    Purse(1, purse::kHolyCurrent) = c.holy_current;
    Purse(1, purse::kHolyMaximum) = c.holy_maximum;
    Purse(1, purse::kMagicCurrent) = c.magic_current;
    Purse(1, purse::kMagicMaximum) = c.magic_maximum;
    instances().Cell(0, 2, 4) = static_cast<Number>(c.holy_low);
    instances().Cell(0, 2, 5) = static_cast<Number>(c.holy_high);
    instances().Cell(0, 2, 6) = static_cast<Number>(c.magic_low);
    Draws({0.9f, 0.99f});
    InBattleCast(kSpell, 1, 2);
    EXPECT_EQ(Purse(1, purse::kHolyCurrent), c.holy_after) << c.cost_mode << " " << c.holy_current;
    EXPECT_EQ(Purse(1, purse::kMagicCurrent), c.magic_after) << c.cost_mode << " " << c.holy_current;
    // Whatever the mode, the monster's fields 4 to 7 are cleared and its spell state is set to
    // lost.
    for (int f = 4; f <= 7; ++f) EXPECT_EQ(instances().Cell(0, 2, f), 0);
    EXPECT_EQ(instances().Get(0, 2, instance_field::kSpellState), monster_spells::kLost);
    EXPECT_TRUE(transcript.Wrote(10, 24, 5, "MON0 から呪文を奪い取った"));
  }
}

// Paralysis adds the hundreds mark (1001 becomes 1101) and leaves a status that already carries it
// unchanged. Only the spell-scope item takes a third draw: 0.3 nullifies the spell and 0.5 does
// not.
TEST_F(HostileSpellTest, AMonstersParalysisKeepsTheOtherMarksAndYieldsToItems) {
  struct Case {
    int before, after;
    int item;  // 0 none, 1 gaze-only protection, 2 protection against spells
    std::vector<float> draws;
    bool resisted_line;
  };
  // A member's margin: 3 x (2 x 1 - 0) + 2 x (10 - 10) = 6; resisted below 36.
  const Case cases[] = {
      {1001, 1101, 0, {0.5f, 0.5f}, false},
      {11, 111, 0, {0.5f, 0.5f}, false},
      {101, 101, 0, {0.5f, 0.5f}, false},
      {1, 1, 0, {0.5f, 0.3f}, true},
      {1, 101, 1, {0.5f, 0.5f}, false},        // gaze only: no help, no draw
      {1, 1, 2, {0.5f, 0.5f, 0.3f}, true},     // 30 below its 40 %: nullified
      {1, 101, 2, {0.5f, 0.5f, 0.5f}, false},
  };
  for (const Case& c : cases) {
    BuildHostile();
    MakeSpell(kSpell, effect::kParalyse, 1, 0, 0);
    SetStatus(2, c.before);
    const int item = c.item == 1 ? kGazeOnlyItem : kSpellItem;
    if (c.item > 0) {
      MakeItem(tables(), item, item_type::kCarried);
      tables().items.Set(item, item::kParalysisResistance, 1);
      tables().items.Set(item, item::kParalysisNullifyScope, c.item == 1 ? 2 : 1);
      run().GiveItem(2, 3, item, 0);
    }
    Draws(c.draws);
    ByMonster(kSpell, 0, 0, 3);
    EXPECT_EQ(DrawsLeft(), 0u) << c.before << " " << c.item;
    EXPECT_EQ(Status(2), c.after) << c.before << " " << c.item;
    EXPECT_EQ(transcript.Wrote(10, 24, 3, "NAME2 は呪文に抵抗した"), c.resisted_line) << c.before << " " << c.item;
  }
}

// Scope 3 passes over the soul with no draws and reaches the petrified record. In the draw pairs,
// 0.5 and 0.5 kill and 0.5 and 0.4 are resisted. Waits count the cast, two per death and one for
// the resistance.
TEST_F(HostileSpellTest, AMonstersDeathAndSealingReachTheLivingMembers) {
  BuildHostile();
  MakeSpell(kSpell, effect::kKill, 3, 0, 0);
  SetStatus(0, 10001);  // petrified: reached
  SetStatus(1, status::kSoul);
  // Member margins 6: resisted below 46. Records 0 and 2 fall, record 3 resists.
  Draws({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.4f});
  ByMonster(kSpell, 0, 0, 0);
  EXPECT_EQ(DrawsLeft(), 0u);
  EXPECT_EQ(Status(0), status::kDead);
  EXPECT_EQ(HitPoints(0), 0);
  EXPECT_EQ(Status(1), status::kSoul);
  EXPECT_EQ(Status(2), status::kDead);
  EXPECT_EQ(Status(3), status::kWell);
  EXPECT_EQ(Waits(), 1 + 2 + 2 + 1);

  // Sealing a member sets the kSpellsSealed field in the member's battle row. Target 4 is position
  // 4, which holds record 3.
  MakeSpell(kSpell, effect::kSeal, 1, 0, 0);
  Draws({0.5f, 0.5f});
  ByMonster(kSpell, 0, 0, 4);
  EXPECT_EQ(Row(4, battle_field::kSpellsSealed), 1);
  EXPECT_TRUE(transcript.Wrote(10, 24, 3, "NAME3 は呪文を封じられた"));
}

}  // namespace
}  // namespace tavro::test
