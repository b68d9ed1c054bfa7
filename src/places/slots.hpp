// The 36 scenario slots: their file prefixes and the start-up scan of their files.
#pragma once

#include <string>

namespace tavro {

struct Game;

// Codes of ScenarioSlots.
namespace slot {
inline constexpr int kEmpty = 0;
inline constexpr int kPreviousLayout = 1;
inline constexpr int kCurrentLayout = 2;
// The slot without a name: its files are "-S2.DAT", "-C2.DAT" and so on.
inline constexpr int kUnnamed = 35;

// Values of SlotProbeStage, which the main error trap tests.
inline constexpr int kProbingCurrentName = 77;
inline constexpr int kProbingPreviousName = 7;
inline constexpr int kScanOver = 0;
}  // namespace slot

// The prefix of every file name of slot i: "1"-"9" for 0-8, "A"-"Z" for 9-34, "" for 35.
std::string SlotPrefix(int slot);
// The slot whose prefix that is: "1"-"9" 0-8, "A"-"Z" 9-34, any other (the empty one) 35.
int SlotOfPrefix(const std::string& prefix);

// Records each slot as empty, previous layout or current layout by opening (and at once
// closing) its scenario file under the current name, else the previous name. Any error
// while a name is opened counts as a missing file; nothing is read.
void ScanScenarioSlots(Game& game);

}  // namespace tavro
