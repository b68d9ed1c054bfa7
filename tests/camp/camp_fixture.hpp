// A party camping in the labyrinth of a small scenario held in memory, in a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../common/common_fixture.hpp"
#include "../common/transcript.hpp"
#include "camp/camp.hpp"
#include "places/slots.hpp"
#include "platform/cp932.hpp"
#include "scenario/floor_cells.hpp"

namespace tavro::test {

struct CampGame : CommonGame {
  // One well member (record 0) on floor 3 of five at (5, 12) facing south; six may join.
  explicit CampGame(const std::string& script = "") : CommonGame(script) {
    std::filesystem::remove_all(ShotFolder());
    std::filesystem::create_directories(ShotFolder());
    tables().settings.Set(setting::kPartySize, 6);
    tables().settings.Set(setting::kFloors, 5);
    state().scenario_prefix = "1";
    state().music_prefix = "1";
    control(ca::kFileLayout) = slot::kCurrentLayout;
    AddMember(1, 0);
    PlaceParty(3, 5, 12, kSouth);
  }

  void PlaceParty(int floor, int x, int y, int facing) {
    tables().party.Set(party_field::kFloorFacing, FloorFacing(floor, facing));
    tables().party.Set(party_field::kSquare, SquareCode(x, y));
    state().labyrinth.current_floor = floor;
  }
  // A character who is not in the party, left on a floor and square.
  void LeaveCharacter(int record, int floor, int x, int y, int status = status::kWell) {
    tables().characters.Set(record, character_field::kStatus, status);
    tables().characters.Set(record, character_field::kLevel, 1);
    tables().characters.Set(record, character_field::kFloor, floor);
    tables().characters.Set(record, character_field::kLeftPlace, SquareCode(x, y));
    tables().character_names.At(record) = "LOST" + std::to_string(record);
  }
  std::vector<int> Party() {
    std::vector<int> records;
    for (int p = 1; p <= PartySize(tables().party); ++p) records.push_back(MemberRecord(tables().party, p));
    return records;
  }
  void AddFile(const std::filesystem::path& name) {
    std::filesystem::create_directories((ShotFolder() / name).parent_path());
    std::ofstream(ShotFolder() / name) << "x\r\n";
  }
  const std::vector<std::string>& MediaLog() { return headless.media().Log(); }
};

class CampTest : public ::testing::Test {
 protected:
  CampGame& Start(const std::string& script = "") {
    g = std::make_unique<CampGame>(script);
    t.Listen(g->screen());
    return *g;
  }
  // RunCamp until it ends; false when the script ran out while the camp still waited.
  bool Camp(CampExit& exit) {
    try {
      exit = RunCamp(*g->game);
      return true;
    } catch (const platform::HeadlessScriptEnd&) {
      return false;
    }
  }
  bool PlaneLine(int x, int y, int mx, int my, int colour, const std::string& text) {
    return t.HasLine("@ " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(mx) + " " +
                     std::to_string(my) + " " + std::to_string(colour) + " " + text);
  }
  int ColourAt(int x, int y) { return g->screen().DrawingColourAt(x, y); }
  // The grid rows of a shot taken with {Shot name}.
  std::vector<std::string> ShotRows(const std::string& name) {
    std::ifstream in(ShotFolder() / (name + ".txt"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line) && line != "--";) rows.push_back(line);
    return rows;
  }
  // `width` cp932 bytes of a grid row from a column on.
  static std::string Cut(const std::string& row, int column, int width) {
    std::string bytes = platform::ToCp932(row);
    bytes.resize(std::max<std::size_t>(bytes.size(), static_cast<std::size_t>(column + width)), ' ');
    return platform::FromCp932(bytes.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(width)));
  }

  std::unique_ptr<CampGame> g;
  Transcript t;
};

}  // namespace tavro::test
