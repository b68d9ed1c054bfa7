// The magic family's parameter dialogs: the dispatch by effect, the position check, and the
// damage effects with their hostile scope.
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/spell/spell_editor_screens.hpp"
#include "platform/cp932.hpp"

namespace tavro {

// Choice 1 of the position check is the only box on the upper row. Its area is wiped once a map
// display is chosen.
constexpr ClickBox kCoordinatesOnlyBox{344, 396, 568, 413};

// Effects below 10 take the hostile scope and 10-13 the friendly scope. Teleport stores only
// zeros. Any effect code not named here falls through to the position check.
SpellPlace SpellEditor::EditMagicSpell() {
  const int k = Effect();
  if (k < 10) return EditMagicHostileSpell();
  if (k < 14) return EditMagicSupportSpell();
  if (k == static_cast<int>(MagicEffect::kMiracle)) return EditMiracleSpell();
  if (k == static_cast<int>(MagicEffect::kSpecialMove)) return EditSpecialMovement();
  if (k == static_cast<int>(MagicEffect::kTeleport)) {
    Column(3) = 0;
    Column(4) = 0;
    Column(5) = 0;
    return SpellPlace::kShowList;
  }
  if (k == static_cast<int>(MagicEffect::kDisarmTrap)) return EditSpellChance();
  return EditPositionCheck();
}

// What the position check shows (column 3), and whether and how long the map stays on the
// screen while the party moves (column 4).
SpellPlace SpellEditor::EditPositionCheck() {
  DrawFramedBox(screen(), kCoordinatesOnlyBox);
  DrawFramedBox(screen(), 88, 414, 312, 431);
  DrawFramedBox(screen(), 344, 414, 568, 431);
  const std::string display_choices = "2  歩いた部分の地図を表示する   3  全体の地図を表示する";
  PrintAt(screen(), 41, 22, "1  座標を表示するだけ");
  PrintAt(screen(), 9, 23, display_choices);
  Say(10, 22, kQuestionText, "効果はどれにしますか ?");
  const int display = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        // Choices 2 and 3 have no lower y bound, so clicks below the boxes still count.
        if (kCoordinatesOnlyBox.Contains(x, y)) return 1;
        if (x > 87 && x < 313 && y > 413) return 2;
        if (x > 343 && x < 569 && y > 413) return 3;
        return std::nullopt;
      },
      [](const std::string& key) { return DigitKey(key, 1, 3); }).value;
  Column(3) = static_cast<Number>(display);
  // Columns 4 and 5 are zeroed first, so an early return after "coordinates only" or "No" stores 0
  // and no earlier value survives.
  Column(4) = 0;
  Column(5) = 0;
  if (display == 1) return SpellPlace::kShowList;

  screen().FillBox(kCoordinatesOnlyBox.x1, kCoordinatesOnlyBox.y1, kCoordinatesOnlyBox.x2, kCoordinatesOnlyBox.y2, 0);
  PrintBlanksAt(screen(), 41, 22, 30);
  // The second line is blanked to the length Cp932Length gives for the same string that was
  // printed.
  PrintBlanksAt(screen(), 9, 23, platform::Cp932Length(display_choices));
  DrawFramedBox(screen(), 88, 414, 312, 431);
  DrawFramedBox(screen(), 344, 414, 568, 431);
  Say(9, 23, kFieldText, "1     Ｙ ｅ ｓ");
  PrintAt(screen(), 41, 23, "2  　　Ｎ ｏ");
  Say(10, 22, kQuestionText, "移動時にＭＡＰを常時表示し続けますか ?");
  const int keep_shown = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        // Yes and No split at x 327, between the two boxes.
        if (x < 88 || x > 568 || y < 414 || y > 431) return std::nullopt;
        return x > 327 ? 2 : 1;
      },
      [](const std::string& key) { return DigitKey(key, 1, 2); }).value;
  // After "No", column 4 stays 0; after "Yes", the duration question overwrites it with 1-3.
  if (keep_shown == 2) return SpellPlace::kShowList;

  PrintBlanksAt(screen(), 10, 22, 60);
  screen().FillBox(88, 414, 568, 431, 0);
  DrawFramedBox(screen(), 282, 396, 460, 413);
  DrawFramedBox(screen(), 74, 414, 252, 431);
  DrawFramedBox(screen(), 282, 414, 460, 431);
  Say(34, 22, kFieldText, "1  休息・階移動するまで　　いずれもＳＡＶＥで");
  PrintAt(screen(), 8, 23, "2  その階にいるあいだ     3  街に戻るまで　　　　　　効果は無くなります");
  Say(4, 22, kQuestionText, "効果の持続はどれにしますか ?");
  Column(4) = static_cast<Number>(
      WaitForAnswer(
          game_,
          [](int x, int y) -> std::optional<int> {
            // Right of x 267, the upper row is choice 1 and the lower row is choice 3. On the
            // left, only the lower row (choice 2) answers, because the upper-left strip has no
            // box.
            if (x < 74 || x > 460 || y < 396 || y > 431) return std::nullopt;
            if (x > 267) return y < 414 ? 1 : 3;
            return y > 413 ? std::optional<int>(2) : std::nullopt;
          },
          [](const std::string& key) { return DigitKey(key, 1, 3); })
          .value);
  return SpellPlace::kShowList;
}

// Effects 1-9 share the hostile scope; 1-4 are completed here.
SpellPlace SpellEditor::EditMagicHostileSpell() {
  ClearSpellSidePanel();
  ChooseHostileScope();
  // The scope goes into column 3 before any effect's own questions. The default case covers the
  // damage effects, whose dice prompt is erased with 43 blanks.
  Column(3) = static_cast<Number>(state_.chosen_value);
  ClearSpellSidePanel();
  switch (static_cast<MagicEffect>(Effect())) {
    case MagicEffect::kBanish: return EditCertainDestruction();
    case MagicEffect::kKill: return EditDeathSpell();
    case MagicEffect::kChangeCondition: return EditConditionChange();
    case MagicEffect::kSealSpecials: return EditSpecialAbilityLoss();
    case MagicEffect::kRaiseEnemyArmour: {
      ClearSpellSidePanel();
      ClearSpellPromptBand();
      Say(15, 22, kQuestionText, "いくつ変化させますか ?");
      Column(4) = AskValue(ValueGrid::kLarge, 1, 20);
      Column(5) = 0;
      return SpellPlace::kShowList;
    }
    case MagicEffect::kAbilityRadiation: return EditAbilityRadiation();
    default: return AskDamageDice(43);
  }
}

// The damage rests on one of four abilities, as the member's own value or as modified by
// equipment: both answers are packed into column 4 as 4 x kind + ability - 4.
SpellPlace SpellEditor::EditAbilityRadiation() {
  ClearSpellPromptBand();
  // The boxes sit 96 pixels apart. The click boundaries at 224, 320 and 416 fall in the middle of
  // each 20-pixel gap.
  for (int k = 0; k < 4; ++k) DrawFramedBox(screen(), 96 * k + 138, 414, 96 * k + 214, 431);
  Say(16, 23, kFieldText, "1  体力度   2  知識度   3  信仰度   4  幸運度");
  Say(19, 22, kQuestionText, "ダメージの基準になる能力値はどれですか ?");
  const Answer ability = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 138 || x > 502 || y < 414) return std::nullopt;
        if (x < 224) return 1;
        if (x < 320) return 2;
        return x < 416 ? 3 : 4;
      },
      [](const std::string& key) { return DigitKey(key, 1, 4); });
  // The ability is parked in chosen_value until the second answer arrives to pack it with.
  state_.chosen_value = ability.value;
  state_.input_by_key = ability.by_key;

  ClearSpellPromptBand();
  DrawFramedBox(screen(), 138, 414, 360, 431);
  DrawFramedBox(screen(), 380, 414, 602, 431);
  Say(16, 23, kFieldText, "1  キャラクター本来の能力値   2  装備アイテム修正の能力値");
  Say(19, 22, kQuestionText, "能力値はどちらを使用しますか ?");
  const Answer value_kind = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 138 || x > 602 || y < 414) return std::nullopt;
        return x > 370 ? 2 : 1;
      },
      [](const std::string& key) { return DigitKey(key, 1, 2); });
  state_.input_by_key = value_kind.by_key;
  // The member's own value gives 1-4 and the equipment-modified value gives 5-8; for example,
  // ability 3 with kind 2 stores 4 × 2 + 3 - 4 = 7.
  Column(4) = static_cast<Number>(4 * value_kind.value + state_.chosen_value - 4);

  ClearSpellSidePanel();
  ClearSpellPromptBand();
  // The number after the question is the code just stored, not the percentage.
  Say(3, 22, kQuestionText, "ダメージは (能力値×レベル) の何％ですか ?" + PlainNumberText(Column(4)));
  // The percentage, from 1 to 100, goes into column 5.
  Column(5) = AskValue(ValueGrid::kSmall, 1, 100);
  return SpellPlace::kShowList;
}

}  // namespace tavro
