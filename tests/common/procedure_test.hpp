// A test fixture that runs one procedure on a fresh headless game and reads its screen.
#pragma once

#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common_fixture.hpp"

namespace tavro::test {

class ProcedureTest : public ::testing::Test {
 protected:
  // A fresh game whose input is the script; eight item slots and every ability in use.
  Game& Start(const std::string& script = "") {
    run_ = std::make_unique<CommonGame>(script);
    game_ = run_->game.get();
    return *game_;
  }

  platform::Screen& screen() { return run_->screen(); }
  platform::HeadlessInput& input() { return run_->headless.input(); }

  // The text that starts at a column of a grid row, as long as `expected` (in cp932 bytes).
  std::string TextAt(int column, int row, const std::string& expected) {
    return TextOf(screen().GridRow(row), column, platform::Cp932Length(expected));
  }
  static std::string TextOf(const std::string& row_text, int column, int bytes) {
    std::string cp = platform::ToCp932(row_text);
    cp.resize(std::max<std::size_t>(cp.size(), static_cast<std::size_t>(column + bytes)), ' ');
    return platform::FromCp932(
        cp.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(bytes)));
  }

  // A grid row as pieces written at their columns (later pieces over earlier ones), trailing
  // blanks cut, the way GridRow reads it.
  static std::string Row(std::initializer_list<std::pair<int, std::string>> pieces) {
    std::string cp;
    for (const auto& [column, text] : pieces) {
      const std::string bytes = platform::ToCp932(text);
      const auto at = static_cast<std::size_t>(column);
      if (cp.size() < at + bytes.size()) cp.resize(at + bytes.size(), ' ');
      cp.replace(at, bytes.size(), bytes);
    }
    cp.erase(cp.find_last_not_of(' ') + 1);
    return platform::FromCp932(cp);
  }

  // The grid rows of a shot taken with {Shot name}.
  std::vector<std::string> ShotRows(const std::string& name) {
    std::ifstream in(ShotFolder() / (name + ".txt"));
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

  std::unique_ptr<CommonGame> run_;
  Game* game_ = nullptr;
};

}  // namespace tavro::test
