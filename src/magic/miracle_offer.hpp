// MRCH: turns a miracle spell into one miracle effect, fixed, drawn, or chosen by the player
// among several drawn ones.
#pragma once

#include <string>

namespace tavro {

struct Game;

// In: ControlArray element 16, the spell. Out: element 10, the effect; 0 when the spell's range
// holds no usable effect (MIRACLE then does nothing). A choice also leaves the offers in
// elements 2 to 6 (at most five, never more than the usable effects of the range, each
// different and usable), in the order shown. There is no way back from the choice.
void MRCH(Game& game);

// The offer text of effect 1-38, from the scenario's current words.
std::string MiracleOfferText(const Game& game, int effect);

}  // namespace tavro
