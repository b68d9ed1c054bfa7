// A game on the headless platform, in a fresh folder of its own, for the scenario tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/headless.hpp"
#include "scenario/game.hpp"
#include "scenario/wait.hpp"

namespace tavro::testing {

inline std::filesystem::path FreshFolder() {
  static int count = 0;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("tavro_" + name + "_" + std::to_string(++count));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

struct HeadlessGame {
  explicit HeadlessGame(const std::string& script, int seconds_of_minute = 0)
      : folder(FreshFolder()),
        headless(platform::HeadlessPlatform::Options{folder, folder / "shots", script, seconds_of_minute}),
        game(std::make_unique<Game>(headless.platform())) {
    // As the program does at start-up: the event itself stays disabled until a wait.
    InstallLeftClickHandler(*game);
  }

  // A one-line file: the scan opens scenario files but reads nothing of them.
  void AddFile(const std::string& name) const { std::ofstream(folder / name) << "x\r\n"; }

  GameState& state() { return game->state; }
  platform::Screen& screen() { return headless.screen(); }

  std::filesystem::path folder;
  platform::HeadlessPlatform headless;
  std::unique_ptr<Game> game;
};

// The text grid row as written from a column on: the blanks before it, then the text.
inline std::string At(int column, const std::string& text) { return std::string(column, ' ') + text; }

}  // namespace tavro::testing
