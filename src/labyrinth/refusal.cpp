// The line that refuses a move.
#include "labyrinth/refusal.hpp"

#include <string>

#include "common/waits.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {
constexpr int kWallMessageTerm = 90;
}  // namespace

void ShowRefusal(Game& game) {
  auto& screen = game.screen();
  const bool map_shown = game.control(ca::kMapMode) != 0;
  const int column = map_shown ? 57 : 34;
  const int row = map_shown ? 3 : 12;
  screen.Locate(column, row);
  screen.Print(game.state.terms[kWallMessageTerm]);
  while (!game.input().PollKey().empty()) {
  }
  game.state.main.key_string.clear();
  TMWAIT(game);
  screen.Locate(column, row);
  screen.Print(std::string(14, ' '));
}

}  // namespace tavro
