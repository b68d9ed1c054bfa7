// CCHEC2 and CCHEC4: the party's marching order and the status panel.
#pragma once

namespace tavro {

struct Game;

// The member at a marching position leaves the party: the members behind move up one place
// with their BattleMembers fields 0-34, the last place and its row are cleared and the party
// shrinks by one.
void CloseUpParty(Game& game, int position);

// Drops lost members, moves the dead behind the living and the able in front, each member's
// BattleMembers fields and SavedPartyOrder entry going with it; then draws the status panel on
// rows 16-23 unless the display mode is 2 (mode 5 draws it once and becomes 2).
void CCHEC2(Game& game);

// Puts the members back into the order of SavedPartyOrder, rows and all.
void CCHEC4(Game& game);

}  // namespace tavro
