// The vocabulary editor: which word each row of each page renames, the page buttons, the
// click bands of the rows and buttons, and the typed answers.
#include "../editor_fixture.hpp"
#include "scenario/terms.hpp"

namespace tavro::test {
namespace {

class VocabularyTest : public EditorTest {
 protected:
  std::string& Term(int element) { return game_->state.terms[static_cast<std::size_t>(element)]; }
  std::string& AbilityName(int ability) { return game_->state.names.ability_names[static_cast<std::size_t>(ability)]; }
  // The editor waits on its chooser: its prompt is the last text written.
  bool WaitsOnChooser() {
    return !writes_.empty() && writes_.back().line.rfind("22 8 7 どれを変更しますか ?", 0) == 0;
  }
};

// The first and last row of every page, and the seam of page 2 between the ability names and
// the Terms: each is renamed, and nothing else changes.
TEST_F(VocabularyTest, EachRowRenamesItsOwnWord) {
  struct Case {
    const char* keys;  // page, then row
    bool ability;
    int index;
  };
  const Case cases[] = {
      {"1", false, 1},   {"K", false, 20},  {"L1", true, 0},   {"L8", true, 7},   {"L9", false, 21},
      {"LK", false, 32}, {"M1", false, 33}, {"Mk", false, 52}, {"N1", false, 53}, {"NK", false, 72},
      {"P1", false, 73}, {"PK", false, 92},
  };
  for (const Case& c : cases) {
    Start(std::string("I") + c.keys + Typed("新語") + "0" "0");
    const auto terms_before = game_->state.terms;
    const auto names_before = game_->state.names.ability_names;
    ASSERT_TRUE(RunSystm()) << c.keys;
    auto terms_expected = terms_before;
    auto names_expected = names_before;
    if (c.ability) {
      names_expected[static_cast<std::size_t>(c.index)] = "新語";
    } else {
      terms_expected[static_cast<std::size_t>(c.index)] = "新語";
    }
    EXPECT_EQ(game_->state.terms, terms_expected) << c.keys;
    EXPECT_EQ(game_->state.names.ability_names, names_expected) << c.keys;
  }
}

TEST_F(VocabularyTest, ThePageButtonsReachTheOtherFourPages) {
  const char* headings[] = {"ページ　１", "ページ　２", "ページ　３", "ページ　４", "ページ　５"};
  // From each page, each button by key and by a click on its box.
  const char* keys[] = {"L", "M", "N", "P"};
  const int button_x[] = {397, 469, 541, 613};
  for (int page = 1; page <= 5; ++page) {
    // The keys that lead from page 1 to `page`.
    const std::string to_page = page == 1 ? "" : keys[page - 2];
    int target_index = 0;
    for (int target = 1; target <= 5; ++target) {
      if (target == page) continue;
      for (const std::string& press : {std::string(keys[target_index]), Click(button_x[target_index], 405)}) {
        Start("I" + to_page + press);
        EXPECT_FALSE(RunSystm());
        EXPECT_EQ(TextAt(0, 0, headings[target - 1]), headings[target - 1]) << page << " " << press;
      }
      ++target_index;
    }
  }
  // The labels name the pages they lead to.
  Start("IM");
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(TextAt(45, 22, "L (1)へ"), "L (1)へ");
  EXPECT_EQ(TextAt(54, 22, "M (2)へ"), "M (2)へ");
  EXPECT_EQ(TextAt(63, 22, "N (4)へ"), "N (4)へ");
  EXPECT_EQ(TextAt(72, 22, "P (5)へ"), "P (5)へ");
}

TEST_F(VocabularyTest, ClicksChooseARowAcrossItsBandAndTheBackButtonOverItsTallerArea) {
  struct Case {
    int x;
    int y;
    int renamed;  // the Terms element, 0 for none
  };
  const Case cases[] = {
      {320, 18, 1},  {639, 35, 1},  {621, 20, 1},  // right of the value box still counts
      {630, 377, 20}, {319, 40, 0}, {400, 17, 0},  {400, 378, 0},
  };
  for (const Case& c : cases) {
    Start("I" + Click(c.x, c.y) + Typed("新語"));
    RecordWrites();
    EXPECT_FALSE(RunSystm());
    if (c.renamed == 0) {
      EXPECT_TRUE(WaitsOnChooser()) << c.x << "," << c.y;
    } else {
      EXPECT_EQ(Term(c.renamed), "新語") << c.x << "," << c.y;
    }
  }
  for (const std::string& back : {Click(302, 386), Click(348, 424), std::string("0"), std::string("o")}) {
    Start("I" + back);
    EXPECT_FALSE(RunSystm());
    EXPECT_TRUE(Drawn(102, 20, 13, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ")) << back;
  }
  for (const std::string& nothing : {Click(301, 400), Click(349, 400), std::string("Q"), std::string("Z")}) {
    Start("I" + nothing);
    RecordWrites();
    EXPECT_FALSE(RunSystm());
    EXPECT_TRUE(WaitsOnChooser()) << nothing;
  }
}

TEST_F(VocabularyTest, TypedAnswersFollowTheRulesOfTypedText) {
  struct Case {
    std::string before;
    std::string answer;
    std::string after;
  };
  const Case cases[] = {
      {"居酒屋", "", "居酒屋"},                      // an empty answer keeps the word
      {"居酒屋", "   酒場", "酒場"},                  // leading blanks dropped
      {"居酒屋", "酒場,二階", "酒場"},                // an unquoted comma ends it
      {"居酒屋", "酒場:二階", "酒場"},
      {"居酒屋", "\"酒場,二階\"", "酒場,二階"},       // a quoted one keeps it
      // No length limit: as long as the typed line takes, right of the prompt.
      {"居酒屋", std::string(38, 'x'), std::string(38, 'x')},
  };
  for (const Case& c : cases) {
    Start("I1" + Typed(c.answer) + "0" "0");
    Term(1) = c.before;
    EXPECT_TRUE(RunSystm()) << c.answer;
    EXPECT_EQ(Term(1), c.after) << c.answer;
  }
  // An empty word must be filled: the empty answer is asked again.
  Start("I1" + Typed("") + Typed("酒場") + "0" "0");
  Term(1).clear();
  RecordWrites();
  EXPECT_TRUE(RunSystm());
  EXPECT_EQ(Term(1), "酒場");
  int asked = 0;
  for (const Write& w : writes_) asked += w.line.rfind("22 16 7 どのように変更しますか ?", 0) == 0 ? 1 : 0;
  EXPECT_EQ(asked, 2);
}

TEST_F(VocabularyTest, AnEditShowsTheNewWordAndKeepsTheLabels) {
  Start("IL1" + Typed("腕力"));
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(AbilityName(0), "腕力");
  EXPECT_EQ(TextAt(10, 1, "体力"), "体力");  // the label is the meaning, not the word
  EXPECT_EQ(TextAt(38, 1, "1   腕力"), "1   腕力");
  EXPECT_EQ(screen().GridColourAt(42, 1), 6);
  EXPECT_EQ(TextAt(0, 23, "(文字数を増減すると表示が乱れる場合があります)"),
            "(文字数を増減すると表示が乱れる場合があります)");
}

}  // namespace
}  // namespace tavro::test
