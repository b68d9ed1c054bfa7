// Whole runs through the program: a scenario loaded from its slot, then the shop, the tavern
// and the castle entered from the town menu, each back in the town afterwards.
#include <string>

#include "program_run.hpp"

namespace tavro::test {
namespace {

// Item 2 costs 60 and the shop holds three.
constexpr const char* kOverlay =
    "ItemTable 2 14 60\n"
    "ShopStock 2 3\n";

TEST(FacilityRun, ShopTavernAndCastleFromTheTownMenu) {
  ProgramRun run(
      "1Bx"
      "21"   // the shop; 勇者 enters
      "11"   // buy row 1: 100 - 60 gold
      "1x"   // again: 40 is not enough (a key for the message's wait, else ignored)
      "00"   // end buying; leave the customer menu
      "0"    // the member choice's back: the town
      "{Shot town1}"
      "123"  // the tavern: remove member 3
      "{Shot tavern}"
      "0"
      "5x"   // the castle; the lord's words
      "1"    // 勇者 is judged
      "{Shot short}"
      "N0"   // no further judgement; back to the town
      "{Shot town2}");
  run.Scenario("B", 1, kOverlay);
  run.Play();
  EXPECT_EQ(run.Count("21 13 3 勇者 の所持金では買えません"), 1u);
  EXPECT_EQ(run.ShotText("town1", 2, 31, "どこへ行きますか ?"), "どこへ行きますか ?");
  EXPECT_EQ(run.ShotText("tavern", 1, 2, "僧侶"), "僧侶");
  EXPECT_EQ(run.ShotText("tavern", 6, 47, "戦士"), "戦士");
  EXPECT_EQ(run.ShotText("tavern", 8, 47, "    "), "    ");
  EXPECT_EQ(run.ShotText("short", 4, 29, "勇者"), "勇者");
  EXPECT_EQ(run.ShotText("short", 9, 19, "次のレベルになるには 経験値が "),
            "次のレベルになるには 経験値が ");
  EXPECT_EQ(run.ShotText("town2", 2, 31, "どこへ行きますか ?"), "どこへ行きますか ?");
}

// Restriction codes that only a hand-edited file holds: an alignment restriction of 7-9 or a
// sex restriction of 3-9 bars nobody, so the shop's equip column keeps "可", the temple marks
// nothing and the character menu offers the item, for a good member (alignment 1) of sex 0.
TEST(FacilityRun, RestrictionCodesOutsideTheirSetsBarNobody) {
  struct Case {
    const char* name;
    const char* overlay;
    const char* keys;
    int row, column;
    const char* text;
  };
  const Case cases[] = {
      {"shop, alignment 7", "ItemTable 2 0 5078\nItemTable 2 14 60\nShopStock 2 3\n", "211", 2, 37, "  可"},
      {"shop, sex 3", "ItemTable 2 16 3\nSystemSettings 34 1\nItemTable 2 14 60\nShopStock 2 3\n", "211", 2, 37,
       "  可"},
      {"temple, alignment 7", "ItemTable 2 0 5078\nCharacterRecords 0 14 11002\nPartyState 0 1\n", "42", 4, 25,
       "1  *ITEM2"},  // no "!" before the unidentified mark
      {"character menu, alignment 7", "ItemTable 2 0 5070\nCharacterRecords 0 14 2\n", "1314", 11, 17,
       "武器 はどれを使用しますか ?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run(std::string("1Bx") + c.keys + "{Shot list}");
    run.Scenario("B", 1, std::string("CharacterRecords 0 1 100\n") + c.overlay);
    run.Play();
    EXPECT_EQ(run.ShotText("list", c.row, c.column, c.text), c.text);
  }
}

}  // namespace
}  // namespace tavro::test
