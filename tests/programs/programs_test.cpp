// The programs started as commands: tavro without a display, and the headless runner's media
// log and exit codes.
#include <sys/wait.h>

#include <gtest/gtest.h>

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

TEST(TavroProgram, WithoutADisplayItSaysSoInOneLineAndEnds) {
  TempFolder folder;
  const Outcome outcome = RunCommand(folder, std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR '") +
                                          TAVRO_PROGRAM + "'");
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.out, "");
  const auto lines = Lines(outcome.err);
  ASSERT_EQ(lines.size(), 1u) << outcome.err;
  EXPECT_NE(lines[0].find("DISPLAY"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("WAYLAND_DISPLAY"), std::string::npos) << lines[0];
}

// Into the labyrinth from the town and straight back up its stairs: each scene's music is
// opened and played, and closed on the way out, in this order.
TEST(HeadlessRunner, TheMediaLogFollowsAWalkFromTheTownIntoTheLabyrinthAndBack) {
  TempFolder folder;
  ASSERT_EQ(RunCommand(folder, std::string("'") + MAKE_TEST_SCENARIO_PROGRAM + "' . B 2").exit_code, 0);
  folder.Write("B-CITY.MID", "");  // the town looks for its piece; the others are only sent
  const Outcome outcome = RunCommand(folder, std::string("'") + TAVRO_HEADLESS_PROGRAM +
                                          "' --keys-text '1Bx7py' --out shots --media-log media.txt");
  EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
  EXPECT_EQ(Lines(folder.Read("media.txt")),
            (std::vector<std::string>{"OPEN B-CITY.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1", "CLOSE MIDI1",
                                      "OPEN B-DUNGEO.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1",
                                      "OPEN B-CITY.MID MIDI1", "PLAY MIDI1"}));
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
