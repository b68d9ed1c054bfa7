// The second school's entry guard and damage spells: the element columns of monsters, the
// radiation, and a monster's fire and cold against the members' items.
#include "spell_test.hpp"

namespace tavro::test {
namespace {

namespace effect {
constexpr int kFire = 1;
constexpr int kCold = 2;
constexpr int kBlast = 3;
constexpr int kRadiation = 4;
}  // namespace effect

constexpr int kShield = 60;

class ElementSpellTest : public SpellTest {
 protected:
  Game& BuildElements() {
    Game& g = Build();
    MakeGroup(0, 5, 3, 100);
    return g;
  }
  // kMagicSpell deals `dice` dice of `faces` of the effect; each die is scripted to show `pip`.
  void Spell(int effect, int scope, int faces, int dice) {
    MakeSpell(kMagicSpell, effect, scope, faces, dice, "FIRE");
  }
  static float Pip(int pip, int faces) { return (static_cast<float>(pip) - 0.5f) / static_cast<float>(faces); }
  void MonsterColumn(MonsterField f, int value) { tables().monsters.Set(5, f, value); }
};

TEST_F(ElementSpellTest, OutsideBattleOnlyTheAbilityBoostGoesOn) {
  for (int e = 1; e <= 13; ++e) {
    BuildElements();
    MakeSpell(kMagicSpell, e, 3, 5, 1);
    Outside(kMagicSpell, 1, 0);
    EXPECT_EQ(Waits(), e == 11 ? 1 + 4 : 1) << e;
    EXPECT_EQ(MonsterHp(0, 0), 100) << e;
    EXPECT_EQ(Row(1, battle_field::kAbilities), e == 11 ? 5 : 0) << e;
  }
}

TEST_F(ElementSpellTest, TheElementColumnsReduceAndRaiseTheDamage) {
  struct Case {
    int effect;
    int faces, dice, pip;
    bool fire_res, cold_res, blast_res;
    int fire_reduction, cold_reduction, blast_reduction;  // stored units pairs
    int fire_extra, cold_extra;                            // stored hundreds pairs
    int damage;
  };
  const Case cases[] = {
      {effect::kFire, 10, 1, 10, false, false, false, 0, 0, 0, 0, 0, 10},
      {effect::kFire, 10, 1, 10, true, false, false, 50, 0, 0, 0, 0, 0},   // 100 %
      {effect::kFire, 1, 1, 1, true, false, false, 0, 0, 0, 0, 0, 1},      // INT(0.5 + 0.6)
      {effect::kFire, 10, 1, 10, true, true, false, 0, 0, 0, 0, 0, 6},     // 5, then + 20 %
      {effect::kFire, 10, 1, 10, false, true, false, 0, 0, 0, 79, 0, 19},  // + 99 %
      {effect::kCold, 10, 2, 10, true, false, false, 0, 0, 0, 0, 80, 20},  // + 0 %
      {effect::kCold, 10, 2, 10, false, true, false, 0, 75, 0, 0, 0, 15},  // - 25 %
      {effect::kBlast, 10, 3, 4, false, false, true, 0, 0, 60, 0, 0, 11},  // INT(10.8 + 0.6)
      {effect::kBlast, 10, 3, 4, true, true, false, 50, 50, 0, 0, 0, 12},
  };
  for (const Case& c : cases) {
    BuildElements();
    Spell(c.effect, 1, c.faces, c.dice);
    MonsterColumn(monster::kFireResistant, c.fire_res ? 1 : 0);
    MonsterColumn(monster::kColdResistant, c.cold_res ? 1 : 0);
    MonsterColumn(monster::kBlastResistant, c.blast_res ? 1 : 0);
    tables().monsters.Cell(5, 22) = static_cast<Number>(c.fire_reduction + 100 * c.cold_extra);
    tables().monsters.Cell(5, 23) = static_cast<Number>(c.cold_reduction + 100 * c.fire_extra);
    tables().monsters.Cell(5, 21) = static_cast<Number>(c.blast_reduction);
    std::vector<float> draws = {0.5f};
    draws.insert(draws.end(), static_cast<std::size_t>(c.dice), Pip(c.pip, c.faces));
    Draws(draws);
    InBattleCast(kMagicSpell, 1, 1);
    EXPECT_EQ(DrawsLeft(), 0u);
    EXPECT_EQ(MonsterHp(0, 1), 100 - c.damage) << c.effect << " " << c.damage;
    EXPECT_TRUE(transcript.Wrote(10, 24, 5, "MON0 は " + SpellNumber(c.damage) + " のダメージ")) << c.damage;
  }
}

TEST_F(ElementSpellTest, DamageKillsWhenItReachesTheHitPointsAndCreditsTheCaster) {
  BuildElements();
  Spell(effect::kFire, 2, 10, 1);
  tables().monsters.Set(5, monster::kExperience, 7);
  SetMonster(0, 0, instance_field::kHitPoints, 6);
  SetMonster(0, 1, instance_field::kHitPoints, 7);
  SetMonster(0, 2, instance_field::kHitPoints, 0);  // fallen before
  Draws({0.5f, Pip(6, 10), 0.5f, Pip(6, 10)});
  InBattleCast(kMagicSpell, 1, 0);
  EXPECT_EQ(DrawsLeft(), 0u);
  EXPECT_EQ(MonsterHp(0, 0), 0);
  EXPECT_EQ(MonsterHp(0, 1), 1);
  EXPECT_EQ(game().state.group_counts.Cell(0), 2);
  EXPECT_EQ(game().state.exp_pool[exp_pool::kBattleWinnings], 7);
  EXPECT_TRUE(transcript.Wrote(12, 26, 5, "MON0 は倒れた"));
  // Row 12 is blanked when the group is entered; rows 8-14 after each monster.
  EXPECT_TRUE(transcript.Wrote(12, 24, 5, std::string(45, ' ')));
  EXPECT_EQ(Waits(), 1 + 2);
}

TEST_F(ElementSpellTest, TheRadiationMultipliesLevelAbilityAndPercentage) {
  struct Case {
    int selector, percent, level;
    int damage;
  };
  // Ability 0 stored 10 and in battle 30; ability 6 stored 10 and in battle 40. A percentage of
  // two thousand million takes the product far beyond a whole number; the cap still holds.
  for (const Case c : {Case{1, 50, 5, 25}, Case{5, 50, 5, 75}, Case{8, 100, 3, 120}, Case{4, 33, 7, 23},
                       Case{5, 100, 400, 9999}, Case{5, 2000000000, 400, 9999},
                       Case{0, 50, 5, 0}, Case{9, 50, 5, 0}}) {
    BuildElements();
    MakeGroup(0, 5, 3, 20000);
    MakeSpell(kMagicSpell, effect::kRadiation, 1, c.selector, c.percent);
    MonsterColumn(monster::kFireResistant, 1);  // no element column applies
    tables().characters.Set(1, character_field::kLevel, c.level);
    Row(2, battle_field::kAbilities + 0) = 30;
    Row(2, battle_field::kAbilities + 6) = 40;
    Draws({0.5f});
    InBattleCast(kMagicSpell, 1, 2);
    EXPECT_EQ(MonsterHp(0, 2), 20000 - c.damage) << c.selector << " " << c.percent;
    EXPECT_EQ(DrawsLeft(), c.selector >= 1 && c.selector <= 8 ? 0u : 1u) << c.selector;
  }
  // Spell resistance still applies.
  BuildElements();
  MakeSpell(kMagicSpell, effect::kRadiation, 1, 1, 50);
  SetMonster(0, 0, instance_field::kSpellResistance, 60);
  Draws({0.5f});
  InBattleCast(kMagicSpell, 1, 0);
  EXPECT_EQ(MonsterHp(0, 0), 100);
  EXPECT_TRUE(transcript.Wrote(10, 24, 5, "MON0 は呪文に抵抗した"));
}

TEST_F(ElementSpellTest, AMonstersFireMeetsResistanceBlockingAndProtectingItems) {
  struct Case {
    int item;  // 0 none, 1 blocks, 2 protects (40 %), 3 raises (40 %), 4 protects but misses
    std::vector<float> after_dice;
    int hp_after;
    bool resisted;
  };
  const Case cases[] = {
      {0, {0.5f}, 20, false},
      {1, {}, 30, true},
      {2, {0.5f, 0.5f}, 24, false},          // INT(10 x 60 / 100)
      {3, {0.5f, 0.5f}, 16, false},          // INT(10 x 140 / 100)
      {4, {0.5f, 0.9f}, 20, false},          // 90 is above its chance of 80
  };
  for (const Case& c : cases) {
    BuildElements();
    Spell(effect::kFire, 1, 10, 1);
    if (c.item > 0) {
      MakeItem(tables(), kShield, item_type::kShield);
      auto& items = tables().items;
      if (c.item == 1) SetItemSpellBlock(tables(), kShield, kMagicSpell);
      items.Set(kShield, item::kFireResistance, 1);
      items.Set(kShield, item::kFireSpellRaises, c.item == 3 ? 1 : 0);
      items.Set(kShield, item::kFireSpellChance, c.item == 4 ? 80 : 100);
      run().GiveItem(2, 2, kShield, 1);
    }
    SetHp(2, 30);
    std::vector<float> draws = {Pip(10, 10)};
    draws.insert(draws.end(), c.after_dice.begin(), c.after_dice.end());
    Draws(draws);
    ByMonster(kMagicSpell, 0, 0, 3);
    EXPECT_EQ(DrawsLeft(), 0u) << c.item;
    EXPECT_EQ(HitPoints(2), c.hp_after) << c.item;
    EXPECT_EQ(transcript.Wrote(10, 24, 3, "NAME2 は呪文に抵抗した"), c.resisted) << c.item;
  }
}

TEST_F(ElementSpellTest, AMonstersSpellReachesTheLivingAndKillsShowingTheFullDamage) {
  BuildElements();
  Spell(effect::kCold, 3, 12, 1);
  SetStatus(0, status::kDead);
  SetStatus(1, 10001);
  SetHp(3, 5);
  // Record 0 is passed over; 1, 2 and 3 each roll 12 and draw for resistance.
  Draws({Pip(12, 12), 0.5f, Pip(12, 12), 0.5f, Pip(12, 12), 0.5f});
  ByMonster(kMagicSpell, 0, 0, 0);
  EXPECT_EQ(DrawsLeft(), 0u);
  EXPECT_EQ(HitPoints(0), 10);
  EXPECT_EQ(HitPoints(1), 0);
  EXPECT_EQ(Status(1), status::kDead) << "petrified members are struck";
  EXPECT_EQ(HitPoints(3), 0);
  EXPECT_TRUE(transcript.Wrote(10, 24, 3, "NAME3 は  12  のダメージ"));
  EXPECT_TRUE(transcript.Wrote(12, 24, 3, "NAME3 は死んだ"));
  EXPECT_EQ(Waits(), 1 + 3 + 3);
}

// A monster's fire of one die of -2^31 faces, which only a hand-edited spell record holds,
// rolls -2,147,483,519: taken from a member's 1000 hit points it leaves more than a whole
// number holds, which is the number error.
TEST_F(ElementSpellTest, AMonstersRollBelowZeroPastAWholeNumberIsTheNumberError) {
  BuildElements();
  Spell(effect::kFire, 1, kFootOfWhole, 1);
  SetHp(2, 1000);
  Draws({0.99999994f, 0.99999994f});  // the die, then the resistance draw
  try {
    ByMonster(kMagicSpell, 0, 0, 3);
    ADD_FAILURE();
  } catch (const GameError& e) {
    EXPECT_EQ(e.number(), 6);
  }
  EXPECT_EQ(DrawsLeft(), 0u);
  EXPECT_EQ(HitPoints(2), 1000);
}

}  // namespace
}  // namespace tavro::test
