// The dialogs of the second composition page's items: the monsters' targets, the terms of the
// hit chance, the damage forms, the hit-chance limits and the bonus points.
#include <algorithm>
#include <array>
#include <string>

#include "scenario/game.hpp"
#include "settings_editor/character_rules/ability_rules.hpp"
#include "settings_editor/scenario_rules/combat_forms.hpp"
#include "settings_editor/scenario_rules/composition.hpp"

namespace tavro::settings_editor {

namespace {

SystemSettings& Settings(Game& game) { return game.state.tables.settings; }

// The column of boxes of a box dialog. Box k (from 0) runs from y first_top + pitch k for
// height pixels; its number stands at text column 27 of row number_row + 2 k. A click
// inside a box chooses it.
struct BoxColumn {
  // Only boxes 1 to count can be chosen. Keys or clicks beyond count are ignored.
  int count = 0;
  int first_top = 13;
  int pitch = 36;
  int height = 30;
  int left = 232;
  int right = 480;
  int number_row = 1;  // -1: no numbers
  int number_colour = kTextWhite;
  int least_y = 0;     // clicks above it are ignored
};

// The hit column starts one pitch lower (49 = 13 + 36) and puts its numbers two rows lower (3 = 1
// + 2). Because of this, box k lines up with the text rows 3 + 2k that DrawAbilityHitChoices
// prints.
constexpr BoxColumn kTenBoxes{10, 13, 36, 30, 232, 480, 1, kTextWhite, 0};
constexpr BoxColumn kSevenHitBoxes{7, 49, 36, 30, 232, 480, 3, kTextYellow, 0};
constexpr BoxColumn kSevenDamageBoxes{7, 13, 36, 30, 232, 480, 1, kTextWhite, 0};
constexpr BoxColumn kNineBoxes{9, 13, 36, 30, 232, 480, 1, kTextWhite, 0};

void DrawBoxes(Game& game, const BoxColumn& c) {
  for (int k = 0; k < c.count; ++k) {
    // For example, box k=2 of kTenBoxes spans y 13 + 72 = 85 to 115.
    const int top = c.first_top + c.pitch * k;
    DrawChoiceBox(game, c.left, top, c.right, top + c.height);
    if (c.number_row >= 0) PrintText(game, 27, c.number_row + 2 * k, c.number_colour, KeyName(k));
  }
}

// Waits for a box j (from 1) by its key ("1"-"9", then "A" in either case) or a click inside
// it; records the hand unless `hand` is null.
int ChooseBox(Game& game, const BoxColumn& c, EditorState* hand) {
  for (;;) {
    const Answer a = WaitAnswer(game);
    int chosen = kNoChoice;
    if (a.click) {
      if (a.y < c.least_y) continue;
      for (int k = 0; k < c.count; ++k) {
        const int top = c.first_top + c.pitch * k;
        // The pitch is larger than the height (36 against 30, or 54 against 37), so at most one
        // box matches. A click in a gap leaves kNoChoice.
        if (a.ClickIn({c.left, top, c.right, top + c.height})) chosen = k + 1;
      }
    } else {
      // Digit 0 never chooses a box.
      if (a.Digit() >= 1) chosen = a.Digit();
      // 'A' gives 10, and only kTenBoxes has that many boxes to accept it.
      if (a.IsLetter('A')) chosen = 10;
    }
    // For example, key 8 on kSevenDamageBoxes gives 8 > 7, so the loop waits again.
    if (chosen == kNoChoice || chosen > c.count) continue;
    // A click records 0 and a key records 1. AskNumber later receives this state, as in
    // EditLevelDamage.
    if (hand != nullptr) hand->chosen_by_key = a.click ? 0 : 1;
    return chosen;
  }
}

void PrintLines(Game& game, int column, int first_row, int colour, std::initializer_list<const char*> lines) {
  int row = first_row;
  for (const char* line : lines) {
    PrintText(game, column, row, colour, line);
    // Rows advance by two, the same spacing as the boxes' number rows.
    row += 2;
  }
}

void PrintCurrent(Game& game, int column, int row, int text_column, const std::string& text) {
  PrintText(game, column, row, kTextYellow, "現在は");
  PrintText(game, text_column, row, kTextYellow, text);
}

// Item 2: no hand is recorded.
void EditTargetOrder(Game& game) {
  SystemSettings& s = Settings(game);
  game.screen().Clear();
  constexpr BoxColumn kBoxes{3, 62, 54, 37, 172, 500, -1, kTextWhite, 67};
  DrawBoxes(game, kBoxes);
  PrintText(game, 20, 4, kTextYellow, "1  常に先頭のキャラクターから順番");
  PrintText(game, 20, 7, kTextYellow, "2  ランダムに選択したキャラクターから順番");
  PrintText(game, 20, 10, kTextYellow, "3  常にランダム");
  PrintCurrent(game, 36, 15, 43, MonsterTargetOrderText(s.Get(setting::kMonsterTargeting)));
  PrintText(game, 18, 1, kTextWhite, "モンスターの攻撃対象選択方法はどれにしますか ?");
  // Boxes 1-3 are stored as codes 0-2, which MonsterTargetOrderText reads as 0, 1 and anything
  // else.
  s.Set(setting::kMonsterTargeting, ChooseBox(game, kBoxes, nullptr) - 1);
}

void EditArmourForm(Game& game, EditorState& state) {
  SystemSettings& s = Settings(game);
  game.screen().Clear();
  constexpr BoxColumn kBoxes{kArmourClassForms, 49, 36, 30, 232, 480, 3, kTextWhite, 0};
  DrawBoxes(game, kBoxes);
  PrintText(game, 4, 4, kTextYellow, "直接攻撃の命中率は");
  PrintText(game, 4, 6, kTextYellow, "攻撃対象のＡＣが");
  for (int code = 0; code < kArmourClassForms; ++code) {
    PrintText(game, 32, 3 + 2 * code, kTextYellow, ArmourClassFormText(code));
  }
  // A stored code of 5-9 shows as code 4, because ArmourClassFormText clamps it.
  PrintCurrent(game, 32, 15, 40, ArmourClassFormText(s.Get(setting::kArmourTerm)));
  PrintText(game, 36, 17, kTextWhite, "どれにしますか ?");
  s.Set(setting::kArmourTerm, ChooseBox(game, kBoxes, &state) - 1);
}

// Items 5 and H: the level's term of the members' or the monsters' hit chance.
void EditLevelHitForm(Game& game, EditorState& state, bool members) {
  SystemSettings& s = Settings(game);
  const SettingField field = members ? setting::kMemberLevelTerm : setting::kMonsterLevelTerm;
  game.screen().Clear();
  DrawBoxes(game, kTenBoxes);
  PrintLines(game, 4, 4, kTextYellow,
             {members ? "キャラクター側における" : "モンスター側における", "直接攻撃時の命中率は", "攻撃を行う",
              members ? "キャラクターのレベル" : "モンスターのレベル"});
  for (int code = 0; code < kLevelHitForms; ++code) {
    PrintText(game, 31, 1 + 2 * code, kTextYellow, LevelHitFormText(code));
  }
  const int current = s.Get(field);
  // The monsters' current value uses the summary text, which differs from the offered text only
  // for code 2.
  PrintCurrent(game, 32, 21, 40, members ? LevelHitFormText(current) : LevelHitFormSummaryText(current));
  PrintText(game, 36, 23, kTextWhite, "どれにしますか ?");
  // Boxes 1-10 are stored as codes 0-9, so 'A' stores code 9.
  s.Set(field, ChooseBox(game, kTenBoxes, &state) - 1);
}

constexpr std::array<const char*, 4> kAbilityLines = {"キャラクターの体力度が", "キャラクターの敏捷度が",
                                                      "キャラクターの器用度が", "キャラクターの幸運度が"};
constexpr std::array<SettingField, 4> kHitTerms = {setting::kStrengthHitTerm, setting::kAgilityHitTerm,
                                                   setting::kDexterityHitTerm, setting::kLuckHitTerm};
constexpr std::array<SettingField, 4> kDamageTerms = {setting::kStrengthDamageTerm, setting::kAgilityDamageTerm,
                                                      setting::kDexterityDamageTerm, setting::kLuckDamageTerm};

void DrawAbilityHitChoices(Game& game, int current_choice) {
  DrawBoxes(game, kSevenHitBoxes);
  PrintText(game, 2, 4, kTextYellow, "キャラクター側の");
  PrintText(game, 2, 6, kTextYellow, "攻撃時の命中率は");
  PrintText(game, 2, 10, kTextYellow, "平均値を１上回るごとに");
  PrintText(game, 1, 13, kTextYellow, "（平均値は最大値の半分）");
  for (int choice = 0; choice < kHitChoices; ++choice) {
    PrintText(game, 32, 3 + 2 * choice, kTextYellow, AbilityHitChoiceText(choice));
  }
  PrintCurrent(game, 32, 18, 40, AbilityHitChoiceText(current_choice));
}

// Items 6-9: ability 0, 4, 5 or 6. Ability 0 keeps its own code ("no effect" is 9).
void EditAbilityHit(Game& game, EditorState& state, std::size_t ability) {
  SystemSettings& s = Settings(game);
  const bool first = ability == 0;
  int current = AbilityHitChoice(first, s.Get(kHitTerms[ability]));
  // A digit that no choice names is what battle makes of it: factor 1 for ability 0, no
  // effect for the others.
  if (current == kNoHitChoice) current = first ? 1 : 0;
  game.screen().Clear();
  PrintText(game, 2, 8, kTextYellow, kAbilityLines[ability]);
  DrawAbilityHitChoices(game, current);
  PrintText(game, 36, 20, kTextWhite, "どれにしますか ?");
  // The box becomes a choice (box − 1) and then a digit. For ability 0, box 1 gives choice 0,
  // which is stored as digit 9, and box 2 gives digit 0.
  s.Set(kHitTerms[ability], AbilityHitDigit(first, ChooseBox(game, kSevenHitBoxes, &state) - 1));
}

// Item A. Boxes 3-7 ask for the number of levels of their step, typed or clicked by the hand
// of the box.
void EditLevelDamage(Game& game, EditorState& state) {
  SystemSettings& s = Settings(game);
  game.screen().Clear();
  DrawBoxes(game, kSevenDamageBoxes);
  PrintLines(game, 4, 4, kTextYellow, {"キャラクターが攻撃で", "与えるダメージは", "直接攻撃を行う", "キャラクターのレベル"});
  PrintLines(game, 31, 1, kTextYellow,
             {"に関係しない", "レベルの平方根につき１増", "一定レベルごとに１増", "一定レベルごとに１％増",
              "一定レベルごとに３％増", "一定レベルごとに５％増", "一定レベルごとに１０％増"});
  PrintCurrent(game, 32, 21, 40, LevelDamageFormCurrentText(s.Get(setting::kLevelDamageTerm)));
  PrintText(game, 36, 23, kTextWhite, "どれにしますか ?");
  const int box = ChooseBox(game, kSevenDamageBoxes, &state);
  // Boxes 1 and 2 store codes 0 and 1 directly, with no second question.
  if (box <= 2) {
    s.Set(setting::kLevelDamageTerm, box - 1);
    return;
  }
  constexpr int kLastStepBox = 7;
  game.screen().Clear();
  PrintText(game, 7, 7, kTextWhite, "何レベルごとにしますか ?");
  // The code is the number of levels plus the step's base, which keeps the steps in 10-29, 30-49,
  // 50-69, 70-89 and 90-99. Box 7 allows at most 10 levels, so 10 + 89 = 99 stays within
  // LevelDamageFormText's range. For example, box 4 with 5 levels stores 34.
  const int levels = AskNumber(game, state, 1, box == kLastStepBox ? 10 : 20, 51, 7);
  s.Set(setting::kLevelDamageTerm, levels + kLevelDamageStepBase[static_cast<std::size_t>(box - 3)]);
}

void DrawAbilityDamageChoices(Game& game, int current) {
  game.screen().Clear();
  DrawBoxes(game, kNineBoxes);
  PrintText(game, 36, 23, kTextWhite, "どれにしますか ?");
  PrintText(game, 2, 4, kTextYellow, "キャラクターが攻撃で");
  PrintText(game, 2, 6, kTextYellow, "与えるダメージは");
  PrintText(game, 2, 8, kTextYellow, "直接攻撃を行う");
  PrintText(game, 2, 12, kTextYellow, "平均値を１上回るごとに");
  PrintText(game, 1, 15, kTextYellow, "（平均値は最大値の半分）");
  for (int code = 0; code < kAbilityDamageForms; ++code) {
    PrintText(game, 31, 1 + 2 * code, kTextYellow, AbilityDamageChoiceText(code));
  }
  PrintCurrent(game, 32, 21, 40, AbilityDamageChoiceText(current));
}

// Items B-E: ability 0, 4, 5 or 6.
void EditAbilityDamage(Game& game, EditorState& state, std::size_t ability) {
  SystemSettings& s = Settings(game);
  // The stored code indexes the choice texts directly, with no conversion.
  DrawAbilityDamageChoices(game, s.Get(kDamageTerms[ability]));
  // This is printed after DrawAbilityDamageChoices because that function clears the screen first.
  PrintText(game, 2, 10, kTextYellow, kAbilityLines[ability]);
  s.Set(kDamageTerms[ability], ChooseBox(game, kNineBoxes, &state) - 1);
}

// Items 4, G, I and J: a percentage by SENTAK.
int AskPercent(Game& game, const EditorState& state, const char* question, int current, int lowest,
               int highest) {
  game.screen().Clear();
  PrintText(game, 7, 7, kTextWhite, question);
  PrintText(game, 25, 10, kTextYellow, "現在は " + WholeNumberText(current) + "%");
  return AskNumber(game, state, lowest, highest, 51, 7);
}

// Item K: the largest bonus within the abilities' headroom, then the smallest up to it.
void EditBonusPoints(Game& game, const EditorState& state) {
  SystemSettings& s = Settings(game);
  game.screen().Clear();
  PrintText(game, 7, 7, kTextWhite, "ボーナスポイントの最大値は ?");
  const int bound = BonusPointBound(game.state.tables);
  // The clamp runs before the current value is printed, so the value shown is the clamped one.
  ClampBonusPointMaximum(game.state.tables);
  PrintText(game, 25, 10, kTextYellow, "現在は " + WholeNumberText(s.Get(setting::kBonusHighest)));
  // The new maximum is asked between 10 and the bound read before clamping.
  const int largest = AskNumber(game, state, 10, bound, 51, 7);
  s.Set(setting::kBonusHighest, largest);

  game.screen().Clear();
  PrintText(game, 7, 7, kTextWhite, "ボーナスポイントの最小値は ?");
  // The minimum is lowered to the new maximum before it is shown and asked. For example, a fewest
  // of 30 with a largest of 20 shows 20.
  if (s.Get(setting::kBonusFewest) > largest) s.Set(setting::kBonusFewest, largest);
  PrintText(game, 25, 10, kTextYellow, "現在は " + WholeNumberText(s.Get(setting::kBonusFewest)));
  // The minimum can therefore never exceed the maximum just set.
  s.Set(setting::kBonusFewest, AskNumber(game, state, 0, largest, 51, 7));
}

}  // namespace

void RunCombatDialog(Game& game, EditorState& state, int item) {
  SystemSettings& s = Settings(game);
  // Item 15 and any unlisted number fall to the default case and change nothing.
  switch (item) {
    case 2:
      EditTargetOrder(game);
      return;
    case 3:
      EditArmourForm(game, state);
      return;
    case 4:
      // The members' base hit chance is limited to 0-95 %.
      s.Set(setting::kMemberBaseHit, AskPercent(game, state, "キャラクター側の攻撃の際の命中率の基本値は ?",
                                                s.Get(setting::kMemberBaseHit), 0, 95));
      return;
    case 5:
      EditLevelHitForm(game, state, true);
      return;
    case 6:
    case 7:
    case 8:
    case 9:
      EditAbilityHit(game, state, static_cast<std::size_t>(item - 6));
      return;
    case 10:
      EditLevelDamage(game, state);
      return;
    case 11:
    case 12:
    case 13:
    case 14:
      EditAbilityDamage(game, state, static_cast<std::size_t>(item - 11));
      return;
    case 16:
      s.Set(setting::kMonsterBaseHit, AskPercent(game, state, "モンスター側の攻撃の際の命中率の基本値は ?",
                                                 s.Get(setting::kMonsterBaseHit), 0, 95));
      return;
    case 17:
      EditLevelHitForm(game, state, false);
      return;
    case 18: {
      // The lowest never above the highest, the highest never below the lowest.
      const int lowest = s.Get(setting::kLowestHitChance);
      // The upper limit is the current highest value, capped at 99. A highest of 60 allows 0-60,
      // and a highest of 100 allows 0-99.
      s.Set(setting::kLowestHitChance, AskPercent(game, state, "直接攻撃の命中率の最小値は ?", lowest, 0,
                                                  std::min(99, s.Get(setting::kHighestHitChance))));
      return;
    }
    case 19: {
      const int highest = s.Get(setting::kHighestHitChance);
      // The lower limit is the current lowest value, but at least 1. A lowest of 0 allows 1-100,
      // and a lowest of 40 allows 40-100.
      s.Set(setting::kHighestHitChance, AskPercent(game, state, "直接攻撃の命中率の最大値は ?", highest,
                                                   std::max(1, s.Get(setting::kLowestHitChance)), 100));
      return;
    }
    case 20:
      EditBonusPoints(game, state);
      return;
    default:
      return;
  }
}

}  // namespace tavro::settings_editor
