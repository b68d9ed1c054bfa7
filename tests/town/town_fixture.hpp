// A game in the town of a small scenario held in memory, in a folder of its own.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/common_fixture.hpp"

namespace tavro::test {

struct TownGame : CommonGame {
  explicit TownGame(const std::string& script = "") : CommonGame(script) {
    std::filesystem::remove_all(ShotFolder());
    std::filesystem::create_directories(ShotFolder());
    tables().settings.Set(setting::kPartySize, 6);
    tables().settings.Set(setting::kFloors, 3);
  }

  // A scenario file of the folder, such as a music piece.
  void AddFile(const std::string& name) { std::ofstream(ShotFolder() / name) << "x\r\n"; }
  bool HasFile(const std::string& name) { return std::filesystem::exists(ShotFolder() / name); }

  // A roster character who is not in the party.
  void AddWaiting(int record, int status = status::kWell) {
    tables().characters.Set(record, character_field::kStatus, status);
    tables().characters.Set(record, character_field::kLevel, 1);
  }

  // A member (AddMember) young enough that no visit retires it: a stored age of 0 is 102 years.
  void AddYoungMember(int position, int record, int hp = 10, int max = 10) {
    AddMember(position, record, hp, max);
    tables().characters.Set(record, character_field::kAgeDays, 3 * 365);
  }

  void PutPartyOnFloor(int floor) {
    tables().party.Set(party_field::kFloorFacing, FloorFacing(floor, kNorth));
  }

  const std::vector<std::string>& MediaLog() { return headless.media().Log(); }
};

}  // namespace tavro::test
