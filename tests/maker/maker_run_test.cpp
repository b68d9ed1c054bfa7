// The maker through the whole program: a scenario made by hand from the first menu, its main
// menu, a test play of the tables in memory and the way back from the town.
#include <gtest/gtest.h>

#include "maker_fixture.hpp"
#include "program.hpp"

namespace tavro {
namespace {

TEST(MakerRun, MadeByHandThenTestPlayedAndBack) {
  test::MakerRun run(
      "251" "3" "{Line 00001234}"  // create in slot 5 by hand, 3 floors, PIN 1234
      "{Shot menu}" "7"            // a test play of the tables in memory
      "x" "b"                      // past the town's entry wait, back into the maker
      "{Shot back}");
  EXPECT_THROW(RunProgram(run.headless.platform()), platform::HeadlessScriptEnd);
  EXPECT_EQ(run.Lines("5-S2.DAT").size(), 26211u);
  EXPECT_TRUE(run.Exists("5-3F2.DAT"));
  EXPECT_FALSE(run.Exists("5-4F2.DAT"));
  const std::string seven = std::string(8, ' ') + "7" + std::string(21, ' ') + "テストプレイ（ＳＡＶＥはしない）";
  EXPECT_TRUE(run.ShotHas("menu", tavro::testing::At(27, "どれを変更しますか ?")));
  EXPECT_TRUE(run.ShotHas("menu", seven));
  EXPECT_TRUE(run.Wrote(56, 2, "B  シナリオ編集に戻る", 6));
  EXPECT_TRUE(run.ShotHas("back", tavro::testing::At(27, "どれを変更しますか ?")));
  EXPECT_TRUE(run.ShotHas("back", seven));
  EXPECT_EQ(run.Count("テストプレイ（ＳＡＶＥはしない）"), 2);
  EXPECT_EQ(run.Count("ただいま 地下 3 階　ＭＡＰ ＤＡＴＡ 読み込み中"), 1);  // the floors read for play
}

}  // namespace
}  // namespace tavro
