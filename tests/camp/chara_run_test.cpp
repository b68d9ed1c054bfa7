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

// Item 5's special power sends the party home, which takes the dead member out of it. The
// character menu then goes on with the party as it stands.
constexpr const char* kHomewardItem =
    "CharacterRecords 1 0 20000\n"  // member 2 is dead
    "ItemTable 5 12 9\n"            // its miracle: back to town
    "ItemTable 5 26 2\n"            // which works while merely carried
    "ItemNames 5 0 KAERU\n";

TEST(CharaRun, AMenuLeftByAPartyOfOneAfterItsItemSentItHomeGoesBackToTheCamp) {
  ProgramRun run(
      "1Ex7p"  // down to the camp
      "1"      // the character menu: the member choice
      "1"      // member 1
      "61"     // the special power of the item in slot 1: home, without the dead member 2
      "{Shot shown}"
      "0"      // a party of one: out of the menu, and the camp gives way to the town
      "{Shot town}");
  run.Scenario("E", 2, std::string(kHomewardItem) + "PartyState 0 2\nPartyState 3 0\nCharacterRecords 0 14 10005\n");
  run.Play();
  EXPECT_EQ(run.ShotText("shown", 0, 57, "街にいる"), "街にいる");
  EXPECT_EQ(run.ShotText("shown", 23, 48, "0  戻る"), "0  戻る");
  EXPECT_EQ(run.Count("23 22 7 誰を見ますか ?"), 1u);
  EXPECT_EQ(run.ShotText("town", 2, 31, "どこへ行きますか ?"), "どこへ行きますか ?");
}

TEST(CharaRun, TheMemberShownFollowsItsPlaceWhenTheDeadBeforeItLeaveTheParty) {
  ProgramRun run(
      "1Ex7p"
      "1"          // the member choice
      "3"          // member 3
      "61"         // home: member 2 stays behind, member 3 is now member 2 of two
      "2" "2{Line 40}"  // gold to the other member, who is member 1
      "0"          // back to the member choice of the two left
      "{Shot members}"
      "1{Shot receiver}");
  run.Scenario("E", 2, std::string(kHomewardItem) + "CharacterRecords 2 14 10005\n");
  run.Play();
  EXPECT_EQ(run.ShotText("members", 3, 0, "2 僧侶"), "2 僧侶");
  EXPECT_EQ(run.ShotText("members", 6, 0, "3 "), "  ");
  EXPECT_EQ(run.ShotText("receiver", 0, 38, "勇者"), "勇者");
  EXPECT_EQ(run.ShotText("receiver", 5, 36, "所持金 140 "), "所持金 140 ");
}

}  // namespace
}  // namespace tavro::test
