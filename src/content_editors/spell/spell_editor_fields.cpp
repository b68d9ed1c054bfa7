// The spell's own fields: the use switch with its clearing, the name, the level, the learn
// rate and the memory.
#include <algorithm>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/typed_reply.hpp"
#include "content_editors/spell/spell_editor_screens.hpp"

namespace tavro {

SpellPlace SpellEditor::ToggleSpellUse() {
  SpellTable& table = spells();
  const int s = Spell();
  // Only 1 is in use; any other digit (a file may hold one) counts as off and is switched on,
  // so the flip never borrows from the learn rate beside it.
  const bool switched_on = table.Get(s, spell::kInUse) != 1;
  table.Set(s, spell::kInUse, switched_on ? 1 : 0);
  if (switched_on) {
    // A spell switched on with level 0 and restriction 0 gets level 1.
    if (table.Get(s, spell::kLevel) == 0 && table.Get(s, spell::kRestriction) == 0) {
      table.Set(s, spell::kLevel, 1);
    }
    return SpellPlace::kShowList;
  }

  // Switching off asks whether the record and the name should also be cleared.
  ClearSpellPromptBand();
  Say(23, 21, kQuestionText, "データをクリアしますか ?");
  DrawFramedBox(screen(), 251, 398, 301, 431);
  DrawFramedBox(screen(), 339, 398, 389, 431);
  screen().DrawText(240, 406, 1, 1, kFieldDrawing, "Y  Yes     N   No");
  const Answer answer = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (y < 398 || x < 251 || x > 389) return std::nullopt;
        // Clicks split at x 320, so the Yes box and the left part of the gap answer Yes and the
        // rest answers No.
        return x > 320 ? 0 : 1;
      },
      [](const std::string& key) -> std::optional<int> {
        if (key == "Y" || key == "y" || key == "+") return 1;
        if (key == "N" || key == "n" || key == "-") return 0;
        return std::nullopt;
      });
  // Only Yes clears the record and the name, and with No the spell is just off. Either way the
  // list rows are redrawn.
  if (answer.value == 1) {
    WriteClearedSpell(table, s);
    game_.state.tables.spell_names.At(s).clear();
  }
  return SpellPlace::kRedrawRows;
}

SpellPlace SpellEditor::EditSpellName() {
  std::string& name = game_.state.tables.spell_names.At(Spell());
  for (;;) {
    ClearSpellPromptBand();
    Say(29, 23, kFieldText, "１８字（全角９字）以内");
    PrintSpellNumber(5, 22);
    Say(19, 22, kQuestionText, "新しい名称は ?   ");
    // The cut keeps whole characters: a lone lead byte would spoil the name's text.
    const std::string answer = EnteredName(ReadTypedReply(game_), kSpellNameBytes);
    // An empty reply keeps an existing name and returns to the menu, while a spell with no name at
    // all must get one.
    if (answer.empty()) {
      if (name.empty()) continue;
      return SpellPlace::kChangeMenu;
    }
    name = answer;
    break;
  }
  // Only the spell's own row is repainted: spell 43 gives (42 % 20) * 18 + 18 = 54.
  const int y = (Spell() - 1) % 20 * 18 + 18;
  screen().FillBox(17, y, 165, y + 17, 0);
  const bool in_use = spells().Get(Spell(), spell::kInUse) == 1;
  screen().DrawText(20, y, 1, 1, in_use ? kFieldDrawing : kLockedDrawing, name);
  return SpellPlace::kChangeMenu;
}

SpellPlace SpellEditor::EditSpellLevel() {
  ClearSpellPromptBand();
  PrintSpellNumber(5, 21);
  Say(19, 21, kQuestionText, "呪文レベルはいくつにしますか ?");
  // The settings editor stores 1-9; a file may hold less, and at least level 1 is offered so
  // that the question can be answered.
  const int highest = std::clamp(HighestLevelSetting(), 1, 9);
  for (int k = 1; k <= highest; ++k) {
    // Box k spans x 64k - 20 to 64k + 40, so with highest 3 only boxes 1-3 are drawn and can be
    // clicked.
    DrawFramedBox(screen(), 64 * k - 20, 395, 64 * k + 40, 431);
    screen().DrawText(64 * k - 38, 397, 4, 2, kFieldDrawing, JoinedNumberText(k));
  }
  const Answer level = WaitForAnswer(
      game_,
      [&](int x, int y) -> std::optional<int> {
        if (x < 44 || x > 616 || y < 395) return std::nullopt;
        for (int k = 1; k <= highest; ++k) {
          // For example, x 150 lies between 107 and 169 and gives k 2.
          if (64 * k - 21 < x && x < 64 * k + 41) return k;
        }
        return std::nullopt;
      },
      [&](const std::string& key) { return DigitKey(key, 1, highest); });
  spells().Set(Spell(), spell::kLevel, level.value);
  // The level column of the list row is rewritten from the stored value.
  Say(21, ListRow(Spell()), kFieldText, NumberField(spells().Get(Spell(), spell::kLevel), 1));
  return SpellPlace::kChangeMenu;
}

SpellPlace SpellEditor::EditSpellLearnRate() {
  ClearSpellSidePanel();
  ClearSpellPromptBand();
  PrintSpellNumber(5, 22);
  Say(15, 22, kQuestionText, "習得率はいくつにしますか ?");
  const Number rate = AskValue(ValueGrid::kSmall, 0, 100);
  // The rate is stored as a whole number, and the list's column 38 shows it back.
  spells().Set(Spell(), spell::kLearnRate, ToInteger(rate));
  Say(38, ListRow(Spell()), kFieldText, NumberField(spells().Get(Spell(), spell::kLearnRate), 3));
  ClearSpellSidePanel();
  ClearSpellPromptBand();
  ShowFamilyEffectList();
  return SpellPlace::kChangeMenu;
}

SpellPlace SpellEditor::EditSpellMemory() {
  ClearSpellPromptBand();
  DrawFramedBox(screen(), 64, 413, 240, 431);
  DrawFramedBox(screen(), 272, 413, 616, 431);
  Say(6, 23, kFieldText, "1   使用しても忘れない    2   一度使用すると再度習得しなければならない");
  PrintSpellNumber(5, 22);
  Say(29, 22, kQuestionText, "どちらにしますか ?");
  const auto one_or_two = [](const std::string& key) { return DigitKey(key, 1, 2); };
  const int forgotten = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 64 || x > 616 || y < 413) return std::nullopt;
        // Clicks split at x 256, between the two boxes.
        return x < 256 ? 1 : 2;
      },
      one_or_two).value;

  // The first pair of boxes is wiped before the second pair is drawn at other places, and that
  // pair splits at x 332.
  screen().FillBox(64, 413, 616, 431, 0);
  DrawFramedBox(screen(), 72, 413, 312, 431);
  DrawFramedBox(screen(), 352, 413, 592, 431);
  Say(6, 23, kFieldText, " 1  使用してもレベルは変わらない    2  使用するとレベルが低下する    ");
  const int level_lost = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 72 || x > 592 || y < 413) return std::nullopt;
        return x < 332 ? 1 : 2;
      },
      one_or_two).value;

  // The two answers pack into 0-3: forgotten 2 with level kept 1 gives 2 * 1 + 0 = 2.
  spells().Set(Spell(), spell::kMemory, 2 * (forgotten - 1) + (level_lost - 1));
  // The list shows the code plus one, so 1-4.
  Say(42, ListRow(Spell()), kFieldText, NumberField(spells().Get(Spell(), spell::kMemory) + 1, 1));
  return SpellPlace::kChangeMenu;
}

}  // namespace tavro
