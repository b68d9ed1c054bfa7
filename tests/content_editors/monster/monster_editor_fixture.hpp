// The monster editor run whole on the headless platform: a key and click script in, then the
// tables, the text grid and the plane read back.
#pragma once

#include <array>
#include <filesystem>
#include <sstream>
#include <string>

#include "../../common/procedure_test.hpp"
#include "content_editors/monster/monster_editor.hpp"
#include "platform/headless.hpp"
#include "scenario/monsters.hpp"
#include "scenario/settings.hpp"
#include "scenario/tables.hpp"

namespace tavro::test {

// Clicks of the monster list: the next page box, and the name cell of row m on its page.
inline std::string NextListPage() { return "{Click 500 400}"; }
inline std::string ListCell(int m) {
  const int k = m % 120;
  return "{Click " + std::to_string(106 * (k / 20) + 60) + " " + std::to_string(18 * (k % 20) + 5) + "}";
}
// Picks monster row m on the editor's opening list, which shows page 1 first.
inline std::string PickMonster(int m) {
  std::string script;
  for (int page = 0; page < m / 120; ++page) script += NextListPage();
  return script + ListCell(m);
}
// A click in the middle of the number chooser's grid box of a value.
inline std::string ChooserBox(int value) {
  return "{Click " + std::to_string(36 * (value % 17) + 31) + " " +
         std::to_string(36 * (value / 17) + 214) + "}";
}

using MonsterRow = std::array<Number, 31>;

// Every column where two rows differ, for failure messages.
inline std::string RowDifferences(const MonsterRow& expected, const MonsterRow& actual) {
  std::ostringstream out;
  for (std::size_t c = 0; c < expected.size(); ++c) {
    if (expected[c] != actual[c]) {
      out << "column " << c << ": expected " << expected[c] << ", got " << actual[c] << "\n";
    }
  }
  return out.str();
}

class MonsterEditorTest : public ProcedureTest {
 protected:
  // A fresh game whose input is the script: every monster blank, spell levels up to 9,
  // weapon range on, unidentified names and monster pictures in use.
  Game& StartEditor(const std::string& script) {
    Game& game = Start(script);
    for (int m = 0; m < kMonsterCount; ++m) WriteBlankMonster(tables(), m);
    auto& settings = tables().settings;
    settings.Set(setting::kHolySpellTop, 9);
    settings.Set(setting::kMagicSpellTop, 9);
    settings.Set(setting::kWeaponRange, 1);
    settings.Set(setting::kMonsterUnidentifiedOff, 0);
    settings.Set(setting::kMonsterPictures, 1);
    return game;
  }

  // Runs MONST: true when it returned, false when the script ran out while it waited.
  bool Run() {
    try {
      MONST(*game_);
      return true;
    } catch (const platform::HeadlessScriptEnd&) {
      return false;
    }
  }

  ScenarioTables& tables() { return game_->state.tables; }
  bool ScriptUsedUp() { return input().ScriptUsedUp(); }
  MonsterRow MonsterCells(int m) { return tables().monsters.Row(m); }
  Number& Cell(int m, int column) { return tables().monsters.Cell(m, column); }
  Number& FrequencyCell(int m) { return tables().items.Cell(m, 26); }

  // The record screen is up: its heading stands on row 0.
  bool RecordScreenShown() { return screen().GridRow(0).rfind("Monster No", 0) == 0; }
};

}  // namespace tavro::test
