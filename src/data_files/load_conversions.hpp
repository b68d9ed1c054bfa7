// ConvertLoadedData: the player's options out of the saved tables, repairs of older and
// damaged records, and the values that play derives from the loaded scenario.
#pragma once

namespace tavro {

struct GameState;

// Steps 1-10 of the conversions, in their order; the floor files follow.
void ConvertLoadedData(GameState& state);

}  // namespace tavro
