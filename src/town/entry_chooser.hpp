// The choice of the party member who enters the shop, the castle, the temple's uncursing or the
// inn, and the retirement of a member grown too old.
#pragma once

#include <optional>

namespace tavro {

struct Game;

// ChooseEnteringMember: over the caller's screen, asks "誰が入りますか ?" beside the party's
// member buttons, with a back box and a box that shares the gold evenly (GDD, then the same
// wait). Returns the chosen party position (ChosenPosition); on the back choice it closes the
// scene music and returns nothing: the caller goes to the town.
std::optional<int> ChooseEnteringMember(Game& game);

// Position 1 for a party of exactly one member, with nothing drawn; else the facility's hall
// (DrawFacilityHall with its border colour and name) and ChooseEnteringMember's answer.
std::optional<int> TakeEnteringMember(Game& game, int border_colour, int name_term);

// CheckRetirement: for the member at a party position, whose record is in ControlArray
// element 1: while aging counts and the age in years is past the race's life span, shows the
// retirement, marks the character lost, waits for a key or a click and takes the member out of
// the party. Returns RetiredFlag: whether the member retired.
bool CheckRetirement(Game& game, int position);

}  // namespace tavro
