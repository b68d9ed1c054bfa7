// The tavern's pieces: the joinable rule, the roster lists that become buttons and back, and
// the two dialogs that change the party.
#pragma once

namespace tavro {

struct Game;
struct ScenarioTables;

// A roster record that may join: exactly well, in town and not in the party.
bool Joinable(const ScenarioTables& tables, int record);
// The record of the k-th joinable character (k from 1) in roster order, or -1.
int JoinableRecord(const ScenarioTables& tables, int k);

// ListJoinableCharacters: a numbered box around each waiting character's name, keys "1"-"9"
// then "A"-"K". Returns JoinableCount.
int ListJoinableCharacters(Game& game);
// EraseJoinableCharacters: takes those boxes and keys away again, the names staying at column
// 2. Returns JoinableCount.
int EraseJoinableCharacters(Game& game);
// ErasePartyNameBoxes: takes the removal dialog's member boxes and numbers away.
void ErasePartyNameBoxes(Game& game);

// How a dialog of the tavern menu ended: the party changed (a full redraw follows), the
// player backed out (the menu is drawn again), or nothing could be done (the menu's wait goes
// on).
enum class DialogEnd { kChanged, kCancelled, kNothingToDo };

// AddPartyMember: picks a waiting character and appends it, under the good-and-evil rule.
DialogEnd AddPartyMember(Game& game);
// RemovePartyMember: picks a member (the only one without asking) and sends it back to town.
DialogEnd RemovePartyMember(Game& game);

}  // namespace tavro
