// Stand-in for the settings editor's pages that are not built yet.
#include "settings_editor/part_two_seam.hpp"

namespace tavro::settings_editor {

void EditPartTwoGroup(Game&, EditorState&, int) {}

}  // namespace tavro::settings_editor
