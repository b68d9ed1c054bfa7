// Nothing of an earlier scenario passes into a new one: a build and a blank scenario made after
// other values were in the tables write the same files as in a fresh run.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "generator/rpgmake.hpp"
#include "maker/divavev.hpp"
#include "maker_fixture.hpp"
#include "test_scenario.hpp"

namespace tavro {
namespace {

// Values in cells that neither a build nor a blank scenario names.
constexpr const char* kEarlierScenario =
    "Terms 0 OLD NAME\n"
    "Terms 50 OTHER GOLD\n"
    "Terms 92 OTHER KEY\n"
    "AbilityNames 0 力\n"
    "SystemSettings 80 5\n"
    "SystemSettings 99 7\n"
    "ClassTable 0 18 3\n"
    "ClassTable 2 20 4\n"
    "RaceTable 0 11 6\n"
    "RaceTable 7 12 6\n"
    "ItemTable 120 14 120\n"
    "ItemNames 120 1 OLD SHOES\n"
    "ItemTable 5 27 8\n"
    "ItemTable 200 30 9\n"
    "MonsterTable 250 3 11\n"
    "MonsterNames 250 0 OLD MONSTER\n"
    "MonsterTable 5 26 12\n"
    "CharacterRecords 0 45 13\n"
    "CharacterRecords 19 50 14\n"
    "PartyState 25 15\n"
    "VisitedMap 1 1 4 16\n";

// Every file of a run's folder, by name.
std::map<std::string, std::string> Files(const test::MakerRun& run) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(run.folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = run.temp.Read(entry.path().filename().string());
  }
  return files;
}

// The files of a run whose tables first hold an earlier scenario, or nothing.
template <class Make>
std::map<std::string, std::string> MadeFiles(const std::string& script, bool after_other_values, Make make) {
  test::MakerRun run(script);
  if (after_other_values) {
    test::TestScenario earlier = test::BuildTestScenario(*run.game, "X", 3);
    test::ApplyOverlay(*run.game, earlier, kEarlierScenario);
  }
  run.game->random().Seed(11);
  make(run);
  return Files(run);
}

TEST(Leftovers, ABuildWritesWhatAFreshRunWrites) {
  for (int mode : {7, 8}) {
    SCOPED_TRACE(mode);
    const auto build = [mode](test::MakerRun& run) {
      Game& game = *run.game;
      game.state.scenario_prefix = "B";
      game.control(ca::kMenuChoice) = static_cast<Number>(mode);
      RPGMAKE(game);
    };
    const auto fresh = MadeFiles("29", false, build);
    const auto after = MadeFiles("29", true, build);
    EXPECT_EQ(fresh.size(), 4u);
    EXPECT_TRUE(fresh == after);
  }
}

TEST(Leftovers, ABlankScenarioWritesWhatAFreshRunWrites) {
  const auto make = [](test::MakerRun& run) {
    run.control(ca::kMenuChoice) = ca::kChoiceCreate;
    EXPECT_EQ(run.OpenMaker(), MakerPlace::kShowEditorMainMenu);
  };
  const auto fresh = MadeFiles("D12{Line 0}", false, make);
  const auto after = MadeFiles("D12{Line 0}", true, make);
  EXPECT_EQ(fresh.size(), 4u);
  EXPECT_TRUE(fresh == after);
}

}  // namespace
}  // namespace tavro
