// What the miracle effects share: the member choice, the screen area they clear, and the
// effects on one member's ability or class.
#pragma once

#include <string>

#include "scenario/game.hpp"

namespace tavro {

// The question line of the member choices: column 23 of row 7.
inline constexpr int kMiracleQuestionColumn = 23;
inline constexpr int kMiracleQuestionRow = 7;

// Blanks text rows 6-16 and the member boxes' pixel area.
void ClearMiracleArea(Game& game);
// Draws every member's place (a box for those whose status is 12000 or less) and lets the
// player pick one by key or click: a party position, or 0 for the cancel box, "0" or "O".
// With one member to pick it returns that member at once; with none it clears the area.
int ChooseMiracleTarget(Game& game);

// The member an effect on one member acts on: the position ControlArray element 9 names (0
// when that is beyond the party), or else, after the question at column 23 of row 7 (in
// `colour`, or the colour in force when it is negative), the player's choice, 0 when there is
// none. With `living_only` a choice whose status is above 12000 is asked again.
int MiracleMember(Game& game, const std::string& question, int colour, bool living_only = false);
inline constexpr int kColourInForce = -1;

// Effects 11-18: one ability of one member rises by one, within the limit of special means.
void RaiseAbility(Game& game, int effect);
// Effects 19-36: one member takes another class, with its items taken off and its spells
// treated by the scenario's class-change rule.
void ChangeClassByMiracle(Game& game, int effect);

}  // namespace tavro
