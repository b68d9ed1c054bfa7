// A member's spell, dispel and item in battle, and whole rounds that end the battle: a
// teleport that carries the party away, and a party that falls.
#include <gtest/gtest.h>

#include "round_fixture.hpp"

namespace tavro::test {
namespace {

class MemberMagicTest : public RoundTest {
 protected:
  void Begin() {
    RoundTest::Begin();
    state().terms[term::kDispel] = "解呪";
    state().terms[term::kDispelEnding] = "の呪いを解いた";
    PlaceGroup(0, 7, 3, 20);
    NoGroupsFrom(1);
  }
  // Spell s of the second school in use at level 1, of an effect and one target.
  void Spell(int s, int effect, int memory = 0) {
    auto& spells = tables().spells;
    spells.Cell(s, 0) = static_cast<Number>(memory * 10000 + 1);
    spells.Set(s, spell::kLevel, 1);
    spells.Set(s, spell::kEffect, effect);
    spells.Set(s, spell::kParameter1, 1);
    tables().spell_names.At(s) = "SPELL" + std::to_string(s);
  }
  void BlockMagic() { tables().floor_settings[floor_setting::kMagicBlocked] = 1; }
};

// A level-10 member of faith 14 on floor 3, reference value 18, against level-6 undead:
// (3 + 10 - 6) x 5 + (14 - 9) x 2 - 3 + 1 = 43 chances in 100 per monster.
TEST_F(MemberMagicTest, DispellingTheUndead) {
  struct Case {
    int kind, unidentified, experience_on;
    std::vector<float> draws;
    int destroyed;
  };
  const Case cases[] = {{9, 0, 1, {0.42f, 0.44f, 0.1f}, 2},
                        {9, 0, 1, {0.1f, 0.1f, 0.1f}, 3},
                        {9, 0, 0, {0.1f, 0.1f, 0.1f}, 3},
                        {9, 0, 1, {0.9f, 0.9f, 0.9f}, 0},
                        {9, 1, 1, {}, 0},
                        {3, 0, 1, {}, 0}};
  for (const Case& c : cases) {
    Begin();
    tables().monsters.Set(7, monster::kKind, c.kind);
    tables().monsters.Set(7, monster::kLevel, 6);
    tables().monsters.Set(7, monster::kExperience, 50);
    tables().settings.Set(setting::kDispelExperience, c.experience_on);
    state().group_unidentified.Cell(0) = static_cast<Number>(c.unidentified);
    state().group_kills.Cell(0) = 700;
    tables().characters.Set(0, character_field::kLevel, 10);
    rows().At(0, battle_field::kAbilities + 3) = 14;
    control(ca::kReferenceAbility) = 18;
    values().battle_floor = 3;
    Order(1, member_command::kDispel, 0);
    Draws(c.draws);
    EXPECT_EQ(DispelUndead(battle(), 0), ActionEnd::kRoundGoesOn);
    EXPECT_EQ(DrawsLeft(), 0u);
    const std::string shown = c.unidentified == 1 ? "UNK7" : "MON7";
    EXPECT_TRUE(transcript.Wrote(8, 24, 5, "NAME0 は "));
    EXPECT_TRUE(transcript.Wrote(10, 26, 5, shown + " の 解呪を行った"));
    if (c.destroyed == 0) {
      EXPECT_TRUE(transcript.Wrote(12, 30, 5, "しかし　効果は無かった"));
    } else {
      EXPECT_TRUE(transcript.Wrote(12, 26, 5, WholeNumberText(c.destroyed) + " 匹の MON7 の呪いを解いた"));
    }
    EXPECT_EQ(Count(0), 3 - c.destroyed);
    EXPECT_EQ(state().exp_pool[exp_pool::kBattleWinnings], c.experience_on == 1 ? 50 * c.destroyed : 0);
    EXPECT_EQ(state().group_kills.Cell(0), 700);
    EXPECT_EQ(tables().characters.Get(0, character_field::kKills), 0);
    EXPECT_EQ(rows().At(0, battle_field::kCommand), 0);
  }
}

// Blocked magic is still paid for and its memory still applies: spell 5 of memory 3 costs a
// level in this battle's count and is forgotten, and nothing is shown.
TEST_F(MemberMagicTest, ABlockedSpellIsPaidAndRemembered) {
  Begin();
  Spell(5, 6, 3);
  tables().characters.Set(0, character_field::kLevel, 5);
  SetSpellKnown(tables().characters, 0, 5, true);
  tables().purse.At(0, purse::kHolyCurrent) = 1;
  BlockMagic();
  Order(1, member_command::kSpell, 0, 5);
  EXPECT_EQ(CastMemberSpell(battle(), 0), ActionEnd::kRoundGoesOn);
  EXPECT_EQ(rows().At(0, battle_field::kLevelsLost), 1001);
  EXPECT_FALSE(SpellKnown(tables().characters, 0, 5));
  EXPECT_EQ(tables().purse.At(0, purse::kHolyCurrent), 0);
  EXPECT_TRUE(transcript.lines().empty());
  EXPECT_EQ(control(ca::kSpellCode), 5);
  EXPECT_EQ(rows().At(0, battle_field::kCommand), 0);
}

// An item of break chance 100 breaks every time, one of 0 never; the break comes before the
// block, so a blocked item still breaks.
TEST_F(MemberMagicTest, AnItemBreaksByItsChance) {
  for (const int chance : {100, 0}) {
    Begin();
    MakeItem(tables(), 50, item_type::kCarried);
    tables().items.Set(50, item::kSpellOnUse, 5);
    tables().items.Set(50, item::kUseBreakChance, chance);
    tables().items.Set(50, item::kAfterBreakItem, 1);
    run_->GiveItem(0, 2, 50, slot_code::kCarried);
    BlockMagic();
    Order(1, 2 * 10 + member_command::kItem, 0, 5);
    Draws({0.999f});
    EXPECT_EQ(UseItemInBattle(battle(), 0), ActionEnd::kRoundGoesOn);
    EXPECT_EQ(DrawsLeft(), 0u);
    EXPECT_EQ(tables().characters.Cell(0, character_field::ItemSlot(2).cell),
              chance == 100 ? 10001 : slot_code::Make(50, slot_code::kCarried, true));
    EXPECT_EQ(control(ca::kBreakingItemSlot), 2) << "a blocked item leaves its slot in element 11";
    EXPECT_EQ(rows().At(0, battle_field::kCommand), 0);
  }
}

// A teleport cast in the round carries the party to a random square of its floor and the
// battle ends at once with 2000; the monsters' later turns never come.
TEST_F(MemberMagicTest, ATeleportLeavesTheBattleWith2000) {
  Begin();
  Spell(41, 14);
  tables().purse.At(0, purse::kMagicCurrent) = 1;
  Order(1, member_command::kSpell, 0, 41);
  MemberInitiative(1, 300);
  for (int i = 0; i < 3; ++i) MonsterInitiative(0, i, 100);
  MonsterAction(0, 0, 10);
  control(ca::kAlarmFlag) = 1;
  random().ReplaceScript({0.5f, 0.5f, 0.5f}, 0.5f);
  EXPECT_EQ(RunUntil(BattleStep::kChooseMonsterActions, {}), BattleStep::kReturn);
  EXPECT_EQ(control(ca::kBattleOutcome), 2000);
  EXPECT_TRUE(transcript.WroteAnywhere("NAME0 は SPELL41 を"));
  EXPECT_FALSE(transcript.WroteAnywhere("MON7 は NAME0 を"));
  EXPECT_NE(tables().party.Get(party_field::kSquare), SquareCode(5, 5));
  EXPECT_EQ(control(ca::kAlarmFlag), 0);
  EXPECT_EQ(screen().GridRow(8), "");
}

// A party whose last member falls in the round leaves the battle at its end, with element 11
// at 0 and the member dead.
TEST_F(MemberMagicTest, APartyThatFallsLeavesAtTheEndOfTheRound) {
  Begin();
  tables().attack_patterns.rows[1] = {6, 0, 0};
  tables().monsters.Set(7, monster::kAttackPattern, 1);
  Attack(7, 1, 0, 0, 20);
  tables().settings.Cell(38) = 1;
  EveryRollHits();
  tables().settings.Set(setting::kSleepRecovery, 0);
  Order(1, member_command::kGuard);
  MonsterInitiative(0, 0, 50);
  values().tactics_level = 5;
  values().standing_count = 1;
  control(ca::kBattleOutcome) = 2500;
  random().ReplaceScript({}, 0.5f);
  EXPECT_EQ(RunUntil(BattleStep::kChooseMonsterActions, {}), BattleStep::kReturn);
  EXPECT_TRUE(transcript.Wrote(14, 24, 3, "NAME0 は死んだ"));
  EXPECT_EQ(Status(0), status::kDead);
  EXPECT_EQ(control(ca::kBattleOutcome), 0);
  EXPECT_FALSE(transcript.WroteAnywhere("の経験値を得た"));
}

}  // namespace
}  // namespace tavro::test
