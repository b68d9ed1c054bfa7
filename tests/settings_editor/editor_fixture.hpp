// The settings editor's tests: SYSTM run on the blank test scenario from a key and click
// script, and readers of what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../platform/temp_folder.hpp"
#include "common/wait.hpp"
#include "platform/cp932.hpp"
#include "platform/headless.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/game.hpp"
#include "settings_editor/settings_menu.hpp"
#include "test_scenario.hpp"

namespace tavro::test {

// A click in the script.
inline std::string Click(int x, int y) {
  return "{Click " + std::to_string(x) + " " + std::to_string(y) + "}";
}
// A typed line in the script.
inline std::string Typed(const std::string& text) { return "{Line " + text + "}"; }

class EditorTest : public ::testing::Test {
 protected:
  // A fresh game holding the blank test scenario (its classes 1-4 in use, races, sexes and
  // alignments as a new scenario has them, three characters), whose input is the script.
  Game& Start(const std::string& script) {
    headless_ = std::make_unique<platform::HeadlessPlatform>(
        platform::HeadlessPlatform::Options{folder_.path(), folder_.path(), script, 0});
    game_ = std::make_unique<Game>(headless_->platform());
    InstallLeftClickHandler(*game_);
    FillBuiltInTables(*game_);
    BuildTestScenario(*game_, "E", 1);
    return *game_;
  }

  // SYSTM until it returns: true. False when the script ran out while it still waited; the
  // screen then shows where it waited.
  bool RunSystm() {
    try {
      SYSTM(*game_);
      return true;
    } catch (const platform::HeadlessScriptEnd&) {
      return false;
    }
  }

  ScenarioTables& tables() { return game_->state.tables; }
  SystemSettings& settings() { return game_->state.tables.settings; }
  platform::Screen& screen() { return headless_->screen(); }
  std::int64_t Now() const { return headless_->clock().Now(); }

  // The text that a grid row shows from a column, as many cp932 bytes as `expected` has.
  std::string TextAt(int column, int row, const std::string& expected) {
    std::string bytes = platform::ToCp932(screen().GridRow(row));
    const auto length = static_cast<std::size_t>(platform::Cp932Length(expected));
    bytes.resize(std::max(bytes.size(), static_cast<std::size_t>(column) + length), ' ');
    return platform::FromCp932(bytes.substr(static_cast<std::size_t>(column), length));
  }
  bool Shows(const std::string& text) {
    for (int row = 0; row < platform::Screen::kRows; ++row) {
      if (screen().GridRow(row).find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Whether a text was drawn on the plane at (x, y) in a drawing colour.
  bool Drawn(int x, int y, int colour, const std::string& text) {
    for (const auto& t : screen().PlaneTexts()) {
      if (t.x == x && t.y == y && t.colour == colour && t.text == text) return true;
    }
    return false;
  }

  // Every grid write from now on, as "row column colour text", with the virtual time it came at.
  struct Write {
    std::int64_t time;
    std::string line;
  };
  void RecordWrites() {
    writes_.clear();
    screen().SetTextListener([this](const std::string& line) { writes_.push_back({Now(), line}); });
  }
  // Whether a recorded write holds `text` anywhere: for prompts the page has since drawn over.
  bool Wrote(const std::string& text) const {
    for (const Write& w : writes_) {
      if (w.line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // The first recorded write that begins with `start`, or nullptr.
  const Write* FindWrite(const std::string& start, std::size_t from = 0) const {
    for (std::size_t i = from; i < writes_.size(); ++i) {
      if (writes_[i].line.rfind(start, 0) == 0) return &writes_[i];
    }
    return nullptr;
  }

  std::vector<Write> writes_;
  platform::testing::TempFolder folder_;
  std::unique_ptr<platform::HeadlessPlatform> headless_;
  std::unique_ptr<Game> game_;
};

}  // namespace tavro::test
