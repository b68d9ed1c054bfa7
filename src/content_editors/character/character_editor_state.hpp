// The maker's character editor: its working state and the pages its shell hands each
// CharacterFieldCode to.
#pragma once

#include <string>

#include "content_editors/editor_answers.hpp"
#include "scenario/game.hpp"
#include "scenario/tables.hpp"

namespace tavro {

// Text colours of the editor: values and boxes' keys, fields switched off, questions, the
// value of a field switched off (black on the black window), and spells not known.
namespace character_colour {
inline constexpr int kField = 6;
inline constexpr int kOff = 2;
inline constexpr int kQuestion = 7;
inline constexpr int kHidden = 0;
inline constexpr int kUnknownSpell = 3;
inline constexpr int kDrawnLabel = 13;
}  // namespace character_colour

// CharacterFieldCode: the field of the sheet a choice names.
namespace character_code {
inline constexpr int kName = 1;
inline constexpr int kClass = 2;
inline constexpr int kAlignment = 3;
inline constexpr int kSex = 4;
inline constexpr int kRace = 5;
inline constexpr int kLevel = 6;
inline constexpr int kHitPoints = 7;
inline constexpr int kAge = 8;
inline constexpr int kStatus = 9;
inline constexpr int kFirstAbility = 10;  // 10-17: ability code - 10
inline constexpr int kLastAbility = 17;
inline constexpr int kExperienceByKey = 18;
inline constexpr int kExperience = 19;
inline constexpr int kGold = 20;
inline constexpr int kHolyPoints = 21;
inline constexpr int kMagicPoints = 22;
inline constexpr int kKnownSpells = 23;
inline constexpr int kFirstSlot = 24;  // 24-33: item slot code - 23
inline constexpr int kLastSlot = 33;
inline constexpr int kFillAbilities = 34;
inline constexpr int kReturnToTown = 35;
}  // namespace character_code

// Lives while LOOK2 runs; the record stays the same for the whole visit.
struct CharacterEditor {
  Game& game;
  int record = 0;                // the record edited, 0-19
  bool registered = false;       // the record's status is not 0, as of the last main screen
  bool entry_by_key = false;     // the last field was chosen by a key
  bool return_offered = false;   // the box "Y 街に戻す" has been drawn in this visit
  int field_code = 0;            // CharacterFieldCode of the last choice

  platform::Screen& screen() { return game.screen(); }
  ScenarioTables& tables() { return game.state.tables; }
  CharacterRecords& records() { return game.state.tables.characters; }
  int Setting(SettingField field) const { return game.state.tables.settings.Get(field); }

  int Get(CharacterField field) const { return game.state.tables.characters.Get(record, field); }
  void Set(CharacterField field, int value) { game.state.tables.characters.Set(record, field, value); }
  Number& Field(int field) { return game.state.tables.characters.Cell(record, field); }
  std::int32_t& Purse(int element) { return game.state.tables.purse.At(record, element); }
};

// Prints a text at a cell in a text colour, which stays set.
void SayAt(CharacterEditor& editor, int column, int row, int colour, const std::string& text);

// The sheet of the record, text only, over a window the caller has cleared; leaves colour 6.
void DrawCharacterSheet(CharacterEditor& editor);

// Identity.
void EditCharacterName(CharacterEditor& editor);
void EditCharacterClass(CharacterEditor& editor);
void EditCharacterAlignment(CharacterEditor& editor);
void EditCharacterSex(CharacterEditor& editor);
void EditCharacterRace(CharacterEditor& editor);
// Values and status.
void EditCharacterLevel(CharacterEditor& editor);
void EditCharacterHitPoints(CharacterEditor& editor);
void EditCharacterAge(CharacterEditor& editor);
void EditCharacterStatus(CharacterEditor& editor);
void EditCharacterAbility(CharacterEditor& editor);
void FillAbilities(CharacterEditor& editor);
void EditCharacterExperience(CharacterEditor& editor);
void EditCharacterGold(CharacterEditor& editor);
// Spells and items.
void FillSpellPoints(CharacterEditor& editor);
void EditKnownSpells(CharacterEditor& editor);
void ChooseSlotItem(CharacterEditor& editor);

}  // namespace tavro
