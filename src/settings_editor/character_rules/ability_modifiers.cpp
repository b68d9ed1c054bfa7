// The ability value modifier pages: one per ability, of which only 健康's carries a table in
// use, the level-up hit-point modifier.
#include "settings_editor/character_rules/ability_modifiers.hpp"

#include <string>

#include "common/click_box.hpp"
#include "common/wait.hpp"
#include "scenario/game.hpp"
#include "settings_editor/character_rules/ability_rules.hpp"
#include "settings_editor/editor_page.hpp"

namespace tavro::settings_editor {

namespace {

// The only ability whose modifier page has an editable table: ChooseModifierAbility draws a live
// choice box just for it, and EditHitPointModifiers passes it for the label and the ceiling.
constexpr int kHealth = 1;
constexpr int kValueRows = 20;
constexpr int kWhite = 15;
constexpr int kGrey = 1;
// Zero marks a row without a value, since ValueOfRow returns 1 or more for every shown row;
// EditHitPointModifiers also uses it as "nothing chosen yet".
constexpr int kBlankRow = 0;
// The hit-point modifiers have cells for values 1-240 only.
constexpr int kLastModifiedValue = 240;

// ChooseModifierAbility both draws and tests this box, and key "0" does the same as a click on it.
constexpr ClickBox kBackBox{290, 320, 344, 346};

// The headings of the pages; the last five abilities have none.
constexpr const char* kHeadings[] = {
    "直接攻撃時の命中率修正　　攻撃時のダメージ修正",
    "レベルアップ時のＨＰ修正　復活成功率修正",
    "呪文修得修正　　　　　　　ダメージ呪文効果修正　　　モンスター識別修正",
    "呪文修得修正　　　　　　　ＨＰ回復呪文効果修正　　　復活呪文成功率修正",
    "", "", "", "",
};

std::string AbilityLabel(const Game& game, int ability) {
  return game.state.names.ability_names[static_cast<std::size_t>(ability)] + "度";
}

// The value shown on row R (0-19): the ten values from M down, or 20 down while M is below
// 20 (a row whose value lies above M stays blank), then 10 down to 1.
int ValueOfRow(int ceiling, int row) {
  // Example: with M = 35, rows 0-9 show 35 down to 26 and rows 10-19 show 10 down to 1, so values
  // 11-25 get no row. With M = 15, rows 0-4 compute 20-16, which lie above M and stay blank, and
  // rows 5-9 show 15-11.
  if (row >= 10) return 20 - row;
  const int value = ceiling < 20 ? 20 - row : ceiling - row;
  return value > ceiling ? kBlankRow : value;
}

// Rows sit on a 20-pixel pitch, so row 0 starts at y 22 and row 19 at y 402; the boxes are 18
// pixels tall, which leaves 2-pixel gaps that match no row.
int RowTop(int row) { return 20 * row + 22; }

void ShowModifierFrame(Game& game, int ability, int ceiling) {
  game.screen().Clear();
  PrintText(game, 1, 0, kTextWhite, AbilityLabel(game, ability));
  for (int row = 0; row < kValueRows; ++row) {
    const int value = ValueOfRow(ceiling, row);
    if (value == kBlankRow) continue;
    // Values of two or more digits start at x 12 and single digits at x 20, so the numbers line up
    // on the right.
    DrawLabel(game, value >= 10 ? 12 : 20, RowTop(row) + 1, kWhite, std::to_string(value));
  }
}

// ChooseModifierValue: -20 to 20 by click; there is no way back.
void ChooseModifierValue(Game& game, int value) {
  game.screen().Clear();
  PrintText(game, 15, 9, kTextWhite,
            AbilityLabel(game, kHealth) + PlainNumberText(value) + "の修正値は");
  PrintText(game, 15, 10, kTextWhite, "どれにしますか ？");
  PrintText(game, 50, 10, kTextWhite,
            "現在は" + PlainNumberText(LevelUpHitPointModifier(game.state.tables, value)));
  // Both rows use 28-pixel boxes on a 30-pixel pitch from x 10. The upper row at y 222-250 holds 0
  // to 20 and the lower row at y 272-300 holds -1 to -20.
  for (int n = 0; n <= 20; ++n) {
    DrawChoiceBox(game, 30 * n + 10, 222, 30 * n + 38, 250);
    DrawLabel(game, 30 * n + 12, 228, kPixelYellow, JoinedNumberText(n));
    if (n == 0) continue;
    DrawChoiceBox(game, 30 * n + 10, 272, 30 * n + 38, 300);
    DrawLabel(game, 30 * n + 12, 278, kPixelYellow, JoinedNumberText(-n));
  }
  for (;;) {
    const Answer a = WaitClick(game);
    // The band also covers the gap at y 251-271. A click at x 39 or in another horizontal gap
    // matches no n, so the wait resumes.
    if (!a.ClickIn({10, 222, 639, 300})) continue;
    for (int n = 0; n <= 20; ++n) {
      if (a.x < 30 * n + 10 || a.x > 30 * n + 38) continue;
      // The lower row has no box for -0.
      if (a.y > 260 && n == 0) break;
      // y above 260 means the lower row. Example: a click at (70, 280) matches n = 2 and stores
      // -2, while a click at y 255 in the gap counts as the upper row.
      SetLevelUpHitPointModifier(game.state.tables, value, a.y > 260 ? -n : n);
      return;
    }
  }
}

// EditHitPointModifiers: the 健康 page, clicks only.
void EditHitPointModifiers(Game& game) {
  // The ceiling is read again on each round, and the page is redrawn after each
  // ChooseModifierValue, so a new value or ceiling shows up at once; only the back box leaves.
  for (;;) {
    const int ceiling = ModifierCeiling(game.state.tables, kHealth);
    ShowModifierFrame(game, kHealth, ceiling);
    PrintText(game, 10, 0, kTextWhite, kHeadings[kHealth]);
    PrintText(game, 38, 10, kTextWhite, "追　加　予　定");
    for (int row = 0; row < kValueRows; ++row) {
      const int value = ValueOfRow(ceiling, row);
      // Example: with M = 250, rows 0-9 hold 250-241 and get no box, so only values 10 down to 1
      // can be edited.
      if (value == kBlankRow || value > kLastModifiedValue) continue;
      DrawChoiceBox(game, 136, RowTop(row), 180, RowTop(row) + 18);
      DrawLabel(game, 140, RowTop(row) + 1, kPixelYellow,
                JoinedNumberText(LevelUpHitPointModifier(game.state.tables, value)));
    }
    DrawChoiceBox(game, 239, 410, 292, 430);
    DrawLabel(game, 249, 412, kPixelYellow, "戻る");
    DrawLabel(game, 300, 412, kPixelYellow, "キーボードは使えません");
    int chosen = kBlankRow;
    while (chosen == kBlankRow) {
      const Answer a = WaitClick(game);
      // This test has no lower edge: any click below y 409 in columns 239-292 returns.
      if (a.y > 409 && a.x >= 239 && a.x <= 292) return;
      if (!a.ClickIn({136, 22, 180, 421})) continue;
      // A click in a 2-pixel gap matches no row, and a click on a blank row yields kBlankRow; in
      // both cases the loop keeps waiting.
      for (int row = 0; row < kValueRows; ++row) {
        if (a.y >= RowTop(row) && a.y <= RowTop(row) + 18) chosen = ValueOfRow(ceiling, row);
      }
      if (chosen > kLastModifiedValue) chosen = kBlankRow;
    }
    ChooseModifierValue(game, chosen);
  }
}

// Shows the frame and heading of an ability without a table; once WAT returns,
// ChooseModifierAbility draws its list again.
void ShowPageWithoutTable(Game& game, int ability) {
  ShowModifierFrame(game, ability, ModifierCeiling(game.state.tables, ability));
  PrintText(game, 10, 0, kTextWhite, kHeadings[ability]);
  PrintText(game, 30, 10, kTextWhite, "追　加　予　定");
  WAT(game);
}

}  // namespace

void ChooseModifierAbility(Game& game) {
  const auto& settings = game.state.tables.settings;
  for (;;) {
    game.screen().Clear();
    PrintText(game, 19, 14, kTextWhite, "どの能力の補正値を変更しますか ?");
    for (int a = 0; a < kAbilityCount; ++a) {
      if (a == kHealth) {
        DrawChoiceBox(game, 216, 18 * a + 54, 294, 18 * a + 71);
      } else {
        // Abilities without a table get only a grey outline, yet a key or click still opens their
        // page.
        game.screen().Box(216, 18 * a + 54, 294, 18 * a + 71, kGrey);
      }
      PrintText(game, 24, a + 3, kTextYellow, std::to_string(a + 1));
      PrintText(game, 28, a + 3, TextColourOf(AbilityInUse(settings, a)), AbilityLabel(game, a));
    }
    DrawChoiceBox(game, kBackBox);
    PrintText(game, 35, 18, kTextYellow, "0  戻る");
    int ability = -1;
    while (ability < 0) {
      const Answer a = WaitAnswer(game);
      if (a.Is("0") || a.ClickIn(kBackBox)) return;
      // Keys 1-8 map to abilities 0-7. A click maps by 18-pixel rows from y 54: for example y 80
      // gives (80 - 54) / 18 = 1, the health page, and y 197 gives 7.
      if (a.Digit() >= 1 && a.Digit() <= 8) ability = a.Digit() - 1;
      if (a.ClickIn({216, 54, 294, 197})) ability = (a.y - 54) / 18;
    }
    if (ability == kHealth) {
      EditHitPointModifiers(game);
    } else {
      ShowPageWithoutTable(game, ability);
    }
  }
}

}  // namespace tavro::settings_editor
