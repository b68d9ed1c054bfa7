// Monsters edited to the edges of their ranges, saved by the scenario savers and loaded back
// by the play load road: every value comes back, and names keep their 16 bytes in the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../../scenario/load_fixture.hpp"
#include "content_editors/monster/monster_editor.hpp"
#include "data_files/scenario_file.hpp"
#include "monster_editor_fixture.hpp"
#include "scenario/settings.hpp"

namespace tavro::testing {
namespace {

using test::ListCell;
using test::NextListPage;
using test::PickMonster;

TEST(MonsterRoundTrip, EditedValuesComeBackFromThePlayLoad) {
  // Monster 1: experience 60000, hit points 99 faces, 300 dice, 99 more, never hit, companion
  // 360 at 100 %, a quoted name with a comma, an unquoted unidentified name, both pictures at
  // their largest. Monster 360 (by "2"): experience 0, frequency 1, six attacks of 90s.
  const std::string script =
      PickMonster(0) + "@{Line 60000}S{Line 99}{Line 300}{Line 99}T{Line 99}^" + NextListPage() +
      NextListPage() + "{Click 600 350}{Line 100}5{Line \"A,B\"}6{Line X}!{Line 200}?{Line 80}" +
      "2@{Line 0}R9991B6" + "F{Line 90}{Line 90}{Line 90}" + "0" +
      // The title banner of the play load waits for a key.
      "x";
  HeadlessGame run(script);
  Game& editor = *run.game;
  FillBuiltInTables(editor);
  auto scenario = test::BuildTestScenario(editor, "E", 1);
  auto& settings = editor.state.tables.settings;
  settings.Set(setting::kMonsterPictures, 1);
  settings.Set(setting::kMonsterUnidentifiedOff, 0);
  settings.Set(setting::kWeaponRange, 1);

  MONST(editor);
  const ScenarioTables& edited = editor.state.tables;  // until the fresh game below
  EXPECT_EQ(edited.monsters.Get(0, monster::kExperience), 60000);
  EXPECT_EQ(edited.monsters.Get(0, monster::kHitPointDice), 300);
  EXPECT_EQ(edited.monsters.Get(0, monster::kCompanion), 359);
  EXPECT_EQ(edited.monsters.Get(0, monster::kCompanionChance), 100);
  EXPECT_EQ(edited.monsters.Get(359, monster::kExperience), 0);
  EXPECT_EQ(AppearanceFrequency(edited, 359), 1);
  EXPECT_EQ(edited.monsters.Get(359, monster::AttackBonus(4)), 90);

  // Save as the maker's save and end does, then load the slot for play.
  test::WriteTestScenario(editor, scenario);
  const auto expected_monsters = std::make_unique<MonsterTable>(edited.monsters);
  const auto expected_names = std::make_unique<MonsterNames>(edited.monster_names);
  std::array<Number, kMonsterCount> expected_frequencies{};
  for (int m = 0; m < kMonsterCount; ++m) expected_frequencies[static_cast<std::size_t>(m)] = edited.items.Cell(m, 26);

  // A fresh game, as at program start, in the same folder.
  run.game = std::make_unique<Game>(run.headless.platform());
  InstallLeftClickHandler(*run.game);
  ASSERT_EQ(LoadForPlay(run, "E"), Place::kEnterTown);
  EXPECT_TRUE(run.headless.input().ScriptUsedUp());
  const ScenarioTables& loaded = run.state().tables;
  for (int m = 0; m < kMonsterCount; ++m) {
    EXPECT_EQ(test::RowDifferences(expected_monsters->Row(m), loaded.monsters.Row(m)), "") << "monster row " << m;
    EXPECT_EQ(loaded.items.Cell(m, 26), expected_frequencies[static_cast<std::size_t>(m)]) << "monster row " << m;
  }
  // The quoted name comes back whole; the unquoted one loses its trailing blanks on reading.
  EXPECT_EQ(expected_names->At(0, 0), "A,B             ");
  EXPECT_EQ(loaded.monster_names.At(0, 0), "A,B             ");
  EXPECT_EQ(expected_names->At(0, 1), "X               ");
  EXPECT_EQ(loaded.monster_names.At(0, 1), "X");

  // In the file both names keep all 16 bytes.
  const auto lines = run.headless.files().ReadLines(ScenarioFileName("E", true));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "\"A,B             \""), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "X               "), lines.end());
}

}  // namespace
}  // namespace tavro::testing
