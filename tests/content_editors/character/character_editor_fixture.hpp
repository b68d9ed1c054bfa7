// The maker's character editor run whole on the headless platform: a key and click script in,
// then the record, the purse, the text grid and the plane read back.
#pragma once

#include <string>

#include "../../common/procedure_test.hpp"
#include "content_editors/character/character_editor.hpp"
#include "platform/headless.hpp"
#include "scenario/tables.hpp"

namespace tavro::test {

inline std::string ClickAt(int x, int y) { return "{Click " + std::to_string(x) + " " + std::to_string(y) + "}"; }
// A click on a row of the main screen's left or right column of boxes.
inline std::string LeftBox(int row) { return ClickAt(50, 18 * row + 8); }
inline std::string RightBox(int row) { return ClickAt(360, 18 * row + 8); }
inline const std::string kLeaveBox = ClickAt(520, 400);

class CharacterEditorTest : public ProcedureTest {
 protected:
  static constexpr int kRecord = 4;

  // A fresh game whose input is the script, with record 4 registered: well, a female (sex 1)
  // of race 2, alignment 3 and class slot 5, left on floor 3 at level 12, 40 hit points, 20
  // years old; classes 0-7 and races 0-3 in use, alignments, sexes and races used, six item
  // slots, spell charges with three holy and two magic levels; nobody in the party.
  Game& StartEditor(const std::string& script) {
    Game& game = Start(script);
    auto& s = tables().settings;
    s.Set(setting::kNoRaces, 0);
    s.Set(setting::kAlignments, 1);
    s.Set(setting::kSexes, 1);
    s.Set(setting::kItemSlots, 6);
    s.Set(setting::kSpellPayment, 1);
    s.Set(setting::kHolySpellTop, 3);
    s.Set(setting::kMagicSpellTop, 2);
    s.Set(setting::kSpellLineages, 0);
    s.Set(setting::kNormalAbilityMaximum, 18);
    s.Set(setting::kSpecialAbilityMaximum, 25);
    for (int c = 0; c < kClassCount; ++c) {
      tables().classes.Set(c, class_field::kInUse, c < 8 ? 1 : 0);
      tables().class_names.At(c) = "CLASS" + std::to_string(c);
    }
    for (int r = 0; r < kRaceCount; ++r) {
      tables().races.Cell(r, 0) = r < 4 ? 1 : 0;
      tables().race_names.At(r) = "RACE" + std::to_string(r);
    }
    auto& c = tables().characters;
    Field(0) = 1;
    Field(1) = 12305;
    Field(2) = 3012;
    Field(4) = 40;
    Field(5) = 40;
    c.Set(kRecord, character_field::kAgeDays, 5 * 365);
    Field(10) = 11512;
    Field(11) = 1010;
    Field(12) = 1010;
    Field(13) = 1010;
    tables().character_names.At(kRecord) = "Aiko";
    game.state.editor[ep::kArgument] = kRecord;
    return game;
  }

  // Runs LOOK2: true when it returned, false when the script ran out while it waited.
  bool Run() {
    try {
      LOOK2(*game_);
      return true;
    } catch (const platform::HeadlessScriptEnd&) {
      return false;
    }
  }

  ScenarioTables& tables() { return game_->state.tables; }
  Number& Field(int field) { return game_->state.tables.characters.Cell(kRecord, field); }
  std::int32_t& Purse(int element) { return game_->state.tables.purse.At(kRecord, element); }
  std::string GridRow(int row) { return screen().GridRow(row); }
};

}  // namespace tavro::test
