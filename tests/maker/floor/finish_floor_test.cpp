// The end of a floor's editing: the floor-1 check, the restrictions screen and the save.
#include <gtest/gtest.h>

#include "../../platform/keys_at_poll_input.hpp"
#include "floor_editor_fixture.hpp"
#include "maker/floor/finish_floor.hpp"
#include "places/maker_floor_file.hpp"

namespace tavro {
namespace {

using test::Click;

// On floor 1, a staircase code in layer 0 or layer 4 (the first layer of either slot) lets the
// restrictions screen open and keeps mode 3. Without one, the notice is shown, control goes back
// to kEditFeatures, and the mode is set back to 2. Floor 2 never checks for stairs.
TEST(FinishFloor, FloorOneNeedsUpStairsInEitherSlot) {
  const struct {
    int floor;
    int stairs_layer;  // -1 none
    MakerPlace next;
  } cases[] = {
      {1, -1, MakerPlace::kEditFeatures},
      {1, 0, MakerPlace::kShowFloorEndMenu},
      {1, 4, MakerPlace::kShowFloorEndMenu},
      {2, -1, MakerPlace::kShowFloorEndMenu},
  };
  for (const auto& c : cases) {
    // "x" is taken by whichever screen comes first, and "2" ends the restrictions screen without
    // saving.
    test::FloorEditorRun run("x" "2", 3, c.floor);
    run.maker().floor_edit_mode = 3;  // the room editor asked to end the floor
    if (c.stairs_layer >= 0) run.Layer(7, 7, c.stairs_layer) = 707;
    EXPECT_EQ(run.Run(MakerPlace::kFinishFloorEditing), c.next) << c.floor << " " << c.stairs_layer;
    if (c.next == MakerPlace::kEditFeatures) {
      EXPECT_TRUE(run.Wrote(19, 11, "地下１階では必ず登り階段を設定して下さい"));
      EXPECT_EQ(run.maker().floor_edit_mode, 2);
    } else {
      EXPECT_TRUE(run.Wrote(23, 13, "以上の設定でよろしいですか ?", 7));
      EXPECT_EQ(run.maker().floor_edit_mode, 3);
    }
  }
}

// FirstFloorPrompt cycles every 10000 polls: counts 0 to 4999 of each cycle give the click prompt
// and 5000 to 9999 the key prompt. So 30000 is 6 × 5000, an even half-cycle, and shows the click
// prompt.
TEST(FinishFloor, TheNoticesPromptAlternatesEveryFiveThousandPolls) {
  const struct {
    int count;
    const char* prompt;
  } cases[] = {{1, "Click Left Button"},   {4999, "Click Left Button"}, {5000, "   Hit Any Key   "},
               {9999, "   Hit Any Key   "}, {10000, "Click Left Button"}, {30000, "Click Left Button"}};
  for (const auto& c : cases) EXPECT_STREQ(FirstFloorPrompt(c.count), c.prompt) << c.count;
  // Floor 1 of 3 has no stairs, so the notice appears with the click prompt and the click at (5,
  // 5) dismisses it.
  test::FloorEditorRun run("{Wait 3}" "{Click 5 5}", 3, 1);
  EXPECT_EQ(run.Run(MakerPlace::kFinishFloorEditing), MakerPlace::kEditFeatures);
  EXPECT_TRUE(run.Wrote(31, 17, "Click Left Button", 6));
}

// The key is looked at before the notice sleeps until its prompt changes: a key that is there
// at the poll, with nothing after it to wake a sleep, ends the notice at once.
TEST(FinishFloor, TheNoticeEndsOnAKeyTakenBeforeItsSleep) {
  // The empty script leaves input to KeysAtPollInput, which has "k" ready at the first poll and
  // nothing after it to wake a sleep.
  test::FloorEditorRun run("", 3, 1);
  platform::testing::KeysAtPollInput input({"k"});
  platform::Platform platform = platform::testing::WithInput(run.headless, input);
  auto game = std::make_unique<Game>(platform);
  game->state.maker.edit_floor = 1;
  EXPECT_EQ(FinishFloorEditing(*game), MakerPlace::kEditFeatures);
  // One key was taken and no wait followed it, which means the notice ended before sleeping, and
  // click input is left disabled.
  EXPECT_EQ(input.keys_taken, 1);
  EXPECT_EQ(input.waits_after_a_key, 0);
  EXPECT_FALSE(input.ClickEnabled());
}

// With alignments on (settings cell 3 = 1), keys 3 and 5 toggle the first and third settings. Keys
// 4 and 6 open sub-choices for the second and fourth settings, where "0" or "o" keeps the current
// value. The rule-changed mark is set even when a toggle is undone, as "3" "3" shows. Choosing the
// current value in a sub-choice does not set it.
TEST(FinishFloor, TogglesAndSubChoicesChangeTheSettingsAndMarkTheRulesChanged) {
  const struct {
    std::string input;
    FloorSettings after;
    Number changed;
  } cases[] = {
      {"3" "2", {1, 0, 0, 0}, 1},
      {"3" "3" "2", {0, 0, 0, 0}, 1},
      {"5" "2", {0, 0, 1, 0}, 1},
      {"4" "0" "2", {0, 0, 0, 0}, 0},  // the current value leaves the mark alone
      {"4" "o" "2", {0, 0, 0, 0}, 0},
      {"4" "2" "2", {0, 2, 0, 0}, 1},
      {"6" "5" "2", {0, 0, 0, 5}, 1},
      {"6" "7" "O" "2", {0, 0, 0, 0}, 0},
      {Click(524, 48) + Click(627, 78 + 72) + "2", {1, 0, 1, 0}, 1},
      {Click(628, 60) + Click(523, 60) + Click(500, 190) + "2", {0, 0, 0, 0}, 0},
      {Click(524, 84) + Click(300, 347) + Click(300, 355) + Click(424, 382) + "2", {0, 1, 0, 0}, 1},
      {Click(524, 158) + Click(232, 288 + 18 * 6) + "2", {0, 0, 0, 6}, 1},
      {Click(524, 158) + Click(361, 300) + Click(300, 414) + Click(360, 413) + "2", {0, 0, 0, 6}, 1},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run(c.input, 3, 2);
    run.tables().settings.Cell(3) = 1;
    EXPECT_EQ(run.Run(MakerPlace::kFinishFloorEditing), MakerPlace::kShowFloorEndMenu) << c.input;
    EXPECT_EQ(run.tables().floor_settings, c.after) << c.input;
    EXPECT_EQ(run.game->state.editor[ep::kFloorRuleChanged], c.changed) << c.input;
    // Ending with "2" writes no floor file.
    EXPECT_FALSE(run.Exists("F-2F2.DAT")) << c.input;  // "2" ends without saving
  }
}

// Without alignments, only three restriction rows are drawn, so "6" opens nothing. A stored fourth
// setting of 4 is cleared to 0 without setting the rule-changed mark, and "0" goes back to the
// edit menu.
TEST(FinishFloor, WithoutAlignmentsThreeRestrictionsAndTheRuleCleared) {
  test::FloorEditorRun run("6" + Click(600, 160) + "0", 3, 2);
  run.tables().settings.Cell(3) = 0;
  run.tables().floor_settings = {0, 0, 0, 4};
  EXPECT_EQ(run.Run(MakerPlace::kFinishFloorEditing), MakerPlace::kShowFloorEditMenu);
  EXPECT_EQ(run.tables().floor_settings, (FloorSettings{0, 0, 0, 0}));
  EXPECT_EQ(run.game->state.editor[ep::kFloorRuleChanged], 0);
  EXPECT_FALSE(run.Wrote(9, 9, "この階には特定の性格の者しか来られない"));
  EXPECT_TRUE(run.Wrote(64, 7, "5   設定変更", 6));
  EXPECT_FALSE(run.Wrote(64, 9, "6   設定変更"));
  EXPECT_TRUE(run.Wrote(29, 0, "地下 2 階", 6));
}

// Each setting's value is drawn at column 52 on rows 3, 5, 7 and 9, in the order of
// floor_settings.
TEST(FinishFloor, TheValuesShownForEachSetting) {
  test::FloorEditorRun run("", 3, 2);
  run.tables().settings.Cell(3) = 1;
  run.tables().floor_settings = {1, 1, 0, 4};
  EXPECT_THROW(run.Run(MakerPlace::kFinishFloorEditing), platform::HeadlessScriptEnd);
  EXPECT_TRUE(run.Wrote(52, 3, "Ｙｅｓ"));
  EXPECT_TRUE(run.Wrote(52, 5, "座標のみ可"));
  EXPECT_TRUE(run.Wrote(52, 7, "Ｎｏ  "));
  EXPECT_TRUE(run.Wrote(52, 9, "善と中立のみ"));
}

// "0", "O", "o" and both back boxes lead to the edit menu, while "1" and both save boxes lead to
// the save. Clicks beside the boxes and "7" do nothing until "2" or the click at (300, 337) ends
// without saving.
TEST(FinishFloor, BackGoesToTheEditMenuByKeyAndBox) {
  for (const std::string& input : {std::string("0"), std::string("O"), std::string("o"), Click(164, 391), Click(428, 418)}) {
    test::FloorEditorRun run(input, 3, 2);
    EXPECT_EQ(run.Run(MakerPlace::kFinishFloorEditing), MakerPlace::kShowFloorEditMenu) << input;
  }
  for (const std::string& input : {std::string("1"), Click(164, 283), Click(428, 310)}) {
    test::FloorEditorRun run(input, 3, 2);
    EXPECT_EQ(run.Run(MakerPlace::kFinishFloorEditing), MakerPlace::kSaveEditedFloor) << input;
  }
  for (const std::string& input : {Click(163, 300) + Click(429, 300) + Click(300, 311) + Click(300, 419) + "7" "2", Click(300, 337)}) {
    test::FloorEditorRun run(input, 3, 2);
    EXPECT_EQ(run.Run(MakerPlace::kFinishFloorEditing), MakerPlace::kShowFloorEndMenu) << input;
  }
}

// The save sets kFloorsCurrent to 0 and copies the third and fourth settings into the floor's
// access row. It writes the scenario file when the rule-changed mark is set, or when a floor up to
// 15 has an access row that differs from the snapshot. The floor file is then read back to check
// both the layers and the settings.
TEST(FinishFloor, SavingWritesTheFloorItsAccessRowAndTheScenarioFilesOnlyWhenDue) {
  const struct {
    int floor;
    Number changed;
    FloorSettings settings;
    bool scenario_written;
  } cases[] = {
      {2, 0, {0, 0, 0, 0}, false},
      {2, 1, {0, 0, 0, 0}, true},
      {2, 0, {0, 0, 1, 0}, true},   // floor 2's access row differs from the snapshot
      {2, 0, {1, 2, 0, 0}, false},  // magic and locating have no access row
      {16, 0, {0, 0, 1, 3}, false},  // floors 16-30 are not compared
      {16, 1, {0, 0, 1, 3}, true},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run("", 20, c.floor);
    run.game->state.editor[ep::kFloorRuleChanged] = c.changed;
    run.tables().floor_settings = c.settings;
    // A value with hundreds shows that the save keeps the whole number, not only its low digits.
    run.Layer(4, 4, 6) = 1205;
    run.control(ca::kFloorsCurrent) = 1;
    EXPECT_EQ(run.Run(MakerPlace::kSaveEditedFloor), MakerPlace::kShowFloorEndMenu);
    EXPECT_EQ(run.control(ca::kFloorsCurrent), 0);
    EXPECT_EQ(run.tables().floor_access_rules.Cell(c.floor - 1, 0), c.settings[2]);
    EXPECT_EQ(run.tables().floor_access_rules.Cell(c.floor - 1, 1), c.settings[3]);
    EXPECT_EQ(run.Exists("F-S2.DAT"), c.scenario_written) << c.floor << " " << c.changed;
    // The floor reads back as it was saved.
    run.tables().map_cells = MapCells{};
    run.tables().floor_settings = {};
    ASSERT_TRUE(ReadFloorFile(*run.game));
    EXPECT_EQ(run.Layer(4, 4, 6), 1205);
    EXPECT_EQ(run.tables().floor_settings, c.settings);
  }
}

}  // namespace
}  // namespace tavro
