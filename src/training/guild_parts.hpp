// Small pieces shared by the guild's screens: click areas, roster keys, yes/no answers and the
// bounds of an ability.
#pragma once

#include <cstdint>
#include <string>

#include "common/click_box.hpp"
#include "scenario/numbers.hpp"

namespace tavro {

struct Game;
struct ScenarioTables;
struct SystemSettings;

namespace guild_colour {
inline constexpr int kBlack = 0;
inline constexpr int kGrey = 1;
inline constexpr int kBlue = 3;
inline constexpr int kRed = 5;
inline constexpr int kOlive = 12;
inline constexpr int kYellow = 13;
// Text colours.
inline constexpr int kBlueText = 1;
inline constexpr int kRedText = 2;
inline constexpr int kMagentaText = 3;
inline constexpr int kYellowText = 6;
inline constexpr int kWhiteText = 7;
}  // namespace guild_colour

// A left click's position, read from ControlArray elements 34 and 35.
struct ClickAt {
  Number x = 0;
  Number y = 0;
  bool Within(const ClickBox& box) const { return box.Contains(x, y); }
};
ClickAt LastClick(const Game& game);

// A text row blanked from a column, count blanks long.
void BlankRow(Game& game, int column, int row, int count);
// Every text row of a range blanked from a column to the end of the row.
void BlankRowsFrom(Game& game, int column, int first_row, int last_row);
// A pixel area filled with black.
void EraseArea(Game& game, int x1, int y1, int x2, int y2);

// A yes/no question's two boxes side by side, labelled "ＹＥＳ" and "ＮＯ" at x 230 and 326.
struct YesNoBoxes {
  ClickBox yes, no;
  int label_y;
  // A question may withhold its yes: the label is then red without a box and refused.
  bool yes_offered = true;
};
// Draws the boxes and waits for an answer: "5", "+", "Y", "y" or a click inside the YES box
// are yes; "0", "-", "N", "n" or a click right of the gap, within the boxes' span, are no.
bool AskYesNo(Game& game, const YesNoBoxes& boxes);

// The key of the n-th entry (from 0) of the roster and the class lists: "1"-"9", then "A"...
std::string ListKey(int index);
// The record a key names ("A"-"K" in either case), or -1.
int RecordOfKey(const std::string& key);
// The class slot a key names: "1"-"9" slots 0-8, "A"-"F" in either case slots 9-14, or -1.
int ClassSlotOfKey(const std::string& key);

// Whether the scenario has races (element 2 is not 1: abilities are not rolled).
bool RacesInUse(const SystemSettings& settings);

// A fresh draw u of the game's generator times a scale, in single precision (u x scale).
Number ScaledDraw(Game& game, double scale);
// INT(u x n) for a fresh draw u: 0 to n - 1.
int DrawBelow(Game& game, int n);

// An ability value kept within the two digits it is stored in.
int WithinAbilityRange(std::int64_t value);
// The race's base value of an ability with a modifier added, kept within those digits: a file's
// base may lie at either end of the 32-bit range, where the sum passes it.
int BaseAbilityWithModifier(const ScenarioTables& tables, int race, int ability, int modifier);

}  // namespace tavro
