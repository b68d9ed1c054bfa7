// The program-wide state: every shared table lives here for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "scenario/battle_members.hpp"
#include "scenario/control_array.hpp"
#include "scenario/load_state.hpp"
#include "scenario/maker_state.hpp"
#include "scenario/numbers.hpp"
#include "scenario/tables.hpp"

namespace tavro {

inline constexpr int kSlotCount = 36;
inline constexpr int kTermCount = 93;

// Which entry of the main program's error trap is installed.
enum class ErrorTrap { kOff, kMain, kMainNoScan, kEditor };

// The scalars shared by the parts of the main program.
struct MainScalars {
  std::string key_string;    // KeyString
  std::string file_command;  // FileCommand
  Number load_stage = 0;     // LoadStage
  Number slot_probe_stage = 0;  // SlotProbeStage
  Number map_display_level = 0;  // MapDisplayLevel
  Number prompt_blink_counter = 0;  // PromptBlinkCounter
  int wait_prompt_row = 0;          // WaitPromptRow
  ErrorTrap installed_trap = ErrorTrap::kOff;
  // Set once the unrecoverable-error screen is up: the run can only end from there.
  bool unrecoverable_error_shown = false;
};

// The labyrinth's scalars, shared by its square loop and events, the town and the camp.
struct LabyrinthScalars {
  int active_slot = 0;        // ActiveSlot: the feature slot being processed, 0 or 1
  int arrived_by_step = 0;    // ArrivedByStep: 1 = the coming arrival counts as a step
  int walk_on_state = 0;      // WalkOnState: 0 off, 1 walking on, 2 arrived during a walk
  int picture_on_screen = 0;  // PictureOnScreen
  int square_feature = 0;     // SquareFeature: the active slot's feature code
  int party_x = 0;            // PartyX
  int party_y = 0;            // PartyY
  int current_floor = 0;      // CurrentFloor, 1-30
  int labyrinth_resume = 0;   // LabyrinthResume: 0 fresh descent, 1 resume
  // Transfers made since the player's last command; a chain stops at a bound.
  int transfers_in_arrival = 0;
};

// Built-in name and sound tables, filled at start-up.
struct BuiltInNames {
  std::array<std::string, 4> direction_names;      // DirectionNames
  std::array<std::string, 4> alignment_names;      // AlignmentNames
  std::array<std::string, 8> ability_names;        // AbilityNames
  std::array<std::string, 15> monster_kind_names;  // MonsterKindNames
  std::array<std::string, 10> status_names;        // StatusNames
  std::array<std::string, 11> miracle_effect_texts;  // MiracleEffectTexts
  std::array<std::string, 9> sound_file_kinds;     // SoundFileKinds
};

struct GameState {
  ControlArray control{};      // ControlArray
  EditorParams editor{};       // EditorParams
  MainScalars main;
  LabyrinthScalars labyrinth;
  std::array<Number, kSlotCount> scenario_slots{};  // ScenarioSlots
  std::string scenario_prefix;  // FilePrefixes element 1
  std::string music_prefix;     // FilePrefixes element 2
  BuiltInNames names;
  std::array<std::string, kTermCount> terms;  // Terms
  std::int32_t scenario_pin = 0;              // ScenarioPin: 0 none, else up to eight digits
  ScenarioTables tables;
  BattleMembers battle_members;       // BattleMembers
  SavedPartyOrder saved_party_order{};  // SavedPartyOrder
  ExpPool exp_pool{};                 // ExpPool
  // ViewSlots: elements 0-19 the wall classes of the view edges, 20-39 the codes of the
  // squares behind them.
  std::array<Number, 40> view_slots{};
  LoadState load;
  MakerState maker;
};

}  // namespace tavro
