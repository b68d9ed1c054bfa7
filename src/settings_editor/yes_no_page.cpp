// The whole-screen yes/no question.
#include "settings_editor/yes_no_page.hpp"

#include "scenario/game.hpp"

namespace tavro::settings_editor {

YesNo AskYesNoPage(Game& game, const YesNoPage& page) {
  game.screen().Clear();
  PrintText(game, 27, 6, kTextWhite, page.question);
  PrintText(game, 29, 16, kTextYellow, page.now_yes ? "現在  Yes" : "現在  No");
  DrawChoiceBox(game, 180, 160, 316, 236);
  DrawLabel(game, 200, 182, kPixelYellow, "Ｙｅｓ", 2, 2);
  if (!page.no_refused) DrawChoiceBox(game, 324, 160, 460, 236);
  DrawLabel(game, 360, 182, page.no_refused ? kPixelRed : kPixelYellow, "Ｎｏ", 2, 2);
  if (page.no_refused) PrintText(game, 7, 18, kTextYellow, page.refusal);
  for (;;) {
    const Answer a = WaitAnswer(game);
    YesNo answer = YesNoKey(a);
    // A click anywhere in the band replaces the key's answer and splits at first_no_x: with the
    // default 321, a click at x 318, in the gap past the Yes box, counts as Yes.
    if (a.ClickIn({180, 160, 460, 236})) answer = a.x >= page.first_no_x ? YesNo::kNo : YesNo::kYes;
    // A refused No is ignored and the wait goes on.
    if (answer == YesNo::kNo && page.no_refused) continue;
    if (answer != YesNo::kNeither) return answer;
  }
}

}  // namespace tavro::settings_editor
