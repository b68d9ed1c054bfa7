// The load's unscrambling and file checks.
#include "data_files/load_checks.hpp"

#include "data_files/scramble.hpp"
#include "scenario/state.hpp"

namespace tavro {

bool UnscrambleAndCheckLoadedFiles(GameState& state) {
  ScenarioTables& t = state.tables;
  LoadState& load = state.load;
  const Number scenario_key = t.settings.Cell(0);
  // ScenarioIdentity was read still raised, so it is lowered first; the identity comparison below
  // depends on the plain value.
  t.check_words[0] = Lower(t.check_words[0], ScrambleOffset(Scrambled::kScenarioCheckWords, scenario_key, 0),
                           ZeroRule::kLowerAlways);
  // The class factor parts have their own offsets outside the scenario tables, so they are rebuilt
  // separately, before the tables are lowered.
  RebuildClassExpFactor(t, scenario_key);
  ScrambleScenarioTables(t, scenario_key, ScrambleStep::kLowerByRule);

  const Number character_key = load.character_file.key;
  // The character tables must be plain before StateCheckSum is recomputed below.
  ScrambleCharacterTables(t, character_key, ScrambleStep::kLowerByRule);
  const Number identity = Lower(load.character_file.identity,
                                ScrambleOffset(Scrambled::kCharacterIdentityWord, character_key),
                                ZeroRule::kLowerAlways);
  const Number state_sum = Lower(load.character_file.state_sum,
                                 ScrambleOffset(Scrambled::kStateCheckSumWord, character_key),
                                 ZeroRule::kLowerAlways);
  // Identity is compared first; a mismatch returns before the state sum is computed.
  if (identity != t.check_words[0]) return false;
  return state_sum == StateCheckSum(t);
}

}  // namespace tavro
