// MIRACLE: carries out one of the 38 miracle effects of a miracle spell or an item.
#pragma once

namespace tavro {

struct Game;

// In: ControlArray element 10 the effect (1-38; any other does nothing); element 9 the party
// position of the member an effect on one member acts on, 0 to let the player choose (effects
// 37 and 38 act only on a given position); element 12 for effect 1 the caster's record x 100.
// Out: element 11 = 2500 after the return to town (effect 9); the class effects leave the
// level they last handed to SPM there. Element 1 is as on entry; the ability and class effects
// leave work values in elements 2-10 and 20. Shows no result; blanks its area at the end.
void MIRACLE(Game& game);

}  // namespace tavro
