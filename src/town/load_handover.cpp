// The town's entries at the end of a load for play.
#include "town/load_handover.hpp"

#include "common/wait.hpp"
#include "scenario/game.hpp"

namespace tavro {

Place EnterTownAfterLoad(Game& game) {
  WAT(game);
  return Place::kEnterTown;
}

Place ReportDataMismatch(Game& game, MismatchWait wait) {
  game.screen().Locate(28, 15);
  game.screen().Print("   ＤＡＴＡが違います");
  if (wait == MismatchWait::kKeyOrClick) {
    WaitKeyOrClick(game);
  } else {
    TMWAIT(game);
  }
  return Place::kRestartProgram;
}

}  // namespace tavro
