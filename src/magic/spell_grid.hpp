// The spell choice of a cast: the school question and the spell grid (SPS), the pick's label
// keys, and the lookup that turns a picked position into a castable spell (SPK).
#pragma once

#include <string>
#include <vector>

namespace tavro {

struct Game;
struct ScenarioTables;

// SPS's school out of ControlArray element 18, SPK's school in.
namespace spell_school {
inline constexpr int kFirst = 0;
inline constexpr int kSecond = 1;
inline constexpr int kBack = 2;
}  // namespace spell_school

// The pixel row of the school question: the character menu's and the battle's.
inline constexpr int kCampSchoolRow = 379;
inline constexpr int kBattleSchoolRow = 154;
// The grid's first text row plus 1: the character menu's and the battle's.
inline constexpr int kCampGridRow = 14;
inline constexpr int kBattleGridRow = 8;

// CharacterSpellList: the spells of school 0 (1-40) or 1 (41-80) that characters may use, by
// spell level 1-9 and then number: in use, a learning chance, not a monsters-only spell. The
// grid, the lookup and the spell book all walk it, so a position is the same spell in each.
std::vector<int> CharacterSpellList(const ScenarioTables& tables, int school);

// The grid's label of position 1-40: "1"-"9", "A"-"Z", then "+", "-", "*", "/", "=".
std::string SpellGridLabel(int position);
// The position a key names (letters in either case), 0 for any other key.
int SpellGridPosition(const std::string& key);

// In: element 1 the caster, element 18 the school question's pixel row, element 19 the grid's
// first text row + 1, elements 36 and 37 the schools' spell counts. Asks the school unless
// one of the caster's maxima is 0, then draws that school's grid. Out: element 18 the school
// (spell_school::kBack when the player went back), element 19 the entries drawn (0 after back).
void SPS(Game& game);

// In: element 1 the caster, element 18 the school, element 20 the picked position. Out: element
// 20 the spell, or 0 when the position names no entry, or the caster has not learned it, cannot
// pay for it, or is below the level a level-costing spell needs.
void SPK(Game& game);

}  // namespace tavro
