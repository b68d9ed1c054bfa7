// The spell editor's list screen: the header, one half of the family's spells, and the page
// menu that turns the half, changes the highest level, leaves or chooses a spell.
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/spell/spell_editor_screens.hpp"

namespace tavro {

namespace {

// Pixel bounds of the list frame: rows are 18 pixels high, so 18 to 377 spans rows 1 to 20.
// ChooseSpellToChange uses the same bounds to decide which clicks pick a row.
constexpr int kFrameLeft = 13;
constexpr int kFrameRight = 165;
constexpr int kFrameTop = 18;
constexpr int kFrameBottom = 377;

}  // namespace

// Draws the header and the family's effect list, then hands off to RedrawSpellListRows, whose
// return value decides whether the spell chooser or the change menu comes next.
SpellPlace SpellEditor::ShowSpellList() {
  screen().Clear();
  Say(6, 0, kFieldText, "名称　     LEVEL 効果          習得");
  Say(41, 0, kQuestionText, "記憶");
  Say(45, 0, kFieldText, "制限");
  // "系統" and "ＭＰ" go on where the text before them ended.
  if (Lineages()) {
    screen().SetTextColour(kQuestionText);
    screen().Print("系統");
  }
  // Only payment setting 2 adds the MP column. Its header is in the field colour when "系統" was
  // just printed in the question colour, and in the question colour otherwise, so the two headers
  // alternate.
  if (settings().Get(setting::kSpellPayment) == 2) {
    screen().SetTextColour(Lineages() ? kFieldText : kQuestionText);
    screen().Print("ＭＰ");
  }
  Say(59, 0, kQuestionText, "呪文の効果");
  ClearSpellSidePanel();
  ShowFamilyEffectList();
  return RedrawSpellListRows();
}

SpellPlace SpellEditor::RedrawSpellListRows() {
  // All 20 rows are blanked over 43 cells first, so nothing from the other half stays on a shorter
  // page. The frame and its 19 separator lines are drawn only in the full list; the compact list
  // goes straight on to the change menu.
  for (int row = 1; row <= 20; ++row) PrintBlanksAt(screen(), 0, row, 43);
  if (!state_.compact_list) {
    DrawFramedBox(screen(), kFrameLeft, kFrameTop, kFrameRight, kFrameBottom);
    for (int k = 2; k <= 20; ++k) screen().Box(kFrameLeft, 18 * k - 1, kFrameRight, 18 * k, kFrameColour);
  }
  for (int s = state_.page_first_spell; s <= state_.page_last_spell; ++s) DrawListRow(s);
  return state_.compact_list ? SpellPlace::kChangeMenu : SpellPlace::kChooseSpell;
}

// A row shows the spell's fields as stored, except where the magic family's effects keep a
// value in a code: those columns show the value the maker chose.
void SpellEditor::DrawListRow(int s) {
  const SpellTable& table = spells();
  const int r = ListRow(s);
  const bool in_use = table.Get(s, spell::kInUse) == 1;
  screen().SetTextColour(in_use ? kFieldText : kLockedText);
  screen().Locate(0, r);
  // Rows 1-9 are labelled by digit and rows from 10 by letter: r + 55 makes row 10 'A' (65) and
  // row 20 'K'.
  screen().Print(r <= 9 ? std::string(1, static_cast<char>('0' + r))
                        : std::string(1, static_cast<char>(r + 55)));
  screen().DrawText(18, 18 * r, 1, 1, in_use ? kFieldDrawing : kLockedDrawing,
                    game_.state.tables.spell_names.At(s));

  const Number effect = table.Cell(s, spell::kEffect.cell);
  const Number p3 = table.Cell(s, spell::kParameter1.cell);
  const Number p4 = table.Cell(s, spell::kParameter2.cell);
  const Number p5 = table.Cell(s, spell::kParameter3.cell);
  screen().Locate(21, r);
  screen().Print(NumberField(table.Get(s, spell::kLevel), 1) + " " + NumberField(effect, 2) + " " +
                 NumberField(p3, 3) + " " + NumberField(p4, 3) + " " + NumberField(p5, 3) + " " +
                 NumberField(table.Get(s, spell::kLearnRate), 3) + " " +
                 NumberField(table.Get(s, spell::kMemory) + 1, 1));

  // The magic family overwrites some parameter columns: 30 is p4's field and 34 is p5's. For
  // example, a stored spell shield p4 of 85 shows as 5, and a stored 0 shows as 20. A kill with
  // spared kind 15 shows as 16. Special movement shows its end choice plus 1, and 999 for an
  // unlimited step count.
  if (state_.family == 1) {
    const auto special = [&](int column, const std::string& text) { PrintAt(screen(), column, r, text); };
    const auto is = [&](MagicEffect code) { return effect == static_cast<Number>(code); };
    if (is(MagicEffect::kBanish) && p4 == 1) special(34, NumberField(p5 + 1, 3));
    if (is(MagicEffect::kKill)) special(30, NumberField(p4 + 1, 3));
    if (is(MagicEffect::kSpellShield)) special(30, NumberField(p4 > 80 ? p4 - 80 : p4 + 20, 3));
    if (is(MagicEffect::kSpecialMove)) {
      special(30, NumberField(p4 + 1, 3));
      if (p5 == 0) special(34, "999");
    }
  }
  // Restriction is stored from 0, shown from 1.
  PrintAt(screen(), 44, r, NumberField(table.Get(s, spell::kRestriction) + 1, 1));
  if (Lineages()) PrintAt(screen(), 46, r, NumberField(table.Get(s, spell::kLineage), 1));
  if (settings().Get(setting::kSpellPayment) == 2) {
    PrintAt(screen(), 48, r, NumberField(table.Get(s, spell::kCost), 2));
  }
}

SpellPlace SpellEditor::ChooseSpellToChange() {
  ClearSpellPromptBand();
  DrawFramedBox(screen(), 64, 398, 208, 428);
  DrawFramedBox(screen(), 256, 398, 400, 428);
  DrawFramedBox(screen(), 448, 398, 592, 428);
  screen().DrawText(45, 404, 1, 1, kFieldDrawing,
                    "M  次のページ           L  最高レベルの変更     0  MENUに戻る");
  Say(4, 21, kQuestionText, "どの呪文を変更しますか ?");

  // The menu choices are negative, so they can never equal a row number from 1 to 20.
  enum Choice { kNextPage = -1, kHighest = -2, kBack = -3 };
  const Answer answer = WaitForAnswer(
      game_,
      [&](int x, int y) -> std::optional<int> {
        if (x > 63 && x < 209 && y > 397) return kNextPage;
        if (x > 255 && x < 401 && y > 397) return kHighest;
        if (x > 447 && x < 593 && y > 397) return kBack;
        if (y < kFrameTop || y > kFrameBottom || x < kFrameLeft || x > kFrameRight) return std::nullopt;
        // Any y from 18 to 377 maps to a row from 1 to 20; y 35, for example, gives row 1.
        return y / 18;
      },
      [&](const std::string& key) -> std::optional<int> {
        if (key == "0" || key == "O" || key == "o") return kBack;
        if (key == "L" || key == "l") return kHighest;
        if (key == "M" || key == "m") return kNextPage;
        return DigitOrLetterKey(key, 20);
      });
  switch (answer.value) {
    case kBack: return SpellPlace::kLeave;
    case kHighest: return SpellPlace::kHighestLevel;
    case kNextPage:
      if (state_.family == 0) {
        // Flips between the two halves: a page of 1-20 becomes 21-40 and back. For the magic
        // family, 41-60 becomes 61-80 and back.
        state_.page_first_spell = 22 - state_.page_first_spell;
        state_.page_last_spell = 60 - state_.page_last_spell;
      } else {
        state_.page_first_spell = 102 - state_.page_first_spell;
        state_.page_last_spell = 140 - state_.page_last_spell;
      }
      return SpellPlace::kRedrawRows;
    default:
      // Row to spell: with the page starting at 21, row 3 picks spell 23.
      state_.chosen_spell = answer.value + state_.page_first_spell - 1;
      return SpellPlace::kChangeMenu;
  }
}

}  // namespace tavro
