// The activities the guild's menu starts; each returns when the menu is to be drawn afresh.
#pragma once

namespace tavro {

struct Game;

// Character creation on a free record, with the provisional name (the record's number)
// instead of a typed one when asked.
void CreateCharacter(Game& game, int record, bool provisional_name);

// The roster list, with the management of one character at a time.
void ShowRoster(Game& game);

// The experience each class needs for levels 2-20 and beyond, one page per eight classes.
void ShowExperienceTable(Game& game);

// Asks first; after a yes every character is deleted and the party dissolved, the record
// slots keeping their floor flags.
void DeleteAllCharacters(Game& game);
// Asks first; after a yes no floor is visited, no once-only monster beaten, the shop holds its
// initial stock, and every character is deleted as above.
void StartGameAnew(Game& game);

}  // namespace tavro
