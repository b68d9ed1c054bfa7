// Stand-ins for the parts of the battle that are not built yet: the orders after the menu and
// the treasure chest. Each is replaced whole when its part lands.
#pragma once

#include "battle/battle.hpp"

namespace tavro {

// ChooseTargetGroup (the target choice is not built yet): the order aims at group 1 with its
// GroupTargetCursor, asking nothing, and goes on to EndMemberOrder.
BattleStep ChooseTargetGroup(Battle& battle);

// ChooseBattleSpell and ChooseBattleItem (the spell and item orders are not built yet): back
// to ShowOrderMenu for the same member, as their cancel does.
BattleStep ChooseBattleSpell(Battle& battle);
BattleStep ChooseBattleItem(Battle& battle);

// EndMemberOrder (the confirmation is not built yet): asks the next member; after the last the
// orders count as confirmed: the first escape order lets the party flee through EndBattle with
// element 11 = 0, the first win order empties every group and checks the battle over, and
// otherwise the round is fought.
BattleStep EndMemberOrder(Battle& battle);

// OpenChest (the treasure chest is not built yet): returns at once.
void OpenChest(Battle& battle);

}  // namespace tavro
