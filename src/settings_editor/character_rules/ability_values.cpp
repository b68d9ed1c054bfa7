// The abilities in use and their normal and special maxima (group 7 of the settings menu).
#include <string>

#include "common/click_box.hpp"
#include "scenario/game.hpp"
#include "settings_editor/character_rules/ability_modifiers.hpp"
#include "settings_editor/character_rules/ability_rules.hpp"
#include "settings_editor/settings_pages.hpp"

namespace tavro::settings_editor {

namespace {

// Increments 1-20 are therefore stored as 51-70.
constexpr int kRaceBasedCode = 50;  // a race-based maximum is 50 + its increment
// In the typed dialog this value means race-based, but only while races are used.
constexpr int kTypedRaceBased = 99;
// Stored maxima above this value are read as race-based; the absolute choices 10-30 never reach
// it.
constexpr int kAbsoluteAbove = 40;
// The area covers both grid rows and the race-based box, which lies in a third row at y 374-398.
constexpr ClickBox kChoicesArea{116, 302, 506, 398};
constexpr ClickBox kRaceBasedBox{116, 374, 324, 398};

// The item numbers are the keys typed for them.
enum AbilityItem { kItemBack = 0, kItemUse, kItemNormal, kItemSpecial, kItemModifiers };

bool RacesUsed(const Game& game) { return game.state.tables.settings.Get(setting::kNoRaces) == 0; }

// Example: a stored 55 shows as "種族の値 ＋5", and 25 shows as "25".
std::string MaximumText(int maximum) {
  if (maximum > kAbsoluteAbove) return "種族の値 ＋" + PlainNumberText(maximum - kRaceBasedCode);
  return PlainNumberText(maximum);
}

void PrintAbilityName(Game& game, int column, int ability) {
  PrintText(game, column, ability + 3, TextColourOf(AbilityInUse(game.state.tables.settings, ability)),
            game.state.names.ability_names[static_cast<std::size_t>(ability)] + "度");
}

void ShowAbilityPage(Game& game) {
  const auto& tables = game.state.tables;
  game.screen().Clear();
  PrintText(game, 49, 7, kTextYellow, "最大値(通常)　");
  PrintText(game, 63, 7, kTextYellow, MaximumText(tables.settings.Get(setting::kNormalAbilityMaximum)));
  PrintText(game, 49, 9, kTextYellow, "最大値(特殊)  ");
  PrintText(game, 63, 9, kTextYellow, MaximumText(tables.settings.Get(setting::kSpecialAbilityMaximum)));
  if (RacesUsed(game)) PrintText(game, 37, 2, kTextYellow, "種族の値の最大値");
  for (int b = 0; b < kAbilityCount; ++b) {
    PrintAbilityName(game, 29, b);
    if (RacesUsed(game)) {
      PrintText(game, 37, b + 3, kTextYellow, PlainNumberText(HighestBaseValue(tables, b)));
    }
  }
  for (int row = 14; row <= 22; ++row) PrintBlanks(game, 8, row, 72);
  PrintText(game, 19, 14, kTextWhite, "どれを変更しますか ?");
  DrawChoiceBox(game, 88, 300, 216, 330);
  DrawChoiceBox(game, 256, 300, 384, 330);
  DrawChoiceBox(game, 424, 300, 552, 330);
  DrawChoiceBox(game, 88, 354, 216, 384);
  DrawChoiceBox(game, 256, 354, 384, 384);
  PrintText(game, 9, 17, kTextYellow, "1    使用不使用      2   最大値(通常)     3   最大値(特殊)");
  PrintText(game, 9, 20, kTextYellow, "4    補正　　　　　　0    MENUに戻る");
  PrintText(game, 38, 22, kTextYellow, "「通常」は「特殊」より大きくはできません");
}

// Records whether the item came by key or by click; AskMaximum then offers either the typed dialog
// or the click grid.
int ChooseAbilityItem(Game& game, EditorState& state) {
  for (;;) {
    const Answer a = WaitAnswer(game);
    state.chosen_by_key = a.click ? 0 : 1;
    if (!a.click) {
      if (a.Digit() >= kItemBack && a.Digit() <= kItemModifiers) return a.Digit();
      continue;
    }
    // The back box is checked first, because its area lies inside the larger click area below.
    if (a.ClickIn({256, 354, 416, 384})) return kItemBack;
    if (!a.ClickIn({88, 300, 552, 384})) continue;
    // Example: (150, 360) gives item 4, (300, 310) gives item 2 and (450, 310) gives item 3.
    if (a.x < 236) return a.y > 340 ? kItemModifiers : kItemUse;
    return a.x > 404 ? kItemSpecial : kItemNormal;
  }
}

// Item 1: one of a pair always stays in use.
void ToggleAbilityUse(Game& game) {
  auto& settings = game.state.tables.settings;
  PrintText(game, 19, 14, kTextWhite, "どの能力を変更しますか ?");
  for (int a = 0; a < kAbilityCount; ++a) {
    DrawChoiceBox(game, 216, 18 * a + 54, 294, 18 * a + 71);
    PrintText(game, 24, a + 3, kTextYellow, std::to_string(a + 1));
    PrintAbilityName(game, 28, a);
  }
  static constexpr const char* kRules[] = {
      "能力値は（体力・健康）,（知識・信仰）,（敏捷・器用）,（幸運・魅力）",
      "の４グループに分かれていますが,各グループから少なくとも１つは使用を",
      "選択しなければなりません",
      "選択しなかった能力値がゲーム中に必要になった場合は",
      "同じグループのもう一方の値で代用されます",
  };
  for (int line = 0; line < 5; ++line) PrintText(game, 10, 18 + line, kTextWhite, kRules[line]);
  for (;;) {
    const Answer a = WaitAnswer(game);
    int ability = -1;
    if (a.Digit() >= 1 && a.Digit() <= 8) ability = a.Digit() - 1;
    if (a.ClickIn({216, 54, 294, 197})) ability = (a.y - 54) / 18;
    if (ability < 0) continue;
    const bool in_use = AbilityInUse(settings, ability);
    // XOR pairs abilities 0-1, 2-3, 4-5 and 6-7, the four groups the rules text names.
    const int partner = ability ^ 1;
    // Switching an ability off is refused while its partner is already off, and the wait goes on;
    // switching one on is always taken.
    if (in_use && !AbilityInUse(settings, partner)) continue;
    settings.Set(setting::AbilityInUseField(ability), in_use ? 0 : 1);
    return;
  }
}

// ShowMaximumGrid: the absolute maxima 10-30 and the race-based box; clicks only.
Answer ShowMaximumGrid(Game& game) {
  for (int row = 17; row <= 20; ++row) PrintBlanks(game, 15, row, 65);
  // Eleven boxes a row on a 36-pixel pitch from x 116, with rows at y 302 and 338. Example: 21
  // sits at (116, 338) and 30 at (440, 338).
  for (int n = 10; n <= 30; ++n) {
    const int x = 36 * ((n - 10) % 11) + 116;
    const int y = 36 * ((n - 10) / 11) + 302;
    DrawChoiceBox(game, x, y, x + 30, y + 24);
    DrawLabel(game, x + 7, y + 4, kPixelYellow, std::to_string(n));
  }
  DrawChoiceBox(game, kRaceBasedBox);
  DrawLabel(game, 132, 378, kPixelYellow, "種族固有の能力値による");
  DrawLabel(game, 368, 400, kPixelYellow, "（キーボード入力はできません）");
  for (;;) {
    const Answer a = WaitClick(game);
    // Any click in the area returns, including empty cells and the race-based box when races are
    // off; AskMaximum sorts these out.
    if (a.ClickIn(kChoicesArea)) return a;
  }
}

// ChooseRaceIncrement: the increment 1-20 over the race's base value; clicks only.
int ChooseRaceIncrement(Game& game) {
  PrintBlanks(game, 9, 18, 71);
  Erase(game, kChoicesArea.x1, kChoicesArea.y1, kChoicesArea.x2, kChoicesArea.y2);
  for (int k = 1; k <= 20; ++k) {
    // Ten boxes a row from x 152; the upper row holds 1-10 and the lower holds 11-20.
    const int x = 36 * ((k - 1) % 10) + 152;
    const int y = 36 * ((k - 1) / 10) + 302;
    DrawChoiceBox(game, x, y, x + 30, y + 24);
    DrawLabel(game, x + 3, y + 4, kPixelYellow, JoinedNumberText(k));
  }
  PrintBlanks(game, 10, 14, 70);
  PrintText(game, 19, 14, kTextWhite, "種族固有の能力値よりいくら多くまでにしますか ?");
  for (;;) {
    const Answer a = WaitClick(game);
    if (!a.ClickIn({152, 302, 506, 372})) continue;
    for (int c = 0; c < 10; ++c) {
      // Example: (200, 350) falls in column 1 (x 188-218) below y 332, so it returns 12; clicks in
      // the gaps, such as x 185, keep waiting.
      if (a.x >= 36 * c + 152 && a.x <= 36 * c + 182) return a.y <= 332 ? c + 1 : c + 11;
    }
  }
}

// Both markers are negative, so they can never be mistaken for a maximum of 10-30.
constexpr int kAskAgain = -1;
constexpr int kRaceBased = -2;

// One answer of a maximum dialog: an absolute maximum 10-30, kRaceBased, or kAskAgain.
int AskMaximum(Game& game, const EditorState& state, const char* question, int typed_column) {
  PrintBlanks(game, 10, 14, 70);
  PrintText(game, 19, 14, kTextWhite, question);
  if (state.chosen_by_key == 0) {
    const Answer a = ShowMaximumGrid(game);
    if (RacesUsed(game) && a.ClickIn(kRaceBasedBox)) return kRaceBased;
    // With races off, a click on the race-based box ends up here and the question is asked again.
    if (a.y > 362) return kAskAgain;
    for (int c = 0; c <= 10; ++c) {
      if (a.x < 36 * c + 116 || a.x > 36 * c + 146) continue;
      // The second row's eleventh cell would give 31, which has no box and is refused.
      const int value = a.y > 332 ? c + 21 : c + 10;
      return value <= 30 ? value : kAskAgain;
    }
    return kAskAgain;
  }
  PrintText(game, 19, 16, kTextYellow,
            RacesUsed(game) ? InputRange(10, 30) + "    種族固有の能力値によるときは 99"
                            : InputRange(10, 30));
  // The answer is read after the question on row 14, at column 60 or 62 as the caller passes, and
  // only its whole part counts.
  const Number whole = WholePart(ReadValueAt(game, typed_column, 14).value);
  if (RacesUsed(game) && whole == kTypedRaceBased) return kRaceBased;
  return InRange(whole, 10, 30) ? static_cast<int>(whole) : kAskAgain;
}

}  // namespace

void EditAbilityValues(Game& game, EditorState& state) {
  auto& tables = game.state.tables;
  auto& settings = tables.settings;
  for (;;) {
    ShowAbilityPage(game);
    const int item = ChooseAbilityItem(game, state);
    if (item == kItemBack) return;
    for (int row : {14, 17, 20, 22}) PrintBlanks(game, 8, row, 72);
    Erase(game, 82, 300, 588, 384);
    if (item == kItemUse) {
      ToggleAbilityUse(game);
      continue;
    }
    if (item == kItemModifiers) {
      ChooseModifierAbility(game);
      continue;
    }
    const bool normal = item == kItemNormal;
    int value = kAskAgain;
    // Loops until a valid maximum or race-based is given; there is no cancel.
    while (value == kAskAgain) {
      value = AskMaximum(game, state,
                         normal ? "レベルアップに伴う能力値上昇の限度は ?"
                                : "特殊アイテム使用による能力値上昇の限度は ?",
                         normal ? 60 : 62);
    }
    if (value == kRaceBased) {
      const int increment = ChooseRaceIncrement(game);
      // Modifiers hidden under the new race-based ceiling are zeroed before the code is stored.
      ClearHiddenModifiersRaceBased(tables, increment);
      settings.Set(normal ? setting::kNormalAbilityMaximum : setting::kSpecialAbilityMaximum,
                   increment + kRaceBasedCode);
      const int special = settings.Get(setting::kSpecialAbilityMaximum);
      const int normal_max = settings.Get(setting::kNormalAbilityMaximum);
      // Only when the special maximum is race-based does the other maximum follow the edited one.
      // Example: with special 55, choosing normal 58 raises special to 58; with normal 58,
      // choosing special 52 lowers normal to 52.
      if (special > kAbsoluteAbove && normal_max > special) {
        if (normal) {
          settings.Set(setting::kSpecialAbilityMaximum, normal_max);
        } else {
          settings.Set(setting::kNormalAbilityMaximum, special);
        }
      }
      continue;
    }
    if (normal) {
      settings.Set(setting::kNormalAbilityMaximum, value);
      const int special = settings.Get(setting::kSpecialAbilityMaximum);
      // Example: with normal set to 25 over special 20, special becomes 25 and values 11-15 are
      // zeroed; a race-based special is left alone.
      if (special < value && special < kAbsoluteAbove) {
        settings.Set(setting::kSpecialAbilityMaximum, value);
        // The special maximum raised with it hides values as its own dialog would.
        if (value > 20) ClearHiddenModifiers(tables, value);
      }
      // The bonus bound depends on the normal maximum, so the largest bonus is clamped again after
      // each absolute change to it.
      ClampBonusPointMaximum(tables);
    } else {
      settings.Set(setting::kSpecialAbilityMaximum, value);
      const int normal_max = settings.Get(setting::kNormalAbilityMaximum);
      // A race-based normal maximum is left above an absolute special one.
      if (normal_max > value && normal_max < kAbsoluteAbove) {
        settings.Set(setting::kNormalAbilityMaximum, value);
      }
      // Example: a special maximum of 30 zeroes the modifiers of values 11-20 in every ability.
      if (value > 20) ClearHiddenModifiers(tables, value);
    }
  }
}

}  // namespace tavro::settings_editor
