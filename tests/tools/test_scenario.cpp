// Test scenarios: a small complete scenario, the overlay, and the files.
#include "test_scenario.hpp"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "data_files/character_file.hpp"
#include "data_files/floor_file.hpp"
#include "data_files/scenario_file.hpp"
#include "data_files/scramble.hpp"
#include "platform/error.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro::test {

namespace {

// BuildTestScenario reads this array as kFacilityWords[i - 1] for each term i from
// term::kScenarioName + 1 up to term::kFirstDefault - 1, so it must hold a word for every one of
// those terms.
const char* const kFacilityWords[] = {"居酒屋", "商店", "宿屋", "神殿", "宮殿", "武器",
                                      "鎧",     "兜",   "楯",   "小手", "装身具", "持ち物"};

// Fills one character record as a level-1 member of class cls: status well, 10 of 10 hit points,
// every ability 10, an age of 3 x 365 = 1,095 days and 100 gold. It then seats the record at party
// position record + 1, so record 0 becomes member 1. The party size is set by the caller.
void MakeMember(ScenarioTables& t, int record, const char* name, int cls) {
  using namespace character_field;
  t.character_names.At(record) = name;
  t.characters.Set(record, kStatus, status::kWell);
  t.characters.Set(record, kClass, cls);
  t.characters.Set(record, kLevel, 1);
  t.characters.Set(record, kHitPoints, 10);
  t.characters.Set(record, kMaxHitPoints, 10);
  t.characters.Set(record, kAgeDays, 3 * 365);
  for (int a = 0; a < kAbilityCount; ++a) t.characters.Set(record, Ability(a), 10);
  t.purse.At(record, purse::kGold) = 100;
  SetMemberRecord(t.party, record + 1, record);
}

// Floors are numbered from 1. Only a floor below the last gets down stairs, so with 3 floors,
// floor 3 has up stairs alone. Its message slot 0 reads "FLOOR 3".
void BuildFloor(TestFloor& f, int floor, int floors) {
  PlaceFeature(f.cells, 0, 0, 0, feature::kUpStairs, {0, 0, 0, 0});
  if (floor < floors) PlaceFeature(f.cells, 1, 0, 0, feature::kDownStairs, {0, 1, 0, 0});
  PlaceFeature(f.cells, 2, 0, 0, feature::kMessage, {1, 0, 0, 0});
  SetWestWall(f.cells, 3, 3, 1);
  SetSouthWall(f.cells, 3, 3, 2);
  SetRoomState(f.cells, 5, 5, room::kGuarded);
  SetFloorMessageText(f.messages, 0, "FLOOR " + std::to_string(floor));
}

// Overlay tables: how many indices each takes, and the element they name.
struct OverlayTable {
  // The number of integer indices ApplyLine reads before the value, from 0 to 4.
  int indices;
  // Every entry sets exactly one of number, text or whole, except FloorMessages, which sets none
  // and is recognised by name in ApplyLine.
  std::function<Number&(Game&, TestScenario&, const int*)> number;
  std::function<std::string&(Game&, TestScenario&, const int*)> text;
  std::function<std::int32_t&(Game&, TestScenario&, const int*)> whole;
};

// Maps a 1-based floor number to its vector slot. With 3 floors, floor 3 is slot 2, and floors 0
// or 4 throw DataError.
TestFloor& FloorOf(TestScenario& s, int floor) {
  if (floor < 1 || floor > static_cast<int>(s.floors.size())) throw DataError("no floor " + std::to_string(floor));
  return s.floors[static_cast<std::size_t>(floor - 1)];
}

// The captured member pointer lets one lambda serve any two-index table of that type, passing the
// row and column straight to its Cell.
template <class Table>
OverlayTable Cells(Table ScenarioTables::*table) {
  return {2, [table](Game& g, TestScenario&, const int* i) -> Number& { return (g.state.tables.*table).Cell(i[0], i[1]); }, {}, {}};
}
template <class Record>
OverlayTable Elements(Record ScenarioTables::*record) {
  return {1, [record](Game& g, TestScenario&, const int* i) -> Number& { return (g.state.tables.*record).Cell(i[0]); }, {}, {}};
}
// With one index, the second index passed to At is fixed at 0. For example, "ClassNames 3 X"
// writes At(3, 0).
template <class Names>
OverlayTable NameTexts(Names ScenarioTables::*names, int indices) {
  return {indices, {}, [names, indices](Game& g, TestScenario&, const int* i) -> std::string& {
            return (g.state.tables.*names).At(i[0], indices == 2 ? i[1] : 0);
          }, {}};
}

// CheckedIndex rejects any index outside 0 to size - 1 before the raw pointer is indexed. A size
// of 3 accepts 0, 1 and 2.
std::string& Checked(std::string* table, int size, int index, const char* what) {
  CheckedIndex(index, 0, size - 1, what);
  return table[index];
}
Number& CheckedNumber(Number* table, int size, int index, const char* what) {
  CheckedIndex(index, 0, size - 1, what);
  return table[index];
}

// Built once, on the first call, as a function-local static. Its keys are the names an overlay
// line may start with.
const std::map<std::string, OverlayTable>& OverlayTables() {
  static const std::map<std::string, OverlayTable> tables = {
      {"SystemSettings", Elements(&ScenarioTables::settings)},
      {"ClassTable", Cells(&ScenarioTables::classes)},
      {"ClassNames", NameTexts(&ScenarioTables::class_names, 1)},
      {"ClassExpFactor", {1, [](Game& g, TestScenario&, const int* i) -> Number& {
                            return CheckedNumber(g.state.tables.class_exp_factor.data(), kClassCount, i[0], "class slot");
                          }, {}, {}}},
      {"RaceTable", Cells(&ScenarioTables::races)},
      {"RaceNames", NameTexts(&ScenarioTables::race_names, 1)},
      {"MonsterTable", Cells(&ScenarioTables::monsters)},
      {"MonsterNames", NameTexts(&ScenarioTables::monster_names, 2)},
      {"ItemTable", Cells(&ScenarioTables::items)},
      {"ItemNames", NameTexts(&ScenarioTables::item_names, 2)},
      {"SpellTable", Cells(&ScenarioTables::spells)},
      {"SpellNames", NameTexts(&ScenarioTables::spell_names, 1)},
      {"TreasureRanks", Cells(&ScenarioTables::treasure_ranks)},
      {"ChestTraps", Cells(&ScenarioTables::chest_traps)},
      {"TrapNames", NameTexts(&ScenarioTables::trap_names, 1)},
      {"FloorEncounters", Cells(&ScenarioTables::floor_encounters)},
      {"FloorAccessRules", Cells(&ScenarioTables::floor_access_rules)},
      {"InitialShopStock", Elements(&ScenarioTables::initial_shop_stock)},
      {"ScenarioCheckWords", {1, [](Game& g, TestScenario&, const int* i) -> Number& {
                                // The game keeps three check words, so indices 0 to 2 are
                                // accepted.
                                return CheckedNumber(g.state.tables.check_words.data(), 3, i[0], "check word");
                              }, {}, {}}},
      {"ScenarioPin", {0, {}, {}, [](Game& g, TestScenario&, const int*) -> std::int32_t& { return g.state.scenario_pin; }}},
      {"CharacterRecords", Cells(&ScenarioTables::characters)},
      {"CharacterNames", NameTexts(&ScenarioTables::character_names, 1)},
      {"CharacterPurse", {2, {}, {}, [](Game& g, TestScenario&, const int* i) -> std::int32_t& {
                            // Purse elements are 32-bit integers, so they take the whole-value
                            // branch of ApplyLine.
                            return g.state.tables.purse.At(i[0], i[1]);
                          }}},
      {"PartyState", Elements(&ScenarioTables::party)},
      {"VisitedMap", {3, [](Game& g, TestScenario&, const int* i) -> Number& {
                        return g.state.tables.visited.Cell(i[0], i[1], i[2]);
                      }, {}, {}}},
      {"ShopStock", {1, [](Game& g, TestScenario&, const int* i) -> Number& { return g.state.tables.shop_stock.At(i[0]); }, {}, {}}},
      {"Terms", {1, {}, [](Game& g, TestScenario&, const int* i) -> std::string& {
                   return Checked(g.state.terms.data(), kTermCount, i[0], "term");
                 }, {}}},
      {"AbilityNames", {1, {}, [](Game& g, TestScenario&, const int* i) -> std::string& {
                          return Checked(g.state.names.ability_names.data(), kAbilityCount, i[0], "ability");
                        }, {}}},
      {"DungeonStore", {4, [](Game&, TestScenario& s, const int* i) -> Number& {
                          // Reaches the scenario's floors, not the game state. The first index is
                          // the 1-based floor and the other three index its cells.
                          return FloorOf(s, i[0]).cells.Cell(i[1], i[2], i[3]);
                        }, {}, {}}},
      {"FloorSettings", {2, [](Game&, TestScenario& s, const int* i) -> Number& {
                           // Each floor has four settings, indices 0 to 3.
                           return CheckedNumber(FloorOf(s, i[0]).settings.data(), 4, i[1], "floor setting");
                         }, {}, {}}},
      {"FloorMessages", {2, {}, {}, {}}},  // text form, applied below
  };
  return tables;
}

// std::from_chars must consume the whole word and accepts a leading minus. "-1" parses, while
// "3x", "+1", an empty word or a value past int range throw.
int ParseIndex(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) throw std::invalid_argument("not an index: " + word);
  return value;
}

// A '#' starts a comment only at the line start or after a blank or tab, so "A#1" stays whole.
// "CharacterNames 3 X # note" leaves "CharacterNames 3 X ", whose trailing blank ApplyLine trims.
std::string StripComment(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  }
  return line;
}

// A blank or comment-only line has no name and is skipped without error.
void ApplyLine(Game& game, TestScenario& scenario, const std::string& line) {
  std::istringstream in(line);
  std::string name;
  if (!(in >> name)) return;
  const auto found = OverlayTables().find(name);
  if (found == OverlayTables().end()) throw std::invalid_argument("unknown table " + name);
  const OverlayTable& table = found->second;
  // Indices past the table's count stay 0.
  int indices[4] = {};
  for (int k = 0; k < table.indices; ++k) {
    std::string word;
    if (!(in >> word)) throw std::invalid_argument(name + " needs " + std::to_string(table.indices) + " indices");
    indices[k] = ParseIndex(word);
  }
  std::string value;
  // The value is the rest of the line after skipping leading whitespace. Inner blanks are kept, so
  // names may contain spaces.
  std::getline(in >> std::ws, value);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) value.pop_back();
  if (value.empty()) throw std::invalid_argument(name + " needs a value");
  // Tested before the accessors, because the FloorMessages entry has none.
  if (name == "FloorMessages") {
    // The message index is checked here; the floor is checked inside FloorOf.
    CheckedIndex(indices[1], 0, kFloorMessageCount - 1, "floor message");
    // The floor editor keeps a message as exactly 28 bytes, padded with blanks.
    SetFloorMessageText(FloorOf(scenario, indices[0]).messages, indices[1], PadName(value, kFloorMessageBytes));
  } else if (table.text) {
    table.text(game, scenario, indices) = value;
  } else if (table.whole) {
    // std::stoll reads the value as a 64-bit integer, so -2147483648 is read without overflowing
    // int before the cast.
    table.whole(game, scenario, indices) = static_cast<std::int32_t>(std::stoll(value));
  } else {
    std::size_t used = 0;
    // The number must be consumed whole. "1e3" is accepted, while "5 6" or "7x" throw.
    const double number = std::stod(value, &used);
    if (used != value.size()) throw std::invalid_argument("not a number: " + value);
    // The qualification selects tavro's Checked over the local string overload of the same name.
    table.number(game, scenario, indices) = tavro::Checked(number);
  }
}

}  // namespace

TestScenario BuildTestScenario(Game& game, const std::string& prefix, int floors) {
  GameState& state = game.state;
  ScenarioTables& t = state.tables;
  // The count is checked before anything is written, so a bad count leaves the state untouched.
  if (floors < 1 || floors > kFloorCountMax) throw std::invalid_argument("floors must be 1-30");
  state.scenario_prefix = prefix;
  FillNameTables(state);
  SetDefaultTerms(state);
  state.terms[term::kScenarioName] = "テストの迷宮";
  // The terms between the scenario name and the first default take the facility words.
  for (int i = term::kScenarioName + 1; i < term::kFirstDefault; ++i) {
    state.terms[static_cast<std::size_t>(i)] = kFacilityWords[i - 1];
  }
  WriteBlankSettings(t.settings, floors);
  for (int k = 0; k < kClassCount; ++k) {
    WriteBlankClassSlot(t, k);
    t.class_names.At(k) = "CLASS" + std::to_string(k + 1);
  }
  for (int r = 0; r < kRaceCount; ++r) {
    WriteBlankRace(t, r);
    t.race_names.At(r) = "RACE" + std::to_string(r + 1);
  }
  WriteBlankItemTable(t);
  // Only items 2 to 5 are named, and only at second index 0.
  for (int i = 2; i <= 5; ++i) t.item_names.At(i, 0) = "ITEM" + std::to_string(i);
  for (int m = 0; m < 5; ++m) {
    t.monster_names.At(m, 0) = "MONSTER" + std::to_string(m + 1);
    t.monster_names.At(m, 1) = "SHADOW" + std::to_string(m + 1);
    // Monster m gets level m + 1 and 100 x (m + 1) experience, so the five monsters give 100 to
    // 500.
    t.monsters.Set(m, monster::kExperience, 100 * (m + 1));
    t.monsters.Set(m, monster::kLevel, m + 1);
  }
  // Spell slot 0 is not written.
  for (int s = 1; s < kSpellCount; ++s) WriteBlankSpell(t.spells, s);
  for (int s = 1; s <= 3; ++s) t.spell_names.At(s) = "SPELL" + std::to_string(s);
  // This consumes a draw from the game's generator, so any draws scripted after building start one
  // later.
  t.check_words[0] = DrawScenarioIdentity(game.random());

  MakeMember(t, 0, "勇者", 0);
  MakeMember(t, 1, "戦士", 0);
  MakeMember(t, 2, "僧侶", 1);
  // The size of 3 matches the three members seated above.
  t.party.Cell(party_field::kSize.cell) = 3;

  TestScenario scenario;
  scenario.floors.resize(static_cast<std::size_t>(floors));
  for (int f = 1; f <= floors; ++f) BuildFloor(scenario.floors[static_cast<std::size_t>(f - 1)], f, floors);
  return scenario;
}

// Lines are counted from 1. The failing line's message is rethrown with its number, and the lines
// before it stay applied.
void ApplyOverlay(Game& game, TestScenario& scenario, const std::string& overlay) {
  std::istringstream in(overlay);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    try {
      ApplyLine(game, scenario, StripComment(line));
    } catch (const std::exception& e) {
      throw std::runtime_error("overlay line " + std::to_string(number) + ": " + e.what());
    }
  }
}

// The scenario and character files come from the game's tables. Vector slot f is written as floor
// file f + 1.
void WriteTestScenario(Game& game, const TestScenario& scenario) {
  SaveScenarioFile(game);
  SaveCharacterFile(game);
  for (std::size_t f = 0; f < scenario.floors.size(); ++f) {
    const TestFloor& floor = scenario.floors[f];
    WriteFloorFile(game, static_cast<int>(f + 1), floor.cells, floor.settings, floor.messages);
  }
}

}  // namespace tavro::test
