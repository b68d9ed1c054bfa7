// The maker's load of a scenario for modification: its scenario and character files read,
// lowered and checked, and the maker's two small conversions.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "places/maker_place.hpp"

namespace tavro {

struct Game;
struct GameState;

// The load's screen over the first menu's slot grid, then the scenario file (items 1-19,
// then the rest its layout has) and the character file, each read from blank tables. It
// goes on at the character file's end, where the maker asks the PIN.
MakerPlace LoadScenarioForEditing(Game& game);
// The end of the scenario file, normal or after its core items: the character file, under
// "-C2.DAT" when that exists (11 items), else "-C.DAT" (7 items).
MakerPlace FinishOldSystemFileInEditor(Game& game);

// The PIN of the scenario just read, from its PinWords; nothing when both words are 0.
std::optional<std::int32_t> LoadedScenarioPin(const GameState& state);

// After the PIN: the tables lowered, ClassExpFactor rebuilt, the character file checked
// against the scenario file, the floor access snapshot taken, old spell costs and the growth
// setting converted; then the maker's main menu, or the mismatch and the slot screen.
MakerPlace LowerAndCheckLoadedScenario(Game& game);

// "  ＤＡＴＡが違います  " for a second, then the slot screen for a new scenario.
MakerPlace ReportEditorDataMismatch(Game& game);

// "しばらくお待ち下さい" at column 30 of row 15 in the text colour in force.
void ShowPleaseWait(Game& game);

// Runs a step of the load: a file whose content cannot be read as its layout's values (a
// number item that is no number, a value beyond the tables' range) does not belong to a usable
// scenario, so it is a data mismatch rather than the end of the program. Errors of the file
// service go on to the maker's error trap.
MakerPlace ReadingScenarioData(Game& game, const std::function<MakerPlace()>& step);

// Whether an error is the file service's (a missing or short file, a failed write) rather
// than a file's content that cannot be read as the layout's values.
bool FileServiceError(int error_number);

}  // namespace tavro
