// What the square events share: the active slot's parameters, the member choice with its
// refusal line, and their colours.
#pragma once

#include <string>

#include "scenario/state.hpp"

namespace tavro {

struct Game;

// Text and drawing colours of the square events.
namespace square_colour {
inline constexpr int kBlack = 0;
inline constexpr int kYellowDrawn = 13;
inline constexpr int kWhiteDrawn = 15;
inline constexpr int kGreenText = 4;
inline constexpr int kMagentaText = 3;
inline constexpr int kYellowText = 6;
inline constexpr int kWhiteText = 7;
}  // namespace square_colour

const LabyrinthScalars& SquareHere(const Game& game);
// Parameter 1-4 of the active slot of the party's square.
int SlotParameter(const Game& game, int parameter);

// MatchFacingMask: whether the party's facing is among those that the active slot's facing
// mask (p2) lets its event happen for.
bool MatchFacingMask(const Game& game);

// The member buttons 1..n at the bottom of the message box.
void DrawMemberButtons(Game& game);
// The back box with its "0  戻る" and the question drawn at (question_x, 190) in white.
void DrawBackBoxAndQuestion(Game& game, const std::string& question, int question_x);
// Waits for a member's button or key (returns its marching position) or for the back box or
// "0" (returns 0); other input is ignored.
int ChooseMemberOrBack(Game& game);
// Takes the question and the back box away, shows why the chosen member cannot, waits the
// message time and clears the band again.
void RefuseMember(Game& game, const std::string& reason);

}  // namespace tavro
