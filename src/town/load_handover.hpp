// The town's entries at the end of a load for play: the wait before the town, and the report
// of a character file that does not belong to its scenario.
#pragma once

#include "places/place.hpp"

namespace tavro {

struct Game;

// WAT over the load screen, then the town.
Place EnterTownAfterLoad(Game& game);

// How long the mismatch notice stays.
enum class MismatchWait {
  // Until a key or a click: the load has not read the player's message time yet, and the
  // time left from an earlier play (none at the first load of a run) could hide the notice.
  kKeyOrClick,
  // The player's message time (TMWAIT): a new descent onto a first floor without up stairs.
  kMessageTime,
};

// ReportDataMismatch: "   ＤＡＴＡが違います" over the current screen, the wait, then a restart;
// nothing is saved.
Place ReportDataMismatch(Game& game, MismatchWait wait);

}  // namespace tavro
