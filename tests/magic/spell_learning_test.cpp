// SPM: spells learned for a level and the recount of charges and points.
#include "magic/spell_learning.hpp"

#include "common_fixture.hpp"
#include "scenario/terms.hpp"

namespace tavro {
namespace {

using test::CommonGame;

constexpr int kLearner = 0;
constexpr int kPriest = 1;   // holy school only
constexpr int kFighter = 0;  // no school

class SpellLearningTest : public ::testing::Test {
 protected:
  SpellLearningTest() {
    auto& t = run.tables();
    t.classes.Cell(kPriest, 0) = 1001;
    t.classes.Cell(kFighter, 0) = 10001;
    for (int slot : {kPriest, kFighter}) {
      t.classes.Set(slot, class_field::kHolyStartLevel, 1);
      t.classes.Set(slot, class_field::kHolyInterval, 2);
    }
    t.settings.Set(setting::kHolySpellTop, 9);
    t.settings.Set(setting::kMagicSpellTop, 9);
    t.settings.Set(setting::kSpellPayment, 1);
    run.AddMember(1, kLearner);
    t.characters.Set(kLearner, character_field::kClass, kPriest);
    run.state().terms[term::kSpell] = "呪文";
    run.control(ca::kCurrentCharacter) = kLearner;
    run.control(ca::kReferenceAbility) = 19;  // half rounded up is 10: ability 10 gives no bonus
  }

  // A holy spell at a level with a learning chance; in use, usable by characters.
  void MakeSpell(int spell, int level, int chance, int lineage = 0) {
    auto& spells = run.tables().spells;
    spells.Cell(spell, 0) = static_cast<Number>(chance * 10 + 1);
    spells.Cell(spell, 1) = static_cast<Number>(lineage * 100 + level);
  }

  void Run(int level, int recount_only = 0) {
    run.control(ca::kLearnLevel) = static_cast<Number>(level);
    run.control(ca::kRecountOnly) = static_cast<Number>(recount_only);
    SPM(*run.game);
  }

  std::int32_t& Purse(int element) { return run.tables().purse.At(kLearner, element); }
  bool Known(int spell) { return SpellKnown(run.tables().characters, kLearner, spell); }

  CommonGame run;
};

TEST_F(SpellLearningTest, WorkedChargesAndPointsOfACastingClass) {
  Run(5);
  EXPECT_EQ(Purse(purse::kHolyMaximum), 246);
  EXPECT_EQ(Purse(purse::kHolyCurrent), 246);
  EXPECT_EQ(Purse(purse::kMagicMaximum), 0);  // the priest has no second school

  run.tables().settings.Set(setting::kSpellPayment, 2);
  Purse(purse::kHolyMaximum) = 0;
  Purse(purse::kHolyCurrent) = 3;
  Run(5);
  EXPECT_EQ(Purse(purse::kHolyMaximum), 20);
  EXPECT_EQ(Purse(purse::kHolyCurrent), 23);
}

TEST_F(SpellLearningTest, MaximumNeverFallsAndCurrentFollowsTheGain) {
  Purse(purse::kHolyMaximum) = 103;
  Purse(purse::kHolyCurrent) = 50;
  Run(2, 1);  // recount: 31 is below 103 as a number
  EXPECT_EQ(Purse(purse::kHolyMaximum), 103);
  EXPECT_EQ(Purse(purse::kHolyCurrent), 50);

  // Learning keeps a stored digit that is larger than the formula's.
  Purse(purse::kHolyMaximum) = 5;
  Purse(purse::kHolyCurrent) = 1;
  Run(1);  // level 1 gets 2 by the formula, 5 from the stored digit
  EXPECT_EQ(Purse(purse::kHolyMaximum), 5);
  EXPECT_EQ(Purse(purse::kHolyCurrent), 1);
}

TEST_F(SpellLearningTest, ChanceDecidesWhatIsLearnedAndTheMessageComesOnce) {
  MakeSpell(1, 1, 50);
  MakeSpell(2, 1, 0);    // never learnable
  MakeSpell(3, 1, 100);  // certain
  MakeSpell(4, 3, 100);  // level 3 is beyond level 1's reach
  run.tables().spells.Cell(5, 0) = 1001;
  run.tables().spells.Cell(5, 1) = 21;  // restriction 2: monsters only
  run.headless.random().Script({0.51f, 0.99f});
  Run(1);
  EXPECT_FALSE(Known(1));  // 51 > 50
  EXPECT_FALSE(Known(2));
  EXPECT_TRUE(Known(3));
  EXPECT_FALSE(Known(4));
  EXPECT_FALSE(Known(5));
  EXPECT_EQ(run.screen().GridRow(19), std::string(23, ' ') + "新しい呪文を習得した");

  run.screen().Clear();
  run.headless.random().Script({0.50f, 0.99f});
  Run(1);
  EXPECT_TRUE(Known(1));  // 50 is at most 50
}

TEST_F(SpellLearningTest, OnlyTheMonstersOnlyRestrictionsKeepASpellOut) {
  // Restriction digits 7-9 name no code of the editor; like 0, 1, 4 and 5 they are learnable.
  for (const int restriction : {0, 1, 4, 5, 7, 9}) {
    run.tables().spells.Cell(1, 0) = 1001;
    run.tables().spells.Cell(1, 1) = static_cast<Number>(restriction * 10 + 1);
    SetSpellKnown(run.tables().characters, kLearner, 1, false);
    Run(1);
    EXPECT_TRUE(Known(1)) << restriction;
  }
}

TEST_F(SpellLearningTest, DrawTimesHundredIsTakenInSinglePrecision) {
  // 0.07f is a little above 0.07; its product with 100 rounds to exactly 7 in single
  // precision, so a chance of 7 learns the spell.
  MakeSpell(1, 1, 7);
  run.headless.random().Script({0.07f});
  Run(1);
  EXPECT_TRUE(Known(1));
}

TEST_F(SpellLearningTest, BonusFromTheSchoolAbilityAndRowSeventeen) {
  MakeSpell(1, 1, 50);
  run.tables().settings.Cell(57) = 1;
  SetAbility(run.tables(), kLearner, 3, 13);  // (13 - 10) x 2 = 6
  run.headless.random().Script({0.555f});
  Run(1);
  EXPECT_TRUE(Known(1));
  EXPECT_EQ(run.screen().GridRow(17), std::string(23, ' ') + "新しい呪文を習得した");
}

TEST_F(SpellLearningTest, RecountOnlyLearnsNothing) {
  MakeSpell(1, 1, 100);
  Run(1, 1);
  EXPECT_FALSE(Known(1));
  EXPECT_EQ(Purse(purse::kHolyMaximum), 2);  // interval 2: a level starts with 2 charges
  EXPECT_EQ(run.screen().GridRow(19), "");
}

TEST_F(SpellLearningTest, LineagesKeepOtherLineagesOut) {
  MakeSpell(1, 1, 100, 1);
  MakeSpell(2, 1, 100, 2);
  MakeSpell(3, 1, 100, 0);
  run.tables().settings.Set(setting::kSpellLineages, 1);
  SetSpellLineages(run.tables().characters, kLearner, 2, 0);
  Run(1);
  EXPECT_FALSE(Known(1));
  EXPECT_TRUE(Known(2));
  EXPECT_TRUE(Known(3));
}

TEST_F(SpellLearningTest, ClassWithoutTheSchoolFillsOnlyUnfinishedLevels) {
  auto& t = run.tables();
  t.characters.Set(kLearner, character_field::kClass, kFighter);
  for (int s = 1; s <= 40; ++s) MakeSpell(s, 5, 0);  // park every row at level 5
  MakeSpell(1, 1, 100);
  MakeSpell(2, 1, 100);
  MakeSpell(3, 2, 100);
  SetSpellKnown(t.characters, kLearner, 1, true);
  SetSpellKnown(t.characters, kLearner, 3, true);
  Run(3);
  EXPECT_TRUE(Known(2));  // level 1 was unfinished
  // Level 2's only row is known: the level is complete and learns nothing. The charges count
  // the known spells of every level: two of level 1, one of level 2.
  EXPECT_EQ(Purse(purse::kHolyMaximum), 12);

  // Nothing unfinished: the school is left alone.
  Purse(purse::kHolyMaximum) = 0;
  Run(3);
  EXPECT_EQ(Purse(purse::kHolyMaximum), 0);
}

// A level digit below 1 (a negative field gives a negative digit) stands at none of the levels
// 1-9: such a row is neither learned nor counted, and the school fills as if it were not there.
TEST_F(SpellLearningTest, ARowWithANegativeLevelDigitStandsAtNoLevel) {
  MakeSpell(1, -3, 100);
  Run(5);
  EXPECT_FALSE(Known(1));
  EXPECT_EQ(Purse(purse::kHolyMaximum), 246);

  auto& t = run.tables();
  t.characters.Set(kLearner, character_field::kClass, kFighter);
  Purse(purse::kHolyMaximum) = 0;
  Purse(purse::kHolyCurrent) = 0;
  for (int s = 1; s <= 40; ++s) MakeSpell(s, 5, 0);
  MakeSpell(1, 1, 100);
  MakeSpell(2, 1, 100);
  MakeSpell(3, -3, 100);
  SetSpellKnown(t.characters, kLearner, 1, true);
  SetSpellKnown(t.characters, kLearner, 3, true);
  Run(3);
  EXPECT_TRUE(Known(2));
  EXPECT_EQ(Purse(purse::kHolyMaximum), 2);  // spells 1 and 2 of level 1; spell 3 counts nowhere
}

// The class's start level and the purse are whole fields: their sums are not taken in 32 bits.
TEST_F(SpellLearningTest, StartLevelAndCurrentValueAtTheEdgesOfWholeNumbers) {
  auto& t = run.tables();
  // Level 5 lies two thousand million levels past the start: every level is reached, 9 each.
  t.classes.Cell(kPriest, 13) = -2147483648.0f;
  Run(5);
  EXPECT_EQ(Purse(purse::kHolyMaximum), 999999999);
  EXPECT_EQ(Purse(purse::kHolyCurrent), 999999999);

  // A current value that the gain takes past a whole number is the number error.
  t.classes.Set(kPriest, class_field::kHolyStartLevel, 1);
  Purse(purse::kHolyMaximum) = 0;
  Purse(purse::kHolyCurrent) = 2147483600;
  try {
    Run(5);
    ADD_FAILURE() << "no error";
  } catch (const GameError& e) {
    EXPECT_EQ(e.number(), 6);
  }
}

TEST_F(SpellLearningTest, TopLevelZeroLeavesTheSchoolAlone) {
  run.tables().settings.Set(setting::kHolySpellTop, 0);
  MakeSpell(1, 1, 100);
  Purse(purse::kHolyCurrent) = 7;
  Run(9);
  EXPECT_FALSE(Known(1));
  EXPECT_EQ(Purse(purse::kHolyMaximum), 0);
  EXPECT_EQ(Purse(purse::kHolyCurrent), 7);
}

}  // namespace
}  // namespace tavro
