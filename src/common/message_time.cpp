// TCH and TWC: the screens that set the message time, in the battle and the camp layouts.
#include "common/message_time.hpp"

#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// kBlack, kYellow and kWhite are the colours passed to FillBox and DrawText, while kYellowText and
// kWhiteText are the colours set with SetTextColour before Print on the text grid.
constexpr int kBlack = 0;
constexpr int kYellow = 13;
constexpr int kWhite = 15;
constexpr int kYellowText = 6;
constexpr int kWhiteText = 7;

// Box n stands at column n % 17 and row n / 17. The 100 boxes therefore fill rows 0-4 and columns
// 0-14 of row 5. Box 99 sits at column 14 and spans x 520-550.
constexpr int kGridColumns = 17;
constexpr int kBoxCount = 100;
constexpr int kBoxPitch = 36;
constexpr int kGridLeft = 16;
constexpr int kGridRight = 622;
// The endless box fills the right end of row 5, from x 556 to 622, where columns 15 and 16 have no
// numbered box.
constexpr int kEndlessLeft = 556;
constexpr int kEndlessRight = 622;
// Element 22's value for "wait for a key or a click".
constexpr int kEndless = 10000;

constexpr const char* kQuestion = "メッセージ表示時間はいくらにしますか ?";
constexpr const char* kHelpSeconds = "20 で 1 秒  （「無限」では Click するまで停止）";
constexpr const char* kHelpKeys =
    "[ キーボード    0 - 0   1 - 1   2 - 4 ････ 7 - 49   8 - 64   9 - 無限 ]";

// Where one layout puts its parts.
struct Layout {
  // The text rows from first_blank_row to last_blank_row, inclusive, are blanked, and the pixel
  // rectangle from fill_from to fill_to is cleared to black before anything is drawn.
  int first_blank_row, last_blank_row;
  platform::Point fill_from, fill_to;
  bool question_on_grid;     // printed on the text grid rather than drawn at a pixel
  platform::Point question;  // a pixel, or a column and row
  platform::Point current;   // column and row of the current value
  platform::Point help_seconds, help_keys;
  // grid_top is the y of row 0 and row_pitch the step between rows. label_offset lowers each
  // number inside its box.
  int grid_top, row_pitch, box_height, label_offset;
  // endless_bottom also serves as the lowest y a click may have.
  int endless_top, endless_bottom, endless_label_y;
  // The end_* fields are what RunMessageTimeScreen clears once a value has been chosen.
  platform::Point end_fill_from, end_fill_to;
  int end_first_row, end_last_row;
};

// 159 + 21 × 5 = 264, so endless_top lines the endless box up with row 5 of the grid.
constexpr Layout kBattleLayout{.first_blank_row = 6,
                               .last_blank_row = 14,
                               .fill_from = {1, 100},
                               .fill_to = {639, 285},
                               .question_on_grid = false,
                               .question = {96, 100},
                               .current = {66, 6},
                               .help_seconds = {128, 121},
                               .help_keys = {32, 140},
                               .grid_top = 159,
                               .row_pitch = 21,
                               .box_height = 20,
                               .label_offset = 1,
                               .endless_top = 264,
                               .endless_bottom = 284,
                               .endless_label_y = 266,
                               .end_fill_from = {1, 100},
                               .end_fill_to = {639, 285},
                               .end_first_row = 6,
                               .end_last_row = 6};
// 222 + 36 × 5 = 402 = endless_top. Unlike the battle layout, the end clearing here is narrower
// than the first fill and blanks rows 9-11.
constexpr Layout kCampLayout{.first_blank_row = 8,
                             .last_blank_row = 23,
                             .fill_from = {1, 144},
                             .fill_to = {639, 431},
                             .question_on_grid = true,
                             .question = {12, 9},
                             .current = {56, 9},
                             .help_seconds = {128, 182},
                             .help_keys = {32, 201},
                             .grid_top = 222,
                             .row_pitch = 36,
                             .box_height = 24,
                             .label_offset = 3,
                             .endless_top = 402,
                             .endless_bottom = 426,
                             .endless_label_y = 405,
                             .end_fill_from = {13, 140},
                             .end_fill_to = {630, 431},
                             .end_first_row = 9,
                             .end_last_row = 11};

// Each row of the inclusive range gets 79 blanks from column 0. Nothing happens when first_row is
// greater than last_row.
void BlankColumns0To78(platform::Screen& screen, int first_row, int last_row) {
  for (int row = first_row; row <= last_row; ++row) {
    PrintBlanksAt(screen, 0, row, 79);
  }
}

// The wait is shown in hundreds: 4900 gives "49". kEndless is tested first, since 10000 / 100
// would otherwise show as 100.
std::string CurrentValueText(Number message_wait) {
  if (message_wait == kEndless) return "(現在 無限)";
  return "(現在 " + PlainNumberText(Int(message_wait / 100.0)) + ")";
}

void DrawMessageTimeScreen(Game& game, const Layout& l) {
  auto& screen = game.screen();
  BlankColumns0To78(screen, l.first_blank_row, l.last_blank_row);
  screen.FillBox(l.fill_from.x, l.fill_from.y, l.fill_to.x, l.fill_to.y, kBlack);
  for (int n = 0; n < kBoxCount; ++n) {
    const int x = kBoxPitch * (n % kGridColumns) + kGridLeft;
    const int y = l.grid_top + l.row_pitch * (n / kGridColumns);
    DrawFramedBox(screen, x, y, x + 30, y + l.box_height);
    // Numbers below 10 move 4 pixels right, so a single digit sits further into its box.
    screen.DrawText(x + (n < 10 ? 4 : 0), y + l.label_offset, 1, 1, kYellow, JoinedNumberText(n));
  }
  DrawFramedBox(screen, kEndlessLeft, l.endless_top, kEndlessRight, l.endless_bottom);
  screen.DrawText(573, l.endless_label_y, 1, 1, kYellow, "無限");
  // The camp layout prints the question at a text column and row, while the battle layout draws it
  // at a pixel.
  if (l.question_on_grid) {
    screen.SetTextColour(kWhiteText);
    screen.Locate(l.question.x, l.question.y);
    screen.Print(kQuestion);
  } else {
    screen.DrawText(l.question.x, l.question.y, 1, 1, kWhite, kQuestion);
  }
  screen.SetTextColour(kYellowText);
  screen.Locate(l.current.x, l.current.y);
  // The element is read before anything is stored, so the screen shows the value in force when it
  // opened.
  screen.Print(CurrentValueText(game.control(ca::kMessageWait)));
  screen.DrawText(l.help_seconds.x, l.help_seconds.y, 1, 1, kYellow, kHelpSeconds);
  screen.DrawText(l.help_keys.x, l.help_keys.y, 1, 1, kYellow, kHelpKeys);
}

// The value a click chooses, or -1 when it misses every box.
int ClickedValue(const Layout& l, int x, int y) {
  // A click in the endless box passes this bounds test, and any x of at least 556 with y of at
  // least endless_top lies inside that box.
  if (x < kGridLeft || x > kGridRight || y < l.grid_top || y > l.endless_bottom) return -1;
  if (x >= kEndlessLeft && y >= l.endless_top) return kEndless;
  // Row bands are row_pitch tall, so the gap under a row of boxes counts as part of that row.
  const int r = (y - l.grid_top) / l.row_pitch;
  for (int c = 0; c < kGridColumns; ++c) {
    // The inequalities are strict, so a click on a box's edge or in the gap between boxes matches
    // no column. For example, in the battle layout x 60, y 190 gives r = 31 / 21 = 1 and c = 1 (52
    // < 60 < 82), which is value 1800, box 18.
    if (kBoxPitch * c + kGridLeft < x && x < kBoxPitch * c + kGridLeft + 30) {
      return (kGridColumns * r + c) * 100;
    }
  }
  return -1;
}

// The value a key chooses, or -1 for a key that is no digit.
int KeyedValue(const std::string& key) {
  if (key.size() != 1 || key[0] < '0' || key[0] > '9') return -1;
  const int k = key[0] - '0';
  if (k == 9) return kEndless;
  // Keys 0-8 give k² × 100: key 2 gives 400 and key 8 gives 6400. Key 9 gives kEndless instead of
  // 8100.
  return k * k * 100;
}

void RunMessageTimeScreen(Game& game, const Layout& l) {
  DrawMessageTimeScreen(game, l);
  int value = -1;
  // Misses and keys that are not digits leave value at -1, so the loop waits again without
  // redrawing.
  while (value < 0) {
    const WaitOutcome outcome = WaitKeyOrClick(game);
    value = outcome.click ? ClickedValue(l, ToInteger(game.control(ca::kClickX)),
                                         ToInteger(game.control(ca::kClickY)))
                          : KeyedValue(outcome.key);
  }
  // The stored value is therefore a multiple of 100 from 0 to 9900, or 10000.
  game.control(ca::kMessageWait) = static_cast<Number>(value);
  auto& screen = game.screen();
  screen.FillBox(l.end_fill_from.x, l.end_fill_from.y, l.end_fill_to.x, l.end_fill_to.y, kBlack);
  BlankColumns0To78(screen, l.end_first_row, l.end_last_row);
}

}  // namespace

void TCH(Game& game) { RunMessageTimeScreen(game, kBattleLayout); }

void TWC(Game& game) { RunMessageTimeScreen(game, kCampLayout); }

}  // namespace tavro
