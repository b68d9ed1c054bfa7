// The per-floor encounter tables: the floors offered by the depth, the two table pages, the
// group counts, the monster ranges typed or picked on the monster list, and the attack levels.
#include "../editor_fixture.hpp"
#include "scenario/control_array.hpp"

namespace tavro::test {
namespace {

class EncounterTablesTest : public EditorTest {
 protected:
  Game& StartWithDepth(const std::string& script, int depth) {
    Game& game = Start(script);
    settings().Set(setting::kFloors, depth);
    return game;
  }
  FloorEncounters& encounters() { return tables().floor_encounters; }
  bool WaitsForFloor() {
    return !writes_.empty() && writes_.back().line.rfind("19 19 7 地下何階を変更しますか ?", 0) == 0;
  }
};

TEST_F(EncounterTablesTest, TheDepthDecidesTheFloorsAndTheSecondPage) {
  StartWithDepth("4", 9);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(3, 11, " 9"), " 9");
  EXPECT_EQ(TextAt(3, 12, "  "), "  ");
  EXPECT_EQ(screen().DrawingColourAt(22, 366), 0);  // no Z box
  EXPECT_EQ(TextAt(30, 0, "出現モンスター 0 "), "出現モンスター 0 ");
  for (const std::string& nothing : {std::string("A"), std::string("f"), std::string("Z"), Click(30, 220),
                                     Click(100, 400), Click(53, 60)}) {
    StartWithDepth("4" + nothing, 9);
    RecordWrites();
    EXPECT_FALSE(RunSystm());
    EXPECT_TRUE(WaitsForFloor()) << nothing;
  }
  // Depth 20: "Z" or its box shows floors 16-20 on rows 1-5, and again floors 1-15.
  for (const std::string& turn : {std::string("Z"), std::string("z"), Click(22, 366), Click(200, 431)}) {
    StartWithDepth("4" + turn, 20);
    EXPECT_FALSE(RunSystm());
    EXPECT_EQ(TextAt(30, 0, "出現モンスター 1 "), "出現モンスター 1 ") << turn;
    EXPECT_EQ(TextAt(3, 7, "20"), "20") << turn;
    EXPECT_EQ(TextAt(0, 7, "5"), "5") << turn;
  }
  for (const std::string& nothing : {Click(21, 400), Click(201, 400)}) {
    StartWithDepth("4" + nothing, 20);
    EXPECT_FALSE(RunSystm());
    EXPECT_EQ(TextAt(30, 0, "出現モンスター 0 "), "出現モンスター 0 ") << nothing;
  }
  StartWithDepth("4ZZ", 20);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(30, 0, "出現モンスター 0 "), "出現モンスター 0 ");
  // Floor 20 is key 5 of the second page.
  StartWithDepth("4Z5", 20);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(1, 21, "地下 20 階"), "地下 20 階");
  // A depth beyond 30 from a file offers floors 1-30.
  StartWithDepth("4Zf", 40);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(1, 21, "地下 30 階"), "地下 30 階");
  for (const std::string& leave : {std::string("0"), std::string("O"), std::string("o"), Click(312, 366),
                                   Click(600, 431)}) {
    StartWithDepth("4" + leave, 9);
    EXPECT_FALSE(RunSystm());
    EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ")) << leave;
  }
}

TEST_F(EncounterTablesTest, GroupCountsFallBackToCategoryOneAndGiveABlankFloorOneGroup) {
  StartWithDepth("4", 3);
  encounters().Cell(1, 0) = 3;  // floor 2: category 1 three groups, the others as category 1
  encounters().Cell(2, 0) = 0;  // floor 3: nothing
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(10, 4, " 3 "), " 3 ");
  EXPECT_EQ(TextAt(30, 4, " 3 "), " 3 ");
  EXPECT_EQ(TextAt(50, 4, " 3 "), " 3 ");
  EXPECT_EQ(TextAt(10, 5, " 0 "), " 0 ");
  EXPECT_EQ(TextAt(71, 5, "3     3"), "3     3");
  // Choosing a category of floor 3 gives it one group first; the fourth box too, the key 0 not.
  for (const auto& [leave, expected] : {std::pair{std::string("2"), 1}, {Click(600, 400), 1}, {std::string("0"), 0}}) {
    StartWithDepth("431" + leave, 3);
    encounters().Cell(2, 0) = 0;
    EXPECT_FALSE(RunSystm()) << leave;
    EXPECT_EQ(encounters().Cell(2, 0), expected) << leave;
  }
  // Category 2 shows category 1's count as its current one; the count is stored in its digit and
  // the category is asked again.
  StartWithDepth("421" "2" + Click(380, 420) + "3" "1", 3);
  encounters().Cell(1, 0) = 17003;
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_NE(FindWrite("22 63 6 現在  3 "), nullptr);
  EXPECT_EQ(encounters().Cell(1, 0), 17143);
  EXPECT_TRUE(Shows("どこを変更しますか ?"));
}

TEST_F(EncounterTablesTest, TypedRangesTakeTheWholeNumberFromTheFirstTo360) {
  StartWithDepth("412" "1" + Typed("0") + Typed("361") + Typed("x") + Typed("12.9") + Typed("11") + Typed("12"), 3);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(encounters().Get(0, encounter::FirstMonster(1)), 11);
  EXPECT_EQ(encounters().Get(0, encounter::LastMonster(1)), 11);  // a range of one monster
  EXPECT_TRUE(Wrote("Input 12 - 360"));
  StartWithDepth("412" "3" + Typed("1") + Typed("360"), 3);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(encounters().Get(0, encounter::FirstMonster(3)), 0);
  EXPECT_EQ(encounters().Get(0, encounter::LastMonster(3)), 359);
}

TEST_F(EncounterTablesTest, ClickedRangesArePickedOnTheMonsterList) {
  // First monster 5 on page 0; the last on page 1 (125) after one turn; one before the first
  // is refused. A click on the number left of a cell does nothing.
  const std::string category_one_by_click = "412" + Click(200, 400);
  StartWithDepth(category_one_by_click + Click(10, 72) + Click(60, 72) + Click(60, 36) + Click(100, 400) +
                     Click(60, 72),
                 3);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(encounters().Get(0, encounter::FirstMonster(1)), 4);
  EXPECT_EQ(encounters().Get(0, encounter::LastMonster(1)), 124);
  EXPECT_TRUE(Wrote("（キーボード入力はできません）"));
  // The pages cycle 1-120, 121-240, 241-360, 1-120; column 5's right edge picks its monster.
  StartWithDepth(category_one_by_click + Click(100, 400) + Click(100, 400) + Click(100, 400) + "5" +
                     Click(638, 359),
                 3);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(encounters().Get(0, encounter::FirstMonster(1)), 119);
  EXPECT_EQ(game_->control(ca::kListPage), 0);
  // The notice is for category 1 only.
  StartWithDepth("412" + Click(340, 400), 3);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Wrote("出現するモンスターは何番からですか ?"));
  EXPECT_FALSE(Wrote("（キーボード入力はできません）"));
}

}  // namespace
}  // namespace tavro::test
