// The character menu through the whole program: opened from the tavern's menu and from a
// click on a member's line, gold handed from one member to another, back in the tavern; the
// equipped mark and the spell's target choice under a file's odd settings.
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

// The equipped mark goes where the sheet lists the slot: with S slots other than 10, column
// 6 + 18 x (i MOD (S / 2)), the MOD rounding its divisor, and row 7 + INT(2i / S).
TEST(CharaRun, TheEquippedMarkStandsWhereTheSheetListsTheSlot) {
  struct Case {
    const char* what;
    const char* overlay;
    const char* mark;
  };
  const Case cases[] = {
      {"one slot: MOD 0.5 rounds to MOD 1, slot 1 at column 6",
       "SystemSettings 37 1\nCharacterRecords 0 14 10002\n", "7 6 6 *"},
      {"three slots: MOD 1.5 rounds to MOD 2, slot 2 at column 24",
       "SystemSettings 37 3\nItemTable 3 0 5006\nCharacterRecords 0 14 10003\nCharacterRecords 0 15 10002\n",
       "7 24 6 *"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run(
        "1Bx" "1" "3" "1"  // the tavern's character menu, member 1
        "4" "1");          // equip: weapon 2, the first offer
    run.Scenario("B", 1, std::string("ItemTable 2 0 5000\n") + c.overlay);  // item 2 a weapon
    run.Play();
    int marks = 0;
    for (const std::string& line : run.written) {
      if (line.rfind("7 ", 0) != 0 || line.size() < 2 || line.compare(line.size() - 2, 2, " *") != 0) continue;
      ++marks;
      EXPECT_EQ(line, c.mark);
    }
    EXPECT_GT(marks, 0);
  }
}

// A party limit of 2,000,000: the target choice numbers the party lines from row 15 to the
// grid's last row, 23, and no further.
TEST(CharaRun, TheSpellTargetNumbersStopAtTheGridsLastRow) {
  ProgramRun run(
      "1Bx" "1" "3" "1"  // the tavern's character menu, member 1
      "51"               // item 2's spell: heal one member
      "{Shot target}"
      "0");
  run.Scenario("B", 1,
               "SystemSettings 30 2000000\n"
               "ItemTable 2 0 5006\nItemTable 2 11 1\nCharacterRecords 0 14 10002\n"
               "SpellTable 1 0 501\nSpellTable 1 1 1\nSpellTable 1 2 1\nSpellTable 1 3 2\nSpellTable 1 4 99\n");
  run.Play();
  EXPECT_EQ(run.ShotText("target", 13, 23, "呪文の対象はだれにしますか ?"), "呪文の対象はだれにしますか ?");
  EXPECT_EQ(run.ShotText("target", 15, 9, " 1"), " 1");
  EXPECT_EQ(run.ShotText("target", 23, 9, " 9 "), " 9 ");
}

}  // namespace
}  // namespace tavro::test
