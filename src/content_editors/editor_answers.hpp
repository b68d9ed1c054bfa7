// The answers every content editor takes: the wait for a key or a click that gives one, the
// digit and letter keys, the yes/no question, typed entries and the rule of an entered name.
#pragma once

#include <optional>
#include <string>

#include "common/click_box.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

// A point of the plane that a click fell on.
struct ClickPoint {
  int x = 0;
  int y = 0;
};

// One answer to a question, and whether a key gave it.
struct Answer {
  int value = 0;
  bool by_key = false;
};

// Waits until a click or a key gives an answer: on_click(x, y) and on_key(key) return the
// answer, or nothing for an input that the question ignores (the wait then starts again,
// nothing drawn). A key and a click in the same poll give the click.
template <class OnClick, class OnKey>
Answer WaitForAnswer(Game& game, OnClick on_click, OnKey on_key) {
  for (;;) {
    const WaitOutcome outcome = WaitKeyOrClick(game);
    const std::optional<int> value =
        outcome.click ? on_click(ToInteger(game.control(ca::kClickX)),
                                 ToInteger(game.control(ca::kClickY)))
                      : on_key(outcome.key);
    if (value) return {*value, !outcome.click};
  }
}

// A digit key from lowest to highest; any other key gives nothing.
std::optional<int> DigitKey(const std::string& key, int lowest, int highest);
// The keys "1"-"9" and then the letters from "A" in either case: 1-9, then 10 and up to
// highest; any other key gives nothing.
std::optional<int> DigitOrLetterKey(const std::string& key, int highest);

// Which keys answer the yes/no question besides its boxes: "Y", "y", "+" and "N", "n", "-";
// some questions also take "5" for yes and "0" for no.
enum class YesNoKeys { kLettersAndSigns, kLettersSignsAndDigits };
// The yes/no question below a question the caller has printed: the boxes (256, 398)-(312, 431)
// and (328, 398)-(384, 431) under "Yes      No". A click at y 398 or more and x 256-384 counts,
// the gap between the boxes for No.
bool AskYesOrNo(Game& game, YesNoKeys keys);

// A typed name as a name table keeps it and the data files give it back: blanks around it
// dropped (also inside the quotes of a quoted entry, which the file would drop), characters
// that cp932 lacks turned into the "?" they would be read back as, and cut to whole characters
// within the bytes. An entry of blanks gives "".
std::string EnteredName(const std::string& entry, int bytes);

// A typed line read at the cursor: the entry (the line's first item) and the number it begins
// with (0 when none), held in double precision so that no typed digit is lost.
struct TypedEntry {
  std::string text;
  double number = 0;

  // The number in single precision; nothing when it is too large to be held there.
  std::optional<Number> Single() const;
  // The whole part of the number (rounded down) when that lies in lowest-highest.
  std::optional<int> WholeWithin(int lowest, int highest) const;
  // The number rounded to the nearest whole number, an exact half to the even one, when that
  // lies in lowest-highest.
  std::optional<int> RoundedWithin(int lowest, int highest) const;
  // Questions that offer 0 and values from 1 up: 0 only from the entry "0"; otherwise the
  // number must lie in 1-highest, and its whole part is taken.
  std::optional<int> ZeroOrWithin(int highest) const;
};
// Reads the typed entry at the cursor, after the prompt the caller has printed.
TypedEntry ReadTypedEntry(Game& game);

// SENTAK for lowest-highest: typed at text column and row when typed is true, else the grid
// of boxes. A typed fraction within the range is taken as its whole part, so that it never
// reaches the digits beside the field.
int ChooseWholeNumber(Game& game, int lowest, int highest, bool typed = false, int column = 0,
                      int row = 0);

}  // namespace tavro
