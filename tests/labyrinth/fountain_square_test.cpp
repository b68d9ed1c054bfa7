// The fountain: the member choice, each effect on the entering member, the switched-off
// effects, and the encounter count that the fountain leaves alone.
#include "square_event_fixture.hpp"

namespace tavro::test {
namespace {

constexpr int kPriest = 1;

class FountainSquareTest : public SquareEventTest {
 protected:
  // Member 1 (record 0) steps in (key "1"), acknowledges ("x") and the player leaves ("0").
  void Build(const std::array<int, 4>& fountain, const std::string& script = "1x0") {
    StartEvent(script);
    AddMember(2, 1);
    tables().settings.Set(setting::kSpecialAbilityMaximum, 18);
    tables().settings.Set(setting::kAlignments, 1);
    for (int a = 0; a < 8; ++a) tables().settings.Set(setting::AbilityInUseField(a), 1);
    PutFeatureHere(feature::kFountain, fountain);
  }
  int Ability(int record, int ability) {
    return StoredAbility(tables().characters, record, ability);
  }
};

TEST_F(FountainSquareTest, MemberChoiceMessageAndLeaving) {
  Build({12, 0, 0, 0}, "{Click 230 225}{Click 380 195}{Click 400 188}4a{Click 231 225}x0");
  tables().characters.Set(1, character_field::kHitPoints, 3);
  EXPECT_EQ(RunFountainSquare(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
  EXPECT_EQ(HitPoints(1), 10);
  EXPECT_EQ(control(ca::kCurrentCharacter), 1);
  EXPECT_TRUE(Wrote(9, 34, 6, "泉があります"));
  EXPECT_TRUE(Drew(212, 190, 15, "だれが入りますか ?"));
  EXPECT_TRUE(Wrote(10, 26, 6, "NAME1 に何かが起こった"));
  EXPECT_TRUE(input().ScriptUsedUp());
}

struct AbilityCase {
  const char* name;
  int ability, points, direction_code;
  int before, after;
  int status_after;
};

class FountainAbilityTest : public FountainSquareTest,
                            public ::testing::WithParamInterface<AbilityCase> {};

TEST_P(FountainAbilityTest, ChangesOneAbilityWithinItsMaximum) {
  const AbilityCase& c = GetParam();
  Build({c.ability + 1, c.points, c.direction_code, 0});
  auto& characters = tables().characters;
  characters.Cell(0, 10 + c.ability / 2) = 10000 + 1212;  // other pair and higher digits stay
  SetAbility(tables(), 0, c.ability, c.before);
  random().Script({0.7f});  // a random direction: 1 - 2 x INT(1.4) = -1
  RunFountainSquare(game());
  EXPECT_EQ(Ability(0, c.ability), c.after);
  EXPECT_EQ(Ability(0, c.ability ^ 1), 12);
  EXPECT_EQ(static_cast<int>(characters.Cell(0, 10 + c.ability / 2)) / 10000, 1);
  EXPECT_EQ(Status(0), c.status_after);
}

INSTANTIATE_TEST_SUITE_P(
    Abilities, FountainAbilityTest,
    ::testing::Values(AbilityCase{"up", 0, 5, 1, 10, 15, 1}, AbilityCase{"up_to_max", 1, 5, 1, 16, 18, 1},
                      AbilityCase{"above_max_comes_down", 2, 3, 1, 20, 18, 1},
                      AbilityCase{"at_max_stays", 3, 0, 1, 18, 18, 1},
                      AbilityCase{"down_to_zero_is_lost", 4, 5, 2, 5, 0, status::kLost},
                      AbilityCase{"down_beyond_zero", 5, 9, 2, 5, 0, status::kLost},
                      AbilityCase{"random_down", 6, 3, 3, 10, 7, 1},
                      AbilityCase{"lowering_ignores_max", 7, 1, 2, 25, 24, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FountainSquareTest, RaceBasedMaximumTakesTheSexModifier) {
  Build({1, 9, 1, 0});
  auto& t = tables();
  t.settings.Set(setting::kSpecialAbilityMaximum, 52);
  t.settings.Set(setting::kSexes, 1);
  t.settings.Cell(47) = 5553;  // ability 0 of the first sex: -2
  t.settings.Cell(48) = 5955;  // ability 6: +4, which SEI hands over in element 8
  t.races.Set(0, race_field::BaseAbility(0), 14);
  SetAbility(t, 0, 0, 8);
  control(8) = 0;
  RunFountainSquare(game());
  EXPECT_EQ(Ability(0, 0), 14);  // at most 14 - 2 + 52 - 50
  EXPECT_EQ(control(ca::kArrivalSkip), 0);  // SEI's modifier of ability 6 stays out of it

  // A maximum of two whole fields near the top of the whole numbers: their sum is beyond one,
  // and far above the ability, which rises by the whole 9.
  Build({1, 9, 1, 0});
  tables().settings.Set(setting::kSpecialAbilityMaximum, 2147483520);
  tables().races.Set(0, race_field::BaseAbility(0), 2147483520);
  SetAbility(tables(), 0, 0, 8);
  RunFountainSquare(game());
  EXPECT_EQ(Ability(0, 0), 17);
}

TEST_F(FountainSquareTest, AgeAlignmentHitPointsSpellsAndCondition) {
  Build({10, 2, 2, 0});
  const Number age = tables().characters.Cell(0, 6);
  RunFountainSquare(game());
  EXPECT_EQ(tables().characters.Cell(0, 6), age - 730);

  // 8,388,608 years are more days than a whole number holds; the age takes them all the same.
  Build({10, 8388608, 1, 0});
  RunFountainSquare(game());
  EXPECT_EQ(tables().characters.Cell(0, 6), Checked(static_cast<double>(age) + 8388608.0 * 365));

  Build({11, 0, 1, 3});
  RunFountainSquare(game());
  EXPECT_EQ(tables().characters.Get(0, character_field::kAlignment), 3);

  Build({11, 0, 2, 0});
  random().Script({0.4f});
  RunFountainSquare(game());
  EXPECT_EQ(tables().characters.Get(0, character_field::kAlignment), 2);

  Build({13, 0, 0, 0});
  tables().purse.At(0, purse::kHolyMaximum) = 321;
  tables().purse.At(0, purse::kMagicMaximum) = 7;
  RunFountainSquare(game());
  EXPECT_EQ(tables().purse.At(0, purse::kHolyCurrent), 321);
  EXPECT_EQ(tables().purse.At(0, purse::kMagicCurrent), 7);

  Build({12, 0, 0, 0});  // a dead member's hit points fill without reviving
  tables().characters.Set(0, character_field::kStatus, status::kDead);
  tables().characters.Set(0, character_field::kHitPoints, 0);
  RunFountainSquare(game());
  EXPECT_EQ(HitPoints(0), 10);
  EXPECT_EQ(Status(0), status::kDead);
}

TEST_F(FountainSquareTest, ConditionIsReplacedWhole) {
  struct Case {
    int p3, p4;
    float draw;
    int after;
  };
  for (const Case k : {Case{1, 2, 0, 101}, Case{1, 1, 0, 1}, Case{2, 0, 0.99f, status::kSoul},
                       Case{2, 0, 0.4f, 1001}}) {
    Build({14, 0, k.p3, k.p4});
    tables().characters.Set(0, character_field::kStatus, 1001);
    random().Script({k.draw});
    RunFountainSquare(game());
    EXPECT_EQ(Status(0), k.after) << k.p3 << " " << k.p4;
  }
}

TEST_F(FountainSquareTest, SwitchedOffEffectsShowNothingAndAskAgain) {
  Build({10, 5, 1, 0}, "10");
  tables().settings.Cell(71) = 10;  // no aging
  const Number age = tables().characters.Cell(0, 6);
  EXPECT_EQ(RunFountainSquare(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
  EXPECT_EQ(tables().characters.Cell(0, 6), age);
  EXPECT_FALSE(WroteAnywhere("に何かが起こった"));

  Build({11, 0, 1, 3}, "10");
  tables().settings.Set(setting::kAlignments, 0);
  RunFountainSquare(game());
  EXPECT_EQ(tables().characters.Get(0, character_field::kAlignment), 0);
  EXPECT_FALSE(WroteAnywhere("に何かが起こった"));
}

TEST_F(FountainSquareTest, AFountainThatLeavesNobodyAbleEndsInThePartyWipe) {
  Build({14, 0, 1, 5}, "1x2x");
  EXPECT_EQ(RunFountainSquare(game()), LabyrinthNext::kPartyWipe);
  EXPECT_EQ(Status(0), status::kDead);
  EXPECT_EQ(Status(1), status::kDead);
}

class FountainClassTest : public FountainSquareTest {
 protected:
  void BuildClassChange(const std::array<int, 4>& fountain, int spells_rule) {
    Build(fountain);
    auto& t = tables();
    t.classes.Cell(0, 0) = 10001;        // fighter, the member's class
    t.classes.Cell(kPriest, 0) = 1001;   // priest: the first school
    t.classes.Set(kPriest, class_field::kHolyStartLevel, 1);
    t.classes.Set(kPriest, class_field::kHolyInterval, 1);
    t.settings.Set(setting::kHolySpellTop, 9);
    t.settings.Set(setting::kClassChangeSpells, spells_rule);
    t.characters.Set(0, character_field::kLevel, 2);
    ItemField(0, 1) = 11003;  // identified and equipped
    ItemField(0, 2) = 2004;   // cursed
    // Twelve known first-school spells of level 2 and one of level 7.
    for (int s = 1; s <= 13; ++s) {
      t.spells.Cell(s, 1) = s == 13 ? 7 : 2;
      SetSpellKnown(t.characters, 0, s, true);
    }
    t.spells.Cell(41, 1) = 7;  // and one second-school spell of level 7
    SetSpellKnown(t.characters, 0, 41, true);
    t.purse.At(0, purse::kHolyMaximum) = 5;
    t.purse.At(0, purse::kHolyCurrent) = 5;
    control(ca::kArrivalSkip) = 0;
  }
};

TEST_F(FountainClassTest, FixedClassUnequipsRecountsAndKeepsTheEncounterCount) {
  BuildClassChange({9, 0, 1, kPriest}, 1);
  RunFountainSquare(game());
  auto& t = tables();
  EXPECT_EQ(t.characters.Get(0, character_field::kClass), kPriest);
  EXPECT_EQ(ItemField(0, 1), 10003);
  EXPECT_EQ(ItemField(0, 2), 4);
  // The recount gives 9 charges of level 2 and 1 of level 7; SPM then fills levels 1-2 for
  // level 2 of the new class (level 1: 5 charges, level 2: at least the 9 kept).
  EXPECT_EQ(ChargesAt(t.purse.At(0, purse::kHolyMaximum), 2), 9);
  EXPECT_EQ(ChargesAt(t.purse.At(0, purse::kHolyMaximum), 7), 1);
  EXPECT_EQ(ChargesAt(t.purse.At(0, purse::kHolyMaximum), 1), 5);
  EXPECT_EQ(t.purse.At(0, purse::kMagicMaximum), 1000000);
  EXPECT_EQ(control(ca::kArrivalSkip), 0);  // the level-7 count stays out of it
}

TEST_F(FountainClassTest, SpellsForgottenOrKeptByTheRule) {
  BuildClassChange({9, 0, 1, 0}, 0);  // to the fighter's own class: no school
  RunFountainSquare(game());
  EXPECT_FALSE(SpellKnown(tables().characters, 0, 1));
  EXPECT_EQ(tables().purse.At(0, purse::kHolyMaximum), 0);
  EXPECT_EQ(ItemField(0, 1), 10003);

  BuildClassChange({9, 0, 1, 0}, 2);
  RunFountainSquare(game());
  EXPECT_TRUE(SpellKnown(tables().characters, 0, 1));
  EXPECT_EQ(tables().purse.At(0, purse::kHolyMaximum), 5);
}

TEST_F(FountainClassTest, AClassNotInUseChangesNothingAndARandomClassIsDrawnUntilInUse) {
  BuildClassChange({9, 0, 1, 6}, 0);
  RunFountainSquare(game());
  EXPECT_EQ(tables().characters.Get(0, character_field::kClass), 0);
  EXPECT_EQ(ItemField(0, 1), 11003);
  EXPECT_TRUE(WroteAnywhere("NAME0 に何かが起こった"));

  BuildClassChange({9, 0, 2, 0}, 2);
  random().Script({0.5f, 0.1f});  // slot 7 is not in use, slot 1 is
  RunFountainSquare(game());
  EXPECT_EQ(tables().characters.Get(0, character_field::kClass), kPriest);
}

}  // namespace
}  // namespace tavro::test
