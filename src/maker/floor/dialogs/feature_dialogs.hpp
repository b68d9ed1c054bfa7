// The feature dialogs of the stairs, warps, chute, elevator, trap, monster, fountain, altar,
// item, anti-magic, alarm, picture, message and riddle squares. Each
// writes only the edited slot (EditSlot) of the cursor cell, keeping the low two digits of
// its layers 1-3, and ends in the feature editor; none can be left before it is complete.
#pragma once

#include "places/maker_place.hpp"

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

// Up stairs: on floor 1 they lead to the town and nothing is asked; below it the square of
// the floor above is asked.
MakerPlace SetUpStairs(Game& game);
// Down stairs: the square of the floor below. Not on the deepest floor.
MakerPlace SetDownStairs(Game& game);
// A warp or a chute: the floor (or the town) and the square it leads to.
MakerPlace SetWarp(Game& game);
MakerPlace SetChute(Game& game);

// "ワープする条件はどれにしますか ?": a warp taken by an item lacked or held, a party of two or
// more, the highest or lowest level, or a fee; then its destination.
MakerPlace RunConditionalWarpDialog(Game& game);

// A message, a message file or a riddle, told apart by the code the palette stored (19 or
// 25): the floor message chosen and its text edited, then the facings or the two squares.
MakerPlace RunMessageDialog(Game& game);

// "効果はどちらにしますか ?": spells blocked on the square only or on the whole floor.
MakerPlace EditAntiMagicSquare(Game& game);
// "効果はどれにしますか ?": when the monsters of the alarm's battles surprise the party.
MakerPlace EditAlarmSquare(Game& game);
// "何番のグラフィックを表示しますか ?": the picture's number (0 leaves the cell as it was),
// its facings and its size.
MakerPlace EditPictureSquare(Game& game);

}  // namespace tavro
