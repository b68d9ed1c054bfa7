// GDD and GTAK: sharing the party's gold evenly, and pooling it into one purse.
#pragma once

namespace tavro {

struct Game;

// Shares the members' gold evenly; the first members in marching order take the remainder.
void GDD(Game& game);
// Gathers every member's gold into the purse of character ControlArray 1, unless the sum
// would pass the purse cap.
void GTAK(Game& game);

}  // namespace tavro
