// Stand-in for the maker's character editor, which is not built yet.
#include "content_editors/character_editor.hpp"

namespace tavro {

void LOOK2(Game&) {}

}  // namespace tavro
