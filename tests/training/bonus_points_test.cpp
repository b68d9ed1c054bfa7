// The abilities of a new character: the bonus points drawn, their distribution with UP and
// DOWN beside the class list, the rolled abilities, and the bounds every ability keeps.
#include "guild_fixture.hpp"
#include "training/creation.hpp"

namespace tavro::test {
namespace {

constexpr int kRecord = 0;
constexpr float kSentinel = 0.123f;

std::vector<float> Repeated(int count, float value) { return std::vector<float>(static_cast<std::size_t>(count), value); }

TEST(BonusPoints, DrawnFromTheSetting) {
  struct Case {
    const char* what;
    Number setting;
    std::vector<float> draws;  // exactly the draws the rule makes
    int bonus;
    Number setting_after;
  };
  const Case cases[] = {
      // Maximum 30, minimum 3, ease 5: B climbs by 1 until 0.5 x 35 > 30 - B.
      {"0 becomes 380", 0, Repeated(34, 0.5f), 13, 380},
      {"stored ease 9 is ease 5", 90380, Repeated(34, 0.5f), 13, 90380},
      {"ease 9: 0.5 x 31 > 30 - B", 40380, Repeated(40, 0.5f), 15, 40380},
      {"maximum 80, minimum 15", 1540, Repeated(73, 0.5f), 38, 1540},
      {"maximum 20 below minimum 30", 3070, Repeated(4, 0.5f), 30, 3070},
      {"maximum and minimum 50: no draw", 5010, {}, 50, 5010},
      // A jump of 3, then the bonus of INT((c + 1) / 2) = 6.
      {"jump and bonus", 380, {0.1f, 0.1f, 0.05f, 0.9f, 0.99f, 0.99f, 0.99f, 0.9f}, 12, 380},
      // Above c + 2 = 13 the jump is 2.
      {"jump of 2", 1480, {0.1f, 0.1f, 0.05f, 0.9f, 0.99f, 0.99f, 0.1f, 0.1f}, 16, 1480},
      // Below A - 2: B = A - 2 + INT(INT(0.5 x 8) / 2).
      {"too few for the abilities", 380, {0.99f, 0.99f, 0.1f, 0.9f, 0.5f}, 8, 380},
      // Below A + e - 6: B = A + e + INT(0.75 x 4) - 5.
      {"below the ease's floor", 380, {0.99f, 0.99f, 0.1f, 0.2f, 0.75f}, 11, 380},
  };
  for (const Case& c : cases) {
    GuildGame g;
    g.tables().settings.Cell(80) = c.setting;
    std::vector<float> draws = c.draws;
    draws.push_back(kSentinel);
    g.headless.random().Script(draws);
    EXPECT_EQ(DrawBonusPoints(*g.game, 8), c.bonus) << c.what;
    EXPECT_EQ(g.game->random().Next(), kSentinel) << c.what << ": every draw and no more";
    EXPECT_EQ(g.tables().settings.Cell(80), c.setting_after) << c.what;
  }
}

// Races path with 10 bonus points and no draw (maximum and minimum 10), an ability maximum of
// 12 over a base of 8, and one class open only at 12 in ability 0.
struct Distribution : GuildGame {
  explicit Distribution(const std::string& script) : GuildGame("1{Line A}11" + script) {
    auto& t = tables();
    t.settings.Cell(80) = 1060;
    t.settings.Set(setting::kNormalAbilityMaximum, 12);
    t.classes.Set(kFighter, class_field::AbilityMinimum(0), 12);
    for (int slot : {kPriest, kMage, kBishop}) t.classes.Set(slot, class_field::AbilityMinimum(1), 13);
  }
  int Ability(int k) { return StoredAbility(tables().characters, kRecord, k); }
  bool UpBox(int k) { return PixelColour(152, 36 * k + 150) == 15; }
  bool DownBox(int k) { return PixelColour(240, 36 * k + 150) == 15; }
  bool FinishBox() { return PixelColour(332, 400) == 15; }
};

TEST(BonusPoints, DistributionScreen) {
  Distribution g("");
  g.TrainUntilScriptEnds();
  EXPECT_EQ(g.At(9, 5, "人間"), "人間");
  EXPECT_EQ(g.At(2, 8, "体力度    8"), "体力度    8");
  EXPECT_EQ(g.At(2, 22, "魅力度    8"), "魅力度    8");
  EXPECT_EQ(g.At(16, 8, " 1   UP"), " 1   UP");
  EXPECT_EQ(g.At(28, 8, "A  DOWN"), "A  DOWN");
  EXPECT_EQ(g.Colour(17, 8), 6);
  EXPECT_EQ(g.Colour(28, 8), 2) << "DOWN is not offered at the start";
  EXPECT_TRUE(g.UpBox(0));
  EXPECT_FALSE(g.DownBox(0));
  EXPECT_FALSE(g.FinishBox());
  EXPECT_EQ(g.At(40, 22, "9  能力値変更終了"), "9  能力値変更終了");
  EXPECT_EQ(g.Colour(40, 22), 2);
  EXPECT_EQ(g.At(61, 22, "0  登録取り止め"), "0  登録取り止め");
  EXPECT_EQ(g.At(45, 18, "ボーナスポイント   10 "), "ボーナスポイント   10 ");
  EXPECT_EQ(g.At(45, 20, "どの能力値を変更しますか ?"), "どの能力値を変更しますか ?");
  // The class list with the minima; every slot is barred by its minima at the start.
  EXPECT_EQ(g.At(42, 2, "戦士"), "戦士");
  EXPECT_EQ(g.Colour(42, 2), 2);
  EXPECT_EQ(g.Text(57, 2, 5), "12  0");
  EXPECT_EQ(g.Colour(57, 2), 6) << "minima are red only for a sex or alignment bar";
  EXPECT_EQ(g.Colour(61, 2), 6);
}

TEST(BonusPoints, UpAndDownByKeyAndClick) {
  Distribution g(
      "9"               // finish refused: points are left
      "1"               // UP ability 0: 9
      "{Click 176 150}"  // UP by click: 10
      "{Click 220 150}"  // between the buttons: nothing
      "{Click 264 150}"  // DOWN by click: 9
      "aa"              // DOWN to 8, then refused at the start value
      "{Shot start}"
      "1111"  // ability 0 to 12; a fifth UP is refused at the maximum
      "1"
      "{Shot top}"
      "223344"  // points spent
      "5"       // refused: no points left
      "{Shot spent}");
  g.TrainUntilScriptEnds();
  EXPECT_EQ(g.Ability(0), 12);
  EXPECT_EQ(g.Ability(1), 10);
  EXPECT_EQ(g.Ability(3), 10);
  EXPECT_EQ(g.Ability(4), 8);
  EXPECT_EQ(g.At(45, 18, "ボーナスポイント   0 "), "ボーナスポイント   0 ");
  EXPECT_EQ(g.At(2, 8, "体力度   12"), "体力度   12");
  EXPECT_FALSE(g.UpBox(0));
  EXPECT_TRUE(g.DownBox(0));
  EXPECT_FALSE(g.UpBox(4)) << "no UP without points";
  EXPECT_TRUE(g.FinishBox());
  EXPECT_EQ(g.Colour(40, 22), 6);
  EXPECT_EQ(g.Colour(42, 2), 6) << "the fighter is open now";
}

TEST(BonusPoints, FinishOnlyWithNoPointsLeftAndAClassOpen) {
  struct Case {
    const char* what;
    const char* script;
    bool at_class_list;
  };
  const Case cases[] = {
      {"points left", "1111{Click 400 405}", false},
      {"no class open", "22223333449", false},
      {"both", "1111223344{Click 332 390}", true},
      {"both, by key", "11112233449", true},
      {"edge of the click area", "1111223344{Click 466 420}", true},
      {"past the edge", "1111223344{Click 467 420}{Click 400 421}", false},
  };
  for (const Case& c : cases) {
    Distribution g(c.script);
    g.TrainUntilScriptEnds();
    EXPECT_EQ(g.At(45, 20, "どのクラスにしますか ?") == "どのクラスにしますか ?", c.at_class_list) << c.what;
  }
}

TEST(BonusPoints, AbandonByKeyOrBox) {
  for (const char* script : {"0", "{Click 500 390}", "{Click 620 420}"}) {
    Distribution g(std::string(script) + "0");
    g.Train();
    EXPECT_EQ(g.Field(kRecord, character_field::kStatus), status::kFree) << script;
    EXPECT_EQ(g.Name(kRecord), "") << script;
  }
}

TEST(BonusPoints, BackFromTheClassListReturnsToTheDistributionOnYes) {
  Distribution g("11112233449" "0y" "90n0");
  g.Train();
  EXPECT_EQ(g.Field(kRecord, character_field::kStatus), status::kFree) << "refused at last";
  EXPECT_EQ(std::count(g.written.begin(), g.written.end(), "18 45 6 ボーナスポイント   0 "), 2)
      << "the distribution drawn again with B = 0";
}

TEST(BonusPoints, ClassListMinimaRedForASexOrAlignmentBar) {
  Distribution g("");
  g.tables().classes.Cell(kPriest, 9) = 1;             // good barred: the character is good
  g.tables().classes.Set(kMage, class_field::kSexLimit, 1);  // males barred, sexes not in use
  g.TrainUntilScriptEnds();
  EXPECT_EQ(g.Colour(58, 3), 2) << "the priest's minima";
  EXPECT_EQ(g.Colour(58, 4), 6) << "a sex limit counts only with sexes";
}

// An ability never leaves 0-99: a base plus a negative modifier stops at 0, and a maximum
// beyond 99 stops UP at 99.
TEST(BonusPoints, AbilitiesKeepWithinTheirTwoDigits) {
  // A man (modifier -3 on ability 0) of race 0; DOWN on ability 0, then 100 UPs of ability 1.
  GuildGame g("1{Line A}111a" + std::string(100, '2'));
  auto& t = g.tables();
  t.settings.Set(setting::kSexes, 1);
  t.settings.Cell(47) = 5552;
  t.settings.Cell(80) = 9999;  // maximum 49 below minimum 99: 99 points
  t.settings.Set(setting::kNormalAbilityMaximum, 200);  // race-based: base + 150 + modifier
  t.races.Set(0, race_field::BaseAbility(0), 1);
  t.races.Set(0, race_field::BaseAbility(1), 20);
  g.headless.random().Script(Repeated(4, 0.5f));
  g.TrainUntilScriptEnds();
  EXPECT_EQ(StoredAbility(t.characters, kRecord, 0), 0) << "1 - 3 stops at 0";
  EXPECT_TRUE(g.Wrote("8 2 6 体力度    0"));
  EXPECT_EQ(StoredAbility(t.characters, kRecord, 1), 99) << "UP stops at 99";
  EXPECT_EQ(g.At(45, 18, "ボーナスポイント   20 "), "ボーナスポイント   20 ");
  EXPECT_FALSE(g.PixelColour(152, 186) == 15) << "no UP box at 99";
}

TEST(BonusPoints, RolledAbilitiesStayWithinTheMaximumAndRollAgainUntilAClassIsOpen) {
  GuildGame g("1{Line A}");
  auto& t = g.tables();
  t.settings.Set(setting::kNoRaces, 1);
  t.settings.Set(setting::kAlignments, 0);
  t.settings.Set(setting::kNormalAbilityMaximum, 14);
  for (int slot : {kFighter, kPriest, kMage, kBishop}) t.classes.Set(slot, class_field::AbilityMinimum(0), 12);
  // First roll: ability 0 draws 0.99 three times (16 > 14, again) then 0.5 (10): no class.
  std::vector<float> draws = {0.99f, 0.99f, 0.99f, 0.5f, 0.5f, 0.5f};
  for (int k = 1; k < kAbilityCount; ++k) draws.insert(draws.end(), {0.5f, 0.5f, 0.5f});
  // Second roll: 4 + 4 + 4 + 0 = 12 for ability 0, then 10 for the others.
  draws.insert(draws.end(), {0.99f, 0.99f, 0.1f});
  for (int k = 1; k < kAbilityCount; ++k) draws.insert(draws.end(), {0.5f, 0.5f, 0.5f});
  draws.push_back(kSentinel);
  g.headless.random().Script(draws);
  g.TrainUntilScriptEnds();
  EXPECT_EQ(StoredAbility(t.characters, kRecord, 0), 12);
  EXPECT_EQ(StoredAbility(t.characters, kRecord, 7), 10);
  EXPECT_EQ(g.game->random().Next(), kSentinel);
  EXPECT_EQ(g.At(2, 8, "体力度   12"), "体力度   12");
  EXPECT_EQ(g.Colour(42, 2), 6);
  EXPECT_EQ(g.At(21, 21, "このキャラクターを登録しますか ?"), "このキャラクターを登録しますか ?");
}

// Rolls that could never open a class, or never stay within the maximum, are not tried: the
// creation is abandoned as a refused registration is, and no draw is made.
TEST(BonusPoints, HopelessRollsAbandonTheCreation) {
  struct Case {
    const char* what;
    int maximum;        // element 13
    int sex_limit;      // of every class, with sexes in use and a woman
    int minimum;        // of ability 0 in every class
    int modifier_digit;  // a woman's ability 0 modifier + 5
    bool abandoned;
  };
  const Case cases[] = {
      {"maximum below 4", 3, 0, 0, 5, true},
      {"maximum below 4 + modifier", 5, 0, 0, 7, true},
      {"every class bars women", 18, 2, 0, 5, true},
      {"a minimum above 16 + modifier", 18, 0, 17, 5, true},
      {"a minimum above the maximum", 15, 0, 16, 5, true},
      {"a minimum reached only by 16", 18, 0, 16, 5, false},
      {"a modifier lifts the reach", 18, 0, 17, 6, false},
  };
  for (const Case& c : cases) {
    GuildGame g("1{Line A}2");
    auto& t = g.tables();
    t.settings.Set(setting::kNoRaces, 1);
    t.settings.Set(setting::kAlignments, 0);
    t.settings.Set(setting::kSexes, 1);
    t.settings.Cell(49) = static_cast<Number>(5550 + c.modifier_digit);
    t.settings.Set(setting::kNormalAbilityMaximum, c.maximum);
    for (int slot : {kFighter, kPriest, kMage, kBishop}) {
      t.classes.Set(slot, class_field::kSexLimit, c.sex_limit);
      t.classes.Set(slot, class_field::AbilityMinimum(0), c.minimum);
    }
    g.headless.random().Script(Repeated(24, 0.99f));
    g.headless.random().Script({kSentinel});
    g.TrainUntilScriptEnds();
    EXPECT_EQ(g.Field(kRecord, character_field::kStatus), c.abandoned ? status::kFree : status::kWell) << c.what;
    EXPECT_EQ(g.Name(kRecord), c.abandoned ? "" : "A") << c.what;
    if (c.abandoned) {
      EXPECT_EQ(g.game->random().Next(), 0.99f) << c.what << ": no draw made";
      EXPECT_EQ(g.At(30, 2, "どれにしますか ?"), "どれにしますか ?") << c.what;
    }
  }
}

TEST(BonusPoints, RacesInUseButNoneToChooseAbandons) {
  GuildGame g("1{Line A}1");
  for (int race = 0; race < kRaceCount; ++race) g.tables().races.Set(race, race_field::kInUse, 0);
  g.TrainUntilScriptEnds();
  EXPECT_EQ(g.Field(kRecord, character_field::kStatus), status::kFree);
  EXPECT_EQ(g.Name(kRecord), "");
  EXPECT_EQ(g.At(30, 2, "どれにしますか ?"), "どれにしますか ?");
}

}  // namespace
}  // namespace tavro::test
