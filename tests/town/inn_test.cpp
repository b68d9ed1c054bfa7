// The inn: weeks in a room until the hit points are full, the refusals, the lobby's nights,
// and retirement during a stay.
#include "town/inn.hpp"

#include <gtest/gtest.h>

#include "../common/transcript.hpp"
#include "town_fixture.hpp"

namespace tavro::test {
namespace {

class InnTest : public ::testing::Test {
 protected:
  void Start(const std::string& script) {
    g = std::make_unique<TownGame>(script);
    t.Listen(g->screen());
    g->AddYoungMember(1, 0, 5, 30);
    auto& s = g->tables().settings;
    s.Cell(15) = 0;    // lobby
    s.Cell(16) = 5;    // large room
    s.Cell(17) = 10;   // room for two
    s.Cell(18) = 20;
    s.Cell(19) = 200;  // suite
    s.Cell(41) = 10;
    s.Cell(42) = 20;
    s.Cell(43) = 50;
    s.Set(setting::kNoRaces, 1);
    g->tables().purse.At(0, purse::kGold) = 100;
    g->tables().purse.At(0, purse::kHolyMaximum) = 4;
    g->tables().purse.At(0, purse::kMagicMaximum) = 6;
  }
  int Days() { return g->tables().characters.Get(0, character_field::kAgeDays); }

  std::unique_ptr<TownGame> g;
  Transcript t;
};

TEST_F(InnTest, WeeksGoOnUntilTheHitPointsAreFull) {
  // The suite is beyond the gold; room 3: three weeks (5, 15, 25, 35 cut to 30); the inn
  // starts over; room 2 is refused silently at full hit points; out.
  Start("5{Shot short}3{Shot full}20");
  const int days = Days();
  EXPECT_EQ(EnterInn(*g->game), Place::kEnterTown);
  EXPECT_EQ(g->HitPoints(0), 30);
  EXPECT_EQ(g->tables().purse.At(0, purse::kGold), 70);
  EXPECT_EQ(Days(), days + 21);
  EXPECT_EQ(g->tables().purse.At(0, purse::kHolyCurrent), 4);
  EXPECT_EQ(g->tables().purse.At(0, purse::kMagicCurrent), 6);
  EXPECT_TRUE(g->headless.input().ScriptUsedUp());
  // Each week writes its gold and hit points over the room screen.
  EXPECT_TRUE(t.Wrote(5, 40, 6, " 15 "));
  EXPECT_TRUE(t.Wrote(5, 40, 6, " 25 "));
  EXPECT_TRUE(t.Wrote(5, 40, 6, " 35 "));
  EXPECT_TRUE(t.Wrote(4, 54, 6, "所持金    70 "));
  EXPECT_TRUE(t.Wrote(21, 23, 6, "NAME0 の所持金では足りません"));
  // The room screen: the suite in red without a box, the others in yellow.
  EXPECT_TRUE(t.Wrote(2, 23, 7, "NAME0 はどこで休みますか ?"));
  EXPECT_TRUE(t.Wrote(12, 9, 6, "3   二人部屋"));
  EXPECT_TRUE(t.Wrote(12, 39, 6, "(１週に 10 ＨＰ回復)"));
  EXPECT_TRUE(t.Wrote(10, 39, 6, "(１週に  1 ＨＰ回復)"));
  EXPECT_TRUE(t.Wrote(16, 68, 2, " 200"));
  EXPECT_EQ(g->screen().DrawingColourAt(86, 283), 0);
  EXPECT_EQ(g->screen().DrawingColourAt(86, 247), 15);
  EXPECT_EQ(g->MediaLog(), (std::vector<std::string>{"OPEN -HOTEL.MID MIDI1", "PLAY MIDI1",
                                                     "OPEN -HOTEL.MID MIDI1", "PLAY MIDI1",
                                                     "CLOSE MIDI1"}));
}

TEST_F(InnTest, AWeeklyRecoveryBelowOneStillRestoresOnePointAWeek) {
  // A free room that restores nothing would repeat its weeks for ever.
  Start("30");
  g->tables().settings.Cell(17) = 0;
  g->tables().settings.Cell(41) = 0;
  g->tables().characters.Set(0, character_field::kHitPoints, 28);
  const int days = Days();
  EXPECT_EQ(EnterInn(*g->game), Place::kEnterTown);
  EXPECT_EQ(g->HitPoints(0), 30);
  EXPECT_EQ(Days(), days + 14);
}

TEST_F(InnTest, AMemberWhoGrowsTooOldRetiresDuringTheStay) {
  // 80 years and 358 days: one week makes 81. The week's price and days count, its hit points
  // do not; the party is empty and only the chooser's back leads out.
  Start("3x{Shot chooser}0");
  g->tables().characters.Cell(0, 6) = -7917;
  EXPECT_EQ(EnterInn(*g->game), Place::kEnterTown);
  EXPECT_EQ(g->Status(0), status::kLost);
  EXPECT_EQ(g->HitPoints(0), 5);
  EXPECT_EQ(g->tables().purse.At(0, purse::kGold), 90);
  EXPECT_EQ(Days(), 24090);
  EXPECT_EQ(PartySize(g->tables().party), 0);
  EXPECT_TRUE(t.Wrote(5, 28, 7, "誰が入りますか ?"));
  EXPECT_TRUE(g->headless.input().ScriptUsedUp());

  // Without aging the same stay goes on to full hit points.
  Start("30");
  g->tables().settings.Set(setting::kNoAging, 1);
  g->tables().characters.Cell(0, 6) = -7917;
  EXPECT_EQ(EnterInn(*g->game), Place::kEnterTown);
  EXPECT_EQ(g->Status(0), status::kWell);
  EXPECT_EQ(g->HitPoints(0), 30);
}

TEST_F(InnTest, TheLobbyAddsDaysByItsRule) {
  struct Case {
    int rule;
    float draw;
    int days;
  };
  const Case cases[] = {{0, 0.5f, 1}, {1, 0.5f, 0}, {2, 0.5f, 7}, {3, 0.1f, 7}, {3, 0.2f, 0},
                        {9, 0.14f, 7}};
  for (const Case& c : cases) {
    Start("");
    g->tables().settings.Set(setting::kLobbyTime, c.rule);
    g->headless.random().Script({c.draw});
    EXPECT_EQ(LobbyDays(*g->game), c.days) << c.rule << " " << c.draw;
  }
  // A night in the lobby with a party of two: the chooser asks again afterwards.
  Start("21{Shot again}0");
  g->AddYoungMember(2, 3, 10, 10);
  const int days = g->tables().characters.Get(3, character_field::kAgeDays);
  EXPECT_EQ(EnterInn(*g->game), Place::kEnterTown);
  EXPECT_EQ(g->tables().characters.Get(3, character_field::kAgeDays), days + 1);
  EXPECT_EQ(g->tables().purse.At(3, purse::kHolyCurrent), 0);
  EXPECT_TRUE(g->headless.input().ScriptUsedUp());
}

}  // namespace
}  // namespace tavro::test
