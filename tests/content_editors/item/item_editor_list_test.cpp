// The item editor's copy, delete and insert: what moves with an item (names, both stocks,
// columns 0-25, the carry bits, its two MonsterTable pairs), what stays with the place (the
// frequency digits, column 30, the monsters' own digits), and the characters' renumbered slots.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "item_editor_fixture.hpp"

namespace tavro::test {
namespace {

// What an item carries with it when it moves.
struct MovedData {
  std::string name, unidentified;
  Number initial_stock = 0, stock = 0;
  std::array<Number, 26> columns{};
  int carry_bits = 0;
  int spell_block = 0, corrosion_pair = 0;
  bool operator==(const MovedData&) const = default;
};
// What stays with a place of the list.
struct PlaceData {
  int frequency = 0;  // ItemTable column 26 from the ten-thousands up
  Number column30 = 0;
  int monster21_rest = 0, monster25_rest = 0;  // the monster's own digits of the two cells
  bool operator==(const PlaceData&) const = default;
};

class ItemListTest : public ItemEditorTest {
 protected:
  // Every item distinct: item i's data all derived from i.
  void FillItems() {
    for (int i = 1; i <= kLastItem; ++i) {
      tables().item_names.At(i, 0) = "I" + std::to_string(i);
      tables().item_names.At(i, 1) = "U" + std::to_string(i);
      tables().initial_shop_stock.Cell(i) = static_cast<Number>(i);
      tables().shop_stock.At(i) = static_cast<Number>(i + 1);
      for (int c = 0; c <= 25; ++c) Cell(i, c) = static_cast<Number>(i * 26 + c);
      Cell(i, 26) = static_cast<Number>((i % 9 + 1) * 10000 + i);
      Cell(i, 30) = static_cast<Number>(3 * i);
      tables().monsters.Cell(i - 1, 21) = static_cast<Number>(10000 * (i % 5 + 1) + (i % 97) * 100 + i % 89);
      tables().monsters.Cell(i - 1, 25) = static_cast<Number>(100 * (i % 7 + 1) + i % 83);
    }
  }
  MovedData Moved(int i) {
    MovedData d{tables().item_names.At(i, 0), tables().item_names.At(i, 1), tables().initial_shop_stock.Cell(i),
                tables().shop_stock.At(i)};
    for (int c = 0; c <= 25; ++c) d.columns[static_cast<std::size_t>(c)] = Cell(i, c);
    d.carry_bits = static_cast<int>(Cell(i, 26)) % 10000;
    d.spell_block = static_cast<int>(tables().monsters.Cell(i - 1, 21)) / 100 % 100;
    d.corrosion_pair = static_cast<int>(tables().monsters.Cell(i - 1, 25)) % 100;
    return d;
  }
  PlaceData Place(int i) {
    const int m21 = static_cast<int>(tables().monsters.Cell(i - 1, 21));
    return {static_cast<int>(Cell(i, 26)) / 10000, Cell(i, 30), m21 / 10000 * 100 + m21 % 100,
            static_cast<int>(tables().monsters.Cell(i - 1, 25)) / 100};
  }
  std::array<MovedData, kItemCount> AllMoved() {
    std::array<MovedData, kItemCount> all{};
    for (int i = 1; i <= kLastItem; ++i) all[static_cast<std::size_t>(i)] = Moved(i);
    return all;
  }
  std::array<PlaceData, kItemCount> AllPlaces() {
    std::array<PlaceData, kItemCount> all{};
    for (int i = 1; i <= kLastItem; ++i) all[static_cast<std::size_t>(i)] = Place(i);
    return all;
  }
  // The blank item as a place takes it.
  static MovedData Blank() {
    MovedData d;
    d.columns[0] = 5008;
    d.columns[5] = 50;
    d.columns[6] = 5050;
    d.columns[13] = 100;
    return d;
  }
  void GiveSlots(int record, std::initializer_list<Number> codes) {
    int slot = 1;
    for (const Number code : codes) tables().characters.Cell(record, 13 + slot++) = code;
  }
  std::array<Number, 8> Slots(int record) {
    std::array<Number, 8> slots{};
    for (int s = 0; s < 8; ++s) slots[static_cast<std::size_t>(s)] = tables().characters.Cell(record, 14 + s);
    return slots;
  }
  // Runs a script on item n's data page and checks that the places' own data never moved.
  void RunOnDataPage(int n, const std::string& script) {
    StartEditor(PickItem(n) + "4" + script + "0");
    FillItems();
    places_ = AllPlaces();
    before_ = AllMoved();
    ASSERT_TRUE(Run());
    EXPECT_TRUE(input().ScriptUsedUp());
    for (int i = 1; i <= kLastItem; ++i) {
      EXPECT_EQ(Place(i), places_[static_cast<std::size_t>(i)]) << "item " << i << "'s place data moved";
    }
  }

  std::array<PlaceData, kItemCount> places_{};
  std::array<MovedData, kItemCount> before_{};
};

TEST_F(ItemListTest, CopyOntoTheBrokenItemAndOntoItself) {
  // Item 7 onto item 1, then item 7 onto itself.
  RunOnDataPage(7, "1" + ItemCell(1) + "41" + ItemCell(7));
  for (int i = 1; i <= kLastItem; ++i) {
    const MovedData& expected = before_[static_cast<std::size_t>(i == 1 ? 7 : i)];
    EXPECT_EQ(Moved(i), expected) << "item " << i;
  }
}

TEST_F(ItemListTest, CopyTakesTheEquippedMarksOffTheTarget) {
  StartEditor(PickItem(7) + "41" + ItemCell(40) + "0");
  GiveSlots(3, {11040, 1040, 12007, 10040});
  ASSERT_TRUE(Run());
  EXPECT_EQ(Slots(3), (std::array<Number, 8>{10040, 40, 12007, 10040, 0, 0, 0, 0}));
}

TEST_F(ItemListTest, CopyCancelledAndTheListPaged) {
  // The next page twice, then "取り消し": nothing is copied, and the typed choice of item 7
  // shows list page 2.
  RunOnDataPage(7, "1" + Click(500, 400) + Click(500, 400) + Click(40, 400) + "3{Line 7}");
  EXPECT_EQ(AllMoved(), before_);
  EXPECT_EQ(game_->control(ca::kListPage), 2);
}

struct RowOperation {
  const char* name;
  int item;
  std::string keys;  // on the data page
  bool deletes;
};

class ItemRowOperationTest : public ItemListTest, public ::testing::WithParamInterface<RowOperation> {};

TEST_P(ItemRowOperationTest, MovesTheItemsAndKeepsThePlaces) {
  const RowOperation& op = GetParam();
  RunOnDataPage(op.item, op.keys);
  const int n = op.item;
  for (int i = 1; i <= kLastItem; ++i) {
    MovedData expected = before_[static_cast<std::size_t>(i)];
    if (op.deletes && i >= n) expected = i == kLastItem ? Blank() : before_[static_cast<std::size_t>(i + 1)];
    if (!op.deletes && i == n) expected = Blank();
    if (!op.deletes && i > n) expected = before_[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(Moved(i), expected) << op.name << ": item " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    DeleteAndInsert, ItemRowOperationTest,
    ::testing::Values(RowOperation{"delete 2 by keys", 2, "2Y", true},
                      RowOperation{"delete 12 by clicks", 12, Click(400, 400) + Click(280, 410), true},
                      RowOperation{"delete 360 by 5", 360, "25", true},
                      RowOperation{"insert at 100", 100, "3+", false},
                      RowOperation{"insert at 360 by click", 360, Click(200, 420) + Click(300, 420), false}),
    [](const ::testing::TestParamInfo<RowOperation>& info) { return "case" + std::to_string(info.index); });

TEST_F(ItemListTest, NoAnswersChangeNothing) {
  // "N", "-", "0", the No box and the gap between the boxes; other keys wait.
  // Each answer goes back to the sheet, so "4" opens the data page again.
  RunOnDataPage(50, "2N" "42-" "43x0" "42" + Click(384, 431) + "43" + Click(320, 420));
  EXPECT_EQ(AllMoved(), before_);
}

TEST_F(ItemListTest, SlotsAreRenumberedAndPacked) {
  StartEditor(PickItem(12) + "42Y" + "0");
  GiveSlots(0, {12, 15, 12, 30});
  GiveSlots(1, {11025, 1, 11360, 11});
  ASSERT_TRUE(Run());
  EXPECT_EQ(Slots(0), (std::array<Number, 8>{14, 29, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Slots(1), (std::array<Number, 8>{11024, 1, 11359, 11, 0, 0, 0, 0}));

  StartEditor(PickItem(100) + "43Y" + "0");
  GiveSlots(0, {100, 360, 11359, 99});
  ASSERT_TRUE(Run());
  EXPECT_EQ(Slots(0), (std::array<Number, 8>{101, 11360, 99, 0, 0, 0, 0, 0}));
}

TEST_F(ItemListTest, OnlyTheScenariosSlotsAreRenumbered) {
  StartEditor(PickItem(2) + "42Y" + "0");
  tables().settings.Set(setting::kItemSlots, 6);
  GiveSlots(0, {5, 0, 0, 0, 0, 0, 7, 8});
  ASSERT_TRUE(Run());
  EXPECT_EQ(Slots(0), (std::array<Number, 8>{4, 0, 0, 0, 0, 0, 7, 8}));
}

}  // namespace
}  // namespace tavro::test
