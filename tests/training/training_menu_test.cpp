// The training grounds' menu: what it offers for the roster it finds, and how keys and clicks
// choose.
#include "guild_fixture.hpp"

namespace tavro::test {
namespace {

// White marks an offered box's outline; a refused box leaves its outline in another colour while
// the label stays.
constexpr int kWhite = 15;
constexpr int kBlack = 0;
constexpr int kGreyOutline = 1;

// A box's left outline, half-way down.
int BoxEdge(GuildGame& g, int y1, int y2) { return g.PixelColour(180, (y1 + y2) / 2); }

TEST(TrainingMenu, OffersWhatTheRosterAllows) {
  struct Case {
    const char* what;
    int characters;
    bool create, manage, delete_all, provisional;
  };
  // An empty roster loses managing and deleting all; a full roster of 20 loses creating and
  // provisional naming.
  const Case cases[] = {
      {"empty", 0, true, false, false, true},
      {"some", 3, true, true, true, true},
      {"full", 20, false, true, true, false},
  };
  for (const Case& c : cases) {
    // The script "0" leaves the menu, so Train returns once the menu has been drawn.
    GuildGame g("0");
    g.FillRoster(c.characters);
    g.Train();
    // BoxEdge samples x 180 at the middle of the box's rows, here (56 + 106) / 2 = 81.
    EXPECT_EQ(BoxEdge(g, 56, 106) == kWhite, c.create) << c.what;
    EXPECT_EQ(BoxEdge(g, 109, 159) == kWhite, c.manage) << c.what;
    EXPECT_EQ(BoxEdge(g, 215, 265) == kWhite, c.delete_all) << c.what;
    // The boxes starting at rows 162, 268, 321 and 374 are offered for every roster and are
    // sampled 20 pixels below their tops.
    for (int y1 : {162, 268, 321, 374}) EXPECT_EQ(g.PixelColour(180, y1 + 20), kWhite) << c.what << " y " << y1;
    EXPECT_EQ(g.PixelColour(514, 80) == kGreyOutline, c.provisional) << c.what;
    EXPECT_EQ(g.PlaneTextAt(502, 72, 12, "7   暫定命名"), c.provisional) << c.what;
    // Every label stays, with or without its box.
    EXPECT_TRUE(g.PlaneTextAt(168, 125, 13, "2   既成のキャラクターを操作する")) << c.what;
    EXPECT_TRUE(g.PlaneTextAt(168, 72, 13, "1   キャラクターを新規に作成する")) << c.what;
  }
  // A fresh game with an empty roster checks the texts that never change.
  GuildGame g("0");
  g.Train();
  EXPECT_TRUE(g.PlaneTextAt(260, 10, 13, "冒険者ギルド"));
  EXPECT_TRUE(g.PlaneTextAt(168, 178, 13, "3   レベルアップに必要な経験値を見る"));
  EXPECT_TRUE(g.PlaneTextAt(168, 390, 13, "0   街に戻る"));
  EXPECT_EQ(g.Text(30, 2, 16), "どれにしますか ?");
  EXPECT_EQ(g.Colour(30, 2), 7);
  EXPECT_EQ(g.PixelColour(5, 5), 3) << "the blue frame";
  EXPECT_EQ(g.PixelColour(20, 20), kBlack);
}

// Which screen a key or a click opens, told by the first text that screen writes.
struct Opened {
  // Keys and {Click x y} events are fed to the menu in order.
  const char* script;
  int characters;
  // The grid cell where the opened screen's first text should appear.
  int column, row;
  const char* text;
};

void ExpectOpens(const Opened& c) {
  GuildGame g(c.script);
  g.FillRoster(c.characters);
  g.TrainUntilScriptEnds();
  const std::string text = c.text;
  // The length is taken in CP932 bytes, so the compared span has the expected string's encoded
  // width.
  EXPECT_EQ(g.Text(c.column, c.row, platform::Cp932Length(text)), text) << c.script;
}

TEST(TrainingMenu, KeysOpenTheirActivities) {
  const Opened cases[] = {
      {"1", 0, 10, 0, "キャラクター　 1 "},
      {"7", 2, 2, 2, "Name    3"},
      {"2", 2, 1, 0, "キャラクター名"},
      {"3", 0, 0, 0, "LEVEL"},
      {"4", 1, 19, 11, "本当に全員削除してよろしいですか ?"},
      {"5", 0, 19, 11, "本当にすべて更新してよろしいですか ?"},
      // With an empty roster 2 and 4 are refused, as are 8, 9, letters and other keys.
      {"2489aZ#3", 0, 0, 0, "LEVEL"},
  };
  for (const Opened& c : cases) ExpectOpens(c);
}

TEST(TrainingMenu, ClicksChooseByBoxIncludingEdges) {
  // Each box's corners count as inside, for example x 180 and 492 with y 56 and 106 for box 1.
  const Opened cases[] = {
      {"{Click 180 56}", 0, 10, 0, "キャラクター　 1 "},
      {"{Click 492 106}", 0, 10, 0, "キャラクター　 1 "},
      {"{Click 514 56}", 1, 2, 2, "Name    2"},
      {"{Click 622 106}", 1, 2, 2, "Name    2"},
      {"{Click 300 109}", 1, 1, 0, "キャラクター名"},
      {"{Click 300 162}", 0, 0, 0, "LEVEL"},
      {"{Click 300 265}", 1, 19, 11, "本当に全員削除してよろしいですか ?"},
      {"{Click 300 268}", 0, 19, 11, "本当にすべて更新してよろしいですか ?"},
      // Gaps between boxes, beside them, and the empty roster's missing boxes do nothing.
      {"{Click 300 107}{Click 300 108}{Click 179 80}{Click 493 80}{Click 513 80}{Click 300 130}{Click 300 240}"
       "{Click 300 424}{Click 300 30}{Click 300 200}",
       0, 0, 0, "LEVEL"},
  };
  for (const Opened& c : cases) ExpectOpens(c);
}

TEST(TrainingMenu, IgnoredClickShowsThePromptAgain) {
  // Row 107 lies in the gap between box 1 (56 to 106) and box 2 (109 to 159), so the click is
  // ignored before 0 leaves.
  GuildGame g("{Click 300 107}0");
  g.Train();
  // Each written entry holds the row, column, colour and text, matching Text(30, 2) and Colour(30,
  // 2) above.
  EXPECT_EQ(std::count(g.written.begin(), g.written.end(), "2 30 7 どれにしますか ?"), 2);
}

TEST(TrainingMenu, LeavingWithZeroByKeyOrClick) {
  // These are the key and the two corners of the 0 box; the test only requires that Train returns.
  for (const char* script : {"0", "{Click 180 374}", "{Click 492 423}"}) {
    GuildGame g(script);
    g.Train();
  }
}

TEST(TrainingMenu, FullRosterRefusesCreationForHalfASecond) {
  for (const char* script : {"1", "7", "{Click 600 80}", "{Click 300 80}"}) {
    GuildGame g(std::string(script) + "{Shot after}0");
    // Twenty characters fill the roster, so creating and provisional naming are both refused.
    g.FillRoster(20);
    const auto before = g.headless.clock().Now();
    g.Train();
    EXPECT_TRUE(g.Wrote("4 30 3 これ以上つくれません")) << script;
    EXPECT_TRUE(g.Wrote("4 30 3 " + std::string(30, ' '))) << script;
    EXPECT_GE(g.headless.clock().Now() - before, 50) << script;
    EXPECT_EQ(std::count(g.written.begin(), g.written.end(), "2 30 7 どれにしますか ?"), 1)
        << script << ": the menu is not drawn again";
    // The last slot still holds C20, so no character was added or overwritten.
    EXPECT_EQ(g.Name(19), "C20") << script;
  }
}

TEST(TrainingMenu, SettingsOverviewComesBackToAFreshMenu) {
  // After the settings overview the menu is drawn afresh, so the prompt is written a second time.
  GuildGame g("6xx0");
  g.Train();
  EXPECT_EQ(std::count(g.written.begin(), g.written.end(), "2 30 7 どれにしますか ?"), 2);
}

}  // namespace
}  // namespace tavro::test
