// Starting the game anew against deleting every character: what each resets and what it keeps.
#include "guild_fixture.hpp"

namespace tavro::test {
namespace {

// Tests the training grounds' menu items 5, which starts the game anew, and 4, which deletes every
// character, both behind a YES/NO question. Played fills five records, marks a map square on
// floors 1, 16 and 30, sets once-only flags on records 2 and 20, sells out shop item 7, fills
// party and purse and sets a player option. Starting anew clears the map, the flags and all of
// field 10 and restores the shop from its initial stock; deleting all keeps them. Both free every
// record and set field 6 to -32000.
struct Played : GuildGame {
  explicit Played(const std::string& script) : GuildGame(script) {
    auto& t = tables();
    FillRoster(5);
    for (int floor : {1, 16, 30}) MarkVisited(t.visited, floor, 3, 4);
    SetOnceOnlyMonsterBeaten(t.characters, 2, true);
    SetOnceOnlyMonsterBeaten(t.characters, 20, true);
    t.initial_shop_stock.Cell(7) = 5;
    t.shop_stock.At(7) = 0;  // sold out
    t.shop_stock.At(0) = 33;  // not an item
    t.party.Set(party_field::kSize, 2);
    SetMemberRecord(t.party, 1, 3);
    SetMemberRecord(t.party, 2, 0);
    t.party.Set(party_field::kFloorFacing, 0);
    t.party.Cell(11) = 2013;
    t.purse.At(4, purse::kGold) = 500;
    control(ca::kMessageWait) = 40;
  }
  bool Visits(int floor) { return Visited(tables().visited, floor, 3, 4); }
};

TEST(StartAnew, ResetsTheGameAndDeletesEveryone) {
  Played g("5y0");
  g.Train();
  for (int floor : {1, 16, 30}) EXPECT_FALSE(g.Visits(floor)) << floor;
  EXPECT_FALSE(OnceOnlyMonsterBeaten(g.tables().characters, 2));
  EXPECT_FALSE(OnceOnlyMonsterBeaten(g.tables().characters, 20));
  // Item 7 is refilled from its initial stock of 5, while element 0 keeps 33.
  EXPECT_EQ(g.tables().shop_stock.At(7), 5);
  EXPECT_EQ(g.tables().shop_stock.At(0), 33);
  for (int r = 0; r < kCharacterCount; ++r) {
    EXPECT_EQ(g.Field(r, character_field::kStatus), status::kFree) << r;
    EXPECT_EQ(g.Name(r), "") << r;
    EXPECT_EQ(g.Cell(r, 6), -32000) << r;
    EXPECT_EQ(g.Cell(r, 10), 0) << r;
  }
  EXPECT_EQ(g.Purse(4, purse::kGold), 0);
  for (int e = 0; e <= 30; ++e) EXPECT_EQ(g.tables().party.Cell(e), 0) << e;
  EXPECT_EQ(g.control(ca::kMessageWait), 40) << "the player's options stay";
}

TEST(StartAnew, DeleteAllKeepsTheMapTheFlagsAndTheShop) {
  Played g("4y0");
  g.Train();
  for (int floor : {1, 16, 30}) EXPECT_TRUE(g.Visits(floor)) << floor;
  EXPECT_TRUE(OnceOnlyMonsterBeaten(g.tables().characters, 2));
  EXPECT_TRUE(OnceOnlyMonsterBeaten(g.tables().characters, 20));
  // Slot 1 keeps only its 10000 flag; its other field-10 digits are gone.
  EXPECT_EQ(g.Cell(1, 10), 10000) << "the slot keeps its flag, the abilities go";
  EXPECT_EQ(g.tables().shop_stock.At(7), 0);
  for (int r = 0; r < kCharacterCount; ++r) {
    EXPECT_EQ(g.Field(r, character_field::kStatus), status::kFree) << r;
    EXPECT_EQ(g.Cell(r, 6), -32000) << r;
  }
  EXPECT_EQ(PartySize(g.tables().party), 0);
  EXPECT_EQ(g.tables().party.Cell(11), 0);
}

TEST(StartAnew, NoLeavesEverythingAndTheMenuOffersWhatTheRosterAllows) {
  struct Case {
    const char* script;
    bool deleted;
  };
  // The NO box answers at x 386 and the YES box from x 220 to 288 within y 270 to 298; y 269 and
  // 299 miss it, and keys "+", "5", "y" and "Y" answer yes.
  const Case cases[] = {
      {"5n0", false}, {"500", false}, {"5-0", false}, {"4N0", false},
      {"5{Click 386 308}0", false}, {"4{Click 298 260}0", false},
      {"5+0", true}, {"55" "0", true}, {"4Y0", true},
      {"5{Click 220 270}0", true}, {"5{Click 288 298}0", true},
      {"5{Click 250 269}{Click 250 299}00", false},  // just above and below the YES band
      {"4{Click 220 290}0", true},
      // Between the boxes, outside them and other keys: no answer.
      {"5{Click 292 290}{Click 219 290}{Click 300 259}{Click 387 290}x{Click 288 290}0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Played g(c.script);
    g.Train();
    EXPECT_EQ(g.Field(0, character_field::kStatus) == status::kFree, c.deleted) << c.script;
    // The map survives unless item 5 was confirmed, since item 4 keeps it.
    EXPECT_EQ(g.Visits(16), !(c.deleted && c.script[0] == '5')) << c.script;
  }
  Played g("5{Shot question}");
  g.TrainUntilScriptEnds();
  EXPECT_EQ(g.At(19, 11, "本当にすべて更新してよろしいですか ?"), "本当にすべて更新してよろしいですか ?");
  EXPECT_TRUE(g.PlaneTextAt(230, 275, 13, "ＹＥＳ"));
  EXPECT_TRUE(g.PlaneTextAt(326, 275, 13, "ＮＯ"));
  EXPECT_EQ(g.PixelColour(220, 284), 15);
  EXPECT_EQ(g.PixelColour(298, 284), 15);
}

}  // namespace
}  // namespace tavro::test
