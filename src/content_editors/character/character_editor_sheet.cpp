// The character editor's sheet: the record's identity, values, status, abilities, purse and
// item slots, text only.
#include <string>

#include "common/grid_text.hpp"
#include "content_editors/character/character_editor_state.hpp"

namespace tavro {

namespace {

constexpr int kLabelColumn = 2;
constexpr int kValueColumn = 13;
constexpr int kRightColumn = 41;

// The status as the sheet words it; a poisoned character's other state follows at column 20.
void ShowStatus(CharacterEditor& e) {
  const auto& names = e.game.state.names.status_names;
  // Field 0 is the status code; on the main screen a nonzero value also marks the record as
  // registered.
  const int status = ToInteger(e.Field(0));
  auto value = [&](int column, int name) { PrintAt(e.screen(), column, 9, names[static_cast<std::size_t>(name)]); };
  // An unregistered record shows 未登録 and no other state.
  if (!e.registered) {
    PrintAt(e.screen(), kValueColumn, 9, "未登録");
    return;
  }
  // Lost, soul and dead each show alone, by status names 8, 7 and 6, and end the line.
  if (status == status::kLost) return value(kValueColumn, 8);
  if (status == status::kSoul) return value(kValueColumn, 7);
  if (status == status::kDead) return value(kValueColumn, 6);
  int column = kValueColumn;
  if (status::Poisoned(status)) {
    value(column, 4);
    column = 20;
  }
  // After a poison word at column 13, any state above 9999 (name 5), paralysis (name 3) or well
  // (name 1) follows at column 20; a code that is none of these shows nothing more.
  if (status > 9999) {
    value(column, 5);
  } else if (status::Paralysed(status)) {
    value(column, 3);
  } else if (status == status::kWell) {
    value(column, 1);
  }
}

// The spell points of a school: a point total, or one charge digit per spell level.
std::string SpellPointsText(const CharacterEditor& e, std::int32_t maximum, int school) {
  const SystemSettings& settings = e.game.state.tables.settings;
  // With spell payment 2 the school shows one point total; otherwise one charge digit for each
  // level from 1 to the school's top level, run together.
  if (settings.Get(setting::kSpellPayment) == 2) return "  " + WholeNumberText(maximum);
  std::string text;
  for (int level = 1; level <= TopSpellLevel(settings, school); ++level) {
    text += PlainNumberText(ChargesAt(maximum, level));
  }
  return text;
}

}  // namespace

void DrawCharacterSheet(CharacterEditor& editor) {
  CharacterEditor& e = editor;
  auto& screen = e.screen();
  const ScenarioTables& t = e.tables();
  const auto& names = e.game.state.names;
  constexpr int kField = character_colour::kField;

  // Records are held from 0 and shown from 1, so record 4 reads "No. 5".
  PrintAt(screen, 17, 0, character_colour::kQuestion, "Character  No. " + PlainNumberText(e.record + 1));
  PrintAt(screen, kLabelColumn, 1, kField, "Name       " + t.character_names.At(e.record));
  // Codes beyond their tables, below them as well as above (only a file holds them, a
  // negative field giving negative digits), show nothing.
  const int class_slot = e.Get(character_field::kClass);
  const bool class_in_table = class_slot >= 0 && class_slot < kClassCount;
  PrintAt(screen, kLabelColumn, 2, "クラス     " +
                                       (e.registered && class_in_table ? t.class_names.At(class_slot) : ""));

  const bool alignments = e.Setting(setting::kAlignments) != 0;
  // A field the settings switch off still shows, its label in the off colour and its value in the
  // hidden colour.
  PrintAt(screen, kLabelColumn, 3, alignments ? kField : character_colour::kOff, "性格");
  // Only codes 0-3 are shown, the range the alignment name table is indexed with here.
  if (const int alignment = e.Get(character_field::kAlignment); alignment >= 0 && alignment < 4) {
    PrintAt(screen, kValueColumn, 3, alignments ? kField : character_colour::kHidden,
            names.alignment_names[static_cast<std::size_t>(alignment)]);
  }
  const bool sexes = e.Setting(setting::kSexes) != 0;
  PrintAt(screen, kLabelColumn, 4, sexes ? kField : character_colour::kOff, "性別");
  screen.SetTextColour(sexes ? kField : character_colour::kHidden);
  if (e.registered) PrintAt(screen, kValueColumn, 4, e.Get(character_field::kSex) == 0 ? "男性" : "女性");
  const bool races = e.Setting(setting::kNoRaces) != 1;
  PrintAt(screen, kLabelColumn, 5, races ? kField : character_colour::kOff, "種族      ");
  screen.SetTextColour(races ? kField : character_colour::kHidden);
  if (const int race = e.Get(character_field::kRace); e.registered && race >= 0 && race < kRaceCount) {
    PrintAt(screen, kValueColumn, 5, t.race_names.At(race));
  }

  PrintAt(screen, kLabelColumn, 6, kField, "レベル　  " + PlainNumberText(e.Get(character_field::kLevel)));
  // Field 5 is shown as hit points and field 6 goes through AgeInYears for the age.
  PrintAt(screen, kLabelColumn, 7, "ＨＰ　    " + PlainNumberText(e.Field(5)));
  PrintAt(screen, kLabelColumn, 8, "年齢　    " + PlainNumberText(AgeInYears(e.Field(6))));
  PrintAt(screen, kLabelColumn, 9, "状態");
  ShowStatus(e);
  for (int k = 0; k < kAbilityCount; ++k) {
    screen.SetTextColour(AbilityInUse(t.settings, k) ? kField : character_colour::kOff);
    PrintAt(screen, kLabelColumn, 10 + k, names.ability_names[static_cast<std::size_t>(k)]);
    // Abilities show two wide from the stored values, whether or not the setting uses them.
    PrintAt(screen, kValueColumn, 10 + k, NumberField(StoredAbility(t.characters, e.record, k), 2));
  }

  screen.SetTextColour(kField);
  if (e.Setting(setting::kSpellLineages) != 0 && class_in_table) {
    if (ClassHasSkill(t.classes, class_slot, Skill::kHoly)) {
      // Lineage digits are stored 0-2 and shown plus 1, matching the keys 1-3 of the question.
      PrintAt(screen, 27, 2, "神聖系統 " + PlainNumberText(e.Get(character_field::kLineageDigit3) + 1));
    }
    if (ClassHasSkill(t.classes, class_slot, Skill::kMagic)) {
      PrintAt(screen, 27, 3, "魔法系統 " + PlainNumberText(e.Get(character_field::kLineageDigit4) + 1));
    }
  }
  PrintAt(screen, kRightColumn, 1, "経験値　   " + WholeNumberText(e.Purse(purse::kExperience)));
  PrintAt(screen, kRightColumn, 2, "所持金　   " + WholeNumberText(e.Purse(purse::kGold)));
  PrintAt(screen, kRightColumn, 3, "ＭＰ(神)  " + SpellPointsText(e, e.Purse(purse::kHolyMaximum), 0));
  PrintAt(screen, kRightColumn, 4, "ＭＰ(魔)  " + SpellPointsText(e, e.Purse(purse::kMagicMaximum), 1));
  PrintAt(screen, kRightColumn, 5, "呪文");
  const int slots = ItemSlotCount(t.settings);
  for (int s = 0; s < slots; ++s) {
    PrintAt(screen, 42, 6 + s, "Item");
    // Slot s+1 shows on row 6+s; an item code of 0 marks an empty slot and its name is skipped.
    const int item = slot_code::Item(e.Field(character_field::ItemSlot(s + 1).cell));
    if (item != 0) PrintAt(screen, 54, 6 + s, t.item_names.At(item, 0));
  }
  PrintAt(screen, kRightColumn, 16, "能力値");
  // The text colour is left at the field colour for the screens drawn after the sheet.
  screen.SetTextColour(kField);
}

}  // namespace tavro
