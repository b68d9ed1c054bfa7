// CCHEC and CCHEC5: items per step, poison, death and the refreshed party lines.
#include "common/party_upkeep.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common_fixture.hpp"

namespace tavro {
namespace {

using test::Columns;
using test::CommonGame;
namespace bf = battle_field;

constexpr int kArmour = 20;       // worn armour taking 3 per step
constexpr int kRing = 21;         // a ring giving 1 per step
constexpr int kHealingRing = 22;  // a ring giving 2 per step
constexpr int kCharm = 23;        // carried, gives 4 per step, bit 2048 set (only when worn)

struct Upkeep : CommonGame {
  Upkeep() {
    auto& t = tables();
    test::MakeItem(t, kArmour, item_type::kArmour);
    t.items.Set(kArmour, item::kHitPointsPerStep, -3);
    test::MakeItem(t, kRing, item_type::kAccessory);
    t.items.Set(kRing, item::kHitPointsPerStep, 1);
    test::MakeItem(t, kHealingRing, item_type::kAccessory);
    t.items.Set(kHealingRing, item::kHitPointsPerStep, 2);
    test::MakeItem(t, kCharm, item_type::kAccessory);
    t.items.Set(kCharm, item::kHitPointsPerStep, 4);
    t.items.Set(kCharm, item::kCarryEffects, 2048);
    // Display mode 0 lets CCHEC draw the party lines that the screen checks read.
    control(ca::kDisplayMode) = 0;
  }
  // The step field of a member's row holds the hit points its items give or take per step, e.g. -2
  // for the armour and ring together.
  Number Step(int position) { return rows().At(position - 1, bf::kStepHitPoints); }
};

struct StepCase {
  std::string name;
  int hp;
  int max;
  std::vector<std::pair<int, int>> items;  // item, held
  int hp_after;
  int step;
};

TEST(CCHEC, ItemsGiveAndTakeHitPointsPerStep) {
  // Worn items add up: armour and ring give -3 + 1 = -2, taking 11 to 9. At 10 of 50, a fifth,
  // that combined loss is not taken, though the armour alone still takes 10 to 7.
  const std::vector<StepCase> cases = {
      {"armour and ring above a fifth", 11, 50, {{kArmour, 1}, {kRing, 1}}, 9, -2},
      {"armour and ring at a fifth", 10, 50, {{kArmour, 1}, {kRing, 1}}, 10, -2},
      {"armour alone at a fifth", 10, 50, {{kArmour, 1}}, 7, -3},
      {"armour kills", 2, 50, {{kArmour, 1}}, 0, -3},
      {"ring heals", 5, 50, {{kHealingRing, 1}}, 7, 2},
      {"healing stops at the maximum", 49, 50, {{kHealingRing, 1}}, 50, 2},
      {"above the maximum is cut", 60, 50, {}, 50, 0},
      {"carried charm with its bit set", 5, 50, {{kCharm, 0}}, 5, 0},
      {"worn charm", 5, 50, {{kCharm, 1}}, 9, 4},
      {"cursed charm counts as worn", 5, 50, {{kCharm, 2}}, 9, 4},
      {"carried armour without the bit", 5, 50, {{kArmour, 0}}, 2, -3},
      // A file's lowest 32-bit hit points: a step's loss takes them lower, not round to the top.
      {"armour at the lowest hit points", INT32_MIN, 50, {{kArmour, 1}}, 0, -3},
  };
  // Each case starts from a fresh game with one member at position 1, record 4, and its items in
  // slots 1 upward.
  for (const StepCase& c : cases) {
    Upkeep u;
    u.AddMember(1, 4, c.hp, c.max);
    int slot = 1;
    for (const auto& [item, held] : c.items) u.GiveItem(4, slot++, item, held);
    CCHEC(*u.game);
    EXPECT_EQ(u.HitPoints(4), c.hp_after) << c.name;
    EXPECT_EQ(u.Step(1), c.step) << c.name;
    // Status becomes status::kDead exactly when hit points reach 0, and status::kWell otherwise.
    EXPECT_EQ(u.Status(4), c.hp_after == 0 ? status::kDead : status::kWell) << c.name;
  }
}

TEST(CCHEC, ACarriedItemOfType6WorksWhateverItsBit) {
  Upkeep u;
  u.tables().items.Set(kCharm, item::kType, item_type::kCarried);
  u.AddMember(1, 4, 5, 50);
  u.GiveItem(4, 1, kCharm, 0);
  CCHEC(*u.game);
  // With type item_type::kCarried, the charm's +4 applies while it is only carried, taking 5 to 9
  // despite bit 2048.
  EXPECT_EQ(u.HitPoints(4), 9);
}

struct PoisonCase {
  int max;
  int hp;
  int setting_digits;  // digits 1-2 of element 74
  float draw;
  int reference;  // ControlArray element 23
  int hp_after;
};

TEST(CCHEC, PoisonEatsAShareOfTheMaximum) {
  // Resistance 10 x 2 + 10 = 30 against draw x (reference x 5 + 10).
  const std::vector<PoisonCase> cases = {
      {35, 20, 0, 0.5f, 20, 17},     // 10 %: 3
      {35, 20, 0, 0.1f, 20, 18},     // resisted: INT(3 x 2 / 3) = 2
      {5, 4, 0, 0.5f, 20, 3},        // INT(0.5) = 0 becomes 1
      {50, 50, 90, 0.5f, 20, 0},     // 100 %
      {300, 100, 91, 0.5f, 20, 97},  // 1 %
      {300, 100, 99, 0.9f, 20, 73},  // 9 %
      {30, 20, 10, 0.5f, 20, 14},    // 20 %
  };
  for (const PoisonCase& c : cases) {
    Upkeep u;
    u.AddMember(1, 4, c.hp, c.max, 1001);
    // Multiplying by 10 places the digits above the ones place, so 91 becomes 910 in element 74.
    u.tables().settings.Cell(74) = static_cast<Number>(c.setting_digits * 10);
    u.control(ca::kReferenceAbility) = static_cast<Number>(c.reference);
    // The scripted draw feeds the resistance test above. 0.5 x 110 = 55 is not under 30, so it is
    // not resisted, while 0.1 x 110 = 11 is resisted.
    u.game->random().Script({c.draw});
    CCHEC(*u.game);
    EXPECT_EQ(u.HitPoints(4), c.hp_after) << c.max << " " << c.setting_digits << " " << c.draw;
    // A member killed here is redrawn by the panel, where the dead show no poison mark.
    if (c.hp_after > 0) {
      // Column 54 of position 1's line shows "-" for these surviving poisoned members.
      EXPECT_EQ(Columns(u.screen(), 16, 54, 1), "-");
    }
  }
}

TEST(CCHEC, HealingItemsKeepAPoisonedMemberAlive) {
  Upkeep u;
  u.AddMember(1, 4, 3, 50, 1001);
  u.tables().settings.Cell(74) = 0;
  u.GiveItem(4, 1, kHealingRing, 1);
  u.control(ca::kReferenceAbility) = 20;
  u.game->random().Script({0.5f});  // poison 5, cut to 2
  CCHEC(*u.game);
  // The poison's 2 and the ring's 2 cancel, leaving 3 hit points and the poisoned status.
  EXPECT_EQ(u.HitPoints(4), 3);
  EXPECT_EQ(u.Status(4), 1001);
  // Column 54 reads "+" here, followed by the hit points and the maximum.
  EXPECT_EQ(Columns(u.screen(), 16, 54, 12), "+   3 / 50  ");
}

TEST(CCHEC, ADeathReordersThePartyAfterEveryMemberIsDone) {
  Upkeep u;
  u.AddMember(1, 4, 3, 50, 1001);
  u.AddMember(2, 5, 10, 50);
  u.GiveItem(5, 1, kHealingRing, 1);
  u.control(ca::kReferenceAbility) = 20;
  u.game->random().Script({0.5f});
  // Record 4 loses 10 % of 50 = 5 to the poison, more than its 3, and dies. Record 5 gains 2 from
  // its ring.
  CCHEC(*u.game);
  EXPECT_EQ(u.Status(4), status::kDead);
  EXPECT_EQ(u.HitPoints(4), 0);
  EXPECT_EQ(u.HitPoints(5), 12);  // the second member had its step before the reorder
  EXPECT_EQ(MemberRecord(u.tables().party, 1), 5);
  // The dead record 4 moves behind record 5 only after both have had their step.
  EXPECT_EQ(MemberRecord(u.tables().party, 2), 4);
  EXPECT_EQ(u.Step(1), 2);                            // rows follow the members
  EXPECT_EQ(Columns(u.screen(), 17, 69, 4), "死亡");  // CCHEC2's panel
}

TEST(CCHEC, TheDeadGetZeroHitPointsAndNoMark) {
  Upkeep u;
  u.AddMember(1, 4, 7, 40, status::kSoul);
  u.GiveItem(4, 1, kHealingRing, 1);
  // A stale step value shows that CCHEC sets a dead member's step to 0 rather than leaving it.
  u.rows().At(0, bf::kStepHitPoints) = 5;
  u.screen().Locate(54, 16);
  u.screen().Print("*");
  CCHEC(*u.game);
  EXPECT_EQ(u.HitPoints(4), 0);
  EXPECT_EQ(u.Status(4), status::kSoul);
  EXPECT_EQ(u.Step(1), 0);
  // The "*" already at column 54 stays, so the dead get no mark, while the hit points read 0 of
  // 40.
  EXPECT_EQ(Columns(u.screen(), 16, 54, 12), "*   0 / 40  ");

  CCHEC5(*u.game);  // CCHEC5 does not look at the condition
  // CCHEC5 recomputes the step from the worn ring alone and leaves the hit points at 0.
  EXPECT_EQ(u.Step(1), 2);
  EXPECT_EQ(u.HitPoints(4), 0);
}

TEST(CCHEC, WritesNothingWhileTheDisplayHidesTheParty) {
  // Each pair is a display mode and a test play value. Modes 2 and 5, or test play 3 under mode 0,
  // each hide the party lines.
  for (const auto& [mode, test_play] : std::vector<std::pair<int, int>>{{2, 0}, {5, 0}, {0, 3}}) {
    Upkeep u;
    u.control(ca::kDisplayMode) = static_cast<Number>(mode);
    u.control(ca::kTestPlay) = static_cast<Number>(test_play);
    u.AddMember(1, 4, 5, 50);
    u.GiveItem(4, 1, kArmour, 1);
    CCHEC(*u.game);
    // Hit points still change (5 - 3 = 2) even though nothing is written.
    EXPECT_EQ(u.HitPoints(4), 2);
    for (int row = 0; row < 24; ++row) EXPECT_EQ(u.screen().GridRow(row), "") << mode;
  }
}

TEST(CCHEC, AnEmptyPartyOnlySetsTheColour) {
  Upkeep u;
  u.screen().SetTextColour(1);
  u.rows().At(0, bf::kStepHitPoints) = 4;
  CCHEC(*u.game);
  CCHEC5(*u.game);
  EXPECT_EQ(u.screen().TextColour(), 6);
  // CCHEC5 leaves a stale step value in row 0 alone when the party is empty.
  EXPECT_EQ(u.Step(1), 4);
}

}  // namespace
}  // namespace tavro
