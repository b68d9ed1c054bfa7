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

namespace tavro {

namespace {

constexpr int kChoices = 5;
// Label n is the choice that ChooseFromBoxColumn returns as n, and the code below stores it as
// parameter n - 1.
constexpr std::array<std::string_view, kChoices> kLabels = {
    "1  常に不意打ち", "2  透明以外は不意打ち", "3  浮遊以外は不意打ち", "4  透明または浮遊以外は不意打ち",
    "5  透明および浮遊以外は不意打ち"};

}  // namespace

MakerPlace EditAlarmSquare(Game& game) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  screen.SetTextColour(6);
  PrintAt(screen, 47, 2, "効果はどれにしますか ?");
  PrintAt(screen, 49, 4, "戦闘時にモンスターの攻撃は");
  for (int k = 0; k < kChoices; ++k) {
    // Boxes 30 units high at a pitch of 36 from y 102, the same geometry that ChooseFromBoxColumn
    // tests clicks against.
    DrawFramedBox(screen, 392, 102 + 36 * k, 632, 132 + 36 * k);
    PrintAt(screen, 47, 6 + 2 * k, kLabels[static_cast<std::size_t>(k)]);
  }
  const int choice = ChooseFromBoxColumn(game, 392, 632, 102, kChoices);
  // The whole first layer is replaced: choice 1 stores the bare code, and choice 3 gives 200 +
  // kAlarm.
  SlotLayer(game, 0) = static_cast<Number>(100 * (choice - 1) + feature::kAlarm);
  // The other three layers keep only their low two digits.
  for (int k = 1; k <= 3; ++k) ClearSlotParameter(game, k);
  DrawFloorMap(game);
  return MakerPlace::kReturnToFeatureEditor;
}

}  // namespace tavro
