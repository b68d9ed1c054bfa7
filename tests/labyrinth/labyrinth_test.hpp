// A test fixture that starts a fresh labyrinth game per case and reads the party's place.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "labyrinth_fixture.hpp"

namespace tavro::test {

class LabyrinthTest : public ::testing::Test {
 protected:
  // A fresh game whose input is the script: three floors, one well member (record 0) on
  // floor 1 at (5, 5) facing north, every edge open, every square plain floor, no message
  // wait, the party panel drawn.
  Game& Start(const std::string& script = "") {
    run_ = std::make_unique<LabyrinthGame>(script);
    control(ca::kDisplayMode) = 0;
    return *run_->game;
  }

  Game& game() { return *run_->game; }
  ScenarioTables& tables() { return run_->tables(); }
  LabyrinthScalars& lab() { return run_->lab(); }
  Number& control(int element) { return run_->control(element); }
  platform::Screen& screen() { return run_->screen(); }
  platform::HeadlessInput& input() { return run_->headless.input(); }
  const std::vector<std::string>& media_log() { return run_->MediaLog(); }

  void AddMember(int position, int record, int level = 1, int status = status::kWell) {
    run_->AddMember(position, record, 10, 10, status);
    tables().characters.Set(record, character_field::kLevel, level);
  }
  void PlaceParty(int floor, int x, int y, int facing) { run_->PlaceParty(floor, x, y, facing); }
  Square Position() { return {SquareX(run_->SquareNow()), SquareY(run_->SquareNow())}; }
  int Facing() { return FacingOf(run_->FloorFacingNow()); }
  int Floor() { return FloorOf(run_->FloorFacingNow()); }

  // A feature in a slot of the party's square on the working floor, as the arrival has just
  // read it.
  void PutFeatureHere(int code, const std::array<int, 4>& parameters, int slot = 0) {
    const Square here = Position();
    PlaceFeature(tables().map_cells, here.x, here.y, slot, code, parameters);
    lab().active_slot = slot;
    lab().square_feature = code;
  }

  std::string TextAt(int column, int row, const std::string& expected) {
    return run_->TextAt(column, row, expected);
  }
  bool DrawnText(int x, int y, int colour, const std::string& text) {
    return run_->Drawn(x, y, colour, text);
  }
  // The grid rows of a shot taken with {Shot name}.
  std::vector<std::string> ShotRows(const std::string& name) {
    std::ifstream in(ShotFolder() / (name + ".txt"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line) && line != "--";) rows.push_back(line);
    return rows;
  }
  // `bytes` cp932 bytes of a shot row from a column on.
  static std::string Cut(const std::string& row, int column, int bytes) {
    std::string cp = platform::ToCp932(row);
    cp.resize(std::max(cp.size(), static_cast<std::size_t>(column + bytes)), ' ');
    return platform::FromCp932(
        cp.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(bytes)));
  }

  std::unique_ptr<LabyrinthGame> run_;
};

}  // namespace tavro::test
