// The teleport's floor grid and distance grid, their labels and their click thresholds.
#include "magic/teleport_grids.hpp"

#include <cctype>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kLabelColour = 13;
constexpr int kBlack = 0;
constexpr int kColumns = 10;
// Distance between the left edges of neighbouring boxes in both grids; ColumnAt tests clicks with
// the same pitch, so changing it moves the drawing and the click tests together.
constexpr int kPitch = 56;
constexpr int kQuestionColour = 7;
constexpr int kNoteColour = 6;

void BlankRows(Game& game, int first, int last) {
  for (int row = first; row <= last; ++row) PrintBlanksAt(game.screen(), 1, row, 77);
}

void Label(Game& game, int x, int y, const std::string& text) {
  game.screen().DrawText(x, y, 1, 1, kLabelColour, text);
}

// Each k gives two boxes. Up-value k + 1 goes at column k % 10, and its rows climb 36 pixels per
// ten floors from y 293. Down-value -k goes at the mirrored column counted back from x 560, and
// its rows fall from y 329. With 12 floors, k = 10 gives up 11 at x 56, y 257 and down -10 at x
// 560, y 365.
void DrawFloorGrid(Game& game, int floors) {
  auto& screen = game.screen();
  for (int k = 0; k < floors; ++k) {
    const int c = k % kColumns;
    const int r = k / kColumns;
    const int up = k + 1;
    DrawFramedBox(screen, kPitch * c + 56, 293 - 36 * r, kPitch * c + 92, 321 - 36 * r);
    Label(game, kPitch * c + (up < 10 ? 67 : 59), 298 - 36 * r, JoinedNumberText(up));
    const int down = -k;
    DrawFramedBox(screen, 560 - kPitch * c, 329 + 36 * r, 596 - kPitch * c, 357 + 36 * r);
    Label(game, (down > -10 ? 571 : 563) - kPitch * c, 334 + 36 * r, JoinedNumberText(down));
  }
}

struct DistanceRow {
  int top;
  const char* keys;  // the key of each box from the left
  int boxes;
};
constexpr DistanceRow kRows[] = {
    {293, "ABCDEFGHIJ", 10},
    {329, "0123456789", 10},
    {365, "TSRQPONMLK", 10},
    {401, "%$#ZYXWVU", 9},
};

void DrawDistanceGrid(Game& game) {
  auto& screen = game.screen();
  for (int row = 0; row < 4; ++row) {
    const DistanceRow& d = kRows[row];
    const int t = d.top;
    for (int i = 1; i <= d.boxes; ++i) {
      DrawFramedBox(screen, kPitch * i + 6, t, kPitch * i + 42, t + 28);
      const char key = d.keys[i - 1];
      // Dereferenced unchecked because every character in kRows is one that DistanceKeyValue
      // accepts; taking the value from it keeps the printed numbers equal to what the key returns.
      const int value = *DistanceKeyValue(std::string(1, key));
      if (row == 1) {
        // The digits are drawn as numbers, with their sign position.
        Label(game, kPitch * i - 15, t + 5, JoinedNumberText(key - '0'));
      } else {
        Label(game, kPitch * i - 7, t + 5, std::string(1, key));
      }
      const bool two_digits = value >= 10 || value <= -10;
      Label(game, kPitch * i + (two_digits ? 9 : 17), t + 5, JoinedNumberText(value));
    }
  }
}

int Floors(const Game& game) { return FloorCount(game.state.tables.settings); }

// Only values that have a drawn box are taken: 1 to floors up and 0 down to 1 - floors. With 5
// floors, a click where a sixth box would stand gives 6 and is ignored.
int AskFloors(Game& game) {
  const int floors = Floors(game);
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (!input.click) continue;  // the floor grid takes no key
    const auto value =
        FloorClickValue(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)));
    if (value && *value <= floors && *value >= 1 - floors) return *value;
  }
}

int AskDistance(Game& game) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    const auto value = input.click ? DistanceClickValue(ToInteger(game.control(ca::kClickX)),
                                                        ToInteger(game.control(ca::kClickY)))
                                   : DistanceKeyValue(input.key);
    if (value) return *value;
  }
}

// The column 1-10 whose box spans [pitch x n + left, pitch x n + right].
std::optional<int> ColumnAt(int x, int left, int right) {
  // Clicks in the 20-pixel gaps between boxes, or left of the first box, match no column.
  for (int n = 1; n <= kColumns; ++n) {
    if (x >= kPitch * n + left && x <= kPitch * n + right) return n;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> DistanceKeyValue(const std::string& key) {
  if (key.size() != 1) return std::nullopt;
  // Upper-cased first, so 'k' gives the same -1 as 'K', and 'z' gives -1 - 15 = -16.
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  if (c >= 'A' && c <= 'J') return 10 + (c - 'A');
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'K' && c <= 'Z') return -1 - (c - 'K');
  if (c == '#') return -17;
  if (c == '$') return -18;
  if (c == '%') return -19;
  return std::nullopt;
}

std::optional<int> FloorClickValue(int x, int y) {
  if (y > 429 || y < 221 || x < 56 || x > 596) return std::nullopt;
  const auto n = ColumnAt(x, 0, 36);
  if (!n) return std::nullopt;
  // The bands are told apart by thresholds that also take the gaps between them.
  if (y < 253) return *n + 20;
  if (y < 289) return *n + 10;
  if (y > 397) return *n - 30;
  if (y > 361) return *n - 20;
  // Down bands count from the right, so column n holds n - 10 in the first band. A click at x 570,
  // y 340 is column 10 and names floor 0, the box drawn for k = 0.
  if (y > 325) return *n - 10;
  return *n;
}

std::optional<int> DistanceClickValue(int x, int y) {
  // Row D has no tenth box.
  if (y > 429 || y < 293 || (y > 393 && x > 546)) return std::nullopt;
  const auto i = ColumnAt(x, 6, 42);
  if (!i) return std::nullopt;
  // Row A is tested first, then row D, then the middle rows split at y 361. For example, x 70, y
  // 300 is box 1 of row A, value 10, the same value key 'A' gives.
  if (y < 325) return *i + 9;
  if (y > 397) return *i - 20;
  if (y < 361) return *i - 1;
  return *i - 11;
}

TeleportDestination ChooseTeleportDestination(Game& game) {
  auto& screen = game.screen();
  const std::string& teleport = game.state.terms[term::kTeleport];
  TeleportDestination chosen;

  BlankRows(game, 6, 22);
  DrawFloorGrid(game, Floors(game));
  screen.SetTextColour(kNoteColour);
  PrintAt(screen, 23, 10, "(キーボード入力はできません)");
  screen.SetTextColour(kQuestionColour);
  PrintAt(screen, 21, 8, "何階上に" + teleport + "しますか ?");
  chosen.up = AskFloors(game);
  // Clears the floor grid's whole band, y 220 to 429, before the distance grid is drawn over it.
  screen.FillBox(10, 220, 626, 429, kBlack);
  BlankRows(game, 8, 8);
  BlankRows(game, 10, 10);

  DrawDistanceGrid(game);
  PrintAt(screen, 21, 12, "北にどれだけ" + teleport + "しますか ?");
  chosen.north = AskDistance(game);
  // The same grid answers both distances; only the question on row 12 is replaced.
  PrintAt(screen, 21, 12, "東にどれだけ" + teleport + "しますか ?");
  chosen.east = AskDistance(game);
  return chosen;
}

}  // namespace tavro
