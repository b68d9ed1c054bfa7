// SPLED: the entry of the spell editor and the loop that runs its screens.
#include "content_editors/spell/spell_editor.hpp"

#include "common/grid_text.hpp"
#include "content_editors/spell/spell_editor_screens.hpp"

namespace tavro {

void SPLED(Game& game) { SpellEditor(game).Run(); }

SpellEditor::SpellEditor(Game& game) : game_(game) {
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

bool SpellEditor::Lineages() const { return settings().Get(setting::kSpellLineages) == 1; }

void SpellEditor::Say(int column, int row, int colour, const std::string& text) {
  screen().SetTextColour(colour);
  PrintAt(screen(), column, row, text);
}

// "No " and the chosen spell in the number form, in the field colour.
void SpellEditor::PrintSpellNumber(int column, int row) {
  Say(column, row, kFieldText, "No " + PlainNumberText(Spell()));
}

}  // namespace tavro
