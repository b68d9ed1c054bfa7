// The class editor's experience growth: the experience for level two, the growth factor, the
// check that keeps level 20 within the game's reach, the preview and the level cap.
#include <cmath>
#include <string>

#include "common/wait.hpp"
#include "scenario/experience.hpp"
#include "scenario/game.hpp"
#include "settings_editor/character_rules/class_editor.hpp"

namespace tavro::settings_editor {

namespace {

constexpr int kLevelTwoColumn = 57;
constexpr int kFactorColumn = 62;
constexpr int kPreviewColumn = 71;
constexpr int kTopLevel = 20;
constexpr double kShownBelow = 1000000000;
constexpr int kLastLevelTried = 1000;

enum class Verdict { kFits, kTooSmall, kTooLarge };

// The growth check, in single precision without rounding to whole numbers. first_past_growth
// is the experience for level S + 1 and step the equal step that follows it.
struct Growth {
  Verdict verdict = Verdict::kFits;
  Number first_past_growth = 0;
  Number step = 0;
  Number level_twenty = 0;
};

// A file's growth stop may ask for up to 2^31 products; once one is infinite (or no number)
// every later one is the same, so the loop ends there.
Number Multiplied(Number base, Number factor, int times) {
  Number product = base;
  for (int i = 0; i < times && std::isfinite(product); ++i) product = product * factor;
  return product;
}

Growth CheckGrowth(Number base, Number factor, int turning) {
  Growth g;
  const Number product = base * factor;
  if (product - base < 1) {
    g.verdict = Verdict::kTooSmall;
    return g;
  }
  const Number last = Multiplied(base, factor, turning > 18 ? 18 : turning - 1);
  const Number before = Multiplied(base, factor, turning - 2);
  g.first_past_growth = last;
  g.step = last - before;
  g.level_twenty = last;
  if (turning < kTopLevel) g.level_twenty = last + g.step * static_cast<Number>(19 - turning);
  // A factor from a damaged file can overflow to infinity or to no number at all: too large.
  if (!(static_cast<double>(g.level_twenty) <= kMostExperienceNeeded)) g.verdict = Verdict::kTooLarge;
  return g;
}

int Turning(const Game& game) {
  return ExperienceTurning(game.state.tables.settings.Get(setting::kExpGrowthLevels));
}

Number FactorOf(const Game& game, int slot) {
  return game.state.tables.class_exp_factor[static_cast<std::size_t>(slot)];
}

void ShowExperiencePreview(ClassEditor& editor) {
  Game& game = editor.game;
  for (int level = 2; level <= kTopLevel; ++level) {
    const std::int32_t needed = ClassExperienceNeeded(game.state.tables, editor.slot, level);
    PrintText(game, kPreviewColumn, level - 1, kTextYellow,
              needed < kShownBelow ? NumberField(needed, 9) : "表示不能");
  }
}

// Shows the refusal of the growth check for half a second; false when the check passed.
bool Refused(Game& game, const Growth& growth) {
  if (growth.verdict == Verdict::kFits) return false;
  PrintText(game, 11, 21, kTextMagenta,
            growth.verdict == Verdict::kTooSmall ? "小さすぎます" : "大きすぎます");
  PrintBlanks(game, game.screen().CursorColumn(), 21, 80 - game.screen().CursorColumn());
  Pause(game, 50);
  return true;
}

void ShowLevelCap(ClassEditor& editor, const Growth& growth) {
  Game& game = editor.game;
  const int turning = Turning(game);
  if (!(growth.first_past_growth + growth.step * static_cast<Number>(kLastLevelTried - turning) <
        kShownBelow)) {
    Erase(game, 1, 377, 638, 431);
    PrintText(game, 21, 21, kTextYellow, "レベル上限");
    const int cap = HighestLevelWithinCap(growth.level_twenty, growth.step);
    PrintText(game, 34, 21, kTextYellow, PlainNumberText(cap));
    WaitWithBlinkingTexts(game, 23, "Click Left Button", "   Hit Any Key   ");
  }
  for (int row = 1; row <= 19; ++row) PrintBlanks(game, kPreviewColumn, row, 9);
  if (game.state.tables.settings.Get(setting::kSexes) == 1) PrintAllClassSexMarks(game);
}

// The start of both items: the preview, the hint on row 23 and the question on row 21.
void AskGrowthQuestion(ClassEditor& editor, const char* hint, const char* question) {
  ClearClassMessageArea(editor.game);
  ShowExperiencePreview(editor);
  PrintText(editor.game, 19, 23, kTextYellow, hint);
  PrintText(editor.game, 11, 21, kTextWhite, question);
}

}  // namespace

void EditLevelTwoExperience(ClassEditor& editor) {
  Game& game = editor.game;
  for (;;) {
    AskGrowthQuestion(editor, "Input  10 - 5000", "２レベルになるのに必要な経験値は　?");
    const Number base = WholePart(ReadValue(game).value);
    if (!InRange(base, 10, 5000)) continue;
    const Growth growth = CheckGrowth(base, FactorOf(game, editor.slot), Turning(game));
    if (Refused(game, growth)) continue;
    game.state.tables.classes.Set(editor.slot, class_field::kLevelTwoExperience, ToInteger(base));
    PrintText(game, kLevelTwoColumn, ClassRow(editor.slot), kTextYellow, NumberField(base, 4));
    ShowLevelCap(editor, growth);
    return;
  }
}

void EditGrowthFactor(ClassEditor& editor) {
  Game& game = editor.game;
  for (;;) {
    AskGrowthQuestion(editor, "１以上３以下の正の実数   (小数点以下５桁まで)",
                      "次のレベルへの経験値は今のレベルの値の何倍　?");
    const int column = game.screen().CursorColumn();
    TypedValue typed = ReadValue(game);
    while (!typed.is_number) {
      PrintBlanks(game, column, 21, 80 - column);
      typed = ReadValueAt(game, column, 21);
    }
    const Number factor = typed.value;
    if (!InRange(factor, 1, 3)) continue;
    const Number base = static_cast<Number>(
        game.state.tables.classes.Get(editor.slot, class_field::kLevelTwoExperience));
    const Growth growth = CheckGrowth(base, factor, Turning(game));
    if (Refused(game, growth)) continue;
    game.state.tables.class_exp_factor[static_cast<std::size_t>(editor.slot)] = factor;
    PrintBlanks(game, 65, ClassRow(editor.slot), 9);
    PrintText(game, kFactorColumn, ClassRow(editor.slot), kTextYellow, PlainNumberText(factor));
    ShowLevelCap(editor, growth);
    return;
  }
}

}  // namespace tavro::settings_editor
