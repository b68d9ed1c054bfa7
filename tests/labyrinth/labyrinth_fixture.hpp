// A party on a small floor of a headless game, for the labyrinth's routines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp932.hpp"
#include "platform/headless.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/settings.hpp"
#include "scenario/wait.hpp"

namespace tavro::test {

inline std::filesystem::path LabyrinthShotFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return std::filesystem::path(::testing::TempDir()) / ("tavro_labyrinth_" + name);
}

class LabyrinthTest : public ::testing::Test {
 protected:
  // A fresh game whose input is the script: a current-layout scenario of three floors, one
  // well member (record 0) on floor 1 at (5, 5) facing north, every edge open, every square
  // plain floor, no message wait.
  Game& Start(const std::string& script = "") {
    std::filesystem::create_directories(LabyrinthShotFolder());
    headless_ = std::make_unique<platform::HeadlessPlatform>(platform::HeadlessPlatform::Options{
        LabyrinthShotFolder(), LabyrinthShotFolder(), script, 0});
    game_ = std::make_unique<Game>(headless_->platform());
    InstallLeftClickHandler(*game_);
    FillBuiltInTables(*game_);
    tables().settings.Set(setting::kFloors, 3);
    tables().settings.Set(setting::kItemSlots, 8);
    control(ca::kFileLayout) = 2;
    control(ca::kDisplayMode) = 0;
    AddMember(1, 0);
    PlaceParty(1, 5, 5, 0);
    return *game_;
  }

  Game& game() { return *game_; }
  ScenarioTables& tables() { return game_->state.tables; }
  LabyrinthScalars& lab() { return game_->state.labyrinth; }
  Number& control(int element) { return game_->control(element); }
  platform::Screen& screen() { return headless_->screen(); }
  platform::HeadlessInput& input() { return headless_->input(); }
  const std::vector<std::string>& media_log() { return headless_->media().Log(); }

  void AddMember(int position, int record, int level = 1, int status = status::kWell) {
    auto& c = tables().characters;
    c.Set(record, character_field::kStatus, status);
    c.Set(record, character_field::kLevel, level);
    c.Set(record, character_field::kHitPoints, 10);
    c.Set(record, character_field::kMaxHitPoints, 10);
    for (int a = 0; a < 8; ++a) c.Set(record, character_field::Ability(a), 10);
    tables().character_names.At(record) = "NAME" + std::to_string(record);
    SetMemberRecord(tables().party, position, record);
    if (PartySize(tables().party) < position) tables().party.Set(party_field::kSize, position);
  }

  void PlaceParty(int floor, int x, int y, int facing) {
    tables().party.Set(party_field::kFloorFacing, FloorFacing(floor, facing));
    tables().party.Set(party_field::kSquare, SquareCode(x, y));
    lab().current_floor = floor;
    lab().party_x = x;
    lab().party_y = y;
  }
  Square Position() {
    const int code = tables().party.Get(party_field::kSquare);
    return {SquareX(code), SquareY(code)};
  }
  int Facing() { return FacingOf(tables().party.Get(party_field::kFloorFacing)); }
  int Floor() { return FloorOf(tables().party.Get(party_field::kFloorFacing)); }

  // A feature in a slot of the party's square (on the working floor), as the arrival has
  // just read it.
  void PutFeatureHere(int code, const std::array<int, 4>& parameters, int slot = 0) {
    const Square here = Position();
    PlaceFeature(tables().map_cells, here.x, here.y, slot, code, parameters);
    lab().active_slot = slot;
    lab().square_feature = code;
  }

  // The text at a column of a grid row, as many cp932 bytes long as `expected`.
  std::string TextAt(int column, int row, const std::string& expected) {
    std::string cp = platform::ToCp932(screen().GridRow(row));
    const auto bytes = static_cast<std::size_t>(platform::Cp932Length(expected));
    cp.resize(std::max(cp.size(), static_cast<std::size_t>(column) + bytes), ' ');
    return platform::FromCp932(cp.substr(static_cast<std::size_t>(column), bytes));
  }
  // The grid rows of a shot taken with {Shot name}.
  std::vector<std::string> ShotRows(const std::string& name) {
    std::ifstream in(LabyrinthShotFolder() / (name + ".txt"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line) && line != "--";) rows.push_back(line);
    return rows;
  }
  static std::string Cut(const std::string& row, int column, int bytes) {
    std::string cp = platform::ToCp932(row);
    cp.resize(std::max(cp.size(), static_cast<std::size_t>(column + bytes)), ' ');
    return platform::FromCp932(
        cp.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(bytes)));
  }
  bool DrawnText(int x, int y, int colour, const std::string& text) {
    for (const auto& t : screen().PlaneTexts()) {
      if (t.x == x && t.y == y && t.colour == colour && t.text == text) return true;
    }
    return false;
  }

  std::unique_ptr<platform::HeadlessPlatform> headless_;
  std::unique_ptr<Game> game_;
};

}  // namespace tavro::test
