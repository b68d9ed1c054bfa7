// Stand-in for the dialogs of the stairs, warps, chute, anti-magic, picture, message, riddle
// and alarm rows.
#include "maker/floor/later_dialogs.hpp"

namespace tavro {

MakerPlace EditLaterFeature(Game& /*game*/, char /*palette_key*/) { return MakerPlace::kReturnToFeatureEditor; }

}  // namespace tavro
