// The maker's character editor: its main screen and sheet, where each key and click leads, the
// refusals, the return to town, and the field pages with the digits each one writes.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "character_editor_fixture.hpp"

namespace tavro::test {
namespace {

TEST_F(CharacterEditorTest, MainScreenShowsTheRecord) {
  StartEditor("");
  Field(0) = 1101;  // poisoned and paralysed
  tables().purse.At(kRecord, purse::kExperience) = 12345;
  tables().purse.At(kRecord, purse::kGold) = 678;
  tables().purse.At(kRecord, purse::kHolyMaximum) = 975;
  tables().purse.At(kRecord, purse::kMagicMaximum) = 12;
  Field(14) = 10025;
  Field(15) = 11007;
  tables().item_names.At(25, 0) = "Long Sword";
  tables().item_names.At(7, 0) = "Potion";
  tables().settings.Set(setting::AbilityInUseField(7), 0);
  EXPECT_FALSE(Run());
  const auto& status = game_->state.names.status_names;
  const std::vector<std::string> expected = {
      Row({{17, "Character  No.  5"}}),
      Row({{0, "1"}, {2, "Name       Aiko"}, {39, "I"}, {41, "経験値　    12345"}}),
      Row({{0, "2"}, {2, "クラス     CLASS5"}, {39, "J"}, {41, "所持金　    678"}}),
      Row({{0, "3"}, {2, "性格"}, {13, "Ｅ"}, {39, "K"}, {41, "ＭＰ(神)   5  7  9"}}),
      Row({{0, "4"}, {2, "性別"}, {13, "女性"}, {39, "L"}, {41, "ＭＰ(魔)   2  1"}}),
      Row({{0, "5"}, {2, "種族      "}, {13, "RACE2"}, {39, "M"}, {41, "呪文"}}),
      Row({{0, "6"}, {2, "レベル　   12"}, {39, "N"}, {42, "Item"}, {54, "Long Sword"}}),
      Row({{0, "7"}, {2, "ＨＰ　     40"}, {39, "O"}, {42, "Item"}, {54, "Potion"}}),
      Row({{0, "8"}, {2, "年齢　     20"}, {39, "P"}, {42, "Item"}}),
      Row({{0, "9"}, {2, "状態"}, {13, status[4]}, {20, status[3]}, {42, "Item"}}),
      Row({{0, "A"}, {2, "体力"}, {13, "15"}, {42, "Item"}}),
      Row({{0, "B"}, {2, "健康"}, {13, "12"}, {42, "Item"}}),
      Row({{0, "C"}, {2, "知識"}, {13, "10"}}),
      Row({{0, "D"}, {2, "信仰"}, {13, "10"}}),
      Row({{0, "E"}, {2, "敏捷"}, {13, "10"}}),
      Row({{0, "F"}, {2, "器用"}, {13, "10"}}),
      Row({{0, "G"}, {2, "幸運"}, {13, "10"}, {39, "X"}, {41, "能力値"}, {52, "(能力値をＦＵＬＬにします)"}}),
      Row({{2, "魅力"}, {13, "10"}, {39, "Y 街に戻す"}}),
      "",
      "",
      "",
      "",
      Row({{25, "どれを変更しますか ?"}, {60, "0   戻る"}}),
      "",
  };
  for (int row = 0; row < platform::Screen::kRows; ++row) {
    EXPECT_EQ(GridRow(row), expected[static_cast<std::size_t>(row)]) << "row " << row;
  }
  EXPECT_EQ(screen().GridColourAt(17, 0), 7);
  EXPECT_EQ(screen().GridColourAt(2, 1), 6);
  // The ability the scenario does not use keeps its name and value, in red.
  EXPECT_EQ(screen().GridColourAt(2, 17), 2);
  EXPECT_EQ(screen().GridColourAt(13, 17), 2);
  EXPECT_EQ(screen().GridColourAt(25, 22), 7);
}

TEST_F(CharacterEditorTest, SwitchedOffFieldsAndTheirBoxes) {
  StartEditor("");
  tables().settings.Set(setting::kAlignments, 0);
  tables().settings.Set(setting::kNoRaces, 1);
  Field(0) = 0;  // not registered: no class, sex or race; the status reads "未登録"
  Field(14) = 5;
  Field(15) = 0;
  EXPECT_FALSE(Run());
  EXPECT_EQ(GridRow(2), Row({{0, "2"}, {2, "クラス"}, {39, "J"}, {41, "所持金　    0"}}));
  // The alignment's label red and its value black; no key printed beside either row.
  EXPECT_EQ(TextAt(0, 3, "3"), " ");
  EXPECT_EQ(screen().GridColourAt(2, 3), 2);
  EXPECT_EQ(screen().GridColourAt(13, 3), 0);
  EXPECT_EQ(TextAt(0, 5, "5"), " ");
  EXPECT_EQ(TextAt(13, 5, "RACE2"), "     ");
  EXPECT_EQ(TextAt(13, 9, "未登録"), "未登録");
  // Slot 2 is empty, so slot 3 has no box; slots beyond six none at all.
  EXPECT_EQ(TextAt(39, 7, "O"), "O");
  EXPECT_EQ(TextAt(39, 8, "P"), " ");
  EXPECT_EQ(TextAt(39, 12, "T"), " ");
}

// What a script on the main screen leads to: the record's fields and purse afterwards.
struct ShellCase {
  const char* name;
  std::vector<std::pair<int, Number>> before;
  std::string script;
  std::vector<std::pair<int, Number>> after;
  bool party_member = false;
};

class CharacterShellTest : public CharacterEditorTest, public ::testing::WithParamInterface<ShellCase> {};

TEST_P(CharacterShellTest, LeadsWhereItShould) {
  const ShellCase& c = GetParam();
  StartEditor(c.script + "0");
  for (const auto& [field, value] : c.before) Field(field) = value;
  if (c.party_member) {
    tables().party.Set(party_field::kSize, 2);
    SetMemberRecord(tables().party, 2, kRecord);
  }
  std::vector<Number> expected;
  for (int f = 0; f < CharacterRecords::kCols; ++f) expected.push_back(Field(f));
  for (const auto& [field, value] : c.after) expected[static_cast<std::size_t>(field)] = value;
  ASSERT_TRUE(Run()) << c.name;
  for (int f = 0; f < CharacterRecords::kCols; ++f) {
    EXPECT_EQ(Field(f), expected[static_cast<std::size_t>(f)]) << c.name << ": field " << f;
  }
  EXPECT_TRUE(input().ScriptUsedUp()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndClicks, CharacterShellTest,
    ::testing::Values(
        // Return to town: the floor goes, the level and the place stay.
        ShellCase{"Y brings the character home", {{3, 1234}}, "Y", {{2, 12}}},
        ShellCase{"a click on right row 17", {}, RightBox(17), {{2, 12}}},
        ShellCase{"a party member stays where it is", {}, "Y", {}, true},
        ShellCase{"nothing to bring home", {{2, 12}}, "y", {}},
        // Clicks that choose nothing, then the level by key.
        ShellCase{"between the columns, left, right, above, below the rows",
                  {},
                  ClickAt(89, 120) + ClickAt(319, 120) + ClickAt(7, 120) + ClickAt(401, 120) + ClickAt(50, 17) +
                      ClickAt(50, 330) + ClickAt(301, 120) + "6{Line 20}",
                  {{2, 3020}}},
        ShellCase{"the level keeps the floor", {}, LeftBox(6) + "{Line 12.9}", {{2, 3012}}},
        ShellCase{"level 0.5 and 1000 asked again", {}, "6{Line 0.5}{Line 1000}{Line }{Line 999}", {{2, 3999}}},
        ShellCase{"hit points set both", {{4, 3}}, "7{Line 250}", {{4, 250}, {5, 250}}},
        ShellCase{"age 15", {}, "8{Line 15}", {{6, -32000}}},
        ShellCase{"age 180", {}, "8{Line 14}{Line 181}{Line 180.9}", {{6, 28225}}},
        // Status: well again, or lost.
        ShellCase{"status 1 for the dead", {{0, 20000}, {2, 3007}, {4, 0}}, "91", {{0, 1}, {4, 40}}},
        ShellCase{"status 1 from nothing",
                  {{0, 20000}, {1, 12005}, {2, 0}, {4, 0}, {5, 0}},
                  "9" + ClickAt(300, 400),
                  {{0, 1}, {1, 12105}, {2, 1}, {4, 1}, {5, 1}}},
        ShellCase{"status 2", {{0, 1001}}, "9" "0" "3" + ClickAt(147, 420) + ClickAt(300, 420), {{0, 30000}}},
        // Identity.
        ShellCase{"class slot 11 is not in use", {}, "2C" + ClickAt(125, 420) + "7", {{1, 12306}}},
        ShellCase{"class by click", {}, "2" + ClickAt(300, 400), {{1, 12307}}},
        ShellCase{"alignment 1", {}, "3" "0" "1", {{1, 12105}}},
        ShellCase{"sex male by click", {}, LeftBox(4) + ClickAt(300, 410), {{1, 2305}}},
        ShellCase{"race 7 is not in use, race 4 is", {}, "5" "8" + ClickAt(190, 390) + "4", {{1, 13305}}},
        ShellCase{"race by click", {}, "5" + ClickAt(200, 390), {{1, 11305}}},
        // Abilities: the special maximum for one, the normal one for all; only the pair moves.
        ShellCase{"ability 1 by key", {}, "B{Line 0}{Line 26}{Line 7}", {{10, 11507}}},
        ShellCase{"ability 0 at the limit", {}, "A{Line 25.9}", {{10, 12512}}},
        ShellCase{"fill every ability", {{13, 51010}}, "X", {{10, 11818}, {11, 1818}, {12, 1818}, {13, 51818}}},
        // Item slots: the box of slot n needs slot n - 1 to hold something.
        ShellCase{"slot 3 refused after an empty slot 2, slot 2 taken", {{14, 5}},
                  "P" + RightBox(8) + "O" + ClickAt(214, 5), {{15, 10021}}},
        ShellCase{"slot 7 beyond six slots", {{14, 5}, {15, 5}, {16, 5}, {17, 5}, {18, 5}, {19, 5}}, "T", {}},
        ShellCase{"the slot emptied", {{14, 11025}, {15, 7}}, "N" "x" + ClickAt(130, 400), {{14, 0}}},
        ShellCase{"the same item again loses its mark", {{14, 11025}}, "N" + ClickAt(150, 80), {{14, 10025}}},
        ShellCase{"page 1, column 0, row 4", {}, "N" + ClickAt(600, 400) + ClickAt(40, 80), {{14, 10125}}},
        ShellCase{"three pages bring page 0 back; x 635",
                  {},
                  "N" + ClickAt(600, 400) + ClickAt(600, 400) + ClickAt(600, 400) + ClickAt(635, 5),
                  {{14, 10101}}},
        ShellCase{"left of a column chooses nothing", {}, "N" + ClickAt(555, 5) + ClickAt(25, 5) + ClickAt(30, 5), {{14, 10001}}}),
    [](const ::testing::TestParamInfo<ShellCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(CharacterEditorTest, TheReturnBoxGoesAfterTheReturn) {
  StartEditor("Y");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Field(2), 12);
  EXPECT_EQ(TextAt(39, 17, "Y 街に戻す"), "          ");
  // With an empty party every record left on a floor is offered the way home.
  StartEditor("");
  tables().party.Set(party_field::kSize, 0);
  SetMemberRecord(tables().party, 1, kRecord);
  EXPECT_FALSE(Run());
  EXPECT_EQ(TextAt(39, 17, "Y 街に戻す"), "Y 街に戻す");
}

TEST_F(CharacterEditorTest, LeavingByBoxOrKey) {
  for (const std::string& way : {kLeaveBox, std::string("0"), ClickAt(494, 386), ClickAt(562, 423)}) {
    StartEditor(way);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(input().ScriptUsedUp());
  }
  StartEditor(ClickAt(493, 400));
  EXPECT_FALSE(Run());
}

TEST_F(CharacterEditorTest, ExperienceAndGoldRoundHalfToEven) {
  struct Case {
    std::string line;
    std::int32_t stored;
  };
  for (const Case& c : std::vector<Case>{{"2.5", 2}, {"3.5", 4}, {"", 0}, {"abc", 0}, {"9999999", 9999999}}) {
    // "I" and a click on right row 1 open the same entry; out-of-range lines are asked again.
    StartEditor("I{Line 10000000}{Line " + std::string(40, '9') + "}{Line -1}{Line " + c.line + "}" + RightBox(1) +
                "{Line " + c.line + "}" + "J{Line 1E9}{Line " + c.line + "}" + "0");
    ASSERT_TRUE(Run()) << c.line;
    EXPECT_EQ(Purse(purse::kExperience), c.stored) << c.line;
    EXPECT_EQ(Purse(purse::kGold), c.stored) << c.line;
  }
}

TEST_F(CharacterEditorTest, AbilityLimitsFromTheRace) {
  // Race 2's base values 8-15; normal maximum base + 5, special base + 10.
  StartEditor("X" + LeftBox(10) + "{Click 0 0}" + "0");
  tables().settings.Set(setting::kNormalAbilityMaximum, 55);
  tables().settings.Set(setting::kSpecialAbilityMaximum, 60);
  for (int k = 0; k < 8; ++k) tables().races.Cell(2, k + 1) = 8 + k;
  EXPECT_FALSE(Run());
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(StoredAbility(tables().characters, kRecord, k), 13 + k) << "ability " << k;
  }
  // The mouse page offers 1 to base + 10 = 18 for ability 0.
  EXPECT_EQ(TextAt(19, 9, "現在は  13"), "現在は  13");
  StartEditor("A{Line 19}{Line 18}0");
  tables().settings.Set(setting::kSpecialAbilityMaximum, 60);
  for (int k = 0; k < 8; ++k) tables().races.Cell(2, k + 1) = 8 + k;
  ASSERT_TRUE(Run());
  EXPECT_EQ(StoredAbility(tables().characters, kRecord, 0), 18);
}

TEST_F(CharacterEditorTest, AbilityLimitsKeptWithinAPair) {
  // A limit of 150 from the race would spill into the next pair and the floor flag above it;
  // a limit below 1 would let no value be given.
  StartEditor("X" "A{Line 100}{Line 99}" "0");
  tables().settings.Set(setting::kNormalAbilityMaximum, 70);
  tables().settings.Set(setting::kSpecialAbilityMaximum, 70);
  for (int k = 0; k < 8; ++k) tables().races.Cell(2, k + 1) = 130;
  ASSERT_TRUE(Run());
  EXPECT_EQ(Field(10), 19999);
  EXPECT_EQ(Field(13), 9999);
  StartEditor("X" "A{Line 1}" "0");
  tables().settings.Set(setting::kNormalAbilityMaximum, 51);
  tables().settings.Set(setting::kSpecialAbilityMaximum, 51);
  for (int k = 0; k < 8; ++k) tables().races.Cell(2, k + 1) = -20;
  ASSERT_TRUE(Run());
  EXPECT_EQ(Field(10), 10101);
  EXPECT_TRUE(input().ScriptUsedUp());
}

TEST_F(CharacterEditorTest, SpellPointsFillInBothPaymentForms) {
  struct Case {
    int payment, holy_top, magic_top;
    std::string script;
    std::int32_t holy, magic;
  };
  const std::vector<Case> cases = {
      {2, 9, 5, "KY" "L+", 405, 135},
      {1, 9, 1, "K5" + RightBox(4) + ClickAt(256, 398), 999999999, 9},
      {1, 3, 3, "KN" "K-" "K0" "Lx" + ClickAt(313, 420) + "L" + ClickAt(255, 420) + ClickAt(384, 431), 0, 0},
  };
  for (const Case& c : cases) {
    StartEditor(c.script + "0");
    tables().settings.Set(setting::kSpellPayment, c.payment);
    tables().settings.Set(setting::kHolySpellTop, c.holy_top);
    tables().settings.Set(setting::kMagicSpellTop, c.magic_top);
    ASSERT_TRUE(Run()) << c.script;
    EXPECT_EQ(Purse(purse::kHolyCurrent), c.holy) << c.script;
    EXPECT_EQ(Purse(purse::kHolyMaximum), c.holy) << c.script;
    EXPECT_EQ(Purse(purse::kMagicCurrent), c.magic) << c.script;
    EXPECT_EQ(Purse(purse::kMagicMaximum), c.magic) << c.script;
  }
}

TEST_F(CharacterEditorTest, KnownSpellDigitsFlip) {
  // Spell 5 is the ten-thousands digit of field 24, spell 41 digit 0 of field 32, spell 80
  // digit 4 of field 39; a file's 2 flips to 0 without touching its neighbours. Keys and
  // clicks on unused spells do nothing; x 157-159 still counts for the first column.
  StartEditor("M" "5" + ClickAt(80, 4 * 18 + 8) + ClickAt(400, 8) + ClickAt(600, 19 * 18 + 8) +
              ClickAt(158, 3 * 18 + 8) + ClickAt(170, 3 * 18 + 8) + ClickAt(170, 400) + kLeaveBox + "0");
  for (const int s : {4, 5, 41, 80}) tables().spells.Set(s, spell::kInUse, 1);
  Field(24) = 10011;
  Field(32) = 20;
  Field(39) = 1;
  ASSERT_TRUE(Run());
  EXPECT_EQ(Field(24), 1011);
  EXPECT_EQ(Field(32), 21);
  EXPECT_EQ(Field(39), 10001);
}

TEST_F(CharacterEditorTest, TheSpellPageShowsKnownAndUnknownSpells) {
  StartEditor("M" + ClickAt(80, 4 * 18 + 8));
  tables().spells.Set(5, spell::kInUse, 1);
  tables().spells.Set(6, spell::kInUse, 1);
  tables().spell_names.At(5) = "FIRE";
  tables().spell_names.At(6) = "ICE";
  Field(24) = 10000;
  EXPECT_FALSE(Run());
  // Spell 5 forgotten is magenta after the redraw; spell 6 was never known.
  EXPECT_EQ(TextAt(1, 4, "FIRE"), "FIRE");
  EXPECT_EQ(screen().GridColourAt(1, 4), 3);
  EXPECT_EQ(screen().GridColourAt(1, 5), 3);
  EXPECT_EQ(TextAt(64, 22, "戻る"), "戻る");
  EXPECT_EQ(TextAt(21, 22, "どの呪文の記憶を変更しますか ?"), "どの呪文の記憶を変更しますか ?");
}

TEST_F(CharacterEditorTest, IdentityQuestions) {
  // Lineages after a class of both schools: holy 3, then magic 2, from field 9 = 1123.
  StartEditor("2" "3" "3" + ClickAt(300, 410) + "0");
  tables().settings.Set(setting::kSpellLineages, 1);
  tables().classes.Cell(2, 0) = 1101;
  Field(9) = 1123;
  ASSERT_TRUE(Run());
  EXPECT_EQ(Field(1), 12302);
  EXPECT_EQ(Field(9), 12123);
  // A class of no school asks nothing.
  StartEditor("2" "1" "0");
  tables().settings.Set(setting::kSpellLineages, 1);
  tables().classes.Cell(0, 0) = 1;
  Field(9) = 1123;
  ASSERT_TRUE(Run());
  EXPECT_EQ(Field(9), 1123);
  EXPECT_TRUE(input().ScriptUsedUp());
}

TEST_F(CharacterEditorTest, NoClassOrRaceInUseTakesEveryChoice) {
  StartEditor("2F" "5" "8" "0");
  for (int c = 0; c < kClassCount; ++c) tables().classes.Set(c, class_field::kInUse, 0);
  for (int r = 0; r < kRaceCount; ++r) tables().races.Cell(r, 0) = 0;
  ASSERT_TRUE(Run());
  EXPECT_EQ(Field(1), 17314);
}

TEST_F(CharacterEditorTest, NamesAreCutTrimmedAndKept) {
  struct Case {
    std::string script;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"1{Line ABCDEFGHIJKLMN}", "ABCDEFGHIJKL"},
      {"1{Line Aあいうえおか}", "Aあいうえお"},
      {"1{Line \"  A,B:C  \"}", "A,B:C"},
      {"1{Line }", "Aiko"},
  };
  for (const Case& c : cases) {
    StartEditor(c.script + "0");
    ASSERT_TRUE(Run()) << c.script;
    EXPECT_EQ(tables().character_names.At(kRecord), c.name) << c.script;
  }
  // A record without a name must be given one.
  StartEditor("1{Line }{Line    }{Line Ken}0");
  tables().character_names.At(kRecord) = "";
  ASSERT_TRUE(Run());
  EXPECT_EQ(tables().character_names.At(kRecord), "Ken");
}

TEST_F(CharacterEditorTest, CodesBeyondTheTablesShowNothing) {
  StartEditor("");
  Field(1) = 19415;  // class 15, alignment 4, race 9
  EXPECT_FALSE(Run());
  EXPECT_EQ(GridRow(2), Row({{0, "2"}, {2, "クラス"}, {39, "J"}, {41, "所持金　    0"}}));
  EXPECT_EQ(TextAt(13, 3, "  "), "  ");
  EXPECT_EQ(TextAt(13, 5, "     "), "     ");
}

}  // namespace
}  // namespace tavro::test
