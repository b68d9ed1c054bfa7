// CCHEC2 and CCHEC4: the party's marching order and the status panel.
#include "common/party_order.hpp"

#include <algorithm>
#include <utility>

#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

namespace ml = member_line;

constexpr int kPanelBaseRow = 15;
constexpr int kPanelBlanksColumn = 9;
constexpr int kPanelBlanks = 70;
constexpr int kAliveAtMost = 12000;
constexpr int kDeadLikeAbove = 19000;

// The hit-point bar's box and colours.
constexpr int kBarLeft = 65;
constexpr int kBarRight = 85;
constexpr int kBarTop = 269;  // plus 18 per position
constexpr int kBarHeight = 17;
constexpr int kCrossLeft = 67;
constexpr int kCrossColour = 3;
constexpr int kFullColour = 11;
constexpr int kWellColour = 13;
constexpr int kPoisonedColour = 7;
constexpr int kOtherColour = 5;

void SwapPositions(Game& game, int a, int b) {
  auto& party = game.state.tables.party;
  std::swap(party.Cell(a), party.Cell(b));
  game.state.battle_members.SwapMemberFields(a - 1, b - 1);
}

// The member at position leaves; the ones behind move up with their rows and saved entries.
void DropMember(Game& game, int position) {
  auto& state = game.state;
  auto& party = state.tables.party;
  const int size = PartySize(party);
  const int record = MemberRecord(party, position);
  // The whole of fields 2 (floor and level), 3 (place) and 4 (hit points).
  for (const CharacterField f :
       {character_field::kLevel, character_field::kLeftPlace, character_field::kHitPoints}) {
    state.tables.characters.Cell(record, f.cell) = 0;
  }
  auto& saved = state.saved_party_order;
  for (int i = 0; i < size; ++i) {
    if (saved[static_cast<std::size_t>(i)] != static_cast<Number>(record + 1)) continue;
    for (int j = i; j < size - 1; ++j)
      saved[static_cast<std::size_t>(j)] = saved[static_cast<std::size_t>(j + 1)];
    saved[static_cast<std::size_t>(size - 1)] = 0;
    break;
  }
  CloseUpParty(game, position);
}

// Stable passes: a member for whom goes_behind(front, back) holds swaps with the one behind.
template <class Rule>
void SortPasses(Game& game, Rule goes_behind) {
  const int size = PartySize(game.state.tables.party);
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int k = 1; k < size; ++k) {
      if (goes_behind(MemberStatus(game, k), MemberStatus(game, k + 1))) {
        SwapPositions(game, k, k + 1);
        swapped = true;
      }
    }
  }
}

int PanelConditionName(int status) {
  if (const int name = DeathConditionName(status); name != 0) return name;
  if (status >= status::kPetrified) return status_name::kPetrified;
  if (status::Paralysed(status)) return status_name::kParalysed;
  if (status::Asleep(status)) return status_name::kAsleep;
  return 0;
}

void DrawHitPointBar(Game& game, int position, int status, int hp, int max) {
  auto& screen = game.screen();
  const int top = kBarTop + 18 * position;
  const int bottom = top + kBarHeight;
  screen.FillBox(kBarLeft, top, kBarRight, bottom, 0);
  if (status > kDeadLikeAbove) {
    screen.DrawText(kCrossLeft, top, 1, 1, kCrossColour, "×");
    return;
  }
  if (status == status::kWell && hp == max) {
    screen.FillBox(kBarLeft, top, kBarRight, bottom, kFullColour);
    return;
  }
  // A maximum below 1 cannot be measured against: such a member shows an empty bar. Hit points
  // of a hand-edited file can make the length pass 32 bits; a length past the plane's width
  // either way draws what that width draws.
  constexpr double kPlaneWidth = platform::Screen::kWidth;
  const double length = max >= 1 ? Int(Divide(hp * 20.0, max)) : 0;
  const int filled = static_cast<int>(std::clamp(length, -kPlaneWidth, kPlaneWidth));
  const int colour = status == status::kWell ? kWellColour
                     : status == 1001        ? kPoisonedColour
                                             : kOtherColour;
  screen.FillBox(kBarLeft, top, filled + 66, bottom, colour);
}

void DrawPanel(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(ml::kColour);
  const auto& tables = game.state.tables;
  const int size = PartySize(tables.party);
  for (int position = 1; position <= size; ++position) {
    const int record = MemberRecord(tables.party, position);
    const int status = MemberStatus(game, position);
    const int row = kPanelBaseRow + position;
    PrintBlanksAt(screen, kPanelBlanksColumn, row, kPanelBlanks);
    DrawHitPointBar(game, position, status,
                    tables.characters.Get(record, character_field::kHitPoints),
                    tables.characters.Get(record, character_field::kMaxHitPoints));
    WriteMemberLine(game, position, row);
    if (const int name = PanelConditionName(status); name != 0) {
      PrintAt(screen, ml::kCondition, row, StatusName(game, name));
    }
  }
}

}  // namespace

void CloseUpParty(Game& game, int position) {
  auto& party = game.state.tables.party;
  auto& rows = game.state.battle_members;
  const int size = PartySize(party);
  for (int j = position; j < size; ++j) {
    party.Cell(j) = party.Cell(j + 1);
    rows.CopyMemberFields(j, j - 1);
  }
  rows.ClearMemberFields(size - 1);
  party.Cell(size) = 0;
  party.Set(party_field::kSize, size - 1);
}

void CCHEC2(Game& game) {
  auto& party = game.state.tables.party;
  for (int position = 1; position <= PartySize(party);) {
    if (MemberStatus(game, position) >= status::kLost) {
      DropMember(game, position);
      position = 1;
    } else {
      ++position;
    }
  }
  SortPasses(game,
             [](int front, int back) { return front >= status::kDead && back <= kAliveAtMost; });
  SortPasses(game, [](int front, int back) { return !status::Able(front) && status::Able(back); });

  Number& mode = game.control(ca::kDisplayMode);
  if (mode == display_mode::kPicturesFirst) return;
  if (mode == display_mode::kPanelOnce) mode = display_mode::kPicturesFirst;
  DrawPanel(game);
}

// Each position in turn takes the member that the saved order names for it, from a position
// that does not hold its own saved member yet; a position once right is never touched again,
// so the order is restored in at most one swap per position. Under a saved order that names
// exactly the members the result is the saved order. An entry left behind by a member who has
// gone is passed over (a member whose saved place lies beyond the party then fills the gap),
// where swapping every pair of misplaced members could go back and forth without end.
void CCHEC4(Game& game) {
  auto& party = game.state.tables.party;
  const auto& saved = game.state.saved_party_order;
  const auto saved_at = [&saved](int position) {
    return saved[static_cast<std::size_t>(position - 1)];
  };
  const int size = PartySize(party);
  for (int i = 1; i <= size; ++i) {
    if (party.Cell(i) == saved_at(i)) continue;
    for (int j = 1; j <= size; ++j) {
      if (j != i && party.Cell(j) == saved_at(i) && party.Cell(j) != saved_at(j)) {
        SwapPositions(game, i, j);
        break;
      }
    }
  }
}

}  // namespace tavro
