// The spell's own fields: the use switch and its clearing, the name, the level, the learn
// rate and the memory.
#include "spell_editor_fixture.hpp"

namespace tavro {
namespace {

using test::SpellEditorTest;

class SpellFieldsTest : public SpellEditorTest {
 protected:
  bool MenuWaits() { return TextAt(22, 21, "どれを変更しますか ?") == "どれを変更しますか ?"; }
};

TEST_F(SpellFieldsTest, SwitchingOnGivesLevelOneOnlyToARecordWithoutLevelAndRestriction) {
  const struct {
    Number column0, column1;
    Number column0_after, column1_after;
  } cases[] = {
      {1000, 0, 1001, 1},
      {1000, 5000, 1001, 5001},   // cost and lineage kept
      {1000, 30, 1001, 30},       // a restriction without a level stays so
      {31550, 2305, 31551, 2305}, // only the use digit changes
      // A use digit other than 0 and 1 (from a file) counts as off and becomes 1, without
      // borrowing from the learn rate.
      {1002, 1001, 1001, 1001},
  };
  for (const auto& c : cases) {
    Open(0, "71");
    spells().Cell(7, 0) = c.column0;
    spells().Cell(7, 1) = c.column1;
    EditUntilScriptEnds();
    EXPECT_EQ(spells().Cell(7, 0), c.column0_after) << c.column0 << " " << c.column1;
    EXPECT_EQ(spells().Cell(7, 1), c.column1_after) << c.column0 << " " << c.column1;
    EXPECT_TRUE(MenuWaits());
    // Switching on draws the whole screen again, the effect legend included.
    EXPECT_EQ(TextAt(59, 0, "呪文の効果"), "呪文の効果");
    EXPECT_EQ(screen().GridColourAt(21, 7), 6);
  }
}

TEST_F(SpellFieldsTest, SwitchingOffAsksWhetherToClearTheRecord) {
  const struct {
    std::string answer;
    bool cleared;
  } cases[] = {
      {"Y", true}, {"y", true}, {"+", true}, {"N", false}, {"n", false}, {"-", false},
      {"{Click 251 398}", true}, {"{Click 320 431}", true},
      {"{Click 321 398}", false}, {"{Click 389 420}", false},
      // Ignored first: above the boxes, left and right of them, other keys.
      {"{Click 300 397}{Click 250 420}{Click 390 420}0Z{Click 302 420}", true},
  };
  for (const auto& c : cases) {
    Open(0, "71{Shot question}" + c.answer + "{Shot after}");
    settings().Set(setting::kSpellLineages, 1);
    settings().Set(setting::kSpellPayment, 2);
    InUse(7, "ブレス");
    spells().Cell(7, 0) = 50421;
    spells().Cell(7, 1) = 12345;
    spells().Cell(7, 2) = 6;
    spells().Cell(7, 3) = 2;
    spells().Cell(7, 4) = 99;
    spells().Cell(7, 5) = 8;
    EditUntilScriptEnds();
    const auto question = ShotRows("question");
    EXPECT_EQ(TextOf(question[21], 23, 24), "データをクリアしますか ?") << c.answer;
    EXPECT_TRUE(MenuWaits()) << c.answer;
    if (c.cleared) {
      EXPECT_EQ(Name(7), "") << c.answer;
      EXPECT_EQ(spells().Row(7), (std::array<Number, 6>{1000, 1, 0, 0, 0, 0})) << c.answer;
      // The row shows the blank record, all in red, with lineage 0 and cost 0.
      EXPECT_EQ(RowNumbers(7), "1  0   0   0   0 100 1") << c.answer;
      EXPECT_EQ(TextAt(44, 7, "1 0  0"), "1 0  0") << c.answer;
    } else {
      EXPECT_EQ(Name(7), "ブレス") << c.answer;
      EXPECT_EQ(spells().Row(7), (std::array<Number, 6>{50420, 12345, 6, 2, 99, 8})) << c.answer;
      EXPECT_EQ(RowNumbers(7), "5  6   2  99   8  42 6") << c.answer;
    }
    EXPECT_EQ(screen().GridColourAt(21, 7), 2) << c.answer;
  }
}

TEST_F(SpellFieldsTest, ANameIsTypedAndKeptWithinEighteenBytes) {
  const struct {
    std::string typed;
    std::string stored;
  } cases[] = {
      {"{Line Fire}", "Fire"},
      {"{Line    Fire Ball   }", "Fire Ball"},
      {"{Line ABCDEFGHIJKLMNOPQRSTU}", "ABCDEFGHIJKLMNOPQR"},
      {"{Line 火水木金土日月星空}", "火水木金土日月星空"},
      {"{Line 火水木金土日月星空海}", "火水木金土日月星空"},
      // The 18th byte would be half of a character: the name keeps whole characters.
      {"{Line 火水木金土日月星A空}", "火水木金土日月星A"},
      // An answer ends at a comma unless it is quoted; quoted, its blanks are dropped too.
      {"{Line Fire,Ice}", "Fire"},
      {"{Line \"  Ice, Fire  \"}", "Ice, Fire"},
      // A character that the scenario file's character set lacks is refused at the key.
      {"{Line Caf\u00e9}", "Caf"},
      // A spell without a name asks again after an empty answer.
      {"{Enter}{Line    }{Line \"   \"}{Line Bolt}", "Bolt"},
  };
  for (const auto& c : cases) {
    Open(0, "32" + c.typed);
    InUse(3);
    EditUntilScriptEnds();
    EXPECT_EQ(Name(3), c.stored) << c.typed;
    EXPECT_TRUE(MenuWaits()) << c.typed;
    EXPECT_TRUE(DrawnText(20, 54, 13, c.stored)) << c.typed;
  }
}

TEST_F(SpellFieldsTest, AnEmptyAnswerKeepsAnExistingName) {
  Open(0, "32{Shot prompt}{Enter}");
  InUse(3, "ライト");
  EditUntilScriptEnds();
  EXPECT_EQ(Name(3), "ライト");
  EXPECT_TRUE(MenuWaits());
  const auto prompt = ShotRows("prompt");
  EXPECT_EQ(TextOf(prompt[23], 29, 22), "１８字（全角９字）以内");
  EXPECT_EQ(TextOf(prompt[22], 5, 6), "No  3 ");
  EXPECT_EQ(TextOf(prompt[22], 19, 17), "新しい名称は ?   ");
}

TEST_F(SpellFieldsTest, TheLevelIsOneOfTheBoxesUpToTheFamilysHighestLevel) {
  const struct {
    int family, highest;
    std::string answer;
    Number column1_after;
  } cases[] = {
      {0, 9, "7", 2307},
      {0, 9, "{Click 44 395}", 2301},
      {0, 9, "{Click 104 431}", 2301},
      {0, 9, "{Click 108 400}", 2302},
      {0, 9, "{Click 616 400}", 2309},
      // Ignored: above the boxes, the gaps, "0" and letters.
      {0, 9, "{Click 70 394}{Click 105 400}{Click 107 400}{Click 43 400}{Click 617 400}0x5", 2305},
      // Only the levels up to the highest are offered.
      {0, 3, "4{Click 300 400}{Click 233 400}3", 2303},
      {1, 12, "9", 2309},
      // A highest level below 1 (from a file) still offers level 1.
      {0, 0, "21", 2301},
  };
  for (const auto& c : cases) {
    const int spell = c.family == 0 ? 5 : 45;
    Open(c.family, "53" + c.answer);
    settings().Set(c.family == 0 ? setting::kHolySpellTop : setting::kMagicSpellTop, c.highest);
    InUse(spell);
    spells().Cell(spell, 1) = 2305;
    EditUntilScriptEnds();
    EXPECT_EQ(spells().Cell(spell, 1), c.column1_after) << c.answer;
    EXPECT_TRUE(MenuWaits()) << c.answer;
    const std::string level = std::to_string(static_cast<int>(c.column1_after) % 10);
    EXPECT_EQ(TextAt(21, 5, level), level) << c.answer;
    EXPECT_EQ(screen().GridColourAt(21, 5), 6) << c.answer;
  }
}

TEST_F(SpellFieldsTest, TheLevelBoxesStandUpToTheHighestLevel) {
  Open(0, "53");
  settings().Set(setting::kHolySpellTop, 3);
  InUse(5);
  EditUntilScriptEnds();
  EXPECT_TRUE(DrawnText(26, 397, 13, " 1"));
  EXPECT_TRUE(DrawnText(154, 397, 13, " 3"));
  EXPECT_FALSE(DrawnText(218, 397, 13, " 4"));
  EXPECT_EQ(screen().DrawingColourAt(200, 420), 1);
  EXPECT_EQ(screen().DrawingColourAt(250, 420), 0);
  EXPECT_EQ(TextAt(19, 21, "呪文レベルはいくつにしますか ?"), "呪文レベルはいくつにしますか ?");
}

TEST_F(SpellFieldsTest, TheLearnRateReplacesOnlyItsOwnDigits) {
  const struct {
    std::string answer;
    Number column0_after;
    const char* listed;
  } cases[] = {
      {"5{Line 100}", 31001, "100"},
      {"5{Line 0}", 30001, "  0"},
      {"5{Enter}", 30001, "  0"},
      {"5{Line 101}{Line -1}{Line 1E3}{Line 1E39}{Line 42abc}", 30421, " 42"},
      // A fraction keeps its whole part, so nothing spills into the use digit.
      {"5{Line 12.5}", 30121, " 12"},
      {"5{Line 100.7}", 31001, "100"},
      {"{Click 600 400}{Click 470 400}", 31001, "100"},
      {"{Click 600 400}{Click 395 33}", 30001, "  0"},
  };
  for (const auto& c : cases) {
    Open(0, "6" + c.answer);
    InUse(6);
    spells().Cell(6, 0) = 30551;
    EditUntilScriptEnds();
    EXPECT_EQ(spells().Cell(6, 0), c.column0_after) << c.answer;
    EXPECT_TRUE(MenuWaits()) << c.answer;
    EXPECT_EQ(TextAt(38, 6, c.listed), c.listed) << c.answer;
    // The legend is back in the side panel.
    EXPECT_EQ(TextAt(50, 1, "ＨＰの回復"), "ＨＰの回復") << c.answer;
  }
}

TEST_F(SpellFieldsTest, TheMemoryPacksItsTwoAnswers) {
  const struct {
    std::string answers;
    int memory;
  } cases[] = {
      {"11", 0}, {"12", 1}, {"21", 2}, {"22", 3},
      {"{Click 64 413}{Click 331 431}", 0},
      {"{Click 255 420}{Click 332 420}", 1},
      {"{Click 256 420}{Click 72 420}", 2},
      {"{Click 616 420}{Click 592 420}", 3},
      // Ignored: above the boxes, beside them, "0" and "3".
      {"{Click 100 412}{Click 63 420}{Click 617 420}03{Click 256 413}{Click 593 420}{Click 71 420}{Click 100 412}2",
       3},
  };
  for (const auto& c : cases) {
    Open(0, "66" + c.answers);
    InUse(6);
    spells().Cell(6, 0) = 20551;
    EditUntilScriptEnds();
    EXPECT_EQ(spells().Cell(6, 0), static_cast<Number>(c.memory * 10000 + 551)) << c.answers;
    EXPECT_TRUE(MenuWaits()) << c.answers;
    const std::string listed = std::to_string(c.memory + 1);
    EXPECT_EQ(TextAt(42, 6, listed), listed) << c.answers;
  }
}

}  // namespace
}  // namespace tavro
