// The chest's items (the square's prizes or random items of the guarding rank) and the gold
// shared by the party.
#include <gtest/gtest.h>

#include "chest_fixture.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/items.hpp"

namespace tavro::test {
namespace {

class ChestItemsTest : public ChestTest {
 protected:
  void Begin(int size = 2) {
    ChestTest::Begin("", size);
    for (int item = 100; item <= 110; ++item) {
      MakeItem(tables(), item, item_type::kCarried);
      tables().item_names.At(item, 0) = "ITEM" + std::to_string(item);
      tables().item_names.At(item, 1) = "UNK" + std::to_string(item);
    }
  }
  // The square's own monster in slot 0 with its prizes.
  void Prizes(int code, int first, int second, int third) {
    PlaceFeature(tables().map_cells, 5, 5, 0, code, {kMonster, first, second, third});
    control(ca::kBattleCarry) = 4;
  }
  // Guarding row 15: item range first..first + n - 1, chances c0, c1, c2.
  void RandomItems(int first, int n, int c0, int c1, int c2) {
    Rows(0, 15);
    tables().treasure_ranks.Set(15, treasure::kFirstChestItem, first);
    tables().treasure_ranks.Set(15, treasure::kChestItemRange, n);
    tables().treasure_ranks.Set(15, treasure::kFirstItemChance, c0);
    tables().chest_traps.Set(0, chest_trap::kSecondItemChance, c1);
    tables().chest_traps.Set(0, chest_trap::kThirdItemChance, c2);
    control(ca::kBattleCarry) = 1;
  }
  void Fill(int record) {
    for (int s = 1; s <= 8; ++s) run_->GiveItem(record, s, 100, 0);
  }
};

// Prizes go to any member with room, the fallen included; a full party loses them.
TEST_F(ChestItemsTest, ThePrizesOfTheSquaresMonster) {
  Begin();
  tables().characters.Set(0, character_field::kStatus, status::kDead);
  run_->GiveItem(0, 1, 101, 0);
  Prizes(feature::kMonsterOnArrival, 102, 0, 103);
  EXPECT_EQ(TakeChestItems(battle()), ChestStep::kShareGold);
  EXPECT_EQ(Slot(0, 2), 102);
  EXPECT_EQ(Slot(0, 3), 103);
  EXPECT_TRUE(transcript.Wrote(9, 28, 6, "NAME0は"));
  EXPECT_TRUE(transcript.Wrote(11, 26, 6, "UNK102 を手にいれた"));
  EXPECT_EQ(Count("11 26 6 UNK103 を手にいれた"), 1u);
}

TEST_F(ChestItemsTest, PrizeRules) {
  struct Case {
    const char* what;
    int code, first, second, third;
    bool full, known;
    std::vector<int> slots;  // record 0's slots 1-3 after
    bool once_flag;
  };
  const Case cases[] = {
      {"one prize only for code 29", feature::kMonsterWithoutItem, 102, 103, 104, false, false, {102, 0, 0}, false},
      {"none when its one prize is empty", feature::kMonsterWithItem, 0, 103, 104, false, false, {0, 0, 0}, false},
      {"the once-only monster's flag", feature::kMonsterOnce, 102, 0, 0, false, false, {102, 0, 0}, true},
      {"no flag when nobody has room", feature::kMonsterOnce, 102, 0, 0, true, false, {10100, 10100, 10100}, false},
      {"identified when the scenario does not identify", feature::kMonsterUntilLeft, 102, 0, 0, false, true,
       {10102, 0, 0}, false},
      {"prizes outside the items are not given", feature::kMonsterOnArrival, 361, 103, 0, false, false, {103, 0, 0},
       false},
  };
  for (const Case& c : cases) {
    Begin(1);
    Prizes(c.code, c.first, c.second, c.third);
    if (c.full) Fill(0);
    tables().settings.Set(setting::kItemUnidentifiedOff, c.known ? 1 : 0);
    EXPECT_EQ(TakeChestItems(battle()), ChestStep::kShareGold) << c.what;
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(Slot(0, s), c.slots[static_cast<std::size_t>(s - 1)]) << c.what << " " << s;
    EXPECT_EQ(OnceOnlyMonsterBeaten(tables().characters, 1), c.once_flag) << c.what;
    if (c.known) {
      EXPECT_TRUE(transcript.Wrote(11, 26, 6, "ITEM102 を手にいれた"));
    }
  }
}

// On floors 21-30 no record holds the once-only flag: nothing is written.
TEST_F(ChestItemsTest, TheOnceOnlyFlagOnADeepFloor) {
  Begin(1);
  tables().settings.Set(setting::kFloors, 30);
  tables().party.Set(party_field::kFloorFacing, FloorFacing(25, 0));
  const auto before = tables().characters;
  Prizes(feature::kMonsterOnce, 102, 0, 0);
  TakeChestItems(battle());
  EXPECT_EQ(Slot(0, 1), 102);
  for (int r = 0; r < kCharacterCount; ++r) {
    EXPECT_EQ(tables().characters.Cell(r, 10), before.Cell(r, 10)) << r;
  }
}

// Random items go to the able members only; each roll comes after a given item.
TEST_F(ChestItemsTest, RandomItemsOfTheGuardingRank) {
  Begin(3);
  tables().characters.Set(0, character_field::kStatus, status::kWell + 10);
  Fill(1);
  RandomItems(100, 4, 100, 100, 0);
  // Roll 1 (100 %), item 100 + 2; roll 2, item 100 + 3; roll 3 fails (0 < 0.5 x 100).
  Draws({0.5f, 0.6f, 0.9f, 0.8f, 0.5f, 0.5f});
  EXPECT_EQ(TakeChestItems(battle()), ChestStep::kShareGold);
  EXPECT_EQ(DrawsLeft(), 1u);
  EXPECT_EQ(Slot(0, 1), 0);
  EXPECT_EQ(Slot(2, 1), 102);
  EXPECT_EQ(Slot(2, 2), 103);
}

TEST_F(ChestItemsTest, NoItemsBelowRow15OrWhenTheFirstRollFails) {
  Begin(1);
  RandomItems(100, 4, 99, 100, 100);
  Draws({0.995f, 0.5f});
  TakeChestItems(battle());
  EXPECT_EQ(Slot(0, 1), 0);
  EXPECT_EQ(DrawsLeft(), 1u);
  Begin(1);
  RandomItems(100, 4, 100, 100, 100);
  Rows(0, 14);
  Draws({0.5f});
  TakeChestItems(battle());
  EXPECT_EQ(DrawsLeft(), 1u);
}

// An item hard to get is drawn again when X = 3 d + 2 (floors - floor) + 63 - INT(level / 6)
// beats a draw x 90 and a second draw x 200 is above 1; its own difficulty judges a redrawn item.
TEST_F(ChestItemsTest, HardItemsAreDrawnAgain) {
  Begin(1);
  RandomItems(100, 2, 100, 0, 0);
  tables().items.Set(100, item::kAcquisitionDifficulty, 9);
  tables().monsters.Set(kMonster, monster::kLevel, 12);  // X = 27 + 2 x (3 - 1) + 63 - 2 = 92
  // 100: 92 > 0.99 x 90 and 0.5 x 200 > 1: again; 100 again: 92 > 0.5 x 90 but 0.004 x 200
  // is 0.8: kept. Then the second roll's chance of 0 fails.
  Draws({0.5f, 0.1f, 0.99f, 0.5f, 0.2f, 0.5f, 0.004f, 0.99f, 0.5f});
  TakeChestItems(battle());
  EXPECT_EQ(Slot(0, 1), 100);
  EXPECT_EQ(DrawsLeft(), 1u);

  Begin(1);
  RandomItems(100, 2, 100, 0, 0);
  tables().items.Set(100, item::kAcquisitionDifficulty, 1);  // X = 3 + 4 + 63 = 70
  // 100: 70 > 0.7 x 90 and 0.5 x 200 > 1: again; 101 has difficulty 0 and is kept.
  Draws({0.5f, 0.1f, 0.7f, 0.5f, 0.99f, 0.5f, 0.5f});
  TakeChestItems(battle());
  EXPECT_EQ(Slot(0, 1), 101);
  EXPECT_EQ(DrawsLeft(), 1u);
  // Both draws are made even when the first already keeps the item.
  Begin(1);
  RandomItems(100, 2, 100, 0, 0);
  tables().items.Set(100, item::kAcquisitionDifficulty, 1);
  Draws({0.5f, 0.1f, 0.8f, 0.5f, 0.5f, 0.5f});
  TakeChestItems(battle());
  EXPECT_EQ(Slot(0, 1), 100);
  EXPECT_EQ(DrawsLeft(), 1u);
  // A hand-made count of two billion floors takes X past 32 bits: 100 is hard at 0.99 x 90
  // and drawn again, 101 is kept.
  Begin(1);
  RandomItems(100, 2, 100, 0, 0);
  tables().items.Set(100, item::kAcquisitionDifficulty, 9);
  tables().settings.Cell(28) = 2000000000;
  Draws({0.5f, 0.1f, 0.99f, 0.5f, 0.9f, 0.5f, 0.5f});
  TakeChestItems(battle());
  EXPECT_EQ(Slot(0, 1), 101);
  EXPECT_EQ(DrawsLeft(), 1u);
}

// A drawn number beyond the item table is not given; the next roll goes on.
TEST_F(ChestItemsTest, ADrawnItemOutsideTheTableIsNotGiven) {
  Begin(1);
  MakeItem(tables(), 360, item_type::kCarried);
  RandomItems(360, 2, 100, 100, 0);
  Draws({0.5f, 0.9f, 0.5f, 0.1f, 0.5f, 0.5f});  // 361, then 360, then the third roll fails
  TakeChestItems(battle());
  EXPECT_EQ(Slot(0, 1), 360);
  EXPECT_EQ(Slot(0, 2), 0);
  EXPECT_EQ(DrawsLeft(), 1u);
}

TEST_F(ChestItemsTest, NoFreeSlotLosesTheRest) {
  Begin(1);
  Fill(0);
  RandomItems(100, 4, 100, 100, 100);
  Draws({0.5f, 0.5f, 0.5f});
  TakeChestItems(battle());
  EXPECT_EQ(DrawsLeft(), 1u);
  EXPECT_FALSE(transcript.WroteAnywhere("を手にいれた"));
}

class ChestGoldTest : public ChestTest {
 protected:
  // Row r: term 1 of `dice` dice of `faces` faces and constant, chance 100; multiplier base.
  void RankGold(int row, int dice, int faces, int constant, int base) {
    auto& ranks = tables().treasure_ranks;
    ranks.Set(row, treasure::GoldDice(1), dice);
    ranks.Set(row, treasure::GoldFaces(1), faces);
    ranks.Set(row, treasure::GoldConstant(1), constant);
    ranks.Set(row, treasure::GoldChance(1), 100);
    ranks.Set(row, treasure::kMultiplierBase, base);
  }
};

// A rank that yields 10 with multiplier 1 and a party limit of 6: 60, shared by two able
// members of four, 30 each for all four.
TEST_F(ChestGoldTest, TheShareAndTheMessage) {
  Begin("", 4);
  tables().settings.Set(setting::kPartySize, 6);
  RankGold(3, 0, 0, 10, 1);
  Rows(3, 0);
  values().able_count = 2;
  control(ca::kBattleCarry) = 1;
  tables().purse.At(3, purse::kGold) = 999999990;
  tables().characters.Set(2, character_field::kStatus, status::kDead);
  Draws({0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_EQ(ShareGold(battle()), ChestStep::kFinishChest);
  EXPECT_EQ(DrawsLeft(), 1u);  // the three chances
  EXPECT_TRUE(transcript.Wrote(9, 28, 6, "パーティのメンバーは"));
  EXPECT_TRUE(transcript.Wrote(11, 26, 6, "それぞれ  30  の金を手にいれた"));
  EXPECT_EQ(Gold(0), 30);
  EXPECT_EQ(Gold(2), 30);
  EXPECT_EQ(Gold(3), 1000000000);
}

TEST_F(ChestGoldTest, TheRankAndItsDraws) {
  struct Case {
    const char* what;
    int kind, door;
    std::vector<float> draws;
    std::size_t used;
    int gold;
  };
  // Row 3 (wandering): 2 dice of 6 faces + 4 at 100 %, multiplier 1 + 1 die of 3 faces;
  // row 4 (guarding): constant 7, multiplier 1.
  const Case cases[] = {
      {"wandering", 1, 1, {0.5f, 0.99f, 0.1f, 0.1f, 0.1f, 0.4f}, 6, 14 * 3 * 6},
      {"guarded room by its door", 3, 1, {0.1f, 0.1f, 0.1f}, 3, 7 * 6},
      {"guarded room without the door", 3, 0, {0.5f, 0.99f, 0.1f, 0.1f, 0.1f, 0.4f}, 6, 14 * 3 * 6},
      {"the square's own monster", 4, 1, {0.5f, 0.99f, 0.1f, 0.1f, 0.1f, 0.4f}, 6, 14 * 3 * 6},
  };
  for (const Case& c : cases) {
    Begin();
    RankGold(3, 2, 6, 4, 1);
    tables().treasure_ranks.Set(3, treasure::kMultiplierDice, 1);
    tables().treasure_ranks.Set(3, treasure::kMultiplierFaces, 3);
    RankGold(4, 0, 0, 7, 1);
    Rows(3, 4);
    values().able_count = 1;
    control(ca::kBattleCarry) = static_cast<Number>(c.kind);
    control(ca::kGuardedBattle) = static_cast<Number>(c.door);
    std::vector<float> draws = c.draws;
    draws.push_back(0.5f);
    Draws(draws);
    ShareGold(battle());
    EXPECT_EQ(DrawsLeft(), c.draws.size() + 1 - c.used) << c.what;
    EXPECT_EQ(Gold(0), c.gold) << c.what;
  }
}

// No gold without a multiplier or a chance, or when every chance fails; a share of 1-5 is
// drawn again as 2-5.
TEST_F(ChestGoldTest, NoGoldAndSmallShares) {
  struct Case {
    const char* what;
    int constant, base, chance;
    std::vector<float> draws;
    std::size_t used;
    int gold;
  };
  const Case cases[] = {
      {"no multiplier", 10, 0, 100, {0.5f}, 0, 0},
      {"no chance", 10, 1, 0, {0.5f}, 0, 0},
      {"the chances fail", 10, 1, 50, {0.6f, 0.6f, 0.6f}, 3, 0},
      {"a share of 1 becomes 2-5", 1, 1, 100, {0.1f, 0.1f, 0.1f, 0.99f}, 4, 5},
      {"a share of 5 drawn again", 5, 1, 100, {0.1f, 0.1f, 0.1f, 0.01f}, 4, 2},
  };
  for (const Case& c : cases) {
    Begin();
    tables().settings.Set(setting::kPartySize, 1);
    RankGold(0, 0, 0, c.constant, c.base);
    tables().treasure_ranks.Set(0, treasure::GoldChance(1), c.chance);
    values().able_count = 1;
    control(ca::kBattleCarry) = 1;
    std::vector<float> draws = c.draws;
    draws.push_back(0.5f);
    Draws(draws);
    ShareGold(battle());
    EXPECT_EQ(DrawsLeft(), c.draws.size() + 1 - c.used) << c.what;
    EXPECT_EQ(Gold(0), c.gold) << c.what;
    EXPECT_EQ(transcript.Wrote(10, 30, 6, "金は手に入らなかった"), c.gold == 0) << c.what;
  }
}

// G x M x the party size limit is two products, each rounded to single precision: with the
// editors' largest dice G x M passes 2^24, where single precision holds only even numbers.
// Every term is 90 dice of 90 faces and 90, so G is 3 x 8190 = 24570, or 24569 when one die
// shows 89; the multiplier is 9 and 30 dice of 30 faces, 909 when every die shows 30.
TEST_F(ChestGoldTest, TheProductsOfALargeShareAreRounded) {
  struct Case {
    bool one_die_low;  // the first die of term 1 shows 89
    int low_multiplier_dice;  // multiplier dice that show 29
    int party_size, able;
    int gold;
  };
  const Case cases[] = {
      {true, 0, 3, 1, 66999660},   // 24569 x 909 = 22,333,221 holds as 22,333,220
      {true, 0, 5, 1, 111666096},
      {true, 0, 6, 4, 33499830},
      {true, 30, 3, 1, 64788456},  // 24569 x 879 = 21,596,151 holds as 21,596,152
      {true, 1, 3, 1, 66925956},   // 24569 x 908 is even and exact
      {false, 0, 3, 1, 67002392},  // 24570 x 909 is even and exact
      {true, 0, 8, 3, 59555252},
  };
  for (const Case& c : cases) {
    Begin();
    Rows(0, 0);
    auto& ranks = tables().treasure_ranks;
    for (int k = 1; k <= 3; ++k) {
      ranks.Set(0, treasure::GoldDice(k), 90);
      ranks.Set(0, treasure::GoldFaces(k), 90);
      ranks.Set(0, treasure::GoldConstant(k), 90);
      ranks.Set(0, treasure::GoldChance(k), 100);
    }
    ranks.Set(0, treasure::kMultiplierBase, 9);
    ranks.Set(0, treasure::kMultiplierDice, 30);
    ranks.Set(0, treasure::kMultiplierFaces, 30);
    tables().settings.Set(setting::kPartySize, c.party_size);
    values().able_count = c.able;
    control(ca::kBattleCarry) = 1;
    std::vector<float> draws;
    for (int k = 1; k <= 3; ++k) {
      for (int die = 0; die < 90; ++die) draws.push_back(k == 1 && die == 0 && c.one_die_low ? 0.98f : 0.999f);
      draws.push_back(0.5f);  // the chance
    }
    for (int die = 0; die < 30; ++die) draws.push_back(die < c.low_multiplier_dice ? 0.95f : 0.999f);
    Draws(draws);
    ShareGold(battle());
    EXPECT_EQ(DrawsLeft(), 0u);
    EXPECT_EQ(Gold(0), c.gold) << c.one_die_low << " " << c.low_multiplier_dice << " " << c.party_size;
  }
}

TEST_F(ChestGoldTest, FinishChestClearsTheChestScreen) {
  Begin("", 2);
  PrintAt(screen(), 10, 16, "X");
  PrintAt(screen(), 10, 17, "Y");
  PrintAt(screen(), 4, 12, "Z");
  screen().FillBox(38, 98, 576, 263, 5);
  EXPECT_EQ(FinishChest(battle()), ChestStep::kDone);
  EXPECT_EQ(Columns(screen(), 16, 10, 1), " ");
  EXPECT_EQ(Columns(screen(), 17, 10, 1), " ");
  EXPECT_EQ(Columns(screen(), 12, 4, 1), " ");
  EXPECT_EQ(screen().DrawingColourAt(300, 200), 0);
}

}  // namespace
}  // namespace tavro::test
