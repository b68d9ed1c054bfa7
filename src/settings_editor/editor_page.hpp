// What every page of the settings editor shares: SYSTM's own state, the wait and its keys,
// the colours, the drawing helpers, the yes/no keys and the typed numbers.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/click_box.hpp"
#include "scenario/numbers.hpp"
#include "scenario/settings.hpp"

namespace tavro {

struct Game;

namespace settings_editor {

// SYSTM's own state: zero at every call of SYSTM, kept while the author moves between the
// menu and the pages of that call.
struct EditorState {
  // ChosenByKey: 1 when the last choice of a menu was made with a key, 0 with a click. The
  // dialogs that ask for a number from a long range type it after a key and click it after a
  // click.
  int chosen_by_key = 0;
  // ClassPage: 0 the class editor's page one, 1 its page two.
  int class_page = 0;
};

// Text colours of the grid.
inline constexpr int kTextRed = 2;
inline constexpr int kTextMagenta = 3;
inline constexpr int kTextGreen = 4;
inline constexpr int kTextYellow = 6;
inline constexpr int kTextWhite = 7;
// Drawing colours of the plane.
inline constexpr int kBlack = 0;
inline constexpr int kPixelRed = 5;
inline constexpr int kPixelYellow = 13;

// The two colours of everything that is in use or not.
inline int TextColourOf(bool in_use) { return in_use ? kTextYellow : kTextRed; }
inline int PixelColourOf(bool in_use) { return in_use ? kPixelYellow : kPixelRed; }

// What a key or click answers when it chooses nothing.
inline constexpr int kNoChoice = -1000;

// One answer of the wait: a key, or a left click at (x, y).
struct Answer {
  bool click = false;
  std::string key;
  int x = 0;
  int y = 0;

  // The key k exactly.
  bool Is(std::string_view k) const { return !click && key == k; }
  // A letter key in either case.
  bool IsLetter(char upper) const;
  // The value of a digit key, -1 for anything else.
  int Digit() const;
  // The place of a letter key from first to last (upper case given, either case taken),
  // -1 for anything else.
  int LetterFrom(char first, char last) const;
  // A click inside the box.
  bool ClickIn(const ClickBox& box) const { return click && box.Contains(x, y); }
};

// The settings editor's wait: ControlArray element 33 cleared, the click event on, the
// keyboard polled every 10 ms until a key or a click comes. A key switches the event off.
Answer WaitAnswer(Game& game);
// A wait that takes clicks only: keys are read and dropped.
Answer WaitClick(Game& game);

// The summary pages, one item per text row. Their keys: "1"-"9" items 1-9, "A"-"N" items
// 10-23 and "P" item 24 in either case, "0", "O" and "o" kBackToMenu, anything else kNoChoice.
// A click from x 8 to `right` chooses the item of its row, INT(y / 18) + 1.
inline constexpr int kBackToMenu = 0;
int SummaryItemOfKey(const Answer& answer);
int SummaryItemOfClick(const Answer& answer, int right);

// The key of the n-th entry of a list (n from 0): "1"-"9", then "A", "B", ...
std::string KeyName(int n);

// The yes/no keys of the settings editor's questions: "Y", "y", "+" and "5" say yes, "N",
// "n", "-" and "0" say no.
enum class YesNo { kNeither, kYes, kNo };
YesNo YesNoKey(const Answer& answer);

// The range hint of a typed number: "Input a - b".
std::string InputRange(int lowest, int highest);

// A typed reply taken as one data-file item, and the number it begins with.
struct TypedValue {
  std::string text;
  bool is_number = false;
  // The number in single precision; a number too large for it is infinite, so that every
  // range refuses it.
  Number value = 0;
};
// Reads a typed line at the cursor, or at (column, row).
TypedValue ReadValue(Game& game);
TypedValue ReadValueAt(Game& game, int column, int row);
// The whole part of a typed number (infinite stays infinite).
Number WholePart(Number value);
// Whether value lies in lowest-highest.
inline bool InRange(Number value, Number lowest, Number highest) {
  return value >= lowest && value <= highest;
}

// A number from lowest to highest by the hand of the last choice: typed at (column, row) after
// a key, on SENTAK's grid after a click. Its whole part: a typed fraction is dropped.
int AskNumber(Game& game, const EditorState& state, int lowest, int highest, int column, int row);

// A name dialog: the prompt (white) at (column, row) and a typed reply after it, asked again
// while the reply is empty and there is no name yet. A reply becomes the name cut to `bytes`
// (a lone lead byte dropped); an empty one keeps the name.
void AskName(Game& game, int column, int row, std::string_view prompt, std::string& name, int bytes);

// Waits until `choose` makes a choice of an answer; a key or click that chooses nothing
// (kNoChoice) starts the wait again.
template <class Choose>
int WaitForChoice(Game& game, Choose choose) {
  for (;;) {
    const int choice = choose(WaitAnswer(game));
    if (choice != kNoChoice) return choice;
  }
}

// Writing on the grid and the plane.
void PrintText(Game& game, int column, int row, int colour, std::string_view text);
void PrintBlanks(Game& game, int column, int row, int count);
void DrawLabel(Game& game, int x, int y, int colour, std::string_view text, int mx = 1,
               int my = 1);
void DrawChoiceBox(Game& game, int x1, int y1, int x2, int y2);
inline void DrawChoiceBox(Game& game, const ClickBox& box) { DrawChoiceBox(game, box.x1, box.y1, box.x2, box.y2); }
void Erase(Game& game, int x1, int y1, int x2, int y2);

// A line made of texts that start at the given cp932 byte columns, blanks between them.
std::string LineOf(std::initializer_list<std::pair<int, std::string_view>> pieces);

// Pauses for a number of hundredths of a second (a refusal's message time).
void Pause(Game& game, int hundredths);

// The pages' switches: a digit setting that alternates between 0 and 1, and a whole element
// that becomes `sum` minus itself (1 minus itself alternates 0 and 1, 3 minus itself 1 and 2).
// A difference beyond 32 bits, from a file's stray value, is the number error 6.
void FlipSetting(SystemSettings& settings, SettingField field);
void ComplementSetting(SystemSettings& settings, SettingField field, int sum = 1);

// A refusal: the text in magenta at (column, row) for one second, then blanked.
void ShowRefusal(Game& game, int column, int row, std::string_view text);

}  // namespace settings_editor
}  // namespace tavro
