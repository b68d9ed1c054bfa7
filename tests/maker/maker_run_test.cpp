// The maker through the whole program: a scenario made by hand from the first menu, then opened
// again for modification with a wrong PIN and with the right one.
#include <gtest/gtest.h>

#include "maker_fixture.hpp"
#include "program.hpp"

namespace tavro {
namespace {

TEST(MakerRun, MadeByHandThenOpenedWithItsPin) {
  test::MakerRun run(
      "251" "3" "{Line 00001234}"  // create in slot 5 by hand, 3 floors, PIN 1234
      "35" "{Line 1E39}"           // modify slot 5: a PIN beyond single precision is wrong
      "35" "{Line 1234}"           // the right PIN: the maker's main menu (for now the first menu)
      "{Shot last}");
  EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
  EXPECT_EQ(run.Lines("5-S2.DAT").size(), 26211u);
  EXPECT_TRUE(run.Exists("5-3F2.DAT"));
  EXPECT_FALSE(run.Exists("5-4F2.DAT"));
  // The slot just made is chosen on the first menu's grid in the same run.
  EXPECT_EQ(run.Count("変更するシナリオは ?"), 2);
  EXPECT_EQ(run.Count("違います !"), 1);
  EXPECT_EQ(run.Count("ＯＫ"), 1);
  EXPECT_TRUE(run.ShotHas("last", "264 145 1 1 15 どれにしますか ?"));
}

}  // namespace
}  // namespace tavro
