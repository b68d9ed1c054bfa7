// Identifying the trap by hand, once per member, and by spell; the disarm spell; the marks on
// the party lines; spells paid before their effect.
#include <gtest/gtest.h>

#include "chest_fixture.hpp"
#include "scenario/classes.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/spells.hpp"

namespace tavro::test {
namespace {

constexpr int kIdentifySpell = 4;
constexpr int kDisarmSpell = 44;

class ChestIdentifyTest : public ChestTest {
 protected:
  void Begin(const std::string& script, int size = 1) {
    ChestTest::Begin(script, size);
    Adopt(3);
    Adopt(6);
    tables().trap_names.At(6) = "TRAPSIXあいうえお";  // its twelfth byte halves a character
    tables().chest_traps.Set(6, chest_trap::kLevel, 3);
    tables().settings.Set(setting::kSpellPayment, 1);
    control(ca::kReferenceAbility) = 0;
  }
  // The chest spells of level 1 as the menu finds them, known to record 0 with one charge.
  void Spells(int identify_chance, int disarm_chance) {
    values().chest_identify_spell = {kIdentifySpell, identify_chance, 1};
    values().chest_disarm_spell = {kDisarmSpell, disarm_chance, 1};
    for (const int s : {kIdentifySpell, kDisarmSpell}) {
      tables().spells.Set(s, spell::kLevel, 1);
      SetSpellKnown(tables().characters, 0, s, true);
    }
    tables().purse.At(0, purse::kHolyCurrent) = 1;
    tables().purse.At(0, purse::kMagicCurrent) = 1;
  }
};

// With the reference ability at 0 the hand test is fixed: it fails exactly when
// dexterity x factor < L x (D + 1); a failure gives a random answer.
TEST_F(ChestIdentifyTest, ByHandOncePerMember) {
  struct Case {
    int chest_trap, dexterity;
    std::vector<float> draws;
    std::string message, mark;
  };
  // L 3 (kind 6) or 1 (no trap), D 50 (stored 0), a fighter's factor 10.
  const Case cases[] = {
      {6, 16, {0.5f}, "罠は TRAPSIXあいうえお です", "TRAPSIXあい"},   // 160 >= 153
      {6, 15, {0.5f, 0.99f}, "罠は仕掛けられていない", "罠は無い"},  // 150 < 153: random 15
      {kNoTrap, 6, {0.5f}, "罠は仕掛けられていない", "罠は無い"},    // 60 >= 51
      {kNoTrap, 5, {0.5f, 0.05f, 0.2f}, "罠は TRAP3 です", "TRAP3"},   // 50 < 51: 0 refused, then 3
  };
  for (const Case& c : cases) {
    Begin("");
    values().chest_trap = c.chest_trap;
    values().chest_choice = 3;
    rows().At(0, battle_field::kAbilities + 5) = static_cast<Number>(c.dexterity);
    std::vector<float> draws = c.draws;
    draws.push_back(0.5f);
    Draws(draws);
    EXPECT_EQ(IdentifyTrapByHand(battle()), ChestStep::kShowChestMenu) << c.message;
    EXPECT_EQ(DrawsLeft(), 1u) << c.message;
    EXPECT_TRUE(transcript.Wrote(6, 28, 6, c.message)) << c.message;
    EXPECT_TRUE(transcript.Wrote(16, 67, 6, c.mark)) << c.message;
    EXPECT_EQ(control(2), 1);
    // Tried once: the next attempt returns at once.
    transcript.Clear();
    EXPECT_EQ(IdentifyTrapByHand(battle()), ChestStep::kShowChestMenu);
    EXPECT_TRUE(transcript.lines().empty());
  }
}

// A larger party: members who tried, or cannot act, are refused and asked again.
TEST_F(ChestIdentifyTest, ByHandRefusesWhoTriedOrCannotAct) {
  Begin("123", 3);
  control(2) = 1;
  tables().characters.Set(1, character_field::kStatus, status::kWell + 100);
  rows().At(2, battle_field::kAbilities + 5) = 99;  // sure to tell the truth
  values().chest_trap = kNoTrap;
  values().chest_choice = 3;
  EXPECT_EQ(IdentifyTrapByHand(battle()), ChestStep::kShowChestMenu);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_EQ(Count("5 30 7 誰が罠の判別をしますか ?"), 3u);
  EXPECT_EQ(control(4), 1);
  EXPECT_EQ(control(3), 0);
  EXPECT_EQ(control(ca::kCurrentCharacter), 2);
  EXPECT_TRUE(transcript.Wrote(18, 67, 6, "罠は無い"));
}

TEST_F(ChestIdentifyTest, TheIdentifySpell) {
  struct Case {
    int chance;
    float draw;
    std::string message;
  };
  const Case cases[] = {{100, 0.999f, "罠は TRAP3 です"}, {60, 0.59f, "罠は TRAP3 です"}, {60, 0.6f, "罠は仕掛けられていない"}};
  for (const Case& c : cases) {
    Begin("");
    Spells(c.chance, 0);
    values().chest_trap = 3;
    values().chest_choice = 4;
    Draws({c.draw, 0.99f, 0.5f});
    EXPECT_EQ(CastIdentifySpell(battle()), ChestStep::kShowChestMenu) << c.chance << " " << c.draw;
    EXPECT_TRUE(transcript.Wrote(6, 24, 6, c.message)) << c.chance << " " << c.draw;
    EXPECT_EQ(screen().GridColourAt(67, 16), 7) << c.chance;  // the spell's mark colour
    EXPECT_EQ(tables().purse.At(0, purse::kHolyCurrent), 0);
    EXPECT_EQ(control(2), 0);  // the spell uses up no attempt by hand
  }
}

// Paid first: where magic is blocked the identify spell tells nothing, the disarm spell fails.
TEST_F(ChestIdentifyTest, SpellsArePaidWhereMagicIsBlocked) {
  for (const bool floor_wide : {true, false}) {
    Begin("");
    Spells(100, 100);
    values().chest_trap = 3;
    if (floor_wide) {
      tables().floor_settings[floor_setting::kMagicBlocked] = 1;
    } else {
      PlaceFeature(tables().map_cells, 5, 5, 1, feature::kMagicSeal, {0, 0, 0, 0});
    }
    EXPECT_EQ(CastIdentifySpell(battle()), ChestStep::kShowChestMenu);
    EXPECT_FALSE(transcript.WroteAnywhere("罠は TRAP3"));
    EXPECT_EQ(tables().purse.At(0, purse::kHolyCurrent), 0);
    EXPECT_EQ(CastDisarmSpell(battle()), ChestStep::kShowChestMenu);
    EXPECT_TRUE(transcript.Wrote(9, 26, 6, "罠は解除できなかった"));
    EXPECT_EQ(tables().purse.At(0, purse::kMagicCurrent), 0);
  }
}

TEST_F(ChestIdentifyTest, TheDisarmSpell) {
  struct Case {
    int chance, trap;
    float draw;
    ChestStep next;
  };
  const Case cases[] = {
      {100, 3, 0.999f, ChestStep::kTakeChestItems}, {0, 3, 0.001f, ChestStep::kShowChestMenu},
      {50, kNoTrap, 0.49f, ChestStep::kTakeChestItems}, {50, 3, 0.51f, ChestStep::kShowChestMenu},
  };
  for (const Case& c : cases) {
    Begin("");
    Spells(0, c.chance);
    values().chest_trap = c.trap;
    Draws({c.draw, 0.5f});
    EXPECT_EQ(CastDisarmSpell(battle()), c.next) << c.chance << " " << c.draw;
    const bool success = c.next == ChestStep::kTakeChestItems;
    EXPECT_EQ(transcript.Wrote(9, 26, 6, "罠の解除に成功した"), success);
    EXPECT_EQ(values().chest_trap, c.trap);
  }
}

// Refused casters: who cannot act, cannot pay or does not know the spell; a party of one goes
// back to the menu, a larger party is asked again.
TEST_F(ChestIdentifyTest, RefusedCasters) {
  struct Case {
    const char* what;
    int mode, purse, status;
    bool known;
  };
  const Case cases[] = {
      {"cannot act", 1, 100, status::kWell + 10, true},
      {"no charge of the level", 1, 10, status::kWell, true},
      {"too few points", 2, 2, status::kWell, true},
      {"not known", 1, 100, status::kWell, false},
  };
  for (const Case& c : cases) {
    Begin("");
    Spells(100, 100);
    values().chest_identify_spell.level_or_cost = 3;
    tables().settings.Set(setting::kSpellPayment, c.mode);
    tables().purse.At(0, purse::kHolyCurrent) = c.purse;
    tables().characters.Set(0, character_field::kStatus, c.status);
    SetSpellKnown(tables().characters, 0, kIdentifySpell, c.known);
    EXPECT_EQ(CastIdentifySpell(battle()), ChestStep::kShowChestMenu) << c.what;
    EXPECT_EQ(tables().purse.At(0, purse::kHolyCurrent), c.purse) << c.what;
  }
  Begin("21", 2);
  Spells(100, 100);
  tables().characters.Set(1, character_field::kStatus, status::kDead);
  values().chest_trap = 3;
  EXPECT_EQ(CastDisarmSpell(battle()), ChestStep::kTakeChestItems);
  EXPECT_EQ(Count("5 27 7 誰が解除の呪文を唱えますか ?"), 1u);
  Begin("21", 2);
  Spells(100, 100);
  tables().characters.Set(1, character_field::kStatus, status::kDead);
  EXPECT_EQ(CastIdentifySpell(battle()), ChestStep::kShowChestMenu);
  EXPECT_EQ(Count("5 27 7 誰が判別の呪文を唱えますか ?"), 2u);
}

}  // namespace
}  // namespace tavro::test
