// Pieces every monster field dialog is made of: the prompt rows, the strips of numbered
// boxes, typed entries, the number chooser and the yes/no flags.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/click_box.hpp"
#include "content_editors/editor_answers.hpp"
#include "content_editors/monster/monster_editor_state.hpp"

namespace tavro {

// Text rows 22 and 23, where the dialogs on the record sheet ask their questions.
inline constexpr int kMonsterPromptRow = 22;
inline constexpr int kMonsterHintRow = 23;
inline constexpr int kMonsterQuestionColumn = 11;
inline constexpr int kMonsterHintColumn = 19;

// Blanks rows 22-23 (columns 0-78), leaves text colour 6 and blacks the band y 396-431.
void ClearMonsterPromptRows(MonsterEditor& editor);

// The position of the click that a wait has just taken.
ClickPoint LastClick(const MonsterEditor& editor);

// The box as every choice is drawn: a white outline, grey inside.
void DrawChoiceBox(MonsterEditor& editor, const ClickBox& box);

// Prints a text at a cell in a text colour, which stays set.
void PrintInColour(MonsterEditor& editor, int column, int row, int colour, std::string_view text);

// A strip of numbered boxes on row 23: the box of value v spans x a + 40v to a + 40v + 32.
struct ValueStrip {
  int left;  // a
  int lowest;
  int highest;
};
void DrawValueStrip(MonsterEditor& editor, const ValueStrip& strip);
// The value of the box a click at (x, y) falls in; nothing for a gap or outside the strip.
std::optional<int> StripValueAt(const ValueStrip& strip, int x, int y);

// A value taken from a strip by a click on its box or by its digit key ("0" for 0); other
// keys and clicks are ignored and the wait goes on.
Answer WaitStripValue(MonsterEditor& editor, const ValueStrip& strip);

// The choice of a key on a screen of `count` numbered choices keyed "1"-"9", then "A", "B",
// ... in either case: 0 for "1", 9 for "A"; nothing for any other key.
std::optional<int> ChoiceOfKey(const std::string& key, int count);

// Prints the prompt in white at a cell and reads the typed entry behind it.
TypedEntry ReadMonsterEntry(MonsterEditor& editor, int column, int row, std::string_view prompt);
// The typed entry step of the prompt rows: blanks them, shows the hint at column hint_column
// of row 23 and asks the question at column 11 of row 22.
TypedEntry AskOnPromptRows(MonsterEditor& editor, int hint_column, std::string_view hint,
                           std::string_view question);

// Flips a yes/no flag of the current monster and returns its new value. A flag holding more
// than 1 (generated scenarios have such monsters) counts as yes and becomes 0.
int ToggleMonsterFlag(MonsterEditor& editor, MonsterField flag);

// The stored digits of a field, without its encoding: for codes that the sheet shows by the
// code itself (a stored 9 of the intelligence means no word at all).
int StoredCode(const MonsterEditor& editor, MonsterField field);

}  // namespace tavro
