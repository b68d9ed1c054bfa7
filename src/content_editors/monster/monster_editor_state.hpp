// The monster editor's working state, shared by its record screen and every field dialog.
#pragma once

#include "scenario/game.hpp"
#include "scenario/monsters.hpp"
#include "scenario/settings.hpp"
#include "scenario/tables.hpp"

namespace tavro {

// Lives while the editor runs and starts at 0 with every run.
struct MonsterEditor {
  Game& game;
  int current_monster = 0;     // CurrentMonster: the row shown and edited, 0-359
  int monster_list_page = 0;   // MonsterListPage: 0-2, kept between the list's uses
  int field_number = 0;        // FieldNumber: the field chosen, 1-45
  bool entry_by_key = false;   // EntryByKey: the field was chosen by its key
  bool sheet_with_pictures = false;  // SheetWithPictures: the sheet draws the two pictures
  int attack_count = 0;        // AttackCount as the record screen read it for this pass

  platform::Screen& screen() { return game.screen(); }
  ScenarioTables& tables() { return game.state.tables; }
  MonsterTable& monsters() { return game.state.tables.monsters; }

  // A field of the current monster's record.
  int Get(MonsterField field) const {
    return game.state.tables.monsters.Get(current_monster, field);
  }
  void Set(MonsterField field, int value) {
    game.state.tables.monsters.Set(current_monster, field, value);
  }
  Number Cell(int column) const { return game.state.tables.monsters.Cell(current_monster, column); }
  int Setting(SettingField field) const { return game.state.tables.settings.Get(field); }
};

// Text colours of the editor's screens.
inline constexpr int kSheetColour = 6;    // yellow: field lines, values, hints
inline constexpr int kPromptColour = 7;   // white: questions
inline constexpr int kLockedColour = 2;   // red: a field the scenario's settings lock
// Drawing colours of texts placed at pixels.
inline constexpr int kBlackFill = 0;
inline constexpr int kLabelColour = 13;

}  // namespace tavro
