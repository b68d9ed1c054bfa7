// The camp's reorder: picks by key and click, the take-back, the cancel, the rows' texts and
// the standing rules applied to the new order.
#include "camp/camp_parts.hpp"
#include "camp_fixture.hpp"

namespace tavro::test {
namespace {

class ReorderTest : public CampTest {
 protected:
  // Three members, records 0, 1, 2; each member's row carries its own step value.
  void Three(const std::string& script) {
    Start(script);
    g->AddMember(2, 1);
    g->AddMember(3, 2);
    for (int row = 0; row < 3; ++row) g->rows().At(row, battle_field::kStepHitPoints) = 10 + row;
  }
};

TEST_F(ReorderTest, PicksByKeyOrClickMakeTheNewOrderAndTheRowsTravel) {
  struct Case {
    std::string script;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"321", {2, 1, 0}},
      {"123", {0, 1, 2}},
      {"2{Click 76 211}{Click 212 139}", {1, 2, 0}},  // row 3 is y 211-238, row 1 y 139-166
      {"3" "3" "{Click 75 175}{Click 213 175}" "12", {2, 0, 1}},  // a pick twice, clicks beside
      {"31" "9" "9" "213", {1, 0, 2}},  // two take-backs, then all three again
  };
  for (const Case& c : cases) {
    Three(c.script);
    ReorderParty(*g->game);
    EXPECT_EQ(g->Party(), c.order) << c.script;
    for (int p = 0; p < 3; ++p) {
      EXPECT_EQ(g->rows().At(p, battle_field::kStepHitPoints), 10 + c.order[static_cast<std::size_t>(p)]) << c.script;
    }
  }
}

TEST_F(ReorderTest, CancelLeavesThePartyAsItWas) {
  for (const std::string script : {"0", "21{Click 412 62}", "1{Click 484 100}"}) {
    Three(script);
    g->rows().At(0, battle_field::kDerivedArmourClass) = 7;
    ReorderParty(*g->game);
    EXPECT_EQ(g->Party(), (std::vector<int>{0, 1, 2})) << script;
    EXPECT_EQ(g->rows().At(0, battle_field::kStepHitPoints), 10);
    // The work band keeps the members as they stood.
    EXPECT_EQ(g->control(ca::kWorkBandFirst + 2), 3);
  }
}

TEST_F(ReorderTest, TheTakeBackIsOfferedFromTheSecondPickAndRemovesThatPicksLine) {
  // "9" and a click on the take-back place do nothing before the first pick.
  Three("9{Click 560 80}" "1{Shot one}" "2{Shot two}" "9{Shot back}");
  EXPECT_THROW(ReorderParty(*g->game), platform::HeadlessScriptEnd);
  const auto one = ShotRows("one");
  EXPECT_EQ(Cut(one[4], 65, 8), "9   戻る");
  EXPECT_EQ(Cut(one[1], 19, 21), " 2 番目は誰にしますか");
  EXPECT_EQ(Cut(one[8], 63, 8), " 1  NAME");
  const auto two = ShotRows("two");
  EXPECT_EQ(Cut(two[10], 63, 8), " 2  NAME");
  const auto back = ShotRows("back");
  EXPECT_EQ(Cut(back[10], 63, 8), "        ");
  EXPECT_EQ(Cut(back[1], 19, 21), " 2 番目は誰にしますか");
  // Member 2 has its box again; member 1, still chosen, has none.
  EXPECT_EQ(ColourAt(76, 175), 15);
  EXPECT_NE(ColourAt(76, 139), 15);
}

TEST_F(ReorderTest, TheRowsShowTheMarkAndTheHitPoints) {
  Three("");
  g->tables().characters.Set(0, character_field::kHitPoints, 12);
  g->tables().characters.Set(0, character_field::kMaxHitPoints, 15);
  g->tables().characters.Set(1, character_field::kStatus, 1001);  // poisoned, though its items heal
  g->rows().At(2, battle_field::kStepHitPoints) = 0;
  g->tables().class_names.At(0) = "FIGHTER";
  EXPECT_THROW(ReorderParty(*g->game), platform::HeadlessScriptEnd);
  EXPECT_EQ(Columns(g->screen(), 8, 7, 3), " 1 ");
  EXPECT_EQ(Columns(g->screen(), 8, 12, 5), "NAME0");
  EXPECT_EQ(Columns(g->screen(), 8, 30, 7), "FIGHTER");
  EXPECT_EQ(Columns(g->screen(), 8, 45, 11), "+  12 / 15 ");
  EXPECT_EQ(Columns(g->screen(), 10, 45, 1), "-");
  EXPECT_EQ(Columns(g->screen(), 12, 45, 1), " ");
  EXPECT_EQ(Columns(g->screen(), 4, 50, 8), "0   中止");
  EXPECT_EQ(Columns(g->screen(), 1, 19, 23), " 1 番目は誰にしますか ?");
}

TEST_F(ReorderTest, ADeadMemberPutFirstEndsBehindTheLiving) {
  Three("123");
  g->tables().characters.Set(0, character_field::kStatus, status::kDead);
  ReorderParty(*g->game);
  EXPECT_EQ(g->Party(), (std::vector<int>{1, 2, 0}));
}

}  // namespace
}  // namespace tavro::test
