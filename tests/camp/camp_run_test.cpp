// Whole runs through the program: a descent opens the camp, and its exits lead back to the
// labyrinth, to the program's end or to the town; the tavern's settings change the music.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../scenario/load_fixture.hpp"
#include "program_run.hpp"

namespace tavro::test {
namespace {

constexpr const char* kOverlay = "InitialShopStock 0 5\n";  // the position line is shown

std::vector<std::string> ShotLines(ProgramRun& run, const std::string& name) {
  std::ifstream in(run.temp.path() / "shots" / (name + ".txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The town's piece, whose presence keeps the music on.
void AddTownMusic(ProgramRun& run) { std::ofstream(run.temp.path() / "B-CITY.MID") << "x"; }

TEST(CampRun, TheDescentCampsAndTheResumeWalksOn) {
  ProgramRun run("1Bx7p{Shot camp}0n{Shot labyrinth}");
  run.Scenario("B", 2, kOverlay);
  AddTownMusic(run);
  run.Play();
  EXPECT_EQ(run.ShotText("camp", 1, 23, "パーティは休息しています"), "パーティは休息しています");
  EXPECT_EQ(run.ShotText("camp", 12, 29, "何をしますか ?"), "何をしますか ?");
  EXPECT_EQ(run.ShotText("labyrinth", 0, 61, " 1階 北 0 東 0 北向"), " 1階 北 0 東 0 北向");
  const auto& media = run.headless.media().Log();
  const std::vector<std::string> camp{"OPEN B-CAMP.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1", "OPEN B-DUNGEO.MID MIDI1"};
  EXPECT_NE(std::search(media.begin(), media.end(), camp.begin(), camp.end()), media.end());
}

TEST(CampRun, SaveAndSuspendWritesTheSaveThenShowsTheClosingNotice) {
  ProgramRun run("1Bx7p6y{Shot notice}");
  run.Scenario("B", 2, kOverlay);
  run.Play();
  EXPECT_EQ(run.ShotText("notice", 19, 20, "README.md"), "README.md");
  // The save holds the party on floor 1, where the next start lets it resume.
  testing::HeadlessGame again("x");
  std::filesystem::copy(run.temp.path(), again.folder,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(testing::LoadForPlay(again, "B"), Place::kEnterTown);
  EXPECT_EQ(again.state().tables.party.Get(party_field::kSize), 3);
  EXPECT_EQ(again.state().tables.party.Get(party_field::kFloorFacing), 100);
  EXPECT_EQ(again.state().tables.characters.Get(0, character_field::kFloor), 1);
}

TEST(CampRun, QuitWithoutSavingEndsAtOnceWithoutTheNotice) {
  ProgramRun run("1Bx7p#y");
  run.Scenario("B", 2, kOverlay);
  EXPECT_EQ(RunProgram(run.headless.platform()), 0);
  for (const auto& line : run.written) EXPECT_EQ(line.find("README.md"), std::string::npos);
  EXPECT_EQ(run.headless.screen().GridRow(1), "");
}

TEST(CampRun, DisbandShowsTheTownWithoutAParty) {
  ProgramRun run("1Bx7p3y{Shot town}");
  run.Scenario("B", 2, kOverlay);
  run.Play();
  EXPECT_EQ(run.ShotText("town", 2, 31, "どこへ行きますか ?"), "どこへ行きますか ?");
  for (const auto& line : ShotLines(run, "town")) EXPECT_EQ(line.find("NAME"), std::string::npos);
}

TEST(CampRun, TheTavernsSettingsSwitchTheMusicOffBeforeItsRedraw) {
  // Tavern, settings, BGM, no music, back: the tavern is drawn again without its music.
  ProgramRun run("1Bx" "1" "4" "3" "4" "0" "{Shot tavern}");
  run.Scenario("B", 2, kOverlay);
  AddTownMusic(run);
  run.Play();
  const auto& media = run.headless.media().Log();
  ASSERT_FALSE(media.empty());
  EXPECT_EQ(media.back(), "CLOSE MIDI1");
  EXPECT_EQ(std::count(media.begin(), media.end(), "OPEN B-PUB.MID MIDI1"), 1);
}

// Values of a file at the 32-bit ends that the camp cannot store: the left place of a party on
// square 2,147,480,000 facing east (10,000 + the square), and the rest for the fifth of five
// members whose purses sum to 5 x -2,147,483,648 + 3 (four shares of -2,147,483,647 leave
// -2,147,483,649). Each is the number error.
TEST(CampRun, PlacesAndPursesBeyond32BitsAreTheNumberError) {
  std::string share = "PartyState 0 5\nPartyState 4 4\nPartyState 5 5\nCharacterPurse 4 1 -2147483645\n";
  for (int r = 3; r <= 4; ++r) {
    const std::string record = std::to_string(r);
    share += "CharacterRecords " + record + " 0 1\nCharacterRecords " + record + " 2 1\nCharacterNames " + record +
             " M" + record + "\n";
  }
  for (int r = 0; r <= 3; ++r) share += "CharacterPurse " + std::to_string(r) + " 1 -2147483648\n";
  const RunCase cases[] = {
      {"Disbanding", "PartyState 9 101\nPartyState 10 2147480000\n", "8p" "3y",
       "20 25 7 本当に中断してよろしいですか ?", 6},
      {"SharingGold", share, "7p" "9", "7 13 6 M4", 6},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayRunCase(c, "1Bx", 2);
  }
}

}  // namespace
}  // namespace tavro::test
