// The maker's hand-offs to the editors and the menu after a floor's edit.
#include "maker/editor_hand_offs.hpp"

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "content_editors/item/item_editor.hpp"
#include "scenario/game.hpp"
#include "settings_editor/settings_menu.hpp"

namespace tavro {

namespace {

constexpr int kPromptColour = 7;
constexpr int kMenuColour = 6;
constexpr int kBoxLeft = 240;
constexpr int kBoxRight = 400;

}  // namespace

MakerPlace ShowFloorEndMenu(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  screen.SetTextColour(kPromptColour);
  PrintAt(screen, 32, 5, "どうしますか ?");
  game.control(ca::kMapMode) = 0;
  DrawFramedBox(screen, kBoxLeft, 147, kBoxRight, 195);
  DrawFramedBox(screen, kBoxLeft, 201, kBoxRight, 249);
  screen.SetTextColour(kMenuColour);
  PrintAt(screen, 28, 9, "1   他の階を修正する");
  PrintAt(screen, 28, 12, "2   ＭＥＮＵに戻る");
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const Number x = game.control(ca::kClickX);
      const Number y = game.control(ca::kClickY);
      if (x < kBoxLeft || x > kBoxRight) continue;
      if (y >= 147 && y <= 195) return MakerPlace::kChooseEditFloor;
      // The lower box is drawn down to y 249, but its last row chooses nothing.
      if (y >= 201 && y <= 248) return MakerPlace::kShowEditorMainMenu;
    } else if (answer.key == "1") {
      return MakerPlace::kChooseEditFloor;
    } else if (answer.key == "2") {
      return MakerPlace::kShowEditorMainMenu;
    }
  }
}

MakerPlace RunSystemSettingsEditor(Game& game) {
  SYSTM(game);
  return MakerPlace::kShowEditorMainMenu;
}

MakerPlace RunMonsterEditor(Game& game, MonsterEditor monster_editor) {
  game.screen().Clear();
  monster_editor(game);
  // The monster editor keeps a trap of its own for its pictures; errors in the maker go to
  // the maker's trap again.
  game.state.main.installed_trap = ErrorTrap::kEditor;
  return MakerPlace::kShowEditorMainMenu;
}

MakerPlace RunItemEditor(Game& game) {
  game.screen().Clear();
  ITEM(game);
  return MakerPlace::kShowEditorMainMenu;
}

}  // namespace tavro
