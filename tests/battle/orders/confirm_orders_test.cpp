// The confirmation of the party's orders: its screen, its clicks and keys, the hand-over to
// the escape, the win or the round, and going back one member from it.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "battle/orders/orders.hpp"

namespace tavro::test {
namespace {

namespace mc = member_command;

class ConfirmOrdersTest : public BattleTest {
 protected:
  // Four well members, all in the front row, against one group of three.
  void Begin(const std::string& script = "") {
    BattleTest::Begin(script);
    for (int p = 2; p <= 4; ++p) AddMember(p, p - 1);
    tables().settings.Set(setting::kFrontRow, 4);
    MakeMonster(7, 3);
    PlaceGroup(0, 7, 3);
    NoGroupsFrom(1);
  }
  int Order(int position) { return ToInteger(rows().At(position - 1, battle_field::kCommand)); }
  void SetOrder(int position, int order) { rows().At(position - 1, battle_field::kCommand) = static_cast<Number>(order); }
  // The orders of the whole party from the start of the round's orders to their hand-over.
  BattleStep RunOrders() {
    return RunUntil(BattleStep::kBeginOrders, {BattleStep::kAttemptEscape, BattleStep::kChooseMonsterActions,
                                               BattleStep::kCheckBattleOver});
  }
  std::size_t Count(const std::string& line) {
    return static_cast<std::size_t>(std::count(transcript.lines().begin(), transcript.lines().end(), line));
  }
};

TEST_F(ConfirmOrdersTest, TheScreenAfterTheLastMember) {
  Begin();
  values().order_position = 4;
  EXPECT_THROW(EndMemberOrder(battle()), platform::HeadlessScriptEnd);
  EXPECT_TRUE(transcript.Wrote(6, 31, 7, "よろしいですか　?"));
  EXPECT_TRUE(transcript.Drew(186, 142, 13, "0                               (N)"));
  EXPECT_TRUE(transcript.HasLine("@ 236 133 2 2 13 最初に戻る"));
  EXPECT_TRUE(transcript.Drew(186, 194, 13, "1                               (Y)"));
  EXPECT_TRUE(transcript.HasLine("@ 236 186 2 2 13 選択終了"));
  EXPECT_TRUE(transcript.Drew(186, 252, 13, "8                               (B)"));
  EXPECT_TRUE(transcript.HasLine("@ 236 243 2 2 13 一人戻る"));
  for (const int y : {132, 174, 242}) {
    EXPECT_EQ(screen().DrawingColourAt(200, y), 15) << y;
    EXPECT_EQ(screen().DrawingColourAt(201, y + 1), 1) << y;
  }
  EXPECT_EQ(screen().DrawingColourAt(440, 280), 15);
}

TEST_F(ConfirmOrdersTest, BeforeTheLastMemberTheNextIsAsked) {
  Begin();
  values().order_position = 2;
  EXPECT_EQ(EndMemberOrder(battle()), BattleStep::kAskMemberOrder);
  EXPECT_EQ(values().order_position, 3);
}

// Clicks by their bands and keys by their groups; an ignored click leaves the boxes, an
// unknown key draws them again; the wait then goes on (the script ends there).
TEST_F(ConfirmOrdersTest, ClicksAndKeys) {
  struct Case {
    std::string script;
    BattleStep next;  // kReturn: still waiting when the script ends
  };
  const auto click = [](int x, int y) { return "{Click " + std::to_string(x) + " " + std::to_string(y) + "}"; };
  const std::vector<Case> cases = {
      {click(300, 131), BattleStep::kReturn},          {click(300, 132), BattleStep::kRestartOrders},
      {click(300, 172), BattleStep::kRestartOrders},   {click(300, 173), BattleStep::kRestartOrders},
      {click(300, 174), BattleStep::kChooseMonsterActions}, {click(300, 238), BattleStep::kChooseMonsterActions},
      {click(300, 239), BattleStep::kAskMemberOrder},  {click(300, 240), BattleStep::kAskMemberOrder},
      {click(300, 280), BattleStep::kAskMemberOrder},  {click(300, 281), BattleStep::kReturn},
      {click(199, 200), BattleStep::kReturn},          {click(441, 200), BattleStep::kReturn},
      {click(200, 200), BattleStep::kChooseMonsterActions}, {click(440, 200), BattleStep::kChooseMonsterActions},
      {"{Enter}", BattleStep::kChooseMonsterActions},  {"+", BattleStep::kChooseMonsterActions},
      {"5", BattleStep::kChooseMonsterActions},        {"1", BattleStep::kChooseMonsterActions},
      {"Y", BattleStep::kChooseMonsterActions},        {"y", BattleStep::kChooseMonsterActions},
      {"*", BattleStep::kRestartOrders},               {"0", BattleStep::kRestartOrders},
      {"N", BattleStep::kRestartOrders},               {"n", BattleStep::kRestartOrders},
      {"-", BattleStep::kAskMemberOrder},              {"8", BattleStep::kAskMemberOrder},
      {"B", BattleStep::kAskMemberOrder},              {"b", BattleStep::kAskMemberOrder},
      {"X", BattleStep::kReturn},
  };
  for (const Case& c : cases) {
    Begin(c.script);
    for (int p = 1; p <= 4; ++p) SetOrder(p, mc::kFight);
    values().order_position = 4;
    values().orderable_count = 4;
    values().party_skips_round = 1;
    if (c.next == BattleStep::kReturn) {
      EXPECT_THROW(EndMemberOrder(battle()), platform::HeadlessScriptEnd) << c.script;
    } else {
      EXPECT_EQ(EndMemberOrder(battle()), c.next) << c.script;
    }
    const bool boxes = c.next == BattleStep::kReturn;
    EXPECT_EQ(screen().DrawingColourAt(200, 174) == 15, boxes) << c.script;
    EXPECT_EQ(values().party_skips_round, c.next == BattleStep::kChooseMonsterActions ? 0 : 1) << c.script;
  }
}

// The first member in marching order with escape or the win decides; each is tested for the
// escape before the win.
TEST_F(ConfirmOrdersTest, DoneHandsTheOrdersOver) {
  struct Case {
    std::vector<int> orders;
    BattleStep next;
  };
  const Case cases[] = {
      {{1, 6, 6, 6}, BattleStep::kAttemptEscape},
      {{1, 9, 9, 9}, BattleStep::kCheckBattleOver},
      {{9, 6, 0, 0}, BattleStep::kCheckBattleOver},
      {{5, 1, 14, 2}, BattleStep::kChooseMonsterActions},
  };
  for (const Case& c : cases) {
    Begin("y");
    for (int p = 1; p <= 4; ++p) SetOrder(p, c.orders[static_cast<std::size_t>(p - 1)]);
    values().order_position = 4;
    EXPECT_EQ(EndMemberOrder(battle()), c.next);
    EXPECT_EQ(state().group_counts.Cell(0), c.next == BattleStep::kCheckBattleOver ? 0 : 3);
  }
}

// Back one over whole order walks: the escape's first member asked again, or the member at
// the count of able members; with nobody able the screen stays.
TEST_F(ConfirmOrdersTest, BackOneAfterTheEscapeOfTheSecondMember) {
  Begin("fr" "b" "ggg" "y");
  EXPECT_EQ(RunOrders(), BattleStep::kChooseMonsterActions);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_EQ((std::vector<int>{Order(1), Order(2), Order(3), Order(4)}), (std::vector<int>{1, 5, 5, 5}));
  EXPECT_EQ(values().escape_chosen, 0);
  EXPECT_EQ(Count("6 23 7 NAME1 は どうしますか ?"), 2u);  // asked again after back one
  EXPECT_EQ(Count("6 23 7 NAME2 は どうしますか ?"), 1u);  // first given the escape without a menu
}

TEST_F(ConfirmOrdersTest, BackOneWithTheLastMemberAsleep) {
  Begin("fr" "b" "y");
  tables().characters.Set(3, character_field::kStatus, status::kWell + 10);
  EXPECT_EQ(RunOrders(), BattleStep::kAttemptEscape);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_EQ(values().orderable_count, 3);
  EXPECT_EQ((std::vector<int>{Order(1), Order(2), Order(3), Order(4)}), (std::vector<int>{1, 6, 6, 0}));
  EXPECT_EQ(Count("6 31 7 よろしいですか　?"), 2u);
  EXPECT_EQ(Count("6 23 7 NAME2 は どうしますか ?"), 0u);
}

TEST_F(ConfirmOrdersTest, BackOneWithTheSecondMemberAsleep) {
  Begin("fff" "b" "gg" "y");
  tables().characters.Set(1, character_field::kStatus, status::kWell + 10);
  EXPECT_EQ(RunOrders(), BattleStep::kChooseMonsterActions);
  EXPECT_TRUE(input().ScriptUsedUp());
  // The count of able members, 3, is where the orders resume.
  EXPECT_EQ((std::vector<int>{Order(1), Order(2), Order(3), Order(4)}), (std::vector<int>{1, 0, 5, 5}));
  EXPECT_EQ(Count("6 23 7 NAME0 は どうしますか ?"), 1u);
}

TEST_F(ConfirmOrdersTest, BackOneWithNobodyAbleKeepsTheScreen) {
  Begin("b" "-" "y");
  for (int record = 0; record < 4; ++record) tables().characters.Set(record, character_field::kStatus, status::kWell + 10);
  EXPECT_EQ(RunOrders(), BattleStep::kChooseMonsterActions);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_EQ(values().order_position, 4);
  EXPECT_EQ(Count("6 31 7 よろしいですか　?"), 1u);
}

}  // namespace
}  // namespace tavro::test
