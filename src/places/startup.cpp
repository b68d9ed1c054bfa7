// The program's start and its restart point.
#include "places/startup.hpp"

#include "common/wait.hpp"
#include "places/slots.hpp"
#include "places/title.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/game.hpp"

namespace tavro {

Place StartProgram(Game& game) {
  game.random().Seed(static_cast<std::uint32_t>(game.clock().SecondsOfMinute()));
  return Place::kRestartProgram;
}

Place RestartProgram(Game& game) {
  game.state.main.installed_trap = ErrorTrap::kMain;
  // The click event stays disabled until a wait enables it.
  InstallLeftClickHandler(game);
  auto& screen = game.screen();
  screen.Clear();
  screen.FillBox(0, 0, 639, 431, 8);
  TITLE(game);
  ScanScenarioSlots(game);
  game.state.main.installed_trap = ErrorTrap::kMainNoScan;
  FillBuiltInTables(game);
  return Place::kFirstMenu;
}

}  // namespace tavro
