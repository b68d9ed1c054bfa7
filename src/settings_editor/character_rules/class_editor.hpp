// The class editor's shared parts: the chosen class, its table rows, and the two page menus.
#pragma once

#include <string>

#include "settings_editor/editor_page.hpp"

namespace tavro {

struct Game;
struct ScenarioTables;

namespace settings_editor {

struct ClassEditor {
  Game& game;
  EditorState& state;
  int slot = 0;          // the chosen class k
  bool editing = false;  // once a class is chosen the list shows names only
};

// The text row of class slot c.
inline int ClassRow(int slot) { return slot + 4; }
bool ClassInUse(const ScenarioTables& tables, int slot);

// Blanks text rows 19-23 and the band y 360-431.
void ClearClassMessageArea(Game& game);
// The class's name at column 17 of its row, yellow when in use, red when not.
void PrintClassName(Game& game, int slot);
// The table of the open page, with keys and boxes unless a class is being edited.
void DrawClassTable(ClassEditor& editor);
// Page one's sex marks of a class (columns 71 and 75) in a colour.
void PrintClassSexMarks(Game& game, int slot, int colour);
// The sex headings and every class's marks in yellow, over the experience preview.
void PrintAllClassSexMarks(Game& game);
// The heading of the sex limit and alignment dialogs: the message area cleared, the class's
// name at column 15 and the question at column 30 of row 20.
void ShowClassQuestion(Game& game, int slot, const char* question);
// The "(現在 name を変更中)" line.
void PrintEditingLine(Game& game, int column, int row, int slot);

// Page one: its table, its menu and its six dialogs.
void DrawClassPageOneTable(ClassEditor& editor);
void ShowClassPageOneMenu(ClassEditor& editor);
// Items 4 and 5 of page one, with the experience preview and the level cap.
void EditLevelTwoExperience(ClassEditor& editor);
void EditGrowthFactor(ClassEditor& editor);

// Page two: its table and its menu.
void DrawClassPageTwoTable(ClassEditor& editor);
void ShowClassPageTwoMenu(ClassEditor& editor);

}  // namespace settings_editor
}  // namespace tavro
