// MONST: the scenario maker's monster editor.
#pragma once

namespace tavro {

struct Game;

// Opens on the monster list, then shows one of the 360 monster records at a time with a box
// for each of its 45 fields, steps through them and runs each field's dialog; returns when
// the author leaves ("0", the top strip, or the list's "戻る"). Edits MonsterTable,
// MonsterNames and the monsters' frequency digits of ItemTable in memory; saves nothing.
//
// Its only trap is the one around each picture's load and draw on the record sheet. Every
// other error leaves MONST as a GameError for the caller's trap: the maker's main menu runs
// MONST under its own error handler, which is in force again when MONST returns.
void MONST(Game& game);

}  // namespace tavro
