// Small pieces the town's facilities share: their colours, a centred title, the hall a facility
// draws around its member choice and its choice labels.
#pragma once

#include <string>
#include <string_view>

#include "common/click_box.hpp"

namespace tavro {

struct Game;

namespace town_colour {
// Drawing colours.
inline constexpr int kBlack = 0;
inline constexpr int kGrey = 1;
inline constexpr int kDarkRed = 4;
inline constexpr int kRed = 5;
inline constexpr int kPurple = 6;
inline constexpr int kMagenta = 7;
inline constexpr int kDarkGreen = 8;
inline constexpr int kGreen = 9;
inline constexpr int kCyan = 11;
inline constexpr int kOlive = 12;
inline constexpr int kYellow = 13;
// Text colours.
inline constexpr int kBlueText = 1;
inline constexpr int kRedText = 2;
inline constexpr int kMagentaText = 3;
inline constexpr int kGreenText = 4;
inline constexpr int kCyanText = 5;
inline constexpr int kYellowText = 6;
inline constexpr int kWhiteText = 7;
}  // namespace town_colour

// The column from which a title is centred on column 38; a text too long for that starts at
// column 0.
int CentredColumn(std::string_view text);
// Writes a text centred on a row in the text colour in force.
void PrintCentred(Game& game, int row, std::string_view text);

// The hall of a facility: the window cleared, the plane filled with the border colour and
// its inside (20,20)-(619,419) black, and the facility's name (a Terms element) centred on
// text row 2 in yellow.
void DrawFacilityHall(Game& game, int border_colour, int name_term);

// Draws a choice's label as pixel text at (x, y): with its framed box in yellow when it is
// available, in red and without a box otherwise.
void DrawChoice(Game& game, const ClickBox& box,
 int label_x, int label_y,
                const std::string& label, bool available);

}  // namespace tavro
