// HYOJI2 and IHYJ: a character's items as the facilities' price list and as the sheet's rows,
// with the price and weight rules the shop, the temple and the battle values share.
#pragma once

#include <cstdint>

#include "scenario/numbers.hpp"

namespace tavro {

struct Game;
struct ScenarioTables;

// ItemListMode of HYOJI2 (ControlArray 13).
enum class ItemListMode { kSell = 0, kIdentify = 1, kUncurse = 2 };

// CharmPriceModifier: +-10 around half the reference ability; 0 when the rule is off.
Number CharmPriceModifier(const ScenarioTables& tables, int record, Number reference_ability);
// The percentage of the item price that a mode pays or charges.
int PricePercentage(const ScenarioTables& tables, ItemListMode mode, Number charm_modifier);
// An item price at a percentage, as the shop and the temple compute it.
std::int64_t PriceAtPercentage(std::int64_t item_price, int percentage);
// What a service of the mode pays or charges a character for an item: the price at the mode's
// percentage, adjusted by the character's eighth ability. HYOJI2 lists the same amount.
std::int64_t ServiceAmount(const ScenarioTables& tables, ItemListMode mode, int record,
                           Number reference_ability, int item);
// EquippedWeight: the weights of the items equipped or cursed in the slots.
int EquippedWeight(const ScenarioTables& tables, int record);

// Lists the items of character ControlArray 1 with their prices in mode ControlArray 13 and
// leaves the number listed in ControlArray 17.
void HYOJI2(Game& game);
// Writes the items of character ControlArray 1 on rows 7-8 and the weights on row 6.
void IHYJ(Game& game);

}  // namespace tavro
