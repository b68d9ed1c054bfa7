// The answers every content editor takes: the wait for a key or a click that gives one, the
// digit and letter keys, the yes/no question, typed entries and the rule of an entered name.
#include "content_editors/editor_answers.hpp"

#include <cctype>
#include <cmath>
#include <limits>

#include "common/framed_box.hpp"
#include "common/number_chooser.hpp"
#include "common/typed_reply.hpp"
#include "platform/cp932.hpp"
#include "scenario/name_table.hpp"

namespace tavro {

namespace {

constexpr int kYesNoLabelColour = 13;

}  // namespace

// Keys outside the range give nothing as well: with 1-2, the key "3" is dropped, and with 0
// allowed, "0" gives 0 only because of the text test above.
std::optional<int> DigitKey(const std::string& key, int lowest, int highest) {
  // KeyValue reads every key that is no digit as 0: only "0" itself gives 0.
  const int value = KeyValue(key);
  if (value == 0 && key != "0") return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

std::optional<int> DigitOrLetterKey(const std::string& key, int highest) {
  // Only one-character keys count, so a named key of several characters gives nothing.
  if (key.size() != 1) return std::nullopt;
  const int c = std::toupper(static_cast<unsigned char>(key[0]));
  // With value still 0 for '0' or any sign, the range test below refuses the key; "a" and "A" both
  // give 10, "C" gives 12.
  int value = 0;
  if (c >= '1' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'Z') value = c - 'A' + 10;
  // Here highest also bounds the letters: with highest 9 no letter counts, and with 12 only "A" to
  // "C".
  if (value < 1 || value > highest) return std::nullopt;
  return value;
}

bool AskYesOrNo(Game& game, YesNoKeys keys) {
  static constexpr int kNo = 0;
  static constexpr int kYes = 1;
  auto& screen = game.screen();
  DrawFramedBox(screen, 256, 398, 312, 431);
  DrawFramedBox(screen, 328, 398, 384, 431);
  screen.DrawText(272, 406, 1, 1, kYesNoLabelColour, "Yes      No");
  const bool digits = keys == YesNoKeys::kLettersSignsAndDigits;
  return WaitForAnswer(
             game,
             [](int x, int y) -> std::optional<int> {
               if (y < 398 || x < 256 || x > 384) return std::nullopt;
               return x <= 312 ? kYes : kNo;
             },
             [digits](const std::string& key) -> std::optional<int> {
               if (key == "Y" || key == "y" || key == "+" || (digits && key == "5")) return kYes;
               if (key == "N" || key == "n" || key == "-" || (digits && key == "0")) return kNo;
               return std::nullopt;
             })
             .value == kYes;
}

std::string EnteredName(const std::string& entry, int bytes) {
  const std::size_t first = entry.find_first_not_of(' ');
  // An empty entry, or one of spaces only, returns "" before any cp932 conversion; only the space
  // character is trimmed, not tabs.
  if (first == std::string::npos) return "";
  const std::size_t last = entry.find_last_not_of(' ');
  const std::string trimmed = entry.substr(first, last - first + 1);
  return CutName(platform::FromCp932(platform::ToCp932(trimmed)), bytes);
}

std::optional<Number> TypedEntry::Single() const {
  // NaN, the infinities and magnitudes beyond Number's largest finite value give nothing rather
  // than reaching the conversion below.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<Number>::max()) {
    return std::nullopt;
  }
  return static_cast<Number>(number);
}

std::optional<int> TypedEntry::WholeWithin(int lowest, int highest) const {
  // floor rounds toward minus infinity: 3.9 gives 3, while -0.5 gives -1 and so is refused when
  // lowest is 0.
  const double whole = std::floor(number);
  // The negated test also refuses NaN, since every comparison with it is false.
  if (!(whole >= lowest && whole <= highest)) return std::nullopt;
  return static_cast<int>(whole);
}

std::optional<int> TypedEntry::RoundedWithin(int lowest, int highest) const {
  // The rounding of a store into a whole-number table: an exact half goes to the even one.
  const double rounded = std::nearbyint(number);
  // With the default rounding mode 2.5 gives 2 and 3.5 gives 4; NaN fails the negated test as in
  // WholeWithin.
  if (!(rounded >= lowest && rounded <= highest)) return std::nullopt;
  return static_cast<int>(rounded);
}

std::optional<int> TypedEntry::ZeroOrWithin(int highest) const {
  // Only the exact text "0" gives 0: "00" or "0.0" go on to the range test and fail it, as 0 is
  // below 1.
  if (text == "0") return 0;
  const auto value = Single();
  if (!value || *value < 1 || *value > static_cast<Number>(highest)) return std::nullopt;
  // The range test uses the number before Int, so 9.5 with highest 9 is refused although its whole
  // part would be 9.
  return static_cast<int>(Int(*value));
}

int ChooseWholeNumber(Game& game, int lowest, int highest, bool typed, int column, int row) {
  return static_cast<int>(Int(ChooseNumber(game, static_cast<Number>(lowest),
                                           static_cast<Number>(highest), typed, column, row)));
}

TypedEntry ReadTypedEntry(Game& game) {
  TypedEntry entry;
  entry.text = ReadTypedReply(game);
  // The number is parsed from the same text that is kept, so both always describe one entry.
  entry.number = TypedNumber(entry.text);
  return entry;
}

}  // namespace tavro
