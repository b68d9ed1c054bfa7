// The monster's two pictures: the sheet's picture lines with the pictures themselves, and
// the dialog of the two picture numbers.
#include <string>

#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"
#include "content_editors/monster/monster_sheet.hpp"
#include "data_files/value_line.hpp"
#include "platform/error.hpp"

namespace tavro {

namespace {

constexpr int kPictureSize = 120;
constexpr int kPictureLeft = 518;
constexpr int kIdentifiedTop = 58;
constexpr int kUnidentifiedTop = 219;
constexpr int kIdentifiedLimit = 200;
constexpr int kUnidentifiedLimit = 80;

// Picture n is the file HexFileNumber(n) + "M.BMP": the name is made of hexadecimal digits
// only, so nothing a scenario holds reaches the path.
std::string PictureFileName(int number) { return HexFileNumber(number) + "M.BMP"; }

// The picture trap: in force only while one picture is loaded and drawn. Whatever fails
// there (a missing file, a file that is no picture) leaves the box empty, without a
// message, and the sheet goes on; every other error is the caller's.
void DrawMonsterPicture(MonsterEditor& editor, int number, int top) {
  try {
    Game& game = editor.game;
    const platform::Picture picture = platform::LoadBmp(game.files(), PictureFileName(number));
    game.screen().DrawPicture(picture, kPictureLeft, top, kPictureLeft + kPictureSize - 1,
                              top + kPictureSize - 1);
  } catch (const GameError&) {
    // Nothing is kept of a failed load, so the next picture loads as usual.
  }
}

// One picture line: the number right-aligned to end at column 68 and its file name, or
// "表示しない"; then the picture itself when the sheet draws pictures.
void ShowPictureLine(MonsterEditor& editor, int row, const char* label, int number, int width,
                     int top) {
  auto& screen = editor.screen();
  PrintAt(screen, 40, row, label);
  // A picture number below 1 (0, or a negative one no editor stores) shows no picture.
  if (number <= 0) {
    PrintAt(screen, 69, row, "表示しない");
    return;
  }
  PrintAt(screen, 69 - width, row,
          NumberField(number, width) + " (" + HexFileNumber(number) + "M.BMP)");
  if (editor.sheet_with_pictures && editor.Setting(setting::kMonsterPictures) != 0) {
    DrawMonsterPicture(editor, number, top);
  }
}

}  // namespace

void ShowMonsterPictureLines(MonsterEditor& editor) {
  auto& screen = editor.screen();
  const bool pictures_used = editor.Setting(setting::kMonsterPictures) == 1;
  screen.SetTextColour(pictures_used ? kSheetColour : kLockedColour);
  ShowPictureLine(editor, 22, "! 確定時のグラフィック", editor.Get(monster::kPicture), 3,
                  kIdentifiedTop);
  const bool unidentified_used = editor.Setting(setting::kMonsterUnidentifiedOff) == 0;
  screen.SetTextColour(pictures_used && unidentified_used ? kSheetColour : kLockedColour);
  ShowPictureLine(editor, 23, "? 不確定時のグラフィック", editor.Get(monster::kUnidentifiedPicture),
                  2, kUnidentifiedTop);
}

void EditMonsterPictureNumber(MonsterEditor& editor) {
  const bool identified = editor.field_number == 44;
  const MonsterField field = identified ? monster::kPicture : monster::kUnidentifiedPicture;
  const int limit = identified ? kIdentifiedLimit : kUnidentifiedLimit;
  for (;;) {
    ClearMonsterPromptRows(editor);
    PrintAt(editor.screen(), 23, kMonsterHintRow,
            "0 -" + PlainNumberText(limit) + "    表示しない場合は 0        （現在は" +
                PlainNumberText(editor.Get(field)) + ")");
    const TypedEntry entry =
        ReadMonsterEntry(editor, kMonsterHintColumn, kMonsterPromptRow, "何番のグラフィックを表示しますか ?  ");
    // A number beyond single precision is out of range like any other.
    if (const auto number = entry.WholeWithin(0, limit)) {
      editor.Set(field, *number);
      return;
    }
  }
}

}  // namespace tavro
