// The fifteen trap kinds, each on a small party with scripted draws.
#include <gtest/gtest.h>

#include <functional>

#include "chest_fixture.hpp"
#include "scenario/classes.hpp"
#include "scenario/data_error.hpp"
#include "scenario/floor_cells.hpp"

namespace tavro::test {
namespace {

constexpr int kMagicOnly = 1;
constexpr int kMagicAndHoly = 2;
constexpr int kThief = 3;

class ChestTrapTest : public ChestTest {
 protected:
  // Three members (records 0-2) of luck 0, reference ability 18, on floor 1.
  void Begin() {
    ChestTest::Begin("", 3);
    control(ca::kReferenceAbility) = 18;
    for (int row = 0; row < 3; ++row) rows().At(row, battle_field::kAbilities + 6) = 0;
    auto& classes = tables().classes;
    classes.Set(kMagicOnly, class_field::kMagicSkill, 1);
    classes.Set(kMagicAndHoly, class_field::kMagicSkill, 1);
    classes.Set(kMagicAndHoly, class_field::kHolySkill, 1);
    classes.Set(kThief, class_field::kThiefSkill, 1);
  }
  void SetStatus(int record, int status) { tables().characters.Set(record, character_field::kStatus, status); }
  void SetClass(int record, int class_slot) { tables().characters.Set(record, character_field::kClass, class_slot); }
  void SetHp(int record, int hp, int max) {
    tables().characters.Set(record, character_field::kHitPoints, hp);
    tables().characters.Set(record, character_field::kMaxHitPoints, max);
  }
  int Hp(int record) { return tables().characters.Get(record, character_field::kHitPoints); }
  // Runs kind k set off by the member at `opener`; the draws are used up exactly.
  void Spring(int kind, int opener, std::vector<float> draws) {
    values().chest_trap = kind;
    values().chest_opener = opener;
    const std::size_t count = draws.size();
    draws.push_back(0.5f);
    Draws(draws);
    TrapEffect(battle());
    EXPECT_EQ(DrawsLeft(), 1u) << "kind " << kind << ": " << count << " draws scripted";
  }
};

TEST_F(ChestTrapTest, PoisonNeedleAndBlade) {
  Begin();
  SetStatus(1, 1011);
  Spring(0, 2, {});
  EXPECT_EQ(Status(1), 1001);
  EXPECT_EQ(Status(0), 1);

  Begin();
  Spring(1, 1, {0.1f, 0.1f, 0.1f});  // INT(4.5 + 3) = 7
  EXPECT_EQ(Hp(0), 3);
  EXPECT_EQ(Status(0), 1);

  Begin();
  SetHp(0, 3, 10);
  Spring(1, 1, {0.001f, 0.001f, 0.001f});  // the least, 3
  EXPECT_EQ(Hp(0), 0);
  EXPECT_EQ(Status(0), status::kDead);
  EXPECT_TRUE(transcript.Wrote(10, 24, 6, "NAME0 は死んだ"));
}

// A blast of 150 (a tenth of 1500) on hit points of -2147483520: in single precision they
// reach -2^31, below 1, and the member dies with 0.
TEST_F(ChestTrapTest, TheBlastOnHitPointsAtTheFootOfTheRange) {
  Begin();
  SetHp(0, -2147483520, 1500);
  Spring(2, 1, {});
  EXPECT_EQ(Hp(0), 0);
  EXPECT_EQ(Status(0), status::kDead);
  EXPECT_TRUE(transcript.Wrote(10, 24, 6, "NAME0 は死んだ"));
}

// Kind 2 takes a tenth of the maximum; a member already at 0 dies (again), whatever he was.
TEST_F(ChestTrapTest, TheBlastOnEveryMember) {
  Begin();
  SetHp(0, 10, 35);
  SetHp(1, 5, 9);
  SetHp(2, 0, 20);
  SetStatus(2, status::kSoul);
  Spring(2, 1, {});
  EXPECT_EQ(Hp(0), 7);
  EXPECT_EQ(Hp(1), 5);
  EXPECT_EQ(Status(2), status::kDead);
  EXPECT_EQ(Count("10 24 6 NAME2 は死んだ"), 1u);
}

// A drain may leave a maximum below 0; its tenth is rounded down as INT rounds, so the blast
// gives hit points back: a dead member of maximum -5 loses INT(-0.5) = -1 and is at 1, not
// named dead again.
TEST_F(ChestTrapTest, TheBlastOnAMaximumBelowZero) {
  Begin();
  SetHp(0, 0, -5);
  SetStatus(0, status::kDead);
  SetHp(1, 5, -10);
  SetHp(2, 0, -11);
  SetStatus(2, status::kDead);
  Spring(2, 1, {});
  EXPECT_EQ(Hp(0), 1);
  EXPECT_EQ(Hp(1), 6);
  EXPECT_EQ(Hp(2), 2);
  EXPECT_EQ(Status(0), status::kDead);
  EXPECT_EQ(Status(1), status::kWell);
  EXPECT_FALSE(transcript.WroteAnywhere("は死んだ"));
}

// Kind 3: the thousands digit set; the dead, souls and the lost draw their save and stay.
TEST_F(ChestTrapTest, GasPoisonsUnlessLuckSaves) {
  Begin();
  SetStatus(0, 101);
  SetStatus(1, 10001);
  SetStatus(2, status::kDead);
  Spring(3, 1, {0.5f, 0.5f, 0.5f});
  EXPECT_EQ(Status(0), 1101);
  EXPECT_EQ(Status(1), 11001);
  EXPECT_EQ(Status(2), status::kDead);

  Begin();
  rows().At(0, battle_field::kAbilities + 6) = 30;  // 90 > RND x 90: always spared
  Spring(3, 1, {0.999f, 0.5f, 0.5f});
  EXPECT_EQ(Status(0), 1);
  EXPECT_EQ(Status(1), 1001);
}

TEST_F(ChestTrapTest, TheBigBlast) {
  Begin();
  SetHp(0, 10, 20);
  SetHp(1, 10, 23);
  SetHp(2, 0, 20);
  rows().At(2, battle_field::kAbilities + 6) = 0;
  // Save, then INT(max / 5 + RND x 2): 4 for 20 with 0.4; 6 for 23 with 0.99.
  Spring(4, 1, {0.5f, 0.4f, 0.5f, 0.99f, 0.5f, 0.001f});
  EXPECT_EQ(Hp(0), 6);
  EXPECT_EQ(Hp(1), 4);
  EXPECT_EQ(Status(2), status::kDead);
}

TEST_F(ChestTrapTest, TheAlarmChangesOnlyItsFlag) {
  Begin();
  const auto records = tables().characters;
  Spring(5, 1, {});
  EXPECT_EQ(control(ca::kAlarmFlag), 1);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(Status(r), 1);
  EXPECT_EQ(Hp(0), records.Get(0, character_field::kHitPoints));
}

// Kinds 6 and 7 strike their school's users: paralysed when they have another skill or their
// luck holds (2 x luck > RND x 100), else petrified; kind 8 strikes thieves.
TEST_F(ChestTrapTest, TheTrapsForSpellUsersAndThieves) {
  struct Case {
    const char* what;
    int kind, class_slot, status, luck;
    std::vector<float> draws;
    int after;
  };
  const Case cases[] = {
      {"magic only, both saves fail", 6, kMagicOnly, 1, 10, {0.5f, 0.5f}, 10001},
      {"magic only, poisoned", 6, kMagicOnly, 1001, 10, {0.5f, 0.5f}, 11001},
      {"magic only, paralysed and poisoned", 6, kMagicOnly, 1101, 10, {0.5f, 0.5f}, 11101},
      {"magic only, the second save holds", 6, kMagicOnly, 1, 10, {0.5f, 0.1f}, 101},
      {"magic and holy", 6, kMagicAndHoly, 1, 10, {0.5f}, 101},
      {"luck spares", 6, kMagicOnly, 1, 10, {0.1f}, 1},
      {"petrified at 10000 is paralysed", 6, kMagicAndHoly, 10000, 0, {0.5f}, 10100},
      {"above 12000 passed over", 6, kMagicOnly, 12001, 0, {}, 12001},
      {"holy trap, magic user", 7, kMagicOnly, 1, 0, {}, 1},
      {"holy trap, magic and holy", 7, kMagicAndHoly, 1, 10, {0.5f}, 101},
      {"thief paralysed", 8, kThief, 1, 10, {0.5f, 0.5f}, 101},
      {"thief petrified", 8, kThief, 1, 10, {0.5f, 0.3f}, 10001},
      {"thief spared", 8, kThief, 1, 10, {0.2f}, 1},
      {"thief at 10000 passed over", 8, kThief, 10000, 0, {}, 10000},
      {"no thief", 8, kMagicOnly, 1, 0, {}, 1},
  };
  for (const Case& c : cases) {
    Begin();
    tables().party.Set(party_field::kSize, 1);
    SetClass(0, c.class_slot);
    SetStatus(0, c.status);
    rows().At(0, battle_field::kAbilities + 6) = static_cast<Number>(c.luck);
    Spring(c.kind, 1, c.draws);
    EXPECT_EQ(Status(0), c.after) << c.what;
  }
}

// The first floor from the battle's down that admits a teleport: not blocked, no member
// barred by its alignment rule (the dead count); floor 1 always. A random square; the facing
// stays; the new position is also the previous one.
TEST_F(ChestTrapTest, TheTeleporter) {
  struct Case {
    const char* what;
    int battle_floor;
    std::function<void(ScenarioTables&)> rules;
    int floor;
  };
  const Case cases[] = {
      {"the battle's floor", 3, [](ScenarioTables&) {}, 3},
      {"blocked, then barred, then floor 1", 3,
       [](ScenarioTables& t) {
         t.floor_access_rules.Set(2, floor_access::kTeleportBlocked, 1);
         t.floor_access_rules.Set(1, floor_access::kAlignmentRule, 4);  // bars the dead evil member
       },
       1},
      {"floor 1 even when barred", 1,
       [](ScenarioTables& t) { t.floor_access_rules.Set(0, floor_access::kAlignmentRule, 1); }, 1},
      {"a rule that bars nobody", 3,
       [](ScenarioTables& t) { t.floor_access_rules.Set(2, floor_access::kAlignmentRule, 5); }, 3},
      {"a rule outside the code set, which bars nobody", 3,
       [](ScenarioTables& t) { t.floor_access_rules.Set(2, floor_access::kAlignmentRule, 7); }, 3},
  };
  for (const Case& c : cases) {
    Begin();
    for (int floor = 1; floor <= 3; ++floor) run_->StoreFloor(floor, MapCells{});
    tables().settings.Set(setting::kFloors, 3);
    for (int r = 0; r < 3; ++r) tables().characters.Set(r, character_field::kAlignment, 2);
    tables().characters.Set(2, character_field::kAlignment, 3);
    SetStatus(2, status::kDead);
    values().battle_floor = c.battle_floor;
    tables().party.Set(party_field::kFloorFacing, FloorFacing(c.battle_floor, kWest));
    c.rules(tables());
    Spring(9, 1, {0.5f, 0.26f});
    EXPECT_EQ(tables().party.Get(party_field::kFloorFacing), FloorFacing(c.floor, kWest)) << c.what;
    EXPECT_EQ(tables().party.Get(party_field::kSquare), SquareCode(10, 5)) << c.what;
    EXPECT_EQ(tables().party.Get(party_field::kPreviousSquare), SquareCode(10, 5)) << c.what;
    EXPECT_EQ(tables().party.Get(party_field::kPreviousFloorFacing), FloorFacing(c.floor, kWest)) << c.what;
    EXPECT_EQ(transcript.WroteAnywhere("別の階へ移動しています"), c.floor != c.battle_floor) << c.what;
    EXPECT_EQ(values().battle_floor, c.battle_floor) << c.what;
  }
}

// Kind 10: a slot drawn; an empty slot drawn again while RND x 50 > 1, an equipped item while
// RND x 8 > 4; the later items move down.
TEST_F(ChestTrapTest, ItemLoss) {
  Begin();
  tables().party.Set(party_field::kSize, 2);
  for (int s = 1; s <= 8; ++s) run_->GiveItem(0, s, 100 + s, s == 5 ? 1 : 0);
  run_->GiveItem(1, 1, 201, 0);
  // Member 1: save fails; slot 5 (equipped) drawn again (0.9 x 8 > 4); slot 3 taken.
  // Member 2: save fails; slot 4 empty, drawn again (0.5 x 50); slot 8 empty, kept (0.01 x 50).
  Spring(10, 1, {0.5f, 0.5f, 0.9f, 0.3f, 0.5f, 0.4f, 0.5f, 0.9f, 0.01f});
  std::vector<int> items;
  for (int s = 1; s <= 8; ++s) items.push_back(slot_code::Item(Slot(0, s)));
  EXPECT_EQ(items, (std::vector<int>{101, 102, 104, 105, 106, 107, 108, 0}));
  EXPECT_EQ(slot_code::Item(Slot(1, 1)), 201);
}

// The largest draw, 1 - 2^-24, picks the last of the eight slots.
TEST_F(ChestTrapTest, ItemLossAtTheLargestDrawTakesTheLastSlot) {
  Begin();
  tables().party.Set(party_field::kSize, 1);
  for (int s = 1; s <= 8; ++s) run_->GiveItem(0, s, 100 + s, 0);
  Spring(10, 1, {0.5f, 1.0f - 0x1p-24f});
  std::vector<int> items;
  for (int s = 1; s <= 8; ++s) items.push_back(slot_code::Item(Slot(0, s)));
  EXPECT_EQ(items, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 0}));
}

TEST_F(ChestTrapTest, SpellLossLowersEveryDigit) {
  Begin();
  tables().purse.At(0, purse::kHolyCurrent) = 3021;
  tables().purse.At(0, purse::kMagicCurrent) = 9;
  tables().purse.At(1, purse::kHolyCurrent) = 0;
  tables().purse.At(1, purse::kMagicCurrent) = 1100000000;
  tables().purse.At(2, purse::kHolyCurrent) = 555;
  rows().At(2, battle_field::kAbilities + 6) = 30;
  Spring(11, 1, {0.5f, 0.5f, 0.5f});
  EXPECT_EQ(tables().purse.At(0, purse::kHolyCurrent), 2010);
  EXPECT_EQ(tables().purse.At(0, purse::kMagicCurrent), 8);
  EXPECT_EQ(tables().purse.At(1, purse::kHolyCurrent), 0);
  EXPECT_EQ(tables().purse.At(1, purse::kMagicCurrent), 1000000000);  // the tenth digit stays
  EXPECT_EQ(tables().purse.At(2, purse::kHolyCurrent), 555);
}

TEST_F(ChestTrapTest, AgingReachesTheDeadToo) {
  Begin();
  SetStatus(1, status::kDead);
  for (int r = 0; r < 3; ++r) tables().characters.Set(r, character_field::kAgeDays, 7000);
  Spring(12, 1, {0.5f, 0.0001f, 0.5f, 0.9999f, 0.5f, 0.5f});
  EXPECT_EQ(tables().characters.Get(0, character_field::kAgeDays), 7365);
  EXPECT_EQ(tables().characters.Get(1, character_field::kAgeDays), 8364);
  EXPECT_EQ(tables().characters.Get(2, character_field::kAgeDays), 7865);
}

// Kind 13: member, pair and half drawn; a point lost, none below 0; NCHEC evens the pairs.
TEST_F(ChestTrapTest, AbilityLoss) {
  struct Case {
    const char* what;
    std::vector<float> draws;
    int record, ability, before, after;
    int unused_ability;  // -1 none
    int partner_after;
  };
  const Case cases[] = {
      {"member 2, pair 1, units: ability 3", {0.5f, 0.3f, 0.2f}, 1, 3, 10, 9, -1, 10},
      {"member 3, pair 3, hundreds: ability 6", {0.9f, 0.9f, 0.7f}, 2, 6, 10, 9, -1, 10},
      {"already 0", {0.1f, 0.1f, 0.1f}, 0, 1, 0, 0, -1, 10},
      {"its partner not in use follows", {0.1f, 0.1f, 0.9f}, 0, 0, 12, 11, 1, 11},
      {"not in use: undone", {0.1f, 0.1f, 0.1f}, 0, 1, 12, 12, 1, 12},
  };
  for (const Case& c : cases) {
    Begin();
    tables().characters.Set(c.record, character_field::Ability(c.ability), c.before);
    if (c.unused_ability >= 0) {
      const int partner = c.ability ^ 1;
      tables().characters.Set(c.record, character_field::Ability(partner), c.before);
      tables().settings.Set(setting::AbilityInUseField(c.unused_ability), 0);
    }
    Spring(13, 1, c.draws);
    EXPECT_EQ(StoredAbility(tables().characters, c.record, c.ability), c.after) << c.what;
    EXPECT_EQ(StoredAbility(tables().characters, c.record, c.ability ^ 1), c.partner_after) << c.what;
    EXPECT_EQ(control(ca::kCurrentCharacter), c.record) << c.what;
  }
}

// Kind 14: a lost member is drawn again; a soul may be named again.
TEST_F(ChestTrapTest, TheSoul) {
  Begin();
  SetStatus(0, status::kLost);
  SetStatus(1, status::kSoul);
  Spring(14, 3, {0.1f, 0.5f});
  EXPECT_EQ(Status(0), status::kLost);
  EXPECT_EQ(Status(1), status::kSoul);
  EXPECT_TRUE(transcript.Wrote(10, 24, 6, "NAME1 は霊魂になった"));
  EXPECT_FALSE(transcript.WroteAnywhere("死んだ"));
  Begin();
  Spring(14, 1, {0.9f});
  EXPECT_EQ(Status(2), status::kSoul);
}

}  // namespace
}  // namespace tavro::test
