// The altar dialog: the item offered and the item received in exchange.
#include "common/grid_text.hpp"
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "maker/floor/item_picker.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// One question over the item picker, from page 0; no "無し".
int AskAltarItem(Game& game, const char* question, int layer) {
  auto& screen = game.screen();
  game.state.maker.item_picker_page = 0;
  for (;;) {
    ShowItemPage(game);
    PrintBlanksAt(screen, 0, 21, 79);
    screen.SetTextColour(7);
    PrintAt(screen, 20, 21, question);
    screen.SetTextColour(6);
    PrintAt(screen, 20, 22, CurrentItemLine(game, SlotParameter(game, layer)));
    if (const std::optional<int> item = PickItem(game, false)) return *item;
  }
}

}  // namespace

MakerPlace EditAltarSquare(Game& game) {
  // The code only: a parameter the slot's first layer held stays.
  SlotLayer(game, 0) = Int(SlotLayer(game, 0) / 100) * 100 + static_cast<Number>(feature::kAltar);
  WriteSlotParameter(game, 1, AskAltarItem(game, "捧げるアイテムは何ですか ?", 1));
  WriteSlotParameter(game, 2, AskAltarItem(game, "交換に得られるアイテムは何ですか ?", 2));
  ClearSlotParameter(game, 3);
  RedrawMapAfterDialog(game);
  return MakerPlace::kEditFeatures;
}

}  // namespace tavro
