// The temple: revival and cure of roster characters for a fee, and the uncursing of items.
#pragma once

#include "places/place.hpp"
#include "scenario/numbers.hpp"

namespace tavro {

struct Game;
struct ScenarioTables;

// EnterTemple: the temple's music and menu: treat a patient, uncurse a member's items, or go
// out to the town.
Place EnterTemple(Game& game);

// The fee of a patient's treatment: the parts of its conditions, each per level.
int TempleFee(const ScenarioTables& tables, int record);
// TempleTreatment: the SystemSettings element (20-24) whose success rate governs a patient, or
// 0 when only sleep ails it.
int TempleTreatment(int status);
// The success rate (0-100) that element k (20-24) encodes.
int TempleRate(const ScenarioTables& tables, int element);
// HealthModifier: the patient's health against the reference ability, about -20 to +20.
int HealthModifier(const ScenarioTables& tables, int record, Number reference_ability);
// The treatment: one draw against the chance, the change of condition, and whether it worked.
bool TreatTemplePatient(Game& game, int record);

}  // namespace tavro
