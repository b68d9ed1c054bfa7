// Item squares and merchants: who receives the item, how it is named and stored, and the
// refusals.
#include "square_event_fixture.hpp"

namespace tavro::test {
namespace {

// The item that every square in this file offers; Build gives it the name 銀の剣 at index 0 and 剣 at
// index 1, which the merchant cases expect to see on screen.
constexpr int kItem = 5;

class ItemSquareTest : public SquareEventTest {
 protected:
  // Sets layer 1 of square (5, 5) before placing the feature, so each test can check that taking
  // the item leaves that layer alone.
  void Build(const std::string& script, int code, const std::array<int, 4>& parameters) {
    StartEvent(script);
    AddMember(2, 1);
    tables().item_names.At(kItem, 0) = "銀の剣";
    tables().item_names.At(kItem, 1) = "剣";
    tables().map_cells.Cell(5, 5, 1) = 3;  // a wall code below the parameters stays
    PutFeatureHere(code, parameters);
  }
  // Fills slots 1 to count with 10002, so those slots count as taken and later checks can see that
  // they were not overwritten.
  void FillSlots(int record, int count) {
    for (int slot = 1; slot <= count; ++slot) ItemField(record, slot) = 10002;
  }
};

// Member 0 has all eight slots full and is dead, and member 1 has slots 1 and 2 full, so slot 3 of
// member 1 is the first free slot.
TEST_F(ItemSquareTest, TheFirstFreeSlotInMarchingOrderTakesTheItem) {
  Build("{Shot ask}y{Shot receipt}x", feature::kItem, {kItem, 0, 0, 0});
  FillSlots(0, 8);
  FillSlots(1, 2);
  tables().characters.Set(0, character_field::kStatus, status::kDead);  // counts all the same
  EXPECT_EQ(SearchItemSquare(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
  EXPECT_EQ(ItemField(1, 3), kItem);
  EXPECT_EQ(ItemField(0, 8), 10002);
  EXPECT_EQ(tables().map_cells.Cell(5, 5, 0), 0);  // taken: plain floor for this visit
  EXPECT_EQ(tables().map_cells.Cell(5, 5, 1), 3);
  const auto ask = ShotRows("ask");
  EXPECT_EQ(Cut(ask[8], 32, 14), "何かがあります");
  EXPECT_EQ(Cut(ask[10], 33, 12), "探しますか ?");
  const auto receipt = ShotRows("receipt");
  EXPECT_EQ(Cut(receipt[9], 32, 8), "NAME1 は");
  EXPECT_EQ(Cut(receipt[11], 30, 16), "何かを手にいれた");
  EXPECT_EQ(Cut(receipt[8], 32, 16), std::string(16, ' '));
}

// With "y" both members are full, so the item stays and member 1's slot 1 still holds 10002; with
// "n" member 1 has empty slots but still receives nothing.
TEST_F(ItemSquareTest, NoFreeSlotOrNoLeavesTheItem) {
  for (const char* script : {"y", "n"}) {
    Build(script, feature::kItem, {kItem, 0, 0, 0});
    FillSlots(0, 8);
    FillSlots(1, script[0] == 'y' ? 8 : 0);
    EXPECT_EQ(SearchItemSquare(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
    EXPECT_EQ(FeatureCodeAt(tables().map_cells, 5, 5, 0), feature::kItem) << script;
    EXPECT_FALSE(WroteAnywhere(" は")) << script;
    EXPECT_EQ(ItemField(1, 1), script[0] == 'y' ? 10002 : 0);
  }
}

struct SaleCase {
  int code;
  int identification_off;
  const char* goods;  // at column 26, or 30 for the unnamed goods
  const char* receipt;
  int slot_value;
};

TEST_F(ItemSquareTest, MerchantsNameAndStoreTheirGoodsByCode) {
  // Hidden goods are never named; switching identification off stores the item as 10000 + kItem
  // and shows its full name.
  const SaleCase cases[] = {
      {feature::kItemForSaleHidden, 0, "何かを売っている", "何かを手にいれた", kItem},
      {feature::kItemForSaleHidden, 1, "何かを売っている", "何かを手にいれた", 10000 + kItem},
      {feature::kItemForSaleNamed, 0, "銀の剣を売っている", "銀の剣を手に入れた", 10000 + kItem},
      {feature::kItemForSaleUnidentified, 0, "剣を売っている", "剣を手にいれた", kItem},
      {feature::kItemForSaleUnidentified, 1, "銀の剣を売っている", "銀の剣を手に入れた", 10000 + kItem},
  };
  for (const SaleCase& c : cases) {
    // With a second parameter of 100, the price shows as 1000000 and takes all of member 0's gold.
    Build("1x", c.code, {kItem, 100, 0, 0});
    tables().settings.Set(setting::kItemUnidentifiedOff, c.identification_off);
    Gold(0) = 1000000;
    EXPECT_EQ(RunMerchantSquare(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
    const bool unnamed = c.code == feature::kItemForSaleHidden;
    EXPECT_TRUE(Wrote(8, unnamed ? 30 : 26, 6, c.goods)) << c.code;
    EXPECT_TRUE(Wrote(9, 32, 6, "料金  1000000 ")) << c.code;
    EXPECT_TRUE(Wrote(11, unnamed ? 30 : 26, 6, c.receipt)) << c.code;
    EXPECT_EQ(ItemField(0, 1), c.slot_value) << c.code;
    EXPECT_EQ(Gold(0), 0) << c.code;
  }
}

TEST_F(ItemSquareTest, MerchantRefusesForGoldBeforeRoomAndLetsTheBuyerLeave) {
  // Key "2" picks record 1, which has the gold but no room; key "1" picks record 0, which is short
  // of gold and also full, so the gold message comes first. The last click lands on the back box.
  Build("{Click 230 225}{Click 400 188}9a21{Click 390 190}", feature::kItemForSaleNamed,
        {kItem, 0, 10, 0});
  Gold(0) = 999;
  FillSlots(0, 8);
  Gold(1) = 5000;
  FillSlots(1, 8);
  EXPECT_EQ(RunMerchantSquare(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
  EXPECT_TRUE(Drew(226, 190, 7, "これ以上持てません"));
  EXPECT_TRUE(Drew(226, 190, 7, "所持金が足りません"));
  EXPECT_TRUE(Drew(212, 190, 15, "だれが買いますか ?"));
  EXPECT_EQ(Gold(0), 999);
  EXPECT_EQ(Gold(1), 5000);
  // Every stray key and click was read without ending the choice.
  EXPECT_TRUE(input().ScriptUsedUp());
}

}  // namespace
}  // namespace tavro::test
