// ChangePin: the new PIN from the reply, saved at once with the scenario and character files.
#include <gtest/gtest.h>

#include <string>

#include "data_files/scramble.hpp"
#include "maker/divavev.hpp"
#include "maker/pin.hpp"
#include "maker_fixture.hpp"
#include "places/slots.hpp"
#include "test_scenario.hpp"

namespace tavro {
namespace {

// A scenario without a PIN, written and opened in the maker, then "暗証番号の変更".
struct PinRun : test::MakerRun {
  // The scenario is written through a second Game on the same headless platform, so its files
  // exist on disk before Open reads them back. The overlay puts 6 in settings cell 80 and 11005 in
  // character cell (1, 20), and the test checks for both values after the change.
  explicit PinRun(const std::string& script) : MakerRun(script) {
    auto writer = std::make_unique<Game>(headless.platform());
    FillBuiltInTables(*writer);
    test::TestScenario scenario = test::BuildTestScenario(*writer, "P", 1);
    test::ApplyOverlay(*writer, scenario, "SystemSettings 80 6\nCharacterRecords 1 20 11005\n");
    test::WriteTestScenario(*writer, scenario);
    Open();
  }
  // Open is also used after a change to reopen prefix "P" as a modification of a current-layout
  // scenario, and each opening must reach the maker's main menu.
  void Open() {
    game->state.scenario_prefix = "P";
    control(ca::kMenuChoice) = ca::kChoiceModify;
    control(ca::kFileLayout) = slot::kCurrentLayout;
    EXPECT_EQ(OpenMaker(), MakerPlace::kShowEditorMainMenu);
  }
  MakerPlace Change() {
    // Clearing the written text first means Count and Wrote see only this change's prompts.
    written.clear();
    // ChangePin only reads the reply and must hand on to kSaveChangedPin; the save step's place is
    // what the callers check.
    MakerPlace next = ChangePin(*game);
    EXPECT_EQ(next, MakerPlace::kSaveChangedPin);
    return SaveChangedPin(*game);
  }
};

TEST(ChangePin, TheReplyBecomesThePinAndTheFilesAreWrittenAtOnce) {
  const struct {
    const char* replies;
    std::int32_t pin;
    int prompts;
  } cases[] = {
      {"{Line 4321}", 4321, 1},
      {"{Line}", 0, 1},
      {"{Line 0}", 0, 1},
      {"{Line １２３}", 0, 1},
      {"{Line   55}", 55, 1},
      {"{Line 12ab}", 12, 1},
      {"{Line 2.5}", 2, 1},
      {"{Line 3.5}", 4, 1},
      {"{Line 123456789}", 12345678, 1},
      // Eight digits beyond single precision's whole numbers keep every digit.
      {"{Line 99999999}", 99999999, 1},
      {"{Line 16777217}", 16777217, 1},
      {"{Line -5}{Line 1E9}{Line 7}", 7, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.replies);
    PinRun run(c.replies);
    // The scenario file is read before the change, so a different file afterwards shows the save
    // happened at once.
    const std::string before = run.temp.Read("P-S2.DAT");
    // The settings are copied here so cells 1-99 can be compared one by one after the save.
    const SystemSettings settings = run.tables().settings;
    EXPECT_EQ(run.Change(), MakerPlace::kShowEditorMainMenu);
    EXPECT_EQ(run.game->state.scenario_pin, c.pin);
    EXPECT_TRUE(run.Wrote(29, 15, "８桁以下の正の整数です", 6));
    EXPECT_EQ(run.Count("暗証番号は ?  "), c.prompts);
    EXPECT_TRUE(run.Wrote(30, 15, "しばらくお待ち下さい", 7));
    EXPECT_NE(run.temp.Read("P-S2.DAT"), before);
    // The tables hold their plain values again.
    EXPECT_EQ(run.tables().settings.Cell(80), 6);
    EXPECT_EQ(run.tables().characters.Cell(1, 20), 11005);
    // The PIN read back from check words 1 and 2 must match every case, 16777217 included, which
    // single precision cannot hold exactly.
    EXPECT_EQ(PinFromWords(run.tables().check_words[1], run.tables().check_words[2]), c.pin);
    for (int e = 1; e < 100; ++e) EXPECT_EQ(run.tables().settings.Cell(e), settings.Cell(e)) << e;
  }
}

TEST(ChangePin, TheNextOpeningAsksForTheNewPinOrForNone) {
  for (const char* reply : {"{Line 4321}", "{Line}"}) {
    SCOPED_TRACE(reply);
    const bool with_pin = std::string(reply) != "{Line}";
    PinRun run(std::string(reply) + (with_pin ? "{Line 4321}" : ""));
    run.Change();
    // Setting -1 first shows that the opening itself sets the PIN, to 4321 or to 0.
    run.game->state.scenario_pin = -1;
    run.written.clear();
    run.Open();
    // After an empty reply the scenario has no PIN, so reopening asks no question and the script
    // carries a second reply only when with_pin is true.
    EXPECT_EQ(run.Count("暗証番号は ?  "), with_pin ? 1 : 0);
    EXPECT_EQ(run.Wrote(35, 15, "ＯＫ"), with_pin);
    EXPECT_EQ(run.game->state.scenario_pin, with_pin ? 4321 : 0);
  }
}

}  // namespace
}  // namespace tavro
