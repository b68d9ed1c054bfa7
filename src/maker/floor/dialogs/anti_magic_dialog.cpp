// The anti-magic dialog: spells blocked on the square only, or on the whole floor once the
// square is stepped on.
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "maker/floor/side_panel.hpp"
#include "maker/floor_map.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// The stored first layers: a parameter of 1 keeps the block to the square; the bare code
// (below 100) switches the whole floor's magic off when the square is stepped on.
constexpr int kSquareOnly = 100 + feature::kMagicSeal;
constexpr int kWholeFloor = feature::kMagicSeal;

int ChooseBlock(Game& game) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      if (x < 392 || x > 568 || y < 102 || y > 168) continue;
      // The gap between the two boxes is split at y 135.
      return y < 135 ? kSquareOnly : kWholeFloor;
    }
    if (input.key == "1") return kSquareOnly;
    if (input.key == "2") return kWholeFloor;
  }
}

}  // namespace

MakerPlace EditAntiMagicSquare(Game& game) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  screen.SetTextColour(6);
  PrintAt(screen, 47, 3, "効果はどちらにしますか ?");
  DrawFramedBox(screen, 392, 102, 568, 132);
  DrawFramedBox(screen, 392, 138, 568, 168);
  PrintAt(screen, 47, 6, "1  その地点のみ");
  PrintAt(screen, 47, 8, "2  その階にいる間ずっと");
  SlotLayer(game, 0) = static_cast<Number>(ChooseBlock(game));
  for (int k = 1; k <= 3; ++k) ClearSlotParameter(game, k);
  DrawFloorMap(game);
  return MakerPlace::kReturnToFeatureEditor;
}

}  // namespace tavro
