// Writing the built scenario: its scenario file and character file.
#include "generator/build_stages.hpp"
#include "scenario/character_file.hpp"
#include "scenario/game.hpp"
#include "scenario/scenario_file.hpp"

namespace tavro {

void WriteBuiltScenario(Game& game) {
  // The same two saves as the maker's, each under its own fresh key, but the builder stores a
  // check sum of each record in its MemberCheckDigits and leaves the maker's file step, its
  // restriction flag and its floor access snapshot alone. Each save lowers what it raised, so
  // the tables hold the built values again afterwards.
  SaveScenarioFile(game);
  game.state.editor[ep::kArgument] = SaveCharacterFile(game, MemberDigits::kCheckSum);
}

}  // namespace tavro
