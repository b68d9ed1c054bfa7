// The monster list pages of the monster editor: choosing the monster to edit, and the
// click-only pick that the copy and the companion field share.
#pragma once

#include "content_editors/monster_editor_state.hpp"

namespace tavro {

// Who picks on the list, which decides the back box: "戻る" to choose the monster to edit
// and the companion, "取り消し" to choose a copy target.
enum class PickMode { kChooseMonster = 0, kCopyTarget = 1, kCompanion = 2 };

// How a pick ended: a monster clicked (its row), the next page turned (MonsterListPage moved
// on; the caller draws the page again and picks again), or the back box.
struct ListPick {
  enum class Outcome { kPicked, kNextPage, kBack };
  Outcome outcome;
  int row = 0;
};

// The list page of MonsterListPage, with the back box for the mode and the next page box
// below it; the caller prints its question.
void ShowMonsterListPage(MonsterEditor& editor, PickMode mode);

// Takes one click on the drawn page; keys are read and dropped.
ListPick PickMonsterOnListPage(MonsterEditor& editor, PickMode mode);

// The list choice of the monster to edit, on the page last shown. False when the author
// clicked "戻る": the editor is to be left.
bool ChooseMonsterFromList(MonsterEditor& editor);

}  // namespace tavro
