// The builder: its two screens, the values of the built tables for one adventurer and for a
// party of six at both ends of the difficulty, its progress and end lines, and its files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../maker/maker_fixture.hpp"
#include "data_files/floor_file.hpp"
#include "data_files/scramble.hpp"
#include "data_files/value_line.hpp"
#include "generator/floor_grid.hpp"
#include "generator/rpgmake.hpp"
#include "places/maker_floor_file.hpp"

namespace tavro {
namespace {

constexpr int kOneAdventurer = 8;
constexpr int kPartyOfSix = 7;

// A build in its own folder under prefix "B", the screens answered by `keys`.
struct Build : test::MakerRun {
  Build(int mode, const std::string& keys, std::uint32_t seed = 7) : MakerRun(keys) {
    game->state.scenario_prefix = "B";
    control(ca::kMenuChoice) = static_cast<Number>(mode);
    game->random().Seed(seed);
    RPGMAKE(*game);
  }
  Number Setting(int e) { return tables().settings.Cell(e); }
  Number Monster(int m, int f) { return tables().monsters.Cell(m, f); }
  Number Item(int i, int f) { return tables().items.Cell(i, f); }
  Number Record(int r, int f) { return tables().characters.Cell(r, f); }
  Number Treasure(int r, int f) { return tables().treasure_ranks.Cell(r, f); }
};

int Digits(Number value, int k, int w) { return DigitField(value, k, w); }

TEST(BuilderScreens, FloorBoxesTakeTheirOutlinesAndKeysInEitherCase) {
  const struct {
    int x, y;
    std::optional<int> floors;
  } clicks[] = {
      {19, 110, 1}, {78, 155, 1}, {18, 130, {}}, {79, 130, {}}, {40, 109, {}}, {40, 156, {}},
      {99, 164, 10}, {579, 155, 8}, {99, 272, 26}, {419, 317, 30}, {499, 272, {}}, {600, 300, {}},
  };
  for (const auto& c : clicks) EXPECT_EQ(FloorCountAtClick(kBuilderFloorGrid, c.x, c.y), c.floors) << c.x << "," << c.y;
  const struct {
    const char* key;
    std::optional<int> floors;
  } keys[] = {{"1", 1}, {"9", 9}, {"A", 10}, {"a", 10}, {"U", 30}, {"u", 30}, {"0", {}}, {"V", {}}, {"Z", {}}, {"+", {}}};
  for (const auto& k : keys) EXPECT_EQ(FloorCountForKey(k.key), k.floors) << k.key;
}

TEST(BuilderScreens, DifficultyBoxesAndTheBandLeftOfThem) {
  const struct {
    int x, y;
    std::optional<int> difficulty;
  } clicks[] = {
      {49, 373, 0}, {0, 418, 0}, {49, 372, {}}, {49, 419, {}}, {50, 400, {}}, {51, 400, {}},
      {52, 400, 1}, {97, 400, 1}, {98, 400, {}}, {116, 400, 2}, {609, 400, 9}, {610, 400, {}},
  };
  for (const auto& c : clicks) EXPECT_EQ(DifficultyAtClick(c.x, c.y), c.difficulty) << c.x << "," << c.y;
  EXPECT_EQ(DifficultyForKey("0"), 0);
  EXPECT_EQ(DifficultyForKey("9"), 9);
  EXPECT_EQ(DifficultyForKey("a"), std::nullopt);
}

TEST(BuilderScreens, BothScreensThenTheProgressAndTheEndMessage) {
  // A click outside every box and an ignored key first; then 2 floors by a click on box 2's
  // corner, difficulty 0 by a click left of the boxes.
  Build b(kOneAdventurer, "{Click 90 200}V{Click 99 110}{Shot screens}{Click 10 400}");
  EXPECT_TRUE(b.Wrote(15, 1, "ＴＡＶＲＯ シナリオメーカー  for WINDOWS 95以降", 4));
  EXPECT_TRUE(b.Wrote(25, 4, "迷宮は地下何階までですか ?", 7));
  EXPECT_TRUE(b.Wrote(1, 7, "1", 6));
  EXPECT_TRUE(b.Wrote(1, 10, "9", 6));
  EXPECT_TRUE(b.Wrote(51, 16, "U", 6));
  EXPECT_TRUE(b.Wrote(32, 19, "難易度は ?", 7));
  EXPECT_TRUE(b.Wrote(23, 3, "ただいま ＳＹＳＴＥＭ ＤＡＴＡ 作成中", 6));
  EXPECT_TRUE(b.Wrote(25, 6, "作成終了 ＳＡＶＥします", 6));
  EXPECT_TRUE(b.Wrote(23, 6, "地下  1 階 ＭＡＰ ＤＡＴＡ 作成中", 6));
  EXPECT_TRUE(b.Wrote(23, 7, "地下  2 階 ＭＡＰ ＤＡＴＡ 作成中", 6));
  EXPECT_TRUE(b.Wrote(25, 8, "作成終了 ＳＡＶＥします", 6));
  EXPECT_TRUE(b.Wrote(25, 9, "すべて終了しました", 6));
  EXPECT_EQ(b.tables().settings.Cell(28), 2);
  EXPECT_EQ(b.Setting(1), 2);  // difficulty 0
  EXPECT_EQ(b.control(ca::kFileLayout), 2);
  // The numbers, four times wide and twice high: from 10 on 16 units left of the column,
  // so that the digits stand centred in the box; no box for difficulty 0.
  EXPECT_TRUE(b.ShotHas("screens", "0 115 4 2 13  1"));
  EXPECT_TRUE(b.ShotHas("screens", "384 277 4 2 13  30"));
  EXPECT_TRUE(b.ShotHas("screens", "27 378 4 2 13  1"));
  EXPECT_TRUE(b.ShotHas("screens", "539 378 4 2 13  9"));
}

TEST(BuilderScreens, TheEndMessageStandsTwoRowsBelowTheLastFloorsLine) {
  const struct {
    const char* keys;
    int end_row;
    bool row_below_blanked;
  } cases[] = {{"F0", 22, false}, {"T0", 21, true}, {"E0", 21, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Build b(kOneAdventurer, c.keys);
    EXPECT_TRUE(b.Wrote(25, c.end_row, "すべて終了しました", 6));
    EXPECT_EQ(b.Wrote(10, c.end_row + 1, std::string(64, ' ')), c.row_below_blanked);
  }
}

TEST(Builder, OneAdventurerAtDifficultyZeroAndNine) {
  for (int d : {0, 9}) {
    SCOPED_TRACE(d);
    Build b(kOneAdventurer, "A" + std::to_string(d));  // 10 floors
    ScenarioTables& t = b.tables();
    EXPECT_EQ(b.game->state.scenario_pin, 0);
    EXPECT_EQ(b.game->state.terms[0], "謎の迷宮");
    EXPECT_EQ(b.game->state.terms[13], "靴");
    EXPECT_EQ(b.Setting(1), d == 0 ? 2 : 20);
    EXPECT_EQ(b.Setting(67), d == 0 ? 15 : 33);
    EXPECT_EQ(b.Setting(73), d == 0 ? 10 : 19);
    EXPECT_EQ(b.Setting(74), 101);
    EXPECT_EQ(b.Setting(28), 10);
    EXPECT_FLOAT_EQ(t.class_exp_factor[0], d == 0 ? 1.55f : 2.0f);
    EXPECT_EQ(t.class_names.At(0), "冒険者");
    EXPECT_EQ(t.classes.Cell(0, 0), 10001);
    EXPECT_EQ(t.classes.Cell(1, 0), 1000);
    EXPECT_EQ(t.classes.Cell(7, 17), 288);
    // Gold of rank 1 and 16 alike: 2 dice of 6 faces at difficulty 0, of 2 at 9.
    EXPECT_EQ(b.Treasure(0, 0), d == 0 ? 602 : 202);
    EXPECT_EQ(b.Treasure(15, 0), b.Treasure(0, 0));
    EXPECT_EQ(b.Treasure(15, 7), d == 0 ? 3421 : 2521);  // chance 34 %, items 2-22 at 0
    EXPECT_EQ(b.Treasure(25, 7), 0);                     // beyond the 10 floors' chests
    EXPECT_EQ(b.Treasure(0, 8), 0);                      // descent aging 2 days
    // Encounters: floor 1 meets monsters 0-7, floor 2 0-15, floor 30 224-239.
    EXPECT_EQ(t.floor_encounters.Cell(0, 2), 7);
    EXPECT_EQ(t.floor_encounters.Cell(1, 1), 0);
    EXPECT_EQ(t.floor_encounters.Cell(1, 6), 15);
    EXPECT_EQ(t.floor_encounters.Cell(29, 3), 224);
    EXPECT_EQ(t.spell_names.At(41), "MAPPING");
    EXPECT_EQ(t.spells.Cell(3, 2), 6);
    // Monster 0: "Mini Goblin", level 1, one attack of one die of 1 + d faces.
    EXPECT_EQ(t.monster_names.At(0, 0), "Mini Goblin");
    EXPECT_EQ(Digits(b.Monster(0, 2), 2, 3), 1);
    EXPECT_EQ(Digits(b.Monster(0, 1), 2, 1), 1);
    EXPECT_EQ(Digits(b.Monster(0, 1), 0, 2), 1 + d);
    const Number experience0 = b.Monster(0, 0) + 30000;
    EXPECT_TRUE(experience0 == 15 - d || experience0 == 2 * (15 - d)) << experience0;
    const int armour0 = Digits(b.Monster(0, 3), 2, 2) - 70;
    EXPECT_TRUE(armour0 >= 7 && armour0 <= 9) << armour0;
    EXPECT_EQ(Digits(b.Monster(0, 14), 2, 2) + 1, 1);
    EXPECT_EQ(Digits(b.Monster(0, 15), 2, 2) + 1, 16);
    // Monster 239: "Dragon Emperor", level 32, 8 attacks of 1-4 dice of 24 + d faces + 5,
    // experience always doubled, fire breath, 9 hit points a round, ranks 15 and 30.
    EXPECT_EQ(t.monster_names.At(239, 0), "Dragon Emperor");
    EXPECT_EQ(t.monster_names.At(144, 0), "Goblin Prince");
    EXPECT_EQ(t.monster_names.At(143, 0), "Great Dragon");
    EXPECT_EQ(Digits(b.Monster(239, 2), 2, 3), 32);
    EXPECT_EQ(Digits(b.Monster(239, 1), 2, 1), 8);
    for (int attack = 1; attack <= 5; ++attack) {
      EXPECT_EQ(Digits(b.Monster(239, 3 * attack - 2), 0, 2), 24 + d);
      const int dice = Digits(b.Monster(239, 3 * attack - 1), 0, 2);
      EXPECT_TRUE(dice >= 1 && dice <= 4) << dice;
      EXPECT_EQ(Digits(b.Monster(239, 3 * attack), 0, 2), 5);
    }
    EXPECT_EQ(Digits(b.Monster(239, 16), 0, 2), 0);  // the sixth attack has no dice
    const Number experience239 = b.Monster(239, 0) + 30000;
    EXPECT_TRUE(std::fmod(experience239, 480) == 0 && experience239 >= 480 * (15 - d) &&
                experience239 <= 480 * (15 - d + 18))
        << experience239;
    EXPECT_EQ(Digits(b.Monster(239, 9), 3, 1), 1);
    EXPECT_EQ(Digits(b.Monster(239, 11), 2, 2), 9);
    EXPECT_EQ(Digits(b.Monster(239, 14), 2, 2) + 1, 15);
    EXPECT_EQ(Digits(b.Monster(239, 15), 2, 2) + 1, 30);
    EXPECT_EQ(Digits(b.Monster(6, 2), 2, 3), 2);
    EXPECT_EQ(Digits(b.Monster(7, 2), 2, 3), 3);
    // The vampire of 237 drains no level but paralyses (the addition of 1000 carries).
    EXPECT_EQ(Digits(b.Monster(237, 10), 2, 1), 0);
    EXPECT_EQ(Digits(b.Monster(237, 10), 3, 1), 1);
    // Items: 43 named, the rest unnamed and free; item 1 breaks into itself.
    EXPECT_EQ(t.item_names.At(43, 0), "AMULET");
    EXPECT_EQ(t.item_names.At(44, 0), "");
    EXPECT_EQ(b.Item(1, 14), 0);
    EXPECT_EQ(Digits(b.Item(1, 13), 2, 3), 1);
    EXPECT_EQ(b.Item(200, 0), 5000);
    EXPECT_EQ(b.Item(120, 0), 0);  // the row the builder leaves alone
    EXPECT_EQ(b.Item(43, 0), 4005);
    EXPECT_EQ(b.Item(33, 14), 300);
    EXPECT_EQ(b.Item(33, 8), 6000);
    // The adventurer: 25 - d hit points, every ability 19 - d, 10000 experience at 0.
    EXPECT_EQ(t.character_names.At(0), "勇者");
    EXPECT_EQ(b.Record(0, 4), 25 - d);
    EXPECT_EQ(b.Record(0, 5), 25 - d);
    EXPECT_EQ(b.Record(0, 12), (19 - d) * 101);
    EXPECT_EQ(t.purse.At(0, 0), d == 0 ? 10000 : 0);
    EXPECT_EQ(t.purse.At(0, 1), 0);
    EXPECT_EQ(b.Record(0, 16), 11005);
    for (int r = 1; r < kCharacterCount; ++r) {
      EXPECT_EQ(b.Record(r, 0), 25000);
      EXPECT_EQ(b.Record(r, 2), 500);
      EXPECT_EQ(t.character_names.At(r), "");
    }
    EXPECT_EQ(t.party.Cell(0), 1);
    EXPECT_EQ(t.party.Cell(1), 1);
    EXPECT_EQ(t.shop_stock.At(0), 777);
    EXPECT_EQ(t.initial_shop_stock.Cell(0), 1);
    EXPECT_EQ(t.shop_stock.At(3), 9999);
    EXPECT_EQ(t.shop_stock.At(4), 0);
    // The builder's check sums stand in the records' MemberCheckDigits, as written.
    EXPECT_EQ(Digits(b.Record(0, 9), 0, 3), MemberCheckSum(t, 0));
    // The two keys in memory are the files' clear first words: the character file's item 4
    // and the scenario file's item 10.
    EXPECT_EQ(b.game->state.editor[ep::kArgument], std::stof(b.Lines("B-C2.DAT")[20 + 20 * 40 + 20 * 6]));
    EXPECT_EQ(b.Setting(0), std::stof(b.Lines("B-S2.DAT")[1001]));
  }
}

TEST(Builder, PartyOfSixAtDifficultyZeroAndNine) {
  for (int d : {0, 5, 6, 9}) {
    SCOPED_TRACE(d);
    Build b(kPartyOfSix, "U" + std::to_string(d));  // 30 floors
    ScenarioTables& t = b.tables();
    EXPECT_EQ(b.Setting(26), d > 5 ? 0 : 1);
    EXPECT_EQ(b.Setting(69), 508 - d / 2);
    EXPECT_EQ(b.Setting(39), 2);
    EXPECT_EQ(b.Treasure(15, 7), 3382 - 100 * d);
    EXPECT_EQ(b.Treasure(3, 9), d == 0 ? 0 : 11111);
    EXPECT_EQ(b.Treasure(3, 10), d == 0 ? 0 : 10000);
    EXPECT_EQ(t.class_names.At(3), "盗族");
    EXPECT_EQ(t.classes.Cell(1, 14), 2);
    EXPECT_EQ(t.trap_names.At(5), "警報");
    EXPECT_EQ(t.chest_traps.Cell(6, 0), 180);
    EXPECT_EQ(t.chest_traps.Cell(5, 0), 151);
    EXPECT_EQ(t.spell_names.At(18), "LEVELREST0RATION");
    EXPECT_EQ(t.spells.Cell(58, 0), 1);
    EXPECT_EQ(t.spells.Cell(58, 1), 9);
    EXPECT_EQ(t.item_names.At(3, 0), "MEDICINE");
    EXPECT_EQ(b.Item(43, 11), 16);
    EXPECT_EQ(b.Item(39, 1), 1110);
    EXPECT_EQ(t.party.Cell(0), 6);
    EXPECT_EQ(t.party.Cell(6), 6);
    const int ability = 19 - d;
    const char* names[] = {"Fighter1", "Fighter2", "Fighter3", "Cleric", "Thief", "Wizard"};
    for (int r = 0; r < 6; ++r) {
      EXPECT_EQ(t.character_names.At(r), names[r]);
      EXPECT_EQ(b.Record(r, 4), 25 - d);
      EXPECT_EQ(t.purse.At(r, 1), 300 - 10 * d);
      EXPECT_EQ(t.purse.At(r, 0), d == 0 ? 10000 : 0);
      for (int slot = 14; slot <= 21; ++slot) EXPECT_EQ(b.Record(r, slot), 0);
    }
    // The key ability of each class is raised to 12; its pair keeps 19 - d.
    const int key = std::max(ability, 12);
    EXPECT_EQ(b.Record(0, 10), key * 100 + ability);
    EXPECT_EQ(b.Record(3, 11), ability * 100 + key);
    EXPECT_EQ(b.Record(4, 12), ability * 100 + key);
    EXPECT_EQ(b.Record(5, 11), key * 100 + ability);
    EXPECT_EQ(b.Record(3, 24), 11);
    EXPECT_EQ(t.purse.At(5, 5), 2);
    for (int r = 6; r < kCharacterCount; ++r) {
      EXPECT_EQ(b.Record(r, 0), 0);
      EXPECT_EQ(t.character_names.At(r), "");
    }
    EXPECT_EQ(t.shop_stock.At(6), 9999);
    EXPECT_EQ(t.shop_stock.At(42), 0);
    // Monsters: the Demons' spell level runs into the critical-hit digit, a Slug's poison
    // digit reaches 2, the Dragon of 239 evades 129 % and monster 0 is its own companion.
    EXPECT_EQ(Digits(b.Monster(166, 8), 4, 1), 2);
    EXPECT_EQ(Digits(b.Monster(166, 8), 3, 1), 1);
    EXPECT_EQ(Digits(b.Monster(238, 8), 3, 1), 5);
    EXPECT_EQ(Digits(b.Monster(20, 5), 4, 1), 2);
    EXPECT_EQ(Digits(b.Monster(239, 16), 2, 3), 129);
    EXPECT_EQ(Digits(b.Monster(140, 18), 2, 3), 100);
    EXPECT_EQ(Digits(b.Monster(0, 17), 2, 3), 0);
    EXPECT_EQ(Digits(b.Monster(19, 15), 4, 1), 0);  // the Faerie no longer bars flight
    EXPECT_EQ(t.floor_encounters.Cell(1, 0), 2);
    EXPECT_EQ(t.floor_encounters.Cell(29, 0), 4);
  }
}

// Every floor of a build, read back through the maker's own floor reader.
struct FloorChain {
  Square up;
  std::optional<Square> down;
  std::optional<Square> goal;
};
FloorChain ReadBuiltFloor(Build& b, int floor) {
  b.game->state.maker.edit_floor = floor;
  EXPECT_TRUE(ReadFloorFile(*b.game)) << floor;
  const MapCells& cells = b.tables().map_cells;
  FloorChain chain;
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      switch (FeatureCodeAt(cells, x, y, 0)) {
        case feature::kUpStairs: chain.up = {x, y}; break;
        case feature::kDownStairs: chain.down = Square{x, y}; break;
        case feature::kMonsterOnce: chain.goal = Square{x, y}; break;
        default: break;
      }
      for (int layer = 4; layer < kLayerCount; ++layer) EXPECT_EQ(cells.Cell(x, y, layer), 0);
    }
  }
  EXPECT_EQ(b.tables().floor_settings, (FloorSettings{0, 0, 0, 0}));
  for (const std::string& message : b.game->state.maker.floor_messages) EXPECT_EQ(message, std::string(28, ' '));
  return chain;
}

TEST(Builder, TheFloorsChainByTheirStairsToTheGoal) {
  for (int floors : {1, 30}) {
    SCOPED_TRACE(floors);
    Build b(kPartyOfSix, floors == 1 ? "19" : "U9");
    Square expected_up{0, 0};
    for (int f = 1; f <= floors; ++f) {
      SCOPED_TRACE(f);
      const FloorChain chain = ReadBuiltFloor(b, f);
      const MapCells& cells = b.tables().map_cells;
      EXPECT_EQ(chain.up, expected_up);
      EXPECT_EQ(FeatureParameter(cells, chain.up.x, chain.up.y, 0, 2), expected_up.x);
      EXPECT_EQ(FeatureParameter(cells, chain.up.x, chain.up.y, 0, 3), expected_up.y);
      if (f < floors) {
        ASSERT_TRUE(chain.down);
        EXPECT_FALSE(chain.goal);
        EXPECT_EQ(FeatureParameter(cells, chain.down->x, chain.down->y, 0, 2), chain.down->x);
        EXPECT_EQ(FeatureParameter(cells, chain.down->x, chain.down->y, 0, 3), chain.down->y);
        expected_up = *chain.down;
      } else {
        EXPECT_FALSE(chain.down);
        ASSERT_TRUE(chain.goal);
        const Square g = *chain.goal;
        EXPECT_EQ(FeatureParameter(cells, g.x, g.y, 0, 1), 8 * floors - 1);
        EXPECT_EQ(FeatureParameter(cells, g.x, g.y, 0, 2), 43);
        EXPECT_EQ(FeatureParameter(cells, g.x, g.y, 0, 3), 42);
      }
      EXPECT_TRUE(b.Exists("B-" + HexFileNumber(f) + "F2.DAT"));
    }
    EXPECT_FALSE(b.Exists("B-" + HexFileNumber(floors + 1) + "F2.DAT"));
    EXPECT_TRUE(b.Exists("B-S2.DAT"));
    EXPECT_TRUE(b.Exists("B-C2.DAT"));
  }
}

TEST(Builder, TheScenarioFileCarriesTheNamesInTheirLines) {
  Build b(kOneAdventurer, "20");
  const std::vector<std::string> lines = b.Lines("B-S2.DAT");
  ASSERT_EQ(lines.size(), 26211u);
  EXPECT_EQ(lines[0], "謎の迷宮");
  EXPECT_EQ(lines[1], "居酒屋");
  EXPECT_EQ(lines[12], "持ち物");
  EXPECT_EQ(lines[13], "RETURN");    // spell 1
  EXPECT_EQ(lines[101], "冒険者");    // class 0
  EXPECT_EQ(lines[133], "Broken Item");
  EXPECT_EQ(lines[134], "");          // no unidentified names
  EXPECT_EQ(lines[373], "Mini Goblin");
  EXPECT_EQ(lines[6546], "靴");       // Terms 13
  EXPECT_EQ(b.Lines("B-C2.DAT")[0], "勇者");
  EXPECT_EQ(b.Lines("B-C2.DAT").size(), 3953u);
  EXPECT_EQ(b.Lines("B-1F2.DAT").size(), 3487u);
}

}  // namespace
}  // namespace tavro
