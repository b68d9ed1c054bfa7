// The camp's own routines: its input, its exits and the services that come back to its start.
#pragma once

#include <optional>
#include <string>

#include "camp/camp.hpp"

namespace tavro {

struct Game;

// What a key or a click in the camp menu asks for. Choices 0-9 are the menu items, 10 the
// "#" item (quit without saving).
struct CampInput {
  enum class Kind { kIgnored, kChoice, kBackToMaker, kHelp };
  Kind kind = Kind::kIgnored;
  int choice = 0;
  bool operator==(const CampInput&) const = default;
};
inline constexpr int kCampQuitChoice = 10;

// The camp menu's click areas, tested in their fixed order with inclusive bounds; the rows of
// the bottom-right resume box and of the "#" item have no lower end.
CampInput CampClick(int x, int y, bool test_play);
CampInput CampKey(const std::string& key, bool test_play);

// Writes into every member's record the floor (CurrentFloor) and the square and facing where
// the party stands: where a later search finds them.
void MarkMembersWhereLeft(Game& game);
// Fields 0-34 of all eight BattleMembers rows cleared, as the party is dissolved.
void ClearMemberRows(Game& game);

// Disband (3), save and suspend (6) or quit without saving (10) after a YES/NO question.
// Nothing when the answer is NO: the camp starts again.
std::optional<CampExit> ConfirmCampExit(Game& game, int choice);

// What the camp does after the character menu: the rock, the wipe, the town, or nothing
// when the party still stands in the labyrinth.
std::optional<CampExit> AfterCharacterMenu(Game& game);

// The services of the camp; each ends where the camp starts again.
void ReorderParty(Game& game);
void SearchLostCharacters(Game& game);
void ShareGoldInCamp(Game& game);
void ShowMoveClickHelp(Game& game);

}  // namespace tavro
