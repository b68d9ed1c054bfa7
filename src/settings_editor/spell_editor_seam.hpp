// Stand-in for SPLED, the spell editor, which the settings menu calls for either school.
#pragma once

namespace tavro {

struct Game;

// The spell editor of the school in ControlArray element 44 (0 holy, 1 magic); for now it
// returns at once.
void SPLED(Game& game);

}  // namespace tavro
