// The maker's shared values.
#include "scenario/maker_state.hpp"

#include "scenario/state.hpp"

namespace tavro {

// Zeroes only the values that live for one entry into the maker; the snapshot, edit floor, floor
// messages, floor key and file name keep their values for the run.
void ClearMakerEntryValues(MakerState& maker) {
  maker.edits_pending = 0;
  maker.editor_file_attempt = file_attempt::kNone;
  maker.new_scenario_slot = 0;
  maker.new_scenario_kind = 0;
  maker.new_floor_count = 0;
}

void TakeFloorAccessSnapshot(GameState& state) {
  for (int f = 0; f < kSnapshotFloors; ++f) {
    for (int c = 0; c < 2; ++c) {
      // Each of FloorAccessRules rows 0-14 gives both of its cells, so snapshot row f holds floor
      // f + 1.
      state.maker.floor_access_snapshot[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] =
          state.tables.floor_access_rules.Cell(f, c);
    }
  }
}

void BlankFloorMessages(MakerState& maker) {
  for (std::string& message : maker.floor_messages) {
    // Replaces each message whatever its length.
    message.assign(static_cast<std::size_t>(kFloorMessageBytes), ' ');
  }
}

}  // namespace tavro
