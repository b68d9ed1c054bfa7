// The eleven percentage boxes (0 %, 10 %, ... 100 %) that the shop and the temple ask with.
#pragma once

#include "settings_editor/editor_page.hpp"

namespace tavro::settings_editor {

inline constexpr int kNoPercent = -1;

// The tenth v (0-10) that an answer chooses: the keys "0"-"9" and "A" in either case; a click
// in column k (80k + 109 < x < 80k + 163, k 0-5) of the upper row (y up to split) is k, of the
// lower row k + 6. Everything else, and the lower row's empty sixth place, is kNoPercent. The
// caller tests the chooser's outer bounds first.
int PercentChoice(const Answer& answer, int split);

}  // namespace tavro::settings_editor
