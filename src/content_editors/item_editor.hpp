// ITEM: the scenario maker's item editor.
#pragma once

namespace tavro {

struct Game;

// Not built yet: a stand-in that returns at once, changing nothing. The item editor replaces it.
void ITEM(Game& game);

}  // namespace tavro
