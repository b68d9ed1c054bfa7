// The two scenario-composition pages' shared parts: the members' hit-chance formula, the
// combat dialogs of page two and the choice dialogs of page one.
#pragma once

#include <string>

#include "scenario/settings.hpp"
#include "settings_editor/editor_page.hpp"

namespace tavro {

struct Game;

namespace settings_editor {

// The three lines of the members' hit-chance formula that page two shows.
struct HitFormula {
  std::string level_line;    // the level's term and ability 0's
  std::string ability_line;  // the terms of abilities 4, 5 and 6
  std::string armour_line;   // the armour's term and the base
};
HitFormula MemberHitFormula(const SystemSettings& settings);

// The dialog of page two's item 2-14 or 16-20; it stores its answer at once.
void RunCombatDialog(Game& game, EditorState& state, int item);

// The word of a MapDisplayMode: 0 "無し", 5 "座標", 1 "一部", 2 "全体", 3 "詳細", any
// other "完全".
std::string MapDisplayModeText(int mode);

// Page one's choice dialogs, by the page's key: '6', '7', '9', 'F', 'I', 'J', 'K', 'M', 'N',
// 'P', and 'B' for the over-weight rule that follows the weight factor.
void RunCompositionChoice(Game& game, char key);

}  // namespace settings_editor
}  // namespace tavro
