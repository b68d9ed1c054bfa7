// A game on the headless platform with the start-up's names, and small party fixtures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "common/wait.hpp"
#include "data_files/scramble.hpp"
#include "platform/cp932.hpp"
#include "platform/headless.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "test_folder.hpp"

namespace tavro::test {

struct CommonGame {
  explicit CommonGame(const std::string& script = "")
      : headless(platform::HeadlessPlatform::Options{ShotFolder(), ShotFolder(), script, 0}),
        game(std::make_unique<Game>(headless.platform())) {
    InstallLeftClickHandler(*game);
    FillBuiltInTables(*game);
    auto& settings = tables().settings;
    for (int a = 0; a < 8; ++a) settings.Set(setting::AbilityInUseField(a), 1);
    settings.Set(setting::kItemSlots, 8);
    // Item 0 as the loader keeps it, so that an empty slot changes nothing.
    tables().items.Cell(0, 0) = 5006;
    tables().items.Cell(0, 5) = 50;
  }

  GameState& state() { return game->state; }
  ScenarioTables& tables() { return game->state.tables; }
  BattleMembers& rows() { return game->state.battle_members; }
  platform::Screen& screen() { return headless.screen(); }
  Number& control(int element) { return game->control(element); }

  // A well character at the given party position (1-8), level 1, every ability 10, hit
  // points hp of max; the party grows to hold it.
  void AddMember(int position, int record, int hp = 10, int max = 10, int status = status::kWell) {
    auto& c = tables().characters;
    c.Set(record, character_field::kStatus, status);
    c.Set(record, character_field::kLevel, 1);
    c.Set(record, character_field::kHitPoints, hp);
    c.Set(record, character_field::kMaxHitPoints, max);
    for (int a = 0; a < 8; ++a) c.Set(record, character_field::Ability(a), 10);
    tables().character_names.At(record) = "NAME" + std::to_string(record);
    SetMemberRecord(tables().party, position, record);
    if (PartySize(tables().party) < position) tables().party.Set(party_field::kSize, position);
  }

  // Puts a floor into the dungeon store the way the loader keeps it, scrambled.
  void StoreFloor(int floor, MapCells cells, FloorSettings settings = {}) {
    FloorMessageCodes messages;
    ScrambleFloor({cells, settings.data(), messages}, 0, ScrambleStep::kRaise);
    tables().dungeon.Floor(floor) = cells;
    auto& headers = tables().floor_headers.Floor(floor);
    for (std::size_t i = 0; i < settings.size(); ++i) headers[i] = settings[i];
    tables().floor_message_store.Floor(floor) = messages;
    tables().floor_keys.Floor(floor)[0] = 0;
  }

  // Gives a record an item in a slot (1-10): held 0 carried, 1 worn, 2 cursed.
  void GiveItem(int record, int slot, int item, int held) {
    tables().characters.Cell(record, character_field::ItemSlot(slot).cell) =
        slot_code::Make(item, held, true);
  }

  int Status(int record) const {
    return game->state.tables.characters.Get(record, character_field::kStatus);
  }
  int HitPoints(int record) const {
    return game->state.tables.characters.Get(record, character_field::kHitPoints);
  }

  platform::HeadlessPlatform headless;
  std::unique_ptr<Game> game;
};

// An item of a type with an armour-class change, in the items table.
inline void MakeItem(ScenarioTables& t, int item, int type, int ac_change = 0) {
  t.items.Cell(item, 0) = 5000;  // blank higher digits, armour-class change 0
  t.items.Set(item, item::kType, type);
  t.items.Set(item, item::kArmourClassChange, ac_change);
  t.items.Set(item, item::kHitPointsPerStep, 0);
  t.items.Set(item, item::kAbilityChange, 0);
}

// The text in columns first to first + width - 1 of a grid row (blanks included).
inline std::string Columns(const platform::Screen& screen, int row, int first, int width) {
  std::string bytes = platform::ToCp932(screen.GridRow(row));
  bytes.resize(
      static_cast<std::size_t>(std::max<int>(first + width, static_cast<int>(bytes.size()))), ' ');
  return platform::FromCp932(
      bytes.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(width)));
}

}  // namespace tavro::test
