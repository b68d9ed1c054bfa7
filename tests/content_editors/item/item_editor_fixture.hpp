// The item editor run whole on the headless platform: a key and click script in, then the
// tables, the text grid and the plane read back.
#pragma once

#include <array>
#include <sstream>
#include <string>

#include "../../common/procedure_test.hpp"
#include "content_editors/item/item_editor.hpp"
#include "platform/headless.hpp"
#include "scenario/tables.hpp"

namespace tavro::test {

// A click in the middle of the name cell of item n on the list page that shows it.
inline std::string ItemCell(int n) {
  const int i = (n - 1) % 120;
  return "{Click " + std::to_string(106 * (i / 20) + 60) + " " + std::to_string(18 * (i % 20) + 5) + "}";
}
// Picks item n on the editor's opening list, which shows page 0 first.
inline std::string PickItem(int n) {
  std::string script;
  for (int page = 0; page < (n - 1) / 120; ++page) script += "{Click 500 400}";
  return script + ItemCell(n);
}
// A click at a place of the screen.
inline std::string Click(int x, int y) {
  return "{Click " + std::to_string(x) + " " + std::to_string(y) + "}";
}
// A click on a row of the sheet's left, middle or right column of field boxes.
inline std::string LeftRow(int row) { return Click(50, 18 * row + 8); }
inline std::string MiddleRow(int row) { return Click(300, 18 * row + 8); }
inline std::string RightRow(int row) { return Click(540, 18 * row + 8); }
// A click in the middle of the number chooser's grid box of a value, and of the signed grid's
// box of a negative value -k.
inline std::string GridBox(int value) {
  return Click(36 * (value % 17) + 31, 36 * (value / 17) + 214);
}
inline std::string NegativeBox(int k) { return Click(36 * (k % 17) + 31, 178 - 36 * (k / 17)); }

using ItemRow = std::array<Number, 31>;

// Every column where two rows differ, for failure messages.
inline std::string ItemRowDifferences(const ItemRow& expected, const ItemRow& actual) {
  std::ostringstream out;
  for (std::size_t c = 0; c < expected.size(); ++c) {
    if (expected[c] != actual[c]) {
      out << "column " << c << ": expected " << expected[c] << ", got " << actual[c] << "\n";
    }
  }
  return out.str();
}

class ItemEditorTest : public ProcedureTest {
 protected:
  // A fresh game whose input is the script: the new scenario's item table, class slots 0-7 and
  // races 0-3 in use, alignments, sexes, races, weapon range, unidentified names and weights
  // in use, eight item slots, and the words of the item types.
  Game& StartEditor(const std::string& script) {
    Game& game = Start(script);
    WriteBlankItemTable(tables());
    auto& s = tables().settings;
    s.Set(setting::kNoRaces, 0);
    s.Set(setting::kAlignments, 1);
    s.Set(setting::kSexes, 1);
    s.Set(setting::kWeaponRange, 1);
    s.Set(setting::kItemUnidentifiedOff, 0);
    s.Set(setting::kItemWeight, 1);
    s.Set(setting::kSpellLineages, 0);
    for (int c = 0; c < kClassCount; ++c) tables().classes.Set(c, class_field::kInUse, c < 8 ? 1 : 0);
    for (int r = 0; r < kRaceCount; ++r) tables().races.Cell(r, 0) = r < 4 ? 1 : 0;
    static const char* const kTypeWords[] = {"武器", "鎧", "兜", "楯", "小手", "装身具", "持ち物", "靴"};
    for (int t = 0; t < 8; ++t) game.state.terms[static_cast<std::size_t>(6 + t)] = kTypeWords[t];
    return game;
  }

  // Runs ITEM: true when it returned, false when the script ran out while it waited.
  bool Run() {
    try {
      ITEM(*game_);
      return true;
    } catch (const platform::HeadlessScriptEnd&) {
      return false;
    }
  }

  // Counts the redraws of the sheet from now on: each prints the item number line at the top
  // left (the transcript's lines are "row column colour text").
  void CountSheets() {
    sheets_ = 0;
    screen().SetTextListener([this](const std::string& line) {
      if (line.rfind("0 0 ", 0) == 0 && line.find(" Item  No") != std::string::npos) ++sheets_;
    });
  }

  ScenarioTables& tables() { return game_->state.tables; }
  ItemTable& items() { return game_->state.tables.items; }
  Number& Cell(int item, int column) { return items().Cell(item, column); }
  ItemRow Row(int item) { return items().Row(item); }

  // The editor's sheet is up: its item number line stands on row 0.
  std::string SheetNumber() { return screen().GridRow(0).substr(0, 12); }

  int sheets_ = 0;
};

}  // namespace tavro::test
