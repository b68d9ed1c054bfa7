// The maker's values that its file routines share with its screens: the slot and kind of a
// new scenario, the floor being edited with its messages, and the file step it last took.
#pragma once

#include <array>
#include <string>

#include "scenario/floor_cells.hpp"
#include "scenario/numbers.hpp"

namespace tavro {

// FloorAccessSnapshot: FloorAccessRules rows 0-14 (floors 1-15) as last loaded or saved.
inline constexpr int kSnapshotFloors = 15;
using FloorAccessSnapshot = std::array<std::array<Number, 2>, kSnapshotFloors>;

// EditorParams element 9: the file step the maker took last, which its error trap reads.
namespace file_step {
inline constexpr int kWritingScenarioFiles = 0;
inline constexpr int kReadingCoreAndCharacterFile = 1;  // scenario items 1-19, character file
inline constexpr int kWritingFloorFile = 2;
inline constexpr int kReadingFloorFile = 3;
inline constexpr int kReadingScenarioFileAfterCore = 9;  // scenario items 20-44
}  // namespace file_step

// EditorFileAttempt: which file name the maker is trying.
namespace file_attempt {
inline constexpr int kNone = 0;             // set by the slot screen: no floor read yet
inline constexpr int kCurrentFloorName = 99;
inline constexpr int kPreviousFloorName = 2;
}  // namespace file_attempt

// NewScenarioKind.
namespace scenario_kind {
inline constexpr int kByHand = 1;
inline constexpr int kPartyOfSix = 2;
inline constexpr int kOneAdventurer = 3;
}  // namespace scenario_kind

struct MakerState {
  // The maker's own values: 0 at every entry into the maker (a return from a test play too).
  int edits_pending = 0;        // EditsPending: the main menu offers saving once it is 1
  int editor_file_attempt = 0;  // EditorFileAttempt
  int new_scenario_slot = 0;    // NewScenarioSlot, 0-35
  int new_scenario_kind = 0;    // NewScenarioKind
  int new_floor_count = 0;      // NewFloorCount, 1-30

  // Kept for the run.
  FloorAccessSnapshot floor_access_snapshot{};  // FloorAccessSnapshot
  int edit_floor = 0;                           // EditFloor: the floor opened, saved or built
  // FloorMessages: the working floor's ten messages as cp932 bytes (28 each once read;
  // a byte 0 stands where a message ended).
  std::array<std::string, kFloorMessageCount> floor_messages;
  Number floor_key = 0;   // the ScrambleKey of the floor file read or written last
  std::string file_name;  // EditorFileName: the file opened last or about to be
};

struct GameState;

// Clears the values that live for one entry into the maker.
void ClearMakerEntryValues(MakerState& maker);

// FloorAccessSnapshot = FloorAccessRules rows 0-14.
void TakeFloorAccessSnapshot(GameState& state);

// Every floor message 28 blanks, as a new floor carries them.
void BlankFloorMessages(MakerState& maker);

}  // namespace tavro
