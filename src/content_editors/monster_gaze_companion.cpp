// The dialogs of a monster's gaze and of its companion monster with the companion's chance.
#include <array>
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/monster_dialog_parts.hpp"
#include "content_editors/monster_dialogs.hpp"
#include "content_editors/monster_list.hpp"
#include "scenario/control_array.hpp"
#include "scenario/wait.hpp"

namespace tavro {

namespace {

// The four boxes in the order shown; the last two store paralysis (3) before
// petrification (2), as the battle reads the codes.
struct GazeBox {
  int left;
  int click_from;  // the bands meet, so a click in a gap counts for the band it is in
  int click_to;
  GazeKind kind;
};
constexpr std::array<GazeBox, 4> kGazeBoxes = {{
    {224, 224, 303, GazeKind::kNone},
    {320, 304, 400, GazeKind::kSleep},
    {416, 401, 500, GazeKind::kParalyse},
    {512, 501, 576, GazeKind::kPetrify},
}};

int GazeOfInput(MonsterEditor& editor, const WaitOutcome& input) {
  if (input.click) {
    const auto [x, y] = LastClick(editor);
    if (y < 396) return -1;
    for (const GazeBox& box : kGazeBoxes) {
      if (x >= box.click_from && x <= box.click_to) return static_cast<int>(box.kind);
    }
    return -1;
  }
  const int position = KeyValue(input.key);
  if (position == 0 && input.key != "0") return -1;
  return position < static_cast<int>(kGazeBoxes.size())
             ? static_cast<int>(kGazeBoxes[static_cast<std::size_t>(position)].kind)
             : -1;
}

void AskJointChance(MonsterEditor& editor) {
  editor.screen().Clear();
  PrintInColour(editor, kMonsterQuestionColumn, 7, kPromptColour, "他のモンスターを伴って出現する確率は ?");
  // A generated scenario may hold more than 100; it is shown as it stands.
  PrintInColour(editor, kMonsterQuestionColumn, 9, kSheetColour,
                "現在は " + PlainNumberText(editor.Get(monster::kCompanionChance)));
  editor.Set(monster::kCompanionChance, ChooseMonsterNumber(editor, 0, 100, editor.entry_by_key, 51, 7));
}

}  // namespace

void EditMonsterGaze(MonsterEditor& editor) {
  auto& screen = editor.screen();
  ClearMonsterPromptRows(editor);
  PrintBlanksAt(screen, 0, 21, 78);
  for (const GazeBox& box : kGazeBoxes) DrawFramedBox(screen, box.left, 396, box.left + 64, 431);
  screen.DrawText(208, 404, 1, 1, kLabelColour, "0   なし    1   眠り    2   麻痺    3   石化");
  PrintInColour(editor, kMonsterQuestionColumn, 21, kPromptColour,
                "モンスターのゲイズの効果はどれにしますか ?");
  for (;;) {
    const int gaze = GazeOfInput(editor, WaitKeyOrClick(editor.game));
    if (gaze >= 0) {
      editor.Set(monster::kGaze, gaze);
      return;
    }
  }
}

void EditJointAppearance(MonsterEditor& editor) {
  const auto& names = editor.tables().monster_names;
  for (;;) {
    ShowMonsterListPage(editor, PickMode::kCompanion);
    const int companion = editor.Get(monster::kCompanion);
    PrintAt(editor.screen(), 13, 22,
            "現在は " + (companion >= 0 && companion < kMonsterCount ? names.At(companion, 0) : ""));
    PrintInColour(editor, 13, 21, kPromptColour, "他のどのモンスターを伴って出現しますか ?");
    const ListPick pick = PickMonsterOnListPage(editor, PickMode::kCompanion);
    switch (pick.outcome) {
      case ListPick::Outcome::kNextPage:
        continue;
      case ListPick::Outcome::kBack:
        return;  // the field ends with nothing written
      case ListPick::Outcome::kPicked:
        editor.Set(monster::kCompanion, pick.row);
        AskJointChance(editor);
        return;
    }
  }
}

}  // namespace tavro
