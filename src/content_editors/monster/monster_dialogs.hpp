// The dialogs of the monster record's 45 fields. Each works on the current monster, writes
// only its own digits and returns to the record screen, which draws everything again.
#pragma once

#include "content_editors/monster/monster_editor_state.hpp"

namespace tavro {

// Names, kind and level (fields 1-4).
void EditMonsterName(MonsterEditor& editor);  // fields 1 and 2, by FieldNumber
void EditMonsterKind(MonsterEditor& editor);
void EditMonsterLevel(MonsterEditor& editor);

// The highest holy or magic spell level the monster casts (fields 5 and 6).
void EditMonsterSpellLevel(MonsterEditor& editor);

// The number of direct attacks and the dice of each (fields 7-13).
void EditAttackCount(MonsterEditor& editor);
void EditAttackDice(MonsterEditor& editor);

// Special attacks, their resistances and the level drain (fields 14-18).
void TogglePoisonAttack(MonsterEditor& editor);
void EditParalysisAttribute(MonsterEditor& editor);
void EditPetrificationAttribute(MonsterEditor& editor);
void EditCriticalAttribute(MonsterEditor& editor);
void EditDrainLevel(MonsterEditor& editor);

// Breath and corrosion (fields 19 and 21).
void EditMonsterBreath(MonsterEditor& editor);
void EditMonsterCorrosion(MonsterEditor& editor);

// Gaze and the companion monster with its chance (fields 20 and 33).
void EditMonsterGaze(MonsterEditor& editor);
void EditJointAppearance(MonsterEditor& editor);

// The attack pattern (field 22).
void ChooseAttackPattern(MonsterEditor& editor);

// Group size dice and appearance frequency (field 23).
void EditNumberAppearing(MonsterEditor& editor);

// Hit points, armour class, regeneration and spell evasion (fields 24-27).
void EditHitPointDice(MonsterEditor& editor);
void EditArmourClass(MonsterEditor& editor);
void EditRegeneration(MonsterEditor& editor);
void EditSpellEvasion(MonsterEditor& editor);

// Resistances, wakefulness and behaviour flags (fields 28-32 and 34-36).
void ToggleBlastResistance(MonsterEditor& editor);
void ToggleFireResistance(MonsterEditor& editor);
void ToggleBlizzardResistance(MonsterEditor& editor);
void ToggleSleepResistance(MonsterEditor& editor);
void EditWakefulness(MonsterEditor& editor);
void ToggleCallsFriends(MonsterEditor& editor);
void ToggleFleeing(MonsterEditor& editor);
void ToggleNegotiable(MonsterEditor& editor);

// Escape, experience and the two treasure ranks (fields 37-40).
void ToggleMonsterEscape(MonsterEditor& editor);
void EditMonsterExperience(MonsterEditor& editor);
void EditTreasureRank(MonsterEditor& editor);  // fields 39 and 40, by FieldNumber

// Agility, intelligence and size (fields 41-43).
void EditMonsterAgility(MonsterEditor& editor);
void EditMonsterIntelligence(MonsterEditor& editor);
void ToggleMonsterSize(MonsterEditor& editor);

// The two picture numbers (fields 44 and 45, by FieldNumber).
void EditMonsterPictureNumber(MonsterEditor& editor);

}  // namespace tavro
