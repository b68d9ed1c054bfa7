// The line that refuses a move.
#include "labyrinth/refusal.hpp"

#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {
}  // namespace

// The message wait runs between printing the term and blanking its line again, so the message
// stays up only for that wait.
void ShowRefusal(Game& game) {
  auto& screen = game.screen();
  // Any nonzero map mode, a negative one included, counts as the map being shown.
  const bool map_shown = game.control(ca::kMapMode) != 0;
  const int column = map_shown ? 57 : 34;
  const int row = map_shown ? 3 : 12;
  PrintAt(screen, column, row, game.state.terms[term::kBlockedByWall]);
  game.input().DropTypedKeys();
  // Typed-ahead keys and the kept key string are emptied before the message wait.
  game.state.main.key_string.clear();
  TMWAIT(game);
  // Fourteen columns are blanked whatever the term's length.
  PrintBlanksAt(screen, column, row, 14);
}

}  // namespace tavro
