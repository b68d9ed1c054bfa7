// The alarm dialog: the square starts a battle, and its parameter says when the monsters
// surprise the party.
#include <array>
#include <string_view>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "maker/floor/side_panel.hpp"
#include "maker/floor_map.hpp"
#include "scenario/game.hpp"
#include "scenario/wait.hpp"

namespace tavro {

namespace {

constexpr int kChoices = 5;
constexpr std::array<std::string_view, kChoices> kLabels = {
    "1  常に不意打ち", "2  透明以外は不意打ち", "3  浮遊以外は不意打ち", "4  透明または浮遊以外は不意打ち",
    "5  透明および浮遊以外は不意打ち"};

// The choice 0-4 (the parameter stored).
int ChooseSurprise(Game& game) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      if (x < 392 || x > 632) continue;
      for (int k = 0; k < kChoices; ++k) {
        if (y > 101 + 36 * k && y < 133 + 36 * k) return k;
      }
      continue;
    }
    if (input.key.size() == 1 && input.key[0] >= '1' && input.key[0] <= '5') return input.key[0] - '1';
  }
}

}  // namespace

MakerPlace EditAlarmSquare(Game& game) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  screen.SetTextColour(6);
  PrintAt(screen, 47, 2, "効果はどれにしますか ?");
  PrintAt(screen, 49, 4, "戦闘時にモンスターの攻撃は");
  for (int k = 0; k < kChoices; ++k) {
    DrawFramedBox(screen, 392, 102 + 36 * k, 632, 132 + 36 * k);
    PrintAt(screen, 47, 6 + 2 * k, kLabels[static_cast<std::size_t>(k)]);
  }
  SlotLayer(game, 0) = static_cast<Number>(100 * ChooseSurprise(game) + feature::kAlarm);
  for (int k = 1; k <= 3; ++k) ClearSlotParameter(game, k);
  DrawFloorMap(game);
  return MakerPlace::kReturnToFeatureEditor;
}

}  // namespace tavro
