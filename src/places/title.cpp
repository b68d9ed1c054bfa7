// TITLE: the title banner across the top of the window, and the scenario's name line.
#include "places/title.hpp"

#include "platform/cp932.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

void TITLE(Game& game) {
  auto& screen = game.screen();
  // 13 full-width characters at double size: 416 units wide from x 40, within the plane.
  screen.DrawText(40, 5, 2, 2, 5, "ダンジョンＲＰＧ作成キット");
  screen.DrawText(104, 45, 2, 2, 5, "ＴＡＶＲＯ");
  screen.DrawText(290, 95, 1, 1, 13, "for WINDOWS (９５以降)");
  screen.DrawText(536, 95, 1, 1, 11, "Ver. 7.5");
  screen.DrawText(560, 125, 1, 1, 7, "by  Tresk.");
}

void ShowScenarioNameLine(Game& game, int longest, int row) {
  std::string& name = game.state.terms[term::kScenarioName];
  if (name.empty()) return;
  name = platform::Cp932Cut(name, longest);
  game.screen().Locate(33 - platform::Cp932Length(name) / 2, row);
  game.screen().Print("シナリオ名   " + name);
}

}  // namespace tavro
