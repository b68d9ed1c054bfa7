// The altar dialog: the item offered and the item received in exchange.
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "scenario/game.hpp"

namespace tavro {

MakerPlace EditAltarSquare(Game& game) {
  // The code only: a parameter the slot's first layer held stays.
  SlotLayer(game, 0) = Int(SlotLayer(game, 0) / 100) * 100 + static_cast<Number>(feature::kAltar);
  WriteSlotParameter(game, 1, AskSquareItem(game, 20, "捧げるアイテムは何ですか ?", SlotParameter(game, 1)));
  WriteSlotParameter(game, 2, AskSquareItem(game, 20, "交換に得られるアイテムは何ですか ?", SlotParameter(game, 2)));
  ClearSlotParameter(game, 3);
  RedrawMapAfterDialog(game);
  return MakerPlace::kEditFeatures;
}

}  // namespace tavro
