// Pieces every monster field dialog is made of: the prompt rows, the strips of numbered
// boxes, typed entries, the number chooser and the yes/no flags.
#include "content_editors/monster_dialog_parts.hpp"

#include <cmath>
#include <limits>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/number_chooser.hpp"
#include "common/typed_reply.hpp"
#include "scenario/control_array.hpp"
#include "scenario/wait.hpp"

namespace tavro {

namespace {

constexpr int kPromptBandTop = 396;
constexpr int kStripTop = 414;
constexpr int kStripBottom = 431;
// Box v of a strip starts at left + 40 * v and is 32 wide, so neighbouring boxes are 8 pixels
// apart.
constexpr int kStripPitch = 40;
constexpr int kBoxWidth = 32;
constexpr int kClearedColumns = 79;

}  // namespace

void ClearMonsterPromptRows(MonsterEditor& editor) {
  auto& screen = editor.screen();
  // Both text rows are blanked and the colour is reset to the sheet colour, so a later print that
  // sets no colour of its own comes out in it.
  PrintBlanksAt(screen, 0, kMonsterPromptRow, kClearedColumns);
  PrintBlanksAt(screen, 0, kMonsterHintRow, kClearedColumns);
  screen.SetTextColour(kSheetColour);
  screen.FillBox(0, kPromptBandTop, platform::Screen::kWidth - 1, platform::Screen::kHeight - 1,
                 kBlackFill);
}

ClickPoint LastClick(const MonsterEditor& editor) {
  // These are the coordinates of the latest click as the control array holds them, which have
  // meaning only after WaitKeyOrClick reported a click.
  return {ToInteger(editor.game.control(ca::kClickX)), ToInteger(editor.game.control(ca::kClickY))};
}

void DrawChoiceBox(MonsterEditor& editor, const ScreenBox& box) {
  DrawFramedBox(editor.screen(), box.x1, box.y1, box.x2, box.y2);
}

void PrintInColour(MonsterEditor& editor, int column, int row, int colour, std::string_view text) {
  editor.screen().SetTextColour(colour);
  PrintAt(editor.screen(), column, row, text);
}

void DrawValueStrip(MonsterEditor& editor, const ValueStrip& strip) {
  auto& screen = editor.screen();
  for (int v = strip.lowest; v <= strip.highest; ++v) {
    const int x = strip.left + kStripPitch * v;
    // With left 152 and v 3, the box runs from x 272 to 304 and its label starts at 264.
    DrawFramedBox(screen, x, kStripTop, x + kBoxWidth, kStripBottom);
    // The label's sign blank stands left of the box, so the digit is in its middle.
    screen.DrawText(x - 8, kStripTop, 2, 1, kLabelColour, JoinedNumberText(v));
  }
}

std::optional<int> StripValueAt(const ValueStrip& strip, int x, int y) {
  // No lower edge is tested, so any click at or below y 414 inside a box's columns counts. A click
  // in the 8-pixel gap, such as x 310 for left 152, picks nothing.
  if (y < kStripTop) return std::nullopt;
  for (int v = strip.lowest; v <= strip.highest; ++v) {
    const int left = strip.left + kStripPitch * v;
    if (x >= left && x <= left + kBoxWidth) return v;
  }
  return std::nullopt;
}

int WaitForChoice(MonsterEditor& editor, const std::function<int(ClickPoint)>& by_click,
                  const std::function<int(const std::string&)>& by_key) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(editor.game);
    const int choice = input.click ? by_click(LastClick(editor)) : by_key(input.key);
    // A negative result from either callback means the input is ignored. The callbacks therefore
    // use -1 for rejection, and only values of 0 or more come back.
    if (choice >= 0) return choice;
  }
}

int DigitOfKey(const std::string& key) {
  // Every key that is no digit reads as 0, so only the key "0" itself gives 0.
  const int digit = KeyValue(key);
  return digit == 0 && key != "0" ? -1 : digit;
}

StripChoice WaitStripValue(MonsterEditor& editor, const ValueStrip& strip) {
  StripChoice choice;
  choice.value = WaitForChoice(
      editor,
      [&](ClickPoint p) {
        // Each callback sets by_key, and the loop ends on the accepted input, so the flag left
        // behind belongs to that input.
        choice.by_key = false;
        return StripValueAt(strip, p.x, p.y).value_or(-1);
      },
      [&](const std::string& key) {
        choice.by_key = true;
        const int digit = DigitOfKey(key);
        return digit >= strip.lowest && digit <= strip.highest ? digit : -1;
      });
  return choice;
}

int ChoiceOfKey(const std::string& key, int count) {
  int choice = -1;
  if (key.size() == 1) {
    const char c = key[0];
    // Keys 1-9 give 0-8 and letters of either case give 9 onward, so A is 9 and Z is 34. With
    // count 12, C (11) is taken and D (12) is refused, and the key 0 is never a choice.
    if (c >= '1' && c <= '9') choice = c - '1';
    if (c >= 'A' && c <= 'Z') choice = 9 + (c - 'A');
    if (c >= 'a' && c <= 'z') choice = 9 + (c - 'a');
  }
  return choice < count ? choice : -1;
}

std::optional<Number> TypedEntry::Single() const {
  // The range is checked before the cast, because converting a value the destination type cannot
  // hold is undefined in C++. Infinities and NaN are refused as well.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<Number>::max()) {
    return std::nullopt;
  }
  return static_cast<Number>(number);
}

std::optional<int> TypedEntry::WholeWithin(int lowest, int highest) const {
  const auto value = Single();
  if (!value) return std::nullopt;
  const Number whole = Int(*value);
  // The bounds are compared with the value Int gives, not with the number as typed.
  if (whole < static_cast<Number>(lowest) || whole > static_cast<Number>(highest)) {
    return std::nullopt;
  }
  return static_cast<int>(whole);
}

std::optional<int> TypedEntry::ZeroOrWithin(int highest) const {
  // Only the exact text "0" gives zero. Any other entry must lie from 1 to highest before Int, so
  // "00" or 0.5 is refused.
  if (text == "0") return 0;
  const auto value = Single();
  if (!value || *value < 1 || *value > static_cast<Number>(highest)) return std::nullopt;
  return static_cast<int>(Int(*value));
}

TypedEntry ReadMonsterEntry(MonsterEditor& editor, int column, int row, std::string_view prompt) {
  PrintInColour(editor, column, row, kPromptColour, prompt);
  TypedEntry entry;
  entry.text = ReadTypedReply(editor.game);
  entry.number = TypedNumber(entry.text);
  return entry;
}

TypedEntry AskOnPromptRows(MonsterEditor& editor, int hint_column, std::string_view hint,
                           std::string_view question) {
  ClearMonsterPromptRows(editor);
  PrintAt(editor.screen(), hint_column, kMonsterHintRow, hint);
  return ReadMonsterEntry(editor, kMonsterQuestionColumn, kMonsterPromptRow, question);
}

int ChooseMonsterNumber(MonsterEditor& editor, int lowest, int highest, bool typed, int column,
                        int row) {
  Game& game = editor.game;
  // The bounds go into the editor block and the click mode into the control array before SENTAK
  // runs. Its answer is then read back from kChooserResult.
  game.state.editor[ep::kChooserMinimum] = static_cast<Number>(lowest);
  game.state.editor[ep::kChooserMaximum] = static_cast<Number>(highest);
  if (typed) {
    game.control(ca::kClickFlag) = ca::kClickTypedEntry;
    game.control(ca::kTypedEntryColumn) = static_cast<Number>(column);
    game.control(ca::kTypedEntryRow) = static_cast<Number>(row);
  } else {
    game.control(ca::kClickFlag) = ca::kClickArmed;
  }
  SENTAK(game);
  return static_cast<int>(Int(game.state.editor[ep::kChooserResult]));
}

int ToggleMonsterFlag(MonsterEditor& editor, MonsterField flag) {
  // Any nonzero stored value turns to 0 and 0 turns to 1, and the new value is returned.
  const int value = editor.Get(flag) != 0 ? 0 : 1;
  editor.Set(flag, value);
  return value;
}

int StoredCode(const MonsterEditor& editor, MonsterField field) {
  return ReadPacked(editor.Cell(field.cell), PackedField{field.cell, field.digit, field.width, kPlain});
}

}  // namespace tavro
