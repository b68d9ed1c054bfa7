// The data menu's copy, delete and insert on one fixture: every monster's own data moves,
// the item cells and columns 26-30 stay with their rows, and no reference is renumbered.
#include <memory>
#include <vector>

#include "monster_editor_fixture.hpp"

namespace tavro::test {
namespace {

// What the tables held before the run.
struct Before {
  // The tables are copied before the run so that each check compares a row with what any row held,
  // not only with itself.
  MonsterTable monsters;
  MonsterNames names;
  // Frequency cells are read through FrequencyCell rather than the monster table, so they are
  // copied one by one.
  std::array<Number, kMonsterCount> frequency_cells{};
};

class DataMenuTest : public MonsterEditorTest {
 protected:
  // Every row carries markers of its own: names, whole columns, the monster's and the item's
  // parts of columns 21 and 25, a column-30 marker, a frequency digit over the item's carry
  // bits; monster 10 has monster 8 as its companion.
  void StartWithFixture(const std::string& script) {
    // The markers are written after StartEditor and before Run, so the editor works on them.
    StartEditor(script);
    auto& t = tables();
    for (int m = 0; m < kMonsterCount; ++m) {
      t.monster_names.At(m, 0) = "M" + std::to_string(m);
      t.monster_names.At(m, 1) = "U" + std::to_string(m);
      // Example: monster 12, column 3 gets 1000 * 5 + 30 + 2 = 5032, which differs from row to row
      // and from column to column.
      for (int c = 0; c <= 24; ++c) Cell(m, c) = static_cast<Number>(1000 * (m % 7) + 10 * c + m % 10);
      Cell(m, 0) = static_cast<Number>(m - 29999);
      // The ten-thousands digit and the last two digits belong to the monster; the hundreds pair
      // belongs to the item. For monster 3: 10000 + 1000 + 3 = 11003, of which 1000 is the item's.
      Cell(m, 21) = static_cast<Number>((m % 2) * 10000 + ((m + 7) % 100) * 100 + m % 50);
      // Hundreds and above are the monster's and the last two digits are the item's. For monster 3
      // that gives 400 + 3 = 403.
      Cell(m, 25) = static_cast<Number>((m % 90 + 1) * 100 + m % 100);
      Cell(m, 30) = static_cast<Number>(1000 + m);
      // The digit from ten thousand up is the monster's and the lower four digits are the item's
      // carry bits. For monster 3: 40000 + 3 = 40003.
      FrequencyCell(m) = static_cast<Number>((m % 9 + 1) * 10000 + m);
    }
    // Row 9's column 17 is the companion marker that the delete and insert tests follow to show it
    // is not renumbered.
    Cell(9, 17) = 700;
    before_ = std::make_unique<Before>();
    before_->monsters = t.monsters;
    before_->names = t.monster_names;
    for (int m = 0; m < kMonsterCount; ++m) before_->frequency_cells[static_cast<std::size_t>(m)] = FrequencyCell(m);
  }

  Number Old(int m, int c) const { return before_->monsters.Cell(m, c); }
  Number OldFrequency(int m) const { return before_->frequency_cells[static_cast<std::size_t>(m)]; }
  // Rounds down to a multiple of from. For example, Upper(11003, 10000) = 10000 and Upper(403,
  // 100) = 400.
  static Number Upper(Number v, int from) { return Int(v / static_cast<Number>(from)) * static_cast<Number>(from); }

  // Row t holds the monster that stood in row s; the item cells and columns 26-30 of t stay.
  void ExpectMoved(int s, int t) {
    SCOPED_TRACE("row " + std::to_string(t) + " from row " + std::to_string(s));
    EXPECT_EQ(tables().monster_names.At(t, 0), before_->names.At(s, 0));
    EXPECT_EQ(tables().monster_names.At(t, 1), before_->names.At(s, 1));
    for (int c = 0; c <= 24; ++c) {
      if (c != 21) {
        EXPECT_EQ(Cell(t, c), Old(s, c)) << "column " << c;
      }
    }
    // Keeps only the middle hundreds pair of the target's old column 21. For 11003 that is 11003 -
    // 10000 - 3 = 1000, the item's part, which must stay in row t.
    const Number item_pair = Old(t, 21) - Upper(Old(t, 21), 10000) - static_cast<Number>(Mod(Old(t, 21), 100));
    EXPECT_EQ(Cell(t, 21), Upper(Old(s, 21), 10000) + item_pair + static_cast<Number>(Mod(Old(s, 21), 100)));
    // The monster's hundreds come from s and the item's last two digits stay from t.
    EXPECT_EQ(Cell(t, 25), Upper(Old(s, 25), 100) + static_cast<Number>(Mod(Old(t, 25), 100)));
    for (int c = 26; c <= 30; ++c) EXPECT_EQ(Cell(t, c), Old(t, c)) << "column " << c;
    // The top digit travels with the monster and the lower four item digits stay with the row.
    EXPECT_EQ(FrequencyCell(t), Upper(OldFrequency(s), 10000) + static_cast<Number>(Mod(OldFrequency(t), 10000)));
  }

  // Row m is the blank monster, with its item cells and columns 26-30 as they were.
  void ExpectBlank(int m) {
    SCOPED_TRACE("blank row " + std::to_string(m));
    EXPECT_EQ(tables().monster_names.At(m, 0), "");
    EXPECT_EQ(tables().monster_names.At(m, 1), "");
    // The expected values of a blank monster, columns 0-24. Column 21 is replaced below.
    const std::array<Number, 25> blank = {-29999, 101, 101, 8000, 100, 100, 100, 100, 100, 0, 0, 0, 1100,
                                          0,      0,   1500, 0,   0,   0,   0,   0,   0, 0, 0, 0};
    for (int c = 0; c <= 24; ++c) {
      // Only the item's pair survives. For 11003: Int(11003 / 100) = 110, Mod 100 = 10, times 100
      // = 1000.
      const Number expected = c == 21 ? static_cast<Number>(Mod(Int(Old(m, 21) / 100), 100) * 100)
                                      : blank[static_cast<std::size_t>(c)];
      EXPECT_EQ(Cell(m, c), expected) << "column " << c;
    }
    EXPECT_EQ(Cell(m, 25), static_cast<Number>(Mod(Old(m, 25), 100)));
    for (int c = 26; c <= 30; ++c) EXPECT_EQ(Cell(m, c), Old(m, c)) << "column " << c;
    EXPECT_EQ(FrequencyCell(m), static_cast<Number>(Mod(OldFrequency(m), 10000)));
  }

  void ExpectUnchanged(int m) {
    SCOPED_TRACE("unchanged row " + std::to_string(m));
    EXPECT_EQ(tables().monster_names.At(m, 0), before_->names.At(m, 0));
    // The whole row is compared, item cells included, against its copy.
    EXPECT_EQ(RowDifferences(before_->monsters.Row(m), MonsterCells(m)), "");
    EXPECT_EQ(FrequencyCell(m), OldFrequency(m));
  }

  std::unique_ptr<Before> before_;
};

TEST_F(DataMenuTest, CopyGivesTheTargetTheSourcesOwnDataOnly) {
  // "41" opens the copy target list. The target 199 sits on the list's next page, and "0" leaves
  // the editor so the run can finish.
  StartWithFixture(PickMonster(4) + "41" + NextListPage() + ListCell(199) + "0");
  EXPECT_TRUE(Run());
  EXPECT_TRUE(ScriptUsedUp());
  ExpectMoved(4, 199);
  for (int m = 0; m < kMonsterCount; ++m) {
    if (m != 199) ExpectUnchanged(m);
  }
}

TEST_F(DataMenuTest, CopyOntoItselfOrCancelledChangesNothing) {
  // Picking the source's own cell, and the two clicks, are all expected to leave every row as it
  // was.
  for (const std::string& choice : {ListCell(4), std::string("{Click 40 400}"), std::string("{Click 1 384}")}) {
    SCOPED_TRACE(choice);
    StartWithFixture(PickMonster(4) + "41" + choice + "0");
    EXPECT_TRUE(Run());
    EXPECT_TRUE(ScriptUsedUp());
    for (int m = 0; m < kMonsterCount; ++m) ExpectUnchanged(m);
  }
}

TEST_F(DataMenuTest, DeletingTheFirstMonsterMovesEveryLaterOneUp) {
  // "43" asks to delete and "Y" confirms; the later rows shift up and the last row is blanked.
  StartWithFixture(PickMonster(0) + "43Y0");
  EXPECT_TRUE(Run());
  for (int m = 0; m < kMonsterCount - 1; ++m) ExpectMoved(m + 1, m);
  ExpectBlank(kMonsterCount - 1);
  // The companion moved with its monster and still names place 8.
  EXPECT_EQ(Cell(8, 17), 700);
}

TEST_F(DataMenuTest, DeletingTheLastMonsterBlanksItAlone) {
  // A lowercase y confirms the same way as Y.
  StartWithFixture(PickMonster(359) + "43y0");
  EXPECT_TRUE(Run());
  for (int m = 0; m < kMonsterCount - 1; ++m) ExpectUnchanged(m);
  ExpectBlank(kMonsterCount - 1);
}

TEST_F(DataMenuTest, InsertingMovesTheLaterMonstersDownAndLosesTheLast) {
  // "42" asks to insert, and the confirmation names monster 360 because the last row is pushed
  // out.
  StartWithFixture(PickMonster(4) + "42+0");
  EXPECT_TRUE(Run());
  for (int m = 0; m < 4; ++m) ExpectUnchanged(m);
  ExpectBlank(4);
  for (int m = 5; m < kMonsterCount; ++m) ExpectMoved(m - 1, m);
  // Not renumbered: monster 11 (formerly 10) still names place 8, now the former monster 7.
  EXPECT_EQ(Cell(10, 17), 700);
  // The name in row 7 shows that rows shifted while the companion value in column 17 did not
  // change.
  EXPECT_EQ(tables().monster_names.At(7, 0), "M6");

  StartWithFixture(PickMonster(358) + "42Y0");
  EXPECT_TRUE(Run());
  for (int m = 0; m < 358; ++m) ExpectUnchanged(m);
  ExpectBlank(358);
  ExpectMoved(358, 359);
}

TEST_F(DataMenuTest, InsertingAtTheLastMonsterIsRefused) {
  // The insert box is clicked at the last row, then a click at 338 431 is made and the screen is
  // shot. The shot must show the menu question again, and "00" then leaves.
  StartWithFixture(PickMonster(359) + "42{Click 98 414}{Click 338 431}{Shot waiting}00");
  EXPECT_TRUE(Run());
  EXPECT_TRUE(ScriptUsedUp());
  EXPECT_EQ(TextOf(ShotRows("waiting")[21], 23, 16), "どれにしますか ?");
  for (int m = 0; m < kMonsterCount; ++m) ExpectUnchanged(m);
}

TEST_F(DataMenuTest, NoChangesNothing) {
  // N, n and - all answer no, for both delete and insert.
  for (const std::string no : {"N", "n", "-"}) {
    StartWithFixture(PickMonster(0) + "43" + no + "42" + no + "0");
    EXPECT_TRUE(Run());
    EXPECT_TRUE(ScriptUsedUp());
    for (int m = 0; m < kMonsterCount; ++m) ExpectUnchanged(m);
  }
}

// Yes covers x 256-312 and No covers x 313-384, both from y 398 to 431; a click outside both is
// refused and the question stays.
TEST_F(DataMenuTest, YesAndNoBoxesMeetAtTheGap) {
  struct AnswerCase {
    std::string at;
    enum { kYes, kNo, kRefused } answer;
  };
  const std::vector<AnswerCase> cases = {
      {"312 398", AnswerCase::kYes},  {"256 431", AnswerCase::kYes},    {"313 398", AnswerCase::kNo},
      {"320 400", AnswerCase::kNo},   {"384 431", AnswerCase::kNo},     {"255 400", AnswerCase::kRefused},
      {"385 400", AnswerCase::kRefused}, {"300 397", AnswerCase::kRefused},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.at);
    StartWithFixture(PickMonster(0) + "43{Click " + c.at + "}");
    // The script ends without leaving the editor, so Run is expected to return false and the state
    // is read mid-dialog.
    EXPECT_FALSE(Run());
    EXPECT_EQ(tables().monster_names.At(0, 0), c.answer == AnswerCase::kYes ? "M1" : "M0");
    EXPECT_EQ(RecordScreenShown(), c.answer != AnswerCase::kRefused);
    if (c.answer == AnswerCase::kRefused) {
      EXPECT_EQ(TextAt(23, 21, "本当に削除してかまいませんか ?"), "本当に削除してかまいませんか ?");
    }
  }
}

// The copy box spans 98-338 across y 396-413, delete starts at 378, insert is at 98 414 and return
// is at 586 431. The other clicks miss every box and the question stays.
TEST_F(DataMenuTest, TheMenuTakesClicksInsideItsBoxes) {
  struct MenuCase {
    std::string at;
    int row;
    std::string shows;
  };
  const std::vector<MenuCase> cases = {
      {"98 396", 21, "何番のモンスターのところにコピーしますか ?"},
      {"338 413", 21, "何番のモンスターのところにコピーしますか ?"},
      {"378 396", 21, "本当に削除してかまいませんか ?"},
      {"98 414", 21, "３６０番のモンスターが削除されてもかまいませんか ?"},
      {"586 431", 0, "Monster No   1"},
      {"97 400", 21, "どれにしますか ?"},
      {"350 400", 21, "どれにしますか ?"},
      {"587 420", 21, "どれにしますか ?"},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.at);
    StartWithFixture(PickMonster(0) + "4{Click " + c.at + "}");
    EXPECT_FALSE(Run());
    EXPECT_NE(screen().GridRow(c.row).find(c.shows), std::string::npos) << screen().GridRow(c.row);
  }
}

}  // namespace
}  // namespace tavro::test
