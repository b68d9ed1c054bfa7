// The battle frame and surprise: the ambush square, unaware monsters, the rate and the
// party's share, and the items that guard the party.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "scenario/items.hpp"

namespace tavro::test {
namespace {

constexpr float kSpare = 0.5f;
constexpr int kMonster = 7;

class SurpriseTest : public BattleTest {
 protected:
  // Group 0 of one monster 7 (kind 1, level 1); the square's battle was set off by it (kind 3).
  void Begin() {
    BattleTest::Begin();
    MakeMonster(kMonster, 1);
    tables().monsters.Set(kMonster, monster::kKind, 1);
    tables().monsters.Set(kMonster, monster::kLevel, 1);
    state().monster_group_kinds.Cell(0) = kMonster;
    state().group_counts.Cell(0) = 1;
    control(ca::kBattleCarry) = 3;
    values().best_level = 4;
    values().best_surprise_skill = 10;
  }
  // Runs the frame and the surprise with these draws (and a spare one that must stay).
  BattleStep Run(std::vector<float> draws) {
    draws.push_back(kSpare);
    Draws(draws);
    return DrawBattleFrame(battle());
  }
  void Invisible(int value) { tables().party.Set(party_field::kInvisible, value); }
  void Floating(int value) { tables().party.Set(party_field::kFloating, value); }
};

TEST_F(SurpriseTest, TheAmbushSquareSurprisesByItsParameter) {
  struct Case {
    int slot, parameter, invisible, floating;
    bool surprised;
  };
  const Case cases[] = {
      {0, 0, 1, 2, true},  {1, 0, 1, 2, true},  // 0 beats invisibility and floating
      {0, 1, 0, 2, true},  {0, 1, 1, 0, false}, {0, 2, 1, 0, true},  {0, 2, 0, 2, false},
      {0, 3, 0, 0, true},  {0, 3, 1, 0, false}, {0, 3, 0, 2, false}, {0, 4, 1, 0, true},
      {0, 4, 0, 2, true},  {0, 4, 1, 2, false}, {0, 5, 0, 0, false},  // above 4: ordinary
  };
  for (const Case& c : cases) {
    Begin();
    PlaceFeature(tables().map_cells, 5, 5, c.slot, feature::kAlarm, {c.parameter, 0, 0, 0});
    Invisible(c.invisible);
    Floating(c.floating);
    // An ordinary square: the unaware test fails (0.5 x 10 is not above 7), the rate too.
    const BattleStep next = Run(c.surprised ? std::vector<float>{} : std::vector<float>{0.5f, 0.5f});
    const std::string label = std::to_string(c.slot) + " p" + std::to_string(c.parameter) +
                              " i" + std::to_string(c.invisible) + " f" + std::to_string(c.floating);
    EXPECT_EQ(next, BattleStep::kOfferNegotiation) << label;
    EXPECT_EQ(values().surprise_state, c.surprised ? surprise::kPartySurprised : surprise::kNone) << label;
    EXPECT_EQ(DrawsLeft(), 1u) << label;
    EXPECT_EQ(transcript.Wrote(10, 24, 6, "MON7 に不意討ちされた"), c.surprised) << label;
  }
}

TEST_F(SurpriseTest, AnInvisiblePartyMayGoUnnoticed) {
  struct Case {
    int encounter, kind, level, invisible;
    std::vector<float> draws;
    bool unaware;
  };
  const Case cases[] = {
      {1, 1, 1, 1, {0.1f}, true},          // level 1 x 3 below the best level 4
      {3, 1, 1, 1, {0.8f}, true},          // a set-off battle needs 8 > 7 as well
      {3, 1, 1, 1, {0.7f, 0.5f}, false},
      {1, 0, 9, 1, {0.1f}, true},          // kind 0 misses an invisible party at any level
      {1, 1, 2, 1, {0.9f, 0.5f}, false},   // kind 1 of level 2 (6 >= 4) notices it
      {1, 0, 1, 0, {0.9f, 0.5f}, false},   // a visible party; the draw is made all the same
      {1, 20, 2, 1, {0.9f, 0.5f}, false},  // a kind beyond the 15 is none of those that miss it
  };
  for (const Case& c : cases) {
    Begin();
    control(ca::kBattleCarry) = static_cast<Number>(c.encounter);
    tables().monsters.Set(kMonster, monster::kKind, c.kind);
    tables().monsters.Set(kMonster, monster::kLevel, c.level);
    Invisible(c.invisible);
    const BattleStep next = Run(c.draws);
    EXPECT_EQ(next, c.unaware ? BattleStep::kAddFurtherGroups : BattleStep::kOfferNegotiation) << c.kind;
    EXPECT_EQ(values().surprise_state, c.unaware ? surprise::kMonstersUnaware : surprise::kNone);
    EXPECT_EQ(transcript.Wrote(10, 24, 6, "MON7 はまだ気づかない"), c.unaware);
    EXPECT_EQ(DrawsLeft(), 1u) << c.kind << " " << c.level;
  }
}

// The base rate (stored 91-100 gives 0-9 %, 0-90 gives 10-100 %) and the party's share
// (stored 5-9 gives 0-4, 0-4 gives 5-9); the side draw x 600 against 60 x share + 3 x luck -
// 2 x reference: 60 x 5 + 30 - 20 = 310 with the stored 0.
TEST_F(SurpriseTest, TheRateAndThePartysShareDecide) {
  struct Case {
    int stored_rate, stored_share;
    std::vector<float> draws;
    int state;
  };
  const Case cases[] = {
      {0, 0, {0.5f, 0.11f}, surprise::kNone},                     // 11 > 10
      {0, 0, {0.5f, 0.09f, 0.5f}, surprise::kMonstersUnaware},    // 300 is not above 310
      {0, 0, {0.5f, 0.09f, 0.52f, 0.5f}, surprise::kPartySurprised},
      {91, 0, {0.5f, 0.01f}, surprise::kNone},                    // 0 %
      {100, 0, {0.5f, 0.08f, 0.5f}, surprise::kMonstersUnaware},  // 9 %
      {90, 0, {0.5f, 0.99f, 0.5f}, surprise::kMonstersUnaware},   // 100 %
      {0, 5, {0.5f, 0.09f, 0.02f, 0.5f}, surprise::kPartySurprised},  // share 0: 12 > 10
      {0, 4, {0.5f, 0.09f, 0.59f}, surprise::kMonstersUnaware},  // share 9: 354 <= 550
  };
  for (const Case& c : cases) {
    Begin();
    tables().settings.Cell(66) = static_cast<Number>(c.stored_rate * 100);
    tables().settings.Cell(56) = static_cast<Number>(c.stored_share * 10);
    Run(c.draws);
    EXPECT_EQ(values().surprise_state, c.state) << c.stored_rate << " " << c.stored_share;
    EXPECT_EQ(DrawsLeft(), 1u) << c.stored_rate << " " << c.stored_share;
  }
}

// When the monsters would surprise the party: an invisible party escapes them with draw x 10
// above 2, and then the first able member's protecting item in slot order.
TEST_F(SurpriseTest, InvisibilityAndProtectingItemsStopTheSurprise) {
  constexpr int kItem = 20;
  struct Case {
    const char* what;
    int invisible;
    float hidden_draw;
    int type, held, carry_bit, status, race_bits;
    bool surprised;
  };
  const Case cases[] = {
      {"invisible", 1, 0.21f, -1, 0, 0, 1, 0, false},
      {"invisible but seen", 1, 0.2f, -1, 0, 0, 1, 0, true},
      {"nothing held", 0, 0.9f, -1, 0, 0, 1, 0, true},
      {"not equippable, carried", 0, 0.9f, 6, 0, 0, 1, 0, false},
      {"weapon carried", 0, 0.9f, 0, 0, 0, 1, 0, true},
      {"weapon carried with the carry bit", 0, 0.9f, 0, 0, 1, 1, 0, false},
      {"weapon equipped", 0, 0.9f, 0, 1, 0, 1, 0, false},
      {"held by a poisoned member", 0, 0.9f, 6, 0, 0, 1001, 0, false},
      {"held by a sleeper", 0, 0.9f, 6, 0, 0, 11, 0, true},
      {"barred to his race", 0, 0.9f, 6, 0, 0, 1, 0b100, true},
      {"barred to other races", 0, 0.9f, 6, 0, 0, 1, 0b011, false},
  };
  for (const Case& c : cases) {
    Begin();
    Invisible(c.invisible);
    tables().characters.Set(0, character_field::kStatus, c.status);
    tables().characters.Set(0, character_field::kRace, 2);
    if (c.type >= 0) {
      MakeItem(tables(), kItem, c.type);
      SetProtectsAgainstKind(tables().items, kItem, 1, true);
      tables().items.Set(kItem, item::kRaceEquipBits, c.race_bits);
      if (c.carry_bit) {
        tables().items.Set(kItem, item::kCarryEffects, 1 << static_cast<int>(CarryEffect::kProtect));
      }
      run_->GiveItem(0, 2, kItem, c.held);
    }
    // Unnoticed fails, the rate lets a surprise happen, the monsters' side wins.
    Run({0.5f, 0.05f, 0.9f, c.hidden_draw});
    EXPECT_EQ(values().surprise_state, c.surprised ? surprise::kPartySurprised : surprise::kNone) << c.what;
    EXPECT_EQ(DrawsLeft(), 1u) << c.what;
  }
}

TEST_F(SurpriseTest, TheFrameStandsWithItsRangeLines) {
  Begin();
  tables().settings.Set(setting::kWeaponRange, 1);
  tables().settings.Set(setting::kShortRangeReach, 2);
  control(ca::kDisplayMode) = 2;
  screen().FillBox(200, 30, 440, 280, 12);
  Run({0.5f, 0.5f});
  EXPECT_EQ(screen().DrawingColourAt(300, 200), 0);  // the opening's area is cleared
  EXPECT_EQ(screen().DrawingColourAt(140, 14), 15);   // the monster box
  EXPECT_EQ(screen().DrawingColourAt(500, 93), 15);
  EXPECT_EQ(screen().DrawingColourAt(62, 286), 15);   // the party box, 6 rows high
  EXPECT_EQ(screen().DrawingColourAt(639, 395), 15);
  EXPECT_EQ(screen().DrawingColourAt(100, 396), 0);
  // Dashed: below the third member and below the second group's row.
  EXPECT_EQ(screen().DrawingColourAt(62, 341), 15);
  EXPECT_EQ(screen().DrawingColourAt(66, 341), 0);
  EXPECT_EQ(screen().DrawingColourAt(70, 341), 15);
  EXPECT_EQ(screen().DrawingColourAt(140, 54), 15);
  EXPECT_EQ(screen().DrawingColourAt(144, 54), 0);
  // Display mode 2 still has the party panel drawn, and stays 2.
  EXPECT_EQ(control(ca::kDisplayMode), 2);
  EXPECT_NE(screen().GridRow(16), "");
  EXPECT_TRUE(transcript.Wrote(1, 24, 6, "MON7"));

  Begin();
  tables().settings.Set(setting::kWeaponRange, 1);
  tables().settings.Set(setting::kShortRangeReach, 4);  // every group within reach: no line
  Run({0.5f, 0.5f});
  EXPECT_EQ(screen().DrawingColourAt(300, 90), 0);

  // A hand-made party size and front far outside the party, whose rows times 18 pass 2^32:
  // their lines lie outside the window, so the box runs down to its foot and no dashed line
  // crosses it.
  Begin();
  tables().settings.Cell(30) = 238609296;
  tables().settings.Cell(31) = -238609296;
  Run({0.5f, 0.5f});
  EXPECT_EQ(screen().DrawingColourAt(639, 431), 15);
  EXPECT_EQ(screen().DrawingColourAt(100, 319), 0);
  EXPECT_EQ(screen().DrawingColourAt(62, 255), 0);
}

}  // namespace
}  // namespace tavro::test
