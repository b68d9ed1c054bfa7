// The order menu: which orders are open and how they are drawn, the keys and the clicks, the
// default order, the hide states, stepping back and restarting, and the orders given without
// a menu.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "scenario/classes.hpp"
#include "scenario/items.hpp"

namespace tavro::test {
namespace {

namespace mc = member_command;
namespace hs = hide_state;

constexpr int kThiefClass = 4;

class OrderMenuTest : public BattleTest {
 protected:
  // Three well members; only the first stands in the front row. Every order is open to the
  // first: holy charges, a holy class for the dispel, an item in slot 1, an escape rate.
  void Begin(const std::string& script = "") {
    BattleTest::Begin(script);
    AddMember(2, 1);
    AddMember(3, 2);
    tables().settings.Set(setting::kFrontRow, 1);
    tables().classes.Set(0, class_field::kHolySkill, 1);
    tables().classes.Set(kThiefClass, class_field::kThiefSkill, 1);
    tables().purse.At(0, purse::kHolyMaximum) = 3;
    MakeItem(tables(), 30, item_type::kCarried);
    run_->GiveItem(0, 1, 30, 0);
    MakeMonster(7, 3);
    PlaceGroup(0, 7, 3);
    NoGroupsFrom(1);
  }
  // Asks the member at a position, from the hide eligibility on.
  BattleStep Ask(int position) {
    values().order_position = position;
    return AskMemberOrder(battle());
  }
  int Order(int position) { return ToInteger(rows().At(position - 1, battle_field::kCommand)); }
  Number& Hiding(int position) { return rows().At(position - 1, battle_field::kHiding); }
  std::string Word(int position) { return Columns(screen(), 15 + position, 69, 7); }
  bool BoxAt(int x, int y) { return screen().DrawingColourAt(x, y) == 15 && screen().DrawingColourAt(x + 1, y + 1) == 1; }
};

TEST_F(OrderMenuTest, TheFirstMembersMenuWithEveryOrderOpen) {
  Begin();
  EXPECT_THROW(Ask(1), platform::HeadlessScriptEnd);
  EXPECT_TRUE(transcript.Wrote(6, 23, 7, "NAME0 は どうしますか ?"));
  for (const auto& [row, column, text] : std::vector<std::tuple<int, int, std::string>>{
           {8, 21, "1 直接戦闘"}, {8, 36, "(F)"}, {10, 21, "2 呪文を唱える"}, {10, 36, "(S)"},
           {12, 21, "3 解呪を行う"}, {12, 36, "(T)"}, {14, 21, "4 アイテム使用"}, {14, 36, "(U)"},
           {8, 41, "5 防御に徹する"}, {8, 56, "(G)"}, {10, 41, "6 逃走を試みる (R)"},
           {12, 41, "7 表示時間変更 (C)"}}) {
    EXPECT_TRUE(transcript.Wrote(row, column, 6, text)) << text;
  }
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {180, 138}, {180, 174}, {180, 210}, {180, 246}, {340, 138}, {340, 174}, {340, 210}}) {
    EXPECT_TRUE(BoxAt(x, y)) << x << "," << y;
  }
  EXPECT_FALSE(BoxAt(340, 246));  // back and restart from the second member on
  EXPECT_FALSE(BoxAt(500, 246));
  EXPECT_FALSE(BoxAt(20, 246));   // win only in a test play
  EXPECT_FALSE(transcript.WroteAnywhere("ひとり戻る"));
  for (int element = 2; element <= 7; ++element) EXPECT_EQ(control(element), 1) << element;
}

// Refused orders lose their box and change colour; their keys and clicks are passed over.
TEST_F(OrderMenuTest, RefusedOrdersAreDrawnWithoutBoxAndPassedOver) {
  Begin("2sS{Click 200 190}3tDd{Click 200 220}4uU{Click 200 260}6rR{Click 400 190}1Ff{Click 200 150}g");
  tables().settings.Set(setting::kUndeadDispel, 2);  // nobody dispels
  tables().settings.Set(setting::kEscapeBase, 0);
  EXPECT_EQ(Ask(2), BattleStep::kEndMemberOrder);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_EQ(Order(2), mc::kGuard);
  EXPECT_TRUE(transcript.Wrote(8, 21, 2, "1 直接戦闘"));
  EXPECT_TRUE(transcript.Wrote(10, 21, 2, "2 呪文を唱える"));
  EXPECT_TRUE(transcript.Wrote(12, 21, 0, "3 解呪を行う"));
  EXPECT_TRUE(transcript.Wrote(14, 21, 2, "4 アイテム使用"));
  EXPECT_TRUE(transcript.Wrote(10, 41, 1, "6 逃走を試みる (R)"));
  EXPECT_TRUE(transcript.Wrote(14, 41, 6, "8 ひとり戻る   (B)"));
  EXPECT_TRUE(transcript.Wrote(14, 61, 6, "0 最初に戻る   (O)"));
  const std::vector<int> switches = {0, 0, 0, 0, 1, 0};
  for (int order = 1; order <= 6; ++order) EXPECT_EQ(control(order + 1), switches[static_cast<std::size_t>(order - 1)]);
  EXPECT_EQ(values().escape_member, 2);  // set before the refusal, as the menu always has
}

// With the monsters unaware, spells and items may be barred by the scenario; a long-range
// weapon or hiding opens the fight from behind the front row.
TEST_F(OrderMenuTest, TheSwitchesFollowTheRules) {
  struct Case {
    const char* what;
    int position, unaware_no_spells, unaware_no_items, weapon_range, far_weapon, hiding;
    std::vector<int> switches;
  };
  const Case cases[] = {
      {"first member", 1, 0, 0, 0, 0, 0, {1, 1, 1, 1, 1, 1}},
      {"unaware, no spells", 1, 1, 0, 0, 0, 0, {1, 0, 1, 1, 1, 1}},
      {"unaware, no items", 1, 0, 1, 0, 0, 0, {1, 1, 1, 0, 1, 1}},
      {"behind the front", 2, 0, 0, 0, 0, 0, {0, 0, 1, 0, 1, 1}},
      {"long-range weapon without range", 2, 0, 0, 0, 1, 0, {0, 0, 1, 0, 1, 1}},
      {"long-range weapon", 2, 0, 0, 1, 1, 0, {1, 0, 1, 0, 1, 1}},
      {"hidden", 2, 0, 0, 0, 0, 2, {1, 0, 1, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    Begin();
    values().surprise_state = surprise::kMonstersUnaware;
    tables().settings.Set(setting::kSurpriseNoSpells, c.unaware_no_spells);
    tables().settings.Set(setting::kSurpriseNoItems, c.unaware_no_items);
    tables().settings.Set(setting::kWeaponRange, c.weapon_range);
    MakeItem(tables(), 31, item_type::kWeapon);
    tables().items.Set(31, item::kFarReach, c.far_weapon);
    rows().At(c.position - 1, battle_field::kWeapon) = 31;
    Hiding(c.position) = static_cast<Number>(c.hiding);
    EXPECT_THROW(Ask(c.position), platform::HeadlessScriptEnd) << c.what;
    for (int order = 1; order <= 6; ++order) {
      EXPECT_EQ(control(order + 1), c.switches[static_cast<std::size_t>(order - 1)]) << c.what << " " << order;
    }
  }
}

// Keys, in the order the menu tests them; each case ends with the order stored or the step
// it leads to. The first member fights by default, the second (behind the front) guards.
TEST_F(OrderMenuTest, KeysChooseOrdersAndEveryOtherKeyGivesTheDefault) {
  struct Case {
    const char* script;
    int position, test_play;
    BattleStep next;
    int order;  // stored, -1 when none is stored
  };
  const Case cases[] = {
      {"F", 1, 0, BattleStep::kChooseTargetGroup, mc::kFight},
      {"f", 1, 0, BattleStep::kChooseTargetGroup, mc::kFight},
      {"P", 1, 0, BattleStep::kEndMemberOrder, mc::kGuard},
      {"s", 1, 0, BattleStep::kChooseBattleSpell, mc::kSpell},
      {"d", 1, 0, BattleStep::kChooseTargetGroup, mc::kDispel},
      {"U", 1, 0, BattleStep::kChooseBattleItem, mc::kItem},
      {"r", 1, 0, BattleStep::kEndMemberOrder, mc::kEscape},
      {"x", 1, 0, BattleStep::kChooseTargetGroup, mc::kFight},
      {"{Enter}", 2, 0, BattleStep::kEndMemberOrder, mc::kGuard},
      {"0", 1, 0, BattleStep::kChooseTargetGroup, mc::kFight},   // no restart at the first
      {"o", 1, 0, BattleStep::kChooseTargetGroup, mc::kFight},
      {"8Bb9G", 1, 0, BattleStep::kEndMemberOrder, mc::kGuard},  // 8, B, b and 9 passed over
      {"e", 1, 0, BattleStep::kChooseTargetGroup, mc::kFight},   // no test play: the default
      {"E", 2, 1, BattleStep::kEndMemberOrder, mc::kWin},
      {"9", 1, 1, BattleStep::kEndMemberOrder, mc::kWin},
      {"O", 2, 0, BattleStep::kBeginOrders, -1},
      {"b", 2, 0, BattleStep::kAskMemberOrderAgain, -1},
      {"c0", 2, 0, BattleStep::kAskMemberOrder, -1},              // the message time, set to 0
  };
  for (const Case& c : cases) {
    Begin(c.script);
    control(ca::kTestPlay) = static_cast<Number>(c.test_play);
    control(ca::kMessageWait) = 300;
    EXPECT_EQ(Ask(c.position), c.next) << c.script;
    EXPECT_TRUE(input().ScriptUsedUp()) << c.script;
    if (c.order >= 0) {
      EXPECT_EQ(Order(c.position), c.order) << c.script;
    }
    if (c.next == BattleStep::kAskMemberOrderAgain) {
      EXPECT_EQ(values().order_position, 1);
    }
    if (std::string(c.script) == "c0") {
      EXPECT_EQ(control(ca::kMessageWait), 0);
    }
  }
}

// Clicks in the order the menu tests them, at the second member in a test play.
TEST_F(OrderMenuTest, ClicksChooseByTheirPlaceAndGapsGiveTheDefault) {
  struct Case {
    int x, y;
    BattleStep next;
    int order;
  };
  const Case cases[] = {
      {20, 246, BattleStep::kEndMemberOrder, mc::kWin},
      {124, 276, BattleStep::kEndMemberOrder, mc::kWin},
      {19, 260, BattleStep::kEndMemberOrder, mc::kGuard},   // left of the orders: the default
      {500, 246, BattleStep::kBeginOrders, -1},
      {604, 276, BattleStep::kBeginOrders, -1},
      {605, 260, BattleStep::kEndMemberOrder, mc::kGuard},
      {179, 150, BattleStep::kEndMemberOrder, mc::kGuard},
      {445, 150, BattleStep::kEndMemberOrder, mc::kGuard},
      {200, 137, BattleStep::kEndMemberOrder, mc::kGuard},  // above the first box
      {285, 150, BattleStep::kEndMemberOrder, mc::kGuard},  // between the columns
      {339, 150, BattleStep::kEndMemberOrder, mc::kGuard},
      {200, 171, BattleStep::kEndMemberOrder, mc::kGuard},  // between the rows
      {340, 138, BattleStep::kEndMemberOrder, mc::kGuard},
      {444, 204, BattleStep::kEndMemberOrder, mc::kEscape},
      {340, 246, BattleStep::kAskMemberOrderAgain, -1},
      {444, 276, BattleStep::kAskMemberOrderAgain, -1},
  };
  for (const Case& c : cases) {
    Begin("{Click " + std::to_string(c.x) + " " + std::to_string(c.y) + "}");
    control(ca::kTestPlay) = 1;
    EXPECT_EQ(Ask(2), c.next) << c.x << "," << c.y;
    EXPECT_TRUE(input().ScriptUsedUp()) << c.x << "," << c.y;
    if (c.order >= 0) {
      EXPECT_EQ(Order(2), c.order) << c.x << "," << c.y;
    }
  }

  // The boxes of the first column, at the first member; back's place gives the default there.
  struct First {
    int x, y, order;
  };
  for (const First& c : {First{180, 138, mc::kFight}, First{284, 168, mc::kFight},
                         First{200, 174, mc::kSpell}, First{200, 240, mc::kDispel},
                         First{200, 276, mc::kItem}, First{400, 260, mc::kFight}}) {
    Begin("{Click " + std::to_string(c.x) + " " + std::to_string(c.y) + "}");
    Ask(1);
    EXPECT_EQ(Order(1), c.order) << c.x << "," << c.y;
  }
}

// A thief behind the front row may hide: the default from a key hides him, the default from a
// click is stored as it is and leaves him in the open.
TEST_F(OrderMenuTest, TheDefaultOrderByKeyHidesAndByClickDoesNot) {
  struct Case {
    const char* script;
    int hiding;
    const char* word;
  };
  for (const Case& c : {Case{"{Enter}", hs::kHidden, "Hide   "}, Case{"{Click 100 100}", hs::kMayHide, "Guard  "},
                        Case{"5", hs::kHidden, "Hide   "}}) {
    Begin(c.script);
    tables().settings.Set(setting::kThiefBackRowAttack, 4);
    tables().characters.Set(1, character_field::kClass, kThiefClass);
    Ask(2);
    EXPECT_EQ(Hiding(2), c.hiding) << c.script;
    EXPECT_EQ(Word(2), c.word) << c.script;
    EXPECT_EQ(Order(2), mc::kGuard);
    EXPECT_TRUE(transcript.Wrote(8, 41, 6, "5 物陰に隠れる"));
  }
}

TEST_F(OrderMenuTest, WhoMayHideFollowsTheScenariosRule) {
  struct Case {
    int rule, class_slot, position;
    bool may_hide;
  };
  const Case cases[] = {
      {1, 3, 2, true},  {1, kThiefClass, 2, false}, {2, 5, 2, true},   {2, kThiefClass, 2, false},
      {3, 3, 2, true},  {3, 5, 2, true},           {4, kThiefClass, 2, true}, {4, 5, 2, true},
      {0, kThiefClass, 2, false}, {4, kThiefClass, 1, false},  // only behind the front rows
  };
  for (const Case& c : cases) {
    Begin();
    tables().classes.Set(5, class_field::kThiefSkill, 1);
    tables().classes.Set(5, class_field::kCombatSkill, 1);
    tables().settings.Set(setting::kThiefBackRowAttack, c.rule);
    tables().characters.Set(c.position - 1, character_field::kClass, c.class_slot);
    EXPECT_THROW(Ask(c.position), platform::HeadlessScriptEnd);
    EXPECT_EQ(Hiding(c.position), c.may_hide ? hs::kMayHide : hs::kCannotHide)
        << c.rule << " class " << c.class_slot;
  }
}

// A hidden member: fighting from hiding, hiding on, or any other order; the word follows.
TEST_F(OrderMenuTest, AHiddenMembersOrderSetsItsHideState) {
  struct Case {
    const char* script;
    int hiding;
    const char* word;
  };
  for (const Case& c : {Case{"1", hs::kHiddenFighting, "Fight  "}, Case{"5", hs::kHiddenGuarding, "Hide   "},
                        Case{"6", hs::kHiddenOtherOrder, "Escape "}}) {
    Begin(c.script);
    Hiding(2) = hs::kHidden;
    Ask(2);
    EXPECT_EQ(Hiding(2), c.hiding) << c.script;
    EXPECT_EQ(Word(2), c.word) << c.script;
  }

  // After a cancelled item choice the member is asked again with the state the first
  // acceptance made: guard then shows "Guard" and keeps 3.
  Begin("405");
  Hiding(1) = hs::kHidden;
  values().order_position = 1;
  EXPECT_EQ(RunUntil(BattleStep::kAskMemberOrder, {BattleStep::kEndMemberOrder}), BattleStep::kEndMemberOrder);
  EXPECT_EQ(Hiding(1), hs::kHiddenOtherOrder);
  EXPECT_EQ(Word(1), "Guard  ");
}

// The step back blanks the previous member's word, asks him again from the knock-out test and
// rolls his hide state back; a restart rolls back every member up to the current one.
TEST_F(OrderMenuTest, BackAndRestartRollTheHideStatesBack) {
  Begin("5b");
  Hiding(1) = hs::kHiddenGuarding;
  Hiding(2) = hs::kHidden;
  values().order_position = 1;
  EXPECT_EQ(RunUntil(BattleStep::kShowOrderMenu, {BattleStep::kAskMemberOrderAgain}),
            BattleStep::kAskMemberOrderAgain);
  EXPECT_EQ(values().order_position, 1);
  EXPECT_EQ(Hiding(1), hs::kHidden);   // 4 rolled back to 2
  EXPECT_EQ(Hiding(2), hs::kHidden);   // the current member's untouched
  EXPECT_EQ(Word(1), "       ");

  Begin("{Click 550 260}");
  for (int p = 1; p <= 3; ++p) Hiding(p) = hs::kHiddenFighting;
  values().order_position = 2;
  EXPECT_EQ(ShowOrderMenu(battle()), BattleStep::kBeginOrders);
  EXPECT_EQ(Hiding(1), hs::kHidden);
  EXPECT_EQ(Hiding(2), hs::kHidden);
  EXPECT_EQ(Hiding(3), hs::kHiddenFighting);  // beyond the current member

  Begin();
  for (int row = 0; row < kBattleMemberRows; ++row) rows().At(row, battle_field::kHiding) = static_cast<Number>(row % 6);
  EXPECT_EQ(RestartOrders(battle()), BattleStep::kBeginOrders);
  const std::vector<int> after = {0, 1, 1, 2, 2, 2, 0, 1};
  for (int row = 0; row < kBattleMemberRows; ++row) EXPECT_EQ(rows().At(row, battle_field::kHiding), after[static_cast<std::size_t>(row)]) << row;
}

// Member 2 chooses escape: member 3 is given it without a menu and EscapeMember stays 2; the
// party flees. Those who cannot act get order 0 and no menu.
TEST_F(OrderMenuTest, EscapeAndWinCarryToTheLaterMembers) {
  Begin("56y");
  tables().characters.Set(2, character_field::kStatus, 11);
  AddMember(4, 3);
  EXPECT_EQ(RunUntil(BattleStep::kBeginOrders, {BattleStep::kAttemptEscape}), BattleStep::kAttemptEscape);
  EXPECT_EQ(Word(1), "Guard  ");
  EXPECT_EQ(Word(2), "Escape ");
  EXPECT_EQ(Order(3), mc::kNone);
  EXPECT_EQ(Word(4), "Escape ");
  EXPECT_EQ(Order(4), mc::kEscape);
  EXPECT_EQ(values().escape_member, 2);

  Begin("9y");
  control(ca::kTestPlay) = 2;
  EXPECT_EQ(RunUntil(BattleStep::kBeginOrders, {BattleStep::kCheckBattleOver}), BattleStep::kCheckBattleOver);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(Word(p), "Win    ") << p;
  for (int g = 0; g < kMonsterGroups; ++g) EXPECT_EQ(Count(g), 0);
  EXPECT_EQ(MonsterHp(0, 0), 5);  // the win leaves hit points alone
}

// The orders confirmed without escape or win lead to the round; the fight orders of the first
// group take its monsters in turn.
TEST_F(OrderMenuTest, FightOrdersTakeTheGroupsMonstersInTurn) {
  Begin("fffy");
  tables().settings.Set(setting::kFrontRow, 3);
  EXPECT_EQ(RunUntil(BattleStep::kBeginOrders, {BattleStep::kChooseMonsterActions}),
            BattleStep::kChooseMonsterActions);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(rows().At(p - 1, battle_field::kTarget), p - 1) << p;
    EXPECT_EQ(Word(p), "Fight  ");
  }
  EXPECT_EQ(values().group_target_cursor[0], 0);  // wrapped at the group's three
}

}  // namespace
}  // namespace tavro::test
