// Moves to a floor or a square that does not exist: the test and the refusal.
#include "labyrinth/refused_move.hpp"

#include "common/grid_text.hpp"
#include "common/waits.hpp"
#include "platform/cp932.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kBumpTerm = 90;

}  // namespace

bool MoveTargetExists(const Game& game, int floor, int x, int y) {
  const int floors = FloorCount(game.state.tables.settings);
  return floor >= 1 && floor <= floors && x >= 0 && x < kGridSize && y >= 0 && y < kGridSize;
}

Place RefuseMove(Game& game) {
  const bool map_shown = game.control(ca::kMapMode) > 0;
  const int column = map_shown ? 57 : 34;
  const int row = map_shown ? 3 : 12;
  const std::string& text = game.state.terms[kBumpTerm];
  auto& screen = game.screen();
  PrintAt(screen, column, row, text);
  TMWAIT(game);
  PrintBlanksAt(screen, column, row, platform::Cp932Length(text));
  return Place::kFinishSquareEvents;
}

}  // namespace tavro
