// A headless game in a folder of its own for the maker's and the generators' tests: the
// start-up's tables, the texts written on the grid, and the files of the folder.
#pragma once

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../scenario/headless_game.hpp"
#include "../scenario/load_fixture.hpp"
#include "common/wait.hpp"
#include "maker/divavev.hpp"
#include "platform/headless.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/game.hpp"

namespace tavro::test {

// Colours of the palette that the maker's screens are checked in.
inline constexpr int kBlack = 0;
inline constexpr int kGrey = 1;
inline constexpr int kMagenta = 7;
inline constexpr int kCyan = 11;
inline constexpr int kWhite = 15;

inline std::string Click(int x, int y) { return "{Click " + std::to_string(x) + " " + std::to_string(y) + "}"; }

// The tables of slot E as a fresh program loads them for play (a key for the title).
inline std::unique_ptr<GameState> PlayLoad(const std::filesystem::path& folder) {
  platform::HeadlessPlatform platform(platform::HeadlessPlatform::Options{folder, folder / "shots", "x", 0});
  auto game = std::make_unique<Game>(platform.platform());
  InstallLeftClickHandler(*game);
  EXPECT_EQ(testing::LoadForPlay(*game, "E"), Place::kEnterTown);
  return std::make_unique<GameState>(game->state);
}


struct MakerRun : testing::HeadlessGame {
  explicit MakerRun(const std::string& script = "") : HeadlessGame(script) {
    FillBuiltInTables(*game);
    screen().SetTextListener([this](const std::string& line) { written.push_back(line); });
  }

  ScenarioTables& tables() { return game->state.tables; }
  Number& control(int element) { return game->control(element); }

  // Whether a text was written starting at a column of a row (in a text colour, unless -1).
  bool Wrote(int column, int row, const std::string& text, int colour = -1) const {
    const std::string place = std::to_string(row) + " " + std::to_string(column) + " ";
    return std::any_of(written.begin(), written.end(), [&](const std::string& line) {
      if (line.rfind(place, 0) != 0) return false;
      const std::size_t colour_end = line.find(' ', place.size());
      if (colour >= 0 && line.substr(place.size(), colour_end - place.size()) != std::to_string(colour)) return false;
      return line.substr(colour_end + 1) == text;
    });
  }
  int Count(const std::string& text) const {
    return static_cast<int>(std::count_if(written.begin(), written.end(), [&](const std::string& line) {
      return line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0;
    }));
  }

  // Whether a shot taken with {Shot name} holds a line: a grid row, or a pixel text as
  // "x y mx my colour text".
  bool ShotHas(const std::string& shot, const std::string& line) const {
    std::ifstream in(folder / "shots" / (shot + ".txt"));
    for (std::string l; std::getline(in, l);) {
      if (l == line) return true;
    }
    return false;
  }

  // A file of the folder as the program reads it (UTF-8 lines).
  std::vector<std::string> Lines(const std::string& name) { return game->files().ReadLines(name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder / name); }

  // The maker entered as the main program enters it, run until its main menu would wait for
  // a choice: kShowEditorMainMenu, or kLeave when the maker was left before (ControlArray
  // element 32 says where to).
  MakerPlace OpenMaker() {
    MakerPlace place = EnterMaker(*game);
    while (place != MakerPlace::kLeave && place != MakerPlace::kShowEditorMainMenu) place = RunMakerPlace(*game, place);
    return place;
  }

  // Runs a procedure until the script is used up while it waits for more.
  template <class Procedure>
  void RunUntilScriptEnds(Procedure procedure) {
    EXPECT_THROW(procedure(*game), platform::HeadlessScriptEnd);
  }

  std::vector<std::string> written;
};

}  // namespace tavro::test
