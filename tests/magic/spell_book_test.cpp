// SPR: the first screen with both lists and its buttons, the school pages of twenty rows with
// their columns, and the words of every effect.
#include "magic/spell_book.hpp"

#include "spell_test.hpp"

namespace tavro::test {
namespace {

class SpellBookTest : public SpellTest {
 protected:
  // `count` first-school spells of level 1, effect `effect`.
  void FirstSchool(int count, int effect = 1) {
    // Spells are numbered from 1, so spell s is named HOLY followed by s and fills the first
    // school's rows in order.
    for (int s = 1; s <= count; ++s) MakeSpell(s, effect, 1, 1, 1, "HOLY" + std::to_string(s));
  }
};

TEST_F(SpellBookTest, TheFirstScreenListsBothSchoolsAndLeavesByKeyOrClick) {
  // Each script leaves the first screen another way: key 0, one click, or two clicks before the
  // one that leaves.
  for (const std::string script : {"{Shot first}0", "{Shot first}{Click 479 415}",
                                   "{Shot first}{Click 300 415}{Click 169 415}{Click 478 401}"}) {
    Build(script);
    // Twenty-two spells overflow the first column of twenty, so 21 and 22 start a second column at
    // screen column 20.
    FirstSchool(22);
    MakeSpell(41, 1, 1, 1, 1, "MAGICAL-SPELL-NAME-LONG");
    MakeSpell(81, 1, 1, 1, 1, "EXTENSION");
    MakeSpell(42, 1, 1, 1, 1, "MONSTERS");
    // A restriction of 6 keeps spell 42 off the list; spell 81 stays off as an extension row.
    tables().spells.Set(42, spell::kRestriction, 6);
    SPR(game());
    const auto rows = ShotRows("first");
    EXPECT_EQ(rows.at(0).substr(0, 8), " 1HOLY1 ");
    EXPECT_EQ(Columns(screen(), 0, 20, 8), "21HOLY21") << "the second column of twenty";
    EXPECT_TRUE(transcript.Wrote(0, 40, 7, " 1"));
    EXPECT_TRUE(transcript.Wrote(0, 42, 6, "MAGICAL-SPELL-NAME")) << "18 bytes of the name";
    EXPECT_FALSE(transcript.WroteAnywhere("EXTENSION"));
    EXPECT_FALSE(transcript.WroteAnywhere("MONSTERS"));
    EXPECT_TRUE(transcript.Wrote(21, 25, 7, "どちらの呪文 ?"));
    EXPECT_TRUE(transcript.Drew(196, 406, 13, "神聖呪文"));
    EXPECT_TRUE(transcript.Drew(520, 406, 13, "戻る"));
    // Colour 0 at points inside both buttons shows they were erased before SPR returned.
    EXPECT_EQ(screen().DrawingColourAt(200, 415), 0) << "the buttons are cleared on leaving";
    EXPECT_EQ(screen().DrawingColourAt(170, 400), 0);
  }
}

TEST_F(SpellBookTest, TwentyRowsAPageEachEndedByAWait) {
  // A school of 20 waits once and is back on the first screen; one of 21 shows a second page.
  for (const int count : {20, 21}) {
    // The script opens the first school, shoots, presses a key, shoots again, presses a key and
    // leaves with 0. With 20 spells the second shot is already the first screen.
    Build("1{Shot one}k{Shot two}k0");
    FirstSchool(count);
    SPR(game());
    const auto one = ShotRows("one");
    EXPECT_EQ(one.at(1).substr(0, 9), " 1 HOLY1 ") << count;
    // Row 0 holds the page header, so spells take rows 1 to 20.
    EXPECT_EQ(one.at(20).substr(0, 9), "20 HOLY20") << count;
    const auto two = ShotRows("two");
    if (count == 21) {
      EXPECT_EQ(two.at(1).substr(0, 9), "21 HOLY21");
      EXPECT_EQ(two.at(2), "") << "the rest of the page is blanked";
    } else {
      // The prompt at column 25 of row 21 marks the first screen.
      EXPECT_EQ(two.at(21).find("どちらの"), 25u) << "back on the first screen";
    }
  }
  // An empty school shows its header alone and goes straight back, without a wait.
  Build("1{Shot one}0");
  // Only a second-school spell exists, so the first school is empty.
  MakeSpell(41, 1, 1, 1, 1, "M");
  SPR(game());
  EXPECT_EQ(ShotRows("one").at(21).find("どちらの"), 25u);
}

TEST_F(SpellBookTest, ThePageColumnsFollowTheScenariosRules) {
  struct Case {
    bool lineages, points;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    // Key 2 opens the second school.
    Build("2{Shot page}k0");
    tables().settings.Set(setting::kSpellLineages, c.lineages ? 1 : 0);
    // Payment 2 adds the points column; payment 1 leaves it out.
    tables().settings.Set(setting::kSpellPayment, c.points ? 2 : 1);
    MakeSpell(41, 3, 1, 1, 1, "WIND", 4);
    MakeSpell(42, 0, 1, 1, 1, "ODD", 2);
    tables().spells.Set(41, spell::kLineage, 2);
    tables().spells.Set(41, spell::kCost, 7);
    tables().spells.Set(41, spell::kRestriction, 5);
    tables().spells.Set(42, spell::kRestriction, 9);
    SPR(game());
    const auto page = ShotRows("page");
    // Rows are ordered by the last MakeSpell argument, so ODD's 2 comes before WIND's 4.
    const std::string row1 = page.at(2);  // level 2 comes first
    EXPECT_EQ(page.at(1).substr(0, 6), " 1 ODD");
    EXPECT_EQ(row1.substr(0, 7), " 2 WIND");
    // Column 23 of WIND's row holds its 4, under the header at column 20.
    EXPECT_EQ(row1.substr(23, 1), "4");
    EXPECT_TRUE(transcript.Wrote(0, 0, 5, "魔法呪文"));
    EXPECT_TRUE(transcript.Wrote(0, 20, 7, "レベル"));
    EXPECT_TRUE(transcript.Wrote(0, 76, 7, "TYPE"));
    EXPECT_EQ(transcript.Wrote(0, 59, 7, "系統"), c.lineages);
    EXPECT_EQ(transcript.Wrote(0, 67, 7, "必要ＭＰ"), c.points);
    EXPECT_TRUE(transcript.Wrote(2, 27, 6, "爆発・電撃でダメージ(戦闘中)"));
    // Effect 0 is outside the second school's list and gets the recovery words of effect 19.
    EXPECT_TRUE(transcript.Wrote(1, 27, 6, "ＨＰの回復")) << "an effect outside the list";
    // The lineage 2 at column 59 and the cost 7 at column 69 are written only when their settings
    // are on.
    EXPECT_EQ(transcript.Wrote(2, 59, 6, " 2 "), c.lineages);
    EXPECT_EQ(transcript.Wrote(2, 69, 6, "  7"), c.points);
    // The type column at 76 takes its marks from the restriction, so 5 and 9 show different marks.
    EXPECT_TRUE(transcript.Wrote(2, 76, 6, "キ普"));
    EXPECT_TRUE(transcript.Wrote(1, 76, 6, "モン"));
  }
}

TEST_F(SpellBookTest, TheBooksWordsForEveryEffect) {
  Build();
  struct Case {
    int school, effect, field5;
    std::string words;
  };
  // Effect 3 of the first school gains its in-battle note only when field 5 is 1.
  const Case cases[] = {
      {0, 3, 1, "味方のＡＣを下げる(戦闘中)"}, {0, 3, 2, "味方のＡＣを下げる"},
      {0, 4, 0, "味方の能力値を増す(一回の戦闘)"}, {0, 7, 0, "敵のＨＰを奪って回復(戦闘中)"},
      {0, 14, 0, "街にテレポートで戻る"}, {0, 16, 0, "迷宮内を明るくする"},
      {0, 17, 0, "罠の種類を判別する(非戦闘時)"}, {0, 18, 0, "失ったレベルの回復(非戦闘時)"},
      {1, 4, 0, "能力値の放射でダメージ(戦闘中)"}, {1, 11, 0, "味方の能力値を増す(一回の戦闘)"},
      {1, 14, 0, "テレポートする"}, {1, 15, 0, "奇跡を起こす"},
      {1, 18, 0, "宝箱の罠を解除する(非戦闘時)"}, {1, 19, 0, "ＨＰの回復"},
  };
  for (const Case& c : cases) {
    // The words depend only on school, effect and field 5, so a plain Build is enough.
    const SpellEffectWords words = DescribeSpellEffect(game(), c.school, c.effect, c.field5);
    // Description and suffix are checked only as joined, so any split between them passes.
    EXPECT_EQ(words.description + words.suffix, c.words) << c.school << " " << c.effect;
  }
}

}  // namespace
}  // namespace tavro::test
