// Whole runs through the program: a scenario loaded from its slot, the town's guild, a new
// character, and the character file that only the town's save writes; the roster and the
// experience table on a file's odd values.
#include <filesystem>
#include <map>

#include "program_run.hpp"

namespace tavro::test {
namespace {

// Every file of the folder with its bytes, the shots left out.
std::map<std::string, std::string> FolderContents(const platform::testing::TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = folder.Read(entry.path().filename().string());
  }
  return files;
}

// Plays slot B into the town, the guild ("6") and a rolled character with every draw 0.5 (the
// test scenario rolls abilities and asks the alignment): name, good, registered, class 1.
constexpr const char* kCreate = "1Bx" "6" "{Draws 0.5*}" "1{Line 太郎}" "1" "y" "1";

TEST(GuildRun, ACharacterIsCreatedAndTheGuildWritesNoFile) {
  ProgramRun run(std::string(kCreate) + "{Shot guild}" "0" "{Shot town}");
  run.Scenario("B", 1, "");
  const auto before = FolderContents(run.temp);
  run.Play();
  EXPECT_EQ(FolderContents(run.temp), before) << "the guild left the files as they were";
  EXPECT_EQ(run.ShotText("guild", 2, 30, "どれにしますか ?"), "どれにしますか ?");
  EXPECT_EQ(run.ShotText("town", 2, 31, "どこへ行きますか ?"), "どこへ行きますか ?");
  EXPECT_EQ(run.Count("0 10 6 キャラクター　 4 "), 1u) << "the first free record is the fourth";
  EXPECT_EQ(run.Count("0 2 6 Name   太郎"), 0u);
  EXPECT_EQ(run.Count("2 2 6 Name   太郎"), 1u);
}

TEST(GuildRun, TheNewCharacterIsSavedByTheTownAndLoadedAgain) {
  {
    ProgramRun first(std::string(kCreate) + "0" "9");
    first.Scenario("B", 1, "");
    first.Play();
    ProgramRun second("1Bx" "6" "2" "{Shot roster}");
    for (const auto& entry : std::filesystem::directory_iterator(first.temp.path())) {
      if (entry.is_regular_file()) second.temp.Write(entry.path().filename().string(), first.temp.Read(entry.path().filename().string()));
    }
    second.Play();
    EXPECT_EQ(second.ShotText("roster", 4, 0, "4 太郎"), "4 太郎");
    EXPECT_EQ(second.ShotText("roster", 4, 17, "Ｇ CLASS1"), "Ｇ CLASS1");
    // Hit points 0 + INT(0.5 x 1) + 1: the test scenario's classes roll a die of one face.
    EXPECT_EQ(second.ShotText("roster", 4, 44, "  1       1 / 1        正常"), "  1       1 / 1        正常");
    EXPECT_EQ(second.ShotText("roster", 1, 0, "1 勇者"), "1 勇者");
  }
}

TEST(GuildRun, TheMenuByClicksAndItsFullRosterMessage) {
  std::string overlay;
  for (int r = 3; r < 20; ++r) {
    overlay += "CharacterRecords " + std::to_string(r) + " 0 1\n";
    overlay += "CharacterNames " + std::to_string(r) + " X" + std::to_string(r) + "\n";
  }
  ProgramRun run("1Bx" "{Click 400 80}" "{Click 300 80}" "{Click 600 80}" "{Shot full}" "{Click 300 400}");
  run.Scenario("B", 1, overlay);
  run.Play();
  EXPECT_EQ(run.Count("4 30 3 これ以上つくれません"), 2u);
  EXPECT_EQ(run.ShotText("full", 4, 30, "          "), "          ") << "blanked after half a second";
  EXPECT_EQ(run.Count("2 31 7 どこへ行きますか ?"), 2u) << "back in the town";
}

// Record 4, not in the party, holds alignment digit 4, which names no mark: the roster list
// stops at the data error.
TEST(GuildRun, TheRosterStopsAtAnAlignmentThatNamesNoMark) {
  ProgramRun run("1Bx" "6" "2");
  run.Scenario("B", 1, "CharacterRecords 3 0 1\nCharacterRecords 3 1 400\nCharacterNames 3 X\n");
  EXPECT_EQ(RunProgram(run.headless.platform()), kExitUnrecoverableError);
  EXPECT_EQ(run.ShotText("end", 10, 26, "回復不可能なエラーが発生しました"), "回復不可能なエラーが発生しました");
}

// A growth factor of -3 up to level 20 (turning 19) makes the needs of levels 19 and 20 the
// capped -2,147,483,648 and 2,147,483,647: the step beyond is their whole difference,
// 4,294,967,295, too wide for its nine columns (the next class's column writes over the rest).
TEST(GuildRun, TheExperienceTablesStepBeyondLevel20IsTheWholeDifference) {
  ProgramRun run("1Bx" "6" "3" "{Shot table}");
  run.Scenario("B", 1, "ClassExpFactor 0 -3\nClassTable 0 12 5000\nSystemSettings 58 19\n");
  run.Play();
  EXPECT_EQ(run.ShotText("table", 21, 8, "% 4294967"), "% 4294967");
}

// Race 1's base of ability 0 at -2,147,483,648 with a male modifier of -5 (sexes in use): the
// race list shows the sum in single precision, and the abilities start at it, kept at 0, both
// on creation and on a class change that returns them to the race's base. A kept percentage
// of 200 takes 勇者's 2,000,000,000 experience beyond what the purse holds, the number error.
TEST(GuildRun, RaceBasesAndExperienceAtTheEndsOf32Bits) {
  const std::string races =
      "SystemSettings 2 0\nSystemSettings 34 1\nSystemSettings 47 0\nRaceTable 0 0 1\nRaceTable 0 1 -2147483648\n";
  const RunCase cases[] = {
      {"TheRaceList", races, "1{Line 太郎}" "1" "1", "8 26 6 %-2147483648"},
      {"TheDistribution", races, "1{Line 太郎}" "1" "1" "1", "8 2 6 体力度    0"},
      {"AClassChangeBackToTheBase", races + "SystemSettings 12 1\n", "2" "1" "4" "2", "3 7 6  0"},
      {"AClassChangesExperience", "SystemSettings 68 200\nCharacterPurse 0 0 2000000000\n", "2" "1" "4" "2",
       "5 1 6 経験値 2000000000 (Level Up 可)", 6},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayRunCase(c, "1Bx" "6" "{Draws 0.5*}", 1);
  }
}

}  // namespace
}  // namespace tavro::test
