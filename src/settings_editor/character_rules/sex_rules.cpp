// Sexes and their ability modifiers (group A of the settings menu).
#include "common/click_box.hpp"
#include "scenario/game.hpp"
#include "settings_editor/settings_pages.hpp"
#include "settings_editor/yes_no_page.hpp"

namespace tavro::settings_editor {

namespace {

// Lets the author turn sexes on or off and set each sex's modifier per ability. EditSexRules
// stores the yes/no answer in kSexes. On yes, EditSexModifiers loops, drawing the table with a
// male and a female box per ability. Each pick opens ChooseSexModifier, which writes one value
// from -3 to 3 and returns to a freshly drawn table.
constexpr int kMale = 0;
constexpr int kFemale = 1;
constexpr ClickBox kBackBox{480, 372, 544, 402};

// A modifier printed with a blank in the sign place of those that are not negative.
std::string ModifierText(int modifier) { return JoinedNumberText(modifier); }

void ShowSexModifiers(Game& game, bool with_boxes) {
  const auto& settings = game.state.tables.settings;
  const auto& names = game.state.names.ability_names;
  game.screen().Clear();
  PrintText(game, 35, 2, kTextWhite, "男性　　　　　 女性");
  for (int b = 0; b < kAbilityCount; ++b) {
    // Ability b sits on row 2b+4. Its male key is the digit b+1 and its female key the letter A+b,
    // the keys EditSexModifiers reads.
    const int row = 2 * b + 4;
    PrintText(game, 19, row, kTextYellow, names[static_cast<std::size_t>(b)] + "度");
    if (with_boxes) {
      PrintText(game, 32, row, kTextYellow, std::string(1, static_cast<char>('1' + b)));
      PrintText(game, 47, row, kTextYellow, std::string(1, static_cast<char>('A' + b)));
      DrawChoiceBox(game, 270, 66 + 36 * b, 330, 96 + 36 * b);
      DrawChoiceBox(game, 390, 66 + 36 * b, 450, 96 + 36 * b);
    }
    PrintText(game, 36, row, kTextYellow, ModifierText(SexModifier(settings, kMale, b)));
    PrintText(game, 51, row, kTextYellow, ModifierText(SexModifier(settings, kFemale, b)));
  }
}

// The value dialog of one modifier: -3 to 3 under the keys "A"-"G".
void ChooseSexModifier(Game& game, int sex, int ability) {
  ShowSexModifiers(game, false);
  for (int v = -3; v <= 3; ++v) {
    // Box v spans x 242+76v to 294+76v, so -3 is at 14-66 and 3 at 470-522. Its key letter is D+v:
    // A is -3, D is 0 and G is 3.
    DrawChoiceBox(game, 242 + 76 * v, 399, 294 + 76 * v, 429);
    DrawLabel(game, 232 + 76 * v, 406, kPixelYellow, std::string(1, static_cast<char>('D' + v)));
    DrawLabel(game, 252 + 76 * v, 406, kPixelYellow, ModifierText(v));
  }
  PrintText(game, 19, 20, kTextWhite,
            std::string(sex == kMale ? "男性の" : "女性の") +
                game.state.names.ability_names[static_cast<std::size_t>(ability)] +
                "度修正はいくつにしますか ?");
  for (;;) {
    const Answer a = WaitAnswer(game);
    // 99 marks no choice, and the dialog leaves only with a value. A letter maps back by
    // subtracting 3, so key c gives -1.
    int chosen = 99;
    if (const int letter = a.LetterFrom('A', 'G'); letter >= 0) chosen = letter - 3;
    if (a.click && a.y >= 399) {
      for (int v = -3; v <= 3; ++v) {
        if (a.ClickIn({242 + 76 * v, 399, 294 + 76 * v, 429})) chosen = v;
      }
    }
    if (chosen == 99) continue;
    SetSexModifier(game.state.tables.settings, sex, ability, chosen);
    return;
  }
}

void EditSexModifiers(Game& game) {
  for (;;) {
    ShowSexModifiers(game, true);
    DrawChoiceBox(game, kBackBox);
    PrintText(game, 59, 21, kTextYellow, "0   戻る");
    PrintText(game, 19, 21, kTextWhite, "どの能力値修正を変更しますか ?");
    int sex = -1;
    int ability = -1;
    while (ability < 0) {
      const Answer a = WaitAnswer(game);
      if (a.Is("0") || a.IsLetter('O') || a.ClickIn(kBackBox)) return;
      if (a.click) {
        // The strip x 331-389 between the two columns is skipped. A click in a gap between rows
        // leaves ability at -1, so the wait goes on.
        if (!a.ClickIn({270, 66, 450, 348}) || (a.x > 330 && a.x < 390)) continue;
        for (int b = 0; b < kAbilityCount; ++b) {
          if (a.y >= 66 + 36 * b && a.y <= 96 + 36 * b) ability = b;
        }
        sex = a.x <= 330 ? kMale : kFemale;
      } else if (a.Digit() >= 1 && a.Digit() <= 8) {
        sex = kMale;
        ability = a.Digit() - 1;
      } else if (const int letter = a.LetterFrom('A', 'H'); letter >= 0) {
        sex = kFemale;
        ability = letter;
      }
    }
    ChooseSexModifier(game, sex, ability);
  }
}

}  // namespace

void EditSexRules(Game& game) {
  auto& settings = game.state.tables.settings;
  YesNoPage page;
  page.question = "性別を使用しますか  ?";
  page.now_yes = settings.Get(setting::kSexes) == 1;
  // No only clears kSexes; the stored modifiers stay as they are.
  if (AskYesNoPage(game, page) == YesNo::kNo) {
    settings.Set(setting::kSexes, 0);
    return;
  }
  settings.Set(setting::kSexes, 1);
  EditSexModifiers(game);
}

}  // namespace tavro::settings_editor
