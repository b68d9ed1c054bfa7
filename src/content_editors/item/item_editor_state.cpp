// The pieces the item editor's shell, sheet and field pages share.
#include "content_editors/item/item_editor_state.hpp"

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"

namespace tavro {

void SayAt(ItemEditor& editor, int column, int row, int colour, const std::string& text) {
  PrintAt(editor.screen(), column, row, colour, text);
}

void ClearItemPrompt(ItemEditor& editor) {
  auto& screen = editor.screen();
  // 79 blanks: the last column of each row is left as it is.
  for (int row = 20; row <= 23; ++row) PrintBlanksAt(screen, 0, row, 79);
  screen.SetTextColour(item_colour::kField);
  // The black fill runs the full width from pixel row 360 to the screen's bottom edge, erasing the
  // boxes drawn for the previous question.
  screen.FillBox(0, 360, platform::Screen::kWidth - 1, platform::Screen::kHeight - 1, item_colour::kBlack);
}

// Only a value of exactly 1 counts as in use; 0 or any other value does not.
bool RaceInUse(const ScenarioTables& tables, int race) {
  return tables.races.Get(race, race_field::kInUse) == 1;
}

bool WeaponType(int type) { return type == item_type::kWeapon || type == item_type::kLargeWeapon; }

bool CorrosionApplies(int type) { return WeaponType(type) || type == item_type::kArmour; }

void DrawDigitBoxRow(ItemEditor& editor, int first, int last) {
  for (int n = first; n <= last; ++n) {
    // Box n spans x 64n + 2 to 64n + 62, and its digit is drawn at x 64n - 16: n = 3 gives a box
    // at 194-254 with its digit at x 176.
    DrawFramedBox(editor.screen(), 64 * n + 2, 395, 64 * n + 62, 431);
    editor.screen().DrawText(64 * n - 16, 397, 4, 2, item_colour::kDrawnLabel, JoinedNumberText(n));
  }
}

std::optional<int> DigitBoxAt(int x, int y, int first, int last) {
  if (y < 395) return std::nullopt;
  for (int n = first; n <= last; ++n) {
    // Clicks in the gaps between boxes, such as x 63-65, or outside the first and last boxes give
    // no answer; y has no upper limit.
    if (x >= 64 * n + 2 && x <= 64 * n + 62) return n;
  }
  return std::nullopt;
}

}  // namespace tavro
