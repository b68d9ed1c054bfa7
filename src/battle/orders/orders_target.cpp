// The target of a member's order: a party member for friendly spells and items, a monster
// group for fights, dispels and hostile spells and items.
#include <string>

#include "battle/battle_screen.hpp"
#include "battle/orders/orders.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "scenario/control_array.hpp"
#include "scenario/items.hpp"
#include "scenario/settings.hpp"
#include "scenario/spells.hpp"

namespace tavro {

namespace {

namespace mc = member_command;

constexpr int kPromptColour = 7;
constexpr int kLabelColour = 13;
constexpr int kTargetColour = 7;
// The target number goes in this column of the member's order row, on row 15 + order_position.
constexpr int kTargetColumn = 77;

Number& OrderField(Battle& battle, int field) {
  return battle.state().battle_members.At(battle.values.order_position - 1, field);
}

// The chosen number right-aligned in columns 77-78 of the member's order row.
void ShowTarget(Battle& battle, int number) {
  auto& screen = battle.screen();
  PrintAt(screen, kTargetColumn, 15 + battle.values.order_position, kTargetColour, " " + std::to_string(number));
  screen.SetTextColour(kBattleTextColour);
}

// A member's box in the target list: positions 1-4 in the left column, 5-8 in the right.
ClickBox MemberBoxOf(int position) {
  // For example, position 6 falls in column 1, row 1, giving a box from x 352 to 464 and y 174 to
  // 202.
  const int c = (position - 1) / 4;
  const int r = (position - 1) % 4;
  return {72 + 280 * c, 144 + 30 * r, 184 + 280 * c, 172 + 30 * r};
}

void DrawMemberBoxes(Battle& battle) {
  Game& game = battle.game;
  const ScenarioTables& tables = battle.tables();
  auto& screen = battle.screen();
  for (int p = 1; p <= PartySize(tables.party); ++p) {
    const ClickBox b = MemberBoxOf(p);
    // dx moves every text column of the left-hand layout over to the box's column: 0 on the left
    // and 280 on the right.
    const int dx = b.x1 - 72;
    const int y = b.y1 + 6;
    const int record = MemberRecord(tables.party, p);
    DrawFramedBox(screen, b);
    screen.DrawText(48 + dx, y, 1, 1, kLabelColour, JoinedNumberText(p) + "  " + MemberName(game, record));
    // A minus before the hit points marks a member who is losing them, either through poison or
    // through a negative per-step hit point value in his battle row.
    const bool losing = status::Poisoned(tables.characters.Get(record, character_field::kStatus)) ||
                        battle.state().battle_members.At(p - 1, battle_field::kStepHitPoints) < 0;
    screen.DrawText(200 + dx, y, 1, 1, kLabelColour, losing ? "-" : " ");
    screen.DrawText(208 + dx, y, 1, 1, kLabelColour,
                    JoinedNumberText(tables.characters.Get(record, character_field::kHitPoints)) + "  /");
    screen.DrawText(256 + dx, y, 1, 1, kLabelColour,
                    JoinedNumberText(tables.characters.Get(record, character_field::kMaxHitPoints)));
  }
}

// A key must name a position from 1 to the party size. A click is first bounded by the whole
// list's area (x 72-464, y 144-262, where 262 = 172 + 30 * 3), then matched to a box, so clicks in
// the gaps give 0.
int ChosenMember(Battle& battle, const WaitOutcome& got) {
  const int size = PartySize(battle.tables().party);
  if (!got.click) {
    const int v = KeyValue(got.key);
    return v >= 1 && v <= size ? v : 0;
  }
  const int x = ToInteger(battle.control(ca::kClickX));
  const int y = ToInteger(battle.control(ca::kClickY));
  if (x < 72 || x > 464 || y < 144 || y > 262) return 0;
  for (int p = 1; p <= size; ++p) {
    if (MemberBoxOf(p).Contains(x, y)) return p;
  }
  return 0;
}

// The groups standing, counted up to the first slot without a group.
int GroupsPresent(const GameState& state) {
  // Slot 0 is not checked and the count starts at 1. For example, kinds {a, b, -1, c} give 2, and
  // the group after the gap is not counted.
  for (int g = 1; g < kMonsterGroups; ++g) {
    if (state.monster_group_kinds.Cell(g) < 0) return g;
  }
  return kMonsterGroups;
}

// A fight order from behind the front rows, or with a short-range weapon, reaches only the
// first groups while the weapon-range rule is on; no other order is limited.
int ReachableGroups(Battle& battle, int groups) {
  const ScenarioTables& tables = battle.tables();
  if (ToInteger(OrderField(battle, battle_field::kCommand)) != mc::kFight) return groups;
  if (tables.settings.Get(setting::kWeaponRange) == 0) return groups;
  const int weapon = ToInteger(OrderField(battle, battle_field::kWeapon));
  // Members past the front-row count, or holding a weapon without far reach, are limited to
  // kShortRangeReach groups. For example, a reach of 2 with 4 groups present leaves 2, while a
  // reach of 5 leaves 4.
  if (battle.values.order_position > tables.settings.Get(setting::kFrontRow) ||
      tables.items.Get(weapon, item::kFarReach) == 0) {
    const int reach = tables.settings.Get(setting::kShortRangeReach);
    if (reach < groups) return reach;
  }
  return groups;
}

// These are the box tops for groups 1 to 4, 36 pixels apart. Each box is 27 pixels high and lines
// up with text row 8 + 2g.
constexpr int kGroupBoxTop[kMonsterGroups] = {139, 175, 211, 247};

void DrawGroupBoxes(Battle& battle) {
  Game& game = battle.game;
  const GameState& state = battle.state();
  auto& screen = battle.screen();
  screen.SetTextColour(kBattleTextColour);
  for (int g = 0; g < kMonsterGroups; ++g) {
    // Slots without a kind, or with a count below 1, get no box.
    if (state.monster_group_kinds.Cell(g) < 0 || state.group_counts.Cell(g) < 1) continue;
    DrawFramedBox(screen, 184, kGroupBoxTop[g], 330, kGroupBoxTop[g] + 27);
    PrintAt(screen, 21, 8 + 2 * g, std::to_string(g + 1) + "  " + ShownMonsterName(game, g));
  }
}

int ChosenGroup(Battle& battle, const WaitOutcome& got, int reachable) {
  if (!got.click) {
    // Enter picks group 1 whatever the reachable count.
    if (got.key == "\r") return 1;  // Enter
    const int v = KeyValue(got.key);
    return v >= 1 && v <= reachable ? v : 0;
  }
  const int x = ToInteger(battle.control(ca::kClickX));
  const int y = ToInteger(battle.control(ca::kClickY));
  // Inside the column x 184-330, a click is matched by y alone. The 9-pixel gaps between boxes
  // give 0.
  if (x < 184 || x > 330) return 0;
  for (int g = 1; g <= reachable; ++g) {
    if (kGroupBoxTop[g - 1] <= y && y <= kGroupBoxTop[g - 1] + 27) return g;
  }
  return 0;
}

// Fights and one-monster spells and items name the group's next monster; dispels and spells
// on a whole group leave the cursor for the next order.
bool AdvancesCursor(Battle& battle) {
  // A spell or item aims at one monster when its scope parameter is at most 1.
  const int order = member_command::Order(OrderField(battle, battle_field::kCommand));
  if (order == mc::kDispel) return false;
  if (order == mc::kSpell || order == mc::kItem) {
    const int spell = ToInteger(OrderField(battle, battle_field::kSpell));
    return battle.tables().spells.Get(spell, spell::kParameter1) <= 1;
  }
  return true;
}

}  // namespace

BattleStep ChooseTargetMember(Battle& battle) {
  Game& game = battle.game;
  auto& screen = battle.screen();
  PrintAt(screen, 21, 6, kPromptColour, Term(game, term::kSpell) + "の対象はだれにしますか ?");
  screen.SetTextColour(kBattleTextColour);
  DrawMemberBoxes(battle);
  int chosen = 0;
  while (chosen == 0) chosen = ChosenMember(battle, WaitKeyOrClick(game));
  // The number shown is the party position, while the stored target is the member's character
  // record.
  ShowTarget(battle, chosen);
  screen.FillBox(18, 144, 618, 262, 0);
  OrderField(battle, battle_field::kTarget) = static_cast<Number>(MemberRecord(battle.tables().party, chosen));
  return BattleStep::kEndMemberOrder;
}

BattleStep ChooseTargetGroup(Battle& battle) {
  Game& game = battle.game;
  auto& screen = battle.screen();
  // With fewer than two reachable groups there is no prompt, and group 1 is taken.
  const int reachable = ReachableGroups(battle, GroupsPresent(battle.state()));
  int group = 1;
  if (reachable >= 2) {
    screen.FillBox(20, 246, 604, 276, 0);
    PrintBlanksAt(screen, 1, 14, 78);
    DrawGroupBoxes(battle);
    const bool dispel = ToInteger(OrderField(battle, battle_field::kCommand)) == mc::kDispel;
    PrintAt(screen, 19, 6, kPromptColour,
            "どの" + Term(game, term::kMonster) + "グループを" +
                (dispel ? Term(game, term::kDispel) + "しますか ?" : std::string("攻撃しますか ?")));
    screen.SetTextColour(kBattleTextColour);
    group = 0;
    while (group == 0) group = ChosenGroup(battle, WaitKeyOrClick(game), reachable);
    ShowTarget(battle, group);
    screen.FillBox(184, 139, 330, 274, 0);
  }
  // group_target_cursor keeps, for each group, the next monster index to assign. The target is
  // encoded as (group - 1) * 10 + cursor, so group 3 with cursor 2 gives 22.
  int& cursor = battle.values.group_target_cursor[static_cast<std::size_t>(group - 1)];
  OrderField(battle, battle_field::kTarget) = static_cast<Number>((group - 1) * 10 + cursor);
  if (AdvancesCursor(battle)) {
    // The cursor wraps to 0 at the group's count. With 3 monsters, successive fight orders aim at
    // 0, 1, 2 and then 0 again.
    ++cursor;
    if (cursor >= battle.state().group_counts.Cell(group - 1)) cursor = 0;
  }
  return BattleStep::kEndMemberOrder;
}

}  // namespace tavro
