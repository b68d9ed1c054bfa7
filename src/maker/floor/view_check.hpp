// The wall editor's view check: the floor under edit seen in the small first-person panel from
// the cursor cell, walked with turns and steps while the walls are still being set.
#pragma once

#include "common/wait.hpp"

namespace tavro {

struct Game;

// The viewing facing (EditorParams 13), 0 north to 3 west.
int ViewCheckFacing(Game& game);

// The arrow that stands for the cursor while the check runs: a triangle in the marker's 7 x 7
// square at the pixel corner (px, py), its tip pointing in the facing.
void DrawViewArrow(Game& game, int px, int py, int facing);

// StartViewCheck: the check's screen in place of the wall legend, facing north, the arrow at
// the cursor, then the panel and the darkness box. A darkness choice other than shown or not
// shown (a map mode a test play left behind) is taken as not shown.
void StartViewCheck(Game& game);
// ShowDarknessToggle: the darkness box, labelled by the choice in ControlArray 41.
void ShowDarknessToggle(Game& game);
// The darkness choice flipped between 0 and 99 and its box redrawn; the panel follows at the
// next turn, step or wall change.
void SwitchDarkness(Game& game);
// ShowViewCheck: the facing caption, the panel from the cursor cell and the position line.
void ShowViewCheck(Game& game);

// How ViewCheckInput ended: a key or a move-box click for the wall editor to look at (after
// the turn or step it asked for), or one of the check's own boxes.
enum class ViewCheckExit { kInput, kCheckOff, kDarkness, kBackToMenu, kFinishFloor };
struct ViewCheckResult {
  ViewCheckExit exit = ViewCheckExit::kInput;
  WaitOutcome input;
};

// ViewCheckInput: one key or click of the check. "4"/"6"/"2" and the left, right and down keys
// turn, "8" and the up key step forward through every edge (wrapping at the map's borders);
// the move boxes do the same. Other keys come back untouched; clicks outside the boxes are
// waited past.
ViewCheckResult ViewCheckInput(Game& game);

}  // namespace tavro
