// Casting from the character menu: the target by the spell's scope, the effects refused in
// town, the question before a costly spell, and the caster's level and experience afterwards.
#include "chara_fixture.hpp"
#include "scenario/classes.hpp"

namespace tavro::test {
namespace {

constexpr int kHeal = 1;
constexpr int kLowerArmour = 3;
constexpr int kFullHeal = 99;

class CharaCastTest : public CharaTest {
 protected:
  // Member 1 (record 0) knows spell 1 of the first school and has one charge of level 1;
  // member 2 (record 1) is hurt, 3 of 10.
  void Build(const std::string& script, int memory, int effect, int scope) {
    Start(script);
    Party(2);
    tables().settings.Set(setting::kSpellPayment, 1);
    tables().classes.Set(0, class_field::kHolySkill, 1);
    Spell(1, memory, 1, effect, scope, kFullHeal);
    control(ca::kFirstSchoolSpells) = 1;
    SetSpellKnown(tables().characters, 0, 1, true);
    tables().purse.At(0, purse::kHolyMaximum) = 1;
    tables().purse.At(0, purse::kHolyCurrent) = 1;
    tables().characters.Set(0, character_field::kHitPoints, 4);
    tables().characters.Set(1, character_field::kHitPoints, 3);
  }
  int Charges() { return tables().purse.At(0, purse::kHolyCurrent); }
};

TEST_F(CharaCastTest, TheScopeDecidesTheTargetAndTownRefusesLabyrinthEffects) {
  struct Case {
    const char* what;
    int memory, effect, scope;
    const char* script;
    int caster_hp, other_hp, charges;
    bool known;
  };
  const Case cases[] = {
      {"one member: chosen on the target screen", 0, kHeal, 2, "112" "0", 4, 10, 0, true},
      {"the target screen's 0 goes back to the school choice", 0, kHeal, 2, "110" "0" "0", 4, 3, 1, true},
      {"on the caster", 0, kHeal, 1, "11" "0", 10, 3, 0, true},
      {"everyone, no target", 0, kHeal, 3, "11" "0", 10, 10, 0, true},
      {"lowering armour is refused in town", 0, kLowerArmour, 1, "11" "0" "0", 4, 3, 1, true},
      {"no to forgetting: back to the school choice, nothing paid", 2, kHeal, 1, "11" "n" "0" "0", 4, 3, 1, true},
      {"yes to forgetting: cast and forgotten", 2, kHeal, 1, "11" "y" "0", 10, 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.script, c.memory, c.effect, c.scope);
    OpenOn(1);
    EXPECT_TRUE(Done());
    EXPECT_EQ(g->HitPoints(0), c.caster_hp);
    EXPECT_EQ(g->HitPoints(1), c.other_hp);
    EXPECT_EQ(Charges(), c.charges);
    EXPECT_EQ(SpellKnown(tables().characters, 0, 1), c.known);
    EXPECT_EQ(control(ca::kCurrentCharacter), 0);
  }
  EXPECT_TRUE(t.Wrote(22, 19, 7, "どの呪文を唱えますか ?"));
  EXPECT_TRUE(t.Wrote(23, 23, 6, "緑字は呪文レベル"));
  EXPECT_TRUE(t.Wrote(8, 27, 7, "呪文を忘れてもよろしいですか ?"));
}

TEST_F(CharaCastTest, ALevelCostingSpellLeavesTheExperienceAtTheStartOfTheNewLevel) {
  struct Case {
    int level_before, level_after, experience;
  };
  // Level 2 needs 1000 experience. Back at level 1 the experience is 0, not the 1000 of
  // level 2 that a level field of 0 would give.
  const Case cases[] = {{2, 1, 0}, {3, 2, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level_before);
    Build("11" "y" "0", 1, kHeal, 1);
    tables().classes.Cell(0, 12) = 1000;
    tables().characters.Set(0, character_field::kLevel, c.level_before);
    tables().purse.At(0, purse::kExperience) = 50000;
    OpenOn(1);
    EXPECT_TRUE(Done());
    EXPECT_EQ(tables().characters.Get(0, character_field::kLevel), c.level_after);
    EXPECT_EQ(tables().purse.At(0, purse::kExperience), c.experience);
    EXPECT_EQ(g->HitPoints(0), 10);
  }
  EXPECT_TRUE(t.Wrote(8, 27, 7, "レベルが下がってもよろしいですか ?"));
}

TEST_F(CharaCastTest, AMagicSealCostsTheSpellAndDoesNothing) {
  Build("11" "0", 0, kHeal, 1);
  tables().party.Set(party_field::kFloorFacing, 100);
  tables().party.Set(party_field::kSquare, SquareCode(4, 6));
  SetFeatureCode(tables().map_cells, 4, 6, 1, feature::kMagicSeal);
  OpenOn(1);
  EXPECT_TRUE(Done());
  EXPECT_EQ(Charges(), 0);
  EXPECT_EQ(g->HitPoints(0), 4);
}

TEST_F(CharaCastTest, AMiracleIsPaidForEvenWhenItsEffectDoesNothingHere) {
  struct Case {
    int effect;
    int hp;
  };
  // A fixed miracle: 4 heals everyone; 1 (a battle effect) and 9 (back to town, in town) do
  // nothing outside battle.
  const Case cases[] = {{4, 10}, {1, 3}, {9, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    Build("11" "0", 0, 15, 1);
    tables().spells.Cell(1, 4) = static_cast<Number>(c.effect);
    OpenOn(1);
    EXPECT_TRUE(Done());
    EXPECT_EQ(g->HitPoints(1), c.hp);
    EXPECT_EQ(Charges(), 0);
    EXPECT_EQ(control(ca::kCurrentCharacter), 0);
  }
}

TEST_F(CharaCastTest, TheTeleportsOutcomesEndTheVisitOrComeBackToTheMenu) {
  struct Case {
    const char* what;
    const char* answer;  // floors up by a click on the floor grid, then squares north and east
    const char* after;   // keys once the spell is over
    Number outcome;
    bool message;
  };
  const Case cases[] = {
      {"fifteen squares north, off the floor: out at once", "{Click 570 340}F0", "", 8000, false},
      {"above the surface: the message, then out", "{Click 122 300}00", "", 9000, true},
      {"one square north: out", "{Click 570 340}10", "", 1000, false},
      {"nowhere: back at the menu", "{Click 570 340}00", "0", 41, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Member 1 knows only the second school's teleport, spell 41, cast in the labyrinth on
    // floor 1 of three.
    Build(std::string("11") + c.answer + c.after, 0, kHeal, 1);
    tables().purse.At(0, purse::kHolyMaximum) = 0;
    tables().purse.At(0, purse::kMagicMaximum) = 1;
    tables().purse.At(0, purse::kMagicCurrent) = 1;
    tables().classes.Set(0, class_field::kMagicSkill, 1);
    Spell(41, 0, 1, 14, 0);
    control(ca::kSecondSchoolSpells) = 1;
    SetSpellKnown(tables().characters, 0, 41, true);
    tables().settings.Set(setting::kFloors, 3);
    for (int f = 1; f <= 3; ++f) g->StoreFloor(f, MapCells{});
    tables().map_cells = MapCells{};
    tables().party.Set(party_field::kFloorFacing, FloorFacing(1, 1));
    tables().party.Set(party_field::kSquare, SquareCode(5, 5));
    OpenOn(1);
    EXPECT_TRUE(Done());
    EXPECT_EQ(control(ca::kSpellOutcome), c.outcome);
    EXPECT_EQ(tables().purse.At(0, purse::kMagicCurrent), 0);
    EXPECT_EQ(t.Wrote(9, 27, 7, "空中に飛び出してしまった !"), c.message);
  }
}

}  // namespace
}  // namespace tavro::test
