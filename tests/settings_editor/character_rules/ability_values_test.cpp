// The ability value page: abilities in use by pairs, the normal and special maxima absolute or
// race-based, and the rules that keep the bonus-point maximum and the hidden modifiers.
#include "../editor_fixture.hpp"
#include "settings_editor/character_rules/ability_rules.hpp"

namespace tavro::test {
namespace {

using settings_editor::ClampBonusPointMaximum;
using settings_editor::ClearHiddenModifiers;
using settings_editor::ClearHiddenModifiersRaceBased;

class AbilityValuesTest : public EditorTest {
 protected:
  int Normal() { return settings().Get(setting::kNormalAbilityMaximum); }
  int Special() { return settings().Get(setting::kSpecialAbilityMaximum); }
};

TEST_F(AbilityValuesTest, OneAbilityOfEachPairStaysInUse) {
  // 知識 off, then 信仰 refused, then 知識 on again.
  Start("71" "3" "1" "4");
  EXPECT_FALSE(RunSystm());
  EXPECT_FALSE(AbilityInUse(settings(), 2));
  EXPECT_TRUE(AbilityInUse(settings(), 3));
  EXPECT_TRUE(Shows("どの能力を変更しますか ?"));  // 4 was refused: still choosing
  Start("71" "3" "1" "3");
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(AbilityInUse(settings(), 2));
  // Clicks on the boxes over the ability rows.
  Start("71" + Click(216, 54 + 18 * 7) + "1" + Click(294, 71 + 18 * 6));
  EXPECT_FALSE(RunSystm());
  EXPECT_FALSE(AbilityInUse(settings(), 7));
  EXPECT_TRUE(AbilityInUse(settings(), 6));  // its partner 魅力 is off: refused
}

struct MaximumCase {
  const char* name;
  int normal, special;  // before
  std::string script;   // after "7"
  int normal_after, special_after;
};

class MaximumTest : public AbilityValuesTest, public ::testing::WithParamInterface<MaximumCase> {};

TEST_P(MaximumTest, KeepsTheNormalMaximumAtOrBelowTheSpecialOne) {
  const MaximumCase& c = GetParam();
  Start("7" + c.script);
  settings().Set(setting::kNoRaces, 0);
  settings().Set(setting::kNormalAbilityMaximum, c.normal);
  settings().Set(setting::kSpecialAbilityMaximum, c.special);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Normal(), c.normal_after);
  EXPECT_EQ(Special(), c.special_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaximumTest,
    ::testing::Values(
        MaximumCase{"NormalRaisesSpecial", 20, 20, "2" + Typed("25"), 25, 25},
        MaximumCase{"SpecialLowersNormal", 20, 20, "3" + Typed("15"), 15, 15},
        MaximumCase{"AbsoluteBesideRaceBased", 20, 60, "2" + Typed("30"), 30, 60},
        MaximumCase{"TypedOutOfRangeAsksAgain", 20, 20, "2" + Typed("9") + Typed("31") + Typed("10.9"), 10, 20},
        MaximumCase{"NinetyNineLeadsToTheIncrement", 20, 20, "2" + Typed("99") + Click(152 + 36, 320), 52, 20},
        MaximumCase{"RaceBasedNormalRaisesRaceBasedSpecial", 20, 60,
                    "2" + Typed("99") + Click(152 + 36, 340), 62, 62},
        MaximumCase{"RaceBasedSpecialLowersRaceBasedNormal", 62, 62,
                    "3" + Typed("99") + Click(152 + 36 * 4, 320), 55, 55},
        MaximumCase{"ClickedGrid", 20, 20, Click(300, 315) + Click(116 + 36 * 3, 340), 24, 24},
        MaximumCase{"ClickedGridEmptyPlaceAsksAgain", 20, 20,
                    Click(300, 315) + Click(116 + 36 * 10, 340) + Click(116, 302), 10, 20},
        MaximumCase{"ClickedRaceBasedBox", 20, 20, Click(500, 315) + Click(324, 398) + Click(182, 302), 20, 51}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AbilityValuesTest, WithoutRacesTheRaceBasedBoxAndNinetyNineAskAgain) {
  Start("72" + Typed("99") + "{Shot typed}");
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Normal(), 20);
  EXPECT_TRUE(Shows("Input 10 - 30"));
  EXPECT_FALSE(Shows("種族固有の能力値によるときは 99"));
  Start("7" + Click(300, 315) + Click(200, 380));
  game_->state.tables.settings.Set(setting::kNoRaces, 1);
  EXPECT_FALSE(RunSystm());
  EXPECT_FALSE(Shows("種族固有の能力値よりいくら多くまでにしますか ?"));
}

TEST_F(AbilityValuesTest, ThePageShowsBothMaximaAndTheHighestBaseValues) {
  Start("7");
  settings().Set(setting::kNoRaces, 0);
  settings().Cell(14) = 99;  // an older scenario's mark, shown as race-based 49
  tables().races.Cell(3, 2) = 14;
  tables().races.Cell(5, 2) = 17;  // in a race not in use: counted
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(63, 7, " 20 "), " 20 ");
  EXPECT_EQ(TextAt(63, 9, "種族の値 ＋ 49 "), "種族の値 ＋ 49 ");
  EXPECT_EQ(TextAt(37, 2, "種族の値の最大値"), "種族の値の最大値");
  EXPECT_EQ(TextAt(37, 4, " 17 "), " 17 ");
}

TEST_F(AbilityValuesTest, ClearHiddenModifiersAbsoluteClearsElevenToTwentyInAllBands) {
  Start("73" + Typed("30"));
  settings().Set(setting::kSpecialAbilityMaximum, 15);
  for (int row = 0; row < 360; ++row) {
    tables().monsters.Cell(row, 29) = 1;
    tables().monsters.Cell(row, 30) = 2;
    tables().items.Cell(row, 30) = 3;
  }
  tables().items.Cell(360, 30) = 3;
  EXPECT_FALSE(RunSystm());
  for (int row = 0; row < 360; ++row) {
    const int value = row % 40 + 1;
    const bool hidden = value >= 11 && value <= 20;
    EXPECT_EQ(tables().monsters.Cell(row, 29), hidden ? 0 : 1) << row;
    EXPECT_EQ(tables().monsters.Cell(row, 30), hidden ? 0 : 2) << row;
    EXPECT_EQ(tables().items.Cell(row, 30), hidden ? 0 : 3) << row;
  }
  EXPECT_EQ(tables().items.Cell(360, 30), 3);
}

TEST_F(AbilityValuesTest, ClearHiddenModifiersRaceBasedGoesByEachAbilitysHighestBase) {
  Start("");
  for (int row = 0; row < 360; ++row) {
    tables().monsters.Cell(row, 29) = 1;
    tables().monsters.Cell(row, 30) = 2;
    tables().items.Cell(row, 30) = 3;
  }
  tables().races.Cell(6, 2) = 15;  // 健康 15 in a race not in use: counted
  tables().races.Cell(0, 7) = 34;  // 幸運 34: values 11-39, over six bands
  ClearHiddenModifiersRaceBased(tables(), 5);
  for (int row = 0; row < 360; ++row) {
    const int value = row % 40 + 1;
    const int band = row / 40;
    // 体力, 健康 and 知識 (MonsterTable column 30): 0 + 5 and 15 + 5 hide nothing.
    EXPECT_EQ(tables().monsters.Cell(row, 30), 2) << row;
    // 幸運: ItemTable column 30, bands 0-5; 34 + 5 hides 11-29.
    EXPECT_EQ(tables().items.Cell(row, 30), band <= 5 && value >= 11 && value <= 29 ? 0 : 3) << row;
    EXPECT_EQ(tables().monsters.Cell(row, 29), 1) << row;
  }
  ClearHiddenModifiersRaceBased(tables(), 10);  // 健康: 25 hides 11-15
  for (int v = 1; v <= 40; ++v) {
    EXPECT_EQ(LevelUpHitPointModifier(tables(), v), v >= 11 && v <= 15 ? 0 : 2) << v;
  }
  // The absolute form runs only above 20 and writes nothing else.
  ClearHiddenModifiers(tables(), 20);
  EXPECT_EQ(LevelUpHitPointModifier(tables(), 16), 2);
}

TEST_F(AbilityValuesTest, ClampBonusPointMaximumKeepsItsCodeReadable) {
  struct Case {
    const char* name;
    int normal;
    int abilities;  // abilities in use, from the first
    int race_base;  // each base value of race 0, in use; -1: no race in use
    Number element80;
    Number after;
  };
  const Case cases[] = {
      // No race in use: the value stays, and its code 95 (45) is written as 5.
      {"no race, code 95", 20, 8, -1, 1295, 1205},
      {"no race, code 80", 20, 8, -1, 380, 380},
      // T = 8 x 20 = 160, S = 8 x 15 = 120: H = 39; 45 becomes 39 (code 89), 30 stays.
      {"headroom 39", 20, 8, 15, 305, 389},
      {"below the headroom", 20, 8, 15, 380, 380},
      // T = 6 x 25 = 150, S = 6 x 24 = 144: H = 5. A largest bonus below 10 would be written
      // as a code that reads back as 95 or more: it stays at 10 (code 60), the fewest as stored.
      {"headroom 5", 25, 6, 24, 12345, 12360},
      // A race-based normal maximum counts with its increment: T = 8 x 2 = 16, S = 56: H = -41.
      {"headroom -41", 52, 8, 7, 4259, 4260},
  };
  for (const Case& c : cases) {
    Start("");
    settings().Set(setting::kNormalAbilityMaximum, c.normal);
    for (int a = c.abilities; a < kAbilityCount; ++a) settings().Set(setting::AbilityInUseField(a), 0);
    settings().Cell(80) = c.element80;
    if (c.race_base >= 0) {
      tables().races.Cell(0, 0) = 1;
      for (int f = 1; f <= 8; ++f) tables().races.Cell(0, f) = static_cast<Number>(c.race_base);
    }
    ClampBonusPointMaximum(tables());
    EXPECT_EQ(settings().Cell(80), c.after) << c.name;
    EXPECT_GE(settings().Get(setting::kBonusHighest), 10) << c.name;
  }
}

}  // namespace
}  // namespace tavro::test
