// The blank scenario.
#include "maker/blank_scenario.hpp"

#include "scenario/builtin_names.hpp"
#include "scenario/game.hpp"
#include "scenario/table_reset.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {
constexpr int kUnbornAge = -32000;  // 0 days: shown as age 15
}  // namespace

void FillBlankScenario(Game& game) {
  GameState& state = game.state;
  ScenarioTables& t = state.tables;
  const Number identity = t.check_words[0];
  ClearScenarioFileTables(state);
  ClearCharacterFileTables(state);
  t.check_words[0] = identity;

  state.terms[term::kScenarioName].clear();
  SetNewScenarioWords(state);
  // The names are empty after the reset; the broken item is named with its table.
  t.check_words[1] = 0;
  t.check_words[2] = 0;
  for (int slot = 0; slot < kClassCount; ++slot) WriteBlankClassSlot(t, slot);
  for (int race = 0; race < kRaceCount; ++race) WriteBlankRace(t, race);
  WriteBlankSettings(t.settings, state.maker.new_floor_count);
  WriteBlankTreasureTables(t);
  for (int spell = 0; spell < kSpellCount; ++spell) WriteBlankSpell(t.spells, spell);
  WriteBlankItemTable(t);
  WriteBlankMonsterTable(t);
  for (int record = 0; record < kCharacterCount; ++record) {
    t.characters.Cell(record, 6) = kUnbornAge;
  }
  game.screen().Clear();
}

}  // namespace tavro
