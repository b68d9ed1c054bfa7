// MRCH: the fixed effect, the drawn one and the player's choice among drawn ones, distinct
// and usable, with the offer screen by key and click.
#include "magic/miracle_offer.hpp"

#include "magic_test.hpp"

namespace tavro::test {
namespace {

constexpr int kWish = 50;

class MiracleOfferTest : public MagicTest {
 protected:
  Game& Build(int kind, int low, int high, const std::string& script = "") {
    Game& g = Begin(script);
    MakeSpell(kWish, 15, kind, low, high, "WISH");
    control(ca::kWishSpell) = kWish;
    return g;
  }
  int Run() {
    MRCH(game());
    return ToInteger(control(ca::kMiracleEffect));
  }
  std::vector<int> Offers() {
    std::vector<int> offers;
    for (int e = 2; e <= 6; ++e) offers.push_back(ToInteger(control(e)));
    return offers;
  }
};

TEST_F(MiracleOfferTest, AFixedEffectIsGivenAsItStands) {
  Build(1, 20, 0);  // class slot 1 is not in use: MIRACLE will do nothing with it
  control(2) = 77;
  EXPECT_EQ(Run(), 20);
  EXPECT_EQ(control(2), 77) << "the work band is left alone";
  EXPECT_TRUE(transcript.lines().empty());
}

TEST_F(MiracleOfferTest, ARandomEffectIsDrawnAgainUntilItIsUsable) {
  Build(2, 11, 12);
  tables().settings.Set(setting::AbilityInUseField(0), 0);
  Draws({0.2f, 0.4f, 0.7f});  // 11, 11, then 12
  EXPECT_EQ(Run(), 12);
  EXPECT_EQ(DrawsLeft(), 0u);
}

TEST_F(MiracleOfferTest, ARangeWithNothingUsableGivesNoEffect) {
  Build(2, 19, 33);
  tables().settings.Set(setting::kSpellLineages, 1);
  Draws({0.5f});
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(DrawsLeft(), 1u) << "nothing is drawn";
}

TEST_F(MiracleOfferTest, AFullListIsOfferedInOrderAndTakenByKeyOrBox) {
  struct Case {
    std::string script;
    int chosen;
  };
  // "4" and "0" name no offer; a click below the third box or left of the boxes waits.
  for (const Case& c : {Case{"40{Click 300 250}{Click 100 170}{Click 300 170}", 1},
                        Case{"3", 3}, Case{"{Click 440 207}", 2}, Case{"{Click 300 185}{Click 184 230}", 3}}) {
    Build(3, 3, 3, c.script);
    Draws({0.5f});
    EXPECT_EQ(Run(), c.chosen) << c.script;
    EXPECT_EQ(Offers(), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_EQ(DrawsLeft(), 1u);
    EXPECT_TRUE(transcript.Wrote(7, 21, 7, "呪文の効果はどれにしますか ?"));
    EXPECT_TRUE(transcript.Drew(164, 166, 13, " 1"));
    EXPECT_TRUE(transcript.Drew(200, 166, 13, "モンスターをすべて消滅させる"));
    EXPECT_TRUE(transcript.Drew(200, 189, 13, "全員のＡＣを２０低下させる"));
    EXPECT_TRUE(transcript.Drew(200, 212, 13, "全員の状態を正常に戻す"));
    EXPECT_EQ(screen().DrawingColourAt(300, 170), 0) << "the boxes are cleared";
  }
}

TEST_F(MiracleOfferTest, TheOfferScreenShowsItsBoxes) {
  Build(3, 3, 3, "{Shot offer}");
  PrintAt(screen(), 0, 9, std::string(79, 'X'));
  EXPECT_THROW(MRCH(game()), platform::HeadlessScriptEnd);
  // Three boxes of 23 pixels' pitch, outlined white and grey inside.
  for (int i = 1; i <= 3; ++i) {
    const int top = 140 + 23 * i;
    EXPECT_EQ(screen().DrawingColourAt(184, top), 15) << i;
    EXPECT_EQ(screen().DrawingColourAt(440, top + 21), 15) << i;
    EXPECT_EQ(screen().DrawingColourAt(186, top + 1), 1) << i;
    EXPECT_EQ(screen().DrawingColourAt(439, top + 20), 1) << i;
  }
  EXPECT_EQ(screen().DrawingColourAt(184, 232), 0) << "no fourth box";
  const auto rows = ShotRows("offer");
  EXPECT_EQ(rows.at(7), std::string(21, ' ') + "呪文の効果はどれにしますか ?");
  EXPECT_EQ(rows.at(9), "") << "rows 7-15 are blanked";
}

TEST_F(MiracleOfferTest, DrawnOffersAreDistinctUsableAndNeverMoreThanTheRangeHolds) {
  struct Case {
    int low, high;
    std::vector<int> drawn;   // the effects the draws give, INT(RND x low + 1)
    std::vector<int> offers;  // elements 2-6
  };
  // Effect 13 (ability 2) is switched off; repeats and 13 are drawn again.
  for (const Case& c : {Case{18, 5, {13, 1, 1, 13, 2, 1, 18, 3, 4}, {1, 2, 18, 3, 4}},
                        Case{3, 5, {2, 2, 3, 1}, {2, 3, 1, 0, 0}},       // only three to give
                        Case{12, 9, {12, 12, 11, 1, 5, 7}, {12, 11, 1, 5, 7}}}) {  // five at most
    Build(3, c.low, c.high, "1");
    tables().settings.Set(setting::AbilityInUseField(2), 0);
    std::vector<float> draws;
    for (const int e : c.drawn) draws.push_back((static_cast<float>(e) - 0.5f) / static_cast<float>(c.low));
    Draws(draws);
    EXPECT_EQ(Run(), c.offers.front());
    EXPECT_EQ(Offers(), c.offers) << c.low << " " << c.high;
    EXPECT_EQ(DrawsLeft(), 0u);
  }
}

TEST_F(MiracleOfferTest, TheOfferTextsFollowTheWordsInForce) {
  Build(1, 1, 0);
  game().state.terms[term::kMonster] = "敵";
  tables().class_names.At(4) = "侍";
  EXPECT_EQ(MiracleOfferText(game(), 1), "敵をすべて消滅させる");
  EXPECT_EQ(MiracleOfferText(game(), 6), "敵の呪文を打ち消す");
  EXPECT_EQ(MiracleOfferText(game(), 14), "信仰度を増加させる");
  EXPECT_EQ(MiracleOfferText(game(), 23), "侍になる");
  EXPECT_EQ(MiracleOfferText(game(), 35), "スキル２つのクラスになる");
  EXPECT_EQ(MiracleOfferText(game(), 37), "本人を死亡させる");
  EXPECT_EQ(MiracleOfferText(game(), 38), "本人を消失させる");
}

}  // namespace
}  // namespace tavro::test
