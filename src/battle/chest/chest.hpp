// The treasure after a victory: the chest with its trap, its menu, the ways of opening it, the
// trap's effect, the items and the gold. OpenChest is FIGHT's internal routine; inside it the
// chest's steps name the step that follows, up to FinishChest, whose end is OpenChest's return.
#pragma once

#include "battle/battle.hpp"

namespace tavro {

enum class ChestStep {
  kShowChestMenu,
  kForceChest,
  kDisarmTrapByHand,
  kIdentifyTrapByHand,
  kCastIdentifySpell,
  kCastDisarmSpell,
  kTakeChestItems,
  kShareGold,
  kFinishChest,
  kDone,  // OpenChest returns to the victory
};

// Takes AbleCount out of ControlArray element 14, leaving the encounter kind there; a chest
// is found (its trap drawn, its sound and pictures shown) or only gold, or, after an alarm's
// follow-up battle, its items and gold at once.
void OpenChest(Battle& battle);

// Runs the chest from a step until FinishChest is done.
void RunChest(Battle& battle, ChestStep step);

// The chest's steps.
ChestStep ShowChestMenu(Battle& battle);
ChestStep ForceChest(Battle& battle);
ChestStep DisarmTrapByHand(Battle& battle);
ChestStep IdentifyTrapByHand(Battle& battle);
ChestStep CastIdentifySpell(Battle& battle);
ChestStep CastDisarmSpell(Battle& battle);
ChestStep TakeChestItems(Battle& battle);
ChestStep ShareGold(Battle& battle);
ChestStep FinishChest(Battle& battle);

// The member choice of the chest's steps: the back box and the member buttons. The caller
// shows its question first and clears the buttons after. ChosenPosition: 1 to the party
// size, 0 back.
void ChooseMember(Battle& battle);

// The effect of trap ChestTrap on the member at ChestOpener, on every member, on one drawn
// member or on the party.
void TrapEffect(Battle& battle);

// The treasure row of monster m's rank of a field (14 wandering, 15 guarding a room), 0-29;
// -1 for a rank beyond the 30 rows, which gives no chest, items or gold.
int TreasureRow(const ScenarioTables& tables, int monster, bool guarding);

// The skill factor of a member's class in handling a chest's trap: a thief alone is best (50),
// a thief with other skills a little less (45), anybody else poor (10).
int ThiefFactor(const ScenarioTables& tables, int record);

// Whether the member at a party position is able: well, or well and poisoned.
bool MemberAble(const Battle& battle, int position);

}  // namespace tavro
