// The item slot grid: what each mode draws and counts, and the choice's keys and click edges.
#include "camp/chara_parts.hpp"
#include "camp/item_slot_list.hpp"
#include "chara_fixture.hpp"

namespace tavro::test {
namespace {

// Each test rebuilds the character's item grid through Build, so every case starts from the same
// ten filled slots whatever its script.
class ItemSlotListTest : public CharaTest {
 public:
  // Ten slots, all filled: slot 1 worn, slot 2 cursed, slot 10 unidentified.
  void Build(const std::string& script) {
    Start(script);
    Party(1);
    tables().settings.Set(setting::kItemSlots, 10);
    for (int s = 1; s <= 10; ++s) {
      Item(s + 1, item_type::kWeapon);
      // Slot s holds item s + 1, so slot 10 shows item 11; the second value is 1 only for slot 1
      // and 2 only for slot 2, and the last is false only for slot 10.
      Slot(0, s, slot_code::Make(s + 1, s == 1 ? 1 : s == 2 ? 2 : 0, s != 10));
    }
    // Record 0 is the one whose slots were filled, so it is made the current character.
    control(ca::kCurrentCharacter) = 0;
  }
};

TEST_F(ItemSlotListTest, WornItemsAreSetApartOnlyWhenGivingOrDiscarding) {
  Build("");
  CharaVisit visit{game()};
  ShowItemSlots(visit, SlotListMode::kGiveOrDiscard);
  EXPECT_EQ(visit.listed_items, 10);
  // Both the worn slot and the cursed slot count as equipped.
  EXPECT_EQ(visit.equipped_items, 2);
  const auto& screen = g->screen();
  EXPECT_EQ(screen.DrawingColourAt(136, 243), 4);  // worn: dark red outline, no fill
  EXPECT_EQ(screen.DrawingColourAt(137, 250), 0);
  EXPECT_EQ(screen.DrawingColourAt(136, 279), 4);  // cursed
  EXPECT_EQ(screen.DrawingColourAt(136, 315), 15);
  EXPECT_EQ(screen.DrawingColourAt(137, 322), 1);
  EXPECT_TRUE(t.Wrote(14, 15, 6, "1"));
  EXPECT_TRUE(t.Wrote(14, 18, 6, "*"));
  EXPECT_TRUE(t.Wrote(16, 18, 6, "*"));
  EXPECT_TRUE(t.Wrote(22, 39, 6, "A"));
  EXPECT_TRUE(t.Wrote(22, 43, 6, "U11?"));
  EXPECT_TRUE(t.Wrote(11, 54, 6, "0    戻る"));

  // The same visit redrawn for use: slot 1 now has the white box and fill of any other slot.
  ShowItemSlots(visit, SlotListMode::kUse);
  EXPECT_EQ(screen.DrawingColourAt(136, 243), 15);
  EXPECT_EQ(screen.DrawingColourAt(137, 250), 1);

  t.Clear();
  // With this setting on, slot 10 is written as a plain item, I11 with no question mark.
  tables().settings.Set(setting::kItemUnidentifiedOff, 1);
  ShowItemSlots(visit, SlotListMode::kUse);
  EXPECT_TRUE(t.Wrote(22, 43, 6, "I11"));
}

TEST_F(ItemSlotListTest, TheChoiceTakesKeysAndClicksInsideTheBoxesOnly) {
  struct Case {
    const char* script;
    int count;
    int chosen;
  };
  // The box of slot 1 starts at x 136 and y 243, so one pixel left or above is ignored; at y 243,
  // x 301 and 327 miss while 328 picks 6; with only nine offered, key A and a click on the tenth
  // box are ignored.
  const Case cases[] = {
      {"A", 10, 10},
      {"a", 10, 10},
      {"A9", 9, 9},
      {"x0", 9, 0},
      {"{Click 135 243}{Click 136 242}{Click 136 243}", 9, 1},
      {"{Click 300 275}", 9, 1},
      {"{Click 301 243}{Click 327 243}{Click 328 243}", 9, 6},
      {"{Click 328 419}", 10, 10},
      {"{Click 328 419}{Click 493 243}{Click 526 223}", 9, 0},
      {"{Click 447 189}", 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Build(c.script);
    EXPECT_EQ(ChooseOnItemGrid(game(), c.count), c.chosen);
    EXPECT_TRUE(Done());
  }
}

}  // namespace
}  // namespace tavro::test
