// Stand-ins for the parts of the program that are not built yet; each one is where its
// real routine or table is wired in when it lands.
#include "scenario/seams.hpp"

#include <stdexcept>

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/wait.hpp"

namespace tavro {

void DIVAVEV(Game& game) { game.control(ca::kMenuChoice) = ca::kMakerBackToFirstMenu; }

Place EnterTownPlace(Game&) { throw std::logic_error("the town is not built yet"); }
Place EnterLabyrinthPlace(Game&) { throw std::logic_error("the labyrinth is not built yet"); }

// Reached only through stage values that the labyrinth's squares set.
Place ResumeAtLabyrinthRecoveryPoint(Game&, RecoveryPoint) {
  throw std::logic_error("the labyrinth's recovery points are not built yet");
}

void WAT(Game& game) {
  constexpr int kPromptRow = 23;
  constexpr int kPromptColour = 4;
  game.screen().SetTextColour(kPromptColour);
  game.control(ca::kClickFlag) = ca::kClickArmed;
  game.input().EnableClick(true);
  game.state.main.wait_prompt_row = kPromptRow;
  WaitClickOrKeyAtRow(game);
  if (game.control(ca::kClickFlag) == ca::kClickArmed) game.input().EnableClick(false);
}

void TMWAIT(Game& game) {
  constexpr Number kUntilKeyOrClick = 10000;
  const Number time = game.control(ca::kMessageWait);
  if (time == 0) return;
  if (time == kUntilKeyOrClick) {
    WaitKeyOrClick(game);
    return;
  }
  game.clock().Sleep(ToInteger(Int(time / 20.0)));
}

}  // namespace tavro
