// A headless game for the common procedures' tests: scripted input, a click handler, and
// helpers that read the text grid by column.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp932.hpp"
#include "platform/headless.hpp"
#include "scenario/game.hpp"

namespace tavro::test {

class CommonTest : public ::testing::Test {
 protected:
  CommonTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavro-common-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
  }
  ~CommonTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // A fresh game whose input is the script; eight item slots and every ability in use.
  Game& Start(const std::string& script = "") {
    platform::HeadlessPlatform::Options options;
    options.folder = folder_;
    options.shot_folder = folder_;
    options.script = script;
    run_ = std::make_unique<platform::HeadlessPlatform>(options);
    game_ = std::make_unique<Game>(run_->platform());
    Game* game = game_.get();
    // The program's left-click handler stores the press and raises the flag.
    run_->input().SetClickHandler([game](int x, int y) {
      game->control(34) = static_cast<Number>(x);
      game->control(35) = static_cast<Number>(y);
      game->control(33) = 1;
    });
    auto& settings = game_->state.tables.settings;
    for (int a = 0; a < 8; ++a) settings.Set(setting::AbilityInUseField(a), 1);
    settings.Set(setting::kItemSlots, 8);
    return *game_;
  }

  platform::Screen& screen() { return run_->screen(); }
  platform::HeadlessInput& input() { return run_->input(); }

  // The text that starts at a column of a grid row, as long as `expected` (in cp932 bytes).
  std::string TextAt(int column, int row, const std::string& expected) {
    return TextOf(screen().GridRow(row), column, platform::Cp932Length(expected));
  }
  static std::string TextOf(const std::string& row_text, int column, int bytes) {
    std::string cp = platform::ToCp932(row_text);
    cp.resize(std::max<std::size_t>(cp.size(), static_cast<std::size_t>(column + bytes)), ' ');
    return platform::FromCp932(cp.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(bytes)));
  }

  // The grid rows of a shot taken with {Shot name}.
  std::vector<std::string> ShotRows(const std::string& name) {
    std::ifstream in(folder_ / (name + ".txt"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line) && line != "--";) rows.push_back(line);
    return rows;
  }

  // Whether the plane carries a text drawn at (x, y) in a colour.
  bool DrawnText(int x, int y, int colour, const std::string& text) {
    for (const auto& t : screen().PlaneTexts()) {
      if (t.x == x && t.y == y && t.colour == colour && t.text == text) return true;
    }
    return false;
  }

  std::filesystem::path folder_;
  std::unique_ptr<platform::HeadlessPlatform> run_;
  std::unique_ptr<Game> game_;
};

}  // namespace tavro::test
