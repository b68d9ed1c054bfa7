// The maker's entry and the loop that runs its places under its error trap.
#include "maker/divavev.hpp"

#include <stdexcept>

#include "maker/editor_error_handler.hpp"
#include "maker/main_menu.hpp"
#include "maker/new_scenario.hpp"
#include "maker/pin.hpp"
#include "maker/slot_choice.hpp"
#include "platform/error.hpp"
#include "scenario/game.hpp"
#include "scenario/maker_load.hpp"
#include "scenario/maker_save.hpp"

namespace tavro {

namespace {

MakerPlace Dispatch(Game& game, MakerPlace place) {
  switch (place) {
    case MakerPlace::kChooseEditorSlot: return ChooseEditorSlot(game);
    case MakerPlace::kChooseScenarioKind: return ChooseScenarioKind(game);
    case MakerPlace::kBuildScenario: return BuildScenario(game);
    case MakerPlace::kSetUpNewScenario: return SetUpNewScenario(game);
    case MakerPlace::kCreateScenarioFiles: return CreateScenarioFiles(game);
    case MakerPlace::kLoadScenarioForEditing: return LoadScenarioForEditing(game);
    case MakerPlace::kFinishOldSystemFileInEditor: return FinishOldSystemFileInEditor(game);
    case MakerPlace::kFinishCharacterFileInEditor: return FinishCharacterFileInEditor(game);
    case MakerPlace::kShowEditorMainMenu: return ShowEditorMainMenu(game);
    case MakerPlace::kChangePin: return ChangePin(game);
    case MakerPlace::kSaveChangedPin: return SaveChangedPin(game);
    case MakerPlace::kLeave: break;
  }
  throw std::logic_error("no maker place to run");
}

}  // namespace

MakerPlace RunMakerPlace(Game& game, MakerPlace place) {
  try {
    return Dispatch(game, place);
  } catch (const GameError& error) {
    try {
      return EditorErrorHandler(game, error.number(), place);
    } catch (const GameError&) {
      // An error while the trap handles another cannot be recovered either.
      EndProgramFromEditor(game);
    }
  }
}

void DIVAVEV(Game& game) {
  GameState& state = game.state;
  state.main.installed_trap = ErrorTrap::kEditor;
  ClearMakerEntryValues(state.maker);
  MakerPlace place = MakerPlace::kChooseEditorSlot;
  if (game.control(ca::kTestPlay) > 0) {
    place = MakerPlace::kShowEditorMainMenu;
  } else if (game.control(ca::kMenuChoice) == ca::kChoiceModify) {
    place = MakerPlace::kLoadScenarioForEditing;
  }
  while (place != MakerPlace::kLeave) place = RunMakerPlace(game, place);
}

}  // namespace tavro
