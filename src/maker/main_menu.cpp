// Stand-in for the maker's main menu, which is not built yet.
#include "maker/main_menu.hpp"

namespace tavro {

MakerPlace ShowEditorMainMenu(Game& game) { return LeaveMakerForFirstMenu(game); }

}  // namespace tavro
