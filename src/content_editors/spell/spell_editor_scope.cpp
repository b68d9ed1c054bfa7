// The target scope of a spell: the friendly choice (the caster, one member, everyone) and the
// hostile one (one monster, one group, all monsters).
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/spell/spell_editor_screens.hpp"

namespace tavro {

namespace {

std::optional<int> ScopeKey(const std::string& key) { return DigitKey(key, 1, 3); }

}  // namespace

// The three friendly choices divide their band at y 108 and 162, gaps included.
void SpellEditor::ChooseFriendlyScope() {
  ClearSpellSidePanel();
  DrawFramedBox(screen(), 408, 60, 504, 102);
  DrawFramedBox(screen(), 408, 114, 504, 156);
  DrawFramedBox(screen(), 408, 168, 504, 210);
  PrintAt(screen(), 49, 4, "1     本人");
  PrintAt(screen(), 49, 7, "2     個人");
  PrintAt(screen(), 49, 10, "3     全員");
  Say(19, 22, kQuestionText, "効果の対象はどれにしますか ?");
  const Answer scope = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 408 || x > 504 || y < 60 || y > 210) return std::nullopt;
        if (y < 108) return 1;
        return y > 162 ? 3 : 2;
      },
      ScopeKey);
  state_.chosen_value = scope.value;
  state_.input_by_key = scope.by_key;
}

// The hostile choices take a click on a box only.
void SpellEditor::ChooseHostileScope() {
  for (int n = 1; n <= 3; ++n) DrawFramedBox(screen(), 408, 54 * n + 8, 584, 54 * n + 46);
  Say(49, 4, kFieldText, "1  モンスター１匹");
  Say(49, 7, kFieldText, "2  モンスター１グループ");
  Say(49, 10, kFieldText, "3  モンスター全部");
  Say(19, 22, kQuestionText, "効果の対象はどれにしますか ?");
  const Answer scope = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 408 || x > 584 || y < 62 || y > 208) return std::nullopt;
        for (int n = 1; n <= 3; ++n) {
          if (54 * n + 7 < y && y < 54 * n + 47) return n;
        }
        return std::nullopt;
      },
      ScopeKey);
  state_.chosen_value = scope.value;
  state_.input_by_key = scope.by_key;
}

}  // namespace tavro
