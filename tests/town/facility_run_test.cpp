// Whole runs through the program: a scenario loaded from its slot, then the shop, the tavern
// and the castle entered from the town menu, each back in the town afterwards.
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

}  // namespace
}  // namespace tavro::test
