// The ability value modifier pages, reached by item 4 of the ability value page.
#pragma once

namespace tavro {

struct Game;

namespace settings_editor {

// ChooseModifierAbility: the choice of an ability and its page, until "0" or the back box.
void ChooseModifierAbility(Game& game);

}  // namespace settings_editor
}  // namespace tavro
