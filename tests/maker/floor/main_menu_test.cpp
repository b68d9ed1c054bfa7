// The maker's main menu: its choices by key and click, and the test play it starts.
#include <gtest/gtest.h>

#include "floor_editor_fixture.hpp"
#include "maker/main_menu.hpp"

namespace tavro {
namespace {

// Tests the maker's main menu. MainMenuChoiceAt maps a click to a choice, and the
// kShowEditorMainMenu place sends each choice to its editor. Choice 7 starts a test play, or saves
// and ends once edits are pending.
TEST(MakerMainMenu, ClicksChooseInsideTheBoxesOutlinesIncluded) {
  // Boxes span x 80 to 580, and choice n spans y 172 + 36(n − 1) to 206 + 36(n − 1), edges
  // included, so y 207 and 387 fall in gaps.
  const struct {
    int x, y;
    std::optional<int> choice;
  } cases[] = {
      {80, 190, 1},  {580, 190, 1},  {79, 190, {}}, {581, 190, {}}, {300, 171, {}}, {300, 172, 1},
      {300, 206, 1}, {300, 207, {}}, {300, 208, 2}, {300, 243, {}}, {300, 386, 6},  {300, 387, {}},
      {300, 388, 7}, {300, 422, 7},  {300, 423, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(MainMenuChoiceAt(c.x, c.y), c.choice) << c.x << "," << c.y;
}

TEST(MakerMainMenu, EachChoiceLeadsToItsEditorAndMarksEditsPending) {
  const struct {
    const char* input;
    MakerPlace next;
  } cases[] = {
      {"1", MakerPlace::kRunSystemSettingsEditor},
      {"2", MakerPlace::kChooseEditFloor},
      {"3", MakerPlace::kRunMonsterEditor},
      {"4", MakerPlace::kRunItemEditor},
      {"5", MakerPlace::kShowMakerRoster},
      {"6", MakerPlace::kChangePin},
      {"0" "8" "9" "a" "{Enter}" "{Up}" "{Click 300 207}" "{Click 300 300}", MakerPlace::kRunItemEditor},
  };
  // In the last case, every key and the click at y 207 are skipped until (300, 300), inside choice
  // 4's y 280 to 314, picks the item editor.
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.input);
    EXPECT_EQ(run.Run(MakerPlace::kShowEditorMainMenu), c.next) << c.input;
    EXPECT_EQ(run.maker().edits_pending, 1) << c.input;
    EXPECT_TRUE(run.Wrote(30, 22, "テストプレイ（ＳＡＶＥはしない）", 6));
    EXPECT_TRUE(run.Wrote(27, 8, "どれを変更しますか ?", 7));
    EXPECT_TRUE(run.Wrote(7, 10, " 1 ", 6));
    EXPECT_TRUE(run.Wrote(30, 20, "暗証番号の変更", 6));
  }
}

TEST(MakerMainMenu, SevenStartsATestPlayUntilSomethingWasChosenThenSavesAndEnds) {
  // kTestPlay goes from 0 to 1 and from any other value to 2, and edits_pending is cleared either
  // way.
  for (const Number before : {0, 1, 2}) {
    test::FloorEditorRun run("{Click 300 400}");
    run.control(ca::kTestPlay) = before;
    EXPECT_EQ(run.Run(MakerPlace::kShowEditorMainMenu), MakerPlace::kLeave);
    EXPECT_EQ(run.control(ca::kMenuChoice), ca::kMakerTestPlay);
    EXPECT_EQ(run.control(ca::kTestPlay), before == 0 ? 1 : 2);
    EXPECT_EQ(run.maker().edits_pending, 0);
    EXPECT_EQ(run.screen().DrawingColourAt(5, 300), 10);  // teal under the banner
  }
  test::FloorEditorRun run("7");
  run.maker().edits_pending = 1;
  EXPECT_EQ(run.Run(MakerPlace::kShowEditorMainMenu), MakerPlace::kSaveAndEndEditing);
  EXPECT_TRUE(run.Wrote(30, 22, "ＳＡＶＥ(ＭＡＰ以外) および ＥＤＩＴ 終了", 6));
}

}  // namespace
}  // namespace tavro
