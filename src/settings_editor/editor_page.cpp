// The settings editor's shared wait, keys, typed numbers and drawing helpers.
#include "settings_editor/editor_page.hpp"

#include <cmath>
#include <limits>

#include "common/framed_box.hpp"
#include "common/number_chooser.hpp"
#include "common/typed_reply.hpp"
#include "common/wait.hpp"
#include "platform/cp932.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro::settings_editor {

namespace {

// Turns the settings editor's waits into Answer values, maps answers to summary items and yes/no,
// reads typed numbers, and wraps the screen's printing and drawing for the pages. Each wait goes
// through WaitKeyOrClick and FromOutcome. FromOutcome takes a click's position from the control
// array's click elements and leaves x and y at 0 for a key. ReadValue keeps a typed reply as
// single precision, which callers test with WholePart and InRange.
Answer FromOutcome(Game& game, const WaitOutcome& outcome) {
  Answer answer;
  answer.click = outcome.click;
  answer.key = outcome.key;
  if (outcome.click) {
    answer.x = ToInteger(game.control(ca::kClickX));
    answer.y = ToInteger(game.control(ca::kClickY));
  }
  return answer;
}

bool BeginsWithNumber(std::string_view text) {
  std::size_t i = 0;
  // Accepts an optional sign, then at most one dot, then a digit. "-.5" and "+3" pass, while ".",
  // "-x", a leading blank and an empty reply fail.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

}  // namespace

bool Answer::IsLetter(char upper) const {
  // The lower case is found by offset, so upper must be a capital.
  const char lower = static_cast<char>(upper - 'A' + 'a');
  return !click && key.size() == 1 && (key[0] == upper || key[0] == lower);
}

int Answer::Digit() const {
  if (click || key.size() != 1 || key[0] < '0' || key[0] > '9') return -1;
  return key[0] - '0';
}

int Answer::LetterFrom(char first, char last) const {
  if (click || key.size() != 1) return -1;
  char k = key[0];
  // Lower case is folded first, so LetterFrom('A', 'G') on "c" gives 2.
  if (k >= 'a' && k <= 'z') k = static_cast<char>(k - 'a' + 'A');
  if (k < first || k > last) return -1;
  return k - first;
}

Answer WaitAnswer(Game& game) { return FromOutcome(game, WaitKeyOrClick(game)); }

Answer WaitClick(Game& game) {
  return FromOutcome(game, WaitKeyOrClick(game, WaitFor::kClickOnly));
}

int SummaryItemOfKey(const Answer& answer) {
  constexpr int kFirstLetterItem = 10;
  constexpr int kItemP = 24;
  // "0" and "O" are tested first. Digit() >= 1 then takes 1-9, and letters from A count from item
  // 10, so "c" gives 12.
  if (answer.Is("0") || answer.IsLetter('O')) return kBackToMenu;
  if (answer.Digit() >= 1) return answer.Digit();
  if (const int letter = answer.LetterFrom('A', 'N'); letter >= 0) return kFirstLetterItem + letter;
  if (answer.IsLetter('P')) return kItemP;
  return kNoChoice;
}

int SummaryItemOfClick(const Answer& answer, int right) {
  constexpr int kLeft = 8;
  if (!answer.click || answer.x < kLeft || answer.x > right) return kNoChoice;
  // With 18-pixel cells, y 40 gives 40 / 18 + 1 = 3. y has no upper limit here, so a click below
  // the last item gives a number past it.
  return answer.y / platform::Screen::kCellHeight + 1;
}

// n 9 gives "A" and n 12 gives "D".
std::string KeyName(int n) { return std::string(1, static_cast<char>(n < 9 ? '1' + n : 'A' + n - 9)); }

YesNo YesNoKey(const Answer& answer) {
  // A click is never an answer; only the listed keys are.
  if (answer.click) return YesNo::kNeither;
  const std::string& k = answer.key;
  if (k == "Y" || k == "y" || k == "+" || k == "5") return YesNo::kYes;
  if (k == "N" || k == "n" || k == "-" || k == "0") return YesNo::kNo;
  return YesNo::kNeither;
}

std::string InputRange(int lowest, int highest) {
  return "Input " + std::to_string(lowest) + " - " + std::to_string(highest);
}

TypedValue ReadValue(Game& game) {
  TypedValue typed;
  typed.text = ReadTypedReply(game);
  const std::string_view text = std::string_view(typed.text);
  typed.is_number = BeginsWithNumber(text);
  const double number = TypedNumber(text);
  // A number beyond single precision would end the program as an overflow; it is refused
  // like any other number out of range instead.
  if (std::fabs(number) > std::numeric_limits<Number>::max()) {
    // For example, "1e40" becomes infinity, which every InRange refuses.
    typed.value = number > 0 ? std::numeric_limits<Number>::infinity()
                             : -std::numeric_limits<Number>::infinity();
  } else {
    typed.value = static_cast<Number>(number);
  }
  return typed;
}

TypedValue ReadValueAt(Game& game, int column, int row) {
  game.screen().Locate(column, row);
  return ReadValue(game);
}

// This is a floor, not a truncation: -2.5 gives -3 and 2.9 gives 2.
Number WholePart(Number value) { return std::floor(value); }

int AskNumber(Game& game, const EditorState& state, int lowest, int highest, int column, int row) {
  const Number chosen = ChooseNumber(game, static_cast<Number>(lowest), static_cast<Number>(highest),
                                     state.chosen_by_key == 1, column, row);
  return static_cast<int>(WholePart(chosen));
}

void AskName(Game& game, int column, int row, std::string_view prompt, std::string& name, int bytes) {
  std::string reply;
  // Each try blanks from column to the right edge, wiping the last reply before the prompt
  // returns.
  do {
    PrintBlanks(game, column, row, platform::Screen::kColumns - column);
    PrintText(game, column, row, kTextWhite, prompt);
    reply = ReadValue(game).text;
  } while (reply.empty() && name.empty());
  // The loop lets an empty reply through only when a name exists, and then the name stays as it
  // was.
  if (!reply.empty()) name = CutName(reply, bytes);
}

void PrintText(Game& game, int column, int row, int colour, std::string_view text) {
  auto& screen = game.screen();
  screen.SetTextColour(colour);
  screen.Locate(column, row);
  screen.Print(text);
}

void PrintBlanks(Game& game, int column, int row, int count) {
  auto& screen = game.screen();
  screen.Locate(column, row);
  screen.Print(std::string(static_cast<std::size_t>(count), ' '));
}

void DrawLabel(Game& game, int x, int y, int colour, std::string_view text, int mx, int my) {
  game.screen().DrawText(x, y, mx, my, colour, text);
}

void DrawChoiceBox(Game& game, int x1, int y1, int x2, int y2) {
  DrawFramedBox(game.screen(), x1, y1, x2, y2);
}

void Erase(Game& game, int x1, int y1, int x2, int y2) {
  game.screen().FillBox(x1, y1, x2, y2, kBlack);
}

std::string LineOf(std::initializer_list<std::pair<int, std::string_view>> pieces) {
  std::string bytes;
  // Columns count cp932 bytes, so a double-byte character takes two. The line is padded with
  // blanks up to each column, and a later piece overwrites an earlier one where they overlap: {0,
  // "AB"}, {5, "C"} gives "AB   C".
  for (const auto& [column, text] : pieces) {
    const std::string cp = platform::ToCp932(text);
    const auto at = static_cast<std::size_t>(column);
    if (bytes.size() < at + cp.size()) bytes.resize(at + cp.size(), ' ');
    bytes.replace(at, cp.size(), cp);
  }
  return platform::FromCp932(bytes);
}

void Pause(Game& game, int hundredths) { game.clock().Sleep(hundredths); }

void FlipSetting(SystemSettings& settings, SettingField field) {
  settings.Set(field, FlippedSwitch(settings.Get(field)));
}

void ComplementSetting(SystemSettings& settings, SettingField field, int sum) {
  // With sum 3, a stored 1 gives 2 and a stored 2 gives 1.
  settings.Set(field, ToInteger(static_cast<double>(sum) - settings.Get(field)));
}

void ShowRefusal(Game& game, int column, int row, std::string_view text) {
  constexpr int kOneSecond = 100;
  PrintText(game, column, row, kTextMagenta, text);
  Pause(game, kOneSecond);
  // The blank count is the text's cp932 length, so double-byte text is wiped to its full width.
  PrintBlanks(game, column, row, platform::Cp932Length(text));
}

}  // namespace tavro::settings_editor
