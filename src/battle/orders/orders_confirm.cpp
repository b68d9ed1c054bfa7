// EndMemberOrder: the walk on to the next member and, after the last, the confirmation of the
// party's orders.
#include "battle/battle_screen.hpp"
#include "battle/battle_steps.hpp"
#include "battle/orders/orders.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"

namespace tavro {

namespace {

namespace mc = member_command;

constexpr int kPromptColour = 7;
constexpr int kLabelColour = 13;
constexpr int kOrderColumn = 69;
constexpr int kOrderWidth = 10;

// Where a click falls: the three boxes' rectangle, and the bands of its answers.
constexpr int kLeft = 200;
constexpr int kRight = 440;
constexpr int kTop = 132;
constexpr int kBottom = 280;

enum class Answer { kNone, kRestart, kDone, kBackOne };

struct ConfirmBox {
  int y1, y2;
  const char* keys;
  int keys_y;
  const char* caption;
  int caption_y;
};
constexpr ConfirmBox kBoxes[] = {
    {132, 170, "0                               (N)", 142, "最初に戻る", 133},
    {174, 238, "1                               (Y)", 194, "選択終了", 186},
    {242, 280, "8                               (B)", 252, "一人戻る", 243},
};

void DrawBoxes(Battle& battle) {
  auto& screen = battle.screen();
  for (const ConfirmBox& box : kBoxes) {
    DrawFramedBox(screen, kLeft, box.y1, kRight, box.y2);
    screen.DrawText(186, box.keys_y, 1, 1, kLabelColour, box.keys);
    screen.DrawText(236, box.caption_y, 2, 2, kLabelColour, box.caption);
  }
}

void ClearBoxes(Battle& battle) { battle.screen().FillBox(186, 132, 464, 280, 0); }

Answer ReadClick(Battle& battle) {
  const int x = ToInteger(battle.control(ca::kClickX));
  const int y = ToInteger(battle.control(ca::kClickY));
  if (x < kLeft || x > kRight || y < kTop || y > kBottom) return Answer::kNone;
  ClearBoxes(battle);
  // The bands are wider than the boxes: the gaps belong to the restart and the back one.
  if (y > 173 && y < 239) return Answer::kDone;
  return y < 200 ? Answer::kRestart : Answer::kBackOne;
}

Answer ReadKey(Battle& battle, const std::string& key) {
  ClearBoxes(battle);
  const auto is = [&key](std::initializer_list<const char*> keys) {
    for (const char* k : keys) {
      if (key == k) return true;
    }
    return false;
  };
  if (is({"N", "n", "*", "0"})) return Answer::kRestart;
  if (is({"B", "b", "-", "8"})) return Answer::kBackOne;
  if (is({"Y", "y", "\r", "+", "1", "5"})) return Answer::kDone;
  return Answer::kNone;
}

int Order(Battle& battle, int position) {
  return ToInteger(battle.state().battle_members.At(position - 1, battle_field::kCommand));
}

// The orders go to the escape, the test play's win or the round.
BattleStep HandOver(Battle& battle) {
  BlankRows(battle.screen(), 6, 11, 12, 56);
  battle.values.party_skips_round = 0;
  const int size = PartySize(battle.tables().party);
  for (int p = 1; p <= size; ++p) {
    if (Order(battle, p) == mc::kEscape) return BattleStep::kAttemptEscape;
    if (Order(battle, p) == mc::kWin) {
      for (int g = 0; g < kMonsterGroups; ++g) battle.state().group_counts.Cell(g) = 0;
      return BattleStep::kCheckBattleOver;
    }
  }
  return BattleStep::kChooseMonsterActions;
}

// The member before the confirmation is asked again: the escape's first member when the party
// was fleeing (every order from his on taken back), else the member at OrderableCount, which
// is a count, not a position, so members unable to act before able ones are passed again.
BattleStep BackOne(Battle& battle) {
  FightValues& v = battle.values;
  auto& screen = battle.screen();
  const int size = PartySize(battle.tables().party);
  if (Order(battle, size) != mc::kEscape) {
    v.order_position = v.orderable_count;
  } else {
    for (int p = v.escape_member; p <= size; ++p) {
      PrintBlanksAt(screen, kOrderColumn, 15 + p, kOrderWidth);
      battle.state().battle_members.At(p - 1, battle_field::kCommand) = mc::kNone;
    }
    v.order_position = v.escape_member;
    v.escape_chosen = 0;
  }
  PrintBlanksAt(screen, kOrderColumn, 15 + v.order_position, kOrderWidth);
  return BattleStep::kAskMemberOrder;
}

}  // namespace

BattleStep EndMemberOrder(Battle& battle) {
  FightValues& v = battle.values;
  if (v.order_position < PartySize(battle.tables().party)) {
    ++v.order_position;
    return BattleStep::kAskMemberOrder;
  }
  auto& screen = battle.screen();
  BlankRows(screen, 6, 15, 12, 56);
  PrintBlanksAt(screen, 0, 14, 79);
  screen.FillBox(20, 246, 620, 276, 0);
  PrintAt(screen, 31, 6, kPromptColour, "よろしいですか　?");
  screen.SetTextColour(kBattleTextColour);
  DrawBoxes(battle);
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(battle.game);
    switch (got.click ? ReadClick(battle) : ReadKey(battle, got.key)) {
      case Answer::kNone:
        // A click outside the boxes leaves them; a key that means nothing redraws them.
        if (!got.click) DrawBoxes(battle);
        break;
      case Answer::kRestart: return BattleStep::kRestartOrders;
      case Answer::kDone: return HandOver(battle);
      case Answer::kBackOne:
        // With nobody able to act there is no member to go back to: the screen stays.
        if (v.orderable_count > 0) return BackOne(battle);
        DrawBoxes(battle);
        break;
    }
  }
}

}  // namespace tavro
