// The spell settings pages: the family's highest level, restriction, lineage, cost and the
// place of a spell in its family's order.
#include <utility>
#include <vector>

#include "spell_editor_fixture.hpp"

namespace tavro {
namespace {

using test::SpellEditorTest;

class SpellSettingsTest : public SpellEditorTest {
 protected:
  bool MenuWaits() { return TextAt(22, 21, "どれを変更しますか ?") == "どれを変更しますか ?"; }
  bool PageMenuWaits() { return TextAt(4, 21, "どの呪文を変更しますか ?") == "どの呪文を変更しますか ?"; }

};

TEST_F(SpellSettingsTest, AHighestLevelBelowASpellsLevelIsRefusedForOneSecond) {
  Open(0, "L6{Click 191 420}{Click 225 420}{Click 545 420}{Click 300 413}07");
  spells().Set(12, spell::kLevel, 7);  // not in use, yet it counts
  spells().Set(52, spell::kLevel, 9);  // the other family does not
  RecordWrites();
  EditUntilScriptEnds();
  EXPECT_EQ(settings().Get(setting::kHolySpellTop), 7);
  EXPECT_TRUE(PageMenuWaits());
  EXPECT_EQ(TextAt(57, 20, "最高 7 レベル"), "最高 7 レベル");
  EXPECT_EQ(screen().GridColourAt(57, 20), 7);

  const auto refusal = WriteOf("それより高レベルの呪文があるため変更できません");
  ASSERT_GE(refusal.first, 0);
  EXPECT_NE(writes_[refusal.second].second.find("22 19 3 "), std::string::npos)
      << writes_[refusal.second].second;
  // One virtual second later the question is asked again, with the current level.
  const auto again = WriteOf("呪文レベルは最高いくつにしますか ?", refusal.second);
  EXPECT_EQ(again.first - refusal.first, 100);
  EXPECT_GE(WriteOf("現在は  9 ", refusal.second).first, 0);
}

TEST_F(SpellSettingsTest, TheHighestLevelTakesItsBoxesAndKeys) {
  const struct {
    std::string answer;
    int level;
  } cases[] = {
      {"{Click 192 414}", 1}, {"{Click 224 431}", 1}, {"{Click 232 420}", 2},
      {"{Click 544 420}", 9}, {"{Click 512 420}", 9}, {"x0{Click 511 420}{Click 400 413}4", 4},
  };
  for (const auto& c : cases) {
    Open(1, "L" + c.answer);
    EditUntilScriptEnds();
    EXPECT_EQ(settings().Get(setting::kMagicSpellTop), c.level) << c.answer;
    EXPECT_TRUE(PageMenuWaits()) << c.answer;
  }
}

TEST_F(SpellSettingsTest, TheRestrictionIsStoredAsTheChoiceLessOne) {
  const struct {
    std::string answer;
    int digit;
  } cases[] = {
      {"3", 2}, {"7", 6}, {"{Click 433 62}", 0}, {"{Click 625 100}", 0},
      {"{Click 500 116}", 1}, {"{Click 500 424}", 6},
      // Ignored: between boxes, beside them, "0" and "8".
      {"{Click 500 101}{Click 500 115}{Click 432 80}{Click 626 80}08{Click 500 170}", 2},
  };
  for (const auto& c : cases) {
    Open(0, "47" + c.answer);
    InUse(4);
    spells().Cell(4, 1) = 3143;
    EditUntilScriptEnds();
    EXPECT_EQ(spells().Cell(4, 1), static_cast<Number>(3103 + 10 * c.digit)) << c.answer;
    EXPECT_TRUE(MenuWaits()) << c.answer;
    const std::string listed = std::to_string(c.digit + 1);
    EXPECT_EQ(TextAt(44, 4, listed), listed) << c.answer;
  }
}

TEST_F(SpellSettingsTest, TheRestrictionPageShowsTheCurrentRestriction) {
  Open(0, "47");
  InUse(4);
  spells().Cell(4, 1) = 3143;
  EditUntilScriptEnds();
  // The text of the restriction at column 20 covers the blank after "現在は".
  EXPECT_EQ(TextAt(14, 23, "現在はキャラクターと固定モンスター"), "現在はキャラクターと固定モンスター");
  EXPECT_EQ(TextAt(53, 4, "1 共通に使用する"), "1 共通に使用する");
  EXPECT_EQ(TextAt(53, 22, "7 モンスターのみ使用"), "7 モンスターのみ使用");
  EXPECT_EQ(TextAt(12, 22, "使用制限はどれにしますか ?"), "使用制限はどれにしますか ?");
}

TEST_F(SpellSettingsTest, TheLineageReplacesItsOwnDigit) {
  const struct {
    std::string answer;
    int lineage;
  } cases[] = {
      {"0", 0}, {"3", 3}, {"{Click 192 413}", 1}, {"{Click 224 431}", 1},
      {"{Click 288 420}", 2}, {"{Click 352 420}", 3}, {"{Click 400 420}", 0}, {"{Click 560 420}", 0},
      // Ignored: beside the boxes, in the gaps, above them, "4".
      {"{Click 191 420}{Click 561 420}{Click 225 420}{Click 399 420}{Click 300 412}4{Click 256 420}", 2},
  };
  for (const auto& c : cases) {
    Open(0, "48" + c.answer);
    settings().Set(setting::kSpellLineages, 1);
    InUse(4);
    spells().Cell(4, 1) = 3123;
    EditUntilScriptEnds();
    EXPECT_EQ(spells().Cell(4, 1), static_cast<Number>(3023 + 100 * c.lineage)) << c.answer;
    EXPECT_TRUE(MenuWaits()) << c.answer;
    const std::string listed = std::to_string(c.lineage);
    EXPECT_EQ(TextAt(46, 4, listed), listed) << c.answer;
  }
}

TEST_F(SpellSettingsTest, TheCostReplacesTheDigitsFromTheThousands) {
  const struct {
    std::string answer;
    Number column1;
  } cases[] = {
      {"9{Line 25}", 25123},
      {"9{Line 31}{Line 0}{Line 25.9}", 25123},
      {"9{Line 1}", 1123},
      {"{Click 450 420}{Click 466 328}", 25123},
      {"{Click 450 420}{Click 600 400}{Click 530 376}", 30123},
  };
  for (const auto& c : cases) {
    Open(0, "4" + c.answer);
    settings().Set(setting::kSpellPayment, 2);
    InUse(4);
    spells().Cell(4, 1) = 3123;  // cost 3, lineage 1, restriction digit 2, level 3
    EditUntilScriptEnds();
    EXPECT_EQ(spells().Cell(4, 1), c.column1) << c.answer;
    EXPECT_TRUE(MenuWaits()) << c.answer;
    const std::string listed = NumberField(static_cast<int>(c.column1) / 1000, 2);
    EXPECT_EQ(TextAt(48, 4, listed), listed) << c.answer;
  }
}

class SpellOrderTest : public SpellSettingsTest {
 protected:
  // Spells 1-40 (or 41-80) set up, each with its number in column 2 and a name.
  void NumberSpells(int first) {
    for (int s = first; s < first + 40; ++s) {
      spells().Cell(s, 2) = static_cast<Number>(s);
      Name(s) = "S" + std::to_string(s);
    }
  }
  // The spells standing in places first-last, by their former number.
  std::vector<int> Order(int first, int last) {
    std::vector<int> order;
    for (int s = first; s <= last; ++s) order.push_back(ToInteger(spells().Cell(s, 2)));
    return order;
  }
};

TEST_F(SpellOrderTest, MovesASpellAndShiftsTheRowsBetween) {
  const struct {
    int spell;
    std::string typed;
    std::vector<int> order;  // places 1-6
    int chosen;
  } cases[] = {
      {5, "{Line 2}", {1, 5, 2, 3, 4, 6}, 2},
      {2, "{Line 5}", {1, 3, 4, 5, 2, 6}, 5},
      {5, "{Line 5}", {1, 2, 3, 4, 5, 6}, 5},
      {1, "{Line 41}{Line 0}{Enter}{Line x}{Line 2.7}", {2, 1, 3, 4, 5, 6}, 2},
  };
  for (const auto& c : cases) {
    Open(0, std::to_string(c.spell) + "A" + c.typed);
    NumberSpells(1);
    EditUntilScriptEnds();
    EXPECT_EQ(Order(1, 6), c.order) << c.spell << " " << c.typed;
    EXPECT_EQ(Name(c.chosen), "S" + std::to_string(c.spell)) << c.spell << " " << c.typed;
    EXPECT_TRUE(MenuWaits()) << c.typed;
    const std::string number = "No " + PlainNumberText(c.chosen);
    EXPECT_EQ(TextAt(2, 21, number), number) << c.typed;
  }
}

TEST_F(SpellOrderTest, OffersThePlacesUpToTheLastSetUpRecord) {
  Open(0, "{Click 100 420}AA{Shot input}{Line 25}{Line 27}{Line 24}");
  NumberSpells(1);
  spells().Cell(25, 1) = 0;
  spells().Cell(27, 1) = 0;
  EditUntilScriptEnds();
  EXPECT_EQ(TextOf(ShotRows("input")[23], 31, 13), "Input 1 - 24 ");
  EXPECT_EQ(TextOf(ShotRows("input")[22], 27, 26), "何番目の呪文にしますか ?  ");
  // Spell 30 (row "A" of the second half) moved to place 24.
  EXPECT_EQ(Order(23, 25), (std::vector<int>{23, 30, 24}));
  EXPECT_EQ(ToInteger(spells().Cell(30, 2)), 29);
}

// Spell 30 stands past the last set-up record (24): every other place past 24 is refused,
// and its own number leaves the page with nothing moved.
TEST_F(SpellOrderTest, ItsOwnPlaceGoesBackUnchangedAlsoBeyondTheLastSetUpRecord) {
  Open(0, "{Click 100 420}AA{Shot input}{Line 31}{Line 25}{Shot asked}{Line 30}");
  NumberSpells(1);
  spells().Cell(25, 1) = 0;
  EditUntilScriptEnds();
  EXPECT_EQ(TextOf(ShotRows("input")[23], 31, 13), "Input 1 - 24 ");
  EXPECT_EQ(TextOf(ShotRows("asked")[22], 27, 26), "何番目の呪文にしますか ?  ");
  EXPECT_EQ(Order(21, 40), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                                              31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
  EXPECT_EQ(Name(30), "S30");
  EXPECT_EQ(Name(25), "S25");
  EXPECT_TRUE(MenuWaits());
  EXPECT_EQ(TextAt(2, 21, "No  30 "), "No  30 ");
}

TEST_F(SpellOrderTest, AMoveIntoTheOtherHalfShowsThatHalf) {
  Open(1, "5A{Line 65}");
  NumberSpells(41);
  EditUntilScriptEnds();
  EXPECT_EQ(ToInteger(spells().Cell(65, 2)), 45);
  EXPECT_EQ(ToInteger(spells().Cell(64, 2)), 65);
  EXPECT_TRUE(MenuWaits());
  EXPECT_EQ(TextAt(2, 21, "No  65 "), "No  65 ");
  EXPECT_EQ(TextAt(0, 5, "65"), "65");
  EXPECT_TRUE(DrawnText(20, 90, 5, "S45"));
}

// With the family's first record never set up no place fits: the spell stays, and the
// change menu comes back at once.
TEST_F(SpellOrderTest, NoPlaceFitsWhenTheFirstRecordWasNeverSetUp) {
  Open(0, "3A");
  NumberSpells(1);
  spells().Cell(1, 1) = 0;
  EditUntilScriptEnds();
  EXPECT_EQ(Order(1, 4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(MenuWaits());
}

}  // namespace
}  // namespace tavro
