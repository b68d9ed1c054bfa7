// What the feature dialogs share: the layers of the edited slot and the writes that keep a
// layer's low two digits (in the first slot the cell's wall codes and room state).
#pragma once

#include <string>

#include "scenario/numbers.hpp"

namespace tavro {

struct Game;

// Layer k (0-3) of the edited slot (EditSlot) of the cursor cell.
Number& SlotLayer(Game& game, int k);
// The layer's parameter set above its low two digits.
void WriteSlotParameter(Game& game, int k, int parameter);
// The layer's parameter cleared; its low two digits stay.
void ClearSlotParameter(Game& game, int k);
// INT(layer / 100), the parameter a layer holds. Hundreds beyond 32 bits, which only a
// hand-edited floor holds, name no row: they are the number error 6, never a wrapped value.
int SlotParameter(Game& game, int k);

// "現在は未設定" or "現在は" and the item's name, for an item number kept in a layer; a number
// with no item row (a parameter another feature left) counts as not set.
std::string CurrentItemLine(Game& game, int item);
// The same for a monster row (0-359).
std::string CurrentMonsterLine(Game& game, int monster_row);

// One item question over the item picker, from its first page and asked again over each new
// page, with no "無し": row 21 blanked, the question in white from a column of it, and the
// current item's line in yellow at column 20 of row 22.
int AskSquareItem(Game& game, int column, const char* question, int current_item);

// A column of `count` choice boxes 30 units high at a pitch of 36 from y `top`, from x `left`
// to `right`: waits until the key "1"-"9" of a box or a click on a box, outline included,
// chooses one, and returns its number (1-count). Clicks between or beside the boxes and
// other keys are ignored.
int ChooseFromBoxColumn(Game& game, int left, int right, int top, int count);

// A one-character key in upper case, or 0 for any other key (Enter, a cursor key).
char KeyUpper(const std::string& key);

// The end of the dialogs that cover the map: the window cleared, the map drawn, and the
// feature editor again.
void RedrawMapAfterDialog(Game& game);

}  // namespace tavro
