// Writing the built scenario: its scenario file and character file.
#include "data_files/character_file.hpp"
#include "data_files/scenario_file.hpp"
#include "generator/build_stages.hpp"
#include "scenario/game.hpp"

namespace tavro {

void WriteBuiltScenario(Game& game) {
  // The same two saves as the maker's, each under its own fresh key, but the builder stores a
  // check sum of each record in its MemberCheckDigits and leaves the maker's file step, its
  // restriction flag and its floor access snapshot alone. Each save lowers what it raised, so
  // the tables hold the built values again afterwards.
  // The name of each file before it is opened, so that the maker's trap deletes only the file
  // being written when that file exists already.
  game.state.maker.file_name = ScenarioFileName(game.state.scenario_prefix, true);
  SaveScenarioFile(game);
  game.state.maker.file_name = CharacterFileName(game.state.scenario_prefix, true);
  game.state.editor[ep::kArgument] = SaveCharacterFile(game, MemberDigits::kCheckSum);
}

}  // namespace tavro
