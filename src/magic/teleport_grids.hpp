// The teleport's choice screen: floors up on one grid, then squares north and east on another.
#pragma once

#include <optional>
#include <string>

namespace tavro {

struct Game;

struct TeleportDestination {
  int up = 0;     // floors up, 1 - F to F (negative is down)
  int north = 0;  // squares north, -19 to 19
  int east = 0;   // squares east, -19 to 19
};

// Asks the three questions; answering 0 to all is the only way to give up. The floor grid takes
// clicks only; the distance grid clicks or keys. The grid is left on the screen.
TeleportDestination ChooseTeleportDestination(Game& game);

// The value of a distance key ("A"-"J" 10-19, digits 0-9, "K"-"T" -1 to -10, "U"-"Z" -11 to
// -16, "#" -17, "$" -18, "%" -19; letters in either case), none for any other key.
std::optional<int> DistanceKeyValue(const std::string& key);
// The floor value a click on the floor grid names (before the scenario's floors are tested).
std::optional<int> FloorClickValue(int x, int y);
// The distance a click on the distance grid names.
std::optional<int> DistanceClickValue(int x, int y);

}  // namespace tavro
