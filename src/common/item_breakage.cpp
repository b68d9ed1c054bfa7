// ITBR: an item that breaks on use becomes its after-break item.
#include "common/item_breakage.hpp"

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

void ITBR(Game& game) {
  ScenarioTables& tables = game.state.tables;
  const int record = ToInteger(game.control(ca::kCurrentCharacter));
  const int slot = ToInteger(game.control(ca::kBreakingItemSlot));
  Number& code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
  const int broken_into = tables.items.Get(slot_code::Item(code), item::kAfterBreakItem);
  const bool identified =
      slot_code::Identified(code) || tables.settings.Get(setting::kItemUnidentifiedOff) == 1;
  // A broken item is carried, not worn: a cursed item that breaks no longer binds its owner.
  code = slot_code::Make(broken_into, slot_code::kCarried, identified);
}

}  // namespace tavro
