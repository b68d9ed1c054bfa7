// Stand-in for the settings menu until the camp is built; it is where the real routine is
// wired in when it lands.
#include "camp/camp_seams.hpp"

namespace tavro {

void RunSettingsMenu(Game&) {}

}  // namespace tavro
