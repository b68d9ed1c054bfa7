// The dialogs of a monster's gaze and of its companion monster with the companion's chance.
#include <array>
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"
#include "content_editors/monster/monster_list.hpp"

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

std::optional<int> GazeAt(int x, int y) {
  if (y < 396) return std::nullopt;
  for (const GazeBox& box : kGazeBoxes) {
    if (x >= box.click_from && x <= box.click_to) return static_cast<int>(box.kind);
  }
  return std::nullopt;
}

// Keys "0"-"3" name the boxes by their place.
std::optional<int> GazeOfKey(const std::string& key) {
  const auto position = DigitKey(key, 0, static_cast<int>(kGazeBoxes.size()) - 1);
  if (!position) return std::nullopt;
  return static_cast<int>(kGazeBoxes[static_cast<std::size_t>(*position)].kind);
}

void AskJointChance(MonsterEditor& editor) {
  editor.screen().Clear();
  PrintInColour(editor, kMonsterQuestionColumn, 7, kPromptColour, "他のモンスターを伴って出現する確率は ?");
  // A generated scenario may hold more than 100; it is shown as it stands.
  PrintInColour(editor, kMonsterQuestionColumn, 9, kSheetColour,
                "現在は " + PlainNumberText(editor.Get(monster::kCompanionChance)));
  editor.Set(monster::kCompanionChance, ChooseWholeNumber(editor.game, 0, 100, editor.entry_by_key, 51, 7));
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
  editor.Set(monster::kGaze, WaitForAnswer(editor.game, GazeAt, GazeOfKey).value);
}

void EditJointAppearance(MonsterEditor& editor) {
  const auto& names = editor.tables().monster_names;
  const auto companion = PickMonsterOnListPages(editor, PickMode::kCompanion, [&] {
    const int current = editor.Get(monster::kCompanion);
    PrintAt(editor.screen(), 13, 22,
            "現在は " + (current >= 0 && current < kMonsterCount ? names.At(current, 0) : ""));
    PrintInColour(editor, 13, 21, kPromptColour, "他のどのモンスターを伴って出現しますか ?");
  });
  // "戻る" ends the field with nothing written.
  if (!companion) return;
  editor.Set(monster::kCompanion, *companion);
  AskJointChance(editor);
}

}  // namespace tavro
