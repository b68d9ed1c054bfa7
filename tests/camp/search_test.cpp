// The search for lost characters: the found list and its limit, and the hints of where
// somebody was left.
#include "camp/camp_parts.hpp"
#include "camp_fixture.hpp"

namespace tavro::test {
namespace {

class SearchTest : public CampTest {
 protected:
  void Search() { SearchLostCharacters(*g->game); }
};

TEST_F(SearchTest, FoundCharactersJoinOneByOneUpToThePartyLimit) {
  // Party of four, limit six; three left on the square (one dead), one elsewhere.
  Start("1{Shot list}2{Shot again}1");
  for (int r = 1; r <= 3; ++r) g->AddMember(r + 1, r);
  g->LeaveCharacter(5, 3, 5, 12);
  g->LeaveCharacter(7, 3, 5, 12, status::kDead);
  g->LeaveCharacter(9, 3, 5, 12);
  g->LeaveCharacter(11, 3, 6, 12);
  // A member's own record on the square never counts.
  g->tables().characters.Set(0, character_field::kFloor, 3);
  g->tables().characters.Set(0, character_field::kLeftPlace, SquareCode(5, 12));
  Search();
  EXPECT_TRUE(PlaneLine(180, 40, 2, 2, 13, " 3 人見つかりました"));
  EXPECT_TRUE(PlaneLine(166, 184, 1, 1, 13, "1  パーティに加える"));
  const auto list = ShotRows("list");
  EXPECT_EQ(Cut(list[5], 19, 10), " 1   LOST5");
  EXPECT_EQ(Cut(list[7], 19, 10), " 3   LOST9");
  EXPECT_EQ(Cut(list[2], 29, 18), "だれを加えますか ?");
  const auto again = ShotRows("again");
  EXPECT_EQ(Cut(again[5], 19, 10), " 1   LOST5");
  EXPECT_EQ(Cut(again[6], 19, 10), " 2   LOST9");
  // The dead one joins as it is; its record keeps where it was left.
  EXPECT_EQ(g->Party(), (std::vector<int>{0, 1, 2, 3, 7, 5}));
  EXPECT_EQ(g->Status(7), status::kDead);
  EXPECT_EQ(g->tables().characters.Get(7, character_field::kFloor), 3);
}

TEST_F(SearchTest, ClicksChooseRowsAndTheBackBoxKeepsWhoJoined) {
  struct Case {
    std::string script;
    std::vector<int> party;
  };
  const Case cases[] = {
      {"0", {0}},                                              // left where they are
      {"{Click 383 190}{Click 384 190}", {0}},                  // the gap, then box 0
      {"{Click 180 176}{Click 308 108}{Click 440 28}", {0, 6}},  // row 2 by click, then back
      {"1{Click 171 90}{Click 172 90}0", {0, 5}},               // beside the rows, then row 1
      {"1{Click 250 126}{Click 250 125}0", {0, 6}},             // below the last row, then row 2
  };
  for (const Case& c : cases) {
    Start(c.script);
    g->LeaveCharacter(5, 3, 5, 12);
    g->LeaveCharacter(6, 3, 5, 12);
    Search();
    EXPECT_EQ(g->Party(), c.party) << c.script;
  }
}

TEST_F(SearchTest, WithNobodyOnTheSquareAHintTellsWhere) {
  struct Case {
    int floor, x, y;  // where the first other character was left (0: nobody)
    int party_floor, floors;
    int column, colour;
    std::string text;
  };
  const Case cases[] = {
      {3, 5, 15, 3, 5, 31, 6, "北に誰かいるようです"},   {3, 5, 2, 3, 5, 31, 6, "南に誰かいるようです"},
      {3, 9, 12, 3, 5, 31, 6, "東に誰かいるようです"},   {3, 0, 12, 3, 5, 31, 6, "西に誰かいるようです"},
      {3, 6, 19, 3, 5, 31, 6, "北東に誰かいるようです"}, {3, 1, 1, 3, 5, 31, 6, "南西に誰かいるようです"},
      {3, 8, 10, 3, 5, 31, 6, "南東に誰かいるようです"}, {3, 4, 13, 3, 5, 31, 6, "北西に誰かいるようです"},
      {1, 0, 0, 3, 10, 29, 6, "上の方に誰かいるようです"}, {7, 0, 0, 3, 10, 29, 6, "下の方に誰かいるようです"},
      {1, 0, 0, 16, 20, 27, 7, "誰もいないようです"},     {16, 0, 0, 14, 20, 27, 7, "誰もいないようです"},
      {15, 0, 0, 14, 20, 29, 6, "下の方に誰かいるようです"}, {0, 0, 0, 3, 5, 27, 7, "誰もいないようです"},
  };
  for (const Case& c : cases) {
    Start();
    g->tables().settings.Set(setting::kFloors, c.floors);
    g->PlaceParty(c.party_floor, 5, 12, kSouth);
    g->LeaveCharacter(8, c.floor, c.x, c.y);
    Search();
    EXPECT_TRUE(t.Wrote(20, c.column, c.colour, c.text)) << c.floor << " " << c.x << " " << c.y;
  }
}

TEST_F(SearchTest, OnlyTheLowestRecordOnTheFloorGivesTheDirection) {
  Start();
  g->LeaveCharacter(4, 3, 8, 10);   // south-east
  g->LeaveCharacter(2, 3, 1, 19);   // north-west, a lower record
  Search();
  EXPECT_TRUE(t.Wrote(20, 31, 6, "北西に誰かいるようです"));
}

}  // namespace
}  // namespace tavro::test
