// SPM: learning spells for a level and recounting the charges or points of both schools.
#pragma once

namespace tavro {

struct Game;

// For the character in ControlArray element 1 at the level in element 11: unless element 20
// is 1 (recount only), each spell the level reaches gets one chance to be learned; then each
// school's maximum is recomputed (never lowered) and the current value moves by the same
// gain. Writes "新しい" + the spell term + "を習得した" on row 17 or 19 when a spell was learned.
void SPM(Game& game);

}  // namespace tavro
