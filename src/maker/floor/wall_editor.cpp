// Stand-in for the wall and door editor.
#include "maker/floor/wall_editor.hpp"

namespace tavro {

MakerPlace RunWallEditor(Game& /*game*/) { return MakerPlace::kShowFloorEditMenu; }

}  // namespace tavro
