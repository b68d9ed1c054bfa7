// The dialogs of the first difficulty page beyond their encodings: the choice behind an
// encounter rate of 0, the questions that depend on other settings, and the typed values that
// are asked again.
#include "../editor_fixture.hpp"
#include "scenario/treasure.hpp"

namespace tavro::test {
namespace {

class DifficultyDialogsTest : public EditorTest {
 protected:
  int Asked(const std::string& start) {
    int count = 0;
    for (const Write& w : writes_) count += w.line.rfind(start, 0) == 0 ? 1 : 0;
    return count;
  }
};

TEST_F(DifficultyDialogsTest, ZeroLeadsToTheThreeWaysOfFewerMonsters) {
  struct Case {
    std::string answer;  // after the typed 0
    int stored;          // element 1, or 99 for "still asking"
  };
  const Case cases[] = {
      {"1", 0},  {"3", -2},  {Click(190, 120), 0}, {Click(524, 204), -1}, {Click(300, 258), -2},
      {Click(189, 130), 99}, {Click(525, 130), 99}, {Click(300, 160), 99},  // between the bands
      {"4", 99},
  };
  for (const Case& c : cases) {
    Start("31" + Typed("0") + c.answer);
    settings().Set(setting::kEncounterRate, 10);
    EXPECT_FALSE(RunSystm()) << c.answer;
    if (c.stored == 99) {
      EXPECT_TRUE(Shows("どれにしますか ?")) << c.answer;
      EXPECT_EQ(settings().Get(setting::kEncounterRate), 10) << c.answer;
    } else {
      EXPECT_EQ(settings().Get(setting::kEncounterRate), c.stored) << c.answer;
    }
  }
  // A rate above 0 is stored without the choice.
  Start("31" + Typed("100"));
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kEncounterRate), 100);
}

TEST_F(DifficultyDialogsTest, SpellsAfterAClassChangeAskWhatTheSpellSystemLeavesOpen) {
  struct Case {
    const char* what;
    std::string answers;
    int payment;  // element 39: 1 charges, 2 points
    int stored;
    int questions;
  };
  const Case cases[] = {
      {"lost", "N", 1, 0, 1},
      {"kept with fewer uses", "Y" "Y", 1, 1, 2},
      {"kept", "Y" "n", 1, 2, 2},
      {"kept at once with points", "y", 2, 2, 1},
      {"by clicks", Click(440, 414) + Click(600, 431), 1, 2, 2},
      {"the gap is no answer", Click(439, 420) + Click(519, 420) + Click(520, 420), 1, 2, 2},
  };
  for (const Case& c : cases) {
    Start("3L" + c.answers);
    settings().Set(setting::kSpellPayment, c.payment);
    settings().Set(setting::kClassChangeSpells, 1);
    RecordWrites();
    EXPECT_FALSE(RunSystm()) << c.what;
    EXPECT_EQ(settings().Get(setting::kClassChangeSpells), c.stored) << c.what;
    EXPECT_EQ(Asked("23 4 7 クラスを変更"), c.questions) << c.what;
  }
}

TEST_F(DifficultyDialogsTest, AgingAsksTheClassChangeYearsOnlyWhileClassChangeIsAllowed) {
  Start("3M" + Typed("1") + Typed("2") + Typed("3"));
  settings().Cell(63) = 1234;
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Cell(63), 1233);
  EXPECT_EQ(Asked("6 11 7 クラス変更時に年齢はいくつ増加しますか ?"), 1);

  Start("3M" + Typed("1") + Typed("2") + Typed("3"));
  settings().Set(setting::kNoClassChange, 1);
  settings().Cell(63) = 1234;
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Cell(63), 1234);
  EXPECT_EQ(Asked("6 11 7 クラス変更時"), 0);
  EXPECT_EQ(settings().Get(setting::kTempleRevivalAging), 1);
  EXPECT_EQ(settings().Get(setting::kSpellRevivalAging), 2);
}

TEST_F(DifficultyDialogsTest, TypedGoldAndDescentAgingAreAskedAgainOutsideTheirRanges) {
  // The minimum: 251 and -1 asked again, a word counts as 0; the range 100 asked again.
  Start("3B" + Typed("251") + Typed("-1") + Typed("abc") + Typed("100") + Typed("99.9"));
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Cell(62), 99);
  EXPECT_EQ(Asked("23 1 7 最低額はいくらにしますか ?"), 3);
  EXPECT_EQ(Asked("23 1 7 範囲はどのくらいにしますか ?"), 2);
  // 7301 and -1 asked again; a fraction is taken whole.
  Start("3N" + Typed("7301") + Typed("-1") + Typed("7300.5"));
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(DescentAging(tables()), 7300);
  EXPECT_EQ(Asked("7 15 7 迷宮に降りる際に"), 3);
}

TEST_F(DifficultyDialogsTest, TheSwitchesFlipTheirSettingsAndTheSurpriseRatioTakesItsBands) {
  struct Case {
    std::string script;
    SettingField field;
    int before;
    int after;
  };
  const Case cases[] = {
      {"4", setting::kSurpriseNoSpells, 0, 1},  {"5", setting::kSurpriseNoItems, 1, 0},
      {"6", setting::kSurpriseNoBreath, 0, 1},  {"7", setting::kDispelExperience, 1, 0},
      {"K", setting::kClassChangeResetsAbilities, 0, 1}, {"Q", setting::kLevelOneRuleOff, 1, 0},
      // The ratio boxes: y 100-126 is box 0, 370-396 box 9; between the bands nothing.
      {"3" + Typed("50") + Click(160, 100), setting::kSurprisePartyShare, 5, 0},
      {"3" + Typed("50") + Click(450, 396), setting::kSurprisePartyShare, 5, 9},
      {"3" + Typed("50") + Click(300, 128) + "3", setting::kSurprisePartyShare, 5, 3},
      // The flight's way: y above 208 is the second.
      {"H" + Click(160, 208) + Typed("50") + Typed("5"), setting::kEscapeToRandomSquare, 1, 0},
      {"H" + Click(430, 209) + Typed("50") + Typed("5"), setting::kEscapeToRandomSquare, 0, 1},
  };
  for (const Case& c : cases) {
    Start("3" + c.script);
    settings().Set(setting::kNoRaces, 0);
    settings().Set(c.field, c.before);
    EXPECT_FALSE(RunSystm()) << c.script;
    EXPECT_EQ(settings().Get(c.field), c.after) << c.script;
  }
}

}  // namespace
}  // namespace tavro::test
