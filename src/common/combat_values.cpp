// CCHEC3: the party's derived combat values (items worn, armour class, effective abilities).
#include "common/combat_values.hpp"

#include "scenario/game.hpp"

namespace tavro {

namespace {

namespace bf = battle_field;

constexpr int kBareArmourClass = 10;
constexpr int kUnarmouredBase = 8;
constexpr int kOverweightLowersAgility = 2;
constexpr int kAgility = 4;

// The field that records a worn item of the type; -1 for an item that is not worn by kind.
// The type is the units digit of a file's cell: a negative cell gives -1 to -9, a type of no
// kind, which would otherwise land on the member's order, target or spell.
int WornItemField(int type) {
  // Types without a field of their own share one: a large weapon records in the weapon field and a
  // large shield in the shield field. Carried items get no field, and every other type picks its
  // field by its offset from kWeapon.
  switch (CheckedIndex(type, item_type::kWeapon, item_type::kLargeShield, "item type")) {
    case item_type::kLargeWeapon: return bf::kWeapon;
    case item_type::kLargeShield: return bf::kShield;
    case item_type::kShoes: return bf::kShoes;
    case item_type::kCarried: return -1;
    default: return bf::kWeapon + type;
  }
}

void DeriveMember(Game& game, int row, int record) {
  const ScenarioTables& tables = game.state.tables;
  const CharacterRecords& records = tables.characters;
  const ItemTable& items = tables.items;
  const SystemSettings& settings = tables.settings;
  BattleMembers& members = game.state.battle_members;

  // Every field the item and skill loops below may fill starts at 0, so nothing from an earlier
  // derivation stays behind. The bonus loop further down also treats a field of 0 as holding no
  // item.
  for (int f = bf::kWeapon; f <= bf::kSpellsSealed; ++f) members.At(row, f) = 0;
  members.At(row, bf::kDamageBonus) = 0;
  members.At(row, bf::kHitBonus) = 0;
  members.At(row, bf::kShoes) = 0;

  // Abilities start from the effective values. The over-weight penalty, worn-item changes and
  // temporary changes are then applied to them, in that order.
  for (int a = 0; a < kAbilityCount; ++a) {
    members.At(row, bf::kAbilities + a) = static_cast<Number>(EffectiveAbility(tables, record, a));
  }

  const bool weights_used = settings.Get(setting::kItemWeight) == 1;
  const int overweight_rule = settings.Get(setting::kOverweightRule);
  int armour_class = kBareArmourClass;
  int weight = 0;
  bool wearing = false;
  // Only slots held as equipped count. An empty code 0 or any other held state adds no field,
  // weight or armour change.
  for (int slot = 1; slot <= ItemSlotCount(settings); ++slot) {
    const Number code = records.Cell(record, character_field::ItemSlot(slot).cell);
    if (code == 0 || slot_code::Held(code) != slot_code::kEquipped) continue;
    const int item = slot_code::Item(code);
    const int type = items.Get(item, item::kType);
    const int field = WornItemField(type);
    // A carried item (field -1) still adds its weight and armour change but does not set
    // `wearing`. When two worn items share a field, the later slot's item is the one kept.
    if (field >= 0) {
      wearing = true;
      members.At(row, field) = static_cast<Number>(item);
    }
    // Weight is summed only under rule 2. Under the other rules it stays 0, so the penalty below
    // never applies.
    if (weights_used && overweight_rule == kOverweightLowersAgility)
      weight += items.Get(item, item::kWeight);
    // For example, bare 10 with an armour change of -3 and a shield change of -1 gives 6.
    armour_class += items.Get(item, item::kArmourClassChange);
  }
  members.At(row, bf::kArmourClass) = static_cast<Number>(armour_class);

  if (settings.Get(setting::kItemWeight) != 0 && overweight_rule != 1) {
    const int capacity = CarryingCapacity(tables, record);
    // A capacity of 0 (a capacity factor of 0) has no over-weight to measure: no penalty.
    if (weight > capacity && capacity > 0) {
      // For example, capacity 100 and weight 150: INT(15) - 9 = 6, so agility drops by 6. Weight
      // 101 gives INT(10.1) - 9 = 1. Agility is floored at 0.
      const int penalty = static_cast<int>(Int(Divide(weight * 10.0, capacity))) - 9;
      Number& agility = members.At(row, bf::kAbilities + kAgility);
      agility -= static_cast<Number>(penalty);
      if (agility < 0) agility = 0;
    }
  }

  // A member with both class flags set and nothing worn by kind gets 8 - INT(level / step) in
  // place of the summed value. For example, level 9 with step 3 gives 5. A step of 0 turns the
  // rule off rather than dividing by it.
  const int class_slot = records.Get(record, character_field::kClass);
  const int level_divisor = settings.Get(setting::kUnarmouredStep);
  if (!wearing && tables.classes.Get(class_slot, class_field::kCombatSkill) == 1 &&
      tables.classes.Get(class_slot, class_field::kThiefSkill) == 1 && level_divisor > 0) {
    const int level = records.Get(record, character_field::kLevel);
    members.At(row, bf::kArmourClass) =
        static_cast<Number>(kUnarmouredBase - static_cast<int>(Int(Divide(level, level_divisor))));
  }

  // Each worn item's single ability change goes to the ability its item row names. This runs after
  // the over-weight penalty.
  for (const int field : {bf::kWeapon, bf::kArmour, bf::kHelmet, bf::kShield, bf::kGauntlets,
                          bf::kAccessory, bf::kShoes}) {
    const int item = static_cast<int>(members.At(row, field));
    if (item == 0) continue;
    const int change = items.Get(item, item::kAbilityChange);
    if (change == 0) continue;
    members.At(row, bf::kAbilities + items.Get(item, item::kChangedAbility)) +=
        static_cast<Number>(change);
  }

  for (int a = 0; a < kAbilityCount; ++a) {
    members.At(row, bf::kAbilities + a) += members.At(row, bf::kAbilityChanges + a);
  }
  // The derived copy takes the armour class only after every rule above has run.
  members.At(row, bf::kDerivedArmourClass) = members.At(row, bf::kArmourClass);
}

}  // namespace

int CarryingCapacity(const ScenarioTables& tables, int record) {
  // A capacity factor of 0 gives a capacity of 0, which the penalty check treats as no limit.
  return StoredAbility(tables.characters, record, 0) * tables.settings.Get(setting::kCarryFactor);
}

void CCHEC3(Game& game) {
  const PartyState& party = game.state.tables.party;
  const int size = PartySize(party);
  // Party positions count from 1 and BattleMembers rows from 0, so position 1 fills row 0.
  for (int position = 1; position <= size; ++position) {
    DeriveMember(game, position - 1, MemberRecord(party, position));
  }
}

}  // namespace tavro
