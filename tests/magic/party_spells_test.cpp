// The first school's spells on the party: identification, the return to town with its lost
// items, the two lights, and the restoration of drained levels.
#include "spell_test.hpp"

namespace tavro::test {
namespace {

constexpr int kPartyArmour = 3;
constexpr int kIdentify = 13;
constexpr int kReturn = 14;
constexpr int kLight = 16;
constexpr int kTrapSense = 17;
constexpr int kRestore = 18;
constexpr int kPriest = 1;

class PartySpellTest : public SpellTest {
 protected:
  int Party(PartyField f) { return tables().party.Get(f); }
  Number& ItemAt(int record, int slot) {
    return tables().characters.Cell(record, character_field::ItemSlot(slot).cell);
  }
};

TEST_F(PartySpellTest, IdentificationOfOneBattleNeedsABattle) {
  struct Case {
    int duration;
    int code_base;
    int after;
  };
  for (const Case c : {Case{1, 0, 3002}, Case{2, 0, 1002}, Case{3, 0, 1003}, Case{1, 100, 1001}}) {
    Build();
    MakeSpell(kSpell, kIdentify, 3, c.duration, 0);
    tables().party.Set(party_field::kIdentification, 3002);
    CastSpell(c.code_base + kSpell, 100);
    EXPECT_EQ(Party(party_field::kIdentification), c.after) << c.duration << " " << c.code_base;
    EXPECT_EQ(Waits(), 1) << "nothing is shown";
  }
}

// The caster's 1000s with the identification's power, the protection's bonus or the light's
// kind, reach and steps make one party code: a code beyond a whole number is the number error.
TEST_F(PartySpellTest, AnEffectCodeBeyondAWholeNumberIsTheNumberError) {
  struct Case {
    int effect, f3, f4, f5;
  };
  for (const Case c : {Case{kIdentify, 3, 2147483520, 0}, Case{kPartyArmour, 3, 2147483520, 2},
                       Case{kLight, 1, 0, 2147483}, Case{kLight, 1, 500, 2147483520}}) {
    Build();
    MakeSpell(kSpell, c.effect, c.f3, c.f4, c.f5);
    try {
      Outside(kSpell, 1, 0);
      ADD_FAILURE() << c.effect << " " << c.f4 << " " << c.f5;
    } catch (const GameError& e) {
      EXPECT_EQ(e.number(), 6) << c.effect << " " << c.f4 << " " << c.f5;
    }
  }
}

TEST_F(PartySpellTest, TheReturnToTownLosesItemsByChanceAndEndsTheExpedition) {
  struct Case {
    int chance;
    float draw;
    int kept;  // items each member keeps of four
  };
  for (const Case c : {Case{0, 0.01f, 4}, Case{100, 0.99f, 0}}) {
    Build();
    MakeSpell(kSpell, kReturn, c.chance, 0, 0);
    for (int r = 0; r < 4; ++r) {
      for (int slot = 1; slot <= 4; ++slot) run().GiveItem(r, slot, 10 + slot, slot == 1 ? 2 : 0);
    }
    Draws(std::vector<float>(4 * 8, c.draw));
    EXPECT_EQ(InBattleCast(kSpell, 1, 0), 2500);
    EXPECT_EQ(DrawsLeft(), 0u) << "one draw per slot, empty slots too";
    for (int r = 0; r < 4; ++r) EXPECT_EQ(slot_code::Item(ItemAt(r, 1)), c.kept > 0 ? 11 : 0) << c.chance;
    EXPECT_EQ(Party(party_field::kFloorFacing), 0);
    EXPECT_EQ(screen().GridRow(9), "");
  }
}

TEST_F(PartySpellTest, ALostItemLetsTheLaterSlotsMoveUp) {
  Build();
  MakeSpell(kSpell, kReturn, 50, 0, 0);
  for (int slot = 1; slot <= 4; ++slot) run().GiveItem(0, slot, 20 + slot, 0);
  SetStatus(3, status::kDead);
  // Slots 8 down to 1 of record 0 draw; only slot 2 (item B) is lost. The others keep all.
  std::vector<float> draws = {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.1f, 0.9f};
  draws.resize(32, 0.9f);
  Draws(draws);
  PrintAt(screen(), 0, 9, std::string(79, 'X'));
  EXPECT_EQ(Outside(kSpell, 1, 0), 2500);
  EXPECT_EQ(slot_code::Item(ItemAt(0, 1)), 21);
  EXPECT_EQ(slot_code::Item(ItemAt(0, 2)), 23);
  EXPECT_EQ(slot_code::Item(ItemAt(0, 3)), 24);
  EXPECT_EQ(ItemAt(0, 4), 0);
  EXPECT_EQ(PartySize(tables().party), 3) << "the dead stay behind";
  EXPECT_EQ(screen().GridRow(9), std::string(9, 'X')) << "the battle rows go even outside battle";
}

TEST_F(PartySpellTest, LightsOfStepsBelongToNobodyAndUnlimitedOnesToTheirCaster) {
  struct Case {
    int kind, duration, reach, caster;
    int timed, unlimited;  // elements 18 and 11 after, from 777 and 888
  };
  for (const Case c : {Case{1, 50, 3, 1, 13050, 888}, Case{2, 999, 1, 4, 777, 4021}, Case{4, 499, 0, 0, 40499, 888},
                       Case{0, 50, 3, 1, 777, 888}, Case{5, 999, 1, 1, 777, 888}}) {
    Build();
    run().AddMember(5, 4, 10, 30);
    MakeSpell(kSpell, kLight, c.kind, c.duration, c.reach);
    tables().party.Set(party_field::kTimedLight, 777);
    tables().party.Set(party_field::kLight, 888);
    Outside(kSpell, c.caster, 0);
    EXPECT_EQ(Party(party_field::kTimedLight), c.timed) << c.kind << " " << c.duration;
    EXPECT_EQ(Party(party_field::kLight), c.unlimited) << c.kind << " " << c.duration;
  }
}

TEST_F(PartySpellTest, TheTrapSenseDoesNothingHere) {
  Build();
  MakeSpell(kSpell, kTrapSense, 50, 0, 0);
  EXPECT_EQ(Outside(kSpell, 1, 0), kSpell);
  EXPECT_EQ(Waits(), 1);
}

class RestoreLevelsTest : public PartySpellTest {
 protected:
  // Record 2 (position 3) is a priest of level 1 who lost levels in the last battle.
  Game& BuildRestore(Number levels_lost) {
    Game& g = Build();
    MakeSpell(kSpell, kRestore, 0, 0, 0, "RESTORE");
    tables().classes.Cell(kPriest, 0) = static_cast<Number>(kClassSkillValue[kPriest] + 1);
    tables().classes.Set(kPriest, class_field::kHolyStartLevel, 1);
    tables().classes.Set(kPriest, class_field::kHolyInterval, 2);
    tables().classes.Cell(kPriest, 17) = 1053;  // first die 10, constant 5, increase die 3
    tables().settings.Set(setting::kHolySpellTop, 9);
    tables().settings.Set(setting::kSpellPayment, 1);
    tables().characters.Set(2, character_field::kClass, kPriest);
    tables().characters.Cell(2, 2) = 3001;  // floor 3, level 1
    Row(3, battle_field::kLevelsLost) = levels_lost;
    return g;
  }
};

TEST_F(RestoreLevelsTest, TheDrainedLevelsComeBackButNotThoseSpentOnSpells) {
  BuildRestore(1004);  // four lost, one of them through the member's own spell
  tables().purse.At(1, purse::kHolyMaximum) = 9;
  tables().purse.At(1, purse::kHolyCurrent) = 9;
  control(ca::kCurrentCharacter) = 17;
  // The first die: INT(10 x 0.5 + 0.999) = 5; three increase rolls of 2: total 5 + 5 + 6 = 16.
  Draws({0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_EQ(Outside(kSpell, 1, 2), 4);
  EXPECT_EQ(DrawsLeft(), 0u);
  EXPECT_EQ(tables().characters.Cell(2, 2), 3004) << "the floor part stays";
  EXPECT_EQ(tables().characters.Get(2, character_field::kMaxHitPoints), 31) << "at least one more";
  EXPECT_EQ(HitPoints(2), 11);
  EXPECT_EQ(Row(3, battle_field::kLevelsLost), 0);
  EXPECT_EQ(control(ca::kRecountOnly), 1);
  EXPECT_EQ(control(ca::kCurrentCharacter), 17);
  // Recounted for level 4 (levels 1 and 2 reached: 5 and 3 charges); the caster's are kept.
  EXPECT_EQ(tables().purse.At(2, purse::kHolyMaximum), 35);
  EXPECT_EQ(tables().purse.At(1, purse::kHolyMaximum), 9);
  EXPECT_TRUE(transcript.Wrote(16, 24, 5, "NAME2 は失ったレベルを回復した"));

  // Right after, nothing is left to restore.
  EXPECT_EQ(Outside(kSpell, 1, 2), kSpell);
  EXPECT_TRUE(transcript.Wrote(16, 24, 5, "NAME2 のレベル回復はできなかった"));
}

TEST_F(RestoreLevelsTest, ARestorationFailsInBattleForTheDeadAndWithNothingLost) {
  struct Case {
    int code_base;
    int status;
    Number lost;
    int row;
  };
  for (const Case c : {Case{100, status::kWell, 3, 10}, Case{0, status::kDead, 3, 16},
                       Case{0, status::kWell, 2002, 16}}) {
    BuildRestore(c.lost);
    SetStatus(2, c.status);
    CastSpell(c.code_base + kSpell, 102);
    EXPECT_EQ(tables().characters.Get(2, character_field::kLevel), 1) << c.code_base << " " << c.status;
    EXPECT_TRUE(transcript.Wrote(c.row, 24, 5, "NAME2 のレベル回復はできなかった"));
    EXPECT_EQ(Row(3, battle_field::kLevelsLost), c.lost) << "kept for a later try";
  }
  BuildRestore(3);
  Outside(kSpell, 1, 9);  // nobody of the party
  EXPECT_FALSE(transcript.WroteAnywhere("回復"));
  EXPECT_EQ(Waits(), 1);
}

// The maximum is a whole field of the record, which a hand-edited file may hold at either end
// of a whole number: the gain is still worked out, and hit points it carries past a whole
// number are the number error.
TEST_F(RestoreLevelsTest, AMaximumAtEitherEndOfAWholeNumber) {
  struct Case {
    int maximum;
    Number dice;  // ClassTable field 17
    int hp_after;  // 0: the number error
  };
  // A first die of -999,998 faces at 0.5 and three increase rolls of 1 give -499,996, far below
  // the top maximum: the gain is 1. The usual dice give 16, 2,147,483,664 above the foot.
  for (const Case c : {Case{2147483520, -99999800.0f, 11}, Case{kFootOfWhole, 1053, 0}}) {
    BuildRestore(3);
    tables().classes.Cell(kPriest, 17) = c.dice;
    tables().characters.Set(2, character_field::kMaxHitPoints, c.maximum);
    Draws({0.5f, 0.5f, 0.5f, 0.5f});
    try {
      Outside(kSpell, 1, 2);
      EXPECT_NE(c.hp_after, 0) << c.maximum;
    } catch (const GameError& e) {
      EXPECT_EQ(c.hp_after, 0) << c.maximum;
      EXPECT_EQ(e.number(), 6);
    }
    EXPECT_EQ(DrawsLeft(), 0u) << c.maximum;
    EXPECT_EQ(HitPoints(2), c.hp_after == 0 ? 10 : c.hp_after) << c.maximum;
    if (c.hp_after != 0) {
      EXPECT_EQ(tables().characters.Get(2, character_field::kMaxHitPoints), 2147483520);
    }
  }
}

}  // namespace
}  // namespace tavro::test
