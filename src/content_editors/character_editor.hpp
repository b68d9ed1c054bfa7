// LOOK2: the scenario maker's character editor.
#pragma once

namespace tavro {

struct Game;

// Not built yet: a stand-in that returns at once, changing nothing (the record handed over in
// EditorParams element 8 stays as it is). The character editor replaces it.
void LOOK2(Game& game);

}  // namespace tavro
