// A game on the headless platform, in a fresh folder of its own, for the scenario tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "../platform/temp_folder.hpp"
#include "common/wait.hpp"
#include "platform/headless.hpp"
#include "scenario/game.hpp"

namespace tavro::testing {

struct HeadlessGame {
  explicit HeadlessGame(const std::string& script, int seconds_of_minute = 0)
      : folder(temp.path()),
        headless(platform::HeadlessPlatform::Options{folder, folder / "shots", script, seconds_of_minute}),
        game(std::make_unique<Game>(headless.platform())) {
    // As the program does at start-up: the event itself stays disabled until a wait.
    InstallLeftClickHandler(*game);
  }

  // A one-line file: the scan opens scenario files but reads nothing of them.
  void AddFile(const std::string& name) const { temp.Write(name, "x\r\n"); }

  GameState& state() { return game->state; }
  platform::Screen& screen() { return headless.screen(); }

  platform::testing::TempFolder temp;
  std::filesystem::path folder;
  platform::HeadlessPlatform headless;
  std::unique_ptr<Game> game;
};

// The text grid row as written from a column on: the blanks before it, then the text.
inline std::string At(int column, const std::string& text) { return std::string(column, ' ') + text; }

}  // namespace tavro::testing
