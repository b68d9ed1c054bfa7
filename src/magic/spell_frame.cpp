// The spell record's parameters, the names in spell messages and the frame's screen helpers.
#include "magic/spell_frame.hpp"

#include "common/grid_text.hpp"
#include "scenario/control_array.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kMessageColumn = 24;
constexpr int kBattleMessageRow = 10;
constexpr int kOutsideMessageRow = 16;
constexpr int kSecondBattleRow = 12;
constexpr int kAreaFirstRow = 8;
constexpr int kAreaLastRow = 14;
constexpr int kAreaColumn = 9;
constexpr int kAreaWidth = 70;
constexpr int kFinishColumn = 19;
constexpr int kFinishWidth = 50;

// This reads element 11 as it stands now, not the decoded Cast, so an outcome written into it by
// an effect also counts as being in battle.
bool ElementInBattle(Game& game) { return game.control(ca::kSpellCode) > 90; }

}  // namespace

// Fields 3, 4 and 5 map to kParameter1, kParameter2 and kParameter3. For example, field 5 gives
// index 2. Any other field fails CheckedIndex before the array is read.
int SpellParameter(const Game& game, const Cast& cast, int field) {
  static constexpr SpellField kFields[] = {spell::kParameter1, spell::kParameter2, spell::kParameter3};
  return game.state.tables.spells.Get(cast.spell, kFields[CheckedIndex(field, 3, 5, "spell field") - 3]);
}

const std::string& ShownMonsterName(const Game& game, int group) {
  const auto& state = game.state;
  // The group's kind picks the record, and its unidentified column (0 or 1) picks which of the
  // kind's names is shown.
  return state.tables.monster_names.At(ToInteger(state.monster_group_kinds.Cell(group)),
                                       ToInteger(state.group_unidentified.Cell(group)));
}

const std::string& MemberName(const Game& game, int record) {
  return game.state.tables.character_names.At(record);
}

const std::string& Term(const Game& game, int element) {
  return game.state.terms.at(static_cast<std::size_t>(element));
}

std::string SpellNumber(double value) { return PlainNumberText(value); }

void PlaceSpellMessage(Game& game, const Cast& cast) {
  game.screen().Locate(kMessageColumn, InBattle(cast) ? kBattleMessageRow : kOutsideMessageRow);
}

void OpenMemberLine(Game& game, const Cast& cast) {
  PlaceSpellMessage(game, cast);
  game.screen().Print(std::string(kFinishWidth, ' '));
  PlaceSpellMessage(game, cast);
}

void ClearSpellMessage(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(kMemberColour);
  // Row 10 is blanked for 45 columns and row 12 for 40.
  PrintBlanksAt(screen, kMessageColumn, kBattleMessageRow, 45);
  PrintBlanksAt(screen, kMessageColumn, kSecondBattleRow, 40);
  screen.Locate(kMessageColumn, kBattleMessageRow);
}

void ClearBattleMessageArea(Game& game) {
  if (!ElementInBattle(game)) return;
  for (int row = kAreaFirstRow; row <= kAreaLastRow; ++row) {
    PrintBlanksAt(game.screen(), kAreaColumn, row, kAreaWidth);
  }
}

// An outcome of 1000 or more left in element 11 clears the battle rows even outside battle,
// as the game always did.
void FinishSpell(Game& game) {
  if (ElementInBattle(game)) {
    ClearBattleMessageArea(game);
    return;
  }
  // Outside battle, this blanks row 14, where SPL announces the cast, and row 16, where the
  // effect's message goes, each from column 19 for 50 columns.
  PrintBlanksAt(game.screen(), kFinishColumn, 14, kFinishWidth);
  PrintBlanksAt(game.screen(), kFinishColumn, kOutsideMessageRow, kFinishWidth);
}

}  // namespace tavro
