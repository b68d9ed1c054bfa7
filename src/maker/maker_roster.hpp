// ShowMakerRoster: the maker's list of the twenty characters and the party's position.
#pragma once

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// "誰を変更しますか ?": the records with their keys "1"-"9" and "A"-"K" ("未登録" without box
// or key when empty), "0" back to the main menu and "L" the party's position. A record in
// use goes to LOOK2 (EditorParams element 8 = its number) and the list is shown again.
MakerPlace ShowMakerRoster(Game& game);

// The party's position: the town ("0") or a floor up to the scenario's depth, then its north
// and east coordinates; "Z" leaves before a floor is chosen. Stores PartyState element 9 =
// floor x 100 + the old facing and element 10 = east x 100 + north; changes nothing else.
void EditPartyPosition(Game& game);

}  // namespace tavro
