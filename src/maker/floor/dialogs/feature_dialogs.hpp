// The feature dialogs of the elevator, trap, monster, fountain, altar and item squares. Each
// writes only the edited slot (EditSlot) of the cursor cell, keeping the low two digits of
// its layers 1-3, and ends in the feature editor; none can be left before it is complete.
#pragma once

#include "scenario/maker_place.hpp"

namespace tavro {

struct Game;

// "地下何階から  ?" then "地下何階まで  ?": an elevator from a top floor down to a bottom
// floor, with the edited floor between them.
MakerPlace EditElevatorSquare(Game& game);

// "トラップはどれにしますか ?": pit, cave-in, poison pool or poison fog.
MakerPlace EditTrapSquare(Game& game);

// A monster met on entering ("M"), on searching ("H") or by one of four rules ("B"), with up
// to three items won and, for the item rules, the item it depends on.
MakerPlace EditEntryMonsterSquare(Game& game);
MakerPlace EditSearchMonsterSquare(Game& game);
MakerPlace EditConditionalMonsterSquare(Game& game);

// "泉に入ると何が起きますか ?": the fountain's effect and its direction and amount, or its
// fixed or random target.
MakerPlace EditFountainSquare(Game& game);

// "捧げるアイテムは何ですか ?" then "交換に得られるアイテムは何ですか ?".
MakerPlace EditAltarSquare(Game& game);

// "どのアイテムが得られますか ?": an item given free, or sold named in one of three ways at a
// price of 1-1,000,000.
MakerPlace EditItemSquare(Game& game);

}  // namespace tavro
