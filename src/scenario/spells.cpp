// Spell code sets, the miracle list's rules, and the spell records' conversions and blanks.
#include "scenario/spells.hpp"

#include "scenario/tables.hpp"

namespace tavro {

int SpellSchool(int spell) {
  // Spells 1-40 and 81-90 belong to school 0, and 41-80 and 91 upward to school 1; for example,
  // spell 85 is school 0.
  CheckedIndex(spell, 1, kSpellCount - 1, "spell");
  if (spell <= 40) return 0;
  if (spell <= 80) return 1;
  return spell <= 90 ? 0 : 1;
}

namespace {

// Per SpellRestriction code: characters, fixed monsters, ordinary monsters.
constexpr bool kMayUse[7][3] = {
    {true, true, true},  {true, false, false}, {false, true, false}, {false, false, true},
    {true, true, false}, {true, false, true},  {false, true, true},
};

std::size_t RestrictionRow(int restriction) {
  // Each row of kMayUse is one restriction code. Codes outside 0-6 fail CheckedIndex instead of
  // reading past the table.
  return static_cast<std::size_t>(CheckedIndex(restriction, 0, 6, "spell restriction"));
}

}  // namespace

bool CharactersMayUse(int restriction) { return kMayUse[RestrictionRow(restriction)][0]; }
bool FixedMonstersMayUse(int restriction) { return kMayUse[RestrictionRow(restriction)][1]; }
bool OrdinaryMonstersMayUse(int restriction) { return kMayUse[RestrictionRow(restriction)][2]; }
bool ListedForCharacters(int restriction) {
  // Codes 2, 3 and 6 are exactly the rows whose character column is false, but unlike
  // CharactersMayUse this does no range check, so other codes return true.
  return restriction != 2 && restriction != 3 && restriction != 6;
}

bool EffectTakesScope(int school, int effect) {
  // Friendly and hostile effects together are codes 1-13 in either school.
  CheckedIndex(school, 0, 1, "spell school");
  // The school is only range-checked; the result depends on the effect alone.
  return effect >= 1 && effect <= 13;
}

bool EffectHostile(int school, int effect) {
  CheckedIndex(school, 0, 1, "spell school");
  // Holy effects 1-5 are friendly and 6-13 hostile. Magic effects 1-9 are hostile and 10-13
  // friendly.
  if (school == 0) return effect >= 6 && effect <= 13;
  return effect >= 1 && effect <= 9;
}

// Stored 0 reads 20, stored 80 reads 100, and stored 81 reads 1.
int SpellShieldBonus(int stored_parameter) {
  // Stored p - 20 for 20-100 and p + 80 for 1-19, so that a stored 0 means 20.
  return Rotated(1, 100, 20).Decode(stored_parameter);
}

char MiracleKey(int code) {
  static constexpr char kKeys[] = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ^@\\";
  // Code 1 maps to '1' and code 10 to 'A'.
  return kKeys[CheckedIndex(code, 1, kMiracleCount, "miracle effect") - 1];
}

bool MiracleActsOnBattle(int code) {
  CheckedIndex(code, 1, kMiracleCount, "miracle effect");
  return code == miracle::kDestroyMonsters || code == miracle::kLowerArmour ||
         code == miracle::kSealMonsterSpells;
}

bool MiracleIdleInTown(int code) { return MiracleActsOnBattle(code) || code == miracle::kReturnToTown; }

bool MiracleAllowedForItem(int code) { return !MiracleActsOnBattle(code); }

bool MiracleUsable(const ScenarioTables& tables, int code) {
  CheckedIndex(code, 1, kMiracleCount, "miracle effect");
  const SystemSettings& settings = tables.settings;
  if (code >= miracle::kFirstAbility && code < miracle::kFirstClass) {
    // Ability miracles follow whether the scenario uses that ability.
    return AbilityInUse(settings, code - miracle::kFirstAbility);
  }
  if (code >= miracle::kFirstClass && code <= miracle::kThreeSkillClass) {
    // A class change that the scenario switches off is still offered; it then does nothing.
    if (settings.Get(setting::kSpellLineages) == 1) return false;
    // Single-class miracles map directly to a class slot and depend on its in-use flag.
    if (code < miracle::kOneSkillClass) {
      return tables.classes.Get(code - miracle::kFirstClass, class_field::kInUse) == 1;
    }
    // The skill-count miracles are offered if any in-use class slot has that many skills;
    // kOneSkillClass needs one skill, the next code two.
    const int skills = code - miracle::kOneSkillClass + 1;
    for (int slot = 0; slot < kClassCount; ++slot) {
      if (SkillCountOfSlot(slot) == skills && tables.classes.Get(slot, class_field::kInUse) == 1) {
        return true;
      }
    }
    return false;
  }
  return true;
}

int CountSpellsInUse(const SpellTable& spells, int school) {
  CheckedIndex(school, 0, 1, "spell school");
  int count = 0;
  for (int s = 1; s < kSpellCount; ++s) {
    // A spell counts only while both its in-use and learn-rate fields are positive.
    if (SpellSchool(s) == school && spells.Get(s, spell::kInUse) > 0 &&
        spells.Get(s, spell::kLearnRate) > 0) {
      ++count;
    }
  }
  return count;
}

void UpgradeSpellCost(SpellTable& spells, int first, int last) {
  for (int s = first; s <= last; ++s) {
    Number& field = spells.Cell(s, spell::kLevel.cell);
    // A level field below 1000 gains its units digit in the thousands place, so 3 becomes 3003.
    // Fields of 1000 or more are skipped, so running the upgrade again changes nothing.
    if (field < 1000) field += static_cast<Number>(Mod(field, 10) * 1000);
  }
}

void WriteBlankSpell(SpellTable& spells, int spell) {
  auto& row = spells.Row(spell);
  row.fill(0);
  // Blank and cleared spells differ only in element 1: 1001 here, 1 in WriteClearedSpell.
  row[0] = 1000;
  row[1] = 1001;
}

void WriteClearedSpell(SpellTable& spells, int spell) {
  auto& row = spells.Row(spell);
  row.fill(0);
  row[0] = 1000;
  row[1] = 1;
}

}  // namespace tavro
