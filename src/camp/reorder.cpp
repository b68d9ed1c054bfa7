// ReorderParty: a new marching order named position by position, applied in one step.
#include <array>

#include "camp/camp_parts.hpp"
#include "common/click_box.hpp"
#include "common/combat_values.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "common/party_order.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// These are both the keys and the codes ReadReorderInput returns for cancel and take back.
constexpr int kCancelKey = 0;
constexpr int kTakeBackKey = 9;
constexpr ClickBox kCancelBox{412, 62, 484, 100};
constexpr ClickBox kTakeBackBox{532, 62, 604, 100};

// Row j spans pixels 36j+103 to 36j+130, in line with text row 2j+6; for example, j=1 covers
// 139-166. The 8-pixel gaps between rows take no click.
int RowTop(int j) { return 36 * j + 103; }
int RowBottom(int j) { return 36 * j + 130; }

// Holds the choice in progress. Nothing reaches the party until every position is picked, so a
// cancel leaves the party as it was.
struct Reorder {
  int n = 0;
  int k = 1;                        // the new position being chosen
  // After a take back, the freed entry is set to 0.
  std::array<int, kMostMembers> picks{};   // new position k - 1: the old position chosen
  std::array<bool, kMostMembers> chosen{};  // old position j - 1 has been chosen
};

// The record of the member at old position j, as the work band holds it.
int RecordAt(Game& game, int j) { return ToInteger(game.control(ca::kWorkBandFirst + j - 1)) - 1; }

// Redraws every row, framing only the old positions not yet picked, so the frames show what can
// still be chosen.
void DrawReorder(Game& game, const Reorder& r) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  screen.SetTextColour(6);
  for (int j = 1; j <= r.n; ++j) {
    const int c = RecordAt(game, j);
    screen.FillBox(76, RowTop(j), 212, RowBottom(j), 0);
    PrintBlanksAt(screen, 0, 2 * j + 6, 60);
    if (!r.chosen[static_cast<std::size_t>(j - 1)]) DrawFramedBox(screen, 76, RowTop(j), 212, RowBottom(j));
    const int row = 2 * j + 6;
    PrintAt(screen, 7, row, NumberText(j));
    PrintAt(screen, 12, row, tables.character_names.At(c));
    PrintAt(screen, 30, row, tables.class_names.At(tables.characters.Get(c, character_field::kClass)));
    PrintAt(screen, 45, row, HitPointTrendMark(game, j));
    PrintAt(screen, 46, row, NumberField(tables.characters.Get(c, character_field::kHitPoints), 4) + " /");
    PrintAt(screen, 52, row, NumberText(tables.characters.Get(c, character_field::kMaxHitPoints)));
  }
  DrawFramedBox(screen, kCancelBox);
  PrintAt(screen, 50, 4, "0   中止");
  // At the first position there is nothing to take back, so its box and label are blanked.
  if (r.k == 1) {
    screen.FillBox(kTakeBackBox.x1, kTakeBackBox.y1, kTakeBackBox.x2, kTakeBackBox.y2, 0);
    PrintBlanksAt(screen, 65, 4, 10);
  } else {
    DrawFramedBox(screen, kTakeBackBox);
    PrintAt(screen, 65, 4, 6, "9   戻る");
  }
  PrintAt(screen, 19, 1, 7, NumberText(r.k) + "番目は誰にしますか ?");
}

// The old position 1..n chosen, kCancelKey, kTakeBackKey, or -1 for an ignored input.
int ReadReorderInput(Game& game, const Reorder& r) {
  const WaitOutcome got = WaitKeyOrClick(game);
  if (!got.click) {
    const int value = KeyValue(got.key);
    // "9" is taken as take back only once a pick exists; otherwise digits 1..n name an old
    // position.
    if (got.key == "0") return kCancelKey;
    if (got.key == "9" && r.k >= 2) return kTakeBackKey;
    if (value >= 1 && value <= r.n) return value;
    return -1;
  }
  const int x = ToInteger(game.control(ca::kClickX));
  const int y = ToInteger(game.control(ca::kClickY));
  if (kCancelBox.Contains(x, y)) return kCancelKey;
  if (r.k >= 2 && kTakeBackBox.Contains(x, y)) return kTakeBackKey;
  // A click outside the name column x 76-212 is ignored; inside it, the row is found by y.
  if (x < 76 || x > 212) return -1;
  for (int j = 1; j <= r.n; ++j) {
    if (y >= RowTop(j) && y <= RowBottom(j)) return j;
  }
  return -1;
}

// Reads each moved member's battle fields from the snapshot. Copying row to row in place would
// overwrite rows still to be read; for example, a swap of 1 and 2 would copy row 2 into row 1 and
// then copy that new row 1 back into row 2.
void ApplyOrder(Game& game, const Reorder& r, const BattleMembers& copy) {
  auto& tables = game.state.tables;
  for (int i = 1; i <= r.n; ++i) {
    const int j = r.picks[static_cast<std::size_t>(i - 1)];
    // The work band still holds the records in their old order, so RecordAt gives old position j's
    // record even after earlier slots change.
    SetMemberRecord(tables.party, i, RecordAt(game, j));
    for (int f = 0; f < battle_field::kMemberFields; ++f) {
      game.state.battle_members.At(i - 1, f) = copy.At(j - 1, f);
    }
  }
  PrintBlanksAt(game.screen(), 19, 1, 50);
  // These run only once the whole new order is in place.
  CCHEC2(game);
  CCHEC3(game);
}

}  // namespace

void ReorderParty(Game& game) {
  auto& tables = game.state.tables;
  Reorder r;
  r.n = PartySize(tables.party);
  const BattleMembers copy = game.state.battle_members;
  // Records are stored plus one and RecordAt subtracts one again.
  for (int i = 1; i <= r.n; ++i) game.control(ca::kWorkBandFirst + i - 1) = MemberRecord(tables.party, i) + 1;
  game.screen().Clear();
  DrawReorder(game, r);
  for (;;) {
    const int input = ReadReorderInput(game, r);
    if (input == kCancelKey) return;
    if (input == kTakeBackKey) {
      // Steps k back one position, frees the old position picked there so it can be chosen again,
      // and erases its line in the right-hand list.
      --r.k;
      auto& pick = r.picks[static_cast<std::size_t>(r.k - 1)];
      r.chosen[static_cast<std::size_t>(pick - 1)] = false;
      pick = 0;
      PrintBlanksAt(game.screen(), 63, 2 * r.k + 6, 17);
      DrawReorder(game, r);
      continue;
    }
    // Ignored inputs (-1) and positions already picked do nothing.
    if (input < 1 || r.chosen[static_cast<std::size_t>(input - 1)]) continue;
    r.picks[static_cast<std::size_t>(r.k - 1)] = input;
    r.chosen[static_cast<std::size_t>(input - 1)] = true;
    // The running list is kept at column 63 on the new position's row; for example, k=2 goes on
    // row 10.
    PrintAt(game.screen(), 63, 2 * r.k + 6, 7,
            NumberText(r.k) + " " + tables.character_names.At(RecordAt(game, input)));
    ++r.k;
    // When the last position is picked, the whole order is applied in one step.
    if (r.k > r.n) {
      ApplyOrder(game, r, copy);
      return;
    }
    DrawReorder(game, r);
  }
}

}  // namespace tavro
