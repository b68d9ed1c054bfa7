// The treasure rank page's item range dialog.
#pragma once

namespace tavro {

struct Game;

namespace settings_editor {

// ChooseItemRange for treasure row `row` (rank 16-30): the lowest item (2-360) is stored as
// soon as it is clicked, then the last item, at most 89 above it, gives the range.
void ChooseItemRange(Game& game, int row);

}  // namespace settings_editor
}  // namespace tavro
