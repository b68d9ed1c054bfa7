// The maker's entry and the loop that runs its places under its error trap.
#include "maker/divavev.hpp"

#include <stdexcept>

#include "maker/editor_error_handler.hpp"
#include "maker/editor_hand_offs.hpp"
#include "maker/empty_floor.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "maker/floor/feature_editor.hpp"
#include "maker/floor/finish_floor.hpp"
#include "maker/floor/floor_chooser.hpp"
#include "maker/floor/room_editor.hpp"
#include "maker/floor/side_panel.hpp"
#include "maker/floor/wall_editor.hpp"
#include "maker/main_menu.hpp"
#include "maker/maker_roster.hpp"
#include "maker/new_scenario.hpp"
#include "maker/pin.hpp"
#include "maker/save_and_end.hpp"
#include "maker/slot_choice.hpp"
#include "places/maker_load.hpp"
#include "places/maker_save.hpp"
#include "platform/error.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Each place runs to its end and returns the place to run next, so the maker is a chain of
// hand-offs driven from DIVAVEV's loop. kLeave has no place to run, and DIVAVEV stops before
// passing it here, so reaching the throw means kLeave or a value with no case.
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
    case MakerPlace::kChooseEditFloor: return ChooseEditFloor(game);
    case MakerPlace::kBuildAllFloors: return BuildAllFloors(game);
    case MakerPlace::kLoadChosenFloor: return LoadChosenFloor(game);
    case MakerPlace::kShowLoadedFloor: return ShowLoadedFloor(game);
    case MakerPlace::kShowFloorEditMenu: return ShowFloorEditMenu(game);
    case MakerPlace::kRunWallEditor: return RunWallEditor(game);
    case MakerPlace::kEditFeatures: return EditFeatures(game);
    case MakerPlace::kReturnToFeatureEditor: return ReturnToFeatureEditor(game);
    case MakerPlace::kEditRooms: return EditRooms(game);
    case MakerPlace::kFinishFloorEditing: return FinishFloorEditing(game);
    case MakerPlace::kSaveEditedFloor: return SaveEditedFloor(game);
    case MakerPlace::kEditElevatorSquare: return EditElevatorSquare(game);
    case MakerPlace::kEditTrapSquare: return EditTrapSquare(game);
    case MakerPlace::kEditEntryMonsterSquare: return EditEntryMonsterSquare(game);
    case MakerPlace::kEditSearchMonsterSquare: return EditSearchMonsterSquare(game);
    case MakerPlace::kEditConditionalMonsterSquare: return EditConditionalMonsterSquare(game);
    case MakerPlace::kEditFountainSquare: return EditFountainSquare(game);
    case MakerPlace::kEditAltarSquare: return EditAltarSquare(game);
    case MakerPlace::kEditItemSquare: return EditItemSquare(game);
    case MakerPlace::kSetUpStairs: return SetUpStairs(game);
    case MakerPlace::kSetDownStairs: return SetDownStairs(game);
    case MakerPlace::kSetWarp: return SetWarp(game);
    case MakerPlace::kSetChute: return SetChute(game);
    case MakerPlace::kRunConditionalWarpDialog: return RunConditionalWarpDialog(game);
    case MakerPlace::kRunMessageDialog: return RunMessageDialog(game);
    case MakerPlace::kEditAntiMagicSquare: return EditAntiMagicSquare(game);
    case MakerPlace::kEditAlarmSquare: return EditAlarmSquare(game);
    case MakerPlace::kEditPictureSquare: return EditPictureSquare(game);
    case MakerPlace::kRunSystemSettingsEditor: return RunSystemSettingsEditor(game);
    case MakerPlace::kRunMonsterEditor: return RunMonsterEditor(game);
    case MakerPlace::kRunItemEditor: return RunItemEditor(game);
    case MakerPlace::kShowMakerRoster: return ShowMakerRoster(game);
    case MakerPlace::kSaveAndEndEditing: return SaveAndEndEditing(game);
    case MakerPlace::kShowFloorEndMenu: return ShowFloorEndMenu(game);
    case MakerPlace::kOfferEmptyFloor: return OfferEmptyFloor(game);
    case MakerPlace::kBuildEmptyFloor: return BuildEmptyFloor(game);
    case MakerPlace::kLeave: break;
  }
  throw std::logic_error("no maker place to run");
}

}  // namespace

// Only GameError is caught here; any other exception passes out of the maker untouched.
MakerPlace RunMakerPlace(Game& game, MakerPlace place) {
  try {
    // A place either returns the next place or throws part-way, leaving the rest of its work
    // undone.
    return Dispatch(game, place);
  } catch (const GameError& error) {
    // An error while another trap is in force is that trap's, outside the maker.
    if (game.state.main.installed_trap != ErrorTrap::kEditor) throw;
    // The place the handler returns replaces the failed one. It may be the failed place itself,
    // run again after a key or after a file in the way is deleted, or another place such as the
    // empty-floor offer.
    try {
      return EditorErrorHandler(game, error.number(), place);
    } catch (const GameError&) {
      // An error while the trap handles another cannot be recovered either.
      EndProgramFromEditor(game);
    }
  }
}

// The trap is set first so that an error in the very first place goes to the maker's handler,
// which RunMakerPlace calls only while this trap is installed.
MakerPlace EnterMaker(Game& game) {
  GameState& state = game.state;
  state.main.installed_trap = ErrorTrap::kEditor;
  ClearMakerEntryValues(state.maker);
  // A returning test play is tested before the menu choice, so it goes to the main menu whatever
  // element 32 holds.
  if (game.control(ca::kTestPlay) > 0) return MakerPlace::kShowEditorMainMenu;
  // Modify goes straight to loading the chosen slot; any other choice starts at the slot screen
  // for a new scenario.
  if (game.control(ca::kMenuChoice) == ca::kChoiceModify) return MakerPlace::kLoadScenarioForEditing;
  return MakerPlace::kChooseEditorSlot;
}

// Runs places one after another until one returns kLeave. Every place, including the one the error
// handler picks, decides where control goes next, and nothing here keeps state between them.
void DIVAVEV(Game& game) {
  MakerPlace place = EnterMaker(game);
  while (place != MakerPlace::kLeave) place = RunMakerPlace(game, place);
}

}  // namespace tavro
