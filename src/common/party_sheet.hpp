// HYOJI7: the detailed party sheet, one framed band of two rows per member.
#pragma once

namespace tavro {

struct Game;

// Clears the window and draws member i in rows 3(i - 1) and 3(i - 1) + 1 with experience,
// gold, the abilities in use and the spell resources left.
void HYOJI7(Game& game);

}  // namespace tavro
