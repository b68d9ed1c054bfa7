// Until the start-up's waits and element names reach this branch: the same declarations.
#pragma once

#if __has_include("scenario/wait.hpp")
#include "scenario/control_array.hpp"
#include "scenario/wait.hpp"
#else
#include "scenario/control_array.hpp"

namespace tavro {

struct Game;

namespace ca {
inline constexpr int kPartyListRow = 15;
inline constexpr int kReferenceAbility = 23;
inline constexpr int kDisplayMode = 31;
inline constexpr int kMapMode = 41;
inline constexpr int kClickArmed = 0;
inline constexpr int kClickArrived = 1;
}  // namespace ca

void HandleLeftClick(Game& game, int x, int y);
void InstallLeftClickHandler(Game& game);
void WaitClickOrKeyAtRow(Game& game);

}  // namespace tavro
#endif
