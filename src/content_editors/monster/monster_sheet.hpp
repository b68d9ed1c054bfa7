// The monster record sheet: every field of the current monster on one screen, each line
// beginning with the key of its field.
#pragma once

#include "content_editors/monster/monster_editor_state.hpp"

namespace tavro {

// Draws the sheet of the current monster in text only (no boxes, heading or menu), with
// the AttackCount the record screen read. With SheetWithPictures set and monster pictures
// in use it also draws the two pictures; a picture that cannot be loaded or drawn leaves
// its box empty and the sheet goes on.
void ShowMonsterSheet(MonsterEditor& editor);

// The three weights of the current monster's attack pattern at the cursor, "2 : 2 : 2";
// nothing for a pattern no editor stores.
void ShowAttackPatternWeights(MonsterEditor& editor);

// The sheet's last two lines, the identified and the unidentified picture, with the
// pictures themselves when the sheet draws them.
void ShowMonsterPictureLines(MonsterEditor& editor);

}  // namespace tavro
