// The miracle effect's parameters: the mode, the fixed miracle, the range of a random one
// and the offers the caster chooses from.
#include <algorithm>

#include "spell_editor_fixture.hpp"

namespace tavro {
namespace {

using test::SpellEditorTest;

class SpellMiracleTest : public SpellEditorTest {
 protected:
  // Magic spell 42 with the miracle effect chosen by key; its old parameters 7, 7, 7.
  void OpenMiracle(const std::string& answers) {
    Open(1, "24F" + answers);
    InUse(42);
    for (int c = 3; c <= 5; ++c) spells().Cell(42, c) = 7;
    game_->control(ca::kMiracleListMark) = 123;
  }
  bool MenuWaits() { return TextAt(22, 21, "どれを変更しますか ?") == "どれを変更しますか ?"; }
  bool Waits(const std::string& question) { return TextAt(19, 21, question) == question; }
  Number Mark() { return game_->control(ca::kMiracleListMark); }
  int ListDraws() {
    int draws = 0;
    for (const auto& [time, line] : writes_) draws += line == "0 0 6 1   モンスターをすべて消滅させる";
    return draws;
  }
};

TEST_F(SpellMiracleTest, TheModeIsTakenByItsBoxesAndStoredAtOnce) {
  const struct {
    std::string input;
    int mode;
  } cases[] = {
      {"{Click 24 431}", 1}, {"{Click 215 400}", 1}, {"{Click 216 400}", 2},
      {"{Click 424 400}", 2}, {"{Click 425 400}", 3}, {"{Click 616 399}", 3},
      {"{Click 23 410}{Click 617 410}{Click 300 398}042", 2},
  };
  for (const auto& c : cases) {
    OpenMiracle(c.input);
    EditUntilScriptEnds();
    EXPECT_EQ(spells().Cell(42, 3), static_cast<Number>(c.mode)) << c.input;
    EXPECT_EQ(spells().Cell(42, 4), 7) << c.input;
    EXPECT_TRUE(Waits(c.mode == 1 ? "奇跡の種類はどれにしますか ?" : c.mode == 2
                                                                    ? "選択範囲は何番目の奇跡からですか ?"
                                                                    : "何番目の奇跡までの中からですか ?"))
        << c.input;
  }
}

TEST_F(SpellMiracleTest, TheModeScreenShowsTheListWithoutBoxes) {
  OpenMiracle("");
  EditUntilScriptEnds();
  EXPECT_TRUE(Waits("奇跡の起き方はどれにしますか ?"));
  EXPECT_TRUE(DrawnText(8, 405, 13, "1  決まった１つが起こる   2  ランダムに起こる       3  １つを選択できる"));
  EXPECT_EQ(TextAt(0, 0, "1   モンスターをすべて消滅させる"), "1   モンスターをすべて消滅させる");
  // Every line offered: the mark was 1000 for the list.
  EXPECT_EQ(screen().GridColourAt(0, 0), 6);
  EXPECT_EQ(screen().DrawingColourAt(30, 9), 0);
  EXPECT_EQ(screen().DrawingColourAt(100, 426), 1);
}

TEST_F(SpellMiracleTest, AFixedMiracleIsAnyOfTheThirtyEight) {
  const struct {
    std::string input;
    int miracle;
  } cases[] = {
      {"1", 1}, {"j", 19}, {"^", 36}, {"Z", 35}, {"\\", 38},
      {"{Click 310 20}", 2}, {"{Click 321 0}", 19}, {"{Click 321 359}", 38}, {"{Click 100 323}", 18},
      // "0" is refused; clicks on no line are ignored.
      {"0{Click 321 360}{Click 100 324}@", 37},
      // An ability or a class the scenario does not use is taken all the same.
      {"B", 11}, {"L", 21},
  };
  for (const auto& c : cases) {
    OpenMiracle("1" + c.input);
    settings().Set(setting::AbilityInUseField(0), 0);
    game_->state.tables.classes.Set(2, class_field::kInUse, 0);
    EditUntilScriptEnds();
    EXPECT_EQ(Parameters(42), (std::array<Number, 3>{1, static_cast<Number>(c.miracle), 0})) << c.input;
    EXPECT_EQ(Mark(), 0) << c.input;
    EXPECT_TRUE(MenuWaits()) << c.input;
  }
}

TEST_F(SpellMiracleTest, LineagesRefuseEveryClassChange) {
  const struct {
    std::string input;
    int miracle;
  } cases[] = {
      {"JXYZ^{Click 400 0}{Click 400 323}@", 37},
      {"{Click 400 324}", 37},
      {"{Click 400 359}", 38},
      {"I", 18},
  };
  for (const auto& c : cases) {
    OpenMiracle("1" + c.input);
    settings().Set(setting::kSpellLineages, 1);
    EditUntilScriptEnds();
    EXPECT_EQ(spells().Cell(42, 4), static_cast<Number>(c.miracle)) << c.input;
  }
}

TEST_F(SpellMiracleTest, TheChoiceListBoxesTheMiraclesTheScenarioCanUse) {
  OpenMiracle("1");
  settings().Set(setting::AbilityInUseField(2), 0);
  game_->state.tables.classes.Set(4, class_field::kInUse, 0);
  EditUntilScriptEnds();
  const auto boxed = [&](int x, int row) {
    return screen().PlanePixel(x, 18 * row + 9) == platform::Screen::kDrawingColours[1];
  };
  // The text grid covers the boxes' insides where it holds a character: look past the texts.
  EXPECT_TRUE(boxed(290, 0));
  EXPECT_TRUE(boxed(290, 11));
  EXPECT_FALSE(boxed(290, 12));
  EXPECT_FALSE(boxed(290, 18));
  EXPECT_TRUE(boxed(610, 3));
  EXPECT_FALSE(boxed(610, 4));
  EXPECT_TRUE(boxed(610, 15));
  EXPECT_TRUE(boxed(610, 19));

  OpenMiracle("1");
  settings().Set(setting::kSpellLineages, 1);
  EditUntilScriptEnds();
  EXPECT_FALSE(boxed(610, 3));
  EXPECT_FALSE(boxed(610, 17));
  EXPECT_TRUE(boxed(610, 18));
  EXPECT_TRUE(boxed(290, 9));
}

TEST_F(SpellMiracleTest, ARandomMiracleNeedsARangeHoldingOneThatCanHappen) {
  const struct {
    std::string input;
    int lineages;
    std::array<Number, 3> stored;
  } cases[] = {
      {"{Click 100 0}{Click 400 19}", 0, {2, 1, 20}},
      // Abilities 0 and 1 unused: 11-12 is refused after the last answer, 11-13 taken.
      {"BCD", 0, {2, 11, 13}},
      // No class slot 0-9 in use: 34-35 is refused; only slot 14 in use: 33-34 is taken.
      {"YZ\\", 0, {2, 34, 38}},
      {"XY", 0, {2, 33, 34}},
      // The last must follow the first; 37 leaves only 38.
      {"@@\\", 0, {2, 37, 38}},
      // "0" and 38 are never a first miracle.
      {"0\\A{Click 100 0}B", 0, {2, 10, 11}},
      // With lineages no class change is an answer, yet 18-37 holds 37.
      {"JI^Y@", 1, {2, 18, 37}},
  };
  for (const auto& c : cases) {
    OpenMiracle("2" + c.input);
    settings().Set(setting::AbilityInUseField(0), 0);
    settings().Set(setting::AbilityInUseField(1), 0);
    settings().Set(setting::kSpellLineages, c.lineages);
    for (int slot = 0; slot < kClassCount; ++slot) {
      game_->state.tables.classes.Set(slot, class_field::kInUse, slot == 14 ? 1 : 0);
    }
    EditUntilScriptEnds();
    EXPECT_EQ(Parameters(42), c.stored) << c.input;
    EXPECT_EQ(Mark(), 0) << c.input;
    EXPECT_TRUE(MenuWaits()) << c.input;
  }
}

TEST_F(SpellMiracleTest, ARefusedRangeKeepsItsLastAnswerUntilTheNext) {
  OpenMiracle("2BC");
  settings().Set(setting::AbilityInUseField(0), 0);
  settings().Set(setting::AbilityInUseField(1), 0);
  EditUntilScriptEnds();
  EXPECT_EQ(Parameters(42), (std::array<Number, 3>{2, 11, 12}));
  EXPECT_TRUE(Waits("何番目の奇跡までの中からですか ?　　"));
}

TEST_F(SpellMiracleTest, ZeroRedrawsTheListOnlyAtTheFirstQuestion) {
  OpenMiracle("20");
  RecordWrites();
  EditUntilScriptEnds();
  // The mode screen, the range list, and once more after "0" at the first question.
  EXPECT_EQ(ListDraws(), 3);
  EXPECT_TRUE(Waits("選択範囲は何番目の奇跡からですか ?"));

  OpenMiracle("2A00");
  RecordWrites();
  EditUntilScriptEnds();
  EXPECT_EQ(ListDraws(), 2);
  EXPECT_TRUE(Waits("何番目の奇跡までの中からですか ?　　"));
}

TEST_F(SpellMiracleTest, TheCasterChoosesAmongOffersFromTheFirstMiracles) {
  const struct {
    std::string input;
    std::array<Number, 3> stored;
  } cases[] = {
      // A last miracle of 2 asks no count.
      {"2", {3, 2, 2}},
      {"353", {3, 3, 3}},
      // Up to 4: the box of 5 and its key are ignored.
      {"45{Click 400 200}{Click 300 200}", {3, 4, 4}},
      {"\\{Click 368 160}", {3, 38, 5}},
      {"\\{Click 432 224}", {3, 38, 5}},
      {"\\{Click 152 160}", {3, 38, 2}},
      // Ignored: beside and between the boxes, "1" and "6".
      {"\\{Click 151 200}{Click 433 200}{Click 300 159}{Click 300 225}{Click 223 200}{Click 217 200}16{Click 225 200}",
       {3, 38, 3}},
      // "0" and 1 are never a last miracle.
      {"01A2", {3, 10, 2}},
  };
  for (const auto& c : cases) {
    OpenMiracle("3" + c.input);
    EditUntilScriptEnds();
    EXPECT_EQ(Parameters(42), c.stored) << c.input;
    EXPECT_EQ(Mark(), 0) << c.input;
    EXPECT_TRUE(MenuWaits()) << c.input;
  }
}

TEST_F(SpellMiracleTest, TheCountBoxesStandUpToTheLastMiracle) {
  OpenMiracle("34");
  RecordWrites();
  EditUntilScriptEnds();
  EXPECT_EQ(TextAt(23, 17, "いくつの中から選択できますか ?"), "いくつの中から選択できますか ?");
  EXPECT_TRUE(DrawnText(136, 174, 13, " 2"));
  EXPECT_TRUE(DrawnText(280, 174, 13, " 4"));
  EXPECT_FALSE(DrawnText(352, 174, 13, " 5"));
  EXPECT_EQ(screen().PlanePixel(355, 220), platform::Screen::kDrawingColours[1]);
  EXPECT_EQ(screen().PlanePixel(400, 220), platform::Screen::kDrawingColours[0]);
  // The caster's choice has no first miracle: its range always begins at miracle 1.
  EXPECT_FALSE(Written("選択範囲は何番目の奇跡からですか ?"));
}

}  // namespace
}  // namespace tavro
