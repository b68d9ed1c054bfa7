// The item picker and the facing chooser.
#include <gtest/gtest.h>

#include "floor_editor_fixture.hpp"
#include "maker/floor/item_picker.hpp"

namespace tavro {
namespace {

using test::Click;

// Tests the item picker and the facing chooser. Each picker case shows a set page with
// ShowItemPage, then calls PickItem and checks the item picked, or nothing when the next-page box
// turns the page, and the page afterwards. ChooseFacingSet returns a set from 1 to 15, chosen by
// key or by box.
TEST(ItemPicker, ClicksPickAnItemNoneOrTheNextPage) {
  // Items are numbered 120 × page + 20 × column + row + 1, with rows 18 pixels high from y 0. So
  // (109, 17) on page 1 is 121, (109, 18) is 122, and (40, 359) on page 2 is row 19, giving 260.
  // The next-page box, (440, 384) to (580, 425), wraps page 2 to 0, and the none box at y 386
  // answers only when offered.
  const struct {
    std::string input;
    bool offer_none;
    int page_before;
    std::optional<int> picked;
    int page_after;
  } cases[] = {
      {Click(639, 5), false, 0, 101, 0},          {Click(110, 5) + Click(26, 0), false, 0, 1, 0},
      {Click(109, 17), false, 1, 121, 1},         {Click(109, 18), false, 1, 122, 1},
      {Click(40, 359), false, 2, 260, 2},         {Click(40, 360) + "5" "{Enter}" + Click(40, 0), false, 0, 1, 0},
      {Click(40, 386), true, 0, 0, 0},            {Click(40, 385) + Click(40, 384) + Click(86, 400) + Click(85, 425), true, 0, 0, 0},
      {Click(40, 386) + Click(40, 0), false, 0, 1, 0},
      {Click(440, 384), false, 0, std::nullopt, 1}, {Click(580, 425), false, 2, std::nullopt, 0},
      {Click(439, 400) + Click(581, 400) + Click(500, 383) + Click(500, 426) + Click(26, 0), false, 2, 241, 2},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.input);
    run.maker().item_picker_page = c.page_before;
    ShowItemPage(*run.game);
    EXPECT_EQ(PickItem(*run.game, c.offer_none), c.picked) << c.input;
    EXPECT_EQ(run.maker().item_picker_page, c.page_after) << c.input;
    EXPECT_TRUE(run.Wrote(56, 22, "次のページを見る", 6));
    EXPECT_TRUE(run.Wrote(19, 23, "（キーボード入力はできません）", 6));
    EXPECT_EQ(run.Wrote(4, 22, "無し", 6), c.offer_none) << c.input;
  }
}

TEST(FacingChooser, KeysAndBoxesGiveTheFacingSet) {
  const struct {
    std::string input;
    int set;
  } cases[] = {
      {"1", 1},  {"9", 9},  {"a", 10}, {"A", 10}, {"F", 15}, {"f", 15},
      {"0" "G" "{Enter}" + Click(380, 130) + Click(392, 125) + Click(489, 200) + "3", 3},
      {Click(392, 126), 1}, {Click(488, 395), 15}, {Click(400, 144), 2},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.input);
    EXPECT_EQ(ChooseFacingSet(*run.game), c.set) << c.input;
    EXPECT_TRUE(run.Wrote(47, 3, "どの方向を向いている時に", 7));
    EXPECT_TRUE(run.Wrote(45, 4, "表示しますか ?", 7));
    EXPECT_TRUE(run.Wrote(47, 21, "F  西と北と東", 6));
  }
}

}  // namespace
}  // namespace tavro
