// The programs started as commands: tavro without a display, and the headless runner's media
// logs and exit codes.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/temp_folder.hpp"

namespace tavro::test {
namespace {

using platform::testing::TempFolder;

struct Outcome {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs a shell command in the folder; `timeout` ends a program that would wait for ever,
// which then shows as exit code 124.
Outcome RunCommand(const TempFolder& folder, const std::string& command) {
  const std::string line = "cd '" + folder.path().string() + "' && timeout 60 " + command + " >run.out 2>run.err";
  const int status = std::system(line.c_str());
  Outcome outcome;
  if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
  outcome.out = folder.Read("run.out");
  outcome.err = folder.Read("run.err");
  return outcome;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// No display named, or one named that does not answer: one line each, which names what to
// set or the display it could not open.
TEST(TavroProgram, WithoutADisplayItSaysSoInOneLineAndEnds) {
  struct Case {
    std::string environment;
    std::vector<std::string> named;
    std::string not_said;
  };
  const Case cases[] = {
      {"-u DISPLAY -u WAYLAND_DISPLAY", {"set DISPLAY", "WAYLAND_DISPLAY"}, "cannot open"},
      {"-u WAYLAND_DISPLAY DISPLAY=:12345", {"cannot open the display :12345 named by DISPLAY"}, "set DISPLAY"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const Outcome outcome = RunCommand(folder, "env -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR " + c.environment + " '" +
                                                   TAVRO_PROGRAM + "'");
    EXPECT_EQ(outcome.exit_code, 1) << c.environment;
    EXPECT_EQ(outcome.out, "") << c.environment;
    const auto lines = Lines(outcome.err);
    ASSERT_EQ(lines.size(), 1u) << outcome.err;
    for (const std::string& text : c.named) EXPECT_NE(lines[0].find(text), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find(c.not_said), std::string::npos) << lines[0];
  }
}

// Into the labyrinth from the town and straight back up its stairs: each scene's music is
// opened and played, and closed on the way out, in this order.
TEST(HeadlessRunner, TheMediaLogFollowsAWalkFromTheTownIntoTheLabyrinthAndBack) {
  TempFolder folder;
  ASSERT_EQ(RunCommand(folder, std::string("'") + MAKE_TEST_SCENARIO_PROGRAM + "' . B 2").exit_code, 0);
  folder.Write("B-CITY.MID", "");  // the town looks for its piece; the others are only sent
  const Outcome outcome = RunCommand(folder, std::string("'") + TAVRO_HEADLESS_PROGRAM +
                                          "' --keys-text '1Bx7p0y' --out shots --media-log media.txt");
  EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
  EXPECT_EQ(Lines(folder.Read("media.txt")),
            (std::vector<std::string>{"OPEN B-CITY.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1",
                                      "OPEN B-CAMP.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1",
                                      "OPEN B-DUNGEO.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1",
                                      "OPEN B-CITY.MID MIDI1", "PLAY MIDI1"}));
}

// North of the stairs into a guarded room: the labyrinth's music closed, the encounter sound
// opened and played (its picture missing), closed before the battle music, which the victory's
// treasure closes (gold only here) and the way out of the battle closes again.
TEST(HeadlessRunner, TheMediaLogOfABattle) {
  TempFolder folder;
  folder.Write("overlay.txt",
               "DungeonStore 1 0 1 3 1\n"
               "FloorEncounters 0 1 4\nFloorEncounters 0 2 4\nFloorEncounters 0 3 4\n"
               "FloorEncounters 0 4 4\nFloorEncounters 0 5 4\nFloorEncounters 0 6 4\n");
  ASSERT_EQ(RunCommand(folder, std::string("'") + MAKE_TEST_SCENARIO_PROGRAM + "' . B 2 overlay.txt").exit_code, 0);
  folder.Write("B-CITY.MID", "");  // the town keeps the music on only when its piece is there
  folder.Write("B-ENCOUN.MID", "");
  const Outcome outcome = RunCommand(folder, std::string("'") + TAVRO_HEADLESS_PROGRAM +
                                          "' --keys-text '1Bx7p0n{Draws 0.5*}8f55y' --out shots --media-log media.txt");
  EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
  const auto lines = Lines(folder.Read("media.txt"));
  const auto sound = std::find(lines.begin(), lines.end(), "OPEN B-ENCOUN.MID MIDI1");
  ASSERT_NE(sound, lines.end());
  ASSERT_GE(sound - lines.begin(), 1);
  EXPECT_EQ(std::vector<std::string>(sound - 1, lines.end()),
            (std::vector<std::string>{"CLOSE MIDI1", "OPEN B-ENCOUN.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1",
                                      "OPEN B-FIGHT.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1", "CLOSE MIDI1",
                                      "OPEN B-DUNGEO.MID MIDI1", "PLAY MIDI1"}));
}

// The character roll draws until the bonus differs: on a constant draw it would run for ever,
// so the runner stops it and names the draw.
TEST(HeadlessRunner, AConstantDrawThatTheProgramLoopsOnEndsTheRun) {
  TempFolder folder;
  const std::string runner = std::string("'") + TAVRO_HEADLESS_PROGRAM + "'";
  ASSERT_EQ(RunCommand(folder, runner + " --seed 11 --keys-text '2523{Wait 5}5{Wait 300}2'").exit_code, 0);
  const Outcome outcome = RunCommand(folder, runner + " --seed 3 --keys-text '15x61{Draws 0.1*}{Line ABC}'");
  EXPECT_EQ(outcome.exit_code, 5);
  const auto lines = Lines(outcome.err);
  ASSERT_EQ(lines.size(), 1u) << outcome.err;
  EXPECT_NE(lines[0].find("{Draws 0.1*}"), std::string::npos) << lines[0];
}

// The maker's error trap ends the program with a code of its own, which no other end gives: here
// for a trap chance of 2^129 percent, too large for a number.
TEST(HeadlessRunner, TheMakersErrorEndHasACodeOfItsOwn) {
  TempFolder folder;
  folder.Write("overlay.txt", "ItemTable 120 26 1300000\n");
  ASSERT_EQ(RunCommand(folder, std::string("'") + MAKE_TEST_SCENARIO_PROGRAM + "' . A 1 overlay.txt").exit_code, 0);
  const Outcome outcome = RunCommand(folder, std::string("'") + TAVRO_HEADLESS_PROGRAM + "' --keys-text '3A13'");
  EXPECT_EQ(outcome.exit_code, 6) << outcome.err;
}

// The folder is made when missing; one that cannot be made is named.
TEST(MakeTestScenario, MakesAMissingFolderOrNamesTheOneItCannotMake) {
  TempFolder folder;
  const std::string maker = std::string("'") + MAKE_TEST_SCENARIO_PROGRAM + "'";
  const Outcome made = RunCommand(folder, maker + " new/scenarios B 1");
  EXPECT_EQ(made.exit_code, 0) << made.err;
  EXPECT_FALSE(folder.Read("new/scenarios/B-S2.DAT").empty());
  EXPECT_FALSE(folder.Read("new/scenarios/B-1F2.DAT").empty());

  folder.Write("plain", "x");
  const Outcome refused = RunCommand(folder, maker + " plain/scenarios B 1");
  EXPECT_EQ(refused.exit_code, 1);
  const auto lines = Lines(refused.err);
  ASSERT_EQ(lines.size(), 1u) << refused.err;
  EXPECT_NE(lines[0].find("plain/scenarios"), std::string::npos) << lines[0];
}

TEST(HeadlessRunner, BadArgumentsEndWithCodeTwo) {
  TempFolder folder;
  const std::string runner = std::string("'") + TAVRO_HEADLESS_PROGRAM + "'";
  for (const std::string arguments : {"--media-log", "--media-log no-such-folder/media.txt", "--colour red"}) {
    const Outcome outcome = RunCommand(folder, runner + " --keys-text x " + arguments);
    EXPECT_EQ(outcome.exit_code, 2) << arguments;
    EXPECT_NE(outcome.err.find("usage: tavro-headless"), std::string::npos) << arguments;
  }
}

}  // namespace
}  // namespace tavro::test
