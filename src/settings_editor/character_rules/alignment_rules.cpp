// Alignments and mixed parties (group 9 of the settings menu).
#include "scenario/game.hpp"
#include "settings_editor/settings_pages.hpp"
#include "settings_editor/yes_no_page.hpp"

namespace tavro::settings_editor {

namespace {

// The alignment code written for each existing character when alignments are switched on.
constexpr int kNeutral = 2;

// Switching alignments on makes every character that exists neutral; sex, race and class stay.
void MakeCharactersNeutral(ScenarioTables& tables) {
  for (int r = 0; r < kCharacterCount; ++r) {
    // Slots with status 0 or below count as empty and are not touched.
    if (tables.characters.Get(r, character_field::kStatus) > 0) {
      tables.characters.Set(r, character_field::kAlignment, kNeutral);
    }
  }
}

void AskMixedAlignments(Game& game) {
  auto& settings = game.state.tables.settings;
  game.screen().Clear();
  PrintText(game, 26, 8, kTextWhite, "性格が異なるキャラクターが");
  PrintText(game, 24, 9, kTextWhite, "同一パーティーに混在できますか ?");
  PrintText(game, 33, 16, kTextYellow,
            settings.Get(setting::kMixedAlignments) == 1 ? "現在  Yes" : "現在  No");
  DrawChoiceBox(game, 224, 210, 312, 240);
  DrawChoiceBox(game, 328, 210, 416, 240);
  PrintText(game, 32, 12, kTextYellow, "Yes          No");
  for (;;) {
    const Answer a = WaitAnswer(game);
    YesNo answer = YesNoKey(a);
    // A click anywhere in the band picks a side by x 320, so the gap at x 313-327 still answers;
    // keys are read through YesNoKey.
    if (a.ClickIn({224, 210, 416, 240})) answer = a.x > 320 ? YesNo::kNo : YesNo::kYes;
    if (answer == YesNo::kNeither) continue;
    settings.Set(setting::kMixedAlignments, answer == YesNo::kYes ? 1 : 0);
    return;
  }
}

}  // namespace

void EditAlignmentRules(Game& game) {
  auto& tables = game.state.tables;
  auto& settings = tables.settings;
  YesNoPage page;
  page.question = "善悪の性格を使用しますか ?";
  page.now_yes = settings.Get(setting::kAlignments) == 1;
  // Answering No also clears the mixed-party flag, so it can never stay on without alignments.
  if (AskYesNoPage(game, page) == YesNo::kNo) {
    settings.Set(setting::kAlignments, 0);
    settings.Set(setting::kMixedAlignments, 0);
    return;
  }
  // Characters are made neutral only when alignments go from off to on; if alignments were already
  // on, the existing ones stay.
  if (settings.Get(setting::kAlignments) != 1) {
    MakeCharactersNeutral(tables);
    settings.Set(setting::kAlignments, 1);
  }
  AskMixedAlignments(game);
}

}  // namespace tavro::settings_editor
