// The maker's roster screen: the list and its keys and clicks, the hand-off to the character
// editor, and the party's position by keys and clicks.
#include <gtest/gtest.h>

#include <string>

#include "maker/maker_roster.hpp"
#include "shell_fixture.hpp"

namespace tavro {
namespace {

// Three characters in records 0-2 (the test scenario's) and one in record 10.
struct RosterRun : test::ShellRun {
  explicit RosterRun(const std::string& script, int floors = 3) : ShellRun(script, floors) {
    tables().characters.Cell(10, 0) = 1;
    tables().character_names.At(10) = "KAREN";
    game->state.editor[ep::kArgument] = -1;
  }
  int Draws() const { return Count("誰を変更しますか ?"); }
  Number& Floor() { return tables().party.Cell(9); }
  Number& Square() { return tables().party.Cell(10); }
};

TEST(ShowMakerRoster, ListsTheRecordsWithTheirKeys) {
  RosterRun run("0");
  EXPECT_EQ(ShowMakerRoster(*run.game), MakerPlace::kShowEditorMainMenu);
  EXPECT_TRUE(run.Wrote(27, 1, "誰を変更しますか ?", 7));
  EXPECT_TRUE(run.Wrote(29, 3, "1", 6));
  EXPECT_TRUE(run.Wrote(33, 3, run.tables().character_names.At(0), 6));
  EXPECT_TRUE(run.Wrote(29, 13, "B", 6));
  EXPECT_TRUE(run.Wrote(33, 13, "KAREN", 6));
  EXPECT_TRUE(run.Wrote(33, 6, "未登録", 6));
  EXPECT_FALSE(run.Wrote(29, 6, "4"));
  EXPECT_TRUE(run.Wrote(54, 4, "0        戻る", 6));
  EXPECT_TRUE(run.Wrote(54, 8, "L   パーティの位置", 6));
  auto& screen = run.screen();
  // Boxes for records in use only.
  EXPECT_EQ(screen.PlanePixel(248, 54), platform::Screen::kDrawingColours[15]);
  EXPECT_EQ(screen.PlanePixel(408, 107), platform::Screen::kDrawingColours[15]);
  EXPECT_EQ(screen.PlanePixel(248, 108), platform::Screen::kDrawingColours[0]);
  EXPECT_EQ(screen.PlanePixel(448, 126), platform::Screen::kDrawingColours[15]);
}

TEST(ShowMakerRoster, ARecordInUseGoesToTheCharacterEditor) {
  const struct {
    std::string script;  // then "0" leaves (and before it "0" leaves the character editor)
    Number record;       // handed over in EditorParams element 8, -1 none
  } cases[] = {
      {"2", 1},
      {"b", 10},
      {"{Click 248 54}", 0},
      {"{Click 408 107}", 2},
      {"{Click 300 234}", 10},
      // Empty records, keys that choose nothing and clicks beside the list or below it.
      {"4{Click 300 108}{Click 300 413}KMNPQRSTUVWXYZ{Click 300 414}{Click 247 60}{Click 409 60}{Click 300 53}",
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // A record chosen opens the character editor, which "0" leaves.
    RosterRun run(c.script + (c.record >= 0 ? "00" : "0"));
    EXPECT_EQ(ShowMakerRoster(*run.game), MakerPlace::kShowEditorMainMenu);
    EXPECT_EQ(run.game->state.editor[ep::kArgument], c.record);
    EXPECT_EQ(run.Draws(), c.record < 0 ? 1 : 2);
    EXPECT_TRUE(run.headless.input().ScriptUsedUp());
  }
}

TEST(ShowMakerRoster, BackByKeysAndTheBox) {
  for (const std::string script : {"O", "o", "{Click 448 54}", "{Click 592 107}"}) {
    RosterRun run(script);
    EXPECT_EQ(ShowMakerRoster(*run.game), MakerPlace::kShowEditorMainMenu) << script;
    EXPECT_TRUE(run.headless.input().ScriptUsedUp()) << script;
  }
}

TEST(EditPartyPosition, StoresFloorAndSquareAndKeepsTheFacing) {
  const struct {
    std::string script;
    int floors;
    Number floor_facing;
    Number square;
  } cases[] = {
      {"0", 3, 2, 0},                          // the town
      {"O", 3, 2, 0},
      {"{Click 93 370}", 3, 2, 0},
      {"3C0", 3, 302, 12},                     // floor 3, north 12, east 0
      {"3CO", 3, 302, 12},
      {"1J9", 3, 102, 919},
      {"Z", 3, 502, 1507},                     // nothing changed
      {"{Click 541 425}", 3, 502, 1507},
      // Depth 5: floors 6-30 are not offered.
      {"6AUZ", 5, 502, 1507},
      {"5a0", 5, 502, 10},
      // Floor 2's box by its outline, value 7's box by its corner; gaps and strays first.
      {"{Click 159 100}{Click 92 100}{Click 300 357}{Click 189 89}{Click 350 273}{Click 350 272}"
       "{Click 93 153}",
       3, 202, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    RosterRun run("L" + c.script + "0", c.floors);
    run.Floor() = 502;  // floor 5, facing 2
    run.Square() = 1507;
    EXPECT_EQ(ShowMakerRoster(*run.game), MakerPlace::kShowEditorMainMenu);
    EXPECT_EQ(run.Floor(), c.floor_facing);
    EXPECT_EQ(run.Square(), c.square);
    EXPECT_TRUE(run.headless.input().ScriptUsedUp());
  }
}

TEST(EditPartyPosition, ShowsWhereThePartyIsAndAsksStepByStep) {
  RosterRun run("L{Shot floors}2{Shot north}4{Shot east}5" "L0" "L{Shot town}Z" "0", 12);
  run.Floor() = 502;
  run.Square() = 1507;
  EXPECT_EQ(ShowMakerRoster(*run.game), MakerPlace::kShowEditorMainMenu);
  EXPECT_TRUE(run.Wrote(13, 1, "パーティの座標はどこにしますか ?", 7));
  EXPECT_TRUE(run.Wrote(50, 1, "現在は  地下 5 階", 6));
  EXPECT_TRUE(run.Wrote(58, 2, "北に 7 ", 6));
  EXPECT_TRUE(run.Wrote(58, 3, "東に 15   です", 6));
  EXPECT_TRUE(run.Wrote(27, 3, "地下何階にしますか ?", 7));
  // Twelve floor boxes: keys 1-9 and A-C, numbers at double size.
  EXPECT_TRUE(run.ShotHas("floors", "80 388 1 1 13 0"));
  EXPECT_TRUE(run.ShotHas("floors", "109 380 2 2 13 街に戻す"));
  EXPECT_TRUE(run.ShotHas("floors", "368 388 1 1 13 Z"));
  EXPECT_TRUE(run.ShotHas("floors", "397 380 2 2 13 変更中止"));
  EXPECT_TRUE(run.ShotHas("floors", "72 98 1 1 13 1"));
  EXPECT_TRUE(run.ShotHas("floors", "104 90 2 2 13  1"));
  EXPECT_TRUE(run.ShotHas("floors", "360 144 1 1 13 9"));
  EXPECT_TRUE(run.ShotHas("floors", "464 144 1 1 13 A"));  // floor 10: the fifth box of row 2
  EXPECT_TRUE(run.ShotHas("floors", "480 136 2 2 13  10"));
  EXPECT_TRUE(run.ShotHas("floors", "176 190 1 1 13 C"));
  EXPECT_FALSE(run.ShotHas("floors", "272 190 1 1 13 D"));
  // The values 0-19 in place of the floors.
  EXPECT_TRUE(run.ShotHas("north", "72 171 1 1 13 0"));
  EXPECT_TRUE(run.ShotHas("north", "104 163 2 2 13  0"));
  EXPECT_TRUE(run.ShotHas("north", "464 363 1 1 13 J"));
  EXPECT_TRUE(run.ShotHas("north", "480 355 2 2 13  19"));
  const std::string question = testing::At(13, "パーティの座標はどこにしますか ?");
  EXPECT_TRUE(run.ShotHas("north", question + "     現在は  地下 2 階"));
  EXPECT_TRUE(run.ShotHas("north", testing::At(27, "北にいくつにしますか ?")));
  EXPECT_TRUE(run.ShotHas("east", testing::At(27, "東にいくつにしますか ?")));
  EXPECT_TRUE(run.Wrote(58, 2, "北に 4 ", 6));
  EXPECT_EQ(run.Floor(), 2);
  EXPECT_EQ(run.Square(), 0);
  EXPECT_TRUE(run.ShotHas("town", question + "        現在は街にいます"));
}

}  // namespace
}  // namespace tavro
