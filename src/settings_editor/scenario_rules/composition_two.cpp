// The second scenario-composition page (group 2 of the settings menu): the combat settings,
// the members' hit-chance formula and the choice of an item.
#include <array>
#include <string>

#include "scenario/game.hpp"
#include "settings_editor/scenario_rules/combat_forms.hpp"
#include "settings_editor/scenario_rules/composition.hpp"
#include "settings_editor/settings_pages.hpp"

namespace tavro::settings_editor {

namespace {

// Item numbers are rows plus one: item 3 sits on kArmourRow, item 15 on kEmptyRow and item 20 on
// kBonusRow.
constexpr int kArmourItem = 3;
// Item 15 has nothing on its row and is always refused; DrawPage also leaves row 14 unboxed.
constexpr int kUnusedItem = 15;  // key F
constexpr int kBonusItem = 20;   // key K
// Answers above item 20 are refused.
constexpr int kLastItem = 20;
constexpr int kArmourRow = 2;
constexpr int kEmptyRow = 14;
constexpr int kBonusRow = 19;
constexpr int kValueColumn = 40;

// Any code above 1 counts as AC affecting damage. This hides and refuses item 3.
bool ArmourChangesDamage(const SystemSettings& s) { return s.Get(setting::kArmourClassEffect) > 1; }
bool RacesUnused(const SystemSettings& s) { return s.Get(setting::kNoRaces) == 1; }

// The hit-chance settings of the four abilities the page names, in page order.
struct AbilityHit {
  SettingField hit;
  SettingField damage;
  const char* word;
};
// The ability order sets the rows: hit rows 5 to 8 and damage rows 10 to 13.
const std::array<AbilityHit, 4> kAbilities = {{
    {setting::kStrengthHitTerm, setting::kStrengthDamageTerm, "体力度"},
    {setting::kAgilityHitTerm, setting::kAgilityDamageTerm, "敏捷度"},
    {setting::kDexterityHitTerm, setting::kDexterityDamageTerm, "器用度"},
    {setting::kLuckHitTerm, setting::kLuckDamageTerm, "幸運度"},
}};

int HitChoice(const SystemSettings& s, std::size_t ability) {
  return AbilityHitChoice(ability == 0, s.Get(kAbilities[ability].hit));
}

// A value that AbilityHitChoice cannot place shows as empty text.
std::string HitText(const SystemSettings& s, std::size_t ability) {
  const int choice = HitChoice(s, ability);
  return choice == kNoHitChoice ? "" : AbilityHitSummaryText(choice, kAbilities[ability].word);
}

// The term of one ability in the formula: left out while it has no effect. Ability 0's digits
// that no choice names count as factor 1, as battle takes them.
std::string FormulaTerm(const SystemSettings& s, std::size_t ability) {
  // For example, strength digits with no choice count as choice 1 and still add a term. For the
  // other abilities, no choice leaves the term out, just as choice 0 does.
  int choice = HitChoice(s, ability);
  if (ability == 0 && choice == kNoHitChoice) choice = 1;
  if (choice == 0 || choice == kNoHitChoice) return "";
  return std::string("＋平均を上回る") + kAbilities[ability].word + AbilityHitPiece(choice);
}

void PrintItem(Game& game, int row, int colour, std::string_view label, std::string_view value) {
  PrintText(game, 0, row, colour, label);
  PrintText(game, kValueColumn, row, colour, value);
}

void PrintSummary(Game& game) {
  const SystemSettings& s = game.state.tables.settings;
  const int y = kTextYellow;
  PrintItem(game, 0, y, "1 盗賊 TYPE の モンスター",
            std::string("パーティーのアイテムを盗") + (s.Get(setting::kThievesSteal) == 1 ? "む" : "まない"));
  PrintItem(game, 1, y, "2 モンスターの攻撃対象選択", MonsterTargetOrderText(s.Get(setting::kMonsterTargeting)));
  // The row is drawn in red while AC affects damage, matching its missing box.
  PrintItem(game, kArmourRow, TextColourOf(!ArmourChangesDamage(s)), "3 直接攻撃の命中率に対するＡＣの影響",
            ArmourClassFormText(s.Get(setting::kArmourTerm)));
  PrintItem(game, 3, y, "4 キャラクター側攻撃時の命中率の基本値", WholeNumberText(s.Get(setting::kMemberBaseHit)) + "％");
  PrintItem(game, 4, y, "5 直接攻撃の命中率に対するレベルの影響",
            LevelHitFormSummaryText(s.Get(setting::kMemberLevelTerm)));
  for (std::size_t a = 0; a < kAbilities.size(); ++a) {
    const int row = 5 + static_cast<int>(a);
    // KeyName(row) gives the keys 6 to 9 here and B to E in the damage loop, so the labels follow
    // the rows.
    PrintItem(game, row, y,
              KeyName(row) + " 直接攻撃の命中率に対する" + kAbilities[a].word + "の影響", HitText(s, a));
  }
  PrintItem(game, 9, y, "A 与えるダメージに対するレベルの影響", LevelDamageFormText(s.Get(setting::kLevelDamageTerm)));
  for (std::size_t a = 0; a < kAbilities.size(); ++a) {
    const int row = 10 + static_cast<int>(a);
    PrintItem(game, row, y, KeyName(row) + " 与えるダメージに対する" + kAbilities[a].word + "の影響",
              AbilityDamageSummaryText(s.Get(kAbilities[a].damage)));
  }
  PrintItem(game, 15, y, "G モンスター側攻撃時の命中率の基本値", WholeNumberText(s.Get(setting::kMonsterBaseHit)) + "％");
  PrintItem(game, 16, y, "H 直接攻撃の命中率に対するレベルの影響",
            LevelHitFormSummaryText(s.Get(setting::kMonsterLevelTerm)));
  PrintItem(game, 17, y, "I 命中率の最小値", WholeNumberText(s.Get(setting::kLowestHitChance)) + "％");
  PrintItem(game, 18, y, "J 命中率の最大値", WholeNumberText(s.Get(setting::kHighestHitChance)) + "％");
}

void PrintBonusRow(Game& game) {
  const SystemSettings& s = game.state.tables.settings;
  PrintItem(game, kBonusRow, kTextYellow, "K ボーナスポイントの最大値・最小値",
            WholeNumberText(s.Get(setting::kBonusHighest)) + WholeNumberText(s.Get(setting::kBonusFewest)));
}

// Boxes cover rows 0 to 18 except the empty row, and except the armour row while AC affects
// damage. The bonus row at pixel rows 342 to 359 gets a box and text only while races are used.
void DrawPage(Game& game) {
  const SystemSettings& s = game.state.tables.settings;
  game.screen().Clear();
  for (int row = 0; row <= 18; ++row) {
    if (row == kEmptyRow || (row == kArmourRow && ArmourChangesDamage(s))) continue;
    DrawChoiceBox(game, 12, 18 * row, 306, 18 * row + 17);
  }
  PrintSummary(game);
  if (!RacesUnused(s)) {
    DrawChoiceBox(game, 12, 342, 306, 359);
    PrintBonusRow(game);
  }
  DrawChoiceBox(game, 372, 414, 456, 431);
  DrawLabel(game, 360, 414, kPixelYellow, "0 戻る");
  PrintText(game, 49, 19, kTextMagenta, "このページはいずれ大改訂の予定");
  PrintText(game, 41, 20, kTextMagenta, "（能力値の効果は能力値のページに移動）");
  PrintText(game, 2, 20, kTextYellow, "現在のキャラクター側の命中率の計算式");
  // The formula takes the last three text rows, 21 to 23, so ShowCompositionPageTwo blanks rows 22
  // and 23 before a dialog.
  const HitFormula formula = MemberHitFormula(s);
  PrintText(game, 2, 21, kTextYellow, formula.level_line);
  PrintText(game, 2, 22, kTextYellow, formula.ability_line);
  PrintText(game, 2, 23, kTextYellow, formula.armour_line);
  PrintText(game, 58, 23, kTextWhite, "どれを変更しますか ?");
}

bool Refused(const SystemSettings& s, int item) {
  return item > kLastItem || item == kUnusedItem || (item == kArmourItem && ArmourChangesDamage(s)) ||
         (item == kBonusItem && RacesUnused(s));
}

// An item 1-20 that may be chosen, or kBackToMenu; records the hand.
int ChooseItem(Game& game, EditorState& state) {
  for (;;) {
    const Answer a = WaitAnswer(game);
    int chosen = kNoChoice;
    if (a.click) {
      state.chosen_by_key = 0;
      // y > 413 is the same bound as page one's y >= 414.
      if (a.y > 413 && a.x >= 372 && a.x <= 456) return kBackToMenu;
      chosen = SummaryItemOfClick(a, 306);
    } else {
      state.chosen_by_key = 1;
      chosen = SummaryItemOfKey(a);
      if (chosen == kBackToMenu) return kBackToMenu;
    }
    if (chosen != kNoChoice && !Refused(game.state.tables.settings, chosen)) return chosen;
  }
}

}  // namespace

// The strength term joins the level line, and the other three abilities make the ability line. A
// base hit of 0 ends the armour line with only " ％"; a base of 5 adds "＋", NumberField(5, 2) and "
// ％".
HitFormula MemberHitFormula(const SystemSettings& s) {
  HitFormula f;
  f.level_line = "キャラクターのレベル" + LevelHitFormPiece(s.Get(setting::kMemberLevelTerm)) + FormulaTerm(s, 0);
  for (std::size_t a = 1; a < kAbilities.size(); ++a) f.ability_line += FormulaTerm(s, a);
  const int base = s.Get(setting::kMemberBaseHit);
  f.armour_line = "＋モンスターのＡＣ" + ArmourClassFormPiece(s.Get(setting::kArmourTerm)) +
                  (base == 0 ? " ％" : "＋" + NumberField(base, 2) + " ％");
  return f;
}

void ShowCompositionPageTwo(Game& game, EditorState& state) {
  for (;;) {
    DrawPage(game);
    const int chosen = ChooseItem(game, state);
    if (chosen == kBackToMenu) return;
    Erase(game, 0, 0, 306, platform::Screen::kHeight - 1);
    Erase(game, 0, 414, 456, platform::Screen::kHeight - 1);
    PrintBlanks(game, 0, 22, platform::Screen::kColumns);
    PrintBlanks(game, 0, 23, platform::Screen::kColumns);
    // Item 1 is flipped in place and the loop redraws at once; every other item goes to
    // RunCombatDialog.
    if (chosen == 1) {
      SystemSettings& s = game.state.tables.settings;
      ComplementSetting(s, setting::kThievesSteal);
      continue;
    }
    RunCombatDialog(game, state, chosen);
  }
}

}  // namespace tavro::settings_editor
