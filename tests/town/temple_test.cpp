// The temple: the fee of each condition, the rate that governs it, the outcome of a cure or a
// revival, and a whole visit through the menu, the patient list and the payer.
#include "town/temple.hpp"

#include <gtest/gtest.h>

#include "../common/transcript.hpp"
#include "town/item_services.hpp"
#include "town_fixture.hpp"

namespace tavro::test {
namespace {

class TempleTest : public ::testing::Test {
 protected:
  void Start(const std::string& script = "") {
    g = std::make_unique<TownGame>(script);
    auto& s = g->tables().settings;
    // Fee per level, then the encoded rate: cures store 100 - r, revivals r + 26 (from 26 up).
    s.Cell(20) = 10 * 10000 + 100;  // poison: rate 90
    s.Cell(21) = 20 * 10000 + 200;  // paralysis: rate 80
    s.Cell(22) = 50 * 10000 + 300;  // petrification: rate 50
    s.Cell(23) = 40 * 10000 + 400;  // death: rate 40 - 26 = 14
    s.Cell(24) = 10 * 10000 + 500;  // soul: rate 10 + 75 = 85
    g->control(ca::kReferenceAbility) = 18;
    g->AddMember(1, 0);
    g->tables().purse.At(0, purse::kGold) = 5000;
  }
  // A patient in record 5 at level 3 whose health makes the modifier M.
  void AddPatient(int status, int health = 9) {
    g->AddWaiting(5, status);
    auto& c = g->tables().characters;
    c.Set(5, character_field::kLevel, 3);
    c.Set(5, character_field::Ability(1), health);
    c.Set(5, character_field::kHitPoints, 0);
    c.Set(5, character_field::kMaxHitPoints, 30);
    g->tables().character_names.At(5) = "PAT";
  }
  int PatientStatus() { return g->Status(5); }

  std::unique_ptr<TownGame> g;
};

TEST_F(TempleTest, FeeRateAndOutcomeFollowTheConditions) {
  struct Case {
    int status;
    int fee;        // per level 3
    int element;    // TempleTreatment
    int rate;       // TempleRate
    int cured;      // the status after a success
    int worsened;   // after a failure
  };
  const Case cases[] = {
      {1001, 300, 20, 90, 1, 1001},
      {1101, 900, 20, 90, 101, 1101},       // the poison goes, the paralysis stays
      {101, 600, 21, 80, 1, 101},
      {11001, 1200, 22, 50, 1, 11001},      // petrified and poisoned: both parts
      {20000, 1200, 23, 14, 1, 25000},      // a failed revival makes a soul
      {25000, 1500, 24, 85, 1, 30000},      // and a failed soul is lost
      {11, 0, 0, 100, 1, 11},               // asleep only: free, a sure rate
  };
  for (const Case& c : cases) {
    Start();
    AddPatient(c.status);
    EXPECT_EQ(TempleFee(g->tables(), 5), c.fee) << c.status;
    EXPECT_EQ(TempleTreatment(c.status), c.element) << c.status;
    EXPECT_EQ(TempleRate(g->tables(), c.element), c.rate) << c.status;
    EXPECT_EQ(HealthModifier(g->tables(), 5, 18), 0);

    // Success needs the chance above RND x 100: one point under the rate succeeds.
    g->headless.random().Script({static_cast<float>(c.rate - 1) / 100.0f});
    EXPECT_TRUE(TreatTemplePatient(*g->game, 5)) << c.status;
    EXPECT_EQ(PatientStatus(), c.cured) << c.status;

    if (c.rate >= 100) continue;  // a sure chance cannot fail
    Start();
    AddPatient(c.status);
    g->headless.random().Script({static_cast<float>(c.rate + 1) / 100.0f});
    EXPECT_FALSE(TreatTemplePatient(*g->game, 5)) << c.status;
    EXPECT_EQ(PatientStatus(), c.worsened) << c.status;
  }
}

TEST_F(TempleTest, HealthMovesTheChanceAndAZeroReferenceCountsForNothing) {
  struct Case {
    int health;
    Number reference;
    int modifier;
  };
  // M = INT((health x 2 - R) x 20 / R).
  const Case cases[] = {{18, 18, 20}, {9, 18, 0}, {3, 18, -14}, {0, 18, -20}, {10, 0, 0},
                        {10, -4, 0}};
  for (const Case& c : cases) {
    Start();
    AddPatient(11, c.health);
    EXPECT_EQ(HealthModifier(g->tables(), 5, c.reference), c.modifier) << c.health;
  }
  // Health 0 with a revival rate of 14: chance -6, the revival always fails.
  Start();
  AddPatient(20000, 0);
  g->headless.random().Script({0.0001f});
  EXPECT_FALSE(TreatTemplePatient(*g->game, 5));
  EXPECT_EQ(PatientStatus(), status::kSoul);
  // Sleep alone at health 0: rate 100 - 20, so a high draw fails and nothing changes.
  Start();
  AddPatient(11, 0);
  g->headless.random().Script({0.85f});
  EXPECT_FALSE(TreatTemplePatient(*g->game, 5));
  EXPECT_EQ(PatientStatus(), 11);
}

TEST_F(TempleTest, ARevivalFillsTheHitPointsAndAgesByTheSettingUnlessAgingIsOff) {
  struct Case {
    int element71;
    int days_added;
  };
  for (const Case c : {Case{300, 1095}, Case{310, 0}, Case{0, 0}}) {
    Start();
    AddPatient(20000);
    g->tables().settings.Cell(71) = c.element71;
    const int age = g->tables().characters.Get(5, character_field::kAgeDays);
    g->headless.random().Script({0.01f});
    EXPECT_TRUE(TreatTemplePatient(*g->game, 5));
    EXPECT_EQ(g->HitPoints(5), 30);
    EXPECT_EQ(g->tables().characters.Get(5, character_field::kAgeDays), age + c.days_added)
        << c.element71;
  }
  // A cure adds no age and no hit points.
  Start();
  AddPatient(1001);
  g->tables().settings.Cell(71) = 300;
  const int age = g->tables().characters.Get(5, character_field::kAgeDays);
  g->headless.random().Script({0.01f});
  EXPECT_TRUE(TreatTemplePatient(*g->game, 5));
  EXPECT_EQ(g->HitPoints(5), 0);
  EXPECT_EQ(g->tables().characters.Get(5, character_field::kAgeDays), age);
}

TEST_F(TempleTest, AVisitListsThePatientsTakesTheFeeFromThePayerAndTreats) {
  // Menu 1; patient 2 (the first is in the labyrinth and not listed... the dead one); member 2
  // cannot pay, member 1 pays; after the treatment the list shows the soul again; back; out.
  Start("1{Shot list}1{Shot payer}21{Shot treated}{Shot again}00");
  Transcript t;
  t.Listen(g->screen());
  g->AddMember(2, 1);
  g->tables().purse.At(0, purse::kGold) = 1200;  // exactly the fee
  g->tables().purse.At(1, purse::kGold) = 1199;
  g->AddWaiting(3, status::kDead);
  g->tables().characters.Set(3, character_field::kFloor, 2);  // left in the labyrinth
  AddPatient(status::kDead);
  g->headless.random().Script({0.99f});  // the revival fails: a soul
  EXPECT_EQ(EnterTemple(*g->game), Place::kEnterTown);

  EXPECT_TRUE(t.Wrote(7, 29, 7, "目的はどちらですか ?"));
  EXPECT_TRUE(t.Wrote(11, 31, 6, "1   蘇生･回復"));
  EXPECT_TRUE(t.Wrote(5, 9, 6, " 1"));
  EXPECT_TRUE(t.Wrote(5, 15, 6, "PAT"));
  EXPECT_TRUE(t.Wrote(5, 45, 6, "Level  3 "));
  EXPECT_TRUE(t.Wrote(5, 59, 6, "死亡"));
  EXPECT_FALSE(t.WroteAnywhere("NAME3"));
  EXPECT_TRUE(t.Wrote(2, 23, 6, "のための祈祷料は  1200  です"));
  EXPECT_TRUE(t.Wrote(8, 23, 3, "PAT は蘇生に失敗した !"));
  EXPECT_TRUE(t.Wrote(5, 59, 6, "霊魂"));
  EXPECT_EQ(g->tables().purse.At(0, purse::kGold), 0);
  EXPECT_EQ(g->tables().purse.At(1, purse::kGold), 1199);
  EXPECT_EQ(PatientStatus(), status::kSoul);
  EXPECT_TRUE(g->headless.input().ScriptUsedUp());
  // The music opens at every menu and closes once on the way out.
  const auto& log = g->MediaLog();
  EXPECT_EQ(log.front(), "OPEN -GOD.MID MIDI1");
  EXPECT_EQ(log.back(), "CLOSE MIDI1");
}

TEST_F(TempleTest, UncursingMarksTheCursedAndTakesAnyItemForItsFee) {
  // A party of one: the list at once; slot 1 (cursed) taken for half its price; the list again
  // with the other item in slot 1; back to the temple's menu.
  Start("1{Shot after}0");
  Transcript t;
  t.Listen(g->screen());
  g->tables().settings.Cell(52) = 50;
  // The eighth ability at half the reference leaves the fee at the set percentage.
  g->tables().characters.Set(0, character_field::Ability(7), 9);
  g->GiveItem(0, 1, 4, 2);
  g->GiveItem(0, 2, 6, 0);
  SetItemPrice(g->tables().items, 4, 100);
  EXPECT_EQ(UncurseItems(*g->game), UncurseEnd::kTemple);
  EXPECT_TRUE(t.Wrote(4, 27, 3, "!"));
  EXPECT_FALSE(t.Wrote(6, 27, 3, "!"));
  EXPECT_TRUE(t.Wrote(1, 21, 7, "どのアイテムを解呪しますか ?"));
  EXPECT_EQ(g->tables().purse.At(0, purse::kGold), 4950);
  EXPECT_EQ(slot_code::Item(g->tables().characters.Cell(0, character_field::ItemSlot(1).cell)), 6);
  EXPECT_EQ(g->tables().characters.Cell(0, character_field::ItemSlot(2).cell), 0);
  EXPECT_EQ(g->tables().shop_stock.At(4), 0);  // nothing goes to the shop
  EXPECT_TRUE(g->headless.input().ScriptUsedUp());
}

}  // namespace
}  // namespace tavro::test
