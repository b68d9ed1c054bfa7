// The character menu through the whole program: opened from the tavern's menu and from a
// click on a member's line, gold handed from one member to another, back in the tavern.
#include "program_run.hpp"

namespace tavro::test {
namespace {

TEST(CharaRun, FromTheTavernGoldChangesHandsAndTheTavernComesBack) {
  ProgramRun run(
      "1Bx"
      "1"                // the tavern
      "3"                // the character menu: the member choice
      "{Click 300 70}"   // member 2, 戦士
      "21"               // hand gold to member 1
      "2{Line 40}"       // an amount
      "{Shot giver}"
      "0"                // back to the member choice
      "1{Shot receiver}"
      "0{Click 300 420}"  // back, and out of the member choice: the tavern again
      "{Click 400 140}"   // member 3's line: its sheet at once
      "{Shot third}"
      "0"                 // "0  戻る" leaves at once
      "{Shot tavern}"
      "0{Shot town}");
  run.Scenario("B", 1, "");
  run.Play();
  EXPECT_EQ(run.ShotText("giver", 5, 36, "所持金 60 "), "所持金 60 ");
  EXPECT_EQ(run.ShotText("receiver", 5, 36, "所持金 140 "), "所持金 140 ");
  EXPECT_EQ(run.ShotText("receiver", 23, 48, "0  キャラクター選択に戻る"), "0  キャラクター選択に戻る");
  EXPECT_EQ(run.ShotText("third", 23, 48, "0  戻る"), "0  戻る");
  EXPECT_EQ(run.Count("22 25 7 誰を見ますか ?"), 0u);
  EXPECT_EQ(run.Count("23 22 7 誰を見ますか ?"), 3u);
  EXPECT_EQ(run.ShotText("town", 2, 31, "どこへ行きますか ?"), "どこへ行きますか ?");
}

}  // namespace
}  // namespace tavro::test
