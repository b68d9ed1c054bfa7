// The item editor's pages: its sheet, the item list and its operations, the carry-effect page,
// the value choosers and the field routines that the shell hands each ItemFieldCode to.
#pragma once

#include <functional>
#include <optional>

#include "content_editors/item/item_editor_state.hpp"

namespace tavro {

// The sheet of the current item, over a window the caller has cleared.
void DrawItemSheet(ItemEditor& editor);
// The carry digit of ItemCarryEffects bit b at the cursor, in text colour 3, then colour 6.
void ShowCarryEffectDigit(ItemEditor& editor, int bit);

// The box that leaves a list page without an item: "戻る" or "取り消し".
enum class ListBack { kBack, kCancel };
// Shows the list page of the editor's list page with the back box, the next page box and the
// keyboard hint at a column of row 23, lets the caller print its prompt, and takes clicks
// (keys are dropped) until an item is picked: its number; or the back box: nothing. A page
// turned stays the editor's list page.
std::optional<int> PickItemOnListPages(ItemEditor& editor, ListBack back, int hint_column,
                                       const std::function<void()>& print_prompt);

// The item list or the typed item number. False when the list's "戻る" ends the editor.
bool ChooseItem(ItemEditor& editor);
// The copy, delete and insert page of the current item (2-360).
void ItemDataCopy(ItemEditor& editor);

// The carry-effect page of the current item, or of items 1-120 in its all-items mode; leaves
// the entry mode as its last input set it.
void EditCarryEffects(ItemEditor& editor);

// A value chosen, and whether the all-items mode was on when it was.
struct ItemValueChoice {
  int value = 0;
  bool all_items = false;
};
// SENTAK's grid with the all-items box, or SENTAK's typed entry at a text column and row.
ItemValueChoice ChooseValueWithAllItems(ItemEditor& editor, int lowest, int highest, bool typed,
                                        int column = 0, int row = 0);
// The click-only grid of the negatives -1 to -negatives above lowest-highest (0-100), with
// the all-items box when asked for.
struct SignedRange {
  int negatives = 0;
  int lowest = 0;
  int highest = 0;
  bool all_items_box = false;
};
ItemValueChoice ChooseSignedValue(ItemEditor& editor, const SignedRange& range);

// Names, type, price and stock.
void EditItemName(ItemEditor& editor);
void EditItemType(ItemEditor& editor);
void EditItemPrice(ItemEditor& editor);
void EditInitialStock(ItemEditor& editor);
// Who may equip the item.
void ToggleClassEquip(ItemEditor& editor);
void EditAlignmentRestriction(ItemEditor& editor);
void EditSexRestriction(ItemEditor& editor);
void ToggleRaceEquip(ItemEditor& editor);
// Armour class, damage, ability change, attacks, critical hit and hit points per step.
void EditArmourClassChange(ItemEditor& editor);
void EditDamageDice(ItemEditor& editor);
void EditAbilityChange(ItemEditor& editor);
void EditItemAttacks(ItemEditor& editor);
void EditItemCritical(ItemEditor& editor);
void EditItemHpPerStep(ItemEditor& editor);
// The spell and the miracle on use, their break chances and the item left after breaking.
void EditItemUseSpell(ItemEditor& editor);
void EditItemUseBreak(ItemEditor& editor);
void EditItemMiracle(ItemEditor& editor);
void EditItemMiracleBreak(ItemEditor& editor);
void EditItemAfterBreak(ItemEditor& editor);
// Range, weight, curse, acquisition difficulty and the protections against monster kinds.
void ToggleItemRange(ItemEditor& editor);
void EditItemWeight(ItemEditor& editor);
void ToggleItemCurse(ItemEditor& editor);
void EditItemDifficulty(ItemEditor& editor);
void ToggleItemKindProtection(ItemEditor& editor);
// The protections: spells, the six kinds of harm, critical special attacks and corrosion.
void EditSpellProtection(ItemEditor& editor);
void ToggleResistance(ItemEditor& editor);
void ToggleCriticalProtection(ItemEditor& editor);
void ToggleCorrosionProtection(ItemEditor& editor);

}  // namespace tavro
