// The offer to negotiate: when monsters make it, its screen and the clicks and keys it takes,
// the alignments it turns and the outcome.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"

namespace tavro::test {
namespace {

constexpr int kNegotiator = 7;
constexpr float kOffer = 0.1f;  // 28 is within 36 - 1 on floor 1

class NegotiationTest : public BattleTest {
 protected:
  void Begin(const std::string& script = "") {
    BattleTest::Begin(script);
    MakeMonster(kNegotiator, 1, 5, 10, true);
    state().monster_group_kinds.Cell(0) = kNegotiator;
    state().group_counts.Cell(0) = 1;
  }
  void Chance(int percent) { tables().settings.Set(setting::kNegotiationChance, percent); }
  void Alignment(int record, int alignment) {
    tables().characters.Set(record, character_field::kAlignment, alignment);
  }
};

TEST_F(NegotiationTest, TheOfferStandsWithItsTwoBoxes) {
  Begin();  // the script ends at the wait
  values().surprise_state = surprise::kPartySurprised;
  Draws({kOffer});
  EXPECT_THROW(OfferNegotiation(battle()), platform::HeadlessScriptEnd);
  EXPECT_EQ(values().surprise_state, surprise::kNone);
  EXPECT_TRUE(transcript.Wrote(8, 24, 6, "MON7 は交渉を求めています"));
  EXPECT_TRUE(transcript.Wrote(10, 24, 6, std::string(50, ' ')));
  EXPECT_TRUE(transcript.Wrote(10, 32, 6, "どうしますか ?"));
  EXPECT_TRUE(transcript.Drew(166, 239, 13, "1"));
  EXPECT_TRUE(transcript.HasLine("@ 206 230 2 2 13 戦う"));
  EXPECT_TRUE(transcript.Drew(320, 239, 13, "2    交渉する"));
  for (const auto& [x, y, colour] : std::vector<std::tuple<int, int, int>>{
           {180, 220, 15}, {296, 276, 15}, {181, 221, 1}, {295, 275, 1},
           {334, 220, 15}, {450, 276, 15}, {335, 221, 1}, {449, 275, 1}, {315, 240, 0}}) {
    EXPECT_EQ(screen().DrawingColourAt(x, y), colour) << x << "," << y;
  }
}

// Clicks between x 180 and 450 and y 220 and 276 choose by x 305; keys 1 and 2; everything
// else waits on.
TEST_F(NegotiationTest, ClicksAndKeysChooseFightOrNegotiate) {
  struct Case {
    const char* script;
    bool negotiate;
  };
  const Case cases[] = {
      {"{Click 304 240}", false},
      {"{Click 305 240}", true},
      {"{Click 297 250}", false},  // the strip between the boxes
      {"{Click 333 250}", true},
      {"{Click 451 240}{Click 450 276}", true},
      {"{Click 300 219}{Click 180 220}", false},
      {"{Click 179 240}{Click 200 277}3x2", true},
      {"1", false},
  };
  for (const Case& c : cases) {
    Begin(c.script);
    Chance(100);
    Draws({kOffer, 0.5f, 0.5f});
    const BattleStep next = OfferNegotiation(battle());
    EXPECT_TRUE(input().ScriptUsedUp()) << c.script;
    EXPECT_EQ(next, c.negotiate ? BattleStep::kClearMonsterCell : BattleStep::kAddFurtherGroups) << c.script;
    EXPECT_EQ(DrawsLeft(), c.negotiate ? 1u : 2u) << c.script;
    EXPECT_EQ(screen().DrawingColourAt(181, 221), 0) << "the offer is erased";
  }
}

TEST_F(NegotiationTest, TheSuccessChanceDecidesAndASuccessLeavesTheBattle) {
  struct Case {
    int chance;
    float draw;
    bool success;
  };
  const Case cases[] = {{0, 0.001f, false}, {100, 0.999f, true}, {50, 0.49f, true}, {50, 0.5f, false}};
  for (const Case& c : cases) {
    Begin("2");
    Chance(c.chance);
    control(ca::kBattleOutcome) = ca::kBattleOutcomeInTown;
    Draws({kOffer, c.draw});
    const BattleStep next = OfferNegotiation(battle());
    EXPECT_EQ(next, c.success ? BattleStep::kClearMonsterCell : BattleStep::kAddFurtherGroups);
    EXPECT_TRUE(transcript.Wrote(10, 24, 6, c.success ? "交渉がうまくいった" : "交渉は決裂した")) << c.chance;
    if (c.success) {
      EXPECT_EQ(control(ca::kBattleOutcome), 0);  // an old 2500 no longer sends the party home
    } else {
      EXPECT_EQ(Columns(screen(), 10, 24, 30), std::string(30, ' '));
    }
  }
}

// T = 36 less one per evil member plus one per good member; an offer when draw x 280 is at
// most T - floor. A monster that never negotiates costs no draw.
TEST_F(NegotiationTest, TheOfferDependsOnAlignmentsAndFloor) {
  struct Case {
    int alignment, members, floor;
    float draw;
    bool offered;
  };
  const Case cases[] = {
      {3, 8, 28, 0.0001f, false},  // T - floor = 0: never
      {1, 8, 1, 0.1535f, true},    // 42.98 <= 43
      {1, 8, 1, 0.1540f, false},
      {2, 1, 1, 0.125f, true},     // a neutral party on floor 1: 35 / 280
  };
  for (const Case& c : cases) {
    Begin("1");
    tables().settings.Set(setting::kAlignments, 1);
    for (int m = 1; m <= c.members; ++m) {
      if (m > 1) AddMember(m, m - 1);
      Alignment(m - 1, c.alignment);
    }
    tables().settings.Set(setting::kPartySize, 8);
    values().battle_floor = c.floor;
    Draws({c.draw});
    OfferNegotiation(battle());
    EXPECT_EQ(input().ScriptUsedUp(), c.offered) << c.alignment << " " << c.floor << " " << c.draw;
  }

  Begin();
  tables().monsters.Set(kNegotiator, monster::kNoNegotiation, 1);
  Draws({0.5f});
  EXPECT_EQ(OfferNegotiation(battle()), BattleStep::kAddFurtherGroups);
  EXPECT_EQ(DrawsLeft(), 1u);
}

// Fighting may turn good members evil, negotiating evil ones good, each with draw x 20 < 3;
// one draw per member in marching order, dead ones included; neutral members never turn.
TEST_F(NegotiationTest, TheChoiceTurnsAlignments) {
  struct Case {
    const char* script;
    std::vector<float> member_draws;
    std::vector<int> before, after;
  };
  const Case cases[] = {
      {"1", {0.14f, 0.14f, 0.14f}, {1, 3, 2}, {3, 3, 2}},
      {"1", {0.15f, 0.1f, 0.1f}, {1, 1, 3}, {1, 3, 3}},
      {"2", {0.1f, 0.1f, 0.1f}, {1, 3, 2}, {1, 1, 2}},
  };
  for (const Case& c : cases) {
    Begin(c.script);
    tables().settings.Set(setting::kAlignments, 1);
    AddMember(2, 1, status::kDead);
    AddMember(3, 2);
    for (int r = 0; r < 3; ++r) Alignment(r, c.before[static_cast<std::size_t>(r)]);
    tables().characters.Set(1, character_field::kClass, 4);
    tables().characters.Set(1, character_field::kRace, 3);
    std::vector<float> draws = {0.01f};
    draws.insert(draws.end(), c.member_draws.begin(), c.member_draws.end());
    draws.push_back(0.99f);  // a failed negotiation
    draws.push_back(0.5f);
    Draws(draws);
    OfferNegotiation(battle());
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(tables().characters.Get(r, character_field::kAlignment), c.after[static_cast<std::size_t>(r)])
          << c.script << " " << r;
    }
    EXPECT_EQ(tables().characters.Get(1, character_field::kClass), 4);
    EXPECT_EQ(tables().characters.Get(1, character_field::kRace), 3);
    EXPECT_EQ(DrawsLeft(), std::string(c.script) == "2" ? 1u : 2u);
  }

  Begin("2");  // alignments not used: no member draws
  Draws({0.01f, 0.99f, 0.5f});
  OfferNegotiation(battle());
  EXPECT_EQ(DrawsLeft(), 1u);
}

}  // namespace
}  // namespace tavro::test
