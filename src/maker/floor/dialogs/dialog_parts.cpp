// The feature dialogs' shared parts.
#include "maker/floor/dialogs/dialog_parts.hpp"

#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "maker/floor/item_picker.hpp"
#include "maker/floor_map.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kLastMonsterRow = kMonsterCount - 1;
constexpr const char* kNotSet = "現在は未設定";

}  // namespace

// Each slot owns four consecutive layers of the cell, slot s at layers 4s to 4s + 3, so slot 2
// with k 1 is layer 9. The reference writes straight into the map table.
Number& SlotLayer(Game& game, int k) {
  const MakerState& maker = game.state.maker;
  return game.state.tables.map_cells.Cell(maker.edit_cursor_x, maker.edit_cursor_y, 4 * maker.edit_slot + k);
}

void WriteSlotParameter(Game& game, int k, int parameter) {
  Number& layer = SlotLayer(game, k);
  // For a layer of 1234 and a parameter of 7, the result is 34 + 700 = 734.
  layer = static_cast<Number>(Mod(layer, 100) + 100 * parameter);
}

void ClearSlotParameter(Game& game, int k) {
  Number& layer = SlotLayer(game, k);
  layer = static_cast<Number>(Mod(layer, 100));
}

// A layer of 1234 gives 12.
int SlotParameter(Game& game, int k) { return ToInteger(Int(SlotLayer(game, k) / 100)); }

std::string CurrentItemLine(Game& game, int item) {
  // Zero, negatives and numbers past the last item row all read as not set.
  if (item < 1 || item > kLastItem) return kNotSet;
  return std::string("現在は") + game.state.tables.item_names.At(item, 0);
}

std::string CurrentMonsterLine(Game& game, int monster_row) {
  if (monster_row < 1 || monster_row > kLastMonsterRow) return kNotSet;
  return std::string("現在は") + game.state.tables.monster_names.At(monster_row, 0);
}

int AskSquareItem(Game& game, int column, const char* question, int current_item) {
  auto& screen = game.screen();
  game.state.maker.item_picker_page = 0;
  // The lambda is the redraw that PickOneItem runs over each page it shows.
  return PickOneItem(game, false, [&] {
    PrintBlanksAt(screen, 0, 21, 79);
    screen.SetTextColour(7);
    PrintAt(screen, column, 21, question);
    screen.SetTextColour(6);
    PrintAt(screen, 20, 22, CurrentItemLine(game, current_item));
  });
}

int ChooseFromBoxColumn(Game& game, int left, int right, int top, int count) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      if (x < left || x > right) continue;
      for (int k = 0; k < count; ++k) {
        // Box k spans y top + 36k to top + 36k + 30. With top 102, a y of 140 picks box 2, while a
        // y of 135 falls between boxes and is ignored.
        if (y >= top + 36 * k && y <= top + 30 + 36 * k) return k + 1;
      }
      continue;
    }
    const int n = KeyValue(input.key);
    if (n >= 1 && n <= count) return n;
  }
}

char KeyUpper(const std::string& key) {
  // Named keys, whose strings are longer than one character, yield 0.
  if (key.size() != 1) return 0;
  const char k = key[0];
  // Only ASCII a-z are raised to upper case.
  return k >= 'a' && k <= 'z' ? static_cast<char>(k - 'a' + 'A') : k;
}

void RedrawMapAfterDialog(Game& game) {
  game.screen().Clear();
  DrawFloorMap(game);
}

}  // namespace tavro
