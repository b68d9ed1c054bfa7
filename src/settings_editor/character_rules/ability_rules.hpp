// The rules that keep the ability settings consistent when a maximum or a race base value
// changes: the bonus-point maximum's headroom and the modifiers of hidden values.
#pragma once

namespace tavro {

struct ScenarioTables;

namespace settings_editor {

// The highest base value of an ability (0-7) over all eight races, in use or not.
int HighestBaseValue(const ScenarioTables& tables, int ability);

// The highest value an ability (0-7) can reach, M: the special maximum, or with a race-based
// one (element 14 at 50 or above) its increment plus the highest base value.
int ModifierCeiling(const ScenarioTables& tables, int ability);

// ClearHiddenModifiers, absolute form: with a highest value above 20, the modifiers of values
// 11 to highest - 10 become 0 in every band of every ability.
void ClearHiddenModifiers(ScenarioTables& tables, int highest);
// ClearHiddenModifiers, race-based form: for each ability whose highest base value B plus the
// increment is above 20, the modifiers of values 11 to B + increment - 10 become 0.
void ClearHiddenModifiersRaceBased(ScenarioTables& tables, int increment);

// The highest largest bonus the abilities allow: the headroom that the normal maximum leaves
// above the base values of every race in use (99 at most), and never below 10, the least
// value the largest bonus's code holds.
int BonusPointBound(const ScenarioTables& tables);

// ClampBonusPointMaximum: the largest bonus (digits 0-1 of element 80) is lowered to
// BonusPointBound and written back in its code (also when it stays); the higher digits stay.
void ClampBonusPointMaximum(ScenarioTables& tables);

}  // namespace settings_editor
}  // namespace tavro
