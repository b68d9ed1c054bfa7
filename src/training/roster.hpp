// The roster's management menu and the class change it offers.
#pragma once

namespace tavro {

struct Game;

// Where the class change hands back: the management menu as it stands, or the sheet drawn
// afresh under it.
enum class ManagementReturn { kMenu, kSheet };

// The class change of the character in the record, chosen from the classes open to it.
ManagementReturn ChangeClass(Game& game, int record);

}  // namespace tavro
