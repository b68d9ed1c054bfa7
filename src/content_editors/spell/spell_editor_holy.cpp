// The parameter dialogs of the holy family's support effects (1-5) and hostile effects
// (6-13), with the ability step that the magic family's ability effect shares.
#include <array>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/spell/spell_editor_screens.hpp"

namespace tavro {

namespace {

// The dice-faces answer that stands for full recovery, and what it stores.
constexpr int kFullRecoveryAnswer = 31;
constexpr Number kFullRecovery = 99;
// The damage form "hit points left as rolled" is marked by this value in column 4.
constexpr Number kHitPointsLeftForm = 99;

}  // namespace

// Two choices on the bottom row whose click areas meet at x 328, gap included.
int SpellEditor::AskBottomPair(const std::string& labels, const std::string& question) {
  ClearSpellPromptBand();
  DrawFramedBox(screen(), 152, 414, 312, 431);
  DrawFramedBox(screen(), 344, 414, 504, 431);
  Say(17, 23, kFieldText, labels);
  Say(19, 22, kQuestionText, question);
  return WaitForAnswer(
             game_,
             [](int x, int y) -> std::optional<int> {
               if (x < 152 || x > 504 || y < 414) return std::nullopt;
               return x < 328 ? 1 : 2;
             },
             [](const std::string& key) { return DigitKey(key, 1, 2); })
      .value;
}

SpellPlace SpellEditor::EditHolyAidSpell() {
  ChooseFriendlyScope();
  Column(3) = static_cast<Number>(state_.chosen_value);
  ClearSpellSidePanel();
  const auto kind = static_cast<HolyEffect>(Effect());

  if (kind == HolyEffect::kHeal) {
    ClearSpellSidePanel();
    ClearSpellPromptBand();
    Say(5, 22, kQuestionText, "回復判定には何面サイを用いますか ?");
    Say(7, 23, kFieldText, "完全に回復させるときは 31");
    const Number faces = AskValue(ValueGrid::kLarge, 1, kFullRecoveryAnswer);
    if (faces == kFullRecoveryAnswer) {
      Column(4) = kFullRecovery;
      Column(5) = 0;
      return SpellPlace::kShowList;
    }
    Column(4) = faces;
    ClearSpellSidePanel();
    ClearSpellPromptBand();
    Say(5, 22, kQuestionText, "何個用いますか ?");
    Column(5) = AskValue(ValueGrid::kLarge, 1, 30);
    return SpellPlace::kShowList;
  }

  if (kind == HolyEffect::kCure) {
    // The prompt goes over the scope question, which stands at the same place.
    ClearSpellSidePanel();
    for (int n = 1; n <= 9; ++n) DrawFramedBox(screen(), 432, 36 * n - 1, 608, 36 * n + 17);
    static constexpr std::array<std::pair<int, const char*>, 10> kLabels = {{
        {2, "1  毒"}, {4, "2  麻痺"}, {6, "3  石化"}, {8, "4  眠り"}, {10, "5  麻痺・眠り"},
        {12, "6  毒・麻痺・石化・眠り"}, {14, "7  毒・麻痺・石化・眠り"},
        {15, "(ＨＰも完全に回復させる)"}, {16, "8  死亡"}, {18, "9  霊魂・死亡"},
    }};
    for (const auto& [row, text] : kLabels) Say(52, row, kFieldText, text);
    Say(19, 22, kQuestionText, "どの状態から回復させますか ?");
    const int condition = WaitForAnswer(
        game_,
        [](int x, int y) -> std::optional<int> {
          if (x < 432 || x > 608 || y < 35 || y > 341) return std::nullopt;
          for (int n = 1; n <= 9; ++n) {
            if (36 * n - 2 < y && y < 36 * n + 18) return n;
          }
          return std::nullopt;
        },
        [](const std::string& key) { return DigitKey(key, 1, 9); }).value;
    Column(4) = static_cast<Number>(condition);
    if (condition < static_cast<int>(CureKind::kDeath)) {
      Column(5) = 0;
      return SpellPlace::kShowList;
    }
    // Stored as answer - 1: 0 the revived member loses a point of health, 1 he does not.
    const int answer = AskBottomPair("1   健康度は低下する    2   健康度は低下しない",
                                     "蘇生時に健康度は低下しますか ?");
    Column(5) = static_cast<Number>(answer - 1);
    return SpellPlace::kShowList;
  }

  ClearSpellSidePanel();
  ClearSpellPromptBand();
  Say(5, 22, kQuestionText, "いくつ変化させますか ?");
  if (kind == HolyEffect::kRaiseHitChance) {
    Column(4) = AskValue(ValueGrid::kSmall, 1, 50);
    Column(5) = 0;
    return SpellPlace::kShowList;
  }
  Column(4) = AskValue(ValueGrid::kLarge, 1, 20);
  if (kind == HolyEffect::kRaiseAbility) return ChooseAffectedAbility();
  // The grid of the amount stays in the side panel while the duration is asked.
  Column(5) = static_cast<Number>(
      AskBottomPair("1   一回の戦闘中のみ    2   一回の探索中ずっと", "効果の持続はどちらですか ?"));
  return SpellPlace::kShowList;
}

// The ability that an ability-raising effect raises, 1-8 into column 5. Abilities the
// scenario does not use are refused, unless it uses none (only a file can say so), when the
// question could never be answered and every ability is taken.
SpellPlace SpellEditor::ChooseAffectedAbility() {
  ClearSpellSidePanel();
  bool any_in_use = false;
  for (int n = 1; n <= 8; ++n) any_in_use = any_in_use || AbilityInUse(settings(), n - 1);
  for (int n = 1; n <= 8; ++n) {
    const bool in_use = AbilityInUse(settings(), n - 1);
    if (in_use) {
      DrawFramedBox(screen(), 416, 36 * n - 6, 496, 36 * n + 24);
    } else {
      screen().Box(416, 36 * n - 6, 496, 36 * n + 24, kFrameInsideColour);
    }
    Say(50, 2 * n, in_use ? kFieldText : kLockedText,
        std::to_string(n) + "  " + game_.state.names.ability_names[static_cast<std::size_t>(n - 1)]);
  }
  ClearSpellPromptBand();
  Say(19, 22, kQuestionText, "どの能力値を変化させますか ?");
  const auto allowed = [&](int n) -> std::optional<int> {
    if (any_in_use && !AbilityInUse(settings(), n - 1)) return std::nullopt;
    return n;
  };
  const int ability = WaitForAnswer(
      game_,
      [&](int x, int y) -> std::optional<int> {
        if (x < 416 || x > 496 || y < 30 || y > 312) return std::nullopt;
        for (int n = 1; n <= 8; ++n) {
          if (36 * n - 7 < y && y < 36 * n + 25) return allowed(n);
        }
        return std::nullopt;
      },
      [&](const std::string& key) -> std::optional<int> {
        const auto n = DigitKey(key, 1, 8);
        return n ? allowed(*n) : std::nullopt;
      }).value;
  Column(5) = static_cast<Number>(ability);
  return SpellPlace::kShowList;
}

// The two dice questions of a damage effect: faces into column 4, then the count into 5.
SpellPlace SpellEditor::AskDamageDice(int blanks_before_count) {
  ClearSpellSidePanel();
  ClearSpellPromptBand();
  Say(5, 22, kQuestionText, "ダメージ判定には何面サイを用いますか ?");
  Column(4) = AskValue(ValueGrid::kLarge, 1, 30);
  PrintBlanksAt(screen(), 5, 22, blanks_before_count);
  Say(5, 22, kQuestionText, "何個用いますか ?");
  Column(5) = AskValue(ValueGrid::kLarge, 1, 30);
  return SpellPlace::kShowList;
}

SpellPlace SpellEditor::EditHolyHostileSpell(bool ask_scope) {
  if (ask_scope) {
    ClearSpellSidePanel();
    ChooseHostileScope();
  } else {
    // Identifying the monsters always works on all of them.
    state_.chosen_value = static_cast<int>(SpellScope::kAll);
  }
  Column(3) = static_cast<Number>(state_.chosen_value);
  ClearSpellSidePanel();
  const int kind = Effect();

  if (kind == static_cast<int>(HolyEffect::kIdentifyMonsters)) {
    DrawFramedBox(screen(), 56, 414, 216, 431);
    DrawFramedBox(screen(), 240, 414, 400, 431);
    DrawFramedBox(screen(), 424, 414, 584, 431);
    Say(5, 23, kFieldText, "1  その戦闘時のみ      2  その階のみ          3  一回の冒険中ずっと");
    Say(19, 22, kQuestionText, "正体識別の持続時間はいくらにしますか ?");
    Column(4) = static_cast<Number>(
        WaitForAnswer(
            game_,
            [](int x, int y) -> std::optional<int> {
              if (x < 56 || x > 584 || y < 414) return std::nullopt;
              if (x < 228) return 1;
              return x > 412 ? 3 : 2;
            },
            [](const std::string& key) { return DigitKey(key, 1, 3); })
            .value);
    Column(5) = 0;
    return SpellPlace::kShowList;
  }
  if (kind == static_cast<int>(HolyEffect::kLowerSpellResistance)) {
    ClearSpellSidePanel();
    ClearSpellPromptBand();
    Say(3, 22, kQuestionText, "呪文抵抗力を何％減らしますか ?");
    Column(4) = AskValue(ValueGrid::kSmall, 1, 100);
    Column(5) = 0;
    return SpellPlace::kShowList;
  }
  if (kind > static_cast<int>(HolyEffect::kDrainHitPoints)) {
    Column(4) = 0;
    Column(5) = 0;
    return SpellPlace::kShowList;
  }
  if (kind == static_cast<int>(HolyEffect::kDrainHitPoints)) return AskDamageDice(42);

  ClearSpellPromptBand();
  DrawFramedBox(screen(), 56, 414, 312, 431);
  DrawFramedBox(screen(), 352, 414, 608, 431);
  Say(5, 23, kFieldText, "1  サイの目と同じダメージを与える    2  サイの目と同じだけＨＰを残す");
  Say(19, 22, kQuestionText, "与えるダメージはどちらの形式にしますか ?");
  const Answer form = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 56 || x > 608 || y < 414) return std::nullopt;
        return x < 332 ? 1 : 2;
      },
      [](const std::string& key) { return DigitKey(key, 1, 2); });
  state_.input_by_key = form.by_key;
  if (form.value == 1) return AskDamageDice(42);
  Column(4) = kHitPointsLeftForm;
  ClearSpellSidePanel();
  ClearSpellPromptBand();
  Say(5, 22, kQuestionText, "残すＨＰ判定には何面サイを用いますか ?");
  Column(5) = AskValue(ValueGrid::kLarge, 1, 30);
  return SpellPlace::kShowList;
}

}  // namespace tavro
