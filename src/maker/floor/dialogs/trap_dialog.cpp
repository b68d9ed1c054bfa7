// The trap dialog.
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "maker/floor/side_panel.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// The order follows the four boxes from the top: box k (1-4) stores kTrapCodes[k - 1], so choosing
// the third box writes the poison-pool code.
constexpr int kTrapCodes[] = {feature::kPit, feature::kCaveIn, feature::kPoisonPool, feature::kPoisonFog};

}  // namespace

MakerPlace EditTrapSquare(Game& game) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  // Boxes start at y 246 and sit 36 pixels apart, so the fourth spans 354-384; the
  // ChooseFromBoxColumn call below takes the same column, top and count of 4.
  for (int d = 0; d < 4; ++d) DrawFramedBox(screen, 392, 246 + 36 * d, 472, 276 + 36 * d);
  screen.SetTextColour(6);
  PrintAt(screen, 47, 14, "1  落とし穴");
  PrintAt(screen, 47, 16, "2  落盤");
  PrintAt(screen, 47, 18, "3  毒の池");
  PrintAt(screen, 47, 20, "4  毒の霧");
  screen.SetTextColour(7);
  PrintAt(screen, 45, 11, "トラップはどれにしますか ?");
  // Only the code: the other layers keep whatever they held.
  SlotLayer(game, 0) = static_cast<Number>(kTrapCodes[ChooseFromBoxColumn(game, 392, 472, 246, 4) - 1]);
  return MakerPlace::kReturnToFeatureEditor;
}

}  // namespace tavro
