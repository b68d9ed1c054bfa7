// The shop: a customer buys, sells, pools the party's gold and has items identified.
#pragma once

#include "places/place.hpp"

namespace tavro {

struct Game;

// EnterShop: the shop's music, then its customer (the only member, else the one chosen) and
// the customer menu. The menu's "0" asks for the next customer, or with a party of one closes
// the music and leads to the town, as the member choice's back does.
Place EnterShop(Game& game);

}  // namespace tavro
