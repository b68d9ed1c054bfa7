// Stand-in for the settings editor's pages that are not built yet: scenario composition,
// difficulty, the per-floor encounter tables and the vocabulary (menu items 1-4 and I).
#pragma once

#include "settings_editor/editor_page.hpp"

namespace tavro {

struct Game;

namespace settings_editor {

// The page of menu choice 0-3 or 17; for now it goes straight back to the menu.
void EditPartTwoGroup(Game& game, EditorState& state, int choice);

}  // namespace settings_editor
}  // namespace tavro
