// The floor editor's cell line: where the cursor stands and what its square holds.
#include "maker/cell_info_line.hpp"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/grid_text.hpp"
#include "scenario/game.hpp"
#include "scenario/name_table.hpp"

namespace tavro {

namespace {

constexpr int kCoordinateColour = 7;
constexpr int kDescriptionColour = 6;
constexpr int kLineRow = 1;
constexpr int kLineWidth = 45;
constexpr int kLastMonster = 359;
constexpr int kLastItem = 360;
constexpr int kAltarNameBytes = 16;

// A piece of the line and the column it starts at.
using Pieces = std::vector<std::pair<int, std::string>>;

// A number as an item of the line: sign position, every digit, one blank. Products such as
// a price are worked out without a bound, so a value read from a file never wraps.
std::string N(double value) { return PlainNumberText(value, Precision::kDisplay); }

// Division rounded down, as the parameters are read, also for values below 0.
int DivDown(int value, int divisor) {
  const int q = value / divisor;
  return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

struct Slot {
  int code = 0;
  int p1 = 0, p2 = 0, p3 = 0, p4 = 0;
  bool ToTown() const { return p1 == 0 && p2 == 0 && p3 == 0; }
};

class LineMaker {
 public:
  explicit LineMaker(Game& game) : game_(game) {}

  std::string Monster(int number) const {
    if (number < 0 || number > kLastMonster) return "";
    return game_.state.tables.monster_names.At(number, 0);
  }
  std::string Item(int number) const {
    if (number < 0 || number > kLastItem) return "";
    return game_.state.tables.item_names.At(number, 0);
  }
  // Floor message 1-9, or the tenth for 0 and 10.
  std::string Message(int number) const {
    if (number < 0 || number > kFloorMessageCount) return "";
    const int index = (number == 0 ? kFloorMessageCount : number) - 1;
    return ShownFloorMessage(game_.state.maker.floor_messages[static_cast<std::size_t>(index)]);
  }
  std::string Direction(int facing) const {
    return game_.state.names.direction_names[static_cast<std::size_t>(facing % 4)];
  }
  // The facings in which a square shows its content.
  std::string Facings(int code) const {
    if (code < 0) return "";
    if (code == 0 || code >= 15) return "全方向";
    if (code <= 4) return Direction(code - 1);
    if (code <= 8) return Direction(code - 5) + "と" + Direction(code - 4);
    if (code == 9) return "北と南";
    if (code == 10) return "東と西";
    return Direction(code - 11) + "と" + Direction(code - 10) + "と" + Direction(code - 9);
  }
  std::string Fountain(int effect) const {
    static const char* const kOthers[] = {"クラスが変化する", "年齢が変化する", "性格が変化する",
                                          "ＨＰが回復する",   "ＭＰが回復する", "状態が変化する"};
    if (effect >= 1 && effect <= 8) {
      return game_.state.names.ability_names[static_cast<std::size_t>(effect - 1)] + "度が変化する";
    }
    if (effect >= 9 && effect <= 14) return kOthers[effect - 9];
    return "";
  }

  Pieces Describe(const Slot& s, int floor) const;

 private:
  Game& game_;
};

// "n階 北へ n  東へ n": a warp's destination in the words most warps use.
std::string Destination(const Slot& s) { return N(s.p1) + "階 北へ" + N(s.p3) + " 東へ" + N(s.p2); }

std::string Riddle(const Slot& s) {
  const std::string right_and_wrong = N(DivDown(s.p2, 10)) + N(DivDown(s.p1, 10)) + N(s.p4) + N(s.p3);
  // The tests are on the whole parameters: a question in the tenth message whose right
  // answer lies east of column 0 shows its number as 0.
  const std::string question = s.p1 == 0 ? "10" : N(s.p1 % 10);
  const std::string answer = s.p2 == 0 ? "10" : N(s.p2 % 10);
  if (s.p1 == 0 && s.p2 == 0) return "10  10" + right_and_wrong;
  return question + answer + right_and_wrong;
}

std::string Alarm(int kind) {
  switch (kind) {
    case 0: return "常に不意打ち";
    case 1: return "透明以外は不意打ち";
    case 2: return "浮遊以外は不意打ち";
    case 3: return "透明または浮遊以外は不意打ち";
    default: return "透明および浮遊以外は不意打ち";
  }
}

std::string PictureSize(int size) {
  switch (size) {
    case 3: return "631X397";
    case 2: return "289X289";
    case 1: return "145X145";
    default: return "120X120";
  }
}

// A file number in upper-case hexadecimal; a value below 0 shows its two's complement, as a
// hexadecimal form of a whole number does.
std::string Hex(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
  return text;
}

Pieces LineMaker::Describe(const Slot& s, int floor) const {
  using namespace feature;
  switch (s.code) {
    case kElevator: return {{2, N(s.p1) + "階  - " + N(s.p2) + "階"}};
    case kPit: return {{10, "落とし穴"}};
    case kCaveIn: return {{10, "落盤"}};
    case kPoisonPool: return {{10, "毒の池"}};
    case kPoisonFog: return {{10, "毒の霧"}};
    case kMagicSeal: return {{2, s.p1 == 0 ? "その階すべて" : "その地点のみ"}};
    case kUpStairs:
    case kDownStairs:
      if (s.code == kUpStairs && floor == 1) return {{2, "街へ戻る"}};
      return {{8, "北へ" + N(s.p3)}, {18, "東へ" + N(s.p2)}};
    case kWarp:
    case kChute:
      if (s.ToTown()) return {{2, "街へ戻る"}};
      return {{2, N(s.p1) + "階"}, {14, "北へ" + N(s.p3)}, {22, "東へ" + N(s.p2)}};
    case kMonsterOnArrival:
    case kMonsterOnSearch:
    case kMonsterUntilLeft:
    case kMonsterOnce:
      return {{2, Monster(s.p1) + "  " + N(s.p2) + N(s.p3) + N(s.p4) + (s.code == kMonsterOnce ? " 一度" : "")}};
    case kMonsterWithoutItem:
    case kMonsterWithItem:
      return {{2, Monster(s.p1) + "  " + N(s.p2) + N(s.p4) + (s.code == kMonsterWithoutItem ? " 無" : " 有")}};
    case kItem: return {{2, Item(s.p1)}};
    case kItemForSaleHidden:
    case kItemForSaleNamed:
    case kItemForSaleUnidentified: {
      const char* const naming = s.code == kItemForSaleHidden  ? "  非表示"
                                 : s.code == kItemForSaleNamed ? "  確定名"
                                                               : "  不確定名";
      return {{2, Item(s.p1) + "  " + N(10000.0 * s.p2 + 100.0 * s.p3 + s.p4) + naming}};
    }
    case kWarpWithoutItem:
      if (s.ToTown()) return {{2, Item(s.p4) + " 無いと 街へ戻る"}};
      return {{2, Item(s.p4) + " 無 " + Destination(s)}};
    case kWarpWithItem:
      if (s.ToTown()) return {{2, Item(s.p4) + " 有ると 街へ戻る"}};
      return {{2, Item(s.p4) + " 有 " + Destination(s)}};
    case kWarpForFee:
      if (s.ToTown()) return {{2, N(1000.0 * s.p4) + "GOLD    街へ戻る"}};
      return {{2, N(1000.0 * s.p4) + "GOLD   " + Destination(s)}};
    case kWarpIfTwoOrMore:
      if (s.ToTown()) return {{2, "二人以上で街へ戻る"}};
      return {{2, "二人以上で " + N(s.p1) + "階" + "北へ" + N(s.p3) + " 東へ" + N(s.p2)}};
    case kWarpByHighestLevel:
    case kWarpByLowestLevel: {
      const std::string level = (s.code == kWarpByHighestLevel ? "最高" : "最低") + N(s.p4) + "レベ ル ";
      if (s.ToTown()) return {{2, level + "   街へ戻る"}};
      return {{2, level + Destination(s)}};
    }
    case kAltar:
      return {{2, CutName(Item(s.p2), kAltarNameBytes) + "  " + CutName(Item(s.p3), kAltarNameBytes)}};
    case kFountain: return {{10, Fountain(s.p1)}};
    case kMessage: return {{2, Message(s.p1)}, {32, Facings(s.p2)}};
    case kPicture:
      return {{2, N(s.p1) + "  (" + Hex(s.p1) + "G.BMP)"}, {20, PictureSize(s.p3)}, {32, Facings(s.p2)}};
    case kMessageFile: return {{2, N(s.p1) + "  (" + Hex(s.p1) + "C.DAT)"}, {32, Facings(s.p2)}};
    case kRiddle: return {{2, Riddle(s)}};
    case kAlarm: return {{2, Alarm(s.p1)}};
    default: return {};  // floor, rock, spinner, dark zone, swamp, random monster, unassigned
  }
}

}  // namespace

void ShowCellInfoLine(Game& game) {
  auto& screen = game.screen();
  const MakerState& maker = game.state.maker;
  screen.SetTextColour(kCoordinateColour);
  PrintAt(screen, 9, 0, NumberField(maker.edit_cursor_y, 2) + " " + NumberField(maker.edit_cursor_x, 2));
  screen.SetTextColour(kDescriptionColour);
  if (maker.cell_info_mode != cell_info::kFeatures) return;
  PrintBlanksAt(screen, 0, kLineRow, kLineWidth);

  const MapCells& map = game.state.tables.map_cells;
  const int x = maker.edit_cursor_x;
  const int y = maker.edit_cursor_y;
  const int slot = maker.edit_slot;
  Slot s;
  s.code = FeatureCodeAt(map, x, y, slot);
  s.p1 = FeatureParameter(map, x, y, slot, 1);
  s.p2 = FeatureParameter(map, x, y, slot, 2);
  s.p3 = FeatureParameter(map, x, y, slot, 3);
  s.p4 = FeatureParameter(map, x, y, slot, 4);
  for (const auto& [column, text] : LineMaker(game).Describe(s, maker.edit_floor)) {
    PrintAt(screen, column, kLineRow, text);
  }
}

}  // namespace tavro
