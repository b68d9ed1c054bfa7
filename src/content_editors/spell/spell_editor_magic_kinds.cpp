// The magic family's dialogs after the scope: certain destruction, death, loss of special
// abilities, change of condition, the allies' support effects and special movement.
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/spell/spell_editor_screens.hpp"

namespace tavro {

namespace {

constexpr int kMonsterKinds = 15;
// The death spell's answer for "works on every kind": no kind has this code.
constexpr int kEveryKind = 15;

// The key of monster kind i (0-14): "1"-"9", then "A"-"F".
std::string KindKey(int i) {
  return std::string(1, static_cast<char>(i <= 8 ? '1' + i : 'A' + i - 9));
}

}  // namespace

// Column 4: 1 one monster kind, whose index goes into column 5; 2 every monster up to a
// level, which goes into column 5.
SpellPlace SpellEditor::EditCertainDestruction() {
  ClearSpellPromptBand();
  DrawFramedBox(screen(), 90, 414, 310, 431);
  DrawFramedBox(screen(), 346, 414, 566, 431);
  Say(10, 23, kFieldText, "1  ある種類のモンスター        2  あるレベル以下のモンスター");
  Say(23, 22, kQuestionText, "消滅するのはどちらですか ?");
  const Answer what = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 90 || x > 566 || y < 414) return std::nullopt;
        return x < 328 ? 1 : 2;
      },
      [](const std::string& key) { return DigitKey(key, 1, 2); });
  state_.input_by_key = what.by_key;
  ClearSpellPromptBand();
  Column(4) = static_cast<Number>(what.value);

  if (what.value == 2) {
    ClearSpellSidePanel();
    ClearSpellPromptBand();
    Say(3, 22, kQuestionText, "消滅するモンスターは何レベル以下ですか ?");
    Column(5) = AskValue(ValueGrid::kSmall, 1, 50);
    return SpellPlace::kShowList;
  }

  ClearSpellSidePanel();
  screen().SetTextColour(kFieldText);
  const auto& kinds = game_.state.names.monster_kind_names;
  for (int i = 0; i < kMonsterKinds; ++i) {
    DrawFramedBox(screen(), 418, 18 * i + 36, 574, 18 * i + 53);
    PrintAt(screen(), 51, i + 2, KindKey(i));
    PrintAt(screen(), 54, i + 2, kinds[static_cast<std::size_t>(i)]);
  }
  Say(19, 22, kQuestionText, "対象とするモンスターの種類はどれですか ?");
  Column(5) = static_cast<Number>(
      WaitForAnswer(
          game_,
          [](int x, int y) -> std::optional<int> {
            if (x < 418 || x > 574 || y < 36 || y > 305) return std::nullopt;
            return (y - 36) / 18;
          },
          [](const std::string& key) -> std::optional<int> {
            const auto n = DigitOrLetterKey(key, kMonsterKinds);
            return n ? std::optional<int>(*n - 1) : std::nullopt;
          })
          .value);
  return SpellPlace::kShowList;
}

// Column 4: the one kind the spell does not kill (0-14), or 15 for none spared.
SpellPlace SpellEditor::EditDeathSpell() {
  ClearSpellSidePanel();
  DrawFramedBox(screen(), 418, 36, 574, 341);
  screen().SetTextColour(kFieldText);
  const auto& kinds = game_.state.names.monster_kind_names;
  for (int i = 0; i < kMonsterKinds; ++i) {
    screen().Line(418, 18 * i + 53, 574, 18 * i + 53, kFrameColour);
    PrintAt(screen(), 51, i + 2, KindKey(i));
    PrintAt(screen(), 54, i + 2, kinds[static_cast<std::size_t>(i)]);
  }
  PrintAt(screen(), 51, 17, "G  すべてに効果あり");
  ClearSpellPromptBand();
  Say(19, 22, kQuestionText, "効果の無いモンスターの種類はどれですか ?");
  // The click area is two pixels wider than the box on each side; the empty strip under "G"
  // belongs to no row.
  Column(4) = static_cast<Number>(
      WaitForAnswer(
          game_,
          [](int x, int y) -> std::optional<int> {
            if (x < 416 || x > 576 || y < 36 || y > 341) return std::nullopt;
            const int v = (y - 36) / 18;
            return v <= kEveryKind ? std::optional<int>(v) : std::nullopt;
          },
          [](const std::string& key) -> std::optional<int> {
            const auto n = DigitOrLetterKey(key, kEveryKind + 1);
            return n ? std::optional<int>(*n - 1) : std::nullopt;
          })
          .value);
  Column(5) = 0;
  return SpellPlace::kShowList;
}

SpellPlace SpellEditor::EditSpecialAbilityLoss() {
  ClearSpellPromptBand();
  static constexpr ClickBox kBoxes[7] = {
      {34, 396, 398, 413},  {418, 396, 478, 413}, {498, 396, 558, 413}, {34, 414, 174, 431},
      {194, 414, 334, 431}, {354, 414, 478, 431}, {498, 414, 558, 431},
  };
  for (const ClickBox& b : kBoxes) DrawFramedBox(screen(), b);
  Say(3, 22, kFieldText, "1 直接戦闘（クリティカル･毒･麻痺･石化･ドレイン）2 ブレス  3 ゲイズ");
  PrintAt(screen(), 3, 23, "4 直接戦闘・ブレス  5 直接戦闘・ゲイズ  6 ブレス・ゲイズ  7 すべて");
  Say(20, 21, kQuestionText, "どの特殊能力を失わせますか ?");
  // Each choice's click area is its box, outline included.
  Column(4) = static_cast<Number>(
      WaitForAnswer(
          game_,
          [](int x, int y) -> std::optional<int> {
            if (x < 34 || x > 558 || y < 396) return std::nullopt;
            for (int n = 0; n < 7; ++n) {
              if (kBoxes[n].Contains(x, y)) return n + 1;
            }
            return std::nullopt;
          },
          [](const std::string& key) { return DigitKey(key, 1, 7); })
          .value);
  Column(5) = 0;
  return SpellPlace::kShowList;
}

// The condition inflicted (column 4), then the spell's strength (column 5).
SpellPlace SpellEditor::EditConditionChange() {
  ClearSpellSidePanel();
  for (int k = 1; k <= 5; ++k) DrawFramedBox(screen(), 418, 36 * k - 1, 574, 36 * k + 17);
  static constexpr const char* kLabels[5] = {"1  眠り", "2  麻痺", "3  石化", "4  眠り・麻痺",
                                             "5  眠り・麻痺・石化"};
  for (int k = 1; k <= 5; ++k) Say(51, 2 * k, kFieldText, kLabels[k - 1]);
  ClearSpellPromptBand();
  Say(19, 22, kQuestionText, "どの状態に変化させますか ?");
  const Answer condition = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 418 || x > 574 || y < 35 || y > 197) return std::nullopt;
        for (int k = 1; k <= 5; ++k) {
          if (36 * k - 2 < y && y < 36 * k + 18) return k;
        }
        return std::nullopt;
      },
      [](const std::string& key) { return DigitKey(key, 1, 5); });
  state_.input_by_key = condition.by_key;
  Column(4) = static_cast<Number>(condition.value);
  ClearSpellSidePanel();
  ClearSpellPromptBand();
  Say(5, 22, kQuestionText, "呪文の強さはどの程度ですか ?");
  Column(5) = AskValue(ValueGrid::kSmall, 1, 100);
  return SpellPlace::kShowList;
}

// Effects 10-13: the friendly scope and an amount; 11 then asks the ability.
SpellPlace SpellEditor::EditMagicSupportSpell() {
  ChooseFriendlyScope();
  Column(3) = static_cast<Number>(state_.chosen_value);
  ClearSpellSidePanel();
  ClearSpellPromptBand();
  Say(5, 22, kQuestionText, "いくつ変化させますか ?");
  const auto kind = static_cast<MagicEffect>(Effect());
  if (kind == MagicEffect::kSpellShield) {
    // Stored so that a 0 means 20: 20-100 as p - 20, 1-19 as p + 80.
    const int protection = ToInteger(AskValue(ValueGrid::kSmall, 1, 100));
    Column(4) = static_cast<Number>(protection > 19 ? protection - 20 : protection + 80);
    Column(5) = 0;
    return SpellPlace::kShowList;
  }
  Column(4) = AskValue(ValueGrid::kLarge, 1, 20);
  if (kind == MagicEffect::kRaiseAbility) return ChooseAffectedAbility();
  Column(5) = 0;
  return SpellPlace::kShowList;
}

// The kind of movement (column 3), its steps (column 5, 0 for no limit) and what ends it
// (column 4, the choice minus 1).
SpellPlace SpellEditor::EditSpecialMovement() {
  ClearSpellPromptBand();
  DrawFramedBox(screen(), 154, 414, 310, 431);
  DrawFramedBox(screen(), 342, 414, 500, 431);
  Say(18, 23, kFieldText, "1  飛行して移動する    2  姿を消して移動する");
  Say(19, 22, kQuestionText, "効果はどれにしますか ?");
  state_.chosen_value = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 154 || x > 500 || y < 414) return std::nullopt;
        return x < 326 ? 1 : 2;
      },
      [](const std::string& key) { return DigitKey(key, 1, 2); }).value;
  Column(3) = static_cast<Number>(state_.chosen_value);

  // "No limit" is typed as 999 and stored as 0.
  for (;;) {
    ClearSpellPromptBand();
    Say(25, 23, kFieldText, "1 - 800 歩   (制限なしならば 999)       ");
    Say(19, 22, kQuestionText, "特殊移動の持続時間はいくらにしますか ?  ");
    const std::optional<double> steps = ReadWholeNumber();
    if (!steps) continue;
    if (*steps == 999) {
      Column(5) = 0;
      break;
    }
    if (*steps >= 1 && *steps <= 800) {
      Column(5) = static_cast<Number>(*steps);
      break;
    }
  }

  ClearSpellPromptBand();
  DrawFramedBox(screen(), 98, 414, 258, 431);
  DrawFramedBox(screen(), 286, 414, 448, 431);
  DrawFramedBox(screen(), 474, 414, 636, 431);
  Say(11, 23, kFieldText, "1 戦闘･休息で中断する  2  休息で中断する　     3 ＳＡＶＥで中断する");
  Say(19, 22, kQuestionText, "効果の期限はどれにしますか ?");
  state_.chosen_value = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 98 || x > 636 || y < 414) return std::nullopt;
        if (x < 272) return 1;
        return x > 461 ? 3 : 2;
      },
      [](const std::string& key) { return DigitKey(key, 1, 3); }).value;
  Column(4) = static_cast<Number>(state_.chosen_value - 1);
  return SpellPlace::kShowList;
}

}  // namespace tavro
