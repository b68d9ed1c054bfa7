// The maker's entry and its slot screen for a new scenario.
#include <gtest/gtest.h>

#include "maker/divavev.hpp"
#include "maker/slot_choice.hpp"
#include "maker_fixture.hpp"
#include "places/slots.hpp"

namespace tavro {
namespace {

// Each click maps to row band times nine plus column. Columns start every 64 pixels from x 37 and
// are 56 wide, so x 37–92 is column 0, 93–100 is a gap, and 549–604 is column 8. The bands start
// at y 195, 243, 293 and 343, and the last ends at 390. For example, (560, 300) falls in column 8
// and band 2, so its position is 2*9+8 = 26.
TEST(EditorSlot, ClicksFindTheColumnAndTheRowBand) {
  const struct {
    int x, y;
    std::optional<int> position;
  } cases[] = {
      {40, 195, 0},  {40, 242, 0},  {40, 243, 9},  {40, 292, 9},  {40, 293, 18}, {40, 342, 18},
      {40, 343, 27}, {40, 390, 27}, {40, 194, {}}, {40, 391, {}}, {36, 200, {}}, {37, 200, 0},
      {92, 200, 0},  {93, 200, {}}, {96, 200, {}}, {101, 200, 1}, {549, 343, 35}, {604, 390, 35},
      {605, 380, {}}, {560, 300, 26},
  };
  for (const auto& c : cases) EXPECT_EQ(EditorSlotAtClick(c.x, c.y), c.position) << c.x << "," << c.y;
  // Keys 1–9 give positions 0–8, letters of either case give 9–34, and "0" gives 35, the last
  // position. Enter and any other key give nothing.
  const struct {
    const char* key;
    std::optional<int> position;
  } keys[] = {{"0", 35}, {"1", 0}, {"9", 8}, {"A", 9}, {"a", 9}, {"z", 34}, {"\r", {}}, {"-", {}}};
  for (const auto& k : keys) EXPECT_EQ(EditorSlotForKey(k.key), k.position) << k.key;
}

TEST(EditorSlot, TheScreenMarksOccupiedSlotsDarkRed) {
  test::MakerRun run("{Shot slots}0");
  // Any non-empty value marks a slot as occupied. The two layouts both count, so the colour checks
  // below do not depend on which layout a slot holds.
  run.game->state.scenario_slots[2] = slot::kPreviousLayout;  // "3"
  run.game->state.scenario_slots[10] = slot::kCurrentLayout;  // "B"
  run.control(ca::kMenuChoice) = ca::kChoiceCreate;
  DIVAVEV(*run.game);
  // The script's final "0" leaves the slot screen, and the element then holds the maker's
  // back-to-first-menu value.
  EXPECT_EQ(run.control(ca::kMenuChoice), ca::kMakerBackToFirstMenu);
  EXPECT_TRUE(run.Wrote(30, 9, "作成するシナリオは ?", 7));
  // Slot labels sit at x 50+64*column and y 200+50*band, in colour 13 when empty and 4 when
  // occupied. Slot 2 ("3") is column 2, so x = 178. Slot 10 ("B") is band 1, column 1, so its
  // label is at (114, 250).
  EXPECT_TRUE(run.ShotHas("slots", "50 200 4 2 13 1"));
  EXPECT_TRUE(run.ShotHas("slots", "178 200 4 2 4 3"));   // occupied: dark red
  EXPECT_TRUE(run.ShotHas("slots", "114 250 4 2 4 B"));
  EXPECT_TRUE(run.ShotHas("slots", "498 350 4 2 13 Z"));  // the last named slot: column 7 of row 3
  EXPECT_TRUE(run.ShotHas("slots", "560 359 1 1 13 戻る"));
  // An empty slot's box is white with grey inside, an occupied one only outlined, dark red.
  auto& screen = run.screen();
  // x 37 is column 0's left edge, so the outline is white there. One pixel further in, the grey
  // fill begins.
  EXPECT_EQ(screen.DrawingColourAt(37, 220), 15);
  EXPECT_EQ(screen.DrawingColourAt(38, 230), 1);
  // Column 2's box begins at x 37+2*64 = 165. It is occupied, so only its dark-red outline is
  // drawn.
  EXPECT_EQ(screen.DrawingColourAt(165, 230), 4);
  EXPECT_EQ(screen.DrawingColourAt(166, 230), 6);  // purple shows inside
  // This is the bottom-right region of slot 35, the "0" box, which is empty and so drawn with a
  // white outline.
  EXPECT_EQ(screen.DrawingColourAt(549, 360), 15);
  EXPECT_EQ(screen.DrawingColourAt(0, 431), 6);
}

// Each refused input here keeps the screen waiting. These are "1", "A", "a" (all occupied), a
// click on slot 0, a click at x 96 between two boxes, and "+", which is no slot key at all.
TEST(EditorSlot, OccupiedSlotsAndStrayInputAreRefusedUntilAnEmptyOne) {
  // With every named slot full only "0" or the back box leave, returning 4; they also end a
  // test play and mark the floor store stale.
  for (const char* leave : {"0", "{Click 560 345}"}) {
    SCOPED_TRACE(leave);
    test::MakerRun run(std::string("1Aa{Click 40 200}{Click 96 200}+") + leave);
    // Slots 0–34 alternate between the values 1 and 2, so every named slot is occupied. Slot 35 is
    // left untouched.
    for (int i = 0; i < 35; ++i) run.game->state.scenario_slots[static_cast<std::size_t>(i)] = 1 + i % 2;
    run.control(ca::kMenuChoice) = ca::kChoiceCreate;
    run.control(ca::kFloorsCurrent) = 1;
    run.game->state.scenario_prefix = "Q";
    DIVAVEV(*run.game);
    EXPECT_EQ(run.control(ca::kMenuChoice), ca::kMakerBackToFirstMenu);
    EXPECT_EQ(run.control(ca::kFloorsCurrent), 0);
    EXPECT_EQ(run.control(ca::kTestPlay), 0);
    // The prefix is unchanged because no slot was chosen.
    EXPECT_EQ(run.game->state.scenario_prefix, "Q");
    EXPECT_EQ(run.game->state.main.installed_trap, ErrorTrap::kEditor);
  }
}

// "c" selects position 11 (letters start at 9). The prefix is stored in upper case, and the maker
// goes on to ask what kind of scenario to make.
TEST(EditorSlot, AnEmptySlotLeadsToTheKindOfTheNewScenario) {
  test::MakerRun run("c");
  run.control(ca::kMenuChoice) = ca::kChoiceCreate;
  run.RunUntilScriptEnds(DIVAVEV);
  EXPECT_EQ(run.game->state.scenario_prefix, "C");
  EXPECT_EQ(run.game->state.maker.new_scenario_slot, 11);
  EXPECT_TRUE(run.Wrote(25, 10, "どのタイプのシナリオを作成しますか ?", 7));
  EXPECT_TRUE(run.Wrote(17, 20, "3  １人の冒険者でプレイするシナリオを自動作成する", 6));
  EXPECT_EQ(run.game->state.scenario_slots[11], slot::kEmpty);  // nothing written yet
}

// Whatever menu choice is held, even one no menu offers, an active test play skips the entry
// screens. It clears the pending-edits flag and writes nothing before the main menu.
TEST(Divavev, AReturnFromATestPlayGoesStraightToTheMainMenu) {
  for (Number mode : {2, 3, 99}) {
    test::MakerRun run("");
    run.control(ca::kTestPlay) = 1;
    run.control(ca::kMenuChoice) = mode;
    run.game->state.maker.edits_pending = 1;
    EXPECT_EQ(run.OpenMaker(), MakerPlace::kShowEditorMainMenu);
    EXPECT_EQ(run.game->state.maker.edits_pending, 0);
    EXPECT_TRUE(run.written.empty());
  }
}

}  // namespace
}  // namespace tavro
