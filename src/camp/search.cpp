// SearchLostCharacters: the characters left on the party's square join it; else a hint of
// where somebody was left.
#include <algorithm>
#include <string>
#include <vector>

#include "camp/camp_parts.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// Only so many floors above and below are searched for the hint, and none below this floor.
constexpr int kHintFloorDistance = 14;
constexpr int kDeepestHintFloor = 15;
constexpr ClickBox kNobodyBox{440, 28, 520, 62};

bool Member(const Game& game, int record) { return PartyPositionOf(game.state.tables.party, record) > 0; }

int FloorOfRecord(const Game& game, int record) {
  return game.state.tables.characters.Get(record, character_field::kFloor);
}

// The roster records left on the party's square, in roster order.
std::vector<int> FoundRecords(const Game& game) {
  const auto& characters = game.state.tables.characters;
  const auto& lab = game.state.labyrinth;
  std::vector<int> found;
  for (int c = 0; c < kCharacterCount; ++c) {
    if (FloorOfRecord(game, c) == lab.current_floor && characters.Get(c, character_field::kLeftX) == lab.party_x &&
        characters.Get(c, character_field::kLeftY) == lab.party_y && !Member(game, c)) {
      found.push_back(c);
    }
  }
  return found;
}

void SetPartySquare(Game& game) {
  const int square = game.state.tables.party.Get(party_field::kSquare);
  game.state.labyrinth.party_x = SquareX(square);
  game.state.labyrinth.party_y = SquareY(square);
}

// The first screen: take the characters (true) or leave them where they are.
bool AskToTake(Game& game, int found) {
  auto& screen = game.screen();
  screen.DrawText(180, 40, 2, 2, 13, JoinedNumberText(found) + " 人見つかりました");
  screen.DrawText(240, 120, 1, 1, 15, "どうしますか ?");
  DrawFramedBox(screen, 180, 176, 344, 209);
  screen.DrawText(166, 184, 1, 1, 13, "1  " + game.state.terms[term::kParty] + "に加える");
  DrawFramedBox(screen, 384, 176, 532, 209);
  screen.DrawText(370, 184, 1, 1, 13, "0  その場に放置する");
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(game);
    if (!got.click) {
      if (got.key == "1") return true;
      if (got.key == "0") return false;
      continue;
    }
    const int x = ToInteger(game.control(ca::kClickX));
    const int y = ToInteger(game.control(ca::kClickY));
    if (y < 176 || y > 209) continue;
    if (x >= 180 && x <= 344) return true;
    if (x >= 384 && x <= 532) return false;
  }
}

// The list of the found; the row chosen (1..found), or 0 to go back.
int ChooseFound(Game& game, const std::vector<int>& found) {
  auto& screen = game.screen();
  screen.Clear();
  screen.SetTextColour(6);
  const int f = static_cast<int>(found.size());
  for (int k = 1; k <= f; ++k) {
    DrawFramedBox(screen, 172, 18 * k + 72, 308, 18 * k + 89);
    PrintAt(screen, 19, k + 4,
            NumberText(k) + "  " + game.state.tables.character_names.At(found[static_cast<std::size_t>(k - 1)]));
  }
  DrawFramedBox(screen, kNobodyBox);
  PrintAt(screen, 53, 2, "0  加えない");
  PrintAt(screen, 29, 2, 7, "だれを加えますか ?");
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(game);
    if (!got.click) {
      if (got.key == "0") return 0;
      const int value = KeyValue(got.key);
      if (value >= 1 && value <= f) return value;
      continue;
    }
    const int x = ToInteger(game.control(ca::kClickX));
    const int y = ToInteger(game.control(ca::kClickY));
    if (kNobodyBox.Contains(x, y)) return 0;
    if (x < 172 || x > 308 || y < 90 || y > 18 * f + 107) continue;
    for (int k = 1; k <= f; ++k) {
      if (y >= 18 * k + 72 && y <= 18 * k + 89) return k;
    }
  }
}

// The first record on a floor that is no party member, or -1.
int LeftOnFloor(const Game& game, int floor) {
  for (int c = 0; c < kCharacterCount; ++c) {
    if (FloorOfRecord(game, c) == floor && !Member(game, c)) return c;
  }
  return -1;
}

// Whether somebody is left on one of the 14 floors in a direction (-1 up, 1 down) that lie
// between `first` and `last`.
bool LeftWithin(const Game& game, int floor, int step, int first, int last) {
  for (int k = 1; k <= kHintFloorDistance; ++k) {
    const int other = floor + step * k;
    if (other >= first && other <= last && LeftOnFloor(game, other) >= 0) return true;
  }
  return false;
}

const char* Direction(int dx, int dy) {
  if (dx == 0) return dy > 0 ? "北" : "南";
  if (dy == 0) return dx > 0 ? "東" : "西";
  if (dx > 0) return dy > 0 ? "北東" : "南東";
  return dy > 0 ? "北西" : "南西";
}

void GiveHint(Game& game) {
  auto& screen = game.screen();
  const int floor = game.state.labyrinth.current_floor;
  const int last_floor = game.state.tables.settings.Get(setting::kFloors);
  if (const int c = LeftOnFloor(game, floor); c >= 0) {
    SetPartySquare(game);
    const auto& characters = game.state.tables.characters;
    // Compared as plain numbers: the wrap of the floor's edges plays no part.
    const int dx = characters.Get(c, character_field::kLeftX) - game.state.labyrinth.party_x;
    const int dy = characters.Get(c, character_field::kLeftY) - game.state.labyrinth.party_y;
    PrintAt(screen, 31, 20, 6, std::string(Direction(dx, dy)) + "に誰かいるようです");
  } else if (LeftWithin(game, floor, -1, 1, last_floor)) {
    PrintAt(screen, 29, 20, 6, "上の方に誰かいるようです");
  } else if (LeftWithin(game, floor, 1, 1, std::min(last_floor, kDeepestHintFloor))) {
    PrintAt(screen, 29, 20, 6, "下の方に誰かいるようです");
  } else {
    PrintAt(screen, 27, 20, 7, "誰もいないようです");
  }
  TMWAIT(game);
}

}  // namespace

void SearchLostCharacters(Game& game) {
  game.screen().Clear();
  SetPartySquare(game);
  game.screen().SetTextColour(6);
  std::vector<int> found = FoundRecords(game);
  if (found.empty()) {
    GiveHint(game);
    return;
  }
  if (!AskToTake(game, static_cast<int>(found.size()))) return;
  auto& party = game.state.tables.party;
  const int limit = game.state.tables.settings.Get(setting::kPartySize);
  for (;;) {
    const int k = ChooseFound(game, found);
    if (k == 0) return;
    const int n = PartySize(party);
    party.Set(party_field::kSize, n + 1);
    SetMemberRecord(party, n + 1, found[static_cast<std::size_t>(k - 1)]);
    found.erase(found.begin() + (k - 1));
    if (found.empty() || PartySize(party) == limit) return;
  }
}

}  // namespace tavro
