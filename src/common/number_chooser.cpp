// SENTAK: the maker's number chooser, a grid of numbered boxes or a typed entry.
#include "common/number_chooser.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "common/framed_box.hpp"
#include "common/wait.hpp"
#include "platform/line_input.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kColumns = 17;
constexpr int kPitch = 36;
constexpr int kLeft = 16;
constexpr int kTop = 202;
constexpr int kRight = 622;
constexpr int kBottom = 406;
// Rows are counted from 6 pixels above the boxes, so the gap under a row belongs to it.
constexpr int kRowOrigin = 196;
constexpr int kPromptColumn = 29;

constexpr int kYellow = 13;

Number ChooseOnGrid(Game& game, int lowest, int highest) {
  DrawNumberGrid(game, lowest, highest);
  for (;;) {
    WaitKeyOrClick(game, WaitFor::kClickOnly);
    const auto n =
        NumberGridValueAt(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)));
    if (n && *n >= lowest && *n <= highest) return static_cast<Number>(*n);
  }
}

Number ChooseTyped(Game& game, Number lowest, Number highest) {
  auto& screen = game.screen();
  const int column = ToInteger(game.control(ca::kTypedEntryColumn));
  const int row = ToInteger(game.control(ca::kTypedEntryRow));
  for (;;) {
    screen.Locate(kPromptColumn, row + 1);
    screen.Print("Input" + PlainNumberText(lowest) + "-" + PlainNumberText(highest));
    screen.Locate(column, row);
    // Taken to single precision before the range test, as every number is; a number too
    // large for single precision is refused like every other number out of range.
    const double typed = TypedNumber(platform::ReadTypedLine(screen, game.input()));
    if (std::fabs(typed) > std::numeric_limits<Number>::max()) continue;
    const auto value = static_cast<Number>(typed);
    if (value >= lowest && value <= highest) return value;
  }
}

}  // namespace

void DrawNumberGrid(Game& game, int lowest, int highest) {
  auto& screen = game.screen();
  // A range may come from a file's value. Only the numbers of rows -6 to 6 have boxes that
  // reach the plane, so the others are not drawn: the picture is the same and a range of
  // thousands of millions is not walked number by number.
  constexpr int kLastRowOnPlane = 6;
  constexpr int kLargestOnPlane = kColumns * (kLastRowOnPlane + 1) - 1;
  for (int n = std::max(lowest, -kLargestOnPlane); n <= std::min(highest, kLargestOnPlane); ++n) {
    const int c = n % kColumns;
    const int r = n / kColumns;
    const int x = kLeft + kPitch * c;
    const int y = kTop + kPitch * r;
    DrawFramedBox(screen, x, y, x + 30, y + 24);
    const int shift = n < 10 ? 4 : (n == 100 ? -4 : 0);
    screen.DrawText(x + shift, y + 3, 1, 1, kYellow, JoinedNumberText(n));
  }
}

std::optional<int> NumberGridColumn(int x) {
  for (int c = 0; c < kColumns; ++c) {
    if (kLeft + kPitch * c < x && x < kLeft + 30 + kPitch * c) return c;
  }
  return std::nullopt;
}

int NumberGridRow(int y) {
  const int offset = y - kRowOrigin;
  return offset >= 0 ? offset / kPitch : -((kPitch - 1 - offset) / kPitch);
}

std::optional<int> NumberGridValueAt(int x, int y) {
  if (x < kLeft || x > kRight || y < kTop || y > kBottom) return std::nullopt;
  const auto c = NumberGridColumn(x);
  if (!c) return std::nullopt;
  return kColumns * NumberGridRow(y) + *c;
}

double TypedNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digits = false;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    number += text[i++];
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      number += text[i++];
      digits = true;
    }
  }
  if (!digits) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    const std::size_t first_digit = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
      exponent += text[j++];
    if (j > first_digit) number += exponent;
  }
  return std::strtod(number.c_str(), nullptr);
}

void SENTAK(Game& game) {
  const Number lowest = game.state.editor[ep::kChooserMinimum];
  const Number highest = game.state.editor[ep::kChooserMaximum];
  Number chosen;
  if (game.control(ca::kClickFlag) == ca::kClickTypedEntry) {
    chosen = ChooseTyped(game, lowest, highest);
  } else {
    chosen = ChooseOnGrid(game, ToInteger(lowest), ToInteger(highest));
  }
  game.state.editor[ep::kChooserResult] = chosen;
}

Number ChooseNumber(Game& game, Number lowest, Number highest, bool typed, int column, int row) {
  game.state.editor[ep::kChooserMinimum] = lowest;
  game.state.editor[ep::kChooserMaximum] = highest;
  if (typed) {
    game.control(ca::kClickFlag) = ca::kClickTypedEntry;
    game.control(ca::kTypedEntryColumn) = static_cast<Number>(column);
    game.control(ca::kTypedEntryRow) = static_cast<Number>(row);
  } else {
    game.control(ca::kClickFlag) = ca::kClickArmed;
  }
  SENTAK(game);
  return game.state.editor[ep::kChooserResult];
}

}  // namespace tavro
