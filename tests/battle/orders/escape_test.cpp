// The escape: the sure escape from unaware monsters, the monsters that bar it, the rate, the
// members' test, the move back or to an open side, and the waking of the party.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "battle/orders/orders.hpp"
#include "scenario/floor_cells.hpp"

namespace tavro::test {
namespace {

constexpr int kFloor = 1;

class EscapeTest : public BattleTest {
 protected:
  // A party of `size` with agility and luck 0, so that every member fails unless the draws
  // are 0; the previous square is (5, 4) on the same floor; escape rate stored 0 (95 %).
  void Begin(int size = 1) {
    BattleTest::Begin();
    for (int p = 2; p <= size; ++p) AddMember(p, p - 1);
    for (int p = 1; p <= size; ++p) rows().At(p - 1, battle_field::kAbilities + 4) = 0;
    values().best_surprise_skill = 0;
    tables().party.Set(party_field::kPreviousFloorFacing, FloorFacing(kFloor, kSouth));
    tables().party.Set(party_field::kPreviousSquare, SquareCode(5, 4));
    MakeMonster(7, 3);
    PlaceGroup(0, 7, 3);
    NoGroupsFrom(1);
  }
  int Square() { return tables().party.Get(party_field::kSquare); }
  int FloorFacingNow() { return tables().party.Get(party_field::kFloorFacing); }
  void RandomSide() { tables().settings.Set(setting::kEscapeToRandomSquare, 1); }
  void Walls(int x, int y, int code) {
    for (int side = 0; side < 4; ++side) SetEdgeWall(tables().map_cells, x, y, side, code);
  }
};

TEST_F(EscapeTest, UnawareMonstersLetThePartyGoWithoutADraw) {
  Begin();
  values().surprise_state = surprise::kMonstersUnaware;
  tables().monsters.Set(7, monster::kNoEscape, 1);
  Draws({0.5f});
  EXPECT_EQ(AttemptEscape(battle()), BattleStep::kEndBattle);
  EXPECT_EQ(DrawsLeft(), 1u);
  // Back to where it came from; the two positions change places.
  EXPECT_EQ(Square(), SquareCode(5, 4));
  EXPECT_EQ(FloorFacingNow(), FloorFacing(kFloor, kSouth));
  EXPECT_EQ(tables().party.Get(party_field::kPreviousSquare), SquareCode(5, 5));
  EXPECT_EQ(tables().party.Get(party_field::kPreviousFloorFacing), FloorFacing(kFloor, kNorth));
}

TEST_F(EscapeTest, AMonsterThatBarsFlightMakesItFailWithoutADraw) {
  Begin();
  tables().settings.Set(setting::kEscapeBase, 100);  // stored 5: 100 %
  PlaceGroup(2, 8, 1);
  tables().monsters.Set(8, monster::kNoEscape, 1);
  Draws({0.5f});
  EXPECT_EQ(AttemptEscape(battle()), BattleStep::kStartRoundAfterFailedEscape);
  EXPECT_EQ(DrawsLeft(), 1u);
  EXPECT_EQ(Square(), SquareCode(5, 5));
}

// The rate, then the members in marching order: each draws two numbers until one gets away.
TEST_F(EscapeTest, TheRateAndTheMembersTest) {
  struct Case {
    const char* what;
    int size, rate;
    std::vector<float> draws;
    BattleStep next;
    std::size_t left;
  };
  const Case cases[] = {
      {"100 %: no draw", 6, 100, {0.9f}, BattleStep::kEndBattle, 1},
      {"95 %, draw above", 6, 95, {0.96f, 0.5f}, BattleStep::kStartRoundAfterFailedEscape, 1},
      {"95 %, draw at 95: the member test", 1, 95, {0.95f, 0.9f, 0.9f}, BattleStep::kStartRoundAfterFailedEscape, 0},
      {"six failing members: twelve draws", 6, 95,
       {0.5f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.5f},
       BattleStep::kStartRoundAfterFailedEscape, 1},
  };
  for (const Case& c : cases) {
    Begin(c.size);
    tables().settings.Set(setting::kEscapeBase, c.rate);
    Draws(c.draws);
    EXPECT_EQ(AttemptEscape(battle()), c.next) << c.what;
    EXPECT_EQ(DrawsLeft(), c.left) << c.what;
  }
}

// A member passes when his agility (less 2 on a swamp) reaches the first draw, or the party's
// best luck the second; the member's own condition does not matter.
TEST_F(EscapeTest, AMemberPassesByAgilityOrByThePartysLuck) {
  struct Case {
    const char* what;
    int agility, luck, swamp, status;
    float a, b;
    bool away;
  };
  // Reference ability 10: draws scale to 12.
  const Case cases[] = {
      {"agility 6 against 6", 6, 0, 0, status::kWell, 0.5f, 0.9f, true},
      {"agility 5 against 6, luck 0 against 10.8", 5, 0, 0, status::kWell, 0.5f, 0.9f, false},
      {"luck 11 against 10.8", 0, 11, 0, status::kWell, 0.9f, 0.9f, true},
      {"swamp: agility 7 counts 5", 7, 0, 1, status::kWell, 0.5f, 0.9f, false},
      {"a dead member with agility 6", 6, 0, 0, status::kDead, 0.5f, 0.9f, true},
  };
  for (const Case& c : cases) {
    Begin(1);
    tables().settings.Set(setting::kEscapeBase, 95);
    rows().At(0, battle_field::kAbilities + 4) = static_cast<Number>(c.agility);
    values().best_surprise_skill = c.luck;
    values().in_swamp = c.swamp;
    tables().characters.Set(0, character_field::kStatus, c.status);
    Draws({0.5f, c.a, c.b});
    EXPECT_EQ(AttemptEscape(battle()), c.away ? BattleStep::kEndBattle : BattleStep::kStartRoundAfterFailedEscape)
        << c.what;
    EXPECT_EQ(DrawsLeft(), 0u) << c.what;
  }
}

// The random side: closed sides are marked and drawn again; a door or an opening is crossed,
// across the floor's edge where it wraps.
TEST_F(EscapeTest, ToARandomOpenSide) {
  struct Case {
    const char* what;
    int x, y;
    std::vector<std::pair<int, int>> edges;  // side, wall code
    std::vector<float> draws;
    bool away;
    int square, facing;
  };
  const Case cases[] = {
      {"walls and secret doors all round", 5, 5, {{0, 1}, {1, 3}, {2, 1}, {3, 3}},
       {0.1f, 0.3f, 0.3f, 0.6f, 0.9f}, false, SquareCode(5, 5), kNorth},
      {"east open after the north wall", 5, 5, {{0, 1}, {1, 0}, {2, 1}, {3, 1}},
       {0.1f, 0.3f}, true, SquareCode(6, 5), kEast},
      {"a door south", 5, 5, {{0, 1}, {1, 1}, {2, 2}, {3, 1}}, {0.6f}, true, SquareCode(5, 4), kSouth},
      {"one-way door passable going north only", 5, 5, {{0, 6}, {1, 1}, {2, 1}, {3, 1}},
       {0.1f}, true, SquareCode(5, 6), kNorth},
      {"one-way door not passable going south", 5, 5, {{0, 1}, {1, 1}, {2, 6}, {3, 1}},
       {0.6f, 0.1f, 0.3f, 0.9f}, false, SquareCode(5, 5), kNorth},
      {"west from x 0 to x 19", 0, 7, {{0, 1}, {1, 1}, {2, 1}, {3, 0}}, {0.9f}, true, SquareCode(19, 7), kWest},
  };
  for (const Case& c : cases) {
    Begin(1);
    RandomSide();
    tables().settings.Set(setting::kEscapeBase, 100);
    tables().party.Set(party_field::kSquare, SquareCode(c.x, c.y));
    for (const auto& [side, code] : c.edges) SetEdgeWall(tables().map_cells, c.x, c.y, side, code);
    std::vector<float> draws = c.draws;
    draws.push_back(0.5f);
    Draws(draws);
    EXPECT_EQ(AttemptEscape(battle()), c.away ? BattleStep::kEndBattle : BattleStep::kStartRoundAfterFailedEscape)
        << c.what;
    EXPECT_EQ(DrawsLeft(), 1u) << c.what;
    EXPECT_EQ(Square(), c.square) << c.what;
    EXPECT_EQ(FacingOf(FloorFacingNow()), c.facing) << c.what;
    if (c.away) {
      EXPECT_EQ(tables().party.Get(party_field::kPreviousSquare), SquareCode(c.x, c.y)) << c.what;
    }
  }
}

// Back to the previous square only when it lies on the battle's floor and the battle is no
// alarm's follow-up; otherwise the party stays where it fought.
TEST_F(EscapeTest, BackToThePreviousSquareOnlyOnTheSameFloor) {
  struct Case {
    const char* what;
    int previous_floor, alarm;
    int square;
  };
  const Case cases[] = {
      {"same floor", kFloor, 0, SquareCode(5, 4)},
      {"follow-up battle", kFloor, 1, SquareCode(5, 5)},
      {"after the stairs", 2, 0, SquareCode(5, 5)},
      {"after a new descent", 0, 0, SquareCode(5, 5)},
  };
  for (const Case& c : cases) {
    Begin(1);
    tables().settings.Set(setting::kEscapeBase, 100);
    tables().party.Set(party_field::kPreviousFloorFacing, FloorFacing(c.previous_floor, kSouth));
    control(ca::kAlarmFlag) = static_cast<Number>(c.alarm);
    EXPECT_EQ(AttemptEscape(battle()), BattleStep::kEndBattle) << c.what;
    EXPECT_EQ(Square(), c.square) << c.what;
    EXPECT_EQ(FloorOf(FloorFacingNow()), kFloor) << c.what;
  }
}

TEST_F(EscapeTest, SleepersWakeAndNobodyStaysHidden) {
  Begin(4);
  tables().settings.Set(setting::kEscapeBase, 100);
  const int statuses[] = {11, 1111, 10011, status::kDead};
  const int expected[] = {1, 1101, 10001, status::kDead};
  for (int r = 0; r < 4; ++r) tables().characters.Set(r, character_field::kStatus, statuses[r]);
  const int hiding[] = {2, 3, 5, 1};
  for (int r = 0; r < 4; ++r) rows().At(r, battle_field::kHiding) = static_cast<Number>(hiding[r]);
  control(ca::kBattleOutcome) = 2500;
  EXPECT_EQ(AttemptEscape(battle()), BattleStep::kEndBattle);
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(Status(r), expected[r]) << r;
    EXPECT_EQ(rows().At(r, battle_field::kHiding), 1) << r;
  }
  EXPECT_EQ(control(ca::kBattleOutcome), 0);
}

TEST_F(EscapeTest, AFailedEscapeUnhidesTheParty) {
  Begin(2);
  tables().settings.Set(setting::kEscapeBase, 100);
  tables().monsters.Set(7, monster::kNoEscape, 1);
  rows().At(1, battle_field::kHiding) = 4;
  EXPECT_EQ(AttemptEscape(battle()), BattleStep::kStartRoundAfterFailedEscape);
  EXPECT_EQ(rows().At(1, battle_field::kHiding), 1);
}

}  // namespace
}  // namespace tavro::test
