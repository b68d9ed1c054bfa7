// A party standing in the labyrinth of a small scenario held in memory, for the labyrinth's
// routines one at a time.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "../common/common_fixture.hpp"
#include "data_files/scramble.hpp"
#include "labyrinth/labyrinth_loop.hpp"
#include "places/slots.hpp"
#include "platform/cp932.hpp"
#include "scenario/monsters.hpp"

namespace tavro::test {

struct LabyrinthGame : CommonGame {
  // Floors 1 to `floors`, all open and empty; one member; the party on floor 1 at (5, 5),
  // facing north, its square counted as stepped on; no wandering monsters. Monsters neither
  // negotiate nor surprise the party, so that a battle takes one order key per member who can
  // act (a group of monster 0's size 0 meets a round and is beaten).
  explicit LabyrinthGame(const std::string& script = "", int floors = 3) : CommonGame(script) {
    tables().settings.Set(setting::kFloors, floors);
    tables().settings.Set(setting::kPartySize, 6);
    tables().settings.Set(setting::kSurpriseBase, 0);
    for (int k = 0; k < kMonsterCount; ++k) tables().monsters.Set(k, monster::kNoNegotiation, 1);
    control(ca::kFileLayout) = slot::kCurrentLayout;
    AddMember(1, 0);
    for (int f = 1; f <= floors; ++f) StoreFloor(f, MapCells{});
    PlaceParty(1, 5, 5, kNorth);
    tables().map_cells = MapCells{};
    lab().arrived_by_step = 1;
  }

  LabyrinthScalars& lab() { return game->state.labyrinth; }
  MapCells& cells() { return tables().map_cells; }

  void PlaceParty(int floor, int x, int y, int facing) {
    tables().party.Set(party_field::kFloorFacing, FloorFacing(floor, facing));
    tables().party.Set(party_field::kSquare, SquareCode(x, y));
    lab().current_floor = floor;
    lab().party_x = x;
    lab().party_y = y;
  }

  int FloorFacingNow() const { return game->state.tables.party.Get(party_field::kFloorFacing); }
  int SquareNow() const { return game->state.tables.party.Get(party_field::kSquare); }

  // The text of a grid row from a column on, as long as `expected` in cp932 bytes.
  std::string TextAt(int column, int row, const std::string& expected) {
    return TextOf(screen().GridRow(row), column, expected);
  }
  static std::string TextOf(const std::string& row_text, int column, const std::string& expected) {
    std::string cp = platform::ToCp932(row_text);
    const auto bytes = static_cast<std::size_t>(platform::Cp932Length(expected));
    cp.resize(std::max(cp.size(), static_cast<std::size_t>(column) + bytes), ' ');
    return platform::FromCp932(cp.substr(static_cast<std::size_t>(column), bytes));
  }

  bool Drawn(int x, int y, int colour, const std::string& text) {
    for (const auto& t : screen().PlaneTexts()) {
      if (t.x == x && t.y == y && t.colour == colour && t.text == text) return true;
    }
    return false;
  }

  // Whether a shot taken with {Shot name} holds a line: a grid row, or a pixel text as
  // "x y mx my colour text".
  bool ShotHas(const std::string& name, const std::string& line) {
    std::ifstream in(ShotFolder() / (name + ".txt"));
    for (std::string l; std::getline(in, l);) {
      if (l == line) return true;
    }
    return false;
  }

  // Row `row` of a shot's text grid.
  std::string ShotRow(const std::string& name, int row) {
    std::ifstream in(ShotFolder() / (name + ".txt"));
    std::string line;
    for (int r = 0; r <= row && std::getline(in, line); ++r) {
    }
    return line;
  }

  const std::vector<std::string>& MediaLog() { return headless.media().Log(); }
};

}  // namespace tavro::test
