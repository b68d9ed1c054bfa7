// The first school's healing: hit points by dice or in full, the nine cure kinds, raising the
// dead with its ladder of failures, and the lost taken out of the party.
#include "spell_test.hpp"

namespace tavro::test {
namespace {

constexpr int kHeal = 1;
constexpr int kCure = 2;

class HealingSpellTest : public SpellTest {
 protected:
  // Record 1 (position 2) casts; the reference ability is 10, so a raising's bar is RND x 36.
  Game& BuildHealing() {
    Game& g = Build();
    control(ca::kReferenceAbility) = 10;
    return g;
  }
  void Cure(int kind, int scope = 2, int keep_abilities = 0) {
    MakeSpell(kSpell, kCure, scope, kind, keep_abilities, "CURE");
  }
  int Age(int record) { return tables().characters.Get(record, character_field::kAgeDays); }
};

TEST_F(HealingSpellTest, DiceHealEveryoneAndTheDeadGainHitPointsOnly) {
  BuildHealing();
  MakeSpell(kSpell, kHeal, 3, 6, 2, "HEAL");
  SetHp(0, 29);  // room for 1
  SetStatus(2, status::kDead);
  SetHp(3, 30);  // full
  // Two dice of six per member: 3 + 4, 1 + 1, 6 + 6, 2 + 2.
  Draws({0.4f, 0.6f, 0.1f, 0.1f, 0.9f, 0.9f, 0.2f, 0.2f});
  Outside(kSpell, 1, 0);
  EXPECT_EQ(DrawsLeft(), 0u);
  EXPECT_EQ(HitPoints(0), 30);
  EXPECT_EQ(HitPoints(1), 12);
  EXPECT_EQ(HitPoints(2), 22);
  EXPECT_EQ(Status(2), status::kDead);
  EXPECT_EQ(HitPoints(3), 30);
  EXPECT_TRUE(transcript.Wrote(16, 24, 5, "NAME0 は HP が  1  だけ回復した"));
  EXPECT_TRUE(transcript.Wrote(16, 24, 5, "NAME2 は HP が  12  だけ回復した"));
  EXPECT_TRUE(transcript.Wrote(16, 24, 5, "NAME3 は HP が  0  だけ回復した"));
  EXPECT_EQ(Waits(), 1 + 4);

  // In battle, in full, on the caster alone, at row 10.
  MakeSpell(kSpell, kHeal, 1, 99, 0, "HEAL");
  InBattleCast(kSpell, 1, 1);
  EXPECT_EQ(HitPoints(1), 30);
  EXPECT_TRUE(transcript.Wrote(10, 24, 5, "NAME1 は HP が  18  だけ回復した"));

  // A room of four thousand million, beyond a whole number: the member ends at the maximum
  // and the line shows the room as numbers are printed.
  tables().characters.Set(1, character_field::kMaxHitPoints, 2000000000);
  SetHp(1, -2000000000);
  InBattleCast(kSpell, 1, 1);
  EXPECT_EQ(HitPoints(1), 2000000000);
  EXPECT_TRUE(transcript.Wrote(10, 24, 5, "NAME1 は HP が  4E+09  だけ回復した"));
}

TEST_F(HealingSpellTest, EachCureKindClearsItsOwnMarks) {
  struct Case {
    int kind, before, after;
    bool line;
  };
  const Case cases[] = {
      {1, 1011, 11, true},      {4, 1011, 1001, true},   {3, 11001, 1001, true},
      {2, 101, 1, true},        {5, 111, 1, true},       {5, 1101, 1001, true},
      {6, 11111, 1, true},      {1, 1, 1, false},        {4, 101, 101, false},
      {0, 1001, 1, true},       {12, 1001, 1, true},     {1, 20000, 20000, false},
      {6, 12001, 12001, false}, {7, 1, 1, true},         {3, 1011, 1011, false},
  };
  for (const Case& c : cases) {
    BuildHealing();
    Cure(c.kind);
    SetStatus(2, c.before);
    Outside(kSpell, 1, 2);
    EXPECT_EQ(Status(2), c.after) << c.kind << " " << c.before;
    EXPECT_EQ(transcript.Wrote(16, 24, 5, "NAME2 は回復した"), c.line) << c.kind << " " << c.before;
    EXPECT_EQ(HitPoints(2), c.kind == 7 ? 30 : 10);
  }
}

TEST_F(HealingSpellTest, RaisingTheDeadSucceedsOrPushesTheBodyTowardsLost) {
  struct Case {
    int kind, before, faith;
    float draw;
    int after, hp;
    bool tried;
  };
  // The bar: 2 x faith + health 10 against RND x 36.
  const Case cases[] = {
      {8, status::kDead, 10, 0.5f, status::kWell, 1, true},      // 30 > 18
      {8, status::kDead, 10, 0.9f, status::kSoul, 10, true},     // 30 < 32.4
      {9, status::kSoul, 10, 0.5f, status::kWell, 30, true},
      {9, status::kSoul, 10, 0.9f, status::kLost, 10, true},
      {9, 22000, 10, 0.9f, 22000, 10, true},                     // fails but moves no step
      {8, status::kSoul, 10, 0.5f, status::kSoul, 10, false},    // kind 8 raises the dead only
      {8, status::kDead, 1, 0.01f, status::kSoul, 10, true},     // faith 1 never raises
      {9, status::kLost, 10, 0.5f, status::kLost, 10, false},
  };
  for (const Case& c : cases) {
    BuildHealing();
    Cure(c.kind);
    SetStatus(2, c.before);
    tables().characters.Set(1, character_field::Ability(3), c.faith);
    Draws({c.draw});
    Outside(kSpell, 1, 2);
    const std::string label = std::to_string(c.kind) + " " + std::to_string(c.before);
    EXPECT_EQ(Status(2), c.after) << label;
    if (c.after != status::kLost) {
      EXPECT_EQ(HitPoints(2), c.hp) << label;
    }
    EXPECT_EQ(DrawsLeft(), c.tried ? 0u : 1u) << label;
    const bool failed = c.tried && c.after != status::kWell;
    EXPECT_EQ(transcript.Wrote(16, 24, 3, "NAME2 は復活に失敗した !"), failed) << label;
    EXPECT_EQ(transcript.Wrote(16, 24, 5, "NAME2 は回復した"), c.after == status::kWell) << label;
  }
}

TEST_F(HealingSpellTest, NoRaisingInBattle) {
  BuildHealing();
  Cure(9);
  SetStatus(2, status::kDead);
  Draws({0.1f});
  InBattleCast(kSpell, 1, 2);
  EXPECT_EQ(Status(2), status::kDead);
  EXPECT_EQ(DrawsLeft(), 1u);
  EXPECT_EQ(Waits(), 1) << "only the casting message";
}

TEST_F(HealingSpellTest, ARaisingCostsAgeAndHealthAsTheScenarioSays) {
  struct Case {
    int aging_setting;  // SystemSettings element 71
    int keep_abilities;
    int age_gain;
    int health_after;
  };
  for (const Case c : {Case{2000, 0, 730, 9}, Case{2010, 0, 0, 9}, Case{0, 0, 0, 9}, Case{3000, 1, 1095, 10}}) {
    BuildHealing();
    Cure(8, 2, c.keep_abilities);
    tables().settings.Cell(71) = static_cast<Number>(c.aging_setting);
    SetStatus(2, status::kDead);
    tables().characters.Set(2, character_field::kAgeDays, 0);
    Row(3, battle_field::kAbilities + 1) = 12;
    Draws({0.1f});
    Outside(kSpell, 1, 2);
    EXPECT_EQ(Status(2), status::kWell);
    EXPECT_EQ(Age(2), c.age_gain) << c.aging_setting;
    EXPECT_EQ(StoredAbility(tables().characters, 2, 1), c.health_after);
    EXPECT_EQ(StoredAbility(tables().characters, 2, 0), 10) << "ability 0 is in use on its own";
    EXPECT_EQ(Row(3, battle_field::kAbilities + 1), c.keep_abilities ? 12 : 11);
  }
}

TEST_F(HealingSpellTest, TheHealthLostToARaisingNeverBorrowsFromOtherDigits) {
  struct Case {
    Number field_10;  // the once-only flag, ability 0, ability 1
    Number after;
  };
  // Ability 1 is switched off, so abilities 0 and 1 drop together; each stops at 0.
  for (const Case c : {Case{1010, 909}, Case{1000, 900}, Case{10000, 10000}, Case{10001, 10000}}) {
    BuildHealing();
    Cure(8);
    tables().settings.Set(setting::AbilityInUseField(1), 0);
    SetStatus(2, status::kDead);
    tables().characters.Cell(2, 10) = c.field_10;
    tables().characters.Set(1, character_field::Ability(3), 30);  // certain with a draw of 0.5
    Draws({0.5f});
    Outside(kSpell, 1, 2);
    EXPECT_EQ(Status(2), status::kWell) << c.field_10;
    EXPECT_EQ(tables().characters.Cell(2, 10), c.after) << c.field_10;
  }
}

TEST_F(HealingSpellTest, TheLostLeaveThePartyInTheSameCast) {
  BuildHealing();
  run().AddMember(5, 4, 10, 30);
  Cure(9, 3);
  tables().characters.Set(0, character_field::Ability(3), 1);  // every raising fails
  SetStatus(1, status::kSoul);
  SetStatus(3, status::kSoul);
  tables().characters.Cell(1, 3) = 1203;
  for (int p = 1; p <= 5; ++p) Row(p, battle_field::kHitBonus) = static_cast<Number>(p);
  Draws({0.5f, 0.5f});
  Outside(kSpell, 0, 0);
  EXPECT_EQ(PartySize(tables().party), 3);
  EXPECT_EQ(MemberRecord(tables().party, 1), 0);
  EXPECT_EQ(MemberRecord(tables().party, 2), 2);
  EXPECT_EQ(MemberRecord(tables().party, 3), 4);
  EXPECT_EQ(Row(2, battle_field::kHitBonus), 3) << "the rows move with their members";
  EXPECT_EQ(Row(3, battle_field::kHitBonus), 5);
  EXPECT_EQ(Row(4, battle_field::kHitBonus), 0);
  EXPECT_EQ(Status(1), status::kLost);
  EXPECT_EQ(tables().characters.Cell(1, 2), 0);
  EXPECT_EQ(tables().characters.Cell(1, 3), 0);
}

}  // namespace
}  // namespace tavro::test
