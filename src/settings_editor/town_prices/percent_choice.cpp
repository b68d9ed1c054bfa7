// The percentage boxes of the shop and the temple.
#include "settings_editor/town_prices/percent_choice.hpp"

namespace tavro::settings_editor {

int PercentChoice(const Answer& answer, int split) {
  if (!answer.click) {
    if (answer.Digit() >= 0) return answer.Digit();
    return answer.IsLetter('A') ? 10 : kNoPercent;
  }
  for (int k = 0; k <= 5; ++k) {
    if (80 * k + 109 < answer.x && answer.x < 80 * k + 163) {
      const int v = answer.y > split ? k + 6 : k;
      return v <= 10 ? v : kNoPercent;
    }
  }
  return kNoPercent;
}

}  // namespace tavro::settings_editor
