// The 36 scenario slots: their file prefixes and the start-up scan of their files.
#include "places/slots.hpp"

#include <optional>

#include "places/error_trap.hpp"
#include "platform/error.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kDigitSlots = 9;
constexpr int kLetterSlots = 26;

// Raises 63 unless the name leads to a regular file that can be read. Nothing is opened: a
// pipe or a device under a scenario's name must not stop the start-up.
void CheckReadable(const platform::Files& files, const std::string& name) {
  if (!files.Readable(name)) throw GameError(err::kFileNotFound);
}

// Probes one scenario-file name; on an error, the recovery point that the main error
// trap names. Errors the trap does not send to a scan point are not the scan's to handle.
std::optional<RecoveryPoint> Probe(Game& game, const std::string& name) {
  game.state.main.file_command = name;
  try {
    CheckReadable(game.files(), name);
    return std::nullopt;
  } catch (const GameError& error) {
    const RecoveryPoint point =
        MainErrorTrap(game.state, error.number(), game.state.main.installed_trap);
    if (point != RecoveryPoint::kTryOldSystemFileName && point != RecoveryPoint::kMarkSlotEmpty) {
      throw;
    }
    return point;
  }
}

int ProbeSlot(Game& game) {
  MainScalars& main = game.state.main;
  main.slot_probe_stage = slot::kProbingCurrentName;
  std::optional<RecoveryPoint> resume = Probe(game, main.key_string + "-S2.DAT");
  if (!resume) return slot::kCurrentLayout;
  if (*resume == RecoveryPoint::kTryOldSystemFileName) {
    main.slot_probe_stage = slot::kProbingPreviousName;
    resume = Probe(game, main.key_string + "-S.DAT");
    if (!resume) return slot::kPreviousLayout;
  }
  // MarkSlotEmpty.
  return slot::kEmpty;
}

}  // namespace

std::string SlotPrefix(int slot) {
  if (slot < kDigitSlots) return std::string(1, static_cast<char>('1' + slot));
  if (slot < kDigitSlots + kLetterSlots) {
    return std::string(1, static_cast<char>('A' + slot - kDigitSlots));
  }
  return {};
}

int SlotOfPrefix(const std::string& prefix) {
  if (prefix.size() == 1) {
    const char c = prefix[0];
    if (c >= '1' && c <= '9') return c - '1';
    if (c >= 'A' && c <= 'Z') return kDigitSlots + (c - 'A');
  }
  return slot::kUnnamed;
}

void ScanScenarioSlots(Game& game) {
  for (int i = 0; i < kSlotCount; ++i) {
    game.state.main.key_string = SlotPrefix(i);
    game.state.scenario_slots[i] = static_cast<Number>(ProbeSlot(game));
  }
  game.state.main.slot_probe_stage = slot::kScanOver;
}

}  // namespace tavro
