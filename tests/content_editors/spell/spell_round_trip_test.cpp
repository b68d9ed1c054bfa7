// What the spell editor leaves in memory, saved with the scenario's writers and loaded for
// play, comes back: every spell record and name and both highest levels.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "../../scenario/load_fixture.hpp"
#include "content_editors/spell/spell_editor.hpp"
#include "data_files/character_file.hpp"
#include "data_files/scenario_file.hpp"
#include "scenario/builtin_names.hpp"

namespace tavro::testing {
namespace {

// The holy family: spell 1 set up field by field, spell 2 switched on and cleared, spell 3
// a chance, the highest level 5. The magic family: a special movement, a protection moved
// from place 42 to 45 with a lineage and a cost, a miracle range, the highest level 7.
constexpr const char* kSpellEdits =
    "1"
    "1"                        // switched on
    "2{Line ヒール}"           // name
    "32"                       // level 2
    "413{Line 8}{Line 2}"      // recovery, everyone, 8 faces, 2 dice
    "5{Line 90}"               // learn rate 90
    "622"                      // memory 3
    "73"                       // restriction 3
    "8{Click 288 420}"         // lineage 2
    "9{Line 12}"               // cost 12
    "0"
    "2" "1" "1" "Y" "0"        // spell 2: on, off and cleared
    "3" "1" "4E{Line 40}" "0"  // spell 3: item loss 40 %
    "L5"
    "0"
    // The magic family.
    "1" "1" "4G2{Line 999}3" "2{Line ムーブ}" "0"
    "2" "1" "4D{Click 450 80}{Click 581 91}" "8" "3" "9{Line 30}" "A{Line 45}" "0"
    "3" "1" "4F213" "0"
    "L7"
    "0"
    // The key that ends the title of the play load.
    "x";

std::string CompareSpells(const GameState& expected, const GameState& actual) {
  std::ostringstream out;
  for (int s = 1; s <= kLastSchoolSpell; ++s) {
    for (int c = 0; c < 6; ++c) {
      const Number e = expected.tables.spells.Cell(s, c);
      const Number a = actual.tables.spells.Cell(s, c);
      if (e != a) out << "SpellTable[" << s << "][" << c << "]: " << e << " != " << a << "\n";
    }
    const std::string& e = expected.tables.spell_names.At(s);
    const std::string& a = actual.tables.spell_names.At(s);
    if (e != a) out << "SpellNames[" << s << "]: " << e << " != " << a << "\n";
  }
  for (const int element : {44, 45}) {
    const Number e = expected.tables.settings.Cell(element);
    const Number a = actual.tables.settings.Cell(element);
    if (e != a) out << "SystemSettings[" << element << "]: " << e << " != " << a << "\n";
  }
  return out.str();
}

TEST(SpellEditorRoundTrip, EditedSpellsComeBackFromAPlayLoad) {
  HeadlessGame run(kSpellEdits);
  auto maker = std::make_unique<Game>(run.headless.platform());
  InstallLeftClickHandler(*maker);
  FillBuiltInTables(*maker);
  const auto scenario = test::BuildTestScenario(*maker, "R", 1);
  test::WriteTestScenario(*maker, scenario);
  auto& settings = maker->state.tables.settings;
  settings.Set(setting::kSpellLineages, 1);
  settings.Set(setting::kSpellPayment, 2);

  maker->control(ca::kEditedSchool) = 0;
  SPLED(*maker);
  maker->control(ca::kEditedSchool) = 1;
  SPLED(*maker);

  const auto& spells = maker->state.tables.spells;
  ASSERT_EQ(spells.Row(1), (std::array<Number, 6>{30901, 12222, 1, 3, 8, 2}));
  ASSERT_EQ(spells.Row(2), (std::array<Number, 6>{1000, 1, 0, 0, 0, 0}));
  ASSERT_EQ(spells.Row(45), (std::array<Number, 6>{1001, 30301, 13, 1, 99, 0}));
  ASSERT_EQ(maker->state.tables.spell_names.At(45), "");
  ASSERT_EQ(spells.Row(43), (std::array<Number, 6>{1001, 1001, 15, 2, 1, 3}));

  // The maker's save and end writes the scenario file and the character file.
  SaveScenarioFile(*maker);
  SaveCharacterFile(*maker);

  InstallLeftClickHandler(*run.game);
  ASSERT_EQ(LoadForPlay(run, "R"), Place::kEnterTown);
  // A record without a cost (cleared, cost 0) is read back costing as much as its level.
  GameState expected = maker->state;
  expected.tables.spells.Cell(2, 1) = 1001;
  EXPECT_EQ(CompareSpells(expected, run.state()), "");
  EXPECT_EQ(run.state().tables.spell_names.At(1), "ヒール");
  EXPECT_EQ(run.state().tables.settings.Get(setting::kHolySpellTop), 5);
  EXPECT_EQ(run.state().tables.settings.Get(setting::kMagicSpellTop), 7);
}

}  // namespace
}  // namespace tavro::testing
