// The ability and class miracles: the limit of special means with its sex modifier, the choice
// that refuses the dead, the class slot drawn, items taken off and the spells' rule.
#include "magic/miracle.hpp"

#include "magic_test.hpp"

namespace tavro::test {
namespace {

// Each test builds a fresh game with three members, records 0-2 at positions 1-3, each with 5 of
// 20 hit points, on the same floor-facing value that miracle_test.cpp uses for a battle floor.
class MiracleClassTest : public MagicTest {
 protected:
  Game& Build(const std::string& script = "") {
    Game& g = Begin(script);
    for (int p = 1; p <= 3; ++p) run().AddMember(p, p - 1, 5, 20);
    tables().party.Set(party_field::kFloorFacing, 100);
    return g;
  }
  // Position 0 gives no target, so MIRACLE asks the player; any other value names the party
  // position it acts on.
  void Run(int effect, int position = 0) {
    control(ca::kMiracleEffect) = static_cast<Number>(effect);
    control(ca::kMiracleTarget) = static_cast<Number>(position);
    MIRACLE(game());
  }
  // A slot counts as in use once column 0 holds one more than its kClassSkillValue entry; slots
  // left alone are treated as not in use.
  void UseClass(int slot) { tables().classes.Cell(slot, 0) = static_cast<Number>(kClassSkillValue[slot] + 1); }
  int Ability(int record, int a) { return StoredAbility(tables().characters, record, a); }
  int ClassOf(int record) { return tables().characters.Get(record, character_field::kClass); }
  // Returns a reference so tests can write raw item values and read back what the class change
  // leaves.
  Number& Slot(int record, int slot) {
    return tables().characters.Cell(record, character_field::ItemSlot(slot).cell);
  }
};

// Worked limits: with races off or a setting below 40, the limit is the setting, 18. From 40 on,
// race-based: base 10 plus the sex modifier plus setting minus 50, e.g. 10 - 1 + 53 - 50 = 12. The
// modifier counts only while sexes are on, so the same setting gives 13 when they are off. A value
// already at the limit does not rise.
TEST_F(MiracleClassTest, AnAbilityRisesUpToTheLimitOfSpecialMeans) {
  struct Case {
    int no_races, limit_setting, sexes, modifier, before, after;
  };
  // Race 0 has base 10 for ability 0; the member is female.
  for (const Case c : {Case{1, 18, 0, 0, 17, 18}, Case{1, 18, 0, 0, 18, 18},
                       Case{0, 18, 1, -1, 17, 18},   // below 40: the limit itself
                       Case{0, 53, 1, -1, 11, 12},   // 10 - 1 + 53 - 50 = 12
                       Case{0, 53, 1, -1, 12, 12}, Case{0, 53, 0, -1, 12, 13},
                       Case{0, 40, 0, 0, 0, 0}}) {   // from 40 race-based: 10 + 40 - 50 = 0
    Build();
    auto& settings = tables().settings;
    settings.Set(setting::kNoRaces, c.no_races);
    settings.Set(setting::kSpecialAbilityMaximum, c.limit_setting);
    settings.Set(setting::kSexes, c.sexes);
    // Female modifiers are 3 for every ability but 0, so a result that moved by 3 would show the
    // wrong ability's modifier was read.
    for (int a = 0; a < 8; ++a) {
      SetSexModifier(settings, 1, a, a == 0 ? c.modifier : 3);
      SetSexModifier(settings, 0, a, 0);
    }
    tables().races.Set(0, race_field::BaseAbility(0), 10);
    tables().characters.Set(2, character_field::kSex, 1);
    tables().characters.Set(2, character_field::Ability(0), c.before);
    // Position 3 is record 2, the member just made female.
    Run(miracle::kFirstAbility, 3);
    EXPECT_EQ(Ability(2, 0), c.after) << c.limit_setting << " " << c.before;
    EXPECT_EQ(Ability(2, 1), 10) << "the partner stays";
  }
}

TEST_F(MiracleClassTest, ASwitchedOffAbilityKeepsItsPartnersValue) {
  Build();
  tables().settings.Set(setting::kSpecialAbilityMaximum, 30);
  // With ability 1 switched off, its stored value follows ability 0's 14, and raising it must
  // leave that unchanged.
  tables().settings.Set(setting::AbilityInUseField(1), 0);
  tables().characters.Set(0, character_field::Ability(0), 14);
  Run(miracle::kFirstAbility + 1, 1);
  EXPECT_EQ(Ability(0, 1), 14) << "the rise leaves no trace";
}

TEST_F(MiracleClassTest, TheAbilityChoiceAsksAgainForTheDeadButAGivenPositionActsOnThem) {
  // "2" names the dead record 1 and is refused; "3" is then taken, so only record 2's ability
  // rises from 10 to 11.
  Build("23");
  tables().settings.Set(setting::kSpecialAbilityMaximum, 30);
  tables().characters.Set(1, character_field::kStatus, status::kDead);
  Run(miracle::kFirstAbility + 6);  // ability 6
  EXPECT_EQ(Ability(1, 6), 10);
  EXPECT_EQ(Ability(2, 6), 11);
  EXPECT_TRUE(transcript.Wrote(7, 23, 7, "だれの幸運度の上限を増しますか ?"));
  // A given position skips the choice and its dead check, so the dead record 1 rises too.
  Run(miracle::kFirstAbility + 6, 2);
  EXPECT_EQ(Ability(1, 6), 11);
}

TEST_F(MiracleClassTest, AClassChangeIsRefusedWhenTheScenarioOrTheSlotSaysSo) {
  Build();
  UseClass(0);
  tables().settings.Set(setting::kNoClassChange, 1);
  Slot(0, 1) = 11005;
  Run(miracle::kFirstClass, 1);
  EXPECT_EQ(Slot(0, 1), 11005);
  tables().settings.Set(setting::kNoClassChange, 0);
  // The scenario setting no longer refuses, but slot 4 was never put in use, so the item and the
  // class stay as they were.
  Run(miracle::kFirstClass + 4, 1);  // slot 4 not in use
  EXPECT_EQ(Slot(0, 1), 11005);
  EXPECT_EQ(ClassOf(0), 0);
}

TEST_F(MiracleClassTest, ARandomClassIsDrawnUntilItsSlotIsInUse) {
  struct Case {
    int effect;
    int in_use;
    std::vector<float> draws;
  };
  // Only the last draw of each case lands on the slot in use, so two refusals happen before it is
  // taken and all three draws are spent.
  for (const Case& c : {Case{miracle::kOneSkillClass, 0, {0.9f, 0.3f, 0.1f}},
                        Case{miracle::kOneSkillClass + 1, 9, {0.01f, 0.5f, 0.99f}},
                        Case{miracle::kThreeSkillClass, 10, {0.9f, 0.3f, 0.1f}}}) {
    Build();
    UseClass(c.in_use);
    UseClass(14);  // in no group of the draws
    // Record 1 starts in slot 14, which is in use, so the test can see the class move away from
    // it.
    tables().characters.Set(1, character_field::kClass, 14);
    Draws(c.draws);
    Run(c.effect, 2);
    EXPECT_EQ(ClassOf(1), c.in_use) << c.effect;
    EXPECT_EQ(DrawsLeft(), 0u) << c.effect;
  }
  Build();
  UseClass(14);
  tables().characters.Set(0, character_field::kClass, 14);
  Run(miracle::kOneSkillClass, 1);  // no slot of the group in use: no draw that never ends
  EXPECT_EQ(ClassOf(0), 14);
}

// Item values lose their thousands digit: 11005 becomes 10005, 2007 becomes 7, and 1009 in slot 10
// becomes 9, while 30 has none to lose. Level, kills, experience, hit points and abilities stay.
TEST_F(MiracleClassTest, AClassChangeTakesOffItemsAndKeepsTheCharacter) {
  Build();
  UseClass(0);
  auto& c = tables().characters;
  c.Set(0, character_field::kClass, 5);
  c.Set(0, character_field::kLevel, 6);
  c.Set(0, character_field::kKills, 33);
  tables().purse.At(0, purse::kExperience) = 4321;
  Slot(0, 1) = 11005;  // identified and equipped
  Slot(0, 2) = 2007;   // cursed
  Slot(0, 3) = 30;
  Slot(0, 10) = 1009;  // a slot beyond the scenario's eight
  Run(miracle::kFirstClass, 1);
  EXPECT_EQ(ClassOf(0), 0);
  EXPECT_EQ(Slot(0, 1), 10005);
  EXPECT_EQ(Slot(0, 2), 7);
  EXPECT_EQ(Slot(0, 3), 30);
  EXPECT_EQ(Slot(0, 10), 9);
  EXPECT_EQ(c.Get(0, character_field::kLevel), 6);
  EXPECT_EQ(c.Get(0, character_field::kKills), 33);
  EXPECT_EQ(tables().purse.At(0, purse::kExperience), 4321);
  EXPECT_EQ(HitPoints(0), 5);
  EXPECT_EQ(Ability(0, 3), 10);
}

TEST_F(MiracleClassTest, TheSpellsFollowTheScenariosClassChangeRule) {
  struct Case {
    int rule;
    int current, maximum;
    bool known;
  };
  // Rule 0 clears the holy points and forgets the spells, rule 1 ends with 103 in both, and rule 2
  // keeps 7 of 55. Rule 5 lies outside these and gives the same result as rule 0.
  for (const Case c : {Case{0, 0, 0, false}, Case{1, 103, 103, true}, Case{2, 7, 55, true},
                       Case{5, 0, 0, false}}) {
    Build();
    UseClass(0);  // casts no spells: no learning follows
    for (const int s : {1, 2, 3}) tables().spells.Cell(s, 1) = 1;
    // Spell 4 is level 3 while spells 1-3 are level 1; the case checks whether spell 4 is still
    // known.
    tables().spells.Cell(4, 1) = 3;
    for (const int s : {1, 2, 3, 4}) SetSpellKnown(tables().characters, 0, s, true);
    tables().purse.At(0, purse::kHolyCurrent) = 7;
    tables().purse.At(0, purse::kHolyMaximum) = 55;
    tables().settings.Set(setting::kClassChangeSpells, c.rule);
    Run(miracle::kFirstClass, 1);
    EXPECT_EQ(tables().purse.At(0, purse::kHolyCurrent), c.current) << c.rule;
    EXPECT_EQ(tables().purse.At(0, purse::kHolyMaximum), c.maximum) << c.rule;
    EXPECT_EQ(SpellKnown(tables().characters, 0, 4), c.known) << c.rule;
  }
}

TEST_F(MiracleClassTest, ASpellCastingClassLearnsLevelByLevel) {
  struct Case {
    int level;
    std::size_t calls;
  };
  // One learnable spell gets one draw per SPM call; a draw of 0.99 never learns it.
  for (const Case c : {Case{7, 6}, Case{1, 1}}) {
    Build();
    UseClass(1);  // the first school
    tables().classes.Set(1, class_field::kHolyStartLevel, 1);
    tables().classes.Set(1, class_field::kHolyInterval, 1);
    tables().settings.Set(setting::kHolySpellTop, 9);
    tables().settings.Set(setting::kClassChangeSpells, 2);
    MakeSpell(1, 1, 0, 0, 0);
    tables().characters.Set(0, character_field::kLevel, c.level);
    // One extra draw is scripted, so exactly one left over proves the call count.
    Draws(std::vector<float>(c.calls + 1, 0.99f));
    Run(miracle::kFirstClass + 1, 1);
    EXPECT_EQ(ClassOf(0), 1);
    EXPECT_EQ(DrawsLeft(), 1u) << c.level;
    // Learning ends at the member's own level, and the new school gives holy points.
    EXPECT_EQ(control(ca::kLearnLevel), c.level);
    EXPECT_GT(tables().purse.At(0, purse::kHolyMaximum), 0);
  }
}

}  // namespace
}  // namespace tavro::test
