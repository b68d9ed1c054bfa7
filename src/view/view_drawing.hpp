// Drawing the view edges of the four depths ahead of a viewer, shared by the first-person
// view and the view panel: the same tests and the same order, on different figures.
#pragma once

#include "scenario/game.hpp"
#include "view/view_figures.hpp"

namespace tavro::view {

// One drawing of a view.
struct ViewPass {
  Game& game;
  const ViewFigures& figures;
  // Fills ViewSlots for one slot from the pass's viewer.
  void (*classify)(Game& game, int slot);
  // False when no square is dark for this viewer (the floor editor's plain cursor view).
  bool darkness;
  bool secret_doors_shown;
};

// Depths 0 and 1: slots 3, 4, 0, 1, 2, 8, 9, 5, 6, 7, each classified and then drawn.
void DrawNearDepths(const ViewPass& pass);
// Depths 2 and 3 as far as sight_depth (1-3) allows and the squares straight ahead are open
// and not dark.
void DrawFarDepths(const ViewPass& pass, int sight_depth);

// Classifies a slot seen from the party (CALC).
void ClassifyFromParty(Game& game, int slot);

}  // namespace tavro::view
