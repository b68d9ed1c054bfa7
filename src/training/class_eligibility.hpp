// CheckClassEligibility: whether a character may take a class slot, as the guild shows it.
#pragma once

namespace tavro {

struct ScenarioTables;

namespace eligibility {
inline constexpr int kBarred = 0;
inline constexpr int kOpen = 1;
inline constexpr int kNotInUse = 2;
}  // namespace eligibility

// 2 when the slot is not in use, 1 when the character of the record may take it, else 0.
int CheckClassEligibility(const ScenarioTables& tables, int record, int slot);
// Whether some slot is open to the character.
bool AnyClassOpen(const ScenarioTables& tables, int record);

}  // namespace tavro
