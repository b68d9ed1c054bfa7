// The chest trap page: adoption, names and levels of the fifteen kinds.
#include "../editor_fixture.hpp"

namespace tavro::test {
namespace {

class ChestTrapsTest : public EditorTest {};

TEST_F(ChestTrapsTest, TheListShowsEachKindWithItsEffect) {
  Start("E");
  // Column 0 marks a kind adopted and column 1 holds its level.
  tables().chest_traps.Cell(0, 0) = 1;
  tables().chest_traps.Cell(0, 1) = 3;
  tables().trap_names.At(0) = "毒針";
  tables().trap_names.At(14) = "霊魂の罠";
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(0, 2, "1  毒針"), "1  毒針");
  // Adopted kinds get grid colour 6 and others 2. Kind index i is on grid row i + 2, so the
  // fifteenth kind is on row 16 and labelled F.
  EXPECT_EQ(screen().GridColourAt(3, 2), 6);
  EXPECT_EQ(TextAt(24, 2, "レベル 3"), "レベル 3");
  EXPECT_EQ(TextAt(39, 2, "罠の解除を試みた者が毒に侵される"), "罠の解除を試みた者が毒に侵される");
  EXPECT_EQ(TextAt(0, 16, "F  霊魂の罠"), "F  霊魂の罠");
  EXPECT_EQ(screen().GridColourAt(3, 16), 2);  // not adopted: red
  EXPECT_EQ(TextAt(39, 16, "誰か１人が霊魂となる"), "誰か１人が霊魂となる");
  // Kind rows are 18 pixels high from y 36, so 36 + 18·14 is the top of the fifteenth kind's row.
  EXPECT_EQ(screen().DrawingColourAt(12, 36 + 18 * 14), 15);
}

TEST_F(ChestTrapsTest, TheTrapChoiceByKeyOrClick) {
  struct Case {
    std::string input;
    const char* kind_name;  // nullptr: back to the menu; "": still choosing
  };
  // Keys 1 to 9 and A to F in either case pick a kind, and G is ignored. Clicks count up to x 164
  // and down to y 305, the last pixel of the fifteenth row. Keys 0, O, o and the two boxes return
  // to the menu.
  const Case cases[] = {
      {"a", "K10"}, {"F", "K15"}, {"9", "K9"}, {Click(12, 36), "K1"}, {Click(164, 305), "K15"},
      {Click(165, 100), ""}, {Click(100, 306), ""}, {"G", ""},
      {"0", nullptr}, {"O", nullptr}, {"o", nullptr}, {Click(464, 334), nullptr}, {Click(592, 403), nullptr},
  };
  for (const Case& c : cases) {
    Start("E" + c.input);
    // Names K1 to K15 make the heading tell which kind was taken.
    for (int t = 0; t < kTrapKindCount; ++t) tables().trap_names.At(t) = "K" + std::to_string(t + 1);
    EXPECT_FALSE(RunSystm()) << c.input;
    if (c.kind_name == nullptr) {
      EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ")) << c.input;
    } else if (*c.kind_name == '\0') {
      EXPECT_TRUE(Shows("どの罠を変更しますか ?")) << c.input;
    } else {
      EXPECT_TRUE(Shows(std::string("(現在 ") + c.kind_name + " の罠を変更)")) << c.input;
    }
  }
}

TEST_F(ChestTrapsTest, AdoptionGoesStraightBackToTheSameKindsMenu) {
  // Kind 2 is chosen, then key 1 flips its adoption from 1 to 0 and stays on that kind's menu.
  Start("E" "2" "1");
  tables().chest_traps.Cell(1, 0) = 1;
  tables().trap_names.At(1) = "石つぶて";
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(tables().chest_traps.Get(1, chest_trap::kAdopted), 0);
  EXPECT_TRUE(Shows("(現在 石つぶて の罠を変更)"));
  EXPECT_EQ(screen().GridColourAt(3, 3), 2);
  // On the change menu "O" is no way back; "0" and the fourth box are.
  Start("E" "2" "O");
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("の罠を変更)"));
  for (const std::string& back : {std::string("0"), Click(478, 370), Click(578, 403)}) {
    Start("E" "2" + back);
    EXPECT_FALSE(RunSystm()) << back;
    EXPECT_TRUE(Shows("どの罠を変更しますか ?")) << back;
  }
}

TEST_F(ChestTrapsTest, NamesAreCutToSixteenBytesAndAKindWithoutANameMustGetOne) {
  // The empty name is asked again. The next answer is 15 letters plus a two-byte CP932 character,
  // 17 bytes, so cutting to 16 drops the whole character. The later empty answer leaves the set
  // name in place.
  Start("E" "3" "2" + Typed("") + Typed("ABCDEFGHIJKLMNO毒") + "2" + Typed(""));
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(tables().trap_names.At(2), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(TextAt(3, 4, "ABCDEFGHIJKLMNO"), "ABCDEFGHIJKLMNO");
  EXPECT_TRUE(Shows("(現在 ABCDEFGHIJKLMNO の罠を変更)"));
  // A kind not adopted can be named and given a level; it stays red.
  EXPECT_EQ(screen().GridColourAt(3, 4), 2);
}

TEST_F(ChestTrapsTest, TheLevelTakesKeysOneToFiveOrClicksInItsBoxes) {
  struct Case {
    std::string answer;
    int level;  // 0: ignored, the key "2" decides
  };
  // Level box n spans x 144 + 64(n − 1) to 192 + 64(n − 1) and y 401 to 431. So x 200 falls in a
  // gap and y 400 lies above the row.
  const Case cases[] = {{"5", 5}, {"6", 0}, {"0", 0}, {Click(144, 401), 1}, {Click(192 + 64 * 4, 431), 5},
                        {Click(200, 420), 0}, {Click(150, 400), 0}, {Click(144 + 64 * 2, 420), 3}};
  for (const Case& c : cases) {
    // Kind 1, item 3 opens the level. After a refused answer, the trailing 2 sets it.
    Start("E" "1" "3" + c.answer + "2");
    EXPECT_FALSE(RunSystm()) << c.answer;
    EXPECT_EQ(tables().chest_traps.Get(0, chest_trap::kLevel), c.level == 0 ? 2 : c.level) << c.answer;
  }
}

}  // namespace
}  // namespace tavro::test
