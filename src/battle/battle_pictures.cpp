// The battle's pictures and the notice of a missing monster picture.
#include "battle/battle_pictures.hpp"

#include "battle/battle.hpp"
#include "data_files/value_line.hpp"
#include "magic/spell_rules.hpp"
#include "platform/error.hpp"
#include "scenario/control_array.hpp"
#include "scenario/monsters.hpp"
#include "scenario/settings.hpp"

namespace tavro {

namespace {

constexpr int kMonsterPictureSize = 120;
constexpr int kNoticeColour = 15;

// The errors by which a picture file is missing. The loader reports a file that exists but
// is no picture it can draw as kPictureUnreadable, which is not a missing file.
bool MissingFile(int error) {
  return error == err::kFileNotFound || error == err::kDriveNotReady ||
         error == err::kPictureMissing;
}

// The top left corner of a group's picture: groups 0 and 2 on the left, 1 and 3 on the right.
int CornerX(int group) { return group % 2 == 0 ? 10 : 510; }
int CornerY(int group) { return group < 2 ? 10 : 150; }

// The notice that stands in a group's corner instead of its missing picture.
void ShowMissingPictureNotice(Game& game, int group, int picture) {
  const int x0 = (group % 2) * 530 + 16;
  const int y0 = (group / 2) * 126 + 72;
  auto& screen = game.screen();
  screen.DrawText(x0 - 8, y0 - 18, 1, 1, kNoticeColour, "Graphic Data");
  screen.DrawText(x0 + 8, y0, 1, 1, kNoticeColour, "No." + JoinedNumberText(picture));
  screen.DrawText(x0, y0 + 18, 1, 1, kNoticeColour, "Not Found");
}

}  // namespace

PictureLoad DrawBattlePicture(Game& game, const std::string& file, int x, int y, int size) {
  return DrawBattlePicture(game, file, x, y, size, size);
}

PictureLoad DrawBattlePicture(Game& game, const std::string& file, int x, int y, int width, int height) {
  try {
    const platform::Picture picture = platform::LoadBmp(game.files(), file);
    game.screen().DrawPicture(picture, x, y, x + width - 1, y + height - 1);
    return PictureLoad::kDrawn;
  } catch (const GameError& error) {
    return MissingFile(error.number()) ? PictureLoad::kMissing : PictureLoad::kUnreadable;
  }
}

void ShowMonsterPicture(Battle& battle) {
  const int group = battle.values.picture_group;
  if (battle.tables().settings.Get(setting::kMonsterPictures) == 0) return;
  if (battle.control(ca::kMonsterPictures) <= group) return;
  const int kind = GroupMonster(battle.game, group);
  const MonsterField field = battle.state().group_unidentified.Cell(group) == 0
                                 ? monster::kPicture
                                 : monster::kUnidentifiedPicture;
  const int picture = battle.tables().monsters.Get(kind, field);
  // 0 is no picture. A number below 0 names no file; the picture trap passes over any error
  // of this routine, so the group simply has no picture and no notice.
  if (picture <= 0) return;
  // A picture number is made of hexadecimal digits only, so nothing a scenario holds reaches
  // the path.
  const PictureLoad load = DrawBattlePicture(battle.game, HexFileNumber(picture) + "M.BMP",
                                             CornerX(group), CornerY(group), kMonsterPictureSize);
  if (load == PictureLoad::kMissing) ShowMissingPictureNotice(battle.game, group, picture);
}

}  // namespace tavro
