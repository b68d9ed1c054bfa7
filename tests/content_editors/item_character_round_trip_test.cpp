// What the item editor and the character editor leave in memory, saved with the scenario's
// writers and loaded for play, comes back: the item rows, names and stocks, the items' pairs in
// the monster table, the shoes word, and the characters' records, names and purses.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "../scenario/load_fixture.hpp"
#include "content_editors/character/character_editor.hpp"
#include "content_editors/item/item_editor.hpp"
#include "data_files/character_file.hpp"
#include "data_files/scenario_file.hpp"
#include "item/item_editor_fixture.hpp"
#include "scenario/builtin_names.hpp"

namespace tavro::testing {
namespace {

using test::Click;
using test::ItemCell;
using test::PickItem;

const std::string kEdits =
    // Item 5: both names with the file's separators, the largest price, an unlimited stock, a
    // fire breath chance, a corrosion chance, an armour class change; then copied onto 300.
    PickItem(5) + "5{Line \"A,B\"}" "6{Line \"X:Y\"}" "8{Line 33333333}" "N{Line 9999}" "K2" "1{Line 80}" "0" +
    "K9{Line 30}" "O{Line -7}" "41" + Click(500, 400) + Click(500, 400) + ItemCell(300) +
    // Item 4 deleted: 5-360 move up one place.
    "2" "42Y" +
    // Item 120 with its price ending in 120 gives the shoes their word.
    "3{Line 120}" "8{Line 1120}" "6{Line ブーツ}" "0" +
    // Record 0: a name with a comma and a colon, level, hit points, age, every ability full,
    // experience, gold, both schools' points, spell 1 known, item 21 in slot 1.
    "1{Line \"K,n:1\"}" "6{Line 20}" "7{Line 99}" "8{Line 30}" "X" "I{Line 1234567}" "J{Line 7654321}" "KY" "LY" +
    "M" + Click(80, 8) + Click(520, 400) + "N" + Click(150, 8) + "0" +
    // The key that ends the title of the play load.
    "x";

std::string CompareTables(const GameState& expected, const GameState& actual) {
  std::ostringstream out;
  const ScenarioTables& e = expected.tables;
  const ScenarioTables& a = actual.tables;
  for (int i = 1; i <= kLastItem; ++i) {
    const std::string row = test::ItemRowDifferences(e.items.Row(i), a.items.Row(i));
    if (!row.empty()) out << "ItemTable row " << i << ":\n" << row;
    for (int n = 0; n < 2; ++n) {
      if (e.item_names.At(i, n) != a.item_names.At(i, n)) {
        out << "ItemNames(" << i << ", " << n << "): " << e.item_names.At(i, n) << " != " << a.item_names.At(i, n) << "\n";
      }
    }
    if (e.initial_shop_stock.Cell(i) != a.initial_shop_stock.Cell(i)) out << "InitialShopStock " << i << "\n";
    if (e.shop_stock.At(i) != a.shop_stock.At(i)) out << "ShopStock " << i << "\n";
    for (const int column : {21, 25}) {
      if (e.monsters.Cell(i - 1, column) != a.monsters.Cell(i - 1, column)) {
        out << "MonsterTable(" << i - 1 << ", " << column << ")\n";
      }
    }
  }
  if (expected.terms[13] != actual.terms[13]) out << "Terms 13: " << expected.terms[13] << " != " << actual.terms[13] << "\n";
  // Records 18 and 19 carry the options that the load takes out of them.
  for (int r = 0; r < 18; ++r) {
    for (int f = 0; f < CharacterRecords::kCols; ++f) {
      if (e.characters.Cell(r, f) != a.characters.Cell(r, f)) {
        out << "CharacterRecords(" << r << ", " << f << "): " << e.characters.Cell(r, f) << " != " << a.characters.Cell(r, f)
            << "\n";
      }
    }
    if (e.character_names.At(r) != a.character_names.At(r)) out << "CharacterNames " << r << "\n";
    for (int p = 0; p <= purse::kMagicMaximum; ++p) {
      if (e.purse.At(r, p) != a.purse.At(r, p)) out << "CharacterPurse(" << r << ", " << p << ")\n";
    }
  }
  return out.str();
}

TEST(ItemAndCharacterRoundTrip, EditedItemsAndCharactersComeBackFromAPlayLoad) {
  HeadlessGame run(kEdits);
  auto maker = std::make_unique<Game>(run.headless.platform());
  InstallLeftClickHandler(*maker);
  FillBuiltInTables(*maker);
  const auto scenario = test::BuildTestScenario(*maker, "R", 1);
  test::WriteTestScenario(*maker, scenario);
  auto& t = maker->state.tables;
  t.settings.Set(setting::kItemUnidentifiedOff, 0);
  t.settings.Set(setting::kSpellPayment, 2);
  t.settings.Set(setting::kHolySpellTop, 9);
  t.settings.Set(setting::kMagicSpellTop, 5);
  t.settings.Set(setting::kNoRaces, 1);
  t.settings.Set(setting::kNormalAbilityMaximum, 18);
  t.settings.Set(setting::kSpecialAbilityMaximum, 25);
  t.spells.Set(1, spell::kInUse, 1);
  // Record 0 registered, and holding items that the deletion renumbers.
  t.characters.Set(0, character_field::kStatus, status::kWell);
  t.characters.Cell(0, 1) = 105;
  t.characters.Cell(0, 15) = 11007;
  t.characters.Cell(0, 16) = 10004;
  t.monsters.Cell(4, 25) = 4512;
  t.items.Set(5, item::kType, item_type::kWeapon);

  ITEM(*maker);
  ASSERT_EQ(t.item_names.At(4, 0), "A,B");
  ASSERT_EQ(t.item_names.At(299, 1), "X:Y");
  ASSERT_EQ(ItemPrice(t.items, 4), 33333333);
  ASSERT_EQ(static_cast<int>(t.monsters.Cell(3, 25)) % 100, 70);
  ASSERT_EQ(maker->state.terms[13], "ブーツ");
  maker->state.editor[ep::kArgument] = 0;
  LOOK2(*maker);
  ASSERT_EQ(t.character_names.At(0), "K,n:1");
  ASSERT_EQ(t.characters.Cell(0, 14), 10021);
  ASSERT_EQ(t.characters.Cell(0, 15), 11006);
  ASSERT_EQ(t.characters.Cell(0, 16), 0);
  ASSERT_EQ(t.purse.At(0, purse::kHolyMaximum), 405);

  // The maker's save and end writes the scenario file and the character file.
  SaveScenarioFile(*maker);
  SaveCharacterFile(*maker);

  InstallLeftClickHandler(*run.game);
  ASSERT_EQ(LoadForPlay(run, "R"), Place::kEnterTown);
  EXPECT_TRUE(run.headless.input().ScriptUsedUp());
  EXPECT_EQ(CompareTables(maker->state, run.state()), "");
}

}  // namespace
}  // namespace tavro::testing
