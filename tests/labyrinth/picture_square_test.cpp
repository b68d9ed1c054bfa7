// The picture square: the four sizes, the first slot's wait, the second slot's none, and the
// pictures that are missing or unreadable.
#include <filesystem>

#include "square_event_fixture.hpp"

namespace tavro::test {
namespace {

// The single colour every BMP here is filled with; Red compares plane pixels against it.
constexpr std::uint32_t kRed = 0xff0000;

class PictureSquareTest : public SquareEventTest {
 protected:
  // The picture file is removed after the feature is placed. A case that writes no BMP therefore
  // finds it missing, whatever an earlier case left.
  void Build(const std::string& script, const std::array<int, 4>& parameters, int slot = 0) {
    StartEvent(script);
    PutFeatureHere(feature::kPicture, parameters, slot);
    std::filesystem::remove(ShotFolder() / "C8G.BMP");
  }
  bool Red(int x, int y) { return screen().PlanePixel(x, y) == kRed; }
};

// The BMP is stretched into a box about (320, 215) for each size code. Code 0 gives 120 by 120
// (260..379, 155..274) and code 3 gives 631 by 397. Code 4 draws code 0's box. The corners must be
// red and the pixel just past each side must not be.
TEST_F(PictureSquareTest, DrawnStretchedIntoTheSizeOfItsCode) {
  struct Case {
    int size_code, x1, y1, x2, y2;
  };
  for (const Case c : {Case{0, 260, 155, 379, 274}, Case{1, 248, 143, 392, 287},
                       Case{2, 176, 71, 464, 359}, Case{3, 5, 17, 635, 413},
                       Case{4, 260, 155, 379, 274}}) {
    Build("x", {200, 0, c.size_code, 0});
    WriteBmp("C8G.BMP", 3, 2, kRed);
    EXPECT_EQ(ShowSquarePicture(game()), LabyrinthNext::kFinishSquareEvents);
    EXPECT_TRUE(Red(c.x1, c.y1) && Red(c.x2, c.y2)) << c.size_code;
    EXPECT_FALSE(Red(c.x1 - 1, c.y1) || Red(c.x2 + 1, c.y2) || Red(c.x1, c.y1 - 1) ||
                 Red(c.x2, c.y2 + 1))
        << c.size_code;
    EXPECT_EQ(lab().picture_on_screen, 1);
    // After the draw the load stage is back at 0, and file_command holds the name that was read.
    EXPECT_EQ(game().state.main.load_stage, 0);
    EXPECT_EQ(game().state.main.file_command, "C8G.BMP");
  }
}

// The shot falls inside the 60-tick wait, while the prompt is lit at row 0, column 32. Afterwards
// row 0 is cleared, wait_prompt_row is back at 12 and clicks are off again.
TEST_F(PictureSquareTest, FirstSlotWaitsUnderAPromptOnRowZero) {
  Build("{Wait 60}{Shot prompt}x", {200, 0, 0, 0});
  WriteBmp("C8G.BMP", 2, 2, kRed);
  game().state.main.prompt_blink_counter = 30;
  game().state.main.wait_prompt_row = 12;
  EXPECT_EQ(ShowSquarePicture(game()), LabyrinthNext::kFinishSquareEvents);
  // From 30 the counter reaches 51 after 21 ticks: the key prompt comes first.
  EXPECT_EQ(Cut(ShotRows("prompt")[0], 32, 14), "Hit Any Key   ");
  EXPECT_EQ(screen().GridRow(0), "");  // erased at the end
  EXPECT_EQ(game().state.main.wait_prompt_row, 12);
  EXPECT_TRUE(Red(300, 200));
  EXPECT_FALSE(game().input().ClickEnabled());
}

// An empty script would throw at any wait, so returning at all shows slot 1 does not wait.
// picture_on_screen stays 0.
TEST_F(PictureSquareTest, SecondSlotDrawsWithoutWaitingAndKeepsTheFlag) {
  Build("", {200, 0, 0, 0}, 1);
  WriteBmp("C8G.BMP", 2, 2, kRed);
  EXPECT_EQ(ShowSquarePicture(game()), LabyrinthNext::kFinishSquareEvents);
  EXPECT_TRUE(Red(300, 200));
  EXPECT_EQ(lab().picture_on_screen, 0);
}

// A missing file and a file that is not a BMP are treated alike: nothing red, no flag, load stage
// 0. Slot 0 still uses up its key, and slot 1's empty script is never waited on.
TEST_F(PictureSquareTest, MissingOrUnreadablePicturesAreSkipped) {
  for (int slot : {0, 1}) {
    for (bool unreadable : {false, true}) {
      Build(slot == 0 ? "{Wait 2}{Shot prompt}x" : "", {200, 0, 0, 0}, slot);
      if (unreadable) WriteTextFile("C8G.BMP", {"not a picture"});
      EXPECT_EQ(ShowSquarePicture(game()), LabyrinthNext::kFinishSquareEvents);
      EXPECT_FALSE(Red(300, 200));
      EXPECT_EQ(lab().picture_on_screen, 0);
      EXPECT_EQ(game().state.main.load_stage, 0);
      EXPECT_TRUE(input().ScriptUsedUp());
      if (slot == 0) {
        EXPECT_NE(ShotRows("prompt")[0], "");  // the first slot still waits
      }
    }
  }
}

TEST_F(PictureSquareTest, ARefusedFacingReadsNoFile) {
  Build("", {200, 4, 0, 0});  // west only; the party faces north
  WriteBmp("C8G.BMP", 2, 2, kRed);
  // A refused facing does not finish the square's events; it goes on to the random encounter test,
  // and file_command stays empty.
  EXPECT_EQ(ShowSquarePicture(game()), LabyrinthNext::kTestRandomEncounter);
  EXPECT_FALSE(Red(300, 200));
  EXPECT_EQ(game().state.main.file_command, "");
}

}  // namespace
}  // namespace tavro::test
