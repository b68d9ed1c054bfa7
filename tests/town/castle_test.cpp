// The castle: the hit points of a level-up, the ability points and the random change, the
// lord's quest, the retirement of the old and whole judgements through the castle's screens.
#include "town/castle.hpp"

#include <gtest/gtest.h>

#include "../common/transcript.hpp"
#include "scenario/classes.hpp"
#include "scenario/treasure.hpp"
#include "town/castle_parts.hpp"
#include "town/entry_chooser.hpp"
#include "town_fixture.hpp"

namespace tavro::test {
namespace {

constexpr int kRecord = 0;

class CastleTest : public ::testing::Test {
 protected:
  void Start(const std::string& script = "") {
    g = std::make_unique<TownGame>(script);
    g->AddYoungMember(1, kRecord);
    g->tables().settings.Set(setting::kNoRaces, 1);  // life span 80, adult life 23,725 days
    g->tables().settings.Set(setting::kNormalAbilityMaximum, 20);
    g->control(ca::kCurrentCharacter) = kRecord;
    g->control(ca::kReferenceAbility) = 18;
  }
  auto& characters() { return g->tables().characters; }
  auto& settings() { return g->tables().settings; }
  void Draws(const std::vector<float>& draws, std::optional<float> forever = std::nullopt) {
    g->headless.random().ReplaceScript(draws, forever);
  }
  int Ability(int i) { return StoredAbility(characters(), kRecord, i); }
  Judgement ThisJudgement() {
    Judgement j;
    j.record = kRecord;
    j.position = 1;
    j.candidate_level = 2;
    j.ability_cap_offset = settings().Get(setting::kNormalAbilityMaximum) - 50;
    return j;
  }

  std::unique_ptr<TownGame> g;
};

TEST_F(CastleTest, HitPointsOfALevelUpByEitherMethod) {
  struct Case {
    const char* what;
    int all_dice;             // units digit of element 71
    int initial, constant, increase;  // the class's dice
    int modifier;             // by health
    int old_maximum;
    int new_level;
    std::vector<float> draws;
    std::optional<float> forever;
    int expected;
  };
  const Case cases[] = {
      // One die: M + INT(RND x D + 1) + m, no lower bound.
      {"D = 0 gives 1", 0, 0, 0, 0, -3, 10, 2, {0.7f}, {}, 8},
      {"roll 1 with -3", 0, 0, 0, 8, -3, 10, 2, {0.01f}, {}, 8},
      // The roll before the cut at 9999: 9990 + INT(0.7 x 20 + 1).
      {"past 9999", 0, 0, 0, 20, 0, 9990, 2, {0.7f}, {}, 10005},
      // All dice: C + INT(I x RND + 0.999), then new level - 1 increases, then the health test.
      // 2 + INT(3.999) + 4 x INT(2 + 1) = 17 above 10: kept; the test draws all the same.
      {"all dice above M", 1, 6, 2, 4, 0, 10, 5, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.99f}, {}, 17},
      // 17 is not above 20 and health passes (20 > 0.1 x 90): rolled again with every draw
      // 0.9: 2 + 6 + 4 x 4 = 24.
      {"rolled again", 1, 6, 2, 4, 0, 20, 5, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f}, 0.9f, 24},
      // Health fails (0.9 x 90 = 81): M + 1.
      {"health fails", 1, 6, 2, 4, 0, 20, 5, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f}, {}, 21},
      // A modifier other than 0 never rolls again: 2 + 3 + 4 x (3 - 1) = 13, then M + 1.
      {"modifier", 1, 6, 2, 4, -1, 20, 5, {}, 0.5f, 21},
      // No roll can pass 100 and health always passes: the rolling stops, M + 1.
      {"bounded", 1, 6, 2, 4, 0, 100, 5, {}, 0.01f, 101},
      {"all dice at M + 1", 1, 99, 99, 0, 0, 9998, 2, {0.99f, 0.5f, 0.5f}, {}, 9999},
  };
  for (const Case& c : cases) {
    Start();
    settings().Set(setting::kHitPointsReroll, c.all_dice);
    SetClassHitPointDice(g->tables().classes, 0, {c.initial, c.constant, c.increase});
    characters().Set(kRecord, character_field::Ability(1), 10);
    SetLevelUpHitPointModifier(g->tables(), 10, c.modifier);
    characters().Set(kRecord, character_field::kMaxHitPoints, c.old_maximum);
    Draws(c.draws, c.forever);
    EXPECT_EQ(RollMaximumHitPoints(*g->game, kRecord, c.new_level), c.expected) << c.what;
  }
}

TEST_F(CastleTest, AbilityPointsByAgeDegreeAndRoom) {
  struct Case {
    int age_days;  // adult life 23,725: a third 7,908, a half 11,862, two thirds 15,816
    int degree;
    float draw;
    int at_cap;  // abilities already at the maximum of 20
    int no_aging;
    int expected;
  };
  const Case cases[] = {
      {1000, 10, 0.5f, 0, 0, 4},     // young: INT(0.5 x 8)
      {20000, 10, 0.5f, 0, 0, -2},   // old: INT(4 - 4 x 1.3)
      {20000, 10, 0.99f, 0, 0, -4},  // INT(4 - 10.296) = -7, raised to -INT(8 / 2)
      {13000, 10, 0.2f, 0, 0, 2},    // past half: INT(4 - 1.6)
      {13000, 10, 0.9f, 0, 0, -4},   // INT(4 - 7.2)
      {10000, 10, 0.5f, 0, 0, 1},    // between: INT(4 - 8 / 3)
      {10000, 10, 0.1f, 0, 0, -2},   // INT(0.8 - 2.67)
      {1000, 1, 0.45f, 0, 0, 0},     // degree 1: INT(3 x 3 / 12)
      {20000, 1, 0.5f, 0, 0, -1},    // INT(-2 x 3 / 12) = INT(-0.5) = -1
      {1000, 10, 0.9f, 6, 0, 2},     // 7, but only two abilities have room
      {20000, 10, 0.5f, 0, 1, 4},    // no aging: the young rule at any age
  };
  for (const Case& c : cases) {
    Start();
    settings().Set(setting::kAbilityRiseEase, c.degree);
    settings().Set(setting::kNoAging, c.no_aging);
    characters().Set(kRecord, character_field::kAgeDays, c.age_days);
    for (int i = 0; i < c.at_cap; ++i) characters().Set(kRecord, character_field::Ability(i), 20);
    Draws({c.draw});
    EXPECT_EQ(ComputeAbilityPoints(*g->game, ThisJudgement()), c.expected)
        << c.age_days << " " << c.degree << " " << c.draw;
  }
}

// Past two thirds of the adult life: INT(n / 2 - R x n x 1.3), each step in single precision
// with the factor 1.3 as a single-precision value. The draws k / 2^24 below land where R x n x
// 1.3 comes out a whole number in single precision but just above it with the exact 1.3.
TEST_F(CastleTest, OldAgePointsMultiplyBySinglePrecisionSteps) {
  struct Case {
    int in_use;  // abilities 0 to in_use - 1
    float draw;
    int expected;
  };
  const Case cases[] = {
      {6, 8603701 * 0x1p-24f, -1},  // R x 6 x 1.3 = 4 exactly: INT(3 - 4)
      {8, 3226388 * 0x1p-24f, 2},   // R x 8 x 1.3 = 2: INT(4 - 2)
      {8, 6452776 * 0x1p-24f, 0},   // R x 8 x 1.3 = 4: INT(4 - 4)
      {4, 3226388 * 0x1p-24f, 1},   // R x 4 x 1.3 = 1: INT(2 - 1)
      {4, 6452776 * 0x1p-24f, 0},   // R x 4 x 1.3 = 2: INT(2 - 2)
      {6, 0.25f, 1},                // INT(3 - 1.95)
      {6, 0.5f, -1},                // INT(3 - 3.9)
      {8, 0.1f, 2},                 // INT(4 - 1.04)
      {4, 0.75f, -2},               // INT(2 - 3.9) = -2, already at -INT(4 / 2)
  };
  for (const Case& c : cases) {
    Start();
    settings().Set(setting::kAbilityRiseEase, 10);  // the degree step keeps the raw points
    for (int i = c.in_use; i < kAbilityCount; ++i) settings().Set(setting::AbilityInUseField(i), 0);
    characters().Set(kRecord, character_field::kAgeDays, 20000);  // past two thirds, 15,816
    Draws({c.draw});
    EXPECT_EQ(ComputeAbilityPoints(*g->game, ThisJudgement()), c.expected)
        << c.in_use << " abilities, draw " << c.draw;
  }
}

TEST_F(CastleTest, TheRandomChangeFollowsTheClassTheStandInsAndAge) {
  struct Case {
    const char* what;
    int class_slot;
    int no_class_term;
    int unused_ability;  // -1 for none
    int age_days;
    int life_span;  // 0: races not used (80)
    float draw;     // every draw: the chance (always taken at degree 10) and the roll
    std::vector<int> risen;
  };
  const Case cases[] = {
      // Roll 71 stays, unless the class lowers it by 10: combat lowers 0, thief lowers 5.
      {"combat and thief", 6, 0, -1, 1000, 0, 0.7f, {0, 5}},
      // Roll 61 rises, unless raised by 10: combat raises 2, thief raises 3.
      {"raised rolls stay", 6, 0, -1, 1000, 0, 0.6f, {0, 1, 4, 5, 6, 7}},
      // Ability 5 out of use: the thief's lowered roll goes to ability 4.
      {"stand-in", 6, 0, 5, 1000, 0, 0.7f, {0, 4}},
      {"no class term", 6, 1, -1, 1000, 0, 0.7f, {}},
      // Exactly half the adult life: no age term, 61 rises; a day more adds 25: 86 stays.
      {"half life", 0, 1, -1, 11862, 0, 0.6f, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"past half life", 0, 1, -1, 11863, 0, 0.6f, {}},
      // A life span of 15 leaves no adult life to measure: no age term.
      {"life span 15", 0, 1, -1, 20000, 15, 0.6f, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    Start();
    settings().Set(setting::kAbilityRiseEase, 10);
    settings().Set(setting::kLevelUpAbilities, c.no_class_term);
    if (c.life_span > 0) {
      settings().Set(setting::kNoRaces, 0);
      g->tables().races.Set(0, race_field::kLifeSpan, c.life_span);
    }
    if (c.unused_ability >= 0) settings().Set(setting::AbilityInUseField(c.unused_ability), 0);
    characters().Set(kRecord, character_field::kClass, c.class_slot);
    g->tables().classes.Cell(c.class_slot, 0) = static_cast<Number>(kClassSkillValue[static_cast<std::size_t>(c.class_slot)]);
    characters().Set(kRecord, character_field::kAgeDays, c.age_days);
    Draws({}, c.draw);
    EXPECT_EQ(DriftAbilities(*g->game, ThisJudgement()), AbilityStepEnd::kLearnSpells) << c.what;
    for (int i = 0; i < 8; ++i) {
      if (i == c.unused_ability) continue;
      const bool risen = std::find(c.risen.begin(), c.risen.end(), i) != c.risen.end();
      EXPECT_EQ(Ability(i), risen ? 11 : 10) << c.what << " ability " << i;
    }
  }
}

TEST_F(CastleTest, AFallToZeroLosesTheCharacterAtOnce) {
  Start();
  settings().Set(setting::kAbilityRiseEase, 10);
  settings().Set(setting::kLevelUpAbilities, 1);
  characters().Set(kRecord, character_field::Ability(0), 1);
  Transcript t;
  t.Listen(g->screen());
  Draws({}, 0.97f);  // roll 98: a fall
  EXPECT_EQ(DriftAbilities(*g->game, ThisJudgement()), AbilityStepEnd::kLostInDrift);
  EXPECT_EQ(g->Status(kRecord), status::kLost);
  EXPECT_EQ(Ability(0), 0);
  EXPECT_EQ(Ability(1), 10);  // the rest is not looked at
  EXPECT_TRUE(t.WroteAnywhere("体力度が減少した"));
}

TEST_F(CastleTest, RetirementComesPastTheLifeSpanNotAtIt) {
  struct Case {
    int no_races;
    int life_span_field;  // RaceTable field 10: carrying capacity above the low three digits
    int age_field;        // CharacterRecords field 6 as stored
    int no_aging;
    bool retires;
  };
  const Case cases[] = {
      {1, 0, -7911, 0, false},  // 24,089 days: 80 years
      {1, 0, -7910, 0, true},   // 24,090 days: 81 years
      {0, 120065, -13750, 0, false},  // 65 years against a life span of 65
      {0, 120065, -13385, 0, true},   // 66 years
      {1, 0, 20000, 1, false},  // no aging: never
  };
  for (const Case& c : cases) {
    Start("x");
    g->AddMember(2, 4);
    g->AddMember(3, 7);
    settings().Set(setting::kNoRaces, c.no_races);
    settings().Set(setting::kNoAging, c.no_aging);
    g->tables().races.Cell(0, 10) = static_cast<Number>(c.life_span_field);
    characters().Cell(kRecord, 6) = static_cast<Number>(c.age_field);
    g->rows().At(1, 3) = 44;  // member 2's battle row moves up with it
    EXPECT_EQ(CheckRetirement(*g->game, 1), c.retires) << c.age_field;
    if (!c.retires) {
      EXPECT_EQ(PartySize(g->tables().party), 3);
      continue;
    }
    EXPECT_EQ(g->Status(kRecord), status::kLost);
    EXPECT_EQ(PartySize(g->tables().party), 2);
    EXPECT_EQ(MemberRecord(g->tables().party, 1), 4);
    EXPECT_EQ(MemberRecord(g->tables().party, 2), 7);
    EXPECT_EQ(g->tables().party.Cell(3), 0);
    EXPECT_EQ(g->rows().At(0, 3), 44);
    EXPECT_EQ(g->rows().At(2, 3), 0);
    EXPECT_EQ(Columns(g->screen(), 12, 23, 18), "NAME0 は高齢のため");
    EXPECT_EQ(Columns(g->screen(), 14, 27, 12), "引退しました");
  }
}

// A castle whose member 1 (record 0) needs 1,000 experience for level 2 and 2,000 for level 3.
class CastleVisitTest : public CastleTest {
 protected:
  void Visit(const std::string& script) {
    Start(script);
    t.Listen(g->screen());
    g->tables().classes.Set(0, class_field::kLevelTwoExperience, 1000);
    g->tables().class_exp_factor[0] = 2.0f;
    g->tables().settings.Set(setting::kExpGrowthLevels, 15);
    settings().Set(setting::kAbilityRiseEase, 0);  // no ability step
    SetClassHitPointDice(g->tables().classes, 0, {0, 0, 8});
    SetLevelUpHitPointModifier(g->tables(), 10, 0);
    characters().Set(kRecord, character_field::kHitPoints, 7);
  }
  Transcript t;
};

TEST_F(CastleVisitTest, AJudgementRaisesOneLevelThenShowsTheShortfall) {
  // The lord's words; the level-up; "Y" for another judgement; the shortfall, where "Y" is
  // refused and "N" leaves the castle of a party of one.
  Visit("x{Shot up}Y{Shot short}yN");
  g->tables().purse.At(kRecord, purse::kExperience) = 1500;
  Draws({0.5f});  // INT(0.5 x 8 + 1) = 5 hit points
  EXPECT_EQ(EnterCastle(*g->game), Place::kEnterTown);
  EXPECT_TRUE(t.Wrote(7, 21, 6, "探索を命じた品はまだ見つからんのか"));
  EXPECT_TRUE(t.Wrote(3, 19, 7, "NAME0 は  2  レベルになった"));
  EXPECT_TRUE(t.Wrote(6, 49, 6, " 15 "));
  EXPECT_TRUE(t.Wrote(6, 23, 6, "ＨＰが  5  上昇した"));
  EXPECT_TRUE(t.Wrote(21, 23, 7, "NAME0 はさらにレベル判定を受けますか ?"));
  EXPECT_TRUE(t.Drew(230, 405, 13, "ＹＥＳ"));
  EXPECT_TRUE(t.Wrote(4, 29, 7, "NAME0"));
  EXPECT_TRUE(t.Wrote(7, 37, 6, "LEVEL   2 "));
  EXPECT_TRUE(t.Wrote(9, 19, 6, "次のレベルになるには 経験値が  500  不足です"));
  EXPECT_TRUE(t.Drew(230, 405, 5, "ＹＥＳ"));
  EXPECT_EQ(characters().Get(kRecord, character_field::kLevel), 2);
  EXPECT_EQ(characters().Get(kRecord, character_field::kMaxHitPoints), 15);
  EXPECT_EQ(g->HitPoints(kRecord), 12);
  EXPECT_EQ(g->tables().purse.At(kRecord, purse::kExperience), 1500);
  EXPECT_TRUE(g->headless.input().ScriptUsedUp());
  EXPECT_EQ(g->MediaLog(),
            (std::vector<std::string>{"OPEN -CASTLE.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1"}));
}

TEST_F(CastleVisitTest, TheQuestItemPaysEveryMemberAndLeavesEveryone) {
  // Member 2 brings an identified copy, member 1 an unidentified one, member 3 none; "Y"
  // hands them over; then the member choice, left by "0".
  Visit("{Shot quest}Y{Shot chooser}0");
  g->AddMember(2, 3);
  g->AddMember(3, 5);
  settings().Set(setting::kQuestItem, 9);
  settings().Set(setting::kQuestExperience, 1);
  settings().Set(setting::kQuestGold, 100);
  g->tables().item_names.At(9, 0) = "ORB";
  characters().Cell(kRecord, character_field::ItemSlot(1).cell) = 9;  // unidentified
  g->GiveItem(kRecord, 2, 4, 0);
  g->GiveItem(3, 1, 4, 0);
  g->GiveItem(3, 2, 9, 1);  // equipped, identified
  g->GiveItem(3, 3, 6, 0);
  g->tables().purse.At(5, purse::kExperience) = 999995000;
  EXPECT_EQ(EnterCastle(*g->game), Place::kEnterTown);
  EXPECT_TRUE(t.Wrote(19, 23, 7, "ORB を領主に献上しますか ?"));
  EXPECT_FALSE(t.WroteAnywhere("探索を命じた品"));
  for (int record : {kRecord, 3, 5}) {
    EXPECT_EQ(g->tables().purse.At(record, purse::kGold), 1000000) << record;
  }
  EXPECT_EQ(g->tables().purse.At(kRecord, purse::kExperience), 10000);
  EXPECT_EQ(g->tables().purse.At(5, purse::kExperience), 1000000000);
  // The copies are gone and the other items closed up.
  EXPECT_EQ(slot_code::Item(characters().Cell(kRecord, character_field::ItemSlot(1).cell)), 4);
  EXPECT_EQ(slot_code::Item(characters().Cell(3, character_field::ItemSlot(2).cell)), 6);
  EXPECT_EQ(slot_code::Item(characters().Cell(3, character_field::ItemSlot(3).cell)), 0);
  EXPECT_TRUE(t.Wrote(5, 28, 7, "誰が入りますか ?"));
  EXPECT_EQ(g->MediaLog().back(), "CLOSE MIDI1");
}

TEST_F(CastleVisitTest, AnUnidentifiedCopyAloneIsNotOfferedWhileIdentificationIsUsed) {
  Visit("x0");
  g->AddMember(2, 3);
  settings().Set(setting::kQuestItem, 9);
  characters().Cell(3, character_field::ItemSlot(1).cell) = 9;
  EXPECT_EQ(EnterCastle(*g->game), Place::kEnterTown);
  EXPECT_TRUE(t.WroteAnywhere("探索を命じた品はまだ見つからんのか"));
  EXPECT_EQ(characters().Cell(3, character_field::ItemSlot(1).cell), 9);
}

TEST_F(CastleVisitTest, AnOldMemberRetiresAndTheChoiceComesBackWithoutIt) {
  // Member 1 is 81: retired after the choice "1". The member left is then judged without a
  // choice, falls short, and "0" (no further judgement) leaves the castle.
  Visit("x1x{Shot again}0");
  g->AddYoungMember(2, 3);
  characters().Cell(kRecord, 6) = -7910;
  EXPECT_EQ(EnterCastle(*g->game), Place::kEnterTown);
  EXPECT_EQ(g->Status(kRecord), status::kLost);
  EXPECT_EQ(PartySize(g->tables().party), 1);
  EXPECT_EQ(MemberRecord(g->tables().party, 1), 3);
  EXPECT_TRUE(t.Wrote(12, 23, 6, "NAME0 は高齢のため"));  // in the chooser's last colour
  EXPECT_TRUE(t.Wrote(4, 29, 7, "NAME3"));
  EXPECT_TRUE(g->headless.input().ScriptUsedUp());
}

}  // namespace
}  // namespace tavro::test
