// CCHEC3 over class, equipment and weight cases.
#include "common/combat_values.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common_fixture.hpp"

namespace tavro {
namespace {

using test::CommonGame;
using test::MakeItem;
namespace bf = battle_field;

constexpr int kFighter = 0;       // combat skill only
constexpr int kMage = 2;          // magic spells only
constexpr int kFighterThief = 6;  // combat and thief skills

// One member (record 3) of the given class slot and level, item slots empty.
struct Member : CommonGame {
  // Column 0 of the class row gets the class's skill value plus one. Record 3 at party position 1
  // is derived into battle row 0, which Field reads.
  explicit Member(int class_slot = kFighter, int level = 1) {
    AddMember(1, 3);
    auto& t = tables();
    t.classes.Cell(class_slot, 0) = static_cast<Number>(kClassSkillValue[class_slot] + 1);
    t.characters.Set(3, character_field::kClass, class_slot);
    t.characters.Set(3, character_field::kLevel, level);
  }
  // Item n of the type in slot s, held as given, with a weight.
  void Wear(int slot, int item, int type, int ac_change = 0, int weight = 0, int held = 1) {
    MakeItem(tables(), item, type, ac_change);
    tables().items.Set(item, item::kWeight, weight);
    GiveItem(3, slot, item, held);
  }
  void ChangeAbility(int item, int ability, int change) {
    tables().items.Set(item, item::kAbilityChange, change);
    tables().items.Set(item, item::kChangedAbility, ability);
  }
  // Sets, in order: whether weights are used, the overweight rule, the carry factor and the
  // unarmoured divisor; a divisor of 0 turns the unarmoured rule off.
  void Rules(int weights, int overweight, int factor, int divisor) {
    auto& s = tables().settings;
    s.Set(setting::kItemWeight, weights);
    s.Set(setting::kOverweightRule, overweight);
    s.Set(setting::kCarryFactor, factor);
    s.Set(setting::kUnarmouredStep, divisor);
  }
  Number Field(int field) { return rows().At(0, field); }
};

// One derivation case: setup runs on a fresh member of class_slot and level, and armour_class and
// agility are the expected results.
struct ArmourCase {
  std::string name;
  std::function<void(Member&)> setup;
  int class_slot;
  int level;
  int armour_class;
  int agility;
};

TEST(CCHEC3, ArmourClassAndAgilityByClassEquipmentAndWeight) {
  // With no items, armour class and agility both start at 10. The three unarmoured levels fit 8
  // less level divided by 3, rounded down: 8 - 2 = 6, 8 - 0 = 8 and 8 - 10 = -2.
  const std::vector<ArmourCase> cases = {
      {"bare", [](Member&) {}, kFighter, 1, 10, 10},
      {"unarmoured level 7, divisor 3", [](Member& m) { m.Rules(0, 0, 0, 3); }, kFighterThief, 7, 6,
       10},
      {"unarmoured level 1", [](Member& m) { m.Rules(0, 0, 0, 3); }, kFighterThief, 1, 8, 10},
      {"unarmoured level 30", [](Member& m) { m.Rules(0, 0, 0, 3); }, kFighterThief, 30, -2, 10},
      {"unarmoured rule off", [](Member& m) { m.Rules(0, 0, 0, 0); }, kFighterThief, 7, 10, 10},
      {"unarmoured needs combat and thief skills", [](Member& m) { m.Rules(0, 0, 0, 3); }, kMage, 7,
       10, 10},
      {"any worn item ends the unarmoured rule",
       [](Member& m) {
         m.Rules(0, 0, 0, 3);
         // A worn accessory brings armour class back to 10, while a worn type 6 item in the next
         // case keeps the unarmoured 6 and its own -2 is not added.
         m.Wear(1, 20, item_type::kAccessory);
       },
       kFighterThief, 7, 10, 10},
      {"a worn item of type 6 does not, and its change is replaced",
       [](Member& m) {
         m.Rules(0, 0, 0, 3);
         m.Wear(1, 20, item_type::kCarried, -2);
       },
       kFighterThief, 7, 6, 10},
      {"type 6 adds its change outside the rule",
       [](Member& m) { m.Wear(1, 20, item_type::kCarried, -2); }, kFighter, 1, 8, 10},
      {"worn armour and shield, carried helmet, cursed gauntlets",
       [](Member& m) {
         // The expected 6 leaves out the carried helmet's -5. The next case shows that changes of
         // the same kind add up: -3 + 2 gives 9.
         m.Wear(1, 20, item_type::kArmour, -3);
         m.Wear(2, 21, item_type::kHelmet, -5, 0, 0);
         m.Wear(3, 22, item_type::kShield, -1);
         m.Wear(4, 23, item_type::kGauntlets, -4, 0, 2);
       },
       kFighter, 1, 6, 10},
      {"two armours both count",
       [](Member& m) {
         m.Wear(1, 20, item_type::kArmour, -3);
         m.Wear(2, 21, item_type::kArmour, 2);
       },
       kFighter, 1, 9, 10},
      {"weight equal to capacity",
       [](Member& m) {
         // Capacity is 10 × 10 = 100 under overweight rule 2, and 60 + 40 = 100 exactly costs no
         // agility.
         m.Rules(1, 2, 10, 0);
         m.Wear(1, 20, item_type::kArmour, 0, 60);
         m.Wear(2, 21, item_type::kHelmet, 0, 40);
       },
       kFighter, 1, 10, 10},
      {"weight 101 of 100",
       [](Member& m) {
         // Going over capacity lowers agility: 1 over gives 9, and 50 over gives 4, with the worn
         // type 6 item's weight counted.
         m.Rules(1, 2, 10, 0);
         m.Wear(1, 20, item_type::kArmour, 0, 60);
         m.Wear(2, 21, item_type::kHelmet, 0, 41);
       },
       kFighter, 1, 10, 9},
      {"weight 150 of 100, type 6 weighs too",
       [](Member& m) {
         m.Rules(1, 2, 10, 0);
         m.Wear(1, 20, item_type::kArmour, 0, 99);
         m.Wear(2, 21, item_type::kCarried, 0, 51);
       },
       kFighter, 1, 10, 4},
      {"weight 200 of 100 stops at 0",
       [](Member& m) {
         // A weight of 200 would take agility below 0, but it stops at 0.
         m.Rules(1, 2, 10, 0);
         m.Wear(1, 20, item_type::kArmour, 0, 99);
         m.Wear(2, 21, item_type::kHelmet, 0, 99);
         m.Wear(3, 22, item_type::kShield, 0, 2);
       },
       kFighter, 1, 10, 0},
      {"penalty to 0, then an agility item",
       [](Member& m) {
         // The agility item's +3 is applied after the limit, so agility rises from 0 to 3.
         m.Rules(1, 2, 10, 0);
         m.Wear(1, 20, item_type::kArmour, 0, 99);
         m.Wear(2, 21, item_type::kHelmet, 0, 99);
         m.Wear(3, 22, item_type::kShield, 0, 2);
         m.ChangeAbility(22, 4, 3);
       },
       kFighter, 1, 10, 3},
      {"carried weight does not count",
       [](Member& m) {
         m.Rules(1, 2, 10, 0);
         m.Wear(1, 20, item_type::kArmour, 0, 99);
         // Only worn weight counts: the worn 99 stays under 100 although a carried 99 is added.
         m.Wear(2, 21, item_type::kHelmet, 0, 99, 0);
       },
       kFighter, 1, 10, 10},
      {"rule 1 never lowers agility",
       [](Member& m) {
         // Rule 1 with capacity 10 and weight 99 leaves agility at 10, as do weights turned off
         // and a carry factor of 0 in the next two cases.
         m.Rules(1, 1, 1, 0);
         m.Wear(1, 20, item_type::kArmour, 0, 99);
       },
       kFighter, 1, 10, 10},
      {"weights off never lower agility",
       [](Member& m) {
         m.Rules(0, 2, 1, 0);
         m.Wear(1, 20, item_type::kArmour, 0, 99);
       },
       kFighter, 1, 10, 10},
      {"capacity 0 gives no penalty",
       [](Member& m) {
         m.Rules(1, 2, 0, 0);
         m.Wear(1, 20, item_type::kArmour, 0, 50);
       },
       kFighter, 1, 10, 10},
  };
  // Each case gets a new member, so no setup carries over into the next. Both armour-class fields
  // must hold the same value.
  for (const ArmourCase& c : cases) {
    Member m(c.class_slot, c.level);
    c.setup(m);
    CCHEC3(*m.game);
    EXPECT_EQ(m.Field(bf::kArmourClass), c.armour_class) << c.name;
    EXPECT_EQ(m.Field(bf::kDerivedArmourClass), c.armour_class) << c.name;
    EXPECT_EQ(m.Field(bf::kAbilities + 4), c.agility) << c.name;
  }
}

// Large weapon and large shield fill the weapon and shield fields. A later slot replaces an
// earlier one and takes the ability change with it.
TEST(CCHEC3, RecordsTheWornItemsByKindTheLaterSlotWinning) {
  Member m;
  m.Wear(1, 30, item_type::kWeapon);
  m.Wear(2, 31, item_type::kLargeWeapon);
  m.Wear(3, 32, item_type::kLargeShield);
  m.Wear(4, 33, item_type::kShoes);
  m.Wear(5, 34, item_type::kHelmet, 0, 0, 0);
  m.Wear(6, 35, item_type::kAccessory);
  m.Wear(7, 36, item_type::kCarried);
  m.ChangeAbility(30, 0, 5);  // replaced by item 31: no effect
  m.ChangeAbility(31, 5, 3);
  m.ChangeAbility(33, 6, -2);        // shoes count too
  m.rows().At(0, bf::kHelmet) = 99;  // left over from an earlier derivation
  CCHEC3(*m.game);
  EXPECT_EQ(m.Field(bf::kWeapon), 31);
  EXPECT_EQ(m.Field(bf::kArmour), 0);
  // The carried helmet is not recorded, and the stale 99 is cleared to 0.
  EXPECT_EQ(m.Field(bf::kHelmet), 0);
  EXPECT_EQ(m.Field(bf::kShield), 32);
  EXPECT_EQ(m.Field(bf::kGauntlets), 0);
  EXPECT_EQ(m.Field(bf::kAccessory), 35);
  EXPECT_EQ(m.Field(bf::kShoes), 33);
  // Ability 0 stays 10 because item 30's +5 went with it. Ability 5 is 10 + 3 = 13, and the shoes
  // give 10 - 2 = 8.
  EXPECT_EQ(m.Field(bf::kAbilities + 0), 10);
  EXPECT_EQ(m.Field(bf::kAbilities + 5), 13);
  EXPECT_EQ(m.Field(bf::kAbilities + 6), 8);
}

// A negative cell of a hand-edited file gives a type digit of -1 to -9, which names no kind:
// it is refused, rather than written over the member's order, target or spell.
TEST(CCHEC3, AWornItemOfANegativeTypeIsBadData) {
  for (const int cell : {-5001, -5002, -5003, -5009}) {
    Member m;
    m.Wear(1, 30, item_type::kWeapon);
    m.tables().items.Cell(30, 0) = static_cast<Number>(cell);
    // Command is set beforehand so that the check at the end shows the refused item wrote nothing
    // over it.
    m.rows().At(0, bf::kCommand) = 7;
    // CCHEC3 must throw GameError with kBadData; returning normally fails the case.
    try {
      CCHEC3(*m.game);
      ADD_FAILURE() << "column 0 of " << cell << " was taken as a type";
    } catch (const GameError& error) {
      EXPECT_EQ(error.number(), err::kBadData) << cell;
    }
    EXPECT_EQ(m.Field(bf::kCommand), 7) << cell;
  }
}

TEST(CCHEC3, AnAbilityNotInUseReadsItsPartnerButKeepsItsOwnChanges) {
  Member m;
  m.tables().characters.Set(3, character_field::Ability(0), 17);
  m.tables().characters.Set(3, character_field::Ability(1), 12);
  // Ability 1 is marked not in use, so it takes ability 0's 17 instead of its own 12, then adds
  // the item's +2 and the temporary +1: 17 + 2 + 1 = 20.
  m.tables().settings.Set(setting::AbilityInUseField(1), 0);
  m.Wear(1, 20, item_type::kArmour);
  m.ChangeAbility(20, 1, 2);
  m.rows().At(0, bf::kAbilityChanges + 1) = 1;
  CCHEC3(*m.game);
  EXPECT_EQ(m.Field(bf::kAbilities + 0), 17);
  EXPECT_EQ(m.Field(bf::kAbilities + 1), 20);
}

TEST(CCHEC3, ClearsTheSpellFieldsAddsTemporaryChangesAndKeepsTheBattleFields) {
  Member m;
  auto& row = m.rows().rows[0];
  // Every battle field is set to 7 first, so the checks below can tell cleared fields from kept
  // ones.
  for (int f = 0; f < kBattleMemberFields; ++f) row[static_cast<std::size_t>(f)] = 7;
  for (int a = 0; a < 8; ++a)
    row[static_cast<std::size_t>(bf::kAbilityChanges + a)] = static_cast<Number>(a - 3);
  CCHEC3(*m.game);
  for (const int f :
       {bf::kUnused, bf::kSpellResistance, bf::kSpellsSealed, bf::kDamageBonus, bf::kHitBonus}) {
    EXPECT_EQ(m.Field(f), 0) << "field " << f;
  }
  for (const int f : {bf::kCommand, bf::kTarget, bf::kSpell, bf::kLevelsLost, bf::kStepHitPoints,
                      bf::kHiding, bf::kBattleArmourChange}) {
    EXPECT_EQ(m.Field(f), 7) << "field " << f;
  }
  // Temporary changes a - 3 are added to each ability's base of 10. The derived armour class is 10
  // even though kBattleArmourChange holds 7.
  for (int a = 0; a < 8; ++a) EXPECT_EQ(m.Field(bf::kAbilities + a), 10 + a - 3) << "ability " << a;
  EXPECT_EQ(m.Field(bf::kDerivedArmourClass), 10);
}

TEST(CCHEC3, DerivesEveryMemberWhateverItsConditionAndNoRowBeyondTheParty) {
  Member m;
  // A dead member at position 2 is still derived into row 1, while row 2, past the party of two,
  // keeps its 99.
  m.AddMember(2, 8, 0, 10, status::kDead);
  m.tables().characters.Set(8, character_field::Ability(2), 15);
  m.rows().At(2, bf::kArmourClass) = 99;
  CCHEC3(*m.game);
  EXPECT_EQ(m.rows().At(1, bf::kAbilities + 2), 15);
  EXPECT_EQ(m.rows().At(1, bf::kArmourClass), 10);
  EXPECT_EQ(m.rows().At(2, bf::kArmourClass), 99);

  // With no party members at all, row 0 is not touched.
  CommonGame empty;
  empty.rows().At(0, bf::kArmourClass) = 42;
  CCHEC3(*empty.game);
  EXPECT_EQ(empty.rows().At(0, bf::kArmourClass), 42);
}

}  // namespace
}  // namespace tavro
