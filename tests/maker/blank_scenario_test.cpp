// The blank tables of a scenario made by hand.
#include <gtest/gtest.h>

#include "maker/blank_scenario.hpp"
#include "maker_fixture.hpp"
#include "test_scenario.hpp"

namespace tavro {
namespace {

// The blank tables written over a scenario that held other values.
struct BlankRun : test::MakerRun {
  explicit BlankRun(int floors) {
    test::TestScenario earlier = test::BuildTestScenario(*game, "X", 3);
    test::ApplyOverlay(*game, earlier, "Terms 0 OLD\nTerms 3 OLD INN\nClassNames 0 OLD\nSystemSettings 28 3\n");
    game->state.scenario_pin = 1234;
    tables().check_words[0] = 4567;
    game->state.maker.new_floor_count = floors;
    screen().Locate(0, 5);
    screen().Print("OLD SCREEN");
    FillBlankScenario(*game);
  }
};

TEST(BlankScenario, EveryTableOfTheNewScenario) {
  for (int floors : {1, 30}) {
    SCOPED_TRACE(floors);
    BlankRun run(floors);
    ScenarioTables& t = run.tables();
    GameState& state = run.game->state;
    EXPECT_EQ(run.screen().GridRow(5), "");  // the window is cleared for the files' creation
    EXPECT_EQ(state.scenario_pin, 1234);
    EXPECT_EQ(t.check_words[0], 4567);
    EXPECT_EQ(t.check_words[1], 0);
    EXPECT_EQ(state.terms[0], "");
    EXPECT_EQ(state.terms[3], "宿屋");
    EXPECT_EQ(state.terms[13], "靴");
    EXPECT_EQ(t.settings.Cell(28), floors);
    EXPECT_EQ(t.settings.Cell(33), 120);  // the quest item, unnamed
    EXPECT_EQ(t.item_names.At(120, 0), "");
    EXPECT_EQ(t.settings.Cell(2), 1);
    EXPECT_EQ(t.settings.Cell(62), 12060);
    for (int f = 0; f < 30; ++f) {
      EXPECT_EQ(t.floor_encounters.Cell(f, 0), 4);
      EXPECT_EQ(t.floor_encounters.Cell(f, 6), 0);
      EXPECT_EQ(t.floor_access_rules.Cell(f, 1), 0);
    }
    // Classes 0-3 in use, unnamed; 7 learns both schools from level 1; 0, 3 and 6 none.
    for (int k = 0; k < 15; ++k) {
      EXPECT_EQ(Mod(t.classes.Cell(k, 0), 10), k <= 3 ? 1 : 0) << k;
      EXPECT_EQ(t.class_names.At(k), "");
      EXPECT_EQ(t.classes.Cell(k, 12), 1000);
      EXPECT_EQ(t.classes.Cell(k, 17), 101);
      EXPECT_FLOAT_EQ(t.class_exp_factor[static_cast<std::size_t>(k)], 2);
    }
    for (int f = 13; f <= 16; ++f) {
      EXPECT_EQ(t.classes.Cell(7, f), 1);
      EXPECT_EQ(t.classes.Cell(0, f), 0);
      EXPECT_EQ(t.classes.Cell(3, f), 0);
      EXPECT_EQ(t.classes.Cell(6, f), 0);
    }
    EXPECT_EQ(t.classes.Cell(1, 13), 1);
    EXPECT_EQ(t.classes.Cell(1, 15), 0);
    for (int r = 0; r < 8; ++r) {
      EXPECT_EQ(t.races.Cell(r, 0), 0);
      EXPECT_EQ(t.races.Cell(r, 10), 80);
    }
    // Item 0 differs from the others in field 0 alone; item 1 is the only named item.
    for (int i = 1; i <= kLastItem; ++i) {
      auto row = t.items.Row(i);
      EXPECT_EQ(row[0], 5008) << i;
      row[0] = 5006;
      EXPECT_EQ(row, t.items.Row(0)) << i;
    }
    EXPECT_EQ(t.item_names.At(1, 0), "Broken Item");
    EXPECT_EQ(t.item_names.At(1, 1), "Broken Item");
    EXPECT_EQ(t.item_names.At(2, 0), "");
    // Every monster alike.
    for (int m = 1; m < kMonsterCount; ++m) EXPECT_EQ(t.monsters.Row(m), t.monsters.Row(0)) << m;
    EXPECT_EQ(t.monsters.Cell(0, 0), -29999);
    EXPECT_EQ(t.monsters.Cell(0, 12), 1100);
    EXPECT_EQ(t.monsters.Cell(0, 15), 1500);
    EXPECT_EQ(t.monsters.Cell(0, 30), 0);
    EXPECT_EQ(t.monster_names.At(3, 0), "");
    EXPECT_EQ(t.spells.Cell(40, 0), 1000);
    EXPECT_EQ(t.spells.Cell(40, 1), 1001);
    // A descent ages by 2 days: the tens of field 8 of treasure ranks 1-4 are 0.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(t.treasure_ranks.Cell(r, 8), 201);
    EXPECT_EQ(t.treasure_ranks.Cell(9, 7), 1);
    for (int c = 0; c < kCharacterCount; ++c) {
      EXPECT_EQ(t.character_names.At(c), "");
      EXPECT_EQ(t.characters.Cell(c, 6), -32000);
      EXPECT_EQ(t.characters.Cell(c, 0), 0);
    }
    EXPECT_EQ(t.party.Cell(0), 0);
    EXPECT_EQ(t.initial_shop_stock.Cell(0), 0);  // no map while walking
    EXPECT_EQ(t.shop_stock.At(0), 0);
    EXPECT_EQ(t.visited.Cell(1, 1, 0), 0);
  }
}

}  // namespace
}  // namespace tavro
