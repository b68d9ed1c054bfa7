// LOOK2: the scenario maker's character editor.
#pragma once

namespace tavro {

struct Game;

// Shows record EditorParams 8 (0-19) of the roster as a sheet of fields and sets any of them
// freely, free of the rules of character creation; returns when the author leaves ("0" or the
// box "0   戻る"). Edits CharacterRecords, CharacterNames and CharacterPurse in memory; saves
// nothing.
void LOOK2(Game& game);

}  // namespace tavro
