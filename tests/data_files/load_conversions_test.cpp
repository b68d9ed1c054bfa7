// The load-time conversions: options out of the saved tables, repairs, older encodings and
// the derived values.
#include <gtest/gtest.h>

#include <memory>

#include "data_files/load_conversions.hpp"
#include "scenario/state.hpp"
#include "scenario/terms.hpp"

namespace tavro {
namespace {

std::unique_ptr<GameState> Converted(void (*set)(GameState&)) {
  auto s = std::make_unique<GameState>();
  s->tables.settings.Cell(setting::kNormalAbilityMaximum.cell) = 20;
  s->tables.settings.Cell(setting::kSpecialAbilityMaximum.cell) = 20;
  set(*s);
  ConvertLoadedData(*s);
  return s;
}

TEST(LoadConversions, OptionsComeOutOfTheSavedTables) {
  auto s = Converted([](GameState& g) {
    g.tables.characters.Cell(18, 13) = 10004;
    g.tables.characters.Cell(19, 13) = 20003;
    g.tables.party.Cell(16) = 215;
  });
  EXPECT_EQ(s->control[ca::kMusicOff], 1);
  EXPECT_EQ(s->tables.characters.Cell(18, 13), 4);
  EXPECT_EQ(s->control[ca::kMusicKind], 2);
  EXPECT_EQ(s->tables.characters.Cell(19, 13), 3);
  EXPECT_EQ(s->control[ca::kMonsterPictures], 5);
  EXPECT_EQ(s->control[ca::kOptionDigit], 1);
  EXPECT_EQ(s->control[ca::kDisplayMode], 2);
  EXPECT_EQ(s->tables.party.Cell(16), 0);
}

TEST(LoadConversions, MessageTimeOutsideItsRangeBecomes777) {
  const struct {
    Number stored, wait;
  } cases[] = {{0, 0}, {10000, 10000}, {10001, 777}, {-1, 777}, {2000, 2000}};
  for (const auto& c : cases) {
    auto s = std::make_unique<GameState>();
    s->tables.shop_stock.At(0) = c.stored;
    ConvertLoadedData(*s);
    EXPECT_EQ(s->control[ca::kMessageWait], c.wait) << c.stored;
    EXPECT_EQ(s->tables.shop_stock.At(0), c.stored);
  }
}

TEST(LoadConversions, RecordsAreRepairedAndClamped) {
  auto s = Converted([](GameState& g) {
    auto& r = g.tables.characters;
    r.Cell(0, 4) = 30;  // hit points above the maximum
    r.Cell(0, 5) = 20;
    r.Cell(1, 10) = 11518;  // floor flag, upper 15, lower 18; lower maximum 14
    r.Cell(2, 10) = 23040;  // damaged above the flag
    r.Cell(3, 11) = 1414;   // exactly at the maximum
    g.tables.settings.Cell(setting::kSpecialAbilityMaximum.cell) = 14;
  });
  const auto& r = s->tables.characters;
  EXPECT_EQ(r.Cell(0, 4), 20);
  EXPECT_EQ(r.Cell(1, 10), 11414);
  EXPECT_EQ(r.Cell(2, 10), 1414);
  EXPECT_EQ(r.Cell(3, 11), 1414);
  EXPECT_EQ(r.Cell(4, 10), 0);
}

TEST(LoadConversions, RaceBasedClampTakesTheStoredSetting) {
  auto s = Converted([](GameState& g) {
    g.tables.settings.Cell(setting::kSpecialAbilityMaximum.cell) = 99;
    g.tables.races.Cell(0, 1) = 12;  // ability 0 (upper digits of field 10)
    g.tables.races.Cell(0, 2) = 5;   // ability 1 (lower digits)
    g.tables.characters.Cell(0, 10) = 9999;
  });
  // 99 is the older form of a race margin: base + 49 at the clamp, then 65 in the settings.
  EXPECT_EQ(s->tables.characters.Cell(0, 10), 6154);
  EXPECT_EQ(s->tables.settings.Cell(setting::kSpecialAbilityMaximum.cell), 65);
}

// A race's bases and the ability maxima may each lie near the 32-bit limit in a hand-edited
// file: their sums are taken whole, not wrapped below 0, which would clear every ability.
TEST(LoadConversions, BasesAndMaximaNearThe32BitLimitAddUpWhole) {
  auto s = Converted([](GameState& g) {
    g.tables.settings.Cell(setting::kSpecialAbilityMaximum.cell) = 2000000000;
    g.tables.settings.Cell(setting::kNormalAbilityMaximum.cell) = 2000000000;
    g.tables.races.Cell(0, 0) = 1;
    g.tables.races.Cell(0, 1) = 2000000000;
    g.tables.races.Cell(0, 2) = 2000000000;
    g.tables.races.Cell(0, 3) = 1000000000;
    g.tables.characters.Cell(0, 10) = 9999;
  });
  EXPECT_EQ(s->tables.characters.Cell(0, 10), 9999);
  // 1,000,000,000 + 2,000,000,000 - 50 in single precision.
  EXPECT_EQ(s->control[ca::kReferenceAbility], 3e9f);
}

TEST(LoadConversions, SettingsTermsAndSpells) {
  auto s = Converted([](GameState& g) {
    g.tables.settings.Cell(setting::kNormalAbilityMaximum.cell) = 99;
    g.tables.settings.Cell(setting::kExpGrowthLevels.cell) = 25;
    g.terms[term::kBreath] = "ブレス";
    g.tables.items.Cell(120, 14) = 3120;
    g.tables.item_names.At(120, 1) = "くつ";
    g.tables.spells.Cell(1, 1) = 3;
    g.tables.spells.Cell(2, 1) = 1003;
    g.tables.spells.Cell(1, 0) = 501;  // in use, learn rate 50
    g.tables.spells.Cell(85, 0) = 1;   // in use, learn rate 0: not counted
    g.tables.spells.Cell(90, 0) = 11;
    g.tables.spells.Cell(95, 0) = 11;
    g.tables.initial_shop_stock.Cell(0) = 4;
  });
  EXPECT_EQ(s->tables.settings.Cell(setting::kNormalAbilityMaximum.cell), 60);
  EXPECT_EQ(s->tables.settings.Cell(setting::kExpGrowthLevels.cell), 19);
  EXPECT_EQ(s->terms[term::kBreath], "ブレスを吐いた");
  EXPECT_EQ(s->terms[term::kShoes], "くつ");
  EXPECT_EQ(s->tables.spells.Cell(1, 1), 3003);
  EXPECT_EQ(s->tables.spells.Cell(2, 1), 1003);
  EXPECT_EQ(s->tables.spells.Cell(3, 1), 0);
  EXPECT_EQ(s->control[ca::kFirstSchoolSpells], 2);
  EXPECT_EQ(s->control[ca::kSecondSchoolSpells], 1);
  EXPECT_EQ(s->main.map_display_level, 5);
  auto t = Converted([](GameState& g) { g.terms[term::kBreath] = "ブレス "; });
  EXPECT_EQ(t->terms[term::kBreath], "ブレス ");
}

// A spell counts when its in-use digit is above 0, not only when it is 1.
TEST(LoadConversions, AnyInUseDigitCountsTheSpell) {
  auto s = Converted([](GameState& g) {
    g.tables.spells.Cell(41, 0) = 512;  // in-use digit 2, learn rate 51
    g.tables.spells.Cell(42, 0) = 510;  // not in use
  });
  EXPECT_EQ(s->control[ca::kFirstSchoolSpells], 0);
  EXPECT_EQ(s->control[ca::kSecondSchoolSpells], 1);
}

TEST(LoadConversions, ReferenceAbility) {
  const struct {
    Number no_races, normal;
    Number expected;
  } cases[] = {{0, 55, 17}, {1, 55, 55}, {0, 30, 30}};
  for (const auto& c : cases) {
    auto s = std::make_unique<GameState>();
    auto& t = s->tables;
    t.settings.Cell(setting::kNoRaces.cell) = c.no_races;
    t.settings.Cell(setting::kNormalAbilityMaximum.cell) = c.normal;
    t.races.Cell(0, 0) = 1;
    t.races.Cell(0, 3) = 14;
    t.races.Cell(0, 5) = 12;
    t.races.Cell(1, 0) = 0;
    t.races.Cell(1, 4) = 20;  // a race not in use does not count
    ConvertLoadedData(*s);
    EXPECT_EQ(s->control[ca::kReferenceAbility], c.expected) << c.no_races << " " << c.normal;
  }
}

}  // namespace
}  // namespace tavro
