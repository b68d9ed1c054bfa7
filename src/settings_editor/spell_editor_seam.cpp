// Stand-in for SPLED, the spell editor.
#include "settings_editor/spell_editor_seam.hpp"

namespace tavro {

void SPLED(Game&) {}

}  // namespace tavro
