// The builder's items and monsters.
#include <initializer_list>
#include <utility>

#include "generator/build_stages.hpp"
#include "generator/random_draw.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Items 1-43 get names and records; the names loop starts at 1, so entry 0 of kItemNames is never
// written to the table.
constexpr int kBuiltItems = 43;
// Ten size words times 24 base names: m / 24 picks the size word (0-9) and m % 24 the base name,
// in both the naming and the monster records.
constexpr int kBuiltMonsters = 240;
constexpr int kPrefixedMonsters = 144;  // monsters 0-143 carry a size prefix, the rest a suffix

// Indexed by item number, so the item numbers used in BuildItems and in the party variant read
// directly as these names, such as 43 for "AMULET".
constexpr const char* kItemNames[kBuiltItems + 1] = {
    "",          "Broken Item", "FOOD",      "MAGIC BOMB", "SWORD",     "ARMOR",     "SHIELD",
    "SWORD -1",  "ARMOR -1",    "HELMET",    "GLOVES",     "SWORD +1",  "ARMOR +1",  "SHIELD +1",
    "HELMET +1", "SHOES",       "SHIELD -1", "HELMET -1",  "GLOVES -1", "GLOVES +1", "SWORD +2",
    "ARMOR +2",  "SHIELD +2",   "HELMET +2", "GLOVES +2",  "SHOES -1",  "SWORD -2",  "ARMOR -2",
    "SHIELD -2", "HELMET -2",   "GLOVES -2", "SHOES +1",   "SWORD +3",  "ARMOR +3",  "SHIELD +3",
    "HELMET +3", "SWORD +4",    "ARMOR +4",  "SHIELD +4",  "SWORD +5",  "ARMOR +5",  "HEALING RING",
    "MAP",       "AMULET"};

// The row that the builder leaves alone: its cells carry settings of other tables.
constexpr int kSkippedItemRow = 120;

// Pairs are written in list order, so a field named twice keeps its last value.
void SetFields(ItemTable& items, int item, std::initializer_list<std::pair<int, int>> fields) {
  for (const auto& [field, value] : fields) items.Cell(item, field) = static_cast<Number>(value);
}

// The grades of the armour pieces: each grade's price and find difficulty are the sword's of
// the same grade (plain, +1 .. +5).
struct Grade {
  int price;
  int difficulty;  // field 8; 0 leaves the field as it is
};
// Indexed by a piece's position in the list given to SetGradedPieces, so a list may hold at most
// six pieces; the prices and difficulties repeat those BuildItems gives items 4, 11, 20, 32, 36
// and 39.
constexpr Grade kGrades[] = {{50, 0}, {100, 2000}, {200, 4000}, {300, 6000}, {400, 8000}, {500, 9000}};

// One kind of armour piece: its items by grade from plain up, and field 0 of each.
void SetGradedPieces(ItemTable& items, std::initializer_list<std::pair<int, int>> item_and_field0) {
  // Counts the pieces already set, which makes it the grade of the current one.
  std::size_t grade = 0;
  for (const auto& [item, field0] : item_and_field0) {
    items.Cell(item, 0) = static_cast<Number>(field0);
    items.Cell(item, 14) = static_cast<Number>(kGrades[grade].price);
    if (kGrades[grade].difficulty > 0) items.Cell(item, 8) = static_cast<Number>(kGrades[grade].difficulty);
    ++grade;
  }
}

// Cursed pieces -1 and -2: armour class +1 and +2, prices 100 and 200.
void SetCursedPieces(ItemTable& items, int minus_one, int minus_two, int kind) {
  // The last digit of field 0 is the kind passed in, the same last digit as that kind's graded
  // pieces: kind 1 pairs with armour's 4901-4401, kind 3 with shields' 4903-4503.
  SetFields(items, minus_one, {{0, 15100 + kind}, {14, 100}});
  SetFields(items, minus_two, {{0, 15200 + kind}, {14, 200}});
}

}  // namespace

// Clearing item_names first leaves every row past 43 empty; each monster's name goes in column 0
// and column 1 is emptied.
void BuildItemAndMonsterNames(Game& game, const BuildState& build) {
  ScenarioTables& t = game.state.tables;
  t.item_names.Clear();
  for (int item = 1; item <= kBuiltItems; ++item) t.item_names.At(item, 0) = kItemNames[item];
  for (int m = 0; m < kBuiltMonsters; ++m) {
    const std::string& size = build.size_words[static_cast<std::size_t>(m / 24)];
    const std::string& base = build.base_monster_names[static_cast<std::size_t>(m % 24)];
    // Monster 150 takes size word 150 / 24 = 6, " Prince", and base 150 % 24 = 6, "Orc"; as 150 is
    // not below 144 the word follows, giving "Orc Prince".
    t.monster_names.At(m, 0) = m < kPrefixedMonsters ? size + base : base + size;
    t.monster_names.At(m, 1).clear();
  }
}

// Every row up to kLastItem except row 120 is first reset to the same defaults; the calls after
// that overwrite only the fields they name, so their order matters only where two of them touch
// one item.
void BuildItems(Game& game) {
  ItemTable& items = game.state.tables.items;
  for (int item = 0; item <= kLastItem; ++item) {
    if (item == kSkippedItemRow) continue;
    items.Cell(item, 0) = 5000;
    for (int f = 1; f <= 26; ++f) items.Cell(item, f) = 0;
    SetFields(items, item, {{5, 50}, {6, 5050}, {13, 100}});
  }
  // Row 0 gets the field 0 value that FOOD, MAGIC BOMB and MAP also take.
  items.Cell(0, 0) = 5006;
  SetFields(items, 2, {{0, 5006}, {11, 10002}, {14, 100}});
  SetFields(items, 3, {{0, 5006}, {8, 2000}, {11, 10003}, {14, 500}});
  SetFields(items, 4, {{0, 5000}, {4, 801}, {5, 250}, {6, 5254}, {14, 50}});
  SetFields(items, 11, {{0, 5000}, {4, 802}, {5, 250}, {6, 5355}, {8, 2000}, {14, 100}});
  SetFields(items, 20, {{0, 5000}, {4, 1003}, {5, 250}, {6, 5456}, {8, 4000}, {14, 200}});
  SetFields(items, 32, {{0, 5000}, {4, 1004}, {5, 250}, {6, 5557}, {8, 6000}, {14, 300}});
  SetFields(items, 36, {{0, 5000}, {4, 1206}, {5, 250}, {6, 5658}, {8, 8000}, {14, 400}});
  SetFields(items, 39, {{0, 5000}, {4, 1408}, {5, 250}, {6, 5860}, {8, 9000}, {14, 500}});
  // The cursed swords -1 and -2 keep field 5's default of 50 and take no find difficulty.
  SetFields(items, 7, {{0, 15000}, {4, 401}, {6, 5148}, {14, 100}});
  SetFields(items, 26, {{0, 15000}, {4, 201}, {6, 5146}, {14, 200}});
  // ARMOR through ARMOR +5; field 0 steps down by 100 a grade, 4901 to 4401.
  SetGradedPieces(items, {{5, 4901}, {12, 4801}, {21, 4701}, {33, 4601}, {37, 4501}, {40, 4401}});
  SetCursedPieces(items, 8, 27, 1);
  // Shields go up to +4, helmets below to +3 and gloves to +2, so each list is shorter and uses
  // only the first grades of kGrades.
  SetGradedPieces(items, {{6, 4903}, {13, 4803}, {22, 4703}, {34, 4603}, {38, 4503}});
  SetCursedPieces(items, 16, 28, 3);
  SetGradedPieces(items, {{9, 4902}, {14, 4802}, {23, 4702}, {35, 4602}});
  SetCursedPieces(items, 17, 29, 2);
  SetGradedPieces(items, {{10, 4904}, {19, 4804}, {24, 4704}});
  SetCursedPieces(items, 18, 30, 4);
  // SHOES and SHOES +1 are set directly instead: prices 50 and 100 like the first two grades, but
  // no find difficulty for the +1.
  SetFields(items, 15, {{0, 4907}, {6, 5052}, {7, 4}, {14, 50}});
  SetFields(items, 31, {{0, 4807}, {6, 5054}, {7, 4}, {14, 100}});
  SetFields(items, 25, {{0, 15107}, {14, 100}});
  SetFields(items, 41, {{0, 5005}, {5, 51}, {11, 1}});
  SetFields(items, 42, {{0, 5006}, {8, 9000}, {11, 41}, {14, 100}});
  // The amulet is the item that BuildSettings names in element 33 (value 43).
  SetFields(items, 43, {{0, 4005}, {4, 10000}, {5, 55}, {7, 11110}, {8, 10111}, {9, 11111}, {10, 11111},
                        {14, 10000}, {15, 10000}});
}

// Every monster's draws are taken in one fixed order (experience, doubling, then the field draws
// in field order), so moving a set call changes every later value drawn.
void BuildMonsters(Game& game, const BuildState& build) {
  MonsterTable& monsters = game.state.tables.monsters;
  platform::Random& random = game.random();
  const int d = build.difficulty;
  for (int m = 0; m < kBuiltMonsters; ++m) {
    // Same index as the base name, so base 18 is "Gorgon", 22 "Demon" and 23 "Dragon".
    const int base = m % 24;
    // Field 0 stores this minus 30000, an offset the party variant removes before doubling; with d
    // = 3 and monster 47 the draw is bounded by 47 / 12 = 3 and the value is 48 * (12 + draw).
    int experience = (m + 1) * (15 - d + RandomBelow(random, m / 12));
    // The doubling draw is made for every monster; Demons and Dragons double always.
    if (5 * random.Next() > 4 || base > 21) experience *= 2;
    // Monsters 0-3 are level 1, 4-6 level 2, then one level per eight: monster 7 is level 3, 14
    // level 4 and 239 level 32.
    const int level = m < 4 ? 1 : m < 7 ? 2 : (m - 6) / 8 + 3;
    // Monster 239 at difficulty 9 gets 23 + 9 + 1 = 33 faces.
    const int faces = m / 10 + d + 1;  // F: the die faces of every attack
    // Ranges from 0 for monsters 0-39 to 5 for 200-239.
    const int bonus = m / 40;          // B: the bonus of every attack
    // C: a dice count, drawn anew for each field that holds one.
    const auto dice = [&] { return RandomBelow(random, m / 60 + 1) + 1; };
    const auto set = [&](int field, int value) { monsters.Cell(m, field) = static_cast<Number>(value); };
    set(0, experience - 30000);
    set(1, ((level - 1) / 4 + 1) * 100 + faces);
    set(2, level * 100 + dice());
    set(3, (80 - level - RandomBelow(random, 3)) * 100 + bonus);
    set(4, (level + RandomBelow(random, 4) + d) * 100 + faces + (base == 18 ? 10000 : 0));
    // The same form as field 4's hundreds but with its own draw, so fields 4 and 5 may differ by
    // up to the draw's range.
    const int hit_die = level + RandomBelow(random, 4) + d;
    set(5, hit_die * 100 + dice() + (base == 20 ? 10000 : 0));
    set(6, 300 + bonus);
    set(7, 100 + faces);
    set(8, 100 + dice() + (base == 22 ? 10000 : 0));
    set(9, bonus + (base == 23 ? 1000 : 0));
    set(10, faces + (base == 21 ? 100 + m / 24 * 100 : 0));
    set(11, dice() + (base > 19 ? m / 24 * 100 : 0));
    set(12, 7100 + bonus);
    set(13, ((level + d) / 2 + 1) * 100 + faces);
    set(14, m / 16 * 100 + dice());
    set(15, (m / 16 + 15) * 100 + bonus + (base == 19 ? 10000 : 0));
    // Fields 16-25 start at zero; the party variant adds to fields 16, 17 and 18 on top of these.
    for (int f = 16; f <= 25; ++f) set(f, 0);
  }
}

}  // namespace tavro
