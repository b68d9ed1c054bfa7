// The monster editor's data menu: copy, delete and insert of whole monsters.
#pragma once

#include "content_editors/monster/monster_editor_state.hpp"

namespace tavro {

// Offers the three list operations on the current monster and runs one, or none; the current
// monster keeps its place number. Companions, encounter ranges and monster squares keep the
// numbers they hold, which afterwards name whatever monster stands there.
void RunMonsterDataMenu(MonsterEditor& editor);

}  // namespace tavro
