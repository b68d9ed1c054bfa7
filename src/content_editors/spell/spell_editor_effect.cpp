// The choice of a spell's effect, and the parameters of the chance and light effects.
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/spell/spell_editor_screens.hpp"

namespace tavro {

SpellPlace SpellEditor::ChooseSpellEffect() {
  ClearSpellPromptBand();
  ClearSpellSidePanel();
  DrawFramedBox(screen(), 387, 18, 623, 341);
  Say(41, 0, kFieldText, " 記憶        ");
  // Eighteen rows are ruled inside the frame. Row k + 1 is labelled with digits 1-9 up to k 8 and
  // with letters after that, since character k + 56 gives A at k 9.
  for (int k = 0; k <= 17; ++k) {
    screen().Line(387, 18 * k + 35, 623, 18 * k + 35, kFrameColour);
    PrintAt(screen(), 44, k + 1,
            k <= 8 ? NumberField(k + 1, 4) : "   " + std::string(1, static_cast<char>(k + 56)));
  }
  PrintBlanksAt(screen(), 44, 19, 4);
  PrintBlanksAt(screen(), 44, 20, 4);
  ShowFamilyEffectList();

  const bool holy = state_.family == 0;
  // With monster identification turned off, the holy identify effect is refused and the question
  // repeats.
  const bool identify_refused = holy && settings().Get(setting::kMonsterUnidentifiedOff) == 1;
  Answer effect;
  for (;;) {
    PrintSpellNumber(5, 22);
    Say(19, 22, kQuestionText, "呪文の効果はどれにしますか ?");
    // The frame has no right-hand limit: a click on a code right of it counts for its row.
    effect = WaitForAnswer(
        game_,
        [](int x, int y) -> std::optional<int> {
          if (x < 387 || y < 18 || y > 341) return std::nullopt;
          // A click at y gives row y / 18, so the top row (y 18-35) is 1 and y 341 is 18, matching
          // the labels.
          return y / 18;
        },
        [](const std::string& key) { return DigitOrLetterKey(key, 18); });
    // Whether the accepted answer came by key is kept for the screens that follow.
    state_.input_by_key = effect.by_key;
    if (identify_refused && effect.value == static_cast<int>(HolyEffect::kIdentifyMonsters)) continue;
    break;
  }
  // The code is stored before the follow-up editors run, because they read it back through
  // Effect().
  Column(spell::kEffect.cell) = static_cast<Number>(effect.value);
  ClearSpellPromptBand();
  ClearSpellSidePanel();
  ShowFamilyEffectList();

  if (!holy) return EditMagicSpell();
  const int code = effect.value;
  if (code < 6) return EditHolyAidSpell();
  // Identify monsters is tested ahead of the range below 14, so it takes the false form wherever
  // its code lies.
  if (code == static_cast<int>(HolyEffect::kIdentifyMonsters)) return EditHolyHostileSpell(false);
  if (code < 14) return EditHolyHostileSpell(true);
  if (code == static_cast<int>(HolyEffect::kTeleportToTown) ||
      code == static_cast<int>(HolyEffect::kIdentifyTrap)) {
    return EditSpellChance();
  }
  return EditLightSpell();
}

SpellPlace SpellEditor::EditSpellChance() {
  ClearSpellSidePanel();
  ClearSpellPromptBand();
  const int effect = Effect();
  const char* question = "罠の鑑別成功率はいくらにしますか ?";
  if (effect == 14) question = "アイテム等を失う確率はいくらにしますか ?";
  if (effect == 18) question = "罠の解除成功率はいくらにしますか ?";
  Say(5, 22, kQuestionText, question);
  // A chance is a whole field of its own and is kept as typed, fraction and all.
  Column(3) = AskValue(ValueGrid::kSmall, 0, 100, TypedFraction::kAsTyped);
  // The other two parameter columns are zeroed for a chance effect.
  Column(4) = 0;
  Column(5) = 0;
  return SpellPlace::kShowList;
}

SpellPlace SpellEditor::EditLightSpell() {
  const int effect = Effect();
  if (effect == static_cast<int>(HolyEffect::kMiracle)) return EditMiracleSpell();
  if (effect == static_cast<int>(HolyEffect::kRestoreLevels)) {
    // Restore levels takes no parameters, so all three columns are zeroed.
    Column(3) = 0;
    Column(4) = 0;
    Column(5) = 0;
    return SpellPlace::kShowList;
  }

  for (int k = 0; k < 4; ++k) DrawFramedBox(screen(), 160 * k + 12, 414, 160 * k + 148, 431);
  Say(0, 23, kFieldText, "1 暗闇では見えない  2 暗闇でも見える    3 隠し扉も見える　  4 暗闇隠し扉両方");
  Say(23, 22, kQuestionText, "明かりの性質はどちらにしますか ?");
  // A click in the gap between two boxes counts for the box on its side of x 160, 320, 480.
  Column(3) = static_cast<Number>(
      WaitForAnswer(
          game_,
          [](int x, int y) -> std::optional<int> {
            if (x < 12 || x > 628 || y < 414) return std::nullopt;
            // For example, x 470 gives 470 / 160 + 1 = 3.
            return x / 160 + 1;
          },
          [](const std::string& key) { return DigitKey(key, 1, 4); })
          .value);

  // The duration is always typed; 999 is "no time limit".
  for (;;) {
    ClearSpellPromptBand();
    Say(25, 23, kFieldText, "1 - 400 歩   (期限なしならば 999)       ");
    Say(19, 22, kQuestionText, "明かりの持続時間はいくらにしますか ?  ");
    const std::optional<double> steps = ReadWholeNumber();
    // Any answer other than 999 or 1-400, such as 0 or 401, or no number at all, asks again.
    if (!steps || !(*steps == 999 || (*steps >= 1 && *steps <= 400))) continue;
    Column(4) = static_cast<Number>(*steps);
    break;
  }

  ClearSpellPromptBand();
  Say(5, 23, kFieldText, "(暗闇以外は呪文無しでも１歩先まで見えます)");
  for (int k = 0; k <= 3; ++k) {
    DrawFramedBox(screen(), 40 * k + 452, 394, 40 * k + 484, 415);
    screen().DrawText(40 * k + 444, 396, 2, 1, kFieldDrawing, JoinedNumberText(k));
  }
  Say(15, 22, kQuestionText, "何歩先まで明るくなりますか ?");
  Column(5) = static_cast<Number>(
      WaitForAnswer(
          game_,
          [](int x, int y) -> std::optional<int> {
            if (x < 452 || x > 604 || y < 394 || y > 415) return std::nullopt;
            for (int k = 0; k <= 3; ++k) {
              // Box k takes 451 + 40k < x < 485 + 40k, so x 500 is box 1 and x 488 falls in a gap.
              if (40 * k + 451 < x && x < 40 * k + 485) return k;
            }
            return std::nullopt;
          },
          [](const std::string& key) -> std::optional<int> {
            // The key 0 is accepted here by hand, because the digit range below starts at 1.
            if (key == "0") return 0;
            return DigitKey(key, 1, 3);
          })
          .value);
  return SpellPlace::kShowList;
}

}  // namespace tavro
