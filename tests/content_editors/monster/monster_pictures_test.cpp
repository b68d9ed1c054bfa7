// The monster's two pictures on the record screen: drawn from the scenario folder into their
// boxes, skipped without a message when missing or damaged, and never loaded by a dialog.
#include <fstream>

#include "../../platform/solid_bmp.hpp"
#include "monster_editor_fixture.hpp"

namespace tavro::test {
namespace {

constexpr std::uint32_t kRed = 0xff0000;

class MonsterPicturesTest : public MonsterEditorTest {
 protected:
  // One folder for every case: picture 12 (CM.BMP) is red, picture 5 (5M.BMP) is damaged,
  // picture 3 is missing.
  void StartWithPictures(const std::string& script, Number column19) {
    StartEditor(script);
    const auto folder = ShotFolder();
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "3M.BMP");
    std::ofstream(folder / "CM.BMP", std::ios::binary) << platform::testing::SolidBmpBytes(2, 2, kRed);
    std::ofstream(folder / "5M.BMP", std::ios::binary) << "BM this is no picture";
    Cell(0, 19) = column19;
  }
  bool Red(int x, int y) { return screen().PlanePixel(x, y) == kRed; }
  // The whole 120 x 120 box at (518, top) is red, and nothing around it.
  bool BoxRed(int top) {
    return Red(518, top) && Red(637, top + 119) && !Red(517, top) && !Red(638, top) &&
           !Red(518, top - 1) && !Red(637, top + 120);
  }
  bool BoxEmpty(int top) { return !Red(518, top) && !Red(577, top + 60) && !Red(637, top + 119); }
};

TEST_F(MonsterPicturesTest, AGoodPictureIsDrawnAndADamagedOneLeavesItsBoxEmpty) {
  StartWithPictures(PickMonster(0), 1205);
  EXPECT_FALSE(Run());
  EXPECT_TRUE(BoxRed(58));
  EXPECT_TRUE(BoxEmpty(219));
  // The sheet is complete and shows no message.
  EXPECT_EQ(screen().GridRow(22), Row({{0, "O ゲイズ        No"}, {40, "! 確定時のグラフィック"}, {66, " 12 (CM.BMP)"}}));
  EXPECT_EQ(screen().GridRow(23), Row({{0, "P 腐食          No "}, {40, "? 不確定時のグラフィック"}, {67, " 5 (5M.BMP)"}}));
  EXPECT_EQ(TextAt(0, 0, "Monster No   1"), "Monster No   1");
  EXPECT_EQ(TextAt(0, 2, "2 前のモンスターへ  4 データのコピー等"), "2 前のモンスターへ  4 データのコピー等");
}

TEST_F(MonsterPicturesTest, APictureAfterAMissingOneLoadsAsUsual) {
  StartWithPictures(PickMonster(0), 312);
  EXPECT_FALSE(Run());
  EXPECT_TRUE(BoxEmpty(58));
  EXPECT_TRUE(BoxRed(219));
  EXPECT_EQ(TextAt(66, 22, "  3 (3M.BMP)"), "  3 (3M.BMP)");
  EXPECT_EQ(TextAt(67, 23, "12 (CM.BMP)"), "12 (CM.BMP)");
}

TEST_F(MonsterPicturesTest, TheNextRecordDrawsItsPicturesAfterAFailure) {
  // Monster 1 has the damaged picture alone; monster 2 the good one in both boxes.
  StartWithPictures(PickMonster(0) + "1", 5);
  Cell(1, 19) = 1212;
  EXPECT_FALSE(Run());
  EXPECT_EQ(TextAt(0, 0, "Monster No   2"), "Monster No   2");
  EXPECT_TRUE(BoxRed(58));
  EXPECT_TRUE(BoxRed(219));
}

TEST_F(MonsterPicturesTest, NoPictureIsLoadedWhenTheyAreOffOrTheSheetIsADialogsBackdrop) {
  // Pictures off: the lines stay (in red), the boxes stay empty.
  StartWithPictures(PickMonster(0), 1212);
  tables().settings.Set(setting::kMonsterPictures, 0);
  EXPECT_FALSE(Run());
  EXPECT_TRUE(BoxEmpty(58));
  EXPECT_TRUE(BoxEmpty(219));
  EXPECT_EQ(TextAt(66, 22, " 12 (CM.BMP)"), " 12 (CM.BMP)");

  // A dialog on a cleared screen shows the sheet without the pictures.
  StartWithPictures(PickMonster(0) + "8", 1212);
  EXPECT_FALSE(Run());
  EXPECT_FALSE(RecordScreenShown());
  EXPECT_TRUE(BoxEmpty(58));
  EXPECT_TRUE(BoxEmpty(219));
}

TEST_F(MonsterPicturesTest, UnusedUnidentifiedNamesStillDrawTheUnidentifiedPicture) {
  StartWithPictures(PickMonster(0), 12);
  tables().settings.Set(setting::kMonsterUnidentifiedOff, 1);
  EXPECT_FALSE(Run());
  EXPECT_TRUE(BoxRed(219));
  EXPECT_EQ(screen().GridColourAt(40, 23), 2);
}

TEST_F(MonsterPicturesTest, NumbersAreShownWithTheirFileNames) {
  StartWithPictures(PickMonster(0), 20080);
  EXPECT_FALSE(Run());
  EXPECT_EQ(TextAt(66, 22, "200 (C8M.BMP)"), "200 (C8M.BMP)");
  EXPECT_EQ(TextAt(67, 23, "80 (50M.BMP)"), "80 (50M.BMP)");
}

}  // namespace
}  // namespace tavro::test
