// The blank state of the scenario-file and character-file tables.
#include "scenario/table_reset.hpp"

#include "scenario/builtin_names.hpp"
#include "scenario/state.hpp"
#include "scenario/terms.hpp"

namespace tavro {

// Resets the scenario-file tables to their blank values, then rebuilds the vocabulary: terms below
// kFirstDefault have no default word, so they are emptied here, and SetDefaultTerms and
// FillNameTables then restore the start-up words and built-in names.
void ClearScenarioFileTables(GameState& state) {
  ScenarioTables& t = state.tables;
  t.settings = {};
  t.classes = {};
  t.class_names.Clear();
  t.class_exp_factor = {};
  t.class_exp_factor_parts = {};
  t.races = {};
  t.race_names.Clear();
  t.monsters = {};
  t.monster_names.Clear();
  t.items = {};
  t.item_names.Clear();
  t.spells = {};
  t.spell_names.Clear();
  t.treasure_ranks = {};
  t.chest_traps = {};
  t.trap_names.Clear();
  t.floor_encounters = {};
  t.floor_access_rules = {};
  t.initial_shop_stock = {};
  t.check_words = {};
  for (int i = term::kScenarioName; i < term::kFirstDefault; ++i) {
    state.terms[static_cast<std::size_t>(i)].clear();
  }
  SetDefaultTerms(state);
  FillNameTables(state);
}

// Only the character-file tables and the load's character-file record are reset; the scenario
// tables and the floors keep their contents.
void ClearCharacterFileTables(GameState& state) {
  ScenarioTables& t = state.tables;
  t.characters = {};
  t.purse = {};
  t.character_names.Clear();
  t.party = {};
  t.visited = {};
  t.shop_stock = {};
  state.load.character_file = {};
}

}  // namespace tavro
