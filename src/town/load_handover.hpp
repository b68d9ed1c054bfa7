// The town's entries at the end of a load for play: the wait before the town, and the report
// of a character file that does not belong to its scenario.
#pragma once

#include "scenario/place.hpp"

namespace tavro {

struct Game;

// WAT over the load screen, then the town.
Place EnterTownAfterLoad(Game& game);

// ReportDataMismatch: "   ＤＡＴＡが違います" over the current screen, the message wait, then a
// restart; nothing is saved.
Place ReportDataMismatch(Game& game);

}  // namespace tavro
