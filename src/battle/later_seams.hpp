// Stand-ins for the parts of the battle that are not built yet: the round itself. Each is
// replaced whole when its part lands.
#pragma once

#include "battle/battle.hpp"

namespace tavro {

// ChooseMonsterActions and StartRoundAfterFailedEscape (the round is not built yet): every
// living monster flees (hit points 0, its group's count lowered, no kill, no experience), then
// EndRound.
BattleStep ChooseMonsterActions(Battle& battle);
BattleStep StartRoundAfterFailedEscape(Battle& battle);

}  // namespace tavro
