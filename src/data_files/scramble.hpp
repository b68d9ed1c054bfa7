// The scramble of the data files: the offset of every stored number from its file's key and
// its indices, the check words, and the raising and lowering of whole tables.
#pragma once

#include <cstdint>

#include "scenario/numbers.hpp"

namespace tavro {

struct GameState;
struct ScenarioTables;
struct MapCells;
struct FloorMessageCodes;
namespace platform {
class Random;
}

// Everything that carries an offset; each has an offset function of its own.
enum class Scrambled {
  kScenarioCheckWords,
  kClassTable,
  kClassExpFactorPart0,
  kClassExpFactorPart1,
  kRaceTable,
  kSystemSettings,
  kFloorEncounters,
  kChestTraps,
  kSpellTable,
  kTreasureRanks,
  kFloorAccessRules,
  kItemTable,
  kMonsterTable,
  kInitialShopStock,
  kCharacterRecords,
  kCharacterPurse,
  kVisitedMap,
  kPartyState,
  kShopStock,
  kCharacterIdentityWord,
  kStateCheckSumWord,
  kFloorLayer0,  // layers 0-7 follow in order
  kFloorSettings = kFloorLayer0 + 8,
  kFloorMessages,
  kFloorIdentityWord,
  kFloorNumberWord,
};
Scrambled FloorLayer(int layer);

// A file's ScrambleKey: a whole number 1-999,999, so that it is written with all its digits.
Number DrawScrambleKey(platform::Random& random);
// ScenarioIdentity, drawn once when a scenario is created: 1-899,999, so that it stays within
// six digits with its offset.
Number DrawScenarioIdentity(platform::Random& random);

// The offset of element (i, j, k) under a key: a multiple of ten from 32,770 to 75,000.
// It lies above the lowest plain value of any table (an age of -32000, a monster's experience
// of -30000), so that no plain value is ever written as 0. Raised values can pass a million
// (a temple cure with a base chance of 0 % is stored as 1,000,000 and its fee): the number
// items of the files take every digit such a value needs. Raising and lowering are single
// precision, so a whole value comes back exactly while its raised value stays within 2^24,
// that is every whole value up to 16,702,216 under any key; a fraction keeps what single
// precision holds at the raised value's size, exactly when it is a multiple of 1/128.
// A key beyond the 32-bit range raises error 6.
std::int32_t ScrambleOffset(Scrambled what, Number key, int i = 0, int j = 0, int k = 0);

// Raises a value by its offset, and lowers it again. Lowering "unless 0" leaves a stored 0 at 0.
enum class ZeroRule { kLowerAlways, kUnlessZero };
Number Raise(Number value, std::int32_t offset);
Number Lower(Number stored, std::int32_t offset, ZeroRule rule);
// The same for the 32-bit purse: a result outside 32 bits raises error 6.
std::int32_t RaiseWhole(std::int32_t value, std::int32_t offset);
std::int32_t LowerWhole(std::int32_t stored, std::int32_t offset);

// Which way a whole table goes, and how a lowering treats a stored 0: as each reader's rule
// says, or not at all (the character save lowers exactly what it raised).
enum class ScrambleStep { kRaise, kLowerByRule, kLowerEvery };

// The numeric tables of the scenario file, without its check words and class factor parts:
// ClassTable, RaceTable, SystemSettings 1-99, FloorEncounters, ChestTraps, SpellTable,
// TreasureRanks, FloorAccessRules, ItemTable, MonsterTable and InitialShopStock.
void ScrambleScenarioTables(ScenarioTables& tables, Number key, ScrambleStep step);
// The numeric tables of the character file: CharacterRecords, CharacterPurse, VisitedMap,
// PartyState and ShopStock, all elements.
void ScrambleCharacterTables(ScenarioTables& tables, Number key, ScrambleStep step);

// The class factor parts: formed from ClassExpFactor and raised (a save), or lowered into the
// factor (a load; the parts themselves keep their file form).
void FormClassExpFactorParts(ScenarioTables& tables, Number key);
void RebuildClassExpFactor(ScenarioTables& tables, Number key);

// PinWords from ScenarioPin: word 1 the upper four of the eight digits, word 2 the lower four,
// each with its digits in reverse order. Both 0 mean no PIN.
void FormPinWords(ScenarioTables& tables, std::int32_t pin);
std::int32_t PinFromWords(Number word1, Number word2);

// StateCheckSum over VisitedMap layers 0-2 and ShopStock 1-120 of plain tables.
Number StateCheckSum(const ScenarioTables& tables);

// The builder's MemberCheckDigits of a record: its fields 0-39 but 9 and its six purse values,
// each reduced by a small modulus of its own, summed into 0-999. Nothing reads them back.
int MemberCheckSum(const ScenarioTables& tables, int record);

// WRTCAL: lowers the scenario tables with SystemSettings element 0 and the character tables
// with EditorParams element 8, by the readers' rules, and the PinWords always.
void WRTCAL(GameState& state);

// A floor's working tables, raised or lowered with a floor key. Lowering follows the floor
// readers' rule: layers 0-3 and the settings always, layers 4-7 and the messages unless 0.
struct FloorTables {
  MapCells& cells;
  Number* settings;  // four elements
  FloorMessageCodes& messages;
};
void ScrambleFloor(FloorTables floor, Number key, ScrambleStep step);

}  // namespace tavro
