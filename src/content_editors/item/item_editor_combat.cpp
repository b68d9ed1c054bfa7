// What an item does for its wearer's fighting and walking: the armour class change, the damage
// dice, the ability change, the attacks, the critical hit and the hit points per step.
#include <string>
#include <utility>
#include <vector>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/item/item_editor_pages.hpp"

namespace tavro {

namespace {

constexpr int kHighestDamageValue = 90;
constexpr int kFirstCriticalLevel = 1;
constexpr int kLastCriticalLevel = 4;
constexpr int kCarryEffectsKey = 5;

// A hint on the prompt rows: its text at a column and row.
struct Hint {
  int column;
  int row;
  const char* text;
};

// The typed form: the hints in yellow, the question at a column of row 21, and a whole number
// in lowest-highest; anything else asks again on cleared prompt rows, without a message.
int AskTypedValue(ItemEditor& e, const std::vector<Hint>& hints, int question_column,
                  const char* question, int lowest, int highest) {
  for (;;) {
    ClearItemPrompt(e);
    for (const Hint& hint : hints) SayAt(e, hint.column, hint.row, item_colour::kField, hint.text);
    SayAt(e, question_column, 21, item_colour::kQuestion, question);
    if (const auto value = ReadTypedEntry(e.game).WholeWithin(lowest, highest)) return *value;
  }
}

// The mouse form: a cleared window with the question and the current value, then the grid of
// -negatives to highest.
int AskSignedOnGrid(ItemEditor& e, const char* question, int current, int negatives, int highest,
                    int current_colour = item_colour::kField, const Hint* hint = nullptr) {
  e.screen().Clear();
  SayAt(e, 11, 2, item_colour::kQuestion, question);
  if (hint != nullptr) SayAt(e, hint->column, hint->row, item_colour::kField, hint->text);
  SayAt(e, 11, 4, current_colour, "現在は " + PlainNumberText(current));
  return ChooseSignedValue(e, {negatives, 0, highest, false}).value;
}

// The damage's three typed questions, asked in turn: each repeats itself until it has 0-90.
int AskDamageValue(ItemEditor& e, const char* question) {
  for (;;) {
    ClearItemPrompt(e);
    PrintAt(e.screen(), 19, 23, "Input 0 - 90");
    PrintAt(e.screen(), 11, 21, question);
    if (const auto value = ReadTypedEntry(e.game).WholeWithin(0, kHighestDamageValue)) return *value;
  }
}

// The ability a click on the two rows of four falls on (1-8), or nothing.
std::optional<int> AbilityAt(int x, int y) {
  if (x < 104 || x > 544 || y < 396) return std::nullopt;
  for (int k = 1; k <= 4; ++k) {
    if (x >= 120 * k - 16 && x <= 120 * k + 64) return y >= 414 ? k + 4 : k;
  }
  return std::nullopt;
}

// The ability page: the abilities in use have boxes and can be chosen. With none in use (only
// a file can hold that) the page would wait for ever: every ability is taken then.
Answer ChooseChangedAbility(ItemEditor& e) {
  const SystemSettings& settings = e.settings();
  bool any_in_use = false;
  for (int a = 0; a < kAbilityCount; ++a) any_in_use = any_in_use || AbilityInUse(settings, a);
  ClearItemPrompt(e);
  for (int a = 0; a < kAbilityCount; ++a) {
    const int k = a % 4;
    const int y = a < 4 ? 396 : 414;
    const bool in_use = AbilityInUse(settings, a);
    if (in_use) DrawFramedBox(e.screen(), 120 * k + 104, y, 120 * k + 184, y + 17);
    e.screen().DrawText(120 * k + 80, y, 1, 1, in_use ? item_colour::kDrawnLabel : item_colour::kDrawnRefused,
                        JoinedNumberText(a + 1) + "   " +
                            e.game.state.names.ability_names[static_cast<std::size_t>(a)] + "度");
  }
  SayAt(e, 11, 21, item_colour::kQuestion, "装備すると変化する能力値は何ですか ?");
  const auto offered = [&](std::optional<int> n) -> std::optional<int> {
    if (!n || (any_in_use && !AbilityInUse(settings, *n - 1))) return std::nullopt;
    return n;
  };
  return WaitForAnswer(
      e.game, [&](int x, int y) { return offered(AbilityAt(x, y)); },
      [&](const std::string& key) { return offered(DigitKey(key, 1, kAbilityCount)); });
}

}  // namespace

void EditArmourClassChange(ItemEditor& editor) {
  const char* const question = "身につけるとＡＣをいくら増減させますか ?";
  const int change =
      editor.entry_by_key
          ? AskTypedValue(editor, {{21, 23, "Input -30 - 30"}}, 13,
                          "身につけるとＡＣをいくら増減させますか ?  ", -30, 30)
          : AskSignedOnGrid(editor, question, editor.Get(item::kArmourClassChange), 30, 30);
  editor.Set(item::kArmourClassChange, change);
}

void EditDamageDice(ItemEditor& editor) {
  int faces = 0;
  if (editor.entry_by_key) {
    faces = AskDamageValue(editor, "攻撃によるダメージ判定には何面ダイスを用いますか ?  ");
    const int dice = AskDamageValue(editor, "何個用いますか ?  ");
    editor.Set(item::kDamageFaces, faces);
    editor.Set(item::kDamageDice, dice);
    editor.Set(item::kDamageConstant, AskDamageValue(editor, "基本定数はいくつにしますか ?  "));
    return;
  }
  editor.screen().Clear();
  SayAt(editor, 15, 5, item_colour::kQuestion, "攻撃によるダメージ判定には何面ダイスを用いますか ?");
  SayAt(editor, 19, 7, item_colour::kField, "（キーボード入力はできません）");
  SayAt(editor, 11, 9, item_colour::kField,
        "現在は " + PlainNumberText(editor.Get(item::kDamageFaces)) + " 面ダイス " +
            PlainNumberText(editor.Get(item::kDamageDice)) + " 個　＋ " +
            PlainNumberText(editor.Get(item::kDamageConstant)));
  faces = ChooseWholeNumber(editor.game, 0, kHighestDamageValue);
  // The blanks cover the rest of the first question.
  SayAt(editor, 15, 5, item_colour::kQuestion, "ダイスは何個用いますか ?" + std::string(26, ' '));
  const int dice = ChooseWholeNumber(editor.game, 0, kHighestDamageValue);
  editor.Set(item::kDamageFaces, faces);
  editor.Set(item::kDamageDice, dice);
  SayAt(editor, 15, 5, item_colour::kQuestion, "基本定数はいくつにしますか ?");
  editor.Set(item::kDamageConstant, ChooseWholeNumber(editor.game, 0, kHighestDamageValue));
}

void EditAbilityChange(ItemEditor& editor) {
  for (;;) {
    const Answer ability = ChooseChangedAbility(editor);
    // The ability is stored before its amount is asked.
    editor.Set(item::kChangedAbility, ability.value - 1);
    editor.entry_by_key = ability.by_key;
    if (!ability.by_key) {
      editor.Set(item::kAbilityChange,
                 AskSignedOnGrid(editor, "装備するといくつ変化しますか ?", editor.Get(item::kAbilityChange),
                                 20, 20, item_colour::kQuestion));
      return;
    }
    ClearItemPrompt(editor);
    SayAt(editor, 19, 23, item_colour::kField, "Input  -20  -  20");
    SayAt(editor, 11, 21, item_colour::kQuestion, "装備するといくつ変化しますか ?  ");
    // A change out of range goes back to the ability page.
    if (const auto change = ReadTypedEntry(editor.game).WholeWithin(-20, 20)) {
      editor.Set(item::kAbilityChange, *change);
      return;
    }
  }
}

void EditItemAttacks(ItemEditor& editor) {
  const Hint sign_hint{22, 3, "正の数の時はその回数になり，負の数の時はその数だけ減少"};
  const int change =
      editor.entry_by_key
          ? AskTypedValue(editor, {{19, 22, "Input  -10  -  30"}, {22, 23, sign_hint.text}}, 11,
                          "装備すると攻撃回数はいくつに変化しますか ?  ", -10, 30)
          : AskSignedOnGrid(editor, "装備すると攻撃回数はいくつに変化しますか ?",
                            editor.Get(item::kAttackCountChange), 10, 30, item_colour::kField, &sign_hint);
  editor.Set(item::kAttackCountChange, change);
}

void EditItemCritical(ItemEditor& editor) {
  editor.Set(item::kCriticalHit, FlippedSwitch(editor.Get(item::kCriticalHit)));
  // Switched off: the level digits stay for the next time it is switched on.
  if (editor.Get(item::kCriticalHit) == 0) return;
  for (;;) {
    ClearItemPrompt(editor);
    SayAt(editor, 10, 21, item_colour::kQuestion, "クリティカルの発生頻度はどのくらいですか ?");
    SayAt(editor, 60, 21, item_colour::kField,
          "現在は " + std::to_string(CriticalHitFrequency(editor.items(), editor.current_item)));
    DrawDigitBoxRow(editor, kFirstCriticalLevel, kLastCriticalLevel);
    DrawFramedBox(editor.screen(), 362, 395, 602, 431);
    editor.screen().DrawText(348, 406, 1, 1, item_colour::kDrawnLabel, "5   装備状況による効果の有無");
    const int level = WaitForAnswer(
                          editor.game,
                          [](int x, int y) -> std::optional<int> {
                            if (y >= 395 && x >= 362) return kCarryEffectsKey;
                            return DigitBoxAt(x, y, kFirstCriticalLevel, kLastCriticalLevel);
                          },
                          [](const std::string& key) { return DigitKey(key, 1, kCarryEffectsKey); })
                          .value;
    if (level != kCarryEffectsKey) {
      SetCriticalHitFrequency(editor.items(), editor.current_item, level);
      return;
    }
    EditCarryEffects(editor);
    editor.screen().Clear();
  }
}

void EditItemHpPerStep(ItemEditor& editor) {
  const int change =
      editor.entry_by_key
          ? AskTypedValue(editor, {{19, 23, "Input  -30 - 30"}}, 11, "ＨＰは１歩ごとにいくつ変化しますか ?  ", -30, 30)
          : AskSignedOnGrid(editor, "ＨＰは１歩ごとにいくつ変化しますか ?", editor.Get(item::kHitPointsPerStep),
                            30, 30);
  editor.Set(item::kHitPointsPerStep, change);
}

}  // namespace tavro
