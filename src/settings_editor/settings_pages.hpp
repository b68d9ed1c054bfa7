// The group pages of the settings editor, each entered from SYSTM's menu and left back to it.
#pragma once

#include "settings_editor/editor_page.hpp"

namespace tavro {

struct Game;

namespace settings_editor {

// Items 5 and 6: the class editor on the page that EditorState::class_page names.
void EditClasses(Game& game, EditorState& state);
// Item 7: the abilities in use, their maxima and (item 4 there) the modifier pages.
void EditAbilityValues(Game& game, EditorState& state);
// Item 8: races in use and each race's rules.
void EditRaces(Game& game, EditorState& state);
// Item 9: alignments and mixed parties.
void EditAlignmentRules(Game& game);
// Item A: sexes and their ability modifiers.
void EditSexRules(Game& game);
// Item D: the thirty treasure ranks.
void EditTreasureRanks(Game& game, EditorState& state);
// Item E: the fifteen chest trap kinds.
void EditChestTraps(Game& game);
// Items F, G and H: the shop, the inn and the temple.
void EditShopPrices(Game& game);
void EditInnSettings(Game& game);
void EditTempleSettings(Game& game);

}  // namespace settings_editor
}  // namespace tavro
