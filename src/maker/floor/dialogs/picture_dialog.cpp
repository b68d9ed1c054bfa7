// The picture dialog: the picture's number, the facings it is shown in and its size.
#include <array>
#include <cmath>
#include <string_view>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/typed_reply.hpp"
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "maker/floor/item_picker.hpp"
#include "maker/floor/side_panel.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr double kLastPicture = 200;
constexpr int kSizes = 4;
constexpr std::array<std::string_view, kSizes> kSizeLabels = {
    "1       １２０×１２０", "2       １４５×１４５", "3       ２８９×２８９", "4       ６３１×３９７"};

// The typed picture number cut to its whole part: 0 cancels; outside 1-200 asks again.
int AskPictureNumber(Game& game) {
  auto& screen = game.screen();
  for (;;) {
    ClearSidePanel(game);
    PrintAt(screen, 45, 13, 7, "何番のグラフィックを表示しますか ?");
    PrintAt(screen, 55, 17, 6, "Input  1 - 200");
    screen.Locate(59, 15);
    const double number = std::floor(ReadTypedReplyNumber(game));
    if (number == 0) return 0;
    if (number >= 1 && number <= kLastPicture) return static_cast<int>(number);
  }
}

}  // namespace

MakerPlace EditPictureSquare(Game& game) {
  auto& screen = game.screen();
  const int picture = AskPictureNumber(game);
  // The palette wrote nothing before this dialog, so a cancel leaves the cell as it was.
  if (picture == 0) return MakerPlace::kReturnToFeatureEditor;
  ClearSidePanel(game);
  const int facings = ChooseFacingSet(game);
  SlotLayer(game, 0) = static_cast<Number>(100 * picture + feature::kPicture);
  WriteSlotParameter(game, 1, facings - 1);
  ClearSidePanel(game);
  PrintAt(screen, 48, 2, 7, "グラフィックのサイズはどれ ?");
  screen.SetTextColour(6);
  for (int k = 1; k <= kSizes; ++k) {
    DrawFramedBox(screen, 392, 46 + 36 * k, 632, 76 + 36 * k);
    PrintAt(screen, 48, 3 + 2 * k, kSizeLabels[static_cast<std::size_t>(k - 1)]);
  }
  WriteSlotParameter(game, 2, ChooseFromBoxColumn(game, 392, 632, 82, kSizes) - 1);
  ClearSlotParameter(game, 3);
  return MakerPlace::kReturnToFeatureEditor;
}

}  // namespace tavro
