// The steps of a member's order after the order menu: the item and the spell with its cost
// warning, the member or monster group aimed at, the confirmation of the party's orders and
// the escape they may order.
#pragma once

#include "battle/battle.hpp"

namespace tavro {

// The item list of the member at OrderPosition; an accepted item casts its spell as the
// member's order (CommitSpellOrder), back returns to the member's order menu.
BattleStep ChooseBattleItem(Battle& battle);

// The school, the points line and the spell grid of the member at OrderPosition.
BattleStep ChooseBattleSpell(Battle& battle);
// ChosenSpell as the member's order: the cost warning of a spell order, the order line, and
// on to the target its effect and scope ask for.
BattleStep CommitSpellOrder(Battle& battle);

// The party member a spell or item order aims at.
BattleStep ChooseTargetMember(Battle& battle);
// The monster group a fight, dispel, spell or item order aims at, naming one of its monsters
// through GroupTargetCursor.
BattleStep ChooseTargetGroup(Battle& battle);

// After each member's order: the next member, or the confirmation of the party's orders with
// its restart, back one and done (the escape, the test play's win or the round).
BattleStep EndMemberOrder(Battle& battle);

// The escape the confirmed orders hold: away to another square and out of the battle, or the
// party loses its turn.
BattleStep AttemptEscape(Battle& battle);

}  // namespace tavro
