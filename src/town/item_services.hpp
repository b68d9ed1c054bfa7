// The item services: selling and identification in the shop, uncursing in the temple. Each
// lists one character's items with the amount it pays or charges, takes one by its key or a
// click, and lists them again until the way back.
#pragma once

namespace tavro {

struct Game;

// SellItems: the customer (a roster record) sells an item to the shop; ends by the back box
// or when nothing is left to sell.
void SellItems(Game& game, int record);
// IdentifyItems: the customer has an unidentified item identified for a fee.
void IdentifyItems(Game& game, int record);

// Where uncursing leaves: the temple's menu (a party of one), or the town (the member choice's
// back, which has closed the music).
enum class UncurseEnd { kTemple, kTown };
// UncurseItems: a member chosen (the only one without asking) has an item taken away for a fee.
UncurseEnd UncurseItems(Game& game);

}  // namespace tavro
