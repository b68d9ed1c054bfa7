// Every numeric element of the scenario, character and floor files at the edges of the range
// that its writers (the editors, the generators and play) can leave in it, one step inside
// them and at seeded random values between: written by the saves, read back by the play load,
// equal. One row per element group, each with its range; together the rows cover every
// element of the tables the files carry, so an element nobody has thought about fails too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "../scenario/load_fixture.hpp"

namespace tavro::testing {
namespace {

// One element of a file's tables: a single-precision cell, or a 32-bit cell (the purse, the
// PIN whose words the scenario file carries).
using Element = std::variant<Number*, std::int32_t*>;
using Elements = std::vector<Element>;

// What the saves write from: the game's tables and the test scenario's floors.
struct Written {
  // Held by reference, so every pointer a Pick returns points into the live game state or the
  // scenario's floors. Picking from two different Written values with the same table sizes yields
  // elements in the same order, which the round-trip test relies on.
  GameState& state;
  test::TestScenario& scenario;
};
using Pick = std::function<Elements(Written)>;

struct ElementRange {
  // This text is also the key of the test's `lost` map and the label in its report, so two rows
  // with the same text would share one entry.
  std::string elements;  // the group, and where its range comes from
  // The range is inclusive at both ends. For a packed element, the top is the highest digit field
  // of each part put together, so a reserved element is 0 to 0.
  double lowest;
  double highest;
  // Returns the addresses of the element group. Each element must come from exactly one row, which
  // the coverage test checks.
  Pick pick;
  // `RoundValue` takes (highest - lowest) / step as a whole count of steps, so the range should be
  // a whole multiple of the step. For example, 1 to 3 at 0.00001 gives 200,000 steps, and 0 to
  // 27000 at 1000 gives 27.
  double step = 1;  // every value is lowest plus a whole number of steps
};

// Walks the rows in order and, within each row, columns `first_col` to `last_col` inclusive. The
// result is row-major, with one pointer per cell into the table's own storage.
template <class Table>
Elements Cells(Table& table, int first_col, int last_col) {
  Elements out;
  for (auto& row : table.rows) {
    // The column index is cast to `size_t` for the row's subscript. Columns outside the row's size
    // are not checked here.
    for (int c = first_col; c <= last_col; ++c) out.emplace_back(&row[static_cast<std::size_t>(c)]);
  }
  return out;
}

// Columns of a table of ScenarioTables, every row.
template <class Table>
Pick Columns(Table ScenarioTables::*table, int first_col, int last_col) {
  // The member pointer and the columns are captured by value, so the Pick outlives this call. The
  // table is looked up in whichever Written it is given, either the writer's or the reader's.
  return [=](Written w) { return Cells(w.state.tables.*table, first_col, last_col); };
}
template <class Table>
Pick Column(Table ScenarioTables::*table, int col) {
  // A single column is the inclusive range from `col` to `col`.
  return Columns(table, col, col);
}
template <class Table>
Pick ColumnList(Table ScenarioTables::*table, std::vector<int> cols) {
  // Builds the list column by column, so all rows of the first listed column come before the next
  // column. The order differs from `Columns`, which goes row by row, but it is the same for the
  // writer and the reader.
  return [=](Written w) {
    Elements out;
    for (const int c : cols) {
      const Elements column = Cells(w.state.tables.*table, c, c);
      out.insert(out.end(), column.begin(), column.end());
    }
    return out;
  };
}

// Elements of a record of ScenarioTables (the settings, the party, the initial stock).
template <class Record>
Pick Of(Record ScenarioTables::*record, std::vector<int> elements) {
  return [=](Written w) {
    Elements out;
    // Each listed index selects one cell of the record, in the order given. The indices must lie
    // within the record's `cells`.
    for (const int e : elements) out.emplace_back(&(w.state.tables.*record).cells[static_cast<std::size_t>(e)]);
    return out;
  };
}
template <class Record>
Pick FromTo(Record ScenarioTables::*record, int first, int last) {
  // Expands the inclusive range to a list of indices. When `first` is greater than `last`, the
  // list is empty and the row picks nothing.
  std::vector<int> elements;
  for (int e = first; e <= last; ++e) elements.push_back(e);
  return Of(record, elements);
}

// Picks elements `first` to `last` of every purse row, row by row. For example, `Purse(0, 1)`
// gives experience and gold of row 0, then of row 1, and so on.
Pick Purse(int first, int last) {
  return [=](Written w) {
    Elements out;
    for (auto& row : w.state.tables.purse.rows) {
      for (int e = first; e <= last; ++e) out.emplace_back(&row[static_cast<std::size_t>(e)]);
    }
    return out;
  };
}

// Indexes `shop_stock.items` directly from `first` to `last` inclusive. Index 0 is the message
// time and 1 to `kLastItem` the stock counts, which is why these are two separate rows.
Pick Stock(int first, int last) {
  return [=](Written w) {
    Elements out;
    for (int i = first; i <= last; ++i) out.emplace_back(&w.state.tables.shop_stock.items[static_cast<std::size_t>(i)]);
    return out;
  };
}

// Visits every cell of the three-level visited array in storage order. This is the same traversal
// `Carried` uses, so each cell is counted once.
Pick Visited() {
  return [](Written w) {
    Elements out;
    for (auto& column : w.state.tables.visited.cells) {
      for (auto& layers : column) {
        for (Number& cell : layers) out.emplace_back(&cell);
      }
    }
    return out;
  };
}

// Layers of every square of every floor.
Pick Layers(std::vector<int> layers) {
  // The layer loop is outermost, so the picked order is all squares of every floor for one layer,
  // then the next layer. The writer's and reader's floors must have the same dimensions for
  // positions to line up.
  return [=](Written w) {
    Elements out;
    for (const int layer : layers) {
      for (test::TestFloor& floor : w.scenario.floors) {
        for (auto& column : floor.cells.cells) {
          for (auto& cell : column) out.emplace_back(&cell[static_cast<std::size_t>(layer)]);
        }
      }
    }
    return out;
  };
}

// Picks setting `e` of each floor, looping over floors inside each listed setting.
Pick FloorSettingsOf(std::vector<int> elements) {
  return [=](Written w) {
    Elements out;
    for (const int e : elements) {
      for (test::TestFloor& floor : w.scenario.floors) out.emplace_back(&floor.settings[static_cast<std::size_t>(e)]);
    }
    return out;
  };
}

// Positions 1-28 of the ten messages of every floor (position 0 holds none).
Pick FloorMessageBytes() {
  // Takes positions 1 to `kFloorMessageBytes` of each message code array and skips position 0.
  // `Carried` skips it in the same way.
  return [](Written w) {
    Elements out;
    for (test::TestFloor& floor : w.scenario.floors) {
      for (auto& message : floor.messages.codes) {
        for (int p = 1; p <= kFloorMessageBytes; ++p) out.emplace_back(&message[static_cast<std::size_t>(p)]);
      }
    }
    return out;
  };
}

// Every entry of the experience-factor array. Its row steps by 0.00001, matching five decimals.
Pick ExpFactors() {
  return [](Written w) {
    Elements out;
    for (Number& factor : w.state.tables.class_exp_factor) out.emplace_back(&factor);
    return out;
  };
}

// Only word 0 of the check words is an element with its own row. The PIN is compared through
// `scenario_pin` instead.
Pick Identity() {
  return [](Written w) { return Elements{&w.state.tables.check_words[0]}; };
}

// The PIN held in the game state as a 32-bit cell. On the reading side it is filled by
// `PinOfLoadedWords` rather than loaded directly.
Pick Pin() {
  return [](Written w) { return Elements{&w.state.scenario_pin}; };
}

// A table element's plain values are whole numbers unless its row says otherwise. Packed
// elements take the highest value of each of their digit fields.
std::vector<ElementRange> ElementRanges() {
  using T = ScenarioTables;
  // The row order matters. The random rounds draw from one generator shared by all rows in this
  // order, so inserting a row changes the random values of every row after it. A packed top is the
  // largest field of each part combined: temple cures with base 100 and fee 5000 give 100 x 10000
  // + 5000 = 1,005,000, the row's highest.
  return {
      // ---- The scenario file. ----
      {"SystemSettings 1: encounter rate 1-100, or 0, -1, -2", -2, 100, Of(&T::settings, {1})},
      {"SystemSettings flags 2-12, 25-27, 32, 34-36, 40, 53-55, 60, 72", 0, 1,
       Of(&T::settings, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25, 26, 27, 32, 34, 35, 36, 40, 53, 54, 55, 60, 72})},
      {"SystemSettings 13-14: ability maxima 10-30, or 51-70 race-based", 10, 70, FromTo(&T::settings, 13, 14)},
      {"SystemSettings 15-19: inn prices 0-5000", 0, 5000, FromTo(&T::settings, 15, 19)},
      // The temple's fee of 0-5000 in digits 0-3 and its base chance, stored 0-100, in digits 4
      // and up: a poison cure at base 0 % and fee 7 is 1,000,007.
      {"SystemSettings 20-24: temple cures, stored base x 10000 + fee", 0, 1005000, FromTo(&T::settings, 20, 24)},
      {"SystemSettings 28: floors 1-30", 1, 30, Of(&T::settings, {28})},
      {"SystemSettings 29: spells after a class change 0-2", 0, 2, Of(&T::settings, {29})},
      {"SystemSettings 30-31: party size and front row 1-8", 1, 8, FromTo(&T::settings, 30, 31)},
      {"SystemSettings 33: quest item 2-360", 2, 360, Of(&T::settings, {33})},
      {"SystemSettings 37: item slots 6-10", 6, 10, Of(&T::settings, {37})},
      {"SystemSettings 38-39: armour-class effect and spell payment 1-2", 1, 2, FromTo(&T::settings, 38, 39)},
      {"SystemSettings 41: room for two, hit points 1-20", 1, 20, Of(&T::settings, {41})},
      {"SystemSettings 42: single room, hit points 1-30", 1, 30, Of(&T::settings, {42})},
      {"SystemSettings 43: suite, hit points 1-50", 1, 50, Of(&T::settings, {43})},
      {"SystemSettings 44-45: highest spell levels 1-9", 1, 9, FromTo(&T::settings, 44, 45)},
      {"SystemSettings 46, 51, 52, 64, 65, 68: percentages and quest rewards 0-100", 0, 100,
       Of(&T::settings, {46, 51, 52, 64, 65, 68})},
      {"SystemSettings 47-50: sex modifiers, a digit 0-9 per ability", 0, 9999, FromTo(&T::settings, 47, 50)},
      {"SystemSettings 56: weight rule 1-2, surprise share, escape base stored 0-100", 0, 10099,
       Of(&T::settings, {56})},
      {"SystemSettings 57: level-up abilities 0-2", 0, 2, Of(&T::settings, {57})},
      {"SystemSettings 58: experience growth 4-19", 4, 19, Of(&T::settings, {58})},
      {"SystemSettings 59: negotiation 0-100, initiative weight stored 0-16", 0, 16100, Of(&T::settings, {59})},
      {"SystemSettings 61: reach 1-4, thieves 0-4, trap identification stored 0-99", 0, 9944,
       Of(&T::settings, {61})},
      {"SystemSettings 62: starting gold, least 0-250 and spread 0-99", 0, 25099, Of(&T::settings, {62})},
      {"SystemSettings 63: class-change aging 0-9, undead 0-2, trap disarming stored 0-99", 0, 9929,
       Of(&T::settings, {63})},
      {"SystemSettings 66: dispel experience, sleep recovery, surprise base stored 0-100", 0, 10091,
       Of(&T::settings, {66})},
      {"SystemSettings 67: breath power 1-100, identifiers 0-2", 0, 20100, Of(&T::settings, {67})},
      {"SystemSettings 69: ability rise 0-10, attack gain stored 0-10", 0, 1010, Of(&T::settings, {69})},
      {"SystemSettings 70: carrying 1-20, most attacks stored 0-30", 0, 3020, Of(&T::settings, {70})},
      {"SystemSettings 71: hit-point and aging rules, revival aging 0-9, lobby time 0-3", 0, 39911,
       Of(&T::settings, {71})},
      {"SystemSettings 73: pit damage 1-100, unarmoured step 0-9, critical degree stored 0-5", 0, 59100,
       Of(&T::settings, {73})},
      {"SystemSettings 74: monster targeting 0-2, poison damage stored 0-99", 0, 992, Of(&T::settings, {74})},
      {"SystemSettings 75: member hit base 0-95, level and armour terms", 0, 9594, Of(&T::settings, {75})},
      {"SystemSettings 76: ability hit terms", 0, 6669, Of(&T::settings, {76})},
      {"SystemSettings 77: level and ability damage terms", 0, 88899, Of(&T::settings, {77})},
      {"SystemSettings 78: luck damage term, monster hit base 0-95 and level term", 0, 9598,
       Of(&T::settings, {78})},
      {"SystemSettings 79: lowest and highest hit chance, stored 0-99 each", 0, 9999, Of(&T::settings, {79})},
      {"SystemSettings 80: bonus points, highest and fewest stored 0-99, ease stored 0-8", 0, 89999,
       Of(&T::settings, {80})},
      {"SystemSettings 81: escape square and level-one rule 0-1 each", 0, 11, Of(&T::settings, {81})},
      {"SystemSettings 82-99: reserved", 0, 0, FromTo(&T::settings, 82, 99)},

      {"ClassTable 0: the slot's skills and its in-use digit", 10, 11111, Column(&T::classes, 0)},
      // The class editor keeps a typed fraction; the scramble's single precision keeps exactly
      // the multiples of 1/128 (its own rounding, whatever the file's form).
      {"ClassTable 1-8: ability minima 1-40, fractions kept", 1, 40, Columns(&T::classes, 1, 8), 1.0 / 128},
      {"ClassTable 9-10: alignment bar 0-1, lineage choice 0-7", 0, 701, Columns(&T::classes, 9, 10)},
      {"ClassTable 11: alignment bar 0-1, sex limit 0-2", 0, 201, Column(&T::classes, 11)},
      {"ClassTable 12: experience for level two 10-5000", 10, 5000, Column(&T::classes, 12)},
      {"ClassTable 13-16: spell start levels and intervals 0-9", 0, 9, Columns(&T::classes, 13, 16)},
      {"ClassTable 17: initial die 0-20 faces, units of the constant and the increase die", 0, 2099,
       Column(&T::classes, 17)},
      {"ClassTable 18: tens of the constant and the increase die, 0-2 each", 0, 22, Column(&T::classes, 18)},
      {"ClassTable 19-20: reserved", 0, 0, Columns(&T::classes, 19, 20)},
      // Carried as two parts of the factor x 1,000,000.
      {"ClassExpFactor: 1-3 with five decimals", 1, 3, ExpFactors(), 0.00001},

      {"RaceTable 0: in use 0-1", 0, 1, Column(&T::races, 0)},
      {"RaceTable 1-8: base abilities 0-20", 0, 20, Columns(&T::races, 1, 8)},
      {"RaceTable 9: night vision 0-2", 0, 2, Column(&T::races, 9)},
      {"RaceTable 10: life span 30-180, holding power stored 0-4", 30, 40180, Column(&T::races, 10)},
      {"RaceTable 11-12: reserved", 0, 0, Columns(&T::races, 11, 12)},

      {"FloorEncounters 0: groups 1-4 per category, attack-pattern code 0-24", 0, 24444,
       Column(&T::floor_encounters, 0)},
      {"FloorEncounters 1-6: monster rows 0-359", 0, 359, Columns(&T::floor_encounters, 1, 6)},
      {"ChestTraps 0: adopted 0-1, second item chance 0-100", 0, 1001, Column(&T::chest_traps, 0)},
      {"ChestTraps 1: level 1-5, third item chance 0-100", 1, 1005, Column(&T::chest_traps, 1)},

      {"SpellTable 0: in use, learn rate 0-100, memory 0-3", 0, 31001, Column(&T::spells, 0)},
      {"SpellTable 1: level 1-9, restriction 0-6, lineage 0-3, cost 0-30", 1, 30369, Column(&T::spells, 1)},
      {"SpellTable 2: effect 0-18", 0, 18, Column(&T::spells, 2)},
      {"SpellTable 3-5: parameters up to 999 (no step limit)", 0, 999, Columns(&T::spells, 3, 5)},

      {"TreasureRanks 0, 2, 4: gold dice and faces 0-90", 0, 9090, ColumnList(&T::treasure_ranks, {0, 2, 4})},
      {"TreasureRanks 1, 3, 5: gold constant 0-90, chance 0-100", 0, 10090, ColumnList(&T::treasure_ranks, {1, 3, 5})},
      {"TreasureRanks 6: gold multiplier, base 0-9, dice and faces 0-30", 0, 30309,
       Column(&T::treasure_ranks, 6)},
      {"TreasureRanks 7: chest item range 0-90, first item chance 0-100", 0, 10090,
       Column(&T::treasure_ranks, 7)},
      {"TreasureRanks 8: no-trap flag, descent aging digit, first chest item 0-360", 0, 36091,
       Column(&T::treasure_ranks, 8)},
      {"TreasureRanks 9-11: trap kinds allowed, a digit 0-1 each", 0, 11111, Columns(&T::treasure_ranks, 9, 11)},
      {"FloorAccessRules 0: teleport arrival blocked 0-1", 0, 1, Column(&T::floor_access_rules, 0)},
      {"FloorAccessRules 1: alignment rule 0-6", 0, 6, Column(&T::floor_access_rules, 1)},

      {"ItemTable 0: type, alignment rule, armour change stored 20-80, curse", 0, 18069, Column(&T::items, 0)},
      {"ItemTable 1-3, 9-10: class and monster-kind digits 0-1", 0, 11111, ColumnList(&T::items, {1, 2, 3, 9, 10})},
      {"ItemTable 4: damage dice and faces 0-90, kind flag", 0, 19090, Column(&T::items, 4)},
      {"ItemTable 5: hit points per step stored 20-80, damage constant 0-90, reach", 0, 19080,
       Column(&T::items, 5)},
      {"ItemTable 6: ability change stored 30-70, attack change stored 40-80, critical", 0, 18070,
       Column(&T::items, 6)},
      {"ItemTable 7: changed ability 0-7, resistance flags", 0, 11117, Column(&T::items, 7)},
      {"ItemTable 8: kind flags, acquisition difficulty 0-9, petrification flag", 0, 19111,
       Column(&T::items, 8)},
      {"ItemTable 11: spell on use 0-80, break chance 0-100", 0, 10080, Column(&T::items, 11)},
      {"ItemTable 12: miracle 0-38, break chance 0-100", 0, 10038, Column(&T::items, 12)},
      {"ItemTable 13: weight 0-99, after-break item 0-360", 0, 36099, Column(&T::items, 13)},
      {"ItemTable 14: low price digits 0-9999, kind flag", 0, 19999, Column(&T::items, 14)},
      {"ItemTable 15: high price digits 0-5000, fire resistance", 0, 15000, Column(&T::items, 15)},
      {"ItemTable 16: sex rule 0-2, outcome bits 0-7, race bits 0-255", 0, 25572, Column(&T::items, 16)},
      {"ItemTable 17-19, 21-24: two chances stored 0-99, a flag", 0, 19999,
       ColumnList(&T::items, {17, 18, 19, 21, 22, 23, 24})},
      {"ItemTable 20, 25: two chances stored 0-99, a nullify scope 0-2", 0, 29999, ColumnList(&T::items, {20, 25})},
      {"ItemTable 26: carry effects 0-8191, a monster's appearance frequency 0-9", 0, 98191,
       Column(&T::items, 26)},
      {"ItemTable 27-29: reserved", 0, 0, Columns(&T::items, 27, 29)},
      {"ItemTable 30: ability value modifiers -20..20", -20, 20, Column(&T::items, 30)},

      // Experience 0-60000, stored minus 30000.
      {"MonsterTable 0: experience stored -30000..30000", -30000, 30000, Column(&T::monsters, 0)},
      {"MonsterTable 1: kind 0-14, attack count 0-9, attack faces 0-90", 0, 14990, Column(&T::monsters, 1)},
      {"MonsterTable 2: level 1-200, attack dice 0-90", 0, 20090, Column(&T::monsters, 2)},
      {"MonsterTable 3: size, armour class stored 0-90, attack bonus 0-90", 0, 19090, Column(&T::monsters, 3)},
      {"MonsterTable 4: gaze 0-3, hit-point bonus 0-99, attack faces 0-90", 0, 39990, Column(&T::monsters, 4)},
      {"MonsterTable 5, 7, 8, 11, 12: a flag, two digits 0-99, attack 0-90", 0, 19990,
       ColumnList(&T::monsters, {5, 7, 8, 11, 12})},
      {"MonsterTable 6: hit-point dice 0-300, attack 0-90", 0, 30090, Column(&T::monsters, 6)},
      {"MonsterTable 9: fire resistance, breath 0-5, group bonus 0-9, attack 0-90", 0, 15990,
       Column(&T::monsters, 9)},
      {"MonsterTable 10: cold resistance, paralysis, drain 0-9, attack 0-90", 0, 11990, Column(&T::monsters, 10)},
      {"MonsterTable 13: calls help, agility bonus 0-90, attack 0-90", 0, 19090, Column(&T::monsters, 13)},
      {"MonsterTable 14-15: a flag, treasure rank stored 0-29, attack 0-90", 0, 12990,
       Columns(&T::monsters, 14, 15)},
      {"MonsterTable 16, 18: a chance 0-100, attack 0-90", 0, 10090, ColumnList(&T::monsters, {16, 18})},
      {"MonsterTable 17: companion row 0-359, attack 0-90", 0, 35990, Column(&T::monsters, 17)},
      {"MonsterTable 19: pictures 0-200 and 0-80 (generator's attacks 0-90)", 0, 20099, Column(&T::monsters, 19)},
      {"MonsterTable 20: blast resistance, awakening, intelligence, attack pattern 0-27", 0, 19899,
       Column(&T::monsters, 20)},
      {"MonsterTable 21: paralysis resistance, an item's spell block 0-80, blast reduction", 0, 18099,
       Column(&T::monsters, 21)},
      {"MonsterTable 22-23: a flag, increase and reduction stored 0-99", 0, 19999, Columns(&T::monsters, 22, 23)},
      {"MonsterTable 24: corrosion mode 0-2, rates stored 0-99", 0, 29999, Column(&T::monsters, 24)},
      {"MonsterTable 25: weapon corrosion 0-100, an item's corrosion resistance", 0, 10099,
       Column(&T::monsters, 25)},
      {"MonsterTable 26-28: the generator's further attacks 0-90", 0, 99, Columns(&T::monsters, 26, 28)},
      {"MonsterTable 29-30: ability value modifiers -20..20", -20, 20, Columns(&T::monsters, 29, 30)},

      {"InitialShopStock 0: map display mode 0-5", 0, 5, Of(&T::initial_shop_stock, {0})},
      {"InitialShopStock 1-360: 0-999, or 9999 unlimited", 0, 9999, FromTo(&T::initial_shop_stock, 1, 360)},
      {"ScenarioIdentity: drawn 1-899,999", 1, 899999, Identity()},
      {"ScenarioPin (the PinWords): 0-99,999,999", 0, 99999999, Pin()},

      // ---- The character file. ----
      {"CharacterRecords 0: status 0-30000", 0, 30000, Column(&T::characters, 0)},
      {"CharacterRecords 1: class 0-14, alignment 0-3, race 0-7, sex 0-1", 0, 17314, Column(&T::characters, 1)},
      {"CharacterRecords 2: level 0-999, floor 0-30", 0, 30999, Column(&T::characters, 2)},
      {"CharacterRecords 3: facing, x and y where left", 0, 31919, Column(&T::characters, 3)},
      {"CharacterRecords 4-5: hit points 0-9999", 0, 9999, Columns(&T::characters, 4, 5)},
      // Days since the 15th birthday minus 32000. Play ages a character without end (a
      // descent may add 7300 days); 16,702,216 is the oldest that single precision keeps
      // through the scramble.
      {"CharacterRecords 6: age in days minus 32000", -32000, 16702216, Column(&T::characters, 6)},
      {"CharacterRecords 7: kills 0-30001, and one battle's more", 0, 30400, Column(&T::characters, 7)},
      {"CharacterRecords 8: protection 0-20", 0, 20, Column(&T::characters, 8)},
      // The saves of the maker and of play clear the check digits 0-2 (the generator's go with
      // its own save).
      {"CharacterRecords 9: lineage digits 3-4", 0, 27000, Column(&T::characters, 9), 1000},
      {"CharacterRecords 10: two abilities 0-99, the floor's once-only flag", 0, 19999, Column(&T::characters, 10)},
      {"CharacterRecords 11-13: two abilities 0-99", 0, 9999, Columns(&T::characters, 11, 13)},
      {"CharacterRecords 14-23: item slots, item 0-360, held 0-2, identified", 0, 12360,
       Columns(&T::characters, 14, 23)},
      {"CharacterRecords 24-39: known spells, a digit 0-1 each", 0, 11111, Columns(&T::characters, 24, 39)},
      {"CharacterRecords 40-50: reserved", 0, 0, Columns(&T::characters, 40, 50)},
      {"CharacterPurse 0-1: experience and gold 0-1,000,000,000", 0, 1000000000, Purse(0, 1)},
      {"CharacterPurse 2-5: spell charges, a digit 0-9 per level", 0, 999999999, Purse(2, 5)},
      // Play sets one digit per floor and keeps the other digits as a loaded file brings them.
      {"VisitedMap: a digit per floor, any digits a file brought", 0, 999999, Visited()},
      {"PartyState 0: members 0-8", 0, 8, Of(&T::party, {0})},
      {"PartyState 1-8: record + 1, 0-20", 0, 20, FromTo(&T::party, 1, 8)},
      {"PartyState 9, 14: floor x 100 + facing", 0, 3003, Of(&T::party, {9, 14})},
      {"PartyState 10, 15: x x 100 + y", 0, 1919, Of(&T::party, {10, 15})},
      {"PartyState 11-13: caster x 1000 + light, protection or power", 0, 19999, FromTo(&T::party, 11, 13)},
      {"PartyState 16: floating, or the options in the file 0-999", 0, 999, Of(&T::party, {16})},
      {"PartyState 17: invisibility 0-3", 0, 3, Of(&T::party, {17})},
      {"PartyState 18: kind x 10000 + reach x 1000 + steps 0-400", 0, 43400, Of(&T::party, {18})},
      {"PartyState 21-30: reserved", 0, 0, FromTo(&T::party, 21, 30)},
      {"ShopStock 0: message time 0-10000", 0, 10000, Stock(0, 0)},
      {"ShopStock 1-360: 0-9999", 0, 9999, Stock(1, kLastItem)},

      // ---- The floor files. ----
      {"MapCells layers 0 and 4: feature 0-38 + 100 x p1 (up to item 360)", 0, 36038, Layers({0, 4})},
      {"MapCells layers 1-2: wall 0-16 + 100 x p2 or p3 (up to item 360)", 0, 36016, Layers({1, 2})},
      {"MapCells layer 3: room 0-2 + 100 x p4 (up to item 360)", 0, 36002, Layers({3})},
      {"MapCells layers 5-7: 100 x p2, p3 or p4 (up to item 360)", 0, 36000, Layers({5, 6, 7})},
      {"FloorSettings 0, 2: magic and teleport blocked 0-1", 0, 1, FloorSettingsOf({0, 2})},
      {"FloorSettings 1: locating 0-2", 0, 2, FloorSettingsOf({1})},
      {"FloorSettings 3: alignment rule 0-6", 0, 6, FloorSettingsOf({3})},
      {"FloorMessageCodes: bytes 0-255", 0, 255, FloorMessageBytes()},
  };
}


// Every element the three files carry, by the table it belongs to.
std::vector<std::pair<std::string, const void*>> Carried(Written w) {
  // Each entry pairs a table name with an element's address. Only the addresses are compared with
  // the rows; the name reports where a gap is.
  std::vector<std::pair<std::string, const void*>> out;
  // Adds every element of a flat array under one name.
  const auto all = [&out](const std::string& name, auto& array) {
    for (auto& element : array) out.emplace_back(name, &element);
  };
  // Adds every element of every row of a table, row by row.
  const auto rows = [&out](const std::string& name, auto& table) {
    for (auto& row : table.rows) {
      for (auto& element : row) out.emplace_back(name, &element);
    }
  };
  ScenarioTables& t = w.state.tables;
  // Element 0 of the settings is left out, as it is in the rows. `PinOfLoadedWords` reads it as
  // the key for lowering the check words.
  for (int e = 1; e < SystemSettings::kSize; ++e) out.emplace_back("SystemSettings", &t.settings.cells[static_cast<std::size_t>(e)]);
  rows("ClassTable", t.classes);
  all("ClassExpFactor", t.class_exp_factor);
  rows("RaceTable", t.races);
  rows("FloorEncounters", t.floor_encounters);
  rows("ChestTraps", t.chest_traps);
  rows("SpellTable", t.spells);
  rows("TreasureRanks", t.treasure_ranks);
  rows("FloorAccessRules", t.floor_access_rules);
  rows("ItemTable", t.items);
  rows("MonsterTable", t.monsters);
  all("InitialShopStock", t.initial_shop_stock.cells);
  // Only check word 0 is listed, matching the `Identity` row. The words that carry the PIN are
  // checked through `scenario_pin` on the next line.
  out.emplace_back("ScenarioIdentity", &t.check_words[0]);
  // The PIN is listed as the game state's cell, so the `Pin` row's pointer matches this address.
  out.emplace_back("ScenarioPin", &w.state.scenario_pin);
  rows("CharacterRecords", t.characters);
  rows("CharacterPurse", t.purse);
  // Adds every cell of the visited array, the same cells and order that `Visited` picks.
  for (auto& column : t.visited.cells) {
    for (auto& layers : column) all("VisitedMap", layers);
  }
  // Elements 19 and 20 are in neither layout of the character file.
  for (int e = 0; e < PartyState::kSize; ++e) {
    // Skips the party's floating and invisible step cells, so the rows cover 0 to 18 and 21 to 30.
    if (e != party_field::kFloatingSteps.cell && e != party_field::kInvisibleSteps.cell) {
      out.emplace_back("PartyState", &t.party.cells[static_cast<std::size_t>(e)]);
    }
  }
  all("ShopStock", t.shop_stock.items);
  // Floors are taken from the test scenario built for this run, with every square's layers, the
  // settings and the message codes of each floor.
  for (test::TestFloor& floor : w.scenario.floors) {
    for (auto& column : floor.cells.cells) {
      for (auto& layers : column) all("MapCells", layers);
    }
    all("FloorSettings", floor.settings);
    for (auto& message : floor.messages.codes) {
      // Starts at position 1, as `FloorMessageBytes` does.
      for (int p = 1; p <= kFloorMessageBytes; ++p) out.emplace_back("FloorMessageCodes", &message[static_cast<std::size_t>(p)]);
    }
  }
  return out;
}

// Both alternatives become a plain address, so a 32-bit cell and a single-precision cell can be
// keys of one map.
const void* Address(const Element& e) {
  return std::visit([](auto* p) -> const void* { return p; }, e);
}

// Reads either kind of cell as a `double`, which holds every `float` and every `int32_t` value
// exactly. Comparisons of written and read values are therefore exact.
double Get(const Element& e) {
  return std::visit([](auto* p) { return static_cast<double>(*p); }, e);
}

void Set(const Element& e, double value) {
  // Converts to the cell's own type. A `Number` cell may round the value, which is why the test
  // records `Get` after `Set` rather than the value it asked for. The 32-bit rows step by whole
  // numbers, so no fraction is cut off.
  std::visit([value](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(value); }, e);
}

// The value of a round: the lowest and the highest, one step inside each, then seeded random
// values between them.
constexpr int kRounds = 7;
// Rounds 0 to 3 give every element of a row the same edge value. From round 4 on, each element
// draws its own whole step count between 0 and the total.
double RoundValue(const ElementRange& range, int round, std::mt19937& draw) {
  // For example, ability minima from 1 to 40 at a step of 1/128 give 39 x 128 = 4992 steps.
  // `llround` absorbs the tiny error of the floating division.
  const auto steps = static_cast<std::int64_t>(std::llround((range.highest - range.lowest) / range.step));
  std::int64_t k = 0;
  switch (round) {
    case 0: k = 0; break;
    case 1: k = steps; break;
    // One step above the lowest. If the range has no steps, as in a reserved 0 to 0, `min` keeps k
    // at 0 instead of stepping past the top.
    case 2: k = std::min<std::int64_t>(1, steps); break;
    // One step below the highest. For 0 to 27000 at 1000 that is k = 26, giving 26000. A range of
    // zero steps gives 0, not -1.
    case 3: k = std::max<std::int64_t>(0, steps - 1); break;
    // Seeded draws from the generator shared across rows and rounds, so a run always repeats the
    // same values.
    default: k = std::uniform_int_distribution<std::int64_t>(0, steps)(draw);
  }
  // The lowest value plus k whole steps. For example, round 2 of the 1 to 40 row gives 1 + 1/128.
  return range.lowest + static_cast<double>(k) * range.step;
}

// Play leaves the PinWords keyed; lowered, as the maker's load lowers them, they give the PIN.
std::int32_t PinOfLoadedWords(const ScenarioTables& t) {
  // Settings element 0 is the key from which each check word's offset is derived, which is why no
  // row writes it.
  const Number key = t.settings.Cell(0);
  // Lowers check word `w` with an offset taken from the check-word scramble, the key and the
  // word's index.
  const auto lowered = [&](int w) {
    return Lower(t.check_words[static_cast<std::size_t>(w)], ScrambleOffset(Scrambled::kScenarioCheckWords, key, w),
                 ZeroRule::kLowerAlways);
  };
  // Only words 1 and 2 make up the PIN; word 0 is the identity.
  return PinFromWords(lowered(1), lowered(2));
}

// Builds one scenario with the largest floor count, so every floor's cells are present, then
// checks that the rows and `Carried` name the same set of addresses.
TEST(ElementRanges, TheRowsCoverEveryElementOfTheFilesOnce) {
  HeadlessGame run("");
  // The prefix "V" and `kFloorCountMax` floors give the full set of floor elements to match
  // against.
  test::TestScenario scenario = test::BuildTestScenario(*run.game, "V", kFloorCountMax);
  const Written w{run.state(), scenario};
  // Counts how many rows pick each address. A count above 1 means two rows overlap.
  std::map<const void*, int> covered;
  for (const ElementRange& range : ElementRanges()) {
    // Every row picks from the same Written, so addresses from different rows are directly
    // comparable.
    for (const Element& e : range.pick(w)) ++covered[Address(e)];
  }
  std::map<std::string, int> missing, twice;
  // Each carried element is looked up and then erased. What remains in `covered` afterwards are
  // row elements that no file carries.
  for (const auto& [table, address] : Carried(w)) {
    const auto found = covered.find(address);
    if (found == covered.end()) {
      ++missing[table];
      continue;
    }
    // An element found but picked by more than one row is recorded under its table once.
    if (found->second != 1) ++twice[table];
    // Erasing here means a second carried entry at the same address would count as missing.
    covered.erase(found);
  }
  // Google Test streams the message only when the expectation fails, so `begin()` is reached only
  // on a non-empty map.
  EXPECT_TRUE(missing.empty()) << "elements without a row, first in " << missing.begin()->first;
  EXPECT_TRUE(twice.empty()) << "elements in two rows, first in " << twice.begin()->first;
  // Anything left here was picked by a row but is in none of the tables `Carried` lists.
  EXPECT_TRUE(covered.empty()) << covered.size() << " elements of rows are no file's";
}

// Each round writes every element at that round's value through the test saves. A fresh game then
// reads the files back, and each element is compared exactly with what was stored.
TEST(ElementRanges, EveryElementComesBackFromTheSavesThroughOutItsRange) {
  const std::vector<ElementRange> ranges = ElementRanges();
  // A fixed seed makes the random rounds repeat from run to run.
  std::mt19937 draw(38);
  // Only the first mismatch of each row is kept, so one broken row gives one line of the report
  // instead of thousands.
  std::map<std::string, std::string> lost;  // by row: its first loss
  for (int round = 0; round < kRounds; ++round) {
    // A new headless game and scenario each round, so no values carry over from the previous
    // round.
    HeadlessGame run("");
    Game& writer = *run.game;
    test::TestScenario scenario = test::BuildTestScenario(writer, "V", kFloorCountMax);
    const Written written{writer.state, scenario};
    std::vector<std::vector<double>> expected;
    for (const ElementRange& range : ranges) {
      std::vector<double>& values = expected.emplace_back();
      for (const Element& e : range.pick(written)) {
        // Called once per element, so in the random rounds each element gets its own draw.
        Set(e, RoundValue(range, round, draw));
        // Records the value as the cell holds it after conversion, which is what the reader must
        // reproduce.
        values.push_back(Get(e));
      }
    }
    // All rows are set before this single write, so the files carry every element's round value at
    // once.
    test::WriteTestScenario(writer, scenario);

    // A separate game on the same headless platform. Nothing reaches it from the writer except
    // what its reads bring in.
    auto reader = std::make_unique<Game>(run.headless.platform());
    // Matches the prefix the writer's scenario was built and written under.
    reader->state.scenario_prefix = "V";
    // A lost value may fail the check words too: the values below tell which.
    EXPECT_TRUE(ReadAndUnscramble(*reader)) << "round " << round;
    test::TestScenario floors;
    // Floors are read as play reads them and gathered into a TestScenario. The floor rows then
    // pick from the read floors in the same order as from the written ones.
    for (int f = 1; f <= kFloorCountMax; ++f) floors.floors.push_back(ReadFloorAsPlay(*reader, "V", f).floor);
    // The PIN is not a loaded cell. It is rebuilt from the loaded words, so the `Pin` row compares
    // the written PIN with the one the words give back.
    reader->state.scenario_pin = PinOfLoadedWords(reader->state.tables);
    // The reader's Written, passed to the same picks that set the values.
    const Written read{reader->state, floors};

    for (std::size_t r = 0; r < ranges.size(); ++r) {
      const Elements back = ranges[r].pick(read);
      for (std::size_t i = 0; i < back.size(); ++i) {
        // An exact comparison. Once a row has a recorded loss, its later mismatches are skipped.
        if (Get(back[i]) == expected[r][i] || lost.contains(ranges[r].elements)) continue;
        std::ostringstream loss;
        // Twelve significant digits show the full values, up to 1,000,000,000 and fractions of
        // 1/128, without rounding.
        loss.precision(12);
        loss << "element " << i << " written " << expected[r][i] << ", read " << Get(back[i]) << " (round " << round << ")";
        lost[ranges[r].elements] = loss.str();
      }
    }
  }
  std::ostringstream out;
  for (const auto& [elements, loss] : lost) out << elements << ": " << loss << "\n";
  // Compares against an empty string, so a failure prints every lost row with its first loss in
  // one message.
  EXPECT_EQ(out.str(), "");
}


// The two losses of the six-digit form known before the element ranges: a shop stock of 2^23
// and more (only a file brings one; single precision holds every whole stock up to 2^24 and
// the scramble's raise keeps it exact up to 16,702,216) and a visited square with every digit
// set. Play's own save and load.
TEST(ElementRanges, PlaysSaveKeepsLargeStocksAndFullVisitedSquares) {
  // Writes a one-floor scenario and enters it through play's own load before changing any values.
  HeadlessGame run("xx");
  WriteScenario(run, "W", 1);
  ASSERT_EQ(LoadForPlay(run, "W"), Place::kEnterTown);
  // 2^23, one above it, the largest stock 9999999, and 16,702,216, which the raise still keeps
  // exact.
  const Number stocks[] = {8388608, 8388609, 9999999, 16702216};
  // Stock slots 10 to 13 take one test value each.
  for (int i = 0; i < 4; ++i) run.state().tables.shop_stock.At(10 + i) = stocks[i];
  // All six digits set in one visited cell.
  run.state().tables.visited.Cell(5, 6, 1) = 999999;
  // Play's own save writes the changed values.
  CHWRT(*run.game);

  // Replacing the game drops the in-memory tables, so the values checked next can only come from
  // the saved files.
  run.game = std::make_unique<Game>(run.headless.platform());
  InstallLeftClickHandler(*run.game);
  ASSERT_EQ(LoadForPlay(run, "W"), Place::kEnterTown);
  // Each stock is reported with its value, so the failure names the value that was lost.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(run.state().tables.shop_stock.At(10 + i), stocks[i]) << stocks[i];
  // The visited cell must come back with all six digits.
  EXPECT_EQ(run.state().tables.visited.Cell(5, 6, 1), 999999);
}

}  // namespace
}  // namespace tavro::testing
