// Stand-in for the item editor, which is not built yet.
#include "content_editors/item_editor.hpp"

namespace tavro {

void ITEM(Game&) {}

}  // namespace tavro
