// Pieces every monster field dialog is made of: the prompt rows, the strips of numbered
// boxes, typed entries, the number chooser and the yes/no flags.
#include "content_editors/monster/monster_dialog_parts.hpp"

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/number_chooser.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"

namespace tavro {

namespace {

// The band from y 396 down to the screen's last pixel row is blacked on every clear, so the strip
// boxes (y 414-431) and any other boxes drawn below row 22 go with it.
constexpr int kPromptBandTop = 396;
constexpr int kStripTop = 414;
constexpr int kStripBottom = 431;
// With boxes 32 pixels wide at a 40-pixel pitch, each pair of boxes has a 7-pixel gap where
// StripValueAt returns nothing: with left 100, value 2 spans x 180-212 and a click at x 215
// misses.
constexpr int kStripPitch = 40;
constexpr int kBoxWidth = 32;
// Columns 0-78 are blanked, one short of a full 80-column row.
constexpr int kClearedColumns = 79;

}  // namespace

void ClearMonsterPromptRows(MonsterEditor& editor) {
  auto& screen = editor.screen();
  // The colour is not set before these blanks, so they use whatever colour the last print left.
  PrintBlanksAt(screen, 0, kMonsterPromptRow, kClearedColumns);
  PrintBlanksAt(screen, 0, kMonsterHintRow, kClearedColumns);
  screen.SetTextColour(kSheetColour);
  // The text colour is set here so that callers printing with PrintAt right after (such as
  // AskOnPromptRows' hint) print in the sheet's yellow.
  screen.FillBox(0, kPromptBandTop, platform::Screen::kWidth - 1, platform::Screen::kHeight - 1,
                 kBlackFill);
}

ClickPoint LastClick(const MonsterEditor& editor) {
  return {ToInteger(editor.game.control(ca::kClickX)), ToInteger(editor.game.control(ca::kClickY))};
}

void DrawChoiceBox(MonsterEditor& editor, const ClickBox& box) {
  DrawFramedBox(editor.screen(), box);
}

void PrintInColour(MonsterEditor& editor, int column, int row, int colour, std::string_view text) {
  editor.screen().SetTextColour(colour);
  PrintAt(editor.screen(), column, row, text);
}

void DrawValueStrip(MonsterEditor& editor, const ValueStrip& strip) {
  auto& screen = editor.screen();
  // The box position uses v itself, not v - lowest, so `left` is where value 0's box would stand
  // even when the strip starts higher.
  for (int v = strip.lowest; v <= strip.highest; ++v) {
    const int x = strip.left + kStripPitch * v;
    DrawFramedBox(screen, x, kStripTop, x + kBoxWidth, kStripBottom);
    // The label's sign blank stands left of the box, so the digit is in its middle.
    screen.DrawText(x - 8, kStripTop, 2, 1, kLabelColour, JoinedNumberText(v));
  }
}

std::optional<int> StripValueAt(const ValueStrip& strip, int x, int y) {
  // Only a top bound is checked: any click at or below y 414 inside a box's columns counts,
  // whatever its height.
  if (y < kStripTop) return std::nullopt;
  for (int v = strip.lowest; v <= strip.highest; ++v) {
    const int left = strip.left + kStripPitch * v;
    // Both ends are inclusive, so a box takes 33 pixel columns, x to x + 32.
    if (x >= left && x <= left + kBoxWidth) return v;
  }
  return std::nullopt;
}

Answer WaitStripValue(MonsterEditor& editor, const ValueStrip& strip) {
  return WaitForAnswer(
      editor.game, [&](int x, int y) { return StripValueAt(strip, x, y); },
      [&](const std::string& key) { return DigitKey(key, strip.lowest, strip.highest); });
}

std::optional<int> ChoiceOfKey(const std::string& key, int count) {
  const auto choice = DigitOrLetterKey(key, count);
  if (!choice) return std::nullopt;
  // DigitOrLetterKey numbers choices from 1; the shift makes them index from 0.
  return *choice - 1;
}

TypedEntry ReadMonsterEntry(MonsterEditor& editor, int column, int row, std::string_view prompt) {
  PrintInColour(editor, column, row, kPromptColour, prompt);
  return ReadTypedEntry(editor.game);
}

TypedEntry AskOnPromptRows(MonsterEditor& editor, int hint_column, std::string_view hint,
                           std::string_view question) {
  ClearMonsterPromptRows(editor);
  // The hint is printed in the yellow that ClearMonsterPromptRows left; the question after it
  // switches to white.
  PrintAt(editor.screen(), hint_column, kMonsterHintRow, hint);
  return ReadMonsterEntry(editor, kMonsterQuestionColumn, kMonsterPromptRow, question);
}

int ToggleMonsterFlag(MonsterEditor& editor, MonsterField flag) {
  // The new value is written before it is returned, so the record screen's redraw shows it.
  const int value = FlippedSwitch(editor.Get(flag));
  editor.Set(flag, value);
  return value;
}

int StoredCode(const MonsterEditor& editor, MonsterField field) {
  return ReadStoredDigits(editor.Cell(field.cell), field);
}

}  // namespace tavro
