// The first school's damage and drain spells on monsters (with the kill credit) and, cast by a
// monster, on members (with resistance, blocking items and death).
#include "spell_test.hpp"

namespace tavro::test {
namespace {

constexpr int kDamage = 6;
constexpr int kDrain = 7;
constexpr int kLeaveHp = 99;
constexpr int kBlockingItem = 40;
constexpr int kResistingItem = 41;

class DamageSpellTest : public SpellTest {
 protected:
  Game& BuildDamage() {
    Game& g = Build();
    tables().monsters.Set(5, monster::kExperience, 250);
    game().state.exp_pool[exp_pool::kBattleWinnings] = 0;
    return g;
  }
  int Kills(int record) { return tables().characters.Get(record, character_field::kKills); }
  // Record 2 carries an item that blocks the spell, or one that resists by `percent`.
  void GiveBlockingItem(int record = 2) {
    MakeItem(tables(), kBlockingItem, item_type::kCarried);
    SetItemSpellBlock(tables(), kBlockingItem, kSpell);
    run().GiveItem(record, 1, kBlockingItem, 0);
  }
  void GiveResistingItem(int percent) {
    MakeItem(tables(), kResistingItem, item_type::kCarried);
    tables().items.Set(kResistingItem, item::kSpellResistance, 1);
    tables().items.Set(kResistingItem, item::kSpellNullifyChance, percent);
    run().GiveItem(2, 1, kResistingItem, 0);
  }
};

TEST_F(DamageSpellTest, AMembersDamageKillsAndCreditsTheCaster) {
  BuildDamage();
  MakeSpell(kSpell, kDamage, 2, 10, 3, "BOLT");  // 3d10 at group 0
  SetMonster(0, 1, instance_field::kHitPoints, 5);
  // Monster 0: resistance draw 0.5, dice 5 + 6 + 3 = 14; monster 1: 0.5, dice 1 + 1 + 1 = 3;
  // monster 2: 0.5, then 10 + 10 + 10 = 30.
  Draws({0.5f, 0.45f, 0.55f, 0.25f, 0.5f, 0.01f, 0.01f, 0.01f, 0.5f, 0.99f, 0.99f, 0.99f});
  InBattleCast(kSpell, 1, 0);
  EXPECT_EQ(DrawsLeft(), 0u);
  EXPECT_EQ(MonsterHp(0, 0), 6);
  EXPECT_EQ(MonsterHp(0, 1), 2);
  EXPECT_EQ(MonsterHp(0, 2), 0);
  EXPECT_EQ(MonsterHp(1, 0), 20) << "another group";
  EXPECT_TRUE(transcript.Wrote(10, 24, 5, "MON0 は  14  のダメージ"));
  EXPECT_TRUE(transcript.Wrote(12, 26, 5, "MON0 は倒れた"));
  EXPECT_EQ(Kills(1), 1);
  EXPECT_EQ(game().state.exp_pool[exp_pool::kBattleWinnings], 250);
  EXPECT_EQ(game().state.group_kills.Cell(0), 501);
  EXPECT_EQ(game().state.group_counts.Cell(0), 2);
  EXPECT_EQ(Waits(), 1 + 3);
}

TEST_F(DamageSpellTest, TheLeaveHitPointsFormNeverKills) {
  struct Case {
    int hp;
    float roll;  // of a die of 10
    int left;
  };
  for (const Case c : {Case{5, 0.85f, 1}, Case{5, 0.25f, 3}, Case{5, 0.45f, 5}, Case{1, 0.05f, 1}}) {
    BuildDamage();
    MakeSpell(kSpell, kDamage, 1, kLeaveHp, 10);
    SetMonster(1, 1, instance_field::kHitPoints, c.hp);
    Draws({0.5f, c.roll});
    InBattleCast(kSpell, 1, 11);
    EXPECT_EQ(MonsterHp(1, 1), c.left) << c.hp << " " << c.roll;
    EXPECT_EQ(DrawsLeft(), 0u);
  }
}

TEST_F(DamageSpellTest, SpellResistanceAndDeadTargetsStopTheSpell) {
  BuildDamage();
  MakeSpell(kSpell, kDamage, 1, 10, 3);
  SetMonster(0, 0, instance_field::kSpellResistance, 100);
  Draws({0.99f});
  InBattleCast(kSpell, 1, 0);
  EXPECT_EQ(MonsterHp(0, 0), 20);
  EXPECT_TRUE(transcript.Wrote(10, 24, 5, "MON0 は呪文に抵抗した"));
  EXPECT_EQ(DrawsLeft(), 0u);
  // Scope 1 aimed at a monster that has already fallen reaches nobody.
  SetMonster(0, 2, instance_field::kHitPoints, 0);
  const auto waits = Waits();
  InBattleCast(kSpell, 1, 2);
  EXPECT_EQ(Waits(), waits + 1);
}

TEST_F(DamageSpellTest, AMonstersDamageIsResistedBlockedOrDeadly) {
  struct Case {
    int item;           // 0 none, 1 a blocking item, 2 a 40 % resisting item
    std::vector<float> draws;
    int hp_before, hp_after;
    bool died, resisted_line;
  };
  // Three dice of 10 show 4 + 3 + 3 = 10.
  const std::vector<float> ten = {0.35f, 0.25f, 0.25f};
  auto with = [&ten](std::vector<float> tail) {
    std::vector<float> v = ten;
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
  };
  for (const Case& c : {Case{0, with({0.5f}), 30, 20, false, false},
                        Case{2, with({0.3f}), 30, 24, false, false},  // 30 < 40: two thirds, 6
                        Case{2, with({0.5f}), 30, 20, false, false},
                        Case{1, ten, 30, 30, false, true},
                        Case{0, with({0.5f}), 7, 0, true, false}}) {
    BuildDamage();
    MakeSpell(kSpell, kDamage, 1, 10, 3);
    if (c.item == 1) GiveBlockingItem();
    if (c.item == 2) GiveResistingItem(40);
    SetHp(2, c.hp_before);
    Draws(c.draws);
    ByMonster(kSpell, 0, 0, 3);
    EXPECT_EQ(DrawsLeft(), 0u) << c.item;
    EXPECT_EQ(HitPoints(2), c.hp_after) << c.item;
    EXPECT_EQ(Status(2), c.died ? status::kDead : status::kWell) << c.item;
    EXPECT_EQ(transcript.Wrote(10, 24, 3, "NAME2 は呪文に抵抗した"), c.resisted_line) << c.item;
    if (c.died) {
      EXPECT_TRUE(transcript.Wrote(10, 24, 3, "NAME2 は  7  のダメージ"));
      EXPECT_TRUE(transcript.Wrote(12, 24, 3, "NAME2 は死んだ"));
      EXPECT_EQ(Waits(), 1 + 2);
    }
  }
}

TEST_F(DamageSpellTest, TheDeadSoulsAndLostAreNeverStruck) {
  BuildDamage();
  MakeSpell(kSpell, kDamage, 3, 10, 1);
  SetStatus(0, status::kDead);
  SetStatus(1, status::kSoul);
  SetStatus(2, status::kLost);
  SetStatus(3, 10001);  // petrified members are struck
  Draws({0.5f, 0.5f});
  ByMonster(kSpell, 0, 0, 0);
  EXPECT_EQ(DrawsLeft(), 0u);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(HitPoints(r), 10);
  EXPECT_EQ(HitPoints(3), 4);
}

TEST_F(DamageSpellTest, ADrainingMemberGainsNoMoreThanTheMonsterHad) {
  BuildDamage();
  MakeSpell(kSpell, kDrain, 1, 10, 1, "DRAIN");
  SetMonster(0, 1, instance_field::kHitPoints, 3);
  SetHp(1, 20);
  Draws({0.5f, 0.95f});  // not resisted; a roll of 10
  InBattleCast(kSpell, 1, 1);
  EXPECT_EQ(MonsterHp(0, 1), 0);
  EXPECT_EQ(HitPoints(1), 23);
  EXPECT_TRUE(transcript.Wrote(10, 24, 5, "MON0 は  10  のダメージ"));
  EXPECT_TRUE(transcript.Wrote(12, 26, 5, "MON0 は倒れた"));
  EXPECT_TRUE(transcript.Wrote(12, 24, 5, "NAME1 は HP が  3  だけ回復した"));
  EXPECT_EQ(Kills(1), 1);
  EXPECT_EQ(Waits(), 1 + 3);
  // At full hit points the caster gains nothing.
  SetHp(1, 30);
  Draws({0.5f, 0.05f});
  InBattleCast(kSpell, 1, 0);
  EXPECT_EQ(MonsterHp(0, 0), 19);
  EXPECT_EQ(HitPoints(1), 30);
}

TEST_F(DamageSpellTest, ADrainingMonsterTakesTheWholeRoll) {
  BuildDamage();
  MakeSpell(kSpell, kDrain, 1, 12, 1, "DRAIN");
  SetHp(2, 5);
  SetMonster(0, 0, instance_field::kHitPoints, 4);
  Draws({0.5f, 0.95f});  // not resisted; a roll of 12
  ByMonster(kSpell, 0, 0, 3);
  EXPECT_EQ(HitPoints(2), 0);
  EXPECT_EQ(Status(2), status::kDead);
  EXPECT_EQ(MonsterHp(0, 0), 16);
  EXPECT_TRUE(transcript.Wrote(10, 24, 3, "NAME2 は  12  のダメージ"));
  EXPECT_TRUE(transcript.Wrote(12, 24, 3, "NAME2 は死んだ"));
  EXPECT_TRUE(transcript.Wrote(12, 24, 3, "MON0 はＨＰを回復した"));
  // The monster's hit points stop at its maximum.
  SetHp(1, 30);
  Draws({0.5f, 0.95f});
  ByMonster(kSpell, 0, 0, 2);
  EXPECT_EQ(MonsterHp(0, 0), 20);
  EXPECT_EQ(HitPoints(1), 18);
  // A blocking item always resists, after its draw.
  GiveBlockingItem(1);
  Draws({0.01f});
  ByMonster(kSpell, 0, 0, 2);
  EXPECT_EQ(DrawsLeft(), 0u);
  EXPECT_EQ(HitPoints(1), 18);
  EXPECT_TRUE(transcript.Wrote(10, 24, 3, "NAME1 は呪文に抵抗した"));
}

// A monster's dice of -2^31 faces, which only a hand-edited spell record holds, roll
// -2,147,483,520: taken from a member's 1000 hit points by the damage or the drain, they leave
// more than a whole number holds, which is the number error.
TEST_F(DamageSpellTest, AMonstersRollBelowZeroPastAWholeNumberIsTheNumberError) {
  for (const int effect : {kDamage, kDrain}) {
    BuildDamage();
    MakeSpell(kSpell, effect, 1, kFootOfWhole, 1);
    SetHp(2, 1000);
    Draws({0.99999994f, 0.99999994f});  // the die and the resistance draw
    try {
      ByMonster(kSpell, 0, 0, 3);
      ADD_FAILURE() << effect;
    } catch (const GameError& e) {
      EXPECT_EQ(e.number(), 6) << effect;
    }
    EXPECT_EQ(DrawsLeft(), 0u) << effect;
    EXPECT_EQ(HitPoints(2), 1000) << effect;
  }
}

}  // namespace
}  // namespace tavro::test
