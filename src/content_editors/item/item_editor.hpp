// ITEM: the scenario maker's item editor.
#pragma once

namespace tavro {

struct Game;

// Opens on the item list, then shows one of items 1-360 at a time as a sheet of fields, steps
// through the items and runs each field's page; returns when the author leaves ("0", the top
// strip, or the list's "戻る"). Edits ItemTable, ItemNames, both shop stocks, the items' cells
// of MonsterTable, the characters' item slots and the word of item type 7 in memory; saves
// nothing.
void ITEM(Game& game);

}  // namespace tavro
