// The item editor's working state and the pieces its shell, sheet and field pages share.
#pragma once

#include <optional>
#include <string>

#include "content_editors/editor_answers.hpp"
#include "scenario/game.hpp"
#include "scenario/tables.hpp"

namespace tavro {

// Text colours of the editor: fields and values, greyed rows and refused choices, questions,
// the item number and the carry digits; and the drawing colours of texts placed at pixels.
namespace item_colour {
inline constexpr int kField = 6;
inline constexpr int kGreyed = 2;
inline constexpr int kQuestion = 7;
inline constexpr int kCarryDigit = 3;
inline constexpr int kDrawnLabel = 13;
inline constexpr int kDrawnRefused = 5;
inline constexpr int kDrawnBreathAmount = 7;
inline constexpr int kBlack = 0;
}  // namespace item_colour

// ItemFieldCode 1-69: the field of the sheet a choice names.
namespace item_code {
inline constexpr int kName = 1;
inline constexpr int kUnidentifiedName = 2;
inline constexpr int kType = 3;
inline constexpr int kPrice = 4;
inline constexpr int kFirstClass = 5;   // 5-19: class slot code - 5
inline constexpr int kLastClass = 19;
inline constexpr int kAlignment = 20;
inline constexpr int kSex = 21;
inline constexpr int kFirstRace = 22;   // 22-29: race code - 22
inline constexpr int kLastRace = 29;
inline constexpr int kDamage = 30;
inline constexpr int kAbilityChange = 31;
inline constexpr int kUseSpell = 32;
inline constexpr int kUseBreak = 33;
inline constexpr int kMiracle = 34;
inline constexpr int kMiracleBreak = 35;
inline constexpr int kAfterBreak = 36;
inline constexpr int kSpellProtection = 37;
inline constexpr int kFirstResistance = 38;  // 38-43: fire, cold, poison, petrification,
inline constexpr int kFire = 38;             // drain, paralysis
inline constexpr int kCold = 39;
inline constexpr int kPoison = 40;
inline constexpr int kPetrification = 41;
inline constexpr int kDrain = 42;
inline constexpr int kParalysis = 43;
inline constexpr int kCriticalProtection = 44;
inline constexpr int kCorrosion = 45;
inline constexpr int kRange = 46;
inline constexpr int kWeight = 47;
inline constexpr int kStock = 48;
inline constexpr int kArmourClass = 49;
inline constexpr int kAttacks = 50;
inline constexpr int kCriticalHit = 51;
inline constexpr int kHitPointsPerStep = 52;
inline constexpr int kCurse = 53;
inline constexpr int kDifficulty = 54;
inline constexpr int kFirstKind = 55;  // 55-69: monster kind code - 55
inline constexpr int kLastKind = 69;
}  // namespace item_code

// Lives while ITEM runs; every value starts anew with each run.
struct ItemEditor {
  Game& game;
  int current_item = kBrokenItem;  // the item shown and edited, 1-360
  int field_code = 0;              // ItemFieldCode of the last choice
  bool entry_by_key = false;       // the entry mode: 1 keyboard, 0 mouse
  int list_page = 0;               // the item list's page, 0-2

  platform::Screen& screen() { return game.screen(); }
  ScenarioTables& tables() { return game.state.tables; }
  ItemTable& items() { return game.state.tables.items; }
  const SystemSettings& settings() const { return game.state.tables.settings; }
  int Setting(SettingField field) const { return game.state.tables.settings.Get(field); }

  // A field of the current item, and its raw column.
  int Get(ItemField field) const { return game.state.tables.items.Get(current_item, field); }
  void Set(ItemField field, int value) { game.state.tables.items.Set(current_item, field, value); }
  Number& Column(int column) { return game.state.tables.items.Cell(current_item, column); }
  Number Column(int column) const { return game.state.tables.items.Cell(current_item, column); }
  int Type() const { return Get(item::kType); }
};

// Prints a text at a cell in a text colour, which stays set.
void SayAt(ItemEditor& editor, int column, int row, int colour, const std::string& text);

// Blanks text rows 20-23 (79 columns each), sets text colour 6 and blacks the band y 360-431.
void ClearItemPrompt(ItemEditor& editor);

// The scenario's uses of the settings that lock fields.
bool RaceInUse(const ScenarioTables& tables, int race);
// Whether the type is a weapon (0 or 8), and whether corrosion protection applies (0, 1, 8).
bool WeaponType(int type);
bool CorrosionApplies(int type);

// A row of big digit boxes, n from first to last: box (64n + 2, 395)-(64n + 62, 431), the
// digit drawn four times wide and twice high. A click at y 395 or more on a box gives its n.
void DrawDigitBoxRow(ItemEditor& editor, int first, int last);
std::optional<int> DigitBoxAt(int x, int y, int first, int last);

// The all-items modes write items 1 to this one.
inline constexpr int kLastAllItemsItem = 120;

}  // namespace tavro
