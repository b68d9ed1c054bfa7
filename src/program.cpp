// The main program's loop: runs one place after another and holds the main error trap.
#include "program.hpp"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "labyrinth/enter_labyrinth.hpp"
#include "maker/divavev.hpp"
#include "places/error_trap.hpp"
#include "places/first_menu.hpp"
#include "places/floor_loading.hpp"
#include "places/load_road.hpp"
#include "places/place.hpp"
#include "places/program_end.hpp"
#include "places/startup.hpp"
#include "platform/error.hpp"
#include "scenario/game.hpp"
#include "town/castle.hpp"
#include "town/inn.hpp"
#include "town/load_handover.hpp"
#include "town/shop.hpp"
#include "town/tavern.hpp"
#include "town/temple.hpp"
#include "town/town_menu.hpp"

namespace tavro {

namespace {

// An error that no trap handles, or that arose while the trap was handling another.
struct FatalError {
  std::string message;
};

FatalError Fatal(const GameError& error) {
  const std::string module = std::filesystem::path(error.file()).filename().string();
  return {module + " [" + std::to_string(error.line()) + "行]:エラー[" +
          std::to_string(error.number()) + "]"};
}

// Runs one place to its end and hands back the place the loop runs next; each case passes the game
// on to that place's own function.
Place Dispatch(Game& game, Place place) {
  switch (place) {
    case Place::kStartProgram: return StartProgram(game);
    case Place::kRestartProgram: return RestartProgram(game);
    case Place::kFirstMenu: return ShowFirstMenu(game);
    case Place::kChooseScenarioSlot: return ChooseScenarioSlot(game);
    case Place::kEnterScenarioEditor: return EnterScenarioEditor(game, DIVAVEV);
    case Place::kLoadScenario: return LoadScenarioForPlay(game);
    case Place::kLoadConversions: return RunLoadConversions(game);
    case Place::kEnterTown: return EnterTown(game);
    case Place::kShowTownMenu: return ShowTownMenu(game);
    case Place::kEnterTavern: return EnterTavern(game);
    case Place::kEnterShop: return EnterShop(game);
    case Place::kEnterInn: return EnterInn(game);
    case Place::kEnterTemple: return EnterTemple(game);
    case Place::kEnterCastle: return EnterCastle(game);
    case Place::kEnterLabyrinth: return EnterLabyrinth(game);
    case Place::kEnterLabyrinthAtStart: return EnterLabyrinthAtStart(game);
    case Place::kEndProgram: return EndProgram(game);
    case Place::kTerminateProgram: TerminateProgram(game);
    case Place::kReadSystemFile: return ReadSystemFile(game);
    case Place::kFinishOldSystemFile: return FinishOldSystemFile(game);
    case Place::kTryOldCharacterFileName: return TryOldCharacterFileName(game);
    case Place::kFinishCharacterFile: return FinishCharacterFile(game);
    case Place::kTryOldFloorFileName: return TryOldFloorFileName(game);
    case Place::kFinishFloorFile: return FinishFloorFile(game);
    case Place::kContinueWithNextFloor: return ContinueWithNextFloor(game);
    case Place::kEnterTownAfterLoad: return EnterTownAfterLoad(game);
    case Place::kReportDataMismatch: return ReportDataMismatch(game, MismatchWait::kKeyOrClick);
  }
  // Reached only by a Place value that no case of the switch names.
  throw std::logic_error("unknown place");
}

}  // namespace

// The installed trap is read only after the error has come, so a trap that the place itself
// installed or removed before failing is the one that counts.
Place RunTrapped(Game& game, Place place) {
  try {
    return Dispatch(game, place);
  } catch (const GameError& error) {
    const ErrorTrap trap = game.state.main.installed_trap;
    // With the trap off, every error is fatal and ends the run through RunProgram.
    if (trap == ErrorTrap::kOff) throw Fatal(error);
    // MainErrorTrap chooses the recovery point from the error number and the installed trap;
    // ResumeAtRecoveryPoint is then also given the abandoned place.
    const RecoveryPoint point = MainErrorTrap(game.state, error.number(), trap);
    try {
      return ResumeAtRecoveryPoint(game, point, error.number(), place);
    } catch (const GameError& during_handling) {
      throw Fatal(during_handling);
    }
  }
}

int RunProgram(platform::Platform& platform) {
  // The loop below ends only by an exception, so the place returned by each pass is the only state
  // carried between passes besides the game.
  auto game = std::make_unique<Game>(platform);
  Place place = Place::kStartProgram;
  try {
    for (;;) place = RunTrapped(*game, place);
  } catch (const ProgramExit& exit) {
    return exit.code;
  } catch (const FatalError& fatal) {
    std::cerr << fatal.message << '\n';
    return kExitFatalError;
  } catch (...) {
    // The unrecoverable-error screen is left only by the end of the run: the window is
    // closed, or a headless script is used up.
    if (game->state.main.unrecoverable_error_shown) return kExitUnrecoverableError;
    // Rethrows the caught exception to test its type. A closed window ends with 0, and any other
    // exception leaves RunProgram.
    try {
      throw;
    } catch (const WindowClosed&) {
      return 0;
    }
  }
}

}  // namespace tavro
