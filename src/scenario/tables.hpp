// The scenario's tables: settings, classes and races, monsters, items, spells, treasure,
// traps, encounters, shop stock, characters, the party and the floors.
#pragma once

#include "scenario/characters.hpp"
#include "scenario/classes.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/items.hpp"
#include "scenario/monsters.hpp"
#include "scenario/party.hpp"
#include "scenario/settings.hpp"
#include "scenario/spells.hpp"
#include "scenario/treasure.hpp"

namespace tavro {

struct ScenarioTables {
  SystemSettings settings;

  ClassTable classes;
  ClassNames class_names;
  ClassExpFactor class_exp_factor{};
  ClassExpFactorParts class_exp_factor_parts{};
  RaceTable races;
  RaceNames race_names;

  MonsterTable monsters;
  MonsterNames monster_names;
  AttackPatterns attack_patterns;

  ItemTable items;
  ItemNames item_names;

  SpellTable spells;
  SpellNames spell_names;

  TreasureRanks treasure_ranks;
  ChestTraps chest_traps;
  TrapNames trap_names;
  FloorEncounters floor_encounters;
  FloorAccessRules floor_access_rules;
  InitialShopStock initial_shop_stock;
  ScenarioCheckWords check_words{};

  CharacterRecords characters;
  CharacterPurse purse;
  CharacterNames character_names;

  PartyState party;
  VisitedMap visited;
  ShopStock shop_stock;

  // The working floor.
  MapCells map_cells;
  RoomMap room_map;
  FloorSettings floor_settings{};
  FloorMessageCodes floor_messages;

  // Every floor as stored, for the floor changes of play.
  DungeonStore dungeon;
  FloorKeys floor_keys;
  FloorHeaders floor_headers;
  FloorMessageStore floor_message_store;
  FloorFileFormats floor_file_formats;
};

}  // namespace tavro
