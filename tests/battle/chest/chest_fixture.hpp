// The chest's fixture: a won battle against monster 7 on floor 1 at (5, 5), its treasure rank,
// trap kinds and names, and a folder for the chest picture.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "../../platform/solid_bmp.hpp"
#include "../battle_fixture.hpp"
#include "battle/chest/chest.hpp"

namespace tavro::test {

class ChestTest : public BattleTest {
 protected:
  static constexpr int kMonster = 7;

  // A party of `size` well members (records 0..size-1) after a random battle won against
  // monster 7, whose treasure rows are 0 until set; trap kind k is named "TRAPk".
  void Begin(const std::string& script = "", int size = 1) {
    std::filesystem::remove_all(ShotFolder());
    std::filesystem::create_directories(ShotFolder());
    BattleTest::Begin(script);
    for (int p = 2; p <= size; ++p) AddMember(p, p - 1);
    MakeMonster(kMonster, 1);
    state().group_kills.Cell(0) = kMonster * 100;
    for (int t = 0; t < kTrapKindCount; ++t) tables().trap_names.At(t) = "TRAP" + std::to_string(t);
    control(ca::kGuardedBattle) = 0;
    control(ca::kBattleFeatureSlot) = 0;
  }
  // The treasure row (0-29) of the monster as a wanderer and as a room's guard.
  void Rows(int wandering, int guarding) {
    tables().monsters.Set(kMonster, monster::kWanderingTreasureRank, wandering + 1);
    tables().monsters.Set(kMonster, monster::kGuardTreasureRank, guarding + 1);
  }
  void Adopt(int kind, int digit = 1) { tables().chest_traps.Set(kind, chest_trap::kAdopted, digit); }
  void Allow(int row, int kind) {
    if (kind == kNoTrap) {
      tables().treasure_ranks.Set(row, treasure::kNoTrapAllowed, 1);
    } else {
      tables().treasure_ranks.Set(row, treasure::TrapAllowed(kind), 1);
    }
  }
  // OpenChest after a victory of `able` members in an encounter of `kind`.
  void Open(int able, int kind) {
    control(ca::kBattleCarry) = static_cast<Number>(able * 10 + kind);
    OpenChest(battle());
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(ShotFolder() / name, std::ios::binary) << bytes;
  }
  std::int64_t Clock() { return run_->headless.clock().Now(); }
  std::size_t Count(const std::string& line) {
    return static_cast<std::size_t>(std::count(transcript.lines().begin(), transcript.lines().end(), line));
  }
  std::int32_t Gold(int record) { return tables().purse.At(record, purse::kGold); }
  Number Slot(int record, int slot) { return tables().characters.Cell(record, character_field::ItemSlot(slot).cell); }
};

}  // namespace tavro::test
