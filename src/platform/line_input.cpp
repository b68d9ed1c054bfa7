// The typed-line editor shared by both backends.
#include "platform/line_input.hpp"

#include <algorithm>

#include "platform/cp932.hpp"

namespace tavro::platform {

namespace {

// The echo of a typed line on its row, with the input method's composition after it.
class LineEcho {
 public:
  LineEcho(Screen& screen, Input& input, int last_column)
      : screen_(screen),
        input_(input),
        row_(screen.CursorRow()),
        start_(screen.CursorColumn()),
        end_(std::min(last_column, Screen::kColumns - 1) + 1),
        colour_(screen.TextColour()) {}

  const std::string& line() const { return line_; }
  int row() const { return row_; }

  // Takes a character when the line's box has room for it and cp932 holds it: what is kept
  // is what shows, and what shows can be stored.
  void Add(const std::string& character) {
    std::size_t i = 0;
    if (!InCp932(NextCodePoint(character, i)) || Column() + Cp932Length(character) > end_) return;
    line_ += character;
    screen_.Locate(Column() - Cp932Length(character), row_);
    screen_.SetTextColour(colour_);
    screen_.Print(character);
    PlaceCaret();
  }

  void TakeBack() {
    if (line_.empty()) return;
    std::size_t last = 0;
    for (std::size_t i = 0; i < line_.size(); NextCodePoint(line_, i)) last = i;
    const int width = Cp932Length(std::string_view(line_).substr(last));
    line_.erase(last);
    Blank(width);
    PlaceCaret();
  }

  // Shows the composition at the end of the echo in the line's colour, in place of the one
  // shown before, cut where the line must stop.
  void Compose(const std::string& composition) {
    if (composition == composing_) return;
    Blank(Cp932Length(composing_));
    composing_ = Cp932Cut(composition, std::max(0, end_ - Column()));
    screen_.Locate(Column(), row_);
    screen_.SetTextColour(colour_);
    screen_.Print(composing_);
    screen_.Locate(Column(), row_);
  }

  void PlaceCaret() {
    screen_.Locate(Column(), row_);
    input_.SetTextCaret(Column() * Screen::kCellWidth, row_ * Screen::kCellHeight, Screen::kCellWidth,
                        Screen::kCellHeight);
  }

 private:
  int Column() const { return start_ + Cp932Length(line_); }

  // Blanks `width` columns from the end of the echo, leaving the cursor there.
  void Blank(int width) {
    const int column = Column();
    if (column >= Screen::kColumns || width <= 0) return;
    screen_.Locate(column, row_);
    screen_.Print(std::string(static_cast<std::size_t>(width), ' '));
    screen_.Locate(column, row_);
  }

  Screen& screen_;
  Input& input_;
  const int row_;
  const int start_;
  const int end_;  // one past the last column the echo may take
  const int colour_;
  std::string line_;
  std::string composing_;
};

}  // namespace

std::string ReadTypedLine(Screen& screen, Input& input, int last_column) {
  LineEcho echo(screen, input, last_column);
  input.StartTextInput();
  echo.PlaceCaret();
  for (;;) {
    std::string k = input.PollKey();
    if (k.empty()) {
      echo.Compose(input.Composition());
      input.IdleWhileWaiting(kNoTimeLimit);
      continue;
    }
    echo.Compose("");
    if (k.size() == 1 && k[0] == key::kEnter) {
      input.StopTextInput();
      screen.Locate(0, std::min(echo.row() + 1, Screen::kRows - 1));
      return echo.line();
    }
    if (k.size() == 1 && k[0] == key::kBackspace) {
      echo.TakeBack();
      continue;
    }
    // Other key codes (cursor keys, Escape) have no place in a typed line.
    if (static_cast<unsigned char>(k[0]) < 0x20 || k == "\x7f") continue;
    echo.Add(k);
  }
}

}  // namespace tavro::platform
