// ITBR: an item that breaks on use becomes its after-break item.
#pragma once

namespace tavro {

struct Game;

// Turns the item in slot ControlArray 11 of character ControlArray 1 into its after-break
// item, carried, keeping whether it was identified.
void ITBR(Game& game);

}  // namespace tavro
