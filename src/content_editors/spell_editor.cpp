// SPLED: the entry of the spell editor and the loop that runs its screens.
#include "content_editors/spell_editor.hpp"

#include <cctype>

#include "common/grid_text.hpp"
#include "content_editors/spell_editor_screens.hpp"

namespace tavro {

// A new editor is built on each call, so nothing of its working state outlives one run.
void SPLED(Game& game) { SpellEditor(game).Run(); }

SpellEditor::SpellEditor(Game& game) : game_(game) {
  // A school control of 0 opens the holy family on spells 1-20; any other value opens the magic
  // family on 41-60.
  if (game.control(ca::kEditedSchool) == 0) {
    state_.family = 0;
    state_.page_first_spell = 1;
    state_.page_last_spell = 20;
  } else {
    state_.family = 1;
    state_.page_first_spell = 41;
    state_.page_last_spell = 60;
  }
  state_.compact_list = false;
}

// Every screen names the one that follows; leaving the editor is the only way out.
void SpellEditor::Run() {
  SpellPlace place = SpellPlace::kShowList;
  while (place != SpellPlace::kLeave) place = Dispatch(place);
}

SpellPlace SpellEditor::Dispatch(SpellPlace place) {
  // The fall-through after the switch covers kLeave and any value outside the enum, so an unknown
  // place ends the loop in Run.
  switch (place) {
    case SpellPlace::kShowList: return ShowSpellList();
    case SpellPlace::kRedrawRows: return RedrawSpellListRows();
    case SpellPlace::kChooseSpell: return ChooseSpellToChange();
    case SpellPlace::kChangeMenu: return ShowSpellChangeMenu();
    case SpellPlace::kHighestLevel: return ChooseHighestSpellLevel();
    case SpellPlace::kLeave: break;
  }
  return SpellPlace::kLeave;
}

int SpellEditor::Effect() const {
  return ToInteger(game_.state.tables.spells.Cell(state_.chosen_spell, spell::kEffect.cell));
}

int SpellEditor::HighestLevelSetting() const {
  return settings().Get(state_.family == 0 ? setting::kHolySpellTop : setting::kMagicSpellTop);
}

// Only a setting of exactly 1 turns lineages on; any other value counts as off.
bool SpellEditor::Lineages() const { return settings().Get(setting::kSpellLineages) == 1; }

void SpellEditor::Say(int column, int row, int colour, const std::string& text) {
  screen().SetTextColour(colour);
  PrintAt(screen(), column, row, text);
}

// "No " and the chosen spell in the number form, in the field colour.
void SpellEditor::PrintSpellNumber(int column, int row) {
  Say(column, row, kFieldText, "No " + PlainNumberText(Spell()));
}

// Whatever KeyValue gives is kept only inside lowest-highest: with the range 1-3, a key worth 4
// gives nothing.
std::optional<int> DigitKey(const std::string& key, int lowest, int highest) {
  const int value = KeyValue(key);
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// Only a one-character key counts, case ignored: 1-9 give themselves and A-Z give 10-35, so "b"
// gives 11; '0' and other characters stay 0 and are refused.
std::optional<int> DigitOrLetterKey(const std::string& key, int highest) {
  if (key.size() != 1) return std::nullopt;
  const int c = std::toupper(static_cast<unsigned char>(key[0]));
  int value = 0;
  if (c >= '1' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'Z') value = c - 'A' + 10;
  if (value < 1 || value > highest) return std::nullopt;
  return value;
}

}  // namespace tavro
