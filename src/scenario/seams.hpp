// Stand-ins for the parts of the program that are not built yet; each one is where its
// real routine or table is wired in when it lands.
#pragma once

namespace tavro {

struct Game;

// The maker (not built yet): takes the mode in ControlArray element 32 and leaves its
// result there; for now it always goes back to the first menu (code 4).
void DIVAVEV(Game& game);

}  // namespace tavro
