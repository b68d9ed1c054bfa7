// The monsters' other actions: breath, calls for help, flight with theft, glares, a sleeping
// monster's turn and the payment of a monster's spell.
#include <gtest/gtest.h>

#include "round_fixture.hpp"

namespace tavro::test {
namespace {

class MonsterActionTest : public RoundTest {
 protected:
  // Monster 7 at group 0 slot 0 with `hp` hit points; member 1 is record 0 with 20 of 20 hit
  // points, every ability 10, ordered to fight; reference ability 10.
  void Begin(int hp = 30) {
    RoundTest::Begin();
    state().terms[term::kBreath] = "ブレスを吐いた";
    state().terms[term::kSealedEnding] = "封じられ";
    state().terms[term::kCompanions] = "仲間";
    state().terms[term::kItem] = "アイテム";
    state().terms[term::kStolen] = "盗んでいった";
    state().terms[term::kGlared] = "睨みつけた";
    state().terms[term::kDamage] = "ダメージ";
    PlaceGroup(0, 7, 1, hp);
    NoGroupsFrom(1);
    tables().characters.Set(0, character_field::kHitPoints, 20);
    tables().characters.Set(0, character_field::kMaxHitPoints, 20);
    Order(1, member_command::kFight, 0);
  }
  // A worn item with a full-strength resistance: chances 100 and the breath reduction's usual
  // degree of 50 %.
  void ResistingItem(int item, ItemField resistance, int value = 1) {
    MakeItem(tables(), item, item_type::kAccessory);
    tables().items.Set(item, resistance, value);
    run_->GiveItem(0, 1, item, slot_code::kEquipped);
  }
};

TEST_F(MonsterActionTest, Breath) {
  struct Case {
    const char* what;
    int status, command, kind;
    ItemField resistance;
    int resistance_value;  // 0: no item
    std::vector<float> draws;
    int damage;
  };
  const Case cases[] = {
      {"no save", 1, 1, 1, item::kFireResistance, 0, {0.9f}, 15},
      {"save", 1, 1, 1, item::kFireResistance, 0, {0.5f}, 7},
      {"save and item", 1, 1, 1, item::kFireResistance, 1, {0.5f, 0.5f}, 3},
      {"guard saves at 70", 1, 5, 1, item::kFireResistance, 0, {0.7f}, 7},
      {"fighting does not", 1, 1, 1, item::kFireResistance, 0, {0.7f}, 15},
      {"item order is no guard", 1, 34, 1, item::kFireResistance, 0, {0.7f}, 15},
      {"asleep: no save", 11, 1, 1, item::kFireResistance, 0, {}, 15},
      {"petrified: no save", 10001, 1, 1, item::kFireResistance, 0, {}, 15},
      {"cold resisted", 1, 1, 2, item::kColdResistance, 1, {0.9f, 0.5f}, 7},
      {"cold against fire resistance", 1, 1, 2, item::kFireResistance, 1, {0.9f, 0.5f}, 15},
      {"kind 0 as fire", 1, 1, 0, item::kFireResistance, 1, {0.9f, 0.5f}, 7},
      {"kind 7 as fire", 1, 1, 7, item::kFireResistance, 1, {0.9f, 0.5f}, 7},
      {"drain", 1, 1, 5, item::kDrainResistance, 1, {0.9f, 0.5f}, 7},
  };
  for (const Case& c : cases) {
    Begin(30);
    tables().settings.Set(setting::kBreathPower, 50);
    tables().monsters.Cell(7, 9) = static_cast<Number>(c.kind * 1000);
    tables().characters.Set(0, character_field::kStatus, c.status);
    Order(1, c.command, 0);
    if (c.resistance_value != 0) ResistingItem(40, c.resistance, c.resistance_value);
    Draws(c.draws);
    MonsterBreath(battle(), 0, 0);
    EXPECT_EQ(DrawsLeft(), 0u) << c.what;
    EXPECT_TRUE(transcript.Wrote(8, 24, 3, "MON7 はブレスを吐いた")) << c.what;
    EXPECT_TRUE(transcript.Wrote(10, 24, 3, "NAME0 は " + WholeNumberText(c.damage) + " のダメージ")) << c.what;
    EXPECT_EQ(Hp(0), 20 - c.damage) << c.what;
    EXPECT_TRUE(transcript.Wrote(16, 55, 6, NumberField(20 - c.damage, 4))) << c.what;
  }
}

// A power the file may hold beyond the editor's 100 takes the product past 2^24, where it is
// rounded before the division: 29597 x 567 is 16781499, held as 16781500.
TEST_F(MonsterActionTest, TheBaseOfAStrongBreathRoundsItsProduct) {
  const struct {
    int hp, power, damage;
  } cases[] = {{29597, 567, 167815}, {29597, 100, 29597}, {10000, 999, 99900}};
  for (const auto& c : cases) {
    Begin(c.hp);
    tables().settings.Set(setting::kBreathPower, c.power);
    tables().monsters.Set(7, monster::kBreath, 1);
    tables().characters.Set(0, character_field::kHitPoints, 200000);
    Draws({0.9f});
    MonsterBreath(battle(), 0, 0);
    EXPECT_TRUE(transcript.Wrote(10, 24, 3, "NAME0 は " + WholeNumberText(c.damage) + " のダメージ")) << c.power;
    EXPECT_EQ(Hp(0), 200000 - c.damage) << c.power;
  }
}

TEST_F(MonsterActionTest, BreathThatKillsIsSealedOrPassesTheDead) {
  // A member at 0 hit points takes nothing and then dies.
  Begin(30);
  tables().monsters.Set(7, monster::kBreath, 1);
  tables().characters.Set(0, character_field::kHitPoints, 0);
  Draws({0.9f});
  MonsterBreath(battle(), 0, 0);
  EXPECT_TRUE(transcript.Wrote(10, 24, 3, "NAME0 は影響を受けなかった"));
  EXPECT_TRUE(transcript.Wrote(12, 24, 3, "NAME0 は死んだ"));
  EXPECT_EQ(Status(0), status::kDead);
  EXPECT_EQ(rows().At(0, battle_field::kCommand), 0);

  // More damage than hit points shows the hit points; the dead are passed without a line.
  Begin(200);
  tables().settings.Set(setting::kBreathPower, 50);
  tables().monsters.Set(7, monster::kBreath, 1);
  AddMember(2, 1, status::kDead);
  Draws({0.9f});
  MonsterBreath(battle(), 0, 0);
  EXPECT_TRUE(transcript.Wrote(10, 24, 3, "NAME0 は  20  のダメージ"));
  EXPECT_FALSE(transcript.WroteAnywhere("NAME1"));

  // Sealed breath: the action line and the sealed line only.
  Begin(30);
  tables().monsters.Set(7, monster::kBreath, 1);
  state().monster_instances.Set(0, 0, instance_field::kBreathSealed, 1);
  MonsterBreath(battle(), 0, 0);
  EXPECT_TRUE(transcript.Wrote(11, 24, 3, "しかし封じられているため効果は無かった"));
  EXPECT_EQ(Hp(0), 20);
  EXPECT_EQ(transcript.lines().size(), 2u);
}

TEST_F(MonsterActionTest, CallsForHelp) {
  struct Case {
    int start, called, kills;
    float draw;  // -1: no draw
    bool joins;
  };
  const Case cases[] = {{9, 0, 0, 0.1f, false}, {3, 5, 0, 0.1f, true}, {3, 6, 0, 0.1f, false},
                        {3, 0, 0, 0.61f, false}, {3, 0, 0, 0.6f, true},  {3, 0, 88, 0.1f, true},
                        {3, 0, 89, -1, false}};
  for (const Case& c : cases) {
    Begin(30);
    state().group_counts.Cell(0) = static_cast<Number>(c.start + c.called);
    battle().values.round.group_helpers[0] = {c.start, c.called};
    state().group_kills.Cell(0) = static_cast<Number>(700 + c.kills);
    auto& m = tables().monsters;
    m.Set(7, monster::kHitPointBonus, 4);
    m.Set(7, monster::kHitPointDice, 1);
    m.Set(7, monster::kHitPointFaces, 6);
    m.Set(7, monster::kAgilityBonus, 12);
    m.Set(7, monster::kMagicSpellLevel, 3);
    m.Set(7, monster::kArmourClass, 4);
    state().monster_instances.Set(0, 0, instance_field::kSeals, 1100);
    if (c.draw >= 0) Draws(c.joins ? std::vector<float>{c.draw, 0.5f} : std::vector<float>{c.draw});
    MonsterCallForHelp(battle(), 0, 0);
    EXPECT_EQ(DrawsLeft(), 0u) << c.start << " " << c.called << " " << c.kills;
    EXPECT_TRUE(transcript.Wrote(8, 24, 3, "MON7 は仲間を呼んだ"));
    EXPECT_EQ(transcript.Wrote(10, 24, 3, "仲間が現れた"), c.joins);
    EXPECT_EQ(transcript.Wrote(10, 24, 3, "しかし仲間は現れなかった"), !c.joins);
    EXPECT_EQ(Count(0), c.start + c.called + (c.joins ? 1 : 0));
    if (!c.joins) continue;
    const int j = c.start + c.called;
    const auto& instances = state().monster_instances;
    EXPECT_EQ(instances.Get(0, j, instance_field::kHitPoints), 8);  // 4 + a die of 6 at 0.5
    EXPECT_EQ(instances.Get(0, j, instance_field::kAction), monster_action::kNothing);
    EXPECT_EQ(instances.Get(0, j, instance_field::kSeals), 1100);
    EXPECT_EQ(instances.Get(0, j, instance_field::kArmourClass), 4);
    EXPECT_EQ(instances.Cell(0, j, 4), 0);
    EXPECT_EQ(instances.Cell(0, j, 6), 234);
    EXPECT_EQ(state().monster_agility.Cell(0, j), 12);
    EXPECT_EQ(battle().values.round.group_helpers[0][1], c.called + 1);
  }
}

TEST_F(MonsterActionTest, FlightAndTheft) {
  struct Case {
    std::vector<int> held;  // per slot 1-8: -1 empty, else how the item is held
    int stolen_slot;        // 0 nothing
  };
  const Case cases[] = {
      {{0, 0, 0, -1, -1, -1, -1, -1}, 3},
      {{0, 0, 0, 0, 0, 0, 0, 1}, 7},
      {{1, 1, -1, -1, -1, -1, -1, -1}, 0},
      {{1, 2, -1, -1, -1, -1, -1, -1}, 2},
      {{-1, -1, -1, -1, -1, -1, -1, -1}, 0},
  };
  for (const Case& c : cases) {
    Begin(30);
    tables().settings.Set(setting::kThievesSteal, 1);
    tables().monsters.Set(7, monster::kKind, monster_kind::kThief);
    state().group_kills.Cell(0) = 701;
    for (int slot = 1; slot <= 8; ++slot) {
      const int held = c.held[static_cast<std::size_t>(slot - 1)];
      if (held >= 0) run_->GiveItem(0, slot, 100 + slot, held);
    }
    Draws({0.5f, 0.9f});  // the victim; the agility save fails (30 against 54)
    MonsterFlight(battle(), 0, 0);
    EXPECT_TRUE(transcript.Wrote(8, 24, 3, "MON7 は逃げだした"));
    EXPECT_EQ(MonsterHp(0, 0), 0);
    EXPECT_EQ(Count(0), 0);
    EXPECT_EQ(state().group_kills.Cell(0), 701) << "a fleeing monster is no kill";
    EXPECT_EQ(transcript.Wrote(14, 24, 3, "アイテムを盗んでいった"), c.stolen_slot != 0);
    std::vector<int> expected;
    for (int slot = 1; slot <= 8; ++slot) {
      if (slot == c.stolen_slot) continue;
      const int held = c.held[static_cast<std::size_t>(slot - 1)];
      expected.push_back(held >= 0 ? 100 + slot : 0);
    }
    if (c.stolen_slot != 0) expected.push_back(0);
    std::vector<int> items;
    for (int slot = 1; slot <= 8; ++slot) {
      items.push_back(slot_code::Item(tables().characters.Cell(0, character_field::ItemSlot(slot).cell)));
    }
    EXPECT_EQ(items, expected) << c.stolen_slot;
  }

  // Not a thief, or a scenario whose thieves steal nothing: the first line alone.
  Begin(30);
  run_->GiveItem(0, 1, 101, 0);
  MonsterFlight(battle(), 0, 0);
  EXPECT_EQ(transcript.lines().size(), 1u);
  EXPECT_EQ(DrawsLeft(), 0u);
}

TEST_F(MonsterActionTest, Glares) {
  struct Case {
    const char* what;
    int gaze;  // MonsterTable column 4
    int status, command;
    int item_scope;  // -1 no item; else the nullify scope of a worn item against the gaze
    std::vector<float> draws;
    int after;  // the status after; 0: no effect
  };
  const Case cases[] = {
      {"sleep, poisoned", 10000, 1001, 1, -1, {}, 1011},
      {"sleep, asleep", 10000, 11, 1, -1, {}, 11},
      {"paralysis, poisoned", 30000, 1001, 1, -1, {0.5f}, 1101},
      {"petrification", 20000, 1101, 1, -1, {0.5f}, 11101},
      {"guard saves", 30000, 1, 5, -1, {0.5f}, 0},
      {"a fighter fails", 30000, 1, 1, -1, {0.5f}, 101},
      {"petrified", 30000, 10001, 1, -1, {}, 0},
      {"dead", 10000, 20000, 1, -1, {}, 0},
      {"scope spells only", 30000, 1, 1, 1, {0.5f}, 101},
      {"scope gaze only", 30000, 1, 1, 2, {0.5f, 0.5f}, 0},
      {"scope both", 30000, 1, 1, 0, {0.5f, 0.5f}, 0},
  };
  for (const Case& c : cases) {
    Begin(30);
    tables().monsters.Cell(7, 4) = static_cast<Number>(c.gaze);
    tables().characters.Set(0, character_field::kStatus, c.status);
    Order(1, c.command, 0);
    if (c.item_scope >= 0) {
      ResistingItem(40, item::kParalysisResistance);
      tables().items.Set(40, item::kParalysisNullifyScope, c.item_scope);
      tables().items.Set(40, item::kParalysisSpellNullify, 100);
    }
    Draws(c.draws);
    MonsterGlare(battle(), 0, 0, 1);
    EXPECT_EQ(DrawsLeft(), 0u) << c.what;
    EXPECT_TRUE(transcript.Wrote(8, 24, 3, "MON7 は NAME0 を")) << c.what;
    EXPECT_TRUE(transcript.Wrote(10, 24, 3, "睨みつけた")) << c.what;
    EXPECT_EQ(Status(0), c.after == 0 ? c.status : c.after) << c.what;
    EXPECT_EQ(transcript.Wrote(12, 24, 3, "NAME0 は動けなくなった"), c.after != 0) << c.what;
    EXPECT_EQ(transcript.Wrote(12, 30, 3, "しかし　効果は無かった"), c.after == 0) << c.what;
    EXPECT_EQ(rows().At(0, battle_field::kCommand), 0) << c.what;
  }
}

// An item that cannot be equipped protects against a glare while merely carried.
TEST_F(MonsterActionTest, ACarriedItemProtectsAgainstAGlare) {
  Begin(30);
  tables().monsters.Cell(7, 4) = 20000;
  MakeItem(tables(), 40, item_type::kCarried);
  tables().items.Set(40, item::kPetrifyResistance, 1);
  tables().items.Set(40, item::kPetrifySpellNullify, 100);
  run_->GiveItem(0, 1, 40, slot_code::kCarried);
  Draws({0.5f, 0.5f});
  MonsterGlare(battle(), 0, 0, 1);
  EXPECT_EQ(Status(0), status::kWell);
}

// Sleep-recovery code 5 (degree 9) always wakes without a draw; code 6 (degree 0) never does;
// code 0 (degree 4) of a level-1 monster wakes when 42 is above the roll.
TEST_F(MonsterActionTest, ASleepingMonsterRollsToWake) {
  struct Case {
    int code;
    std::vector<float> draws;
    bool wakes;
  };
  const Case cases[] = {{5, {}, true}, {6, {}, false}, {0, {0.41f}, true}, {0, {0.43f}, false}};
  for (const Case& c : cases) {
    Begin(30);
    tables().monsters.Set(7, monster::kLevel, 1);
    tables().monsters.Cell(7, 20) = static_cast<Number>(c.code * 1000);
    state().monster_instances.Set(0, 0, instance_field::kState, monster_state::kHeld);
    Draws(c.draws);
    SleepingMonsterTurn(battle(), 0, 0);
    EXPECT_EQ(DrawsLeft(), 0u);
    EXPECT_EQ(state().monster_instances.Get(0, 0, instance_field::kState) == monster_state::kFree, c.wakes);
    EXPECT_TRUE(transcript.lines().empty());
  }
}

// The cost is paid before SPL, which refuses a monster whose spells are sealed: a level-9
// spell of the second school takes 10000 from field 7. With too few points nothing happens.
TEST_F(MonsterActionTest, AMonsterPaysForItsSpell) {
  Begin(30);
  PlaceGroup(2, 7, 4, 30);
  auto& spells = tables().spells;
  spells.Set(41, spell::kInUse, 1);
  spells.Set(41, spell::kLevel, 9);
  spells.Set(41, spell::kEffect, 1);
  spells.Set(41, spell::kParameter1, 1);
  tables().spell_names.At(41) = "FLAME";
  auto& instances = state().monster_instances;
  instances.Set(2, 3, instance_field::kChosenSpell, 41);
  instances.Set(2, 3, instance_field::kAction, monster_action::Code(5, monster_action::kSpell));
  instances.Cell(2, 3, 7) = 23456;
  instances.Set(2, 3, instance_field::kSpellState, monster_spells::kSealed);
  CastMonsterSpell(battle(), 2, 3);
  EXPECT_EQ(instances.Cell(2, 3, 7), 13456);
  EXPECT_EQ(control(ca::kSpellCasterTarget), 3205);
  EXPECT_EQ(instances.Get(2, 3, instance_field::kSpellFailed), 1);
  EXPECT_TRUE(transcript.WroteAnywhere("MON7 は FLAME を"));

  // Spell 40, level 5: one charge from field 5's units digit.
  Begin(30);
  tables().spells.Set(40, spell::kInUse, 1);
  tables().spells.Set(40, spell::kLevel, 5);
  state().monster_instances.Set(0, 0, instance_field::kChosenSpell, 40);
  state().monster_instances.Cell(0, 0, 5) = 2;
  state().monster_instances.Set(0, 0, instance_field::kSpellState, monster_spells::kSealed);
  CastMonsterSpell(battle(), 0, 0);
  EXPECT_EQ(state().monster_instances.Cell(0, 0, 5), 1);

  // Points: a cost of 5 against 4 points passes the turn silently.
  Begin(30);
  tables().settings.Set(setting::kSpellPayment, 2);
  tables().spells.Set(41, spell::kInUse, 1);
  tables().spells.Set(41, spell::kCost, 5);
  state().monster_instances.Set(0, 0, instance_field::kChosenSpell, 41);
  state().monster_instances.Cell(0, 0, 6) = 4;
  CastMonsterSpell(battle(), 0, 0);
  EXPECT_EQ(state().monster_instances.Cell(0, 0, 6), 4);
  EXPECT_TRUE(transcript.lines().empty());
}

// A cost of -128 points (a hand-edited field 1 of -128000) raises points near the top of the
// range past 32 bits, in single precision as the game pays.
TEST_F(MonsterActionTest, ANegativeCostRaisesThePointsPast32Bits) {
  Begin(30);
  tables().settings.Set(setting::kSpellPayment, 2);
  tables().spells.Set(41, spell::kInUse, 1);
  tables().spells.Cell(41, 1) = -128000;
  tables().spells.Set(41, spell::kEffect, 1);
  tables().spells.Set(41, spell::kParameter1, 1);
  auto& instances = state().monster_instances;
  instances.Set(0, 0, instance_field::kChosenSpell, 41);
  instances.Set(0, 0, instance_field::kSpellState, monster_spells::kSealed);
  instances.Cell(0, 0, 6) = 2147483520;
  CastMonsterSpell(battle(), 0, 0);
  EXPECT_EQ(instances.Cell(0, 0, 6), 2147483648.0f);
  EXPECT_EQ(instances.Get(0, 0, instance_field::kSpellFailed), 1) << "the sealed spell is refused after payment";
}

}  // namespace
}  // namespace tavro::test
