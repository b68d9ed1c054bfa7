// The members' orders of a round: who may hide, the menu of orders by key and click, the
// default order, the hide states, stepping back one member and starting the orders again.
#include <array>
#include <optional>
#include <string>

#include "battle/battle_screen.hpp"
#include "battle/battle_steps.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/message_time.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "scenario/classes.hpp"
#include "scenario/control_array.hpp"
#include "scenario/items.hpp"
#include "scenario/settings.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

namespace mc = member_command;
namespace hs = hide_state;

constexpr int kPromptColour = 7;
constexpr int kRefusedColour = 2;
constexpr int kEscapeRefusedColour = 1;
constexpr int kHiddenColour = 0;
// Orders 1-6 each have a switch in the control array starting at kFirstOrderSwitch; the arrays
// below have one extra slot so the order number is the index and slot 0 goes unused.
constexpr int kSwitchedOrders = 6;
// With this setting value neither dispel rule in OpenOrders matches, so dispel is closed and
// DrawMenu shows its label in kHiddenColour instead of the refused colour.
constexpr int kNobodyDispels = 2;
// The order word goes in this column on the member's line, row 15 + position.
constexpr int kOrderColumn = 69;

// The choices of the menu besides the orders.
constexpr int kMessageTime = 7;
// Menu choice numbers passed to BoxOf; kRestart, 0, takes the default bottom-right box.
constexpr int kBack = 8;
constexpr int kRestart = 0;

struct Box {
  int x1, y1, x2, y2;
};
// Choices 1-4 are the left column and 5-8 the right column, top to bottom; 9 is bottom left and
// any other number bottom right. ReadClick tests its own pixel ranges, not these boxes.
constexpr Box BoxOf(int choice) {
  switch (choice) {
    case 1: return {180, 138, 287, 168};
    case 2: return {180, 174, 287, 204};
    case 3: return {180, 210, 287, 240};
    case 4: return {180, 246, 287, 276};
    case 5: return {340, 138, 447, 168};
    case 6: return {340, 174, 447, 204};
    case 7: return {340, 210, 447, 240};
    case 8: return {340, 246, 447, 276};
    case 9: return {20, 246, 127, 276};
    default: return {500, 246, 607, 276};
  }
}

int Setting(const Battle& battle, SettingField field) {
  return battle.game.state.tables.settings.Get(field);
}
int Position(const Battle& battle) { return battle.values.order_position; }
int Record(const Battle& battle) {
  return MemberRecord(battle.game.state.tables.party, Position(battle));
}
// Positions are 1-based, while battle member rows are 0-based.
Number& Row(Battle& battle, int position, int field) {
  return battle.state().battle_members.At(position - 1, field);
}
Number& Hiding(Battle& battle, int position) { return Row(battle, position, battle_field::kHiding); }
bool TestPlay(Battle& battle) { return battle.control(ca::kTestPlay) > 0; }

// The rule of the scenario's hiding digit for a class slot.
bool ClassMayHide(const ClassTable& classes, int rule, int class_slot) {
  const bool slot_three = class_slot == 3;
  const bool thief = classes.Get(class_slot, class_field::kThiefSkill) == 1;
  const bool fighting_thief = classes.Get(class_slot, class_field::kCombatSkill) != 0 && thief;
  switch (rule) {
    case 1: return slot_three;
    case 2: return fighting_thief;
    case 3: return slot_three || fighting_thief;
    case 4: return thief;
    default: return false;
  }
}

bool LongRangeWeapon(Battle& battle, int position) {
  const int weapon = ToInteger(Row(battle, position, battle_field::kWeapon));
  // A weapon's far reach only counts when the scenario's weapon-range setting is on.
  return Setting(battle, setting::kWeaponRange) != 0 &&
         battle.tables().items.Get(weapon, item::kFarReach) != 0;
}

bool BehindFrontRows(const Battle& battle, int position) {
  // Example: with a front-row setting of 3, positions 4 and later are behind the front rows.
  return position > Setting(battle, setting::kFrontRow);
}

// A member behind the front rows without a long-range weapon guards; everyone else fights.
int DefaultOrder(Battle& battle) {
  const int m = Position(battle);
  // Example: position 5 behind a front row of 3, holding no far-reaching weapon, defaults to
  // guard; position 2 always defaults to fight.
  return BehindFrontRows(battle, m) && !LongRangeWeapon(battle, m) ? mc::kGuard : mc::kFight;
}

// Whether orders 1-6 are open to the member; also written into the order switches.
std::array<bool, kSwitchedOrders + 1> OpenOrders(Battle& battle) {
  const ScenarioTables& tables = battle.tables();
  const int m = Position(battle);
  const int record = Record(battle);
  const bool unaware = battle.values.surprise_state == surprise::kMonstersUnaware;
  const int dispel_rule = Setting(battle, setting::kUndeadDispel);
  const int class_slot = tables.characters.Get(record, character_field::kClass);
  std::array<bool, kSwitchedOrders + 1> open{};
  // A member behind the front rows may still fight with a far-reaching weapon or while hidden.
  open[mc::kFight] = !BehindFrontRows(battle, m) || LongRangeWeapon(battle, m) ||
                     Hiding(battle, m) == hs::kHidden;
  open[mc::kSpell] = (tables.purse.At(record, purse::kHolyMaximum) > 0 ||
                      tables.purse.At(record, purse::kMagicMaximum) > 0) &&
                     !(unaware && Setting(battle, setting::kSurpriseNoSpells) == 1);
  open[mc::kDispel] = (dispel_rule == 1 && tables.purse.At(record, purse::kHolyMaximum) > 0) ||
                      (dispel_rule == 0 && tables.classes.Get(class_slot, class_field::kHolySkill) == 1);
  // The item order needs a non-empty first item slot.
  open[mc::kItem] = (!unaware || Setting(battle, setting::kSurpriseNoItems) == 0) &&
                    tables.characters.Cell(record, character_field::ItemSlot(1).cell) > 0;
  open[mc::kGuard] = true;
  open[mc::kEscape] = Setting(battle, setting::kEscapeBase) > 0;
  // The switches written here are what AcceptOrder checks, so OpenOrders must run before any order
  // is accepted; ShowOrderMenu calls it before reading input.
  for (int order = 1; order <= kSwitchedOrders; ++order) {
    battle.control(ca::kFirstOrderSwitch + order - 1) = open[static_cast<std::size_t>(order)] ? 1 : 0;
  }
  return open;
}

// One choice of the menu: its box when open, its label in the colour of its state.
void DrawChoice(Battle& battle, int choice, bool open, int refused_colour,
                std::initializer_list<std::pair<int, std::string>> labels, int row) {
  auto& screen = battle.screen();
  // A closed choice gets no box and its label takes the given refused colour; the text colour is
  // reset afterwards for the next choice.
  if (open) {
    const Box b = BoxOf(choice);
    DrawFramedBox(screen, b.x1, b.y1, b.x2, b.y2);
  }
  screen.SetTextColour(open ? kBattleTextColour : refused_colour);
  for (const auto& [column, text] : labels) PrintAt(screen, column, row, text);
  screen.SetTextColour(kBattleTextColour);
}

void DrawMenu(Battle& battle, const std::array<bool, kSwitchedOrders + 1>& open) {
  Game& game = battle.game;
  auto& screen = battle.screen();
  const int m = Position(battle);
  screen.SetTextColour(kPromptColour);
  PrintAt(screen, 23, 6, MemberName(game, Record(battle)) + " は どうしますか ?");
  screen.SetTextColour(kBattleTextColour);
  const int dispel_colour =
      Setting(battle, setting::kUndeadDispel) == kNobodyDispels ? kHiddenColour : kRefusedColour;
  // The guard choice is labelled as hiding when the member is behind the front rows and its hide
  // state is anything but cannot-hide.
  const int guard_term = Hiding(battle, m) != hs::kCannotHide && BehindFrontRows(battle, m)
                             ? term::kHideOrder
                             : term::kGuardOrder;
  DrawChoice(battle, 1, open[1], kRefusedColour,
             {{21, "1 " + Term(game, term::kDirectCombat)}, {36, "(F)"}}, 8);
  DrawChoice(battle, 2, open[2], kRefusedColour,
             {{21, "2 " + Term(game, term::kSpell) + "を唱える"}, {36, "(S)"}}, 10);
  DrawChoice(battle, 3, open[3], dispel_colour,
             {{21, "3 " + Term(game, term::kDispel) + "を行う"}, {36, "(T)"}}, 12);
  DrawChoice(battle, 4, open[4], kRefusedColour,
             {{21, "4 " + Term(game, term::kItem) + "使用"}, {36, "(U)"}}, 14);
  // Choice 5 is drawn as open whatever its switch holds, since OpenOrders always opens guard.
  DrawChoice(battle, 5, true, kRefusedColour, {{41, "5 " + Term(game, guard_term)}, {56, "(G)"}}, 8);
  DrawChoice(battle, 6, open[6], kEscapeRefusedColour, {{41, "6 逃走を試みる (R)"}}, 10);
  DrawChoice(battle, kMessageTime, true, kRefusedColour, {{41, "7 表示時間変更 (C)"}}, 12);
  // Back and restart exist only after the first member, matching the m > 1 tests in ReadClick and
  // ReadKey.
  if (m > 1) {
    DrawChoice(battle, kBack, true, kRefusedColour, {{41, "8 ひとり戻る   (B)"}}, 14);
    DrawChoice(battle, kRestart, true, kRefusedColour, {{61, "0 最初に戻る   (O)"}}, 14);
  }
  if (battle.control(ca::kTestPlay) != 0) {
    DrawChoice(battle, mc::kWin, true, kRefusedColour, {{1, "9 敵を全部倒す (E)"}}, 14);
  }
}

// What the player's input asks of the menu.
enum class Asked { kIgnored, kOrder, kDefaultStored, kMessageTime, kBack, kRestart };
struct Answer {
  Asked asked = Asked::kIgnored;
  int order = 0;
};

Answer ReadClick(Battle& battle) {
  const int x = ToInteger(battle.control(ca::kClickX));
  const int y = ToInteger(battle.control(ca::kClickY));
  const int m = Position(battle);
  // The bottom band spans y 246-276, the row of choices 4, 8, 9 and 0.
  const bool bottom = 245 < y && y < 277;
  // The test-play win and restart boxes are tested before the x range below, since both lie
  // outside 180-444.
  if (bottom && 19 < x && x < 125 && TestPlay(battle)) return {Asked::kOrder, mc::kWin};
  if (bottom && 499 < x && x < 605 && m > 1) return {Asked::kRestart};
  // Left or right of the orders, and every gap between boxes, gives the default order.
  if (x < 180 || x > 444) return {Asked::kDefaultStored, DefaultOrder(battle)};
  const bool left = x < 285;
  // x from 285 to 339 is neither side, so a click there reaches the final default; example: x =
  // 300, y = 150 stores the default order.
  const bool right = x > 339;
  if (137 < y && y < 169 && left) return {Asked::kOrder, mc::kFight};
  if (173 < y && y < 205 && left) return {Asked::kOrder, mc::kSpell};
  if (209 < y && y < 241 && left) return {Asked::kOrder, mc::kDispel};
  if (bottom && left) return {Asked::kOrder, mc::kItem};
  if (137 < y && y < 169 && right) return {Asked::kOrder, mc::kGuard};
  if (173 < y && y < 205 && right) return {Asked::kOrder, mc::kEscape};
  if (209 < y && y < 241 && right) return {Asked::kMessageTime};
  // At the first member this click falls through and stores the default order.
  if (bottom && right && m > 1) return {Asked::kBack};
  return {Asked::kDefaultStored, DefaultOrder(battle)};
}

Answer ReadKey(Battle& battle, const std::string& key) {
  // Keys are compared as exact strings, so each case of a letter is listed.
  const auto is = [&key](std::initializer_list<const char*> keys) {
    for (const char* k : keys) {
      if (key == k) return true;
    }
    return false;
  };
  const int m = Position(battle);
  if (is({"F", "f", "1"})) return {Asked::kOrder, mc::kFight};
  if (is({"G", "g", "P", "p", "5"})) return {Asked::kOrder, mc::kGuard};
  if (is({"S", "s", "2"})) return {Asked::kOrder, mc::kSpell};
  if (is({"U", "u", "4"})) return {Asked::kOrder, mc::kItem};
  if (is({"T", "t", "D", "d", "3"})) return {Asked::kOrder, mc::kDispel};
  if (is({"R", "r", "6"})) return {Asked::kOrder, mc::kEscape};
  if (is({"C", "c", "7"})) return {Asked::kMessageTime};
  if (is({"O", "o", "0"}) && m > 1) return {Asked::kRestart};
  if (is({"E", "e", "9"}) && TestPlay(battle)) return {Asked::kOrder, mc::kWin};
  // At the first member, 8 or B is ignored rather than taken as the default order.
  if (is({"8", "B", "b"})) return {m > 1 ? Asked::kBack : Asked::kIgnored};
  // Every other key but a digit gives the default order, taken like a chosen one.
  if (KeyValue(key) == 0) return {Asked::kOrder, DefaultOrder(battle)};
  // Digits that fit no entry, such as 9 outside test play or 0 at the first member, are ignored.
  return {};
}

// The member's order is stored, its word shown, the menu cleared, and the order goes on to
// its next step.
BattleStep StoreOrder(Battle& battle, int order) {
  FightValues& v = battle.values;
  auto& screen = battle.screen();
  const int m = Position(battle);
  // The order is stored before any drawing, so the later steps read it from the member's row.
  Row(battle, m, battle_field::kCommand) = static_cast<Number>(order);
  screen.FillBox(180, 138, 508, 276, 0);
  screen.SetTextColour(kBattleTextColour);
  // Member 1's order word is on row 16.
  screen.Locate(kOrderColumn, 15 + m);
  // Spell and item orders print no word here.
  switch (order) {
    case mc::kWin:
      screen.Print("Win");
      // Once set, ShowOrderMenu stores win for every later member without showing the menu;
      // escape_chosen below does the same for escape.
      v.win_chosen = 1;
      break;
    case mc::kFight: screen.Print("Fight"); break;
    case mc::kDispel: screen.Print("Turning"); break;
    case mc::kEscape:
      screen.Print("Escape");
      v.escape_chosen = 1;
      break;
    case mc::kGuard: {
      const int hiding = ToInteger(Hiding(battle, m));
      screen.Print(hiding == hs::kHidden || hiding == hs::kHiddenGuarding ? "Hide" : "Guard");
      break;
    }
    default: break;
  }
  BlankRows(screen, 6, 14, 12, 56);
  switch (order) {
    case mc::kFight:
    case mc::kDispel: return BattleStep::kChooseTargetGroup;
    case mc::kSpell: return BattleStep::kChooseBattleSpell;
    case mc::kItem:
      // The item step starts with no offered slots counted.
      v.offered_item_slots = 0;
      return BattleStep::kChooseBattleItem;
    default: return BattleStep::kEndMemberOrder;
  }
}

// Accepting a chosen order: a refused one (its switch off) is passed over with the menu still
// up; otherwise the hide state follows the order and the order is stored.
std::optional<BattleStep> AcceptOrder(Battle& battle, int order) {
  const int m = Position(battle);
  if (order == mc::kEscape) battle.values.escape_member = m;
  // The win order passes over the switch check and leaves the hide state alone.
  if (order != mc::kWin) {
    if (battle.control(ca::kFirstOrderSwitch + order - 1) == 0) return std::nullopt;
    Number& hiding = Hiding(battle, m);
    if (hiding == hs::kHidden) {
      // A hidden member's hide state records which order it took; example: hidden and choosing
      // fight gives hidden-fighting.
      hiding = order == mc::kFight   ? hs::kHiddenFighting
               : order == mc::kGuard ? hs::kHiddenGuarding
                                     : hs::kHiddenOtherOrder;
    }
    // This runs after the hidden case, so a member that may hide and chooses guard becomes hidden,
    // not hidden-guarding.
    if (order == mc::kGuard && hiding == hs::kMayHide) hiding = hs::kHidden;
  }
  return StoreOrder(battle, order);
}

// Taking an order back: hidden becomes may-hide, every order from hiding becomes hidden.
void RollBackHiding(Battle& battle, int position) {
  Number& hiding = Hiding(battle, position);
  // Hide states above kHidden are those reached from hidden by an order, so each step here undoes
  // one step of AcceptOrder.
  if (hiding == hs::kHidden) {
    hiding = hs::kMayHide;
  } else if (hiding > hs::kHidden) {
    hiding = hs::kHidden;
  }
}

BattleStep StepBack(Battle& battle) {
  auto& screen = battle.screen();
  // A reference, so the decrement moves the menu to the previous member.
  int& m = battle.values.order_position;
  // Row 14 + m is the previous member's order line; example: from member 3 this clears member 2's
  // word on row 17.
  PrintBlanksAt(screen, kOrderColumn, 14 + m, 10);
  --m;
  PrintBlanksAt(screen, 1, 14, 77);
  screen.FillBox(20, 246, 604, 276, 0);
  screen.FillBox(180, 138, 444, 240, 0);
  // Only the member stepped back to is rolled back; that member's order is then asked again.
  RollBackHiding(battle, m);
  return BattleStep::kAskMemberOrderAgain;
}

BattleStep RestartFromMenu(Battle& battle) {
  // Positions up to the current one are rolled back; the current member's may-hide state stays,
  // since RollBackHiding changes only hidden and later states.
  for (int p = 1; p <= Position(battle); ++p) RollBackHiding(battle, p);
  PrintBlanksAt(battle.screen(), 1, 14, 76);
  battle.screen().FillBox(20, 246, 604, 276, 0);
  return BattleStep::kBeginOrders;
}

}  // namespace

BattleStep AskMemberOrder(Battle& battle) {
  const int m = Position(battle);
  const ScenarioTables& tables = battle.tables();
  const int rule = Setting(battle, setting::kThiefBackRowAttack);
  Number& hiding = Hiding(battle, m);
  // A member is raised only from cannot-hide to may-hide, so a hide state already set earlier in
  // the battle is kept.
  if (rule != 0 && BehindFrontRows(battle, m) && hiding == hs::kCannotHide &&
      ClassMayHide(tables.classes, rule, tables.characters.Get(Record(battle), character_field::kClass))) {
    hiding = hs::kMayHide;
  }
  return AskMemberOrderAgain(battle);
}

BattleStep AskMemberOrderAgain(Battle& battle) {
  const ScenarioTables& tables = battle.tables();
  const int record = Record(battle);
  // A member with no hit points or an unable status gets no order and skips the menu.
  if (tables.characters.Get(record, character_field::kHitPoints) < 1 ||
      !status::Able(tables.characters.Get(record, character_field::kStatus))) {
    Row(battle, Position(battle), battle_field::kCommand) = mc::kNone;
    return BattleStep::kEndMemberOrder;
  }
  return ShowOrderMenu(battle);
}

BattleStep ShowOrderMenu(Battle& battle) {
  BlankRows(battle.screen(), 6, 15, 12, 68);
  // An escape or win chosen by an earlier member is stored for this member without the menu.
  if (battle.values.escape_chosen == 1) return StoreOrder(battle, mc::kEscape);
  if (battle.values.win_chosen == 1) return StoreOrder(battle, mc::kWin);
  const auto open = OpenOrders(battle);
  DrawMenu(battle, open);
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(battle.game);
    const Answer answer = got.click ? ReadClick(battle) : ReadKey(battle, got.key);
    switch (answer.asked) {
      case Asked::kIgnored: break;
      case Asked::kOrder:
        // A refused order leaves the menu up and the loop waits for the next input.
        if (const auto next = AcceptOrder(battle, answer.order)) return *next;
        break;
      case Asked::kDefaultStored: return StoreOrder(battle, answer.order);
      case Asked::kMessageTime:
        TCH(battle.game);
        // After the message time changes, AskMemberOrder runs again and redraws the menu for the
        // same member.
        return BattleStep::kAskMemberOrder;
      case Asked::kBack: return StepBack(battle);
      case Asked::kRestart: return RestartFromMenu(battle);
    }
  }
}

BattleStep RestartOrders(Battle& battle) {
  // Every member row is rolled back here, whereas RestartFromMenu stops at the current position.
  for (int p = 1; p <= kBattleMemberRows; ++p) RollBackHiding(battle, p);
  auto& screen = battle.screen();
  screen.FillBox(180, 190, 450, 246, 0);
  PrintBlanksAt(screen, 1, 14, 76);
  screen.FillBox(20, 246, 604, 276, 0);
  return BattleStep::kBeginOrders;
}

}  // namespace tavro
