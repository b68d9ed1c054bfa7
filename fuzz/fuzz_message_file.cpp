// A message square's file (message file 10) replaced by the input: read and listed as play
// shows it, or reported as missing, up to the wait for a key.
#include <cstddef>
#include <cstdint>

#include "fuzz_game.hpp"
#include "labyrinth/square_events.hpp"
#include "places/error_trap.hpp"
#include "platform/headless.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/party.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kX = 5;
  constexpr int kY = 5;
  tavro::Game& game = tavro::fuzz::FuzzGame::Instance().Start({{"AC.DAT", tavro::fuzz::InputBytes(data, size)}});
  auto& tables = game.state.tables;
  tables.party.Set(tavro::party_field::kFloorFacing, tavro::FloorFacing(1, tavro::kNorth));
  tables.party.Set(tavro::party_field::kSquare, tavro::SquareCode(kX, kY));
  auto& lab = game.state.labyrinth;
  lab.current_floor = 1;
  lab.party_x = kX;
  lab.party_y = kY;
  tavro::PlaceFeature(tables.map_cells, kX, kY, 0, tavro::feature::kMessageFile, {10, 0, 0, 0});
  lab.active_slot = 0;
  lab.square_feature = tavro::feature::kMessageFile;
  game.state.main.installed_trap = tavro::ErrorTrap::kMain;
  try {
    tavro::ShowSquareText(game);
  } catch (const tavro::platform::HeadlessScriptEnd&) {
  }
  return 0;
}
