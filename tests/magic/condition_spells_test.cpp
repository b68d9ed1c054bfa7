// The second school's banishing, death, condition and sealing spells, and the condition
// spell cast by a monster at the members.
#include "spell_test.hpp"

namespace tavro::test {
namespace {

namespace effect {
// Effect numbers passed as MakeSpell's second argument.
constexpr int kBanish = 5;
constexpr int kDeath = 6;
constexpr int kCondition = 7;
constexpr int kSealSpecials = 8;
}  // namespace effect

// Item number of the paralysis-resistant amulet given to record 2.
constexpr int kAmulet = 70;

class ConditionSpellTest : public SpellTest {
 protected:
  // Group 0: monster kind 5 of kind 3 (a thief) and the given level; the caster is of level 1.
  Game& BuildConditions(int monster_level = 0) {
    Game& g = Build();
    tables().monsters.Set(5, monster::kKind, 3);
    tables().monsters.Set(5, monster::kLevel, monster_level);
    return g;
  }
  int State(int g, int i) { return instances().Get(g, i, instance_field::kState); }
};

// Mode 1 banishes by kind: limit 3 matches the thief, limit 4 does not, and neither draws without
// resistance. With resistance 100, draw 0.49 is resisted and 0.51 is not. Mode 2 compares levels,
// draws nothing, and banishes a level-5 monster at limit 5 but not a level-6 one.
TEST_F(ConditionSpellTest, BanishingByKindOrByLevel) {
  struct Case {
    int mode, limit, resistance, monster_level;
    std::vector<float> draws;
    bool banished;
  };
  const Case cases[] = {
      {1, 3, 0, 0, {0.5f}, true},
      {1, 4, 0, 0, {0.5f}, false},          // another kind
      {1, 3, 100, 0, {0.49f}, false},       // 100 > 98: resistance counts half
      {1, 3, 100, 0, {0.51f}, true},
      {2, 5, 100, 5, {}, true},             // level banishing ignores resistance
      {2, 5, 0, 6, {}, false},
  };
  for (const Case& c : cases) {
    BuildConditions(c.monster_level);
    MakeSpell(kMagicSpell, effect::kBanish, 1, c.mode, c.limit);
    SetMonster(0, 0, instance_field::kSpellResistance, c.resistance);
    Draws(c.draws);
    InBattleCast(kMagicSpell, 1, 0);
    // DrawsLeft of 0 shows each case used exactly the draws it listed.
    EXPECT_EQ(DrawsLeft(), 0u) << c.mode << " " << c.limit;
    EXPECT_EQ(MonsterHp(0, 0), c.banished ? 0 : 20) << c.mode << " " << c.limit;
    EXPECT_EQ(transcript.Wrote(10, 26, 5, "MON0 は消滅した"), c.banished);
    EXPECT_EQ(transcript.Wrote(10, 24, 5, "MON0 は呪文に抵抗した"), !c.banished);
    // Only a banishing adds a kill to record 1, the caster.
    EXPECT_EQ(tables().characters.Get(1, character_field::kKills), c.banished ? 1 : 0);
  }
  BuildConditions();
  // Mode 3 does nothing: there is no line, only the one wait.
  MakeSpell(kMagicSpell, effect::kBanish, 1, 3, 3);  // no such mode
  InBattleCast(kMagicSpell, 1, 0);
  EXPECT_EQ(Waits(), 1);
}

// Spared kind 3 matches the monster, so it neither draws nor falls. For other kinds the second
// draw decides: at margin 0, 0.31 falls and 0.29 resists; with the margin capped at 20 the line
// moves up to 0.9.
TEST_F(ConditionSpellTest, DeathSparesOneKindAndFallsByMargin) {
  struct Case {
    int spared, monster_level;
    std::vector<float> draws;
    bool fell;
  };
  const Case cases[] = {
      {3, 0, {}, false},                 // the spared kind: no draw
      {15, 0, {0.5f, 0.31f}, true},      // margin 0: resisted below 30
      {15, 0, {0.5f, 0.29f}, false},
      {15, 11, {0.5f, 0.89f}, false},    // margin 21, capped at 20: resisted below 90
      {15, 11, {0.5f, 0.91f}, true},
  };
  for (const Case& c : cases) {
    BuildConditions(c.monster_level);
    MakeSpell(kMagicSpell, effect::kDeath, 1, c.spared, 0);
    Draws(c.draws);
    InBattleCast(kMagicSpell, 1, 2);
    EXPECT_EQ(DrawsLeft(), 0u) << c.spared << " " << c.monster_level;
    EXPECT_EQ(MonsterHp(0, 2), c.fell ? 0 : 20) << c.spared << " " << c.monster_level;
    EXPECT_EQ(transcript.Wrote(10, 24, 5, "MON0 は倒れた"), c.fell);
  }
}

TEST_F(ConditionSpellTest, ConditionsOnAMonsterByChoiceFlagAndStrength) {
  struct Case {
    int choice, strength, monster_level;
    MonsterField flag;
    bool flagged;
    std::vector<float> draws;
    int state;  // -1 resisted
    std::string line;
  };
  // A placeholder flag, set only when `flagged` is true.
  const MonsterField none = monster::kSleepResistant;
  // Choices 1 to 3 put the monster into state 1, 2 and 2, each with its own line. The
  // sleep-resistant flag stops choice 1 after one draw. Choice 4 draws a condition (0.75 gives
  // paralysis) and goes on. Choices 0 and 6 end resisted.
  const Case cases[] = {
      {1, 50, 0, none, false, {0.5f, 0.99f}, 1, "MON0 は眠ってしまった"},          // 1000 never below
      {2, 50, 0, none, false, {0.5f, 0.99f}, 2, "MON0 は麻痺してしまった"},
      {3, 50, 0, none, false, {0.5f, 0.99f}, 2, "MON0 は石化してしまった"},
      {1, 50, 0, monster::kSleepResistant, true, {0.5f}, -1, ""},
      {4, 50, 0, monster::kSleepResistant, true, {0.5f, 0.75f, 0.99f}, 2, "MON0 は麻痺してしまった"},
      {1, 100, 9, none, false, {0.5f, 0.19f}, 1, "MON0 は眠ってしまった"},       // margin 17: 300
      {1, 100, 10, none, false, {0.5f, 0.19f}, 1, "MON0 は眠ってしまった"},      // 19 capped at 18: 200
      {1, 100, 10, none, false, {0.5f, 0.21f}, -1, ""},
      {1, 2000000000, 10, none, false, {0.5f, 0.5f}, 1, "MON0 は眠ってしまった"},  // 2 x 2e9 holds
      {0, 50, 0, none, false, {0.5f}, -1, ""},                                      // names no condition
      {6, 50, 0, none, false, {0.5f, 0.9f}, -1, ""},                                // draws condition 4
  };
  for (const Case& c : cases) {
    BuildConditions(c.monster_level);
    MakeSpell(kMagicSpell, effect::kCondition, 1, c.choice, c.strength);
    if (c.flagged) tables().monsters.Set(5, c.flag, 1);
    Draws(c.draws);
    InBattleCast(kMagicSpell, 1, 1);
    const std::string label = std::to_string(c.choice) + " " + std::to_string(c.monster_level);
    EXPECT_EQ(DrawsLeft(), 0u) << label;
    // A resisted case leaves the state at 0.
    EXPECT_EQ(State(0, 1), c.state < 0 ? 0 : c.state) << label;
    if (c.state < 0) {
      EXPECT_TRUE(transcript.Wrote(10, 24, 5, "MON0 は呪文に抵抗した")) << label;
    } else {
      EXPECT_TRUE(transcript.Wrote(10, 24, 5, c.line)) << label;
    }
  }
}

// A member's status is kept in decimal digits: sleep adds to the tens digit (1001 to 1011),
// paralysis to the hundreds (11 to 111), and petrifying to the ten-thousands (1101 to 11101). The
// other digits are kept. An amulet's third draw of 0.3 nullifies paralysis with no line; 0.5 does
// not. At margin 6, draw 0.45 is resisted.
TEST_F(ConditionSpellTest, AMonstersConditionKeepsTheMembersOtherMarks) {
  struct Case {
    int choice, before, after;
    bool amulet;
    std::vector<float> draws;  // resistance, margin, then an amulet's
    std::string line;
  };
  // Member margin 6: resisted below 46.
  const Case cases[] = {
      {1, 1001, 1011, false, {0.5f, 0.5f}, "NAME2 は眠ってしまった"},
      {2, 11, 111, false, {0.5f, 0.5f}, "NAME2 は麻痺してしまった"},
      {3, 1101, 11101, false, {0.5f, 0.5f}, "NAME2 は石化してしまった"},
      {3, 10001, 10001, false, {0.5f, 0.5f}, "NAME2 は石化してしまった"},  // already petrified
      {2, 1, 1, true, {0.5f, 0.5f, 0.3f}, ""},                               // nullified, silently
      {2, 1, 101, true, {0.5f, 0.5f, 0.5f}, "NAME2 は麻痺してしまった"},
      {1, 1, 1, false, {0.5f, 0.45f}, "NAME2 は呪文に抵抗した"},
  };
  for (const Case& c : cases) {
    BuildConditions();
    MakeSpell(kMagicSpell, effect::kCondition, 1, c.choice, 0);
    SetStatus(2, c.before);
    if (c.amulet) {
      MakeItem(tables(), kAmulet, item_type::kAccessory);
      tables().items.Set(kAmulet, item::kParalysisResistance, 1);
      run().GiveItem(2, 1, kAmulet, 1);
    }
    Draws(c.draws);
    ByMonster(kMagicSpell, 0, 0, 3);
    const std::string label = std::to_string(c.choice) + " " + std::to_string(c.before);
    EXPECT_EQ(DrawsLeft(), 0u) << label;
    EXPECT_EQ(Status(2), c.after) << label;
    if (c.line.empty()) {
      EXPECT_EQ(Waits(), 1) << "no line, no wait";
    } else {
      EXPECT_TRUE(transcript.Wrote(10, 24, 3, c.line)) << label;
    }
  }
}

TEST_F(ConditionSpellTest, AMonstersConditionPassesOverTheDeadButNotThePetrified) {
  BuildConditions();
  MakeSpell(kMagicSpell, effect::kCondition, 3, 1, 0);
  SetStatus(0, 12001);
  SetStatus(1, 11000);
  SetStatus(2, status::kDead);
  // All four draws are used. Record 0's 12001 comes back unchanged, while records 1 and 3 gain the
  // sleep marks.
  Draws({0.5f, 0.5f, 0.5f, 0.5f});
  ByMonster(kMagicSpell, 0, 0, 0);
  EXPECT_EQ(DrawsLeft(), 0u);
  EXPECT_EQ(Status(0), 12001);
  EXPECT_EQ(Status(1), 11011);
  EXPECT_EQ(Status(3), 11);
}

// Digits 1 to 3 of instance field 3 act as three bits of the sealed value: 1 for tens, 2 for
// hundreds, 4 for thousands. So 5 gives 11012. Values 0 and 8 change nothing, and the units 2 and
// the ten-thousands 1 are never touched.
TEST_F(ConditionSpellTest, SealingSetsTheNamedDigitsOnly) {
  struct Case {
    int sealed;
    Number after;
  };
  // The units digit (the spells) and the digits above the seals are not touched.
  for (const Case c : {Case{1, 10012}, Case{2, 10102}, Case{3, 11002}, Case{4, 10112}, Case{5, 11012},
                       Case{6, 11102}, Case{7, 11112}, Case{0, 10002}, Case{8, 10002}}) {
    BuildConditions();
    MakeSpell(kMagicSpell, effect::kSealSpecials, 1, c.sealed, 0);
    instances().Cell(0, 0, 3) = 10002;
    Draws({0.5f, 0.5f});
    InBattleCast(kMagicSpell, 1, 0);
    // A second cast leaves the same digits: they are set, not added.
    InBattleCast(kMagicSpell, 1, 0);  // again: the same digits
    EXPECT_EQ(instances().Cell(0, 0, 3), c.after) << c.sealed;
    if (c.sealed >= 1 && c.sealed <= 7) {
      EXPECT_TRUE(transcript.Wrote(10, 24, 5, "MON0 は特殊能力を封じられた"));
    }
  }
}

}  // namespace
}  // namespace tavro::test
