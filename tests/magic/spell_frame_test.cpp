// SPL's frame: the code ranges against the thresholds at 90, 100, 180 and 190, the casting
// message, both seals, the battle-only refusal, the bad input that ends a cast, and the
// clearing that FinishSpell does after an outcome.
#include "spell_test.hpp"

namespace tavro::test {
namespace {

constexpr int kHealEffect = 1;       // restores the hit points of the member aimed at
constexpr int kFullHeal = 99;  // field 4: restore fully

class SpellFrameTest : public SpellTest {
 protected:
  // Spell s heals the member aimed at; it is cast by record 1 at position 2.
  void Heal(int spell) { MakeSpell(spell, kHealEffect, 1, kFullHeal, 0, "HEAL"); }
};

TEST_F(SpellFrameTest, TheCodeRangesChooseTheRowsTheSealsAndTheEffect) {
  struct Case {
    int code;
    int element_12;
    int message_row;   // 0: no casting message
    int colour;
    bool seal_line;    // the lost-spells line of a sealed caster
    int healed;        // the record whose hit points fill up, -1 none
  };
  // Record 1 (position 2) casts; its BattleMembers seal is set throughout. Spell 5 and 95 heal.
  const Case cases[] = {
      {5, 101, 14, 5, false, 1},     // outside battle: never stopped by a seal
      {40, 102, 14, 5, false, 2},    // the first school's last spell, aimed at record 2
      {95, 101, 8, 5, false, -1},    // above 90: battle rows; below 100: no seal; spell 95 is no spell
      {105, 101, 8, 5, true, -1},    // a sealed member in battle
      {180, 101, 8, 5, true, -1},    // the last code whose caster is sought
      {185, 101, 8, 5, false, -1},   // an item's spell 85: ends after its message
      {185, 901, 8, 5, false, -1},   // not sought: a member outside the party is still named
      {205, 2, 8, 3, false, 2},      // a monster's heal reaches the roster index aimed at
      {5, 501, 0, 0, false, -1},     // a member who is not in the party: nothing at all
      {105, 2001, 0, 0, false, -1},  // a record beyond the roster
      {205, 502, 0, 0, false, -1},   // group 5 does not exist
      {205, 9002, 0, 0, false, -1},  // nor does instance 9
      {205, 202, 0, 0, false, -1},   // group 2 holds no group
      {0, 101, 14, 5, false, -1},    // spell 0
      {100, 101, 8, 5, false, -1},   // spell 0 in battle: no seal line either
  };
  for (const Case& c : cases) {
    Build();
    Heal(5);
    Heal(40);
    Heal(95);
    Heal(85);
    Row(2, battle_field::kSpellsSealed) = 1;
    for (int r = 0; r < 4; ++r) SetHp(r, 10);
    tables().character_names.At(9) = "NAME9";
    const int out = CastSpell(c.code, c.element_12);
    const std::string label = std::to_string(c.code) + "/" + std::to_string(c.element_12);
    EXPECT_EQ(out, c.code) << label;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(HitPoints(r), r == c.healed ? 30 : 10) << label << " record " << r;
    if (c.message_row == 0) {
      EXPECT_FALSE(transcript.WroteAnywhere("唱えた")) << label;
      continue;
    }
    const std::string caster = c.code >= 200 ? "MON0" : (c.element_12 >= 900 ? "NAME9" : "NAME1");
    const std::string spell = tables().spell_names.At(c.code % 100);
    EXPECT_TRUE(transcript.Wrote(c.message_row, 24, c.colour, caster + " は " + spell + " を唱えた")) << label;
    EXPECT_EQ(transcript.Wrote(11, 24, 3, "しかし呪文は失われている"), c.seal_line) << label;
  }
}

TEST_F(SpellFrameTest, AMonstersSealedOrLostSpellsStopItAndMarkItsFailure) {
  struct Case {
    int digit;
    std::string line;
    bool healed;
  };
  for (const Case& c : {Case{1, "しかし呪文は封じられている", false}, Case{2, "しかし呪文は失われている", false},
                        Case{3, "", true}, Case{0, "", true}}) {
    Build();
    Heal(5);
    SetHp(2, 10);
    instances().Cell(0, 1, 3) = static_cast<Number>(1110 + c.digit);
    ByMonster(kSpell, 0, 1, 2);
    EXPECT_EQ(HitPoints(2), c.healed ? 30 : 10) << c.digit;
    EXPECT_EQ(instances().Get(0, 1, instance_field::kSpellFailed), c.digit > 0 ? 1 : 0) << c.digit;
    if (!c.line.empty()) {
      EXPECT_TRUE(transcript.Wrote(11, 24, 3, c.line)) << c.digit;
    }
    EXPECT_EQ(instances().Cell(0, 1, 3), 1110 + c.digit) << "the seals themselves stay";
  }
}

TEST_F(SpellFrameTest, BattleOnlyEffectsDoNothingOutsideBattle) {
  struct Case {
    int effect;
    bool acts;
  };
  // Effect 4 raises an ability and is not refused; 5-11 are, and so is 12 by choice.
  for (const Case c : {Case{4, true}, Case{5, false}, Case{6, false}, Case{8, false}, Case{11, false},
                       Case{12, false}}) {
    Build();
    MakeSpell(kSpell, c.effect, 3, 30, 1);
    SetMonster(0, 0, instance_field::kSpellResistance, 50);
    Outside(kSpell, 1, 0);
    EXPECT_EQ(Row(1, battle_field::kAbilities), c.acts ? 30 : 0) << c.effect;
    EXPECT_EQ(instances().Get(0, 0, instance_field::kSpellResistance), 50) << c.effect;
    EXPECT_EQ(MonsterHp(0, 0), 20) << c.effect;
    EXPECT_EQ(Waits(), c.acts ? 1 + 4 : 1) << c.effect << ": the casting message, then one line each";
  }
}

TEST_F(SpellFrameTest, AScopeOutsideItsSetReachesNobody) {
  for (const int scope : {0, 4, -1}) {
    Build();
    MakeSpell(kSpell, kHealEffect, scope, kFullHeal, 0, "HEAL");
    MakeSpell(6, 6, scope, 10, 3, "BOLT");
    Outside(kSpell, 1, 1);
    InBattleCast(6, 1, 0);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(HitPoints(r), 10) << scope;
    EXPECT_EQ(MonsterHp(0, 0), 20) << scope;
    EXPECT_EQ(Waits(), 2) << "only the casting messages";
  }
}

TEST_F(SpellFrameTest, EffectCodesOutsideTheListFallToTheirEnds) {
  struct Case {
    int school_spell;
    int effect;
    bool heals;
  };
  // First school: below 2 heals, 15 (a miracle) ends, above 18 restores levels (none lost here).
  for (const Case c : {Case{kSpell, 0, true}, Case{kSpell, -4, true}, Case{kSpell, 15, false},
                       Case{kSpell, 25, false}, Case{kMagicSpell, 15, false}}) {
    Build();
    MakeSpell(c.school_spell, c.effect, 3, kFullHeal, 0, "ODD");
    Outside(c.school_spell, 1, 1);
    EXPECT_EQ(HitPoints(0), c.heals ? 30 : 10) << c.effect;
    EXPECT_TRUE(transcript.Wrote(14, 24, 5, "NAME1 は ODD を唱えた")) << c.effect;
    EXPECT_EQ(transcript.WroteAnywhere("回復はできなかった"), c.effect == 25) << c.effect;
  }
}

TEST_F(SpellFrameTest, FinishSpellClearsTheBattleRowsAfterAnOutcome) {
  struct Case {
    int effect;  // first school
    int code_base;
    int level_before;
    bool battle_rows_cleared;
  };
  // 14 returns to town (2500); 18 leaves the restored level, which clears them only above 90.
  for (const Case c : {Case{14, 0, 1, true}, Case{14, 100, 1, true}, Case{18, 0, 5, false},
                       Case{18, 0, 95, true}, Case{1, 0, 1, false}, Case{1, 100, 1, true}}) {
    Build();
    MakeSpell(kSpell, c.effect, 1, 1, 1);
    tables().characters.Set(1, character_field::kLevel, c.level_before);
    Row(2, battle_field::kLevelsLost) = 2;
    for (int row = 8; row <= 16; ++row) PrintAt(screen(), 0, row, std::string(79, 'X'));
    CastSpell(c.code_base + kSpell, 101);
    EXPECT_EQ(screen().GridRow(9) == std::string(9, 'X'), c.battle_rows_cleared) << c.effect;
    if (!c.battle_rows_cleared) {
      for (const int row : {14, 16}) {
        EXPECT_EQ(Columns(screen(), row, 0, 69), std::string(19, 'X') + std::string(50, ' '))
            << c.effect << " row " << row;
      }
    }
  }
}

}  // namespace
}  // namespace tavro::test
