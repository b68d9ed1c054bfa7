// HYOJI, HYOJI1 and HYOJI6: the party as text lines, and the layout of one member's line.
#pragma once

#include <string>

namespace tavro {

struct Game;

// MemberLineColumns: where each part of a member's line starts.
namespace member_line {
inline constexpr int kName = 13;
inline constexpr int kAlignment = 31;
inline constexpr int kClass = 35;
inline constexpr int kArmourClass = 49;
inline constexpr int kMark = 54;
inline constexpr int kHitPoints = 55;
inline constexpr int kMaxHitPoints = 61;
inline constexpr int kPoisonMark = 68;
inline constexpr int kCondition = 69;
inline constexpr int kSecondCondition = 73;
inline constexpr int kColour = 6;
}  // namespace member_line

// The player's screen display modes (ControlArray element 31) that the party displays heed.
namespace display_mode {
inline constexpr int kPicturesFirst = 2;  // neither party lines nor status panel
inline constexpr int kPanelOnce = 5;      // pictures first, the next panel drawn once
}  // namespace display_mode

// StatusNames elements.
namespace status_name {
inline constexpr int kWell = 1;
inline constexpr int kAsleep = 2;
inline constexpr int kParalysed = 3;
inline constexpr int kPoisoned = 4;
inline constexpr int kPetrified = 5;
inline constexpr int kDead = 6;
inline constexpr int kSoul = 7;
inline constexpr int kLost = 8;
}  // namespace status_name

// The StatusCode of the member at a party position.
int MemberStatus(const Game& game, int position);
const std::string& StatusName(const Game& game, int element);
// The mark of alignment 1-3 (0 none), by AlignmentNames.
const std::string& AlignmentMark(const Game& game, int alignment);
// The StatusNames element of the dead, a soul or the lost; 0 for every other condition.
int DeathConditionName(int status);

// HitPointTrendMark of the member at a party position: "-" poisoned or losing hit points to
// items, "+" gaining, else a blank.
std::string HitPointTrendMark(const Game& game, int position);

// Writes the member's name, alignment mark (when alignments are used), class, armour class,
// trend mark, hit points and maximum on a text row, in the text colour in force.
void WriteMemberLine(Game& game, int position, int row);

// Derives the combat values, then draws member k on row ControlArray element 15 + k, with its
// condition while the party is in the labyrinth.
void HYOJI(Game& game);

// Refreshes the hit points, trend marks and death conditions of HYOJI's lines at row 15 + k,
// unless the display mode hides the party.
void HYOJI1(Game& game);

// Draws the member names alone, member k on row ControlArray element 15 + 2k.
void HYOJI6(Game& game);

}  // namespace tavro
