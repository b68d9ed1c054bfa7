// The edit PIN: its rules, its prompt, its check when a scenario is opened for modification
// and its change from the maker's main menu.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "places/maker_place.hpp"

namespace tavro {

struct Game;

// The four lines of PIN rules in yellow, left in text colour 6.
void ShowPinRules(Game& game);

// The PIN that a typed reply gives: the first eight bytes of its item read as a number (0
// when they begin with none), rounded half to even. Nothing when that is negative, above
// 99,999,999 or not finite, which no PIN can be.
std::optional<std::int32_t> PinOfReply(const std::string& item);

// "暗証番号は ?  " at column 29 of row 11 in white; a reply that gives no PIN is blanked and
// asked again. Returns the new PIN (0 = none).
std::int32_t AskPin(Game& game);

// The end of the character file at the maker's load: a scenario with a PIN asks for it. A
// reply that matches shows "ＯＫ" and sets ScenarioPin; one that does not (or gives no PIN)
// shows "違います !" for a second and leaves the maker for the first menu. A scenario without
// a PIN sets ScenarioPin to 0. Then the checks.
MakerPlace FinishCharacterFileInEditor(Game& game);

// ChangePin: the rules and the prompt on a cleared window; the reply replaces ScenarioPin.
MakerPlace ChangePin(Game& game);
// Its save at once: "しばらくお待ち下さい", the scenario and character files, the main menu.
MakerPlace SaveChangedPin(Game& game);

}  // namespace tavro
