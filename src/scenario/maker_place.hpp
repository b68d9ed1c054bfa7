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
};

// The maker's way back to the first menu (code 4). It also ends any test play and marks the
// floor store stale, so that a later "modify" loads the scenario and asks its PIN again.
MakerPlace LeaveMakerForFirstMenu(Game& game);

}  // namespace tavro
