// CheckClassEligibility: the class rule of the scenario tables with the guild's three results.
#include "training/class_eligibility.hpp"

#include "scenario/tables.hpp"

namespace tavro {

int CheckClassEligibility(const ScenarioTables& tables, int record, int slot) {
  if (!ClassSlotInUse(tables, slot)) return eligibility::kNotInUse;
  return ClassOpen(tables, CandidateFromRecord(tables, record), slot) ? eligibility::kOpen : eligibility::kBarred;
}

bool AnyClassOpen(const ScenarioTables& tables, int record) {
  for (int slot = 0; slot < kClassCount; ++slot) {
    if (CheckClassEligibility(tables, record, slot) == eligibility::kOpen) return true;
  }
  return false;
}

}  // namespace tavro
