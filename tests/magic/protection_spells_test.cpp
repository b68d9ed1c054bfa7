// The battle boosts: armour for one battle or for the expedition, an ability with its partner
// and the initiative it speeds, and the hit rate.
#include <algorithm>

#include "magic/spell_frame.hpp"
#include "spell_test.hpp"

namespace tavro::test {
namespace {

constexpr int kArmour = 3;
constexpr int kAbility = 4;
constexpr int kHitRate = 5;

class ProtectionSpellTest : public SpellTest {
 protected:
  int Protection(int record) { return tables().characters.Get(record, character_field::kProtection); }
  int PartyProtection() { return tables().party.Get(party_field::kProtection); }
};

TEST_F(ProtectionSpellTest, TheOneBattleArmourWorksOnlyInBattle) {
  Build();
  MakeSpell(kSpell, kArmour, 3, 4, 1);
  Outside(kSpell, 1, 0);
  EXPECT_EQ(Row(1, battle_field::kArmourClass), 0);
  EXPECT_EQ(Waits(), 1) << "only the casting message";
  InBattleCast(kSpell, 1, 0);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(Row(p, battle_field::kArmourClass), -4);
  EXPECT_TRUE(transcript.Wrote(10, 24, 5, "パーティ は ＡＣが  4  低下した"));
  EXPECT_EQ(Waits(), 1 + 1 + 1) << "with the whole party only the last line waits";
}

TEST_F(ProtectionSpellTest, TheLastingArmourGivesEachMemberWhatItLacks) {
  struct Case {
    int amount;
    int party_before;
    int member_bonus;  // every member's field 8 before
    int shown;         // the amount each line shows, 0 = no line
    int party_after;
    int member_after;
  };
  // The caster is record 1; a party-wide protection of at least the amount stops the cast, and
  // the party's record changes only with a member who needed more.
  for (const Case c : {Case{6, 3004, 4, 2, 1006, 6}, Case{4, 3004, 4, 0, 3004, 4},
                       Case{5, 0, 0, 5, 1005, 5}, Case{5, 0, 5, 0, 0, 5}, Case{4, 3004, 0, 0, 3004, 0}}) {
    Build();
    MakeSpell(kSpell, kArmour, 3, c.amount, 2);
    tables().party.Set(party_field::kProtection, c.party_before);
    for (int r = 0; r < 4; ++r) tables().characters.Set(r, character_field::kProtection, c.member_bonus);
    Outside(kSpell, 1, 0);
    const std::string label = std::to_string(c.amount) + " " + std::to_string(c.party_before);
    EXPECT_EQ(PartyProtection(), c.party_after) << label;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Protection(r), c.member_after) << label;
    EXPECT_EQ(transcript.WroteAnywhere("低下した"), c.shown > 0) << label;
    if (c.shown > 0) {
      EXPECT_TRUE(transcript.Wrote(16, 24, 5, "パーティ は ＡＣが " + SpellNumber(c.shown) + " 低下した")) << label;
    }
    EXPECT_EQ(Row(1, battle_field::kArmourClass), 0) << "the lasting form leaves the battle value";
  }
}

TEST_F(ProtectionSpellTest, ALastingArmourOnOneMemberWaitsAfterItsLine) {
  Build();
  MakeSpell(kSpell, kArmour, 2, 3, 2);
  tables().characters.Set(2, character_field::kProtection, 3);
  Outside(kSpell, 1, 2);
  EXPECT_FALSE(transcript.WroteAnywhere("低下した")) << "already protected as much";
  Outside(kSpell, 1, 3);
  EXPECT_TRUE(transcript.Wrote(16, 24, 5, "NAME3 は ＡＣが  3  低下した"));
  EXPECT_EQ(Protection(3), 3);
  EXPECT_EQ(PartyProtection(), 0) << "only the whole party's protection is recorded";
  EXPECT_EQ(Waits(), 1 + 1 + 1);
  // With the whole party, the last member needing nothing leaves the last line without a wait.
  MakeSpell(kSpell, kArmour, 3, 3, 2);
  tables().characters.Set(0, character_field::kProtection, 0);
  tables().characters.Set(1, character_field::kProtection, 0);
  Outside(kSpell, 1, 0);
  EXPECT_EQ(Waits(), 3 + 1);
}

TEST_F(ProtectionSpellTest, AnAbilityRiseCarriesItsPartnerAndTheInitiative) {
  struct Case {
    int ability;          // field 5 - 1
    int switched_off;     // an ability not in use, -1 none
    std::vector<int> raised;
    int initiative_gain;
  };
  for (const Case& c : {Case{5, 4, {5, 4}, 6}, Case{5, -1, {5}, 0}, Case{4, -1, {4}, 6},
                        Case{0, 1, {0, 1}, 0}, Case{7, 6, {7, 6}, 0}}) {
    Build();
    MakeSpell(kSpell, kAbility, 2, 3, c.ability + 1);
    if (c.switched_off >= 0) tables().settings.Set(setting::AbilityInUseField(c.switched_off), 0);
    game().state.initiative.Cell(0, 1) = 50;
    InBattleCast(kSpell, 1, 1);
    for (int a = 0; a < 8; ++a) {
      const bool up = std::find(c.raised.begin(), c.raised.end(), a) != c.raised.end();
      EXPECT_EQ(Row(2, battle_field::kAbilities + a), up ? 3 : 0) << c.ability << " " << a;
      EXPECT_EQ(Row(2, battle_field::kAbilityChanges + a), up ? 3 : 0) << c.ability << " " << a;
    }
    EXPECT_EQ(game().state.initiative.Cell(0, 1), 50 + c.initiative_gain) << c.ability;
    EXPECT_TRUE(transcript.Wrote(10, 24, 5,
                                 "NAME1 は " + game().state.names.ability_names[static_cast<std::size_t>(c.ability)] +
                                     "度が  3  だけ増加した"));
  }
}

TEST_F(ProtectionSpellTest, AnAbilityOutsideTheEightChangesNothing) {
  for (const int field5 : {0, 9}) {
    Build();
    MakeSpell(kSpell, kAbility, 3, 3, field5);
    InBattleCast(kSpell, 1, 0);
    for (int a = 0; a < 16; ++a) EXPECT_EQ(Row(1, battle_field::kAbilities + a), 0) << field5;
    EXPECT_EQ(Waits(), 1);
  }
}

TEST_F(ProtectionSpellTest, TheHitRateRisesForWhomeverTheCastReaches) {
  Build();
  MakeSpell(kSpell, kHitRate, 2, 7, 0);
  InBattleCast(kSpell, 1, 3);
  EXPECT_EQ(Row(4, battle_field::kHitBonus), 7);
  EXPECT_TRUE(transcript.Wrote(10, 24, 5, "NAME3 は攻撃の命中率が増した"));
  // A monster's cast reaches the member whose roster index is its target number.
  MakeSpell(kSpell, kHitRate, 1, 2, 0);
  ByMonster(kSpell, 1, 1, 2);
  EXPECT_EQ(Row(3, battle_field::kHitBonus), 2);
  MakeSpell(kSpell, kHitRate, 3, 1, 0);
  ByMonster(kSpell, 0, 0, 0);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(Row(p, battle_field::kHitBonus), p == 4 ? 8 : p == 3 ? 3 : 1);
}

}  // namespace
}  // namespace tavro::test
