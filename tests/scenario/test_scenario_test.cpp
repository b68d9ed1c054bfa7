// make-test-scenario's overlay: every line names a table element, errors name their line.
#include <gtest/gtest.h>

#include "load_fixture.hpp"
#include "scenario/terms.hpp"

namespace tavro::testing {
namespace {

TEST(TestScenarioOverlay, SetsPlainValuesOfTheNamedTables) {
  HeadlessGame run("");
  // The built scenario has two floors, so floor 2 in the overlay writes floors[1] and floor 3 is
  // refused below. Overlay floor numbers count from 1.
  auto scenario = test::BuildTestScenario(*run.game, "O", 2);
  // Blank lines, whole-line comments and trailing # comments are skipped, and text values keep
  // their inner spaces.
  test::ApplyOverlay(*run.game, scenario,
                     "# a comment\n"
                     "SystemSettings 73 10\n"
                     "DungeonStore 2 5 6 0 3   # floor 2, x 5, y 6, layer 0\n"
                     "CharacterNames 0 勇者 二世\n"
                     "CharacterPurse 1 1 1500000000\n"
                     "FloorMessages 1 1 WHAT IS 2+2\n"
                     "Terms 0 TEST\n"
                     "ScenarioPin 1234\n"
                     "\n");
  const ScenarioTables& t = run.state().tables;
  EXPECT_EQ(t.settings.Cell(73), 10);
  EXPECT_EQ(scenario.floors[1].cells.Cell(5, 6, 0), 3);
  EXPECT_EQ(t.character_names.At(0), "勇者 二世");
  EXPECT_EQ(t.purse.At(1, 1), 1500000000);
  // Message bytes count from 1. In WHAT IS 2+2 the eleventh byte is the second 2, and the rest of
  // the 28-byte line is spaces.
  EXPECT_EQ(scenario.floors[0].messages.At(1, 1), 'W');
  EXPECT_EQ(scenario.floors[0].messages.At(1, 11), '2');
  EXPECT_EQ(scenario.floors[0].messages.At(1, 28), ' ');  // padded to 28 bytes
  EXPECT_EQ(run.state().terms[term::kScenarioName], "TEST");
  EXPECT_EQ(run.state().scenario_pin, 1234);
}

TEST(TestScenarioOverlay, ErrorsNameTheLine) {
  const struct {
    const char* overlay;
    const char* message;
  } cases[] = {
      {"SystemSettings 1 5\nNoSuchTable 1 2", "overlay line 2: unknown table NoSuchTable"},
      {"ItemTable 361 0 5", "overlay line 1: item"},
      {"DungeonStore 3 0 0 0 1", "overlay line 1: no floor 3"},
      {"ClassTable 1", "overlay line 1: ClassTable needs 2 indices"},
      {"SystemSettings 1", "overlay line 1: SystemSettings needs a value"},
      {"SystemSettings 1 x5", "overlay line 1:"},
      {"VisitedMap 0 0 6 1", "overlay line 1: VisitedMap layer"},
  };
  for (const auto& c : cases) {
    // Each case starts a fresh game and scenario, so lines applied before a failing one cannot
    // leak into the next case.
    HeadlessGame run("");
    auto scenario = test::BuildTestScenario(*run.game, "O", 2);
    try {
      test::ApplyOverlay(*run.game, scenario, c.overlay);
      ADD_FAILURE() << c.overlay << " was taken";
    } catch (const std::runtime_error& e) {
      // rfind at position 0 succeeds only when the message begins with the expected text.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace tavro::testing
