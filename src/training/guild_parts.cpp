// Small pieces shared by the guild's screens.
#include "training/guild_parts.hpp"

#include <algorithm>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Keys "1"-"9" give indexes 0-8; letters continue from index 9.
constexpr int kRosterDigitKeys = 9;
constexpr int kLowestAbility = 0;
constexpr int kHighestAbility = 99;

// The letter keys of the roster and the class slots, counted from "A".
int LetterIndex(const std::string& key) {
  // Upper and lower case name the same entry.
  if (key.size() != 1) return -1;
  const char c = key[0];
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a';
  return -1;
}

int DigitIndex(const std::string& key) {
  return key.size() == 1 && key[0] >= '1' && key[0] <= '9' ? key[0] - '1' : -1;
}

// Digits are tried first. A letter counts only below `letters`: "B" is letter 1, giving index 9+1
// = 10.
int OfKey(const std::string& key, int letters) {
  const int digit = DigitIndex(key);
  if (digit >= 0) return digit;
  const int letter = LetterIndex(key);
  return letter >= 0 && letter < letters ? kRosterDigitKeys + letter : -1;
}

}  // namespace

ClickAt LastClick(const Game& game) {
  return {game.state.control[ca::kClickX], game.state.control[ca::kClickY]};
}

void BlankRow(Game& game, int column, int row, int count) { PrintBlanksAt(game.screen(), column, row, count); }

void BlankRowsFrom(Game& game, int column, int first_row, int last_row) {
  for (int row = first_row; row <= last_row; ++row) {
    BlankRow(game, column, row, platform::Screen::kColumns - column);
  }
}

void EraseArea(Game& game, int x1, int y1, int x2, int y2) {
  game.screen().FillBox(x1, y1, x2, y2, guild_colour::kBlack);
}

bool AskYesNo(Game& game, const YesNoBoxes& b) {
  auto& screen = game.screen();
  if (b.yes_offered) DrawFramedBox(screen, b.yes);
  DrawFramedBox(screen, b.no);
  screen.DrawText(230, b.label_y, 1, 1, b.yes_offered ? guild_colour::kYellow : guild_colour::kRed,
                  "ＹＥＳ");
  screen.DrawText(326, b.label_y, 1, 1, guild_colour::kYellow, "ＮＯ");
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (!answer.click) {
      const std::string& key = answer.key;
      if (b.yes_offered && (key == "5" || key == "+" || key == "Y" || key == "y")) return true;
      if (key == "0" || key == "-" || key == "N" || key == "n") return false;
      continue;
    }
    const ClickAt click = LastClick(game);
    // A click must first fall in the span from the yes box's left edge to the no box's right edge,
    // taking the higher top and lower bottom of the two.
    if (!click.Within({b.yes.x1, std::min(b.yes.y1, b.no.y1), b.no.x2, std::max(b.yes.y2, b.no.y2)})) continue;
    // Within that span, anything from the no box's left edge rightward is no. A click in the gap
    // between the boxes, or on a withheld yes, is ignored.
    if (click.x >= b.no.x1) return false;
    if (b.yes_offered && click.Within(b.yes)) return true;
  }
}

std::string ListKey(int index) {
  // The inverse of OfKey: index 8 gives "9", index 9 gives "A".
  if (index < kRosterDigitKeys) return std::string(1, static_cast<char>('1' + index));
  return std::string(1, static_cast<char>('A' + index - kRosterDigitKeys));
}

int RecordOfKey(const std::string& key) { return OfKey(key, kCharacterCount - kRosterDigitKeys); }

int ClassSlotOfKey(const std::string& key) { return OfKey(key, kClassCount - kRosterDigitKeys); }

Number ScaledDraw(Game& game, double scale) { return Checked(static_cast<double>(game.random().Next()) * scale); }

int DrawBelow(Game& game, int n) { return ToInteger(Int(ScaledDraw(game, n))); }

// Only the value 1 means no races; 0 or any other value means races are in use.
bool RacesInUse(const SystemSettings& settings) { return settings.Get(setting::kNoRaces) != 1; }

int WithinAbilityRange(std::int64_t value) {
  // Clamped in 64 bits: -5 becomes 0 and 150 becomes 99.
  return static_cast<int>(std::clamp<std::int64_t>(value, kLowestAbility, kHighestAbility));
}

int BaseAbilityWithModifier(const ScenarioTables& tables, int race, int ability, int modifier) {
  // The base is widened before the modifier is added, so a base near either 32-bit limit cannot
  // overflow.
  return WithinAbilityRange(std::int64_t{tables.races.Get(race, race_field::BaseAbility(ability))} + modifier);
}

}  // namespace tavro
