// The class editor's page one: the class choice, use, name, required abilities and the sex
// limit. (The test scenario's slots 1-4 are in use; records 0 and 1 hold class slot 0.)
#include "../editor_fixture.hpp"

namespace tavro::test {
namespace {

class ClassEditorTest : public EditorTest {
 protected:
  int Field(int slot, int field) const {
    return ToInteger(game_->state.tables.classes.Cell(slot, field));
  }
};

TEST_F(ClassEditorTest, TheClassChoiceAnswersOnItsStripRightOfTheDrawnBoxes) {
  struct Case {
    std::string input;
    const char* editing;  // nullptr: still choosing
  };
  const Case cases[] = {
      {Click(140, 80), nullptr},  // on the first class's drawn box, left of the strip
      {Click(250, 80), "(現在 CLASS1 を変更中)"},
      {Click(145, 80), nullptr},
      {Click(146, 80), "(現在 CLASS1 を変更中)"},
      {Click(254, 80), "(現在 CLASS1 を変更中)"},
      {Click(255, 80), nullptr},
      {Click(200, 71), nullptr},
      {Click(200, 89), "(現在 CLASS1 を変更中)"},
      {Click(200, 90), "(現在 CLASS2 を変更中)"},
      {Click(200, 341), "(現在 CLASS15 を変更中)"},
      {"f", "(現在 CLASS15 を変更中)"},
      {"9", "(現在 CLASS9 を変更中)"},
      {"G", nullptr},
      {"x", nullptr},
  };
  for (const Case& c : cases) {
    Start("5" + c.input);
    EXPECT_FALSE(RunSystm()) << c.input;
    if (c.editing == nullptr) {
      EXPECT_TRUE(Shows("どのクラスを変更しますか ?")) << c.input;
    } else {
      EXPECT_EQ(TextAt(40, 20, c.editing), c.editing) << c.input;
      // Names only: no keys and no boxes while a class is edited.
      EXPECT_EQ(TextAt(15, 4, " "), " ") << c.input;
      EXPECT_EQ(screen().DrawingColourAt(130, 72), 0) << c.input;
    }
  }
}

TEST_F(ClassEditorTest, ThePageSwitchAndTheWayBack) {
  Start("5g");
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("G  クラス(1)へ    0     戻る"));
  EXPECT_TRUE(Shows("初期値"));
  Start("5" + Click(184, 405) + "G");
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("G  クラス(2)へ    0     戻る"));
  EXPECT_TRUE(Shows("基準値"));
  // "0" of the class choice returns to the menu, "O" and "o" as well.
  for (const std::string& back : {std::string("0"), std::string("O"), std::string("o"), Click(324, 405)}) {
    Start("5" + back);
    EXPECT_FALSE(RunSystm()) << back;
    EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ")) << back;
  }
  // Item 6 opens page two's table even after page one was shown.
  Start("5G06");
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("G  クラス(1)へ    0     戻る"));
  EXPECT_TRUE(Shows("初期値"));
}

TEST_F(ClassEditorTest, SwitchingOffAClassThatACharacterHoldsIsRefusedForOneSecond) {
  Start("51" "1");
  // A dead character counts as well.
  tables().characters.Set(0, character_field::kStatus, status::kDead);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Field(0, 0) % 10, 1);
  const Write* refusal = FindWrite("22 9 3 そのクラスのキャラクターが存在するので不使用にはできません");
  ASSERT_NE(refusal, nullptr);
  const Write* next = FindWrite("19 0 ", static_cast<std::size_t>(refusal - writes_.data()) + 1);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->time - refusal->time, 100);
}

TEST_F(ClassEditorTest, ClassesWithoutCharactersSwitchBothWays) {
  Start("5" "4" "1" "0" "5" "1" "0");
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(Field(3, 0), 10 + 0);  // slot 3: thief skill, switched off
  EXPECT_EQ(Field(4, 0), 11000 + 1);  // slot 4: combat and holy, switched on
  // On page one a class not in use offers items 1 and 0 only; "2" waits.
  Start("5" "5" "2");
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("(現在 CLASS5 を変更中)"));
  EXPECT_FALSE(Shows("新しい名称は ?"));
}

TEST_F(ClassEditorTest, NamesAreCutToTwelveBytesWithoutAHalfCharacter) {
  struct Case {
    std::string reply;
    std::string name;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKLM", "ABCDEFGHIJKL"},
      {"ABCDEFGHIJK剣", "ABCDEFGHIJK"},  // the twelfth byte would be half of 剣
      {"剣士", "剣士"},
      {"", "CLASS1"},                       // an empty reply keeps the name
      {"  A,B", "A"},                       // one data-file item
  };
  for (const Case& c : cases) {
    Start("512" + Typed(c.reply));
    EXPECT_FALSE(RunSystm()) << c.reply;
    EXPECT_EQ(tables().class_names.At(0), c.name) << c.reply;
    EXPECT_EQ(TextAt(17, 4, c.name), c.name) << c.reply;
  }
  // A class without a name asks until it has one.
  Start("512" + Typed("") + "{Shot again}" + Typed("僧"));
  tables().class_names.At(0).clear();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(tables().class_names.At(0), "僧");
}

TEST_F(ClassEditorTest, RequiredAbilitiesTypedAfterAKeyKeepTheirFraction) {
  Start("513" "2" + Typed("0") + Typed("41") + Typed("abc") + Typed("12.5") + "0");
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(tables().classes.Cell(0, 2), 12.5f);
  EXPECT_EQ(TextAt(34, 4, "13"), "13");  // shown rounded in its two places
  // Play compares the whole ability with the minimum as stored: 12 fails, 13 passes.
  ClassCandidate candidate;
  candidate.abilities.fill(20);
  candidate.abilities[1] = 12;
  EXPECT_FALSE(ClassOpen(tables(), candidate, 0));
  candidate.abilities[1] = 13;
  EXPECT_TRUE(ClassOpen(tables(), candidate, 0));
}

TEST_F(ClassEditorTest, RequiredAbilitiesClickedAfterAClickComeFromFortyBoxes) {
  struct Case {
    int x, y;
    int value;  // 0: ignored, the next click (value 7) decides
  };
  const Case cases[] = {
      {10, 400, 1}, {30, 400, 1}, {32, 400, 2}, {30, 414, 21}, {625, 420, 40},
      {31, 400, 0},  // between the first two columns
      {10, 395, 0},  // above the boxes
  };
  for (const Case& c : cases) {
    // Ability 3 by click (the hand becomes click), then the value.
    Start("51" "3" + Click(340, 390) + "7" + Click(c.x, c.y) + Click(32 * 6 + 10, 400) + "0");
    EXPECT_FALSE(RunSystm()) << c.x << "," << c.y;
    EXPECT_EQ(tables().classes.Cell(0, 3), static_cast<Number>(c.value == 0 ? 7 : c.value))
        << c.x << "," << c.y;
  }
}

TEST_F(ClassEditorTest, AnAbilityNotInUseCannotBeChosen) {
  Start("513" "4" "{Shot refused}");
  settings().Set(setting::AbilityInUseField(3), 0);
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("どの能力値を変更しますか ?"));
}

TEST_F(ClassEditorTest, TheSexLimitKeepsTheAlignmentBarAndRunsOppositeToTheItemCode) {
  struct Case {
    std::string answer;
    int limit;  // -1: ignored
  };
  const Case cases[] = {
      {Click(450, 400), -1},  // on the words of the right box: that half does not answer
      {Click(400, 400), 1},   {Click(432, 420), 1}, {Click(372, 400), 2},
      {Click(251, 400), 0},   {Click(300, 389), -1}, {Click(300, 421), -1},
      {"1", 0},               {"2", 2},             {"3", 1}, {"4", -1},
  };
  for (const Case& c : cases) {
    Start("516" + c.answer);
    settings().Set(setting::kSexes, 1);
    tables().classes.Cell(0, 11) = 1031;  // evil barred, a stray digit 1 and digit 3
    EXPECT_FALSE(RunSystm()) << c.answer;
    if (c.limit < 0) {
      EXPECT_EQ(Field(0, 11), 1031) << c.answer;
      continue;
    }
    // Digits 2 and up take the limit, digit 1 becomes 0, digit 0 stays.
    EXPECT_EQ(Field(0, 11), 100 * c.limit + 1) << c.answer;
    // Limit 1 (female only) shows the mark under 女 only.
    EXPECT_EQ(TextAt(71, 4, "Ｏ") == "Ｏ", c.limit != 1) << c.answer;
    EXPECT_EQ(TextAt(75, 4, "Ｏ") == "Ｏ", c.limit < 2) << c.answer;
  }
}

TEST_F(ClassEditorTest, WithoutSexesTheSexItemIsNeitherDrawnNorTaken) {
  Start("516");
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(Shows("(現在 CLASS1 を変更中)"));
  EXPECT_FALSE(Shows("選択可能な性別は ?"));
  EXPECT_FALSE(Shows("男  女"));
}

}  // namespace
}  // namespace tavro::test
