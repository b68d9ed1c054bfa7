// SPS and SPK: the school question by key and click, the grid's widths, colours and boxes, the
// label keys, and every refusal of the lookup.
#include "magic/spell_grid.hpp"

#include "spell_test.hpp"

namespace tavro::test {
namespace {

constexpr int kCaster = 1;

class SpellGridTest : public SpellTest {
 protected:
  // The caster knows spells of both schools and holds charges in each.
  Game& BuildGrid(const std::string& script = "") {
    Game& g = Build(script);
    tables().settings.Set(setting::kSpellPayment, 1);
    auto& purse = tables().purse;
    purse.At(kCaster, purse::kHolyMaximum) = 11;
    purse.At(kCaster, purse::kHolyCurrent) = 1;  // one charge of level 1
    purse.At(kCaster, purse::kMagicMaximum) = 1;
    purse.At(kCaster, purse::kMagicCurrent) = 1;
    control(ca::kCurrentCharacter) = kCaster;
    control(ca::kFirstSchoolSpells) = 10;
    control(ca::kSecondSchoolSpells) = 10;
    return g;
  }
  void Spell(int s, int level, int restriction = 0) {
    MakeSpell(s, 1, 1, 1, 1, "SP" + std::to_string(s), level);
    tables().spells.Set(s, spell::kRestriction, restriction);
  }
  void Know(int s) { SetSpellKnown(tables().characters, kCaster, s, true); }
  // SPS as the character menu calls it.
  void RunSps() {
    control(ca::kSpellSchoolRow) = kCampSchoolRow;
    control(ca::kSpellGridRow) = kCampGridRow;
    SPS(game());
  }
  int Lookup(int school, int position) {
    control(ca::kSpellSchool) = static_cast<Number>(school);
    control(ca::kSpellChoice) = static_cast<Number>(position);
    SPK(game());
    return ToInteger(control(ca::kSpellNumber));
  }
};

TEST(SpellGridLabels, PositionsAndKeysMatch) {
  for (int p = 1; p <= 40; ++p) {
    EXPECT_EQ(SpellGridPosition(SpellGridLabel(p)), p) << p;
  }
  EXPECT_EQ(SpellGridLabel(10), "A");
  EXPECT_EQ(SpellGridLabel(35), "Z");
  EXPECT_EQ(SpellGridLabel(36), "+");
  EXPECT_EQ(SpellGridLabel(40), "=");
  EXPECT_EQ(SpellGridLabel(41), "");
  EXPECT_EQ(SpellGridPosition("b"), 11);
  EXPECT_EQ(SpellGridPosition("0"), 0);
  EXPECT_EQ(SpellGridPosition("."), 0);
}

TEST_F(SpellGridTest, TheListTakesCharactersSpellsByLevelThenNumber) {
  BuildGrid();
  Spell(9, 2);
  Spell(3, 1);
  Spell(7, 1, 7);  // an unknown restriction digit is listed
  Spell(4, 1, 2);  // guard monsters only
  Spell(5, 1, 3);
  Spell(6, 1, 6);
  Spell(8, 0);     // no level
  Spell(10, 1);
  tables().spells.Cell(10, 0) = 1;  // learning chance 0
  Spell(11, 1);
  tables().spells.Cell(11, 0) = 500;  // not in use
  Spell(45, 9);
  Spell(95, 1);  // an extension row
  EXPECT_EQ(CharacterSpellList(tables(), 0), (std::vector<int>{3, 7, 9}));
  EXPECT_EQ(CharacterSpellList(tables(), 1), (std::vector<int>{45}));
}

TEST_F(SpellGridTest, TheSchoolQuestionByKeyAndClick) {
  struct Case {
    std::string script;
    int school;
  };
  // y = 379: the boxes span y 403-431; x below 305 the first, above 460 back.
  for (const Case& c : {Case{"1", 0}, Case{"2", 1}, Case{"0", 2}, Case{"x{Click 304 403}", 0},
                        Case{"{Click 305 431}", 1}, Case{"{Click 460 420}", 1}, Case{"{Click 461 420}", 2},
                        Case{"{Click 169 420}{Click 300 402}{Click 595 420}{Click 594 432}{Click 594 420}", 2}}) {
    BuildGrid(c.script);
    Spell(3, 1);
    Spell(45, 1);
    RunSps();
    EXPECT_EQ(control(ca::kSpellSchool), c.school) << c.script;
    EXPECT_EQ(control(ca::kSpellGridEntries), c.school == 2 ? 0 : 1) << c.script;
    EXPECT_TRUE(transcript.Drew(184, 379, 15, "どちらの呪文を唱えますか ?"));
    EXPECT_TRUE(transcript.Drew(196, 408, 13, "神聖呪文"));
    EXPECT_TRUE(transcript.Drew(350, 408, 13, "魔法呪文"));
    EXPECT_TRUE(transcript.Drew(504, 408, 13, "戻る"));
  }
  // The battle's row puts the question 12 pixels above its row.
  BuildGrid("2");
  control(ca::kSpellSchoolRow) = kBattleSchoolRow;
  control(ca::kSpellGridRow) = kBattleGridRow;
  SPS(game());
  EXPECT_TRUE(transcript.Drew(184, 142, 15, "どちらの呪文を唱えますか ?"));
  EXPECT_EQ(screen().DrawingColourAt(200, 142), 0) << "cleared after the choice";
}

TEST_F(SpellGridTest, AnEmptySchoolIsRefusedAndAZeroMaximumSkipsTheQuestion) {
  BuildGrid("21");  // "2" names an empty school: asked again without the buttons
  control(ca::kSecondSchoolSpells) = 0;
  Spell(3, 1);
  RunSps();
  EXPECT_EQ(control(ca::kSpellSchool), 0);
  EXPECT_EQ(control(ca::kSpellGridEntries), 1);

  BuildGrid();  // no input: a question would end the script
  tables().purse.At(kCaster, purse::kHolyMaximum) = 0;
  Spell(45, 1);
  RunSps();
  EXPECT_EQ(control(ca::kSpellSchool), 1);
  EXPECT_FALSE(transcript.WroteAnywhere("どちらの"));
}

TEST_F(SpellGridTest, TheGridsWidthFollowsTheSchoolsCount) {
  struct Case {
    int count, width, pitch;
  };
  for (const Case c : {Case{33, 12, 16}, Case{32, 16, 20}, Case{25, 16, 20}, Case{24, 18, 24}}) {
    BuildGrid("1");
    for (int s = 1; s <= 25; ++s) Spell(s, 1);
    control(ca::kFirstSchoolSpells) = static_cast<Number>(c.count);
    RunSps();
    EXPECT_EQ(control(ca::kSpellGridEntries), 25);
    // Entry 9 opens the second block; the label of position 25 stands in the fourth.
    EXPECT_TRUE(transcript.Wrote(13, c.pitch, 1, "9")) << c.count;
    EXPECT_TRUE(transcript.Wrote(13, 3 * c.pitch, 1, "P")) << c.count;
    EXPECT_TRUE(transcript.Drew(8 * c.pitch + 14, 18 * 13, 3, CutName("SP9", c.width))) << c.count;
    EXPECT_TRUE(transcript.Wrote(13, c.pitch + c.width + 2, 1, " 1")) << c.count;
  }
}

TEST_F(SpellGridTest, ColoursAndBoxesTellWhatTheCasterCanCast) {
  BuildGrid("1");
  Spell(1, 1);
  Spell(2, 1);
  Spell(3, 2);
  Know(1);  // learned, a charge of level 1: castable
  Know(3);  // learned, no charge of level 2
  RunSps();
  // Rows 13, 14, 15 (element 19 is 14).
  EXPECT_TRUE(transcript.Wrote(13, 0, 6, "1"));
  EXPECT_TRUE(transcript.Drew(14, 234, 13, "SP1"));
  EXPECT_TRUE(transcript.Wrote(13, 20, 4, " 1"));
  EXPECT_TRUE(transcript.Wrote(14, 0, 1, "2"));
  EXPECT_TRUE(transcript.Drew(14, 252, 3, "SP2"));
  EXPECT_TRUE(transcript.Wrote(14, 20, 1, " 1"));
  EXPECT_TRUE(transcript.Wrote(15, 0, 2, "3"));
  EXPECT_TRUE(transcript.Drew(14, 270, 5, "SP3"));
  EXPECT_TRUE(transcript.Wrote(15, 20, 4, " 2"));
  // Only the castable entry is boxed: outline (10, 234)-(159, 250).
  EXPECT_EQ(screen().DrawingColourAt(10, 234), 15);
  EXPECT_EQ(screen().DrawingColourAt(159, 250), 15);
  EXPECT_EQ(screen().DrawingColourAt(11, 235), 1);
  EXPECT_EQ(screen().DrawingColourAt(10, 252), 0);
  EXPECT_EQ(screen().TextColour(), 6);
  input().TakeShot("grid");
  const auto rows = ShotRows("grid");
  EXPECT_EQ(rows.at(13), "1" + std::string(19, ' ') + " 1");
  EXPECT_EQ(rows.at(15), "3" + std::string(19, ' ') + " 2");
}

TEST_F(SpellGridTest, InPointsModeTheNumberIsTheCostAndTheCurrentPointsMustCoverIt) {
  BuildGrid("1");
  tables().settings.Set(setting::kSpellPayment, 2);
  tables().purse.At(kCaster, purse::kHolyCurrent) = 12;
  Spell(1, 1);
  Spell(2, 1);
  tables().spells.Set(1, spell::kCost, 12);
  tables().spells.Set(2, spell::kCost, 13);
  Know(1);
  Know(2);
  RunSps();
  EXPECT_TRUE(transcript.Drew(14, 234, 13, "SP1"));
  EXPECT_TRUE(transcript.Wrote(13, 20, 4, "12"));
  EXPECT_TRUE(transcript.Drew(14, 252, 5, "SP2"));
  EXPECT_EQ(Lookup(0, 1), 1);
  EXPECT_EQ(Lookup(0, 2), 0);
}

TEST_F(SpellGridTest, TheLookupRefusesWhatTheCasterMayNotCast) {
  BuildGrid();
  tables().purse.At(kCaster, purse::kHolyCurrent) = 111;
  Spell(1, 1);
  Spell(2, 1);
  Spell(3, 3);
  Spell(4, 4);  // level 4: no charge
  for (const int s : {1, 3, 4}) Know(s);
  // A level-costing spell of level 3: start 5, interval 2 needs caster level 9.
  tables().spells.Set(3, spell::kMemory, 1);
  tables().characters.Set(kCaster, character_field::kClass, 1);
  tables().classes.Set(1, class_field::kHolyStartLevel, 5);
  tables().classes.Set(1, class_field::kHolyInterval, 2);
  tables().characters.Set(kCaster, character_field::kLevel, 8);
  EXPECT_EQ(Lookup(0, 1), 1);
  EXPECT_EQ(Lookup(0, 2), 0) << "not learned";
  EXPECT_EQ(Lookup(0, 3), 0) << "drained below the level the spell needs";
  tables().characters.Set(kCaster, character_field::kLevel, 9);
  EXPECT_EQ(Lookup(0, 3), 3);
  EXPECT_EQ(Lookup(0, 4), 0) << "no charge of its level";
  EXPECT_EQ(Lookup(0, 5), 0) << "beyond the list";
  EXPECT_EQ(Lookup(0, 0), 0);
  EXPECT_EQ(Lookup(2, 1), 0) << "no school";
  // An interval of 0 is taken as stored.
  tables().classes.Set(1, class_field::kHolyInterval, 0);
  tables().characters.Set(kCaster, character_field::kLevel, 5);
  EXPECT_EQ(Lookup(0, 3), 3);
}

}  // namespace
}  // namespace tavro::test
