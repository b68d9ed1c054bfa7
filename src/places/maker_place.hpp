// The maker's places: each screen or step of the maker is a function that returns the next,
// run one after another until the maker is left.
#pragma once

namespace tavro {

struct Game;

enum class MakerPlace {
  kLeave,  // the maker returns to the main program with its code in ControlArray element 32
  kChooseEditorSlot,        // "作成するシナリオは ?"
  kChooseScenarioKind,      // "どのタイプのシナリオを作成しますか ?"
  kBuildScenario,           // the builder, then "どちらにしますか ?"
  kSetUpNewScenario,        // floors, PIN, identity and blank tables of a scenario made by hand
  kCreateScenarioFiles,     // a new scenario's scenario, character and empty floor files
  kLoadScenarioForEditing,  // the scenario file of the slot chosen for modification
  // The load's recovery points, where the maker's error trap lets it go on.
  kFinishOldSystemFileInEditor,  // the scenario file ended after its core items
  kFinishCharacterFileInEditor,  // the character file ended early: the PIN and checks follow
  kShowEditorMainMenu,           // "どれを変更しますか ?"
  kChangePin,                    // "暗証番号の変更": the new PIN
  kSaveChangedPin,               // its save
  // The floor editor.
  kChooseEditFloor,         // "地下何階を変更しますか ?"
  kBuildAllFloors,          // every floor built anew at random ("$")
  kLoadChosenFloor,         // "ただいま地下 n 階": the chosen floor's file read
  kShowLoadedFloor,         // the floor's map drawn
  kShowFloorEditMenu,       // "どれにしますか ?": walls, features or rooms
  kRunWallEditor,           // edit-mode 1
  kEditFeatures,            // edit-mode 2: the palette of square features
  kReturnToFeatureEditor,   // the end of a feature dialog
  kEditRooms,               // edit-mode 3
  kFinishFloorEditing,      // "Q": the floor-1 check and the restrictions screen
  kSaveEditedFloor,         // the floor's file, and the scenario files when its rules changed
  // The feature dialogs.
  kEditElevatorSquare,
  kEditTrapSquare,
  kEditEntryMonsterSquare,
  kEditSearchMonsterSquare,
  kEditConditionalMonsterSquare,
  kEditFountainSquare,
  kEditAltarSquare,
  kEditItemSquare,
  kSetUpStairs,
  kSetDownStairs,
  kSetWarp,
  kSetChute,
  kRunConditionalWarpDialog,
  kRunMessageDialog,  // a message or a riddle, by the code the palette stored
  kEditAntiMagicSquare,
  kEditAlarmSquare,
  kEditPictureSquare,
  // The shell's screens after a floor's end and behind the main menu's other choices.
  kShowFloorEndMenu,             // after a floor's edit: another floor or the main menu
  kSaveAndEndEditing,            // the scenario's files written, then "どうしますか ?"
  kRunSystemSettingsEditor,      // SYSTM
  kRunMonsterEditor,             // MONST
  kRunItemEditor,                // ITEM
  kShowMakerRoster,              // "誰を変更しますか ?" and the party's position
  // The error trap's floor offer, for a floor file missing under both names.
  kOfferEmptyFloor,  // "ＭＡＰ ＤＡＴＡ を作成しますか ?"
  kBuildEmptyFloor,  // the empty floor written under the floor's name
};

// The maker's way back to the first menu (code 4). It also ends any test play and marks the
// floor store stale, so that a later "modify" loads the scenario and asks its PIN again.
MakerPlace LeaveMakerForFirstMenu(Game& game);

}  // namespace tavro
