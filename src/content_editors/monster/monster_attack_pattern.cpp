// The chooser of a monster's attack pattern among the 28 rows of weights.
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"
#include "content_editors/monster/monster_sheet.hpp"

namespace tavro {

namespace {

// Row v (1-10) of the table: text on row 2v + 3, boxes from y 36v + 52 to 36v + 71. Column 1
// holds patterns 0-9, columns 2 and 3 (rows 1-9) patterns 10-18 and 19-27.
constexpr int kTableRows = 10;
constexpr int kShortColumnRows = 9;
constexpr int kColumnText[3] = {5, 30, 55};
constexpr int kColumnBox[3] = {52, 252, 452};
constexpr int kBoxWidth = 152;

int BoxTop(int v) { return 36 * v + 52; }

std::string WeightsRun(const ScenarioTables& tables, int pattern) {
  const auto weight = [&](ActionKind kind) {
    return std::to_string(AttackPatternWeight(tables, pattern, kind));
  };
  return weight(ActionKind::kDirect) + "  :  " + weight(ActionKind::kSpell) + "  :  " +
         weight(ActionKind::kSpecial);
}

void DrawPatternTable(MonsterEditor& editor) {
  auto& screen = editor.screen();
  for (int v = 1; v <= kTableRows; ++v) {
    const int columns = v <= kShortColumnRows ? 3 : 1;
    for (int c = 0; c < columns; ++c) {
      DrawFramedBox(screen, kColumnBox[c], BoxTop(v), kColumnBox[c] + kBoxWidth, BoxTop(v) + 19);
    }
  }
  screen.DrawText(68, 54, 1, 1, kLabelColour,
                  "直接  呪文  特殊   　    直接  呪文  特殊   　    直接  呪文  特殊");
  screen.SetTextColour(kSheetColour);
  for (int v = 1; v <= kShortColumnRows; ++v) {
    const int row = 2 * v + 3;
    PrintAt(screen, kColumnText[0], row, std::to_string(v) + "    " + WeightsRun(editor.tables(), v - 1));
    PrintAt(screen, kColumnText[1], row,
            std::string(1, static_cast<char>('A' + v)) + "    " + WeightsRun(editor.tables(), v + 9));
    PrintAt(screen, kColumnText[2], row,
            std::string(1, static_cast<char>('J' + v)) + "    " + WeightsRun(editor.tables(), v + 18));
  }
  PrintAt(screen, kColumnText[0], 23, "A    0  :  3  :  3          （特殊攻撃 　ブレス・ゲイズ・仲間を呼ぶ）");
}

// The pattern of a click, or nothing. Columns are split halfway in the gaps between the
// boxes, so the key letters left of columns 2 and 3 select their row.
std::optional<int> PatternAt(int x, int y) {
  if (y < 88 || y > 431 || x < 52 || x > 604) return std::nullopt;
  for (int v = 1; v <= kTableRows; ++v) {
    if (y < BoxTop(v) || y > BoxTop(v) + 19) continue;
    if (x < 228) return v - 1;
    if (y > 396) return std::nullopt;  // the tenth row has column 1 only
    return x > 428 ? v + 18 : v + 9;
  }
  return std::nullopt;
}

}  // namespace

void ChooseAttackPattern(MonsterEditor& editor) {
  editor.screen().Clear();
  PrintInColour(editor, 12, 1, kPromptColour, "モンスターの攻撃パターンはどれにしますか ?");
  editor.screen().SetTextColour(kSheetColour);
  editor.screen().Print("      現在は ");
  ShowAttackPatternWeights(editor);
  DrawPatternTable(editor);
  editor.Set(monster::kAttackPattern,
             WaitForAnswer(editor.game, PatternAt, [](const std::string& key) {
               return ChoiceOfKey(key, kAttackPatternCount);
             }).value);
}

}  // namespace tavro
