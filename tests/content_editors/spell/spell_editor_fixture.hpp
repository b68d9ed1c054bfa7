// A spell editor run on the headless platform: a family of set-up spells, a key and click
// script, and readers of the list rows and the records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../../common/procedure_test.hpp"
#include "content_editors/spell/spell_editor.hpp"
#include "platform/cp932.hpp"
#include "scenario/spells.hpp"

namespace tavro::test {

class SpellEditorTest : public ProcedureTest {
 protected:
  // A game whose 80 spells are set-up records (not in use, learn rate 100, level 1, cost 1),
  // with both highest levels 9, charges per level, no lineages, and monsters' unidentified
  // names in use. The script drives the editor of a family (0 holy, 1 magic).
  Game& Open(int family, const std::string& script) {
    Game& game = Start(script);
    auto& s = game.state.tables.settings;
    s.Set(setting::kHolySpellTop, 9);
    s.Set(setting::kMagicSpellTop, 9);
    s.Set(setting::kSpellPayment, 1);
    s.Set(setting::kSpellLineages, 0);
    s.Set(setting::kMonsterUnidentifiedOff, 0);
    for (int spell = 1; spell <= kLastSchoolSpell; ++spell) WriteBlankSpell(spells(), spell);
    for (int c = 0; c < kClassCount; ++c) game.state.tables.classes.Set(c, class_field::kInUse, 1);
    game.control(ca::kEditedSchool) = static_cast<Number>(family);
    writes_.clear();
    return game;
  }

  // Records every grid write from now on with the virtual time it was made at.
  void RecordWrites() {
    screen().SetTextListener([this](const std::string& line) {
      writes_.emplace_back(run_->headless.clock().Now(), line);
    });
  }
  // The time and index of the first recorded write holding a text, from index `from` on;
  // time -1 when there is none.
  std::pair<std::int64_t, std::size_t> WriteOf(const std::string& text, std::size_t from = 0) {
    for (std::size_t i = from; i < writes_.size(); ++i) {
      if (writes_[i].second.find(text) != std::string::npos) return {writes_[i].first, i};
    }
    return {-1, writes_.size()};
  }
  bool Written(const std::string& text) { return WriteOf(text).first >= 0; }

  SpellTable& spells() { return game_->state.tables.spells; }
  std::string& Name(int spell) { return game_->state.tables.spell_names.At(spell); }
  SystemSettings& settings() { return game_->state.tables.settings; }

  // Puts a spell in use with a name.
  void InUse(int spell, const std::string& name = "") {
    spells().Set(spell, spell::kInUse, 1);
    Name(spell) = name;
  }

  // Runs the editor until it returns (the script must leave it).
  void Edit() { SPLED(*game_); }

  // Runs the editor until its script is used up; the screen stays as the last wait left it.
  void EditUntilScriptEnds() {
    EXPECT_THROW(SPLED(*game_), platform::HeadlessScriptEnd);
  }

  // Columns 3-5 of a record.
  std::array<Number, 3> Parameters(int spell) {
    return {spells().Cell(spell, 3), spells().Cell(spell, 4), spells().Cell(spell, 5)};
  }

  // The numbers of a list row, text columns 21-42.
  std::string RowNumbers(int row) { return TextAt(21, row, std::string(22, ' ')); }

  std::vector<std::pair<std::int64_t, std::string>> writes_;
};

}  // namespace tavro::test
