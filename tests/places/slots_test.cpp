// The slot prefixes and the start-up scan of the scenario slots.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "../scenario/headless_game.hpp"
#include "places/first_menu.hpp"
#include "places/slots.hpp"
#include "places/startup.hpp"
#include "scenario/control_array.hpp"

namespace tavro {
namespace {

using testing::At;
using testing::HeadlessGame;

TEST(SlotPrefix, DigitsThenLettersThenNone) {
  const std::pair<int, const char*> cases[] = {{0, "1"}, {8, "9"}, {9, "A"}, {11, "C"}, {34, "Z"}, {35, ""}};
  for (const auto& [slot, prefix] : cases) EXPECT_EQ(SlotPrefix(slot), prefix) << "slot " << slot;
}

TEST(SlotScan, FindsEachLayoutByItsFileName) {
  HeadlessGame run("");
  run.AddFile("1-S2.DAT");  // both layouts: the current one counts
  run.AddFile("1-S.DAT");
  run.AddFile("2-S.DAT");   // previous layout only
  run.AddFile("C-S2.DAT");
  run.AddFile("z-s.dat");   // a name in the other case is the same file
  run.AddFile("-S2.DAT");   // the unnamed slot 35
  run.AddFile("4-C2.DAT");  // a character file alone is no scenario
  // A current-layout name that exists but cannot be opened as a file: the previous name.
  std::filesystem::create_directory(run.folder / "5-S2.DAT");
  run.AddFile("5-S.DAT");
  std::filesystem::create_directory(run.folder / "6-S2.DAT");
  // Names that lead to no regular file count as missing, and the scan never waits on them.
  ASSERT_EQ(::mkfifo((run.folder / "7-S2.DAT").c_str(), 0644), 0);
  run.AddFile("7-S.DAT");
  std::filesystem::create_symlink("/dev/zero", run.folder / "8-S2.DAT");
  std::filesystem::create_symlink(run.folder / "NONE", run.folder / "9-S2.DAT");
  ASSERT_EQ(::mkfifo((run.folder / "9-S.DAT").c_str(), 0644), 0);

  EXPECT_EQ(RestartProgram(*run.game), Place::kFirstMenu);

  std::array<Number, kSlotCount> expected{};
  expected[0] = slot::kCurrentLayout;
  expected[1] = slot::kPreviousLayout;
  expected[4] = slot::kPreviousLayout;
  expected[6] = slot::kPreviousLayout;
  expected[11] = slot::kCurrentLayout;
  expected[34] = slot::kPreviousLayout;
  expected[35] = slot::kCurrentLayout;
  EXPECT_EQ(run.state().scenario_slots, expected);
  EXPECT_EQ(run.state().main.slot_probe_stage, 0);
  EXPECT_EQ(run.state().main.installed_trap, ErrorTrap::kMainNoScan);
  // FileCommand keeps the last name opened: the unnamed slot's current name.
  EXPECT_EQ(run.state().main.file_command, "-S2.DAT");
}

TEST(SlotScan, GridShowsTheCodesOfUsedSlots) {
  HeadlessGame run("0");
  run.AddFile("1-S2.DAT");
  run.AddFile("C-S.DAT");
  run.AddFile("-S2.DAT");
  RestartProgram(*run.game);
  run.game->control(ca::kMenuChoice) = ca::kChoicePlay;
  EXPECT_EQ(ChooseScenarioSlot(*run.game), Place::kFirstMenu);

  auto& screen = run.screen();
  // Slot 0 (column 0, row 0): its code at text column 9, row 13; slot 11 (column 2, row 1)
  // at column 25, row 16; slot 35 (column 8, row 3) at column 73, row 22.
  EXPECT_EQ(screen.GridRow(13), At(9, " 2"));
  EXPECT_EQ(screen.GridRow(16), At(25, " 1"));
  EXPECT_EQ(screen.GridRow(22), At(73, " 2"));
  // Used boxes are white with a grey inside, empty ones dark red without a fill.
  EXPECT_EQ(screen.DrawingColourAt(35, 200), 15);
  EXPECT_EQ(screen.DrawingColourAt(40, 240), 1);
  EXPECT_EQ(screen.DrawingColourAt(99, 200), 4);
  EXPECT_EQ(screen.DrawingColourAt(110, 240), 10);
}

TEST(SlotScan, EmptyFolderRefusesEverySlot) {
  HeadlessGame run("1a{Enter}{Click 47 220}{Click 580 400}");
  RestartProgram(*run.game);
  EXPECT_EQ(run.state().scenario_slots, (std::array<Number, kSlotCount>{}));
  run.game->control(ca::kMenuChoice) = ca::kChoicePlay;
  EXPECT_THROW(ChooseScenarioSlot(*run.game), platform::HeadlessScriptEnd);
}

TEST(SlotScan, RestartSeesFilesMadeMeanwhile) {
  HeadlessGame run("");
  RestartProgram(*run.game);
  EXPECT_EQ(run.state().scenario_slots[2], slot::kEmpty);
  run.AddFile("3-S2.DAT");
  RestartProgram(*run.game);
  EXPECT_EQ(run.state().scenario_slots[2], slot::kCurrentLayout);
}

}  // namespace
}  // namespace tavro
