// The monster list pages of the monster editor: choosing the monster to edit, and the
// click-only pick that the copy and the companion field share.
#pragma once

#include <functional>
#include <optional>

#include "content_editors/monster/monster_editor_state.hpp"

namespace tavro {

// Who picks on the list, which decides the back box: "戻る" to choose the monster to edit
// and the companion, "取り消し" to choose a copy target.
enum class PickMode { kChooseMonster = 0, kCopyTarget = 1, kCompanion = 2 };

// Shows the list page of MonsterListPage with the mode's back box and the next page box,
// lets the caller print its texts, and takes clicks (keys are read and dropped) until a
// monster is picked: its row; or the back box: nothing. A page turned is drawn and picked on
// in turn, and stays MonsterListPage afterwards.
std::optional<int> PickMonsterOnListPages(MonsterEditor& editor, PickMode mode,
                                          const std::function<void()>& print_texts);

// The list choice of the monster to edit, on the page last shown. False when the author
// clicked "戻る": the editor is to be left.
bool ChooseMonsterFromList(MonsterEditor& editor);

}  // namespace tavro
