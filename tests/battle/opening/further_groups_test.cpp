// The further groups: the floor's limit, the companion chain with its range test and chance,
// the kill counts, the tactics level and the closing of the encounter sound; and every later
// round's identification roll and redraw.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "scenario/treasure.hpp"

namespace tavro::test {
namespace {

class FurtherGroupsTest : public BattleTest {
 protected:
  // Monsters 11 -> 12 -> 13 -> 13, each companion with chance 100; category 1-3 ranges end
  // at 13; group 0 holds monster 11.
  void Begin() {
    BattleTest::Begin();
    for (const int k : {11, 12, 13}) {
      MakeMonster(k, 1);
      tables().monsters.Set(k, monster::kCompanion, k == 13 ? 13 : k + 1);
      tables().monsters.Set(k, monster::kCompanionChance, 100);
    }
    for (int c = 1; c <= 3; ++c) Range(1, c, 11, 13);
    Digits(4, 0, 0);
    PlaceGroup(0, 11, 1);
    control(ca::kBattleCarry) = 1;
  }
  // The most groups of categories 1, 2 and 3.
  void Digits(int d0, int d1, int d2) {
    tables().floor_encounters.Set(0, encounter::MostGroups(1), d0);
    tables().floor_encounters.Set(0, encounter::MostGroups(2), d1);
    tables().floor_encounters.Set(0, encounter::MostGroups(3), d2);
  }
  std::vector<int> Kinds() { return {Kind(0), Kind(1), Kind(2), Kind(3)}; }
};

// Each further group costs its companion draw and its identification draw.
TEST_F(FurtherGroupsTest, TheLimitAndTheChainDecideTheGroups) {
  struct Case {
    int category, d0, d1, d2;
    int last_of_range;  // of the category
    int square_code;    // the active slot's feature
    std::vector<int> kinds;
    int draws;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 13, 0, {11, -1, -1, -1}, 0},
      {1, 1, 0, 0, 13, 0, {11, -1, -1, -1}, 0},
      {1, 5, 0, 0, 13, 0, {11, 12, 13, 13}, 6},
      {1, 2, 0, 0, 13, 0, {11, 12, -1, -1}, 2},
      {2, 3, 0, 0, 13, 0, {11, 12, 13, -1}, 4},  // category 2's digit 0: category 1's
      {3, 3, 0, 2, 13, 0, {11, 12, -1, -1}, 2},
      {1, 4, 0, 0, 12, 0, {11, 12, -1, -1}, 2},  // 13 beyond the range: no draw for it
      {1, 4, 0, 0, 12, feature::kMonsterUntilLeft, {11, 12, 13, 13}, 6},  // a fixed square: no range
      {4, 1, 1, 1, 11, 0, {11, 12, 13, 13}, 6},  // the square's own monster: four, no range
  };
  for (const Case& c : cases) {
    Begin();
    control(ca::kBattleCarry) = static_cast<Number>(c.category);
    Digits(c.d0, c.d1, c.d2);
    if (c.category <= 3) Range(1, c.category, 11, c.last_of_range);
    if (c.square_code != 0) PlaceFeature(tables().map_cells, 5, 5, 0, c.square_code, {11, 0, 0, 0});
    std::vector<float> draws(static_cast<std::size_t>(c.draws), 0.5f);
    draws.push_back(0.5f);
    Draws(draws);
    EXPECT_EQ(AddFurtherGroups(battle()), BattleStep::kBeginRound);
    EXPECT_EQ(Kinds(), c.kinds) << c.category << " " << c.d0;
    EXPECT_EQ(DrawsLeft(), 1u) << c.category << " " << c.d0;
  }
}

// A chance of 0 never brings a group; a companion outside the monster table ends the chain
// without a draw.
TEST_F(FurtherGroupsTest, TheChanceAndTheTableEndTheChain) {
  Begin();
  tables().monsters.Set(11, monster::kCompanionChance, 50);
  Draws({0.5f, 0.5f});  // 50 is not above 50
  AddFurtherGroups(battle());
  EXPECT_EQ(Kinds(), (std::vector<int>{11, -1, -1, -1}));
  EXPECT_EQ(DrawsLeft(), 1u);

  Begin();
  control(ca::kBattleCarry) = 4;
  tables().monsters.Set(11, monster::kCompanion, 400);
  Draws({0.5f});
  AddFurtherGroups(battle());
  EXPECT_EQ(Kinds(), (std::vector<int>{11, -1, -1, -1}));
  EXPECT_EQ(DrawsLeft(), 1u);
}

TEST_F(FurtherGroupsTest, KillCountsTacticsAndTheEncounterSoundClosed) {
  Begin();
  Digits(2, 0, 0);
  tables().monsters.Set(11, monster::kCompanion, 0);
  MakeMonster(0, 1);
  Range(1, 1, 0, 13);
  SetAttackLevels(tables(), 1, 5, 1);
  Draws({0.5f, 0.5f});
  AddFurtherGroups(battle());
  EXPECT_EQ(Kind(1), 0);
  EXPECT_EQ(state().group_kills.Cell(0), 1100);
  EXPECT_EQ(state().group_kills.Cell(1), 0);  // monster 0
  EXPECT_EQ(state().group_kills.Cell(2), 0);
  EXPECT_EQ(values().tactics_level, 5);
  EXPECT_EQ(media_log(), (std::vector<std::string>{"CLOSE MIDI1"}));  // sent with the music off

  Begin();
  SetAttackLevels(tables(), 1, 5, 1);
  PlaceFeature(tables().map_cells, 5, 5, 1, feature::kMonsterOnArrival, {11, 0, 0, 0});
  control(ca::kBattleFeatureSlot) = 1;
  Digits(1, 0, 0);
  AddFurtherGroups(battle());
  EXPECT_EQ(values().tactics_level, 1);

  Begin();
  Digits(1, 0, 0);
  AddFurtherGroups(battle());
  EXPECT_EQ(values().tactics_level, 3);  // a stored 0
}

// Every later round: the side columns cleared, one identification draw for each of the four
// places, and the pictures of the groups with monsters left.
TEST_F(FurtherGroupsTest, EveryLaterRoundRollsTheIdentificationForEveryPlace) {
  BattleTest::Begin();
  MakeMonster(11, 1);
  MakeMonster(12, 1);
  PlaceGroup(0, 11, 1);
  PlaceGroup(1, 12, 2);
  NoGroupsFrom(2);
  for (int g = 0; g < kMonsterGroups; ++g) state().group_unidentified.Cell(g) = 1;
  values().best_identify_skill = 10;  // identified when draw x 30 < 20
  PrintAt(screen(), 0, 5, std::string(80, 'x'));
  screen().FillBox(0, 0, 639, 280, 4);
  Draws({0.7f, 0.6f, 0.7f, 0.6f, 0.5f});
  EXPECT_EQ(StartNextRound(battle()), BattleStep::kBeginRound);
  EXPECT_EQ(DrawsLeft(), 1u);
  EXPECT_EQ((std::vector<Number>{state().group_unidentified.Cell(0), state().group_unidentified.Cell(1),
                                 state().group_unidentified.Cell(2), state().group_unidentified.Cell(3)}),
            (std::vector<Number>{1, 0, 1, 0}));
  EXPECT_EQ(Columns(screen(), 5, 0, 80), std::string(13, ' ') + std::string(53, 'x') + std::string(13, ' ') + "x");
  EXPECT_EQ(screen().PlanePixel(10, 10), 0u);
  EXPECT_EQ(screen().PlanePixel(630, 270), 0u);
  EXPECT_NE(screen().PlanePixel(131, 10), 0u);

  // The party's identification effect marks every group, the draws all the same.
  BattleTest::Begin();
  tables().party.Set(party_field::kIdentification, EffectCode(0, 2));
  for (int g = 0; g < kMonsterGroups; ++g) state().group_unidentified.Cell(g) = 1;
  NoGroupsFrom(0);
  Draws({0.9f, 0.9f, 0.9f, 0.9f, 0.5f});
  StartNextRound(battle());
  EXPECT_EQ(DrawsLeft(), 1u);
  for (int g = 0; g < kMonsterGroups; ++g) EXPECT_EQ(state().group_unidentified.Cell(g), 0);
}

}  // namespace
}  // namespace tavro::test
