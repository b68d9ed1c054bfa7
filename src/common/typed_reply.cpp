// The typed reply shared by the riddle, the guild's names and every prompt of the maker.
#include "common/typed_reply.hpp"

#include "common/number_chooser.hpp"
#include "data_files/value_line.hpp"
#include "platform/line_input.hpp"
#include "scenario/game.hpp"

namespace tavro {

std::string TypedItem(std::string_view line) {
  if (line.find_first_not_of(' ') == std::string_view::npos) return "";
  return ItemReader({std::string(line)}).Text();
}

std::string ReadTypedReply(Game& game, int last_column) {
  game.state.main.key_string = platform::ReadTypedLine(game.screen(), game.input(), last_column);
  return TypedItem(game.state.main.key_string);
}

double ReadTypedReplyNumber(Game& game, int last_column) {
  return TypedNumber(ReadTypedReply(game, last_column));
}

}  // namespace tavro
