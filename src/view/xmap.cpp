// XMAP: the two-dimensional floor map: set-up, grid numbers, the sweep over the cells with
// their visited marks, edges and letters, then the legend, the position texts, the position
// marker and the effect indicator row.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "common/wait.hpp"
#include "scenario/terms.hpp"
#include "view/map_marks.hpp"
#include "view/number_field.hpp"
#include "view/party_sight.hpp"
#include "view/saved_value.hpp"
#include "view/view_tables.hpp"
#include "view/views.hpp"

namespace tavro {
namespace {

constexpr int kYellowText = 6;
constexpr int kYellow = 13;
constexpr int kWhite = 15;
constexpr int kMagenta = 7;
constexpr int kBlack = 0;
constexpr int kLegendColumn = 57;
// The locating rules of a floor.
constexpr int kLocateFreely = 0;
constexpr int kCoordinatesNoMap = 1;
constexpr int kNoLocating = 2;

struct TextAnchor {
  int column, row;
};

// The wall codes of a floor's edges as the sweep reads them. Each edge borders two squares
// and a packed read costs two divisions, so an edge read for one square is kept for the
// square across it; an edge is still first read where the sweep first needs it.
class EdgeCodes {
 public:
  explicit EdgeCodes(const MapCells& map) : map_(map) {}

  int At(int x, int y, int direction) {
    std::optional<int>& code = codes_[Index(x, y, direction)];
    if (!code) {
      code = EdgeWall(map_, x, y, direction);
      const Square across = Neighbour({x, y}, direction);
      codes_[Index(across.x, across.y, TurnAbout(direction))] = code;
    }
    return *code;
  }

 private:
  static std::size_t Index(int x, int y, int direction) {
    return static_cast<std::size_t>((y * kGridSize + x) * 4 + direction);
  }

  const MapCells& map_;
  std::array<std::optional<int>, kGridSize * kGridSize * 4> codes_{};
};

// One drawing of the map, with the values its set-up works out.
class FloorMap {
 public:
  explicit FloorMap(Game& game)
      : game_(game), tables_(game.state.tables), screen_(game.screen()) {}

  void Draw() {
    const view::SavedValue map_mode(game_.control(ca::kMapMode));
    if (TestPlay()) game_.control(ca::kMapMode) = view::kMapModeStoredDarkness;
    if (LocatingRule() != kNoLocating || TestPlay()) DrawMap();
  }

 private:
  bool TestPlay() { return game_.control(ca::kTestPlay) > 0; }
  bool MapKey() { return game_.control(ca::kMapKeyDrawing) == 1; }
  // Above 0 while a map spell keeps the map on screen; 99 throughout a test play's call.
  bool ContinuousMap() { return game_.control(ca::kMapMode) > 0; }
  bool OneOffMap() { return game_.control(ca::kMapMode) == 0 && !TestPlay(); }
  // Compared as it is stored, as the first-person view and the labyrinth screen compare it: a
  // value beyond a whole number's range is none of the three rules, not the number error.
  Number LocatingRule() { return tables_.floor_settings[floor_setting::kLocating]; }

  int Detail() {
    int detail = MapDisplayLevelOf(MapDisplayMode(tables_));
    const int spell = ToInteger(game_.control(ca::kMapSpellDetail));
    if (spell > 0) detail = spell == 3 ? 4 : spell;
    return detail;
  }

  void DrawMap() {
    floor_ = FloorOf(tables_.party.Get(party_field::kFloorFacing));
    detail_ = Detail();
    if ((detail_ < 2 || LocatingRule() == kCoordinatesNoMap) && !TestPlay()) {
      screen_.Clear();
      PrintPositionTexts({34, 16});
      FirstExit();
      return;
    }
    light_kind_ = TestPlay() ? 3 : view::LightKind(tables_);
    screen_.SetTextColour(kYellowText);
    if (TestPlay()) {
      screen_.FillBox(19, 36, 338, 395, kBlack);
    } else {
      screen_.Clear();
    }
    if (!ContinuousMap() || TestPlay()) PrintGridNumbers();
    EdgeCodes edges(tables_.map_cells);
    for (int y = 0; y < kGridSize; ++y) {
      for (int x = 0; x < kGridSize; ++x) DrawCell(x, y, edges);
    }
    PrintLegend();
    PrintPositionTexts({54, game_.control(ca::kMapMode) == 0 ? 8 : 17});
    if (!((detail_ > 1 || TestPlay()) && LocatingRule() == kLocateFreely)) {
      FirstExit();
      return;
    }
    DrawPositionMarker();
    if (OneOffMap()) {
      WAT(game_);
      screen_.Clear();
      return;
    }
    view::PrintEffectIndicators(game_, 1, 49, 6);
  }

  void FirstExit() {
    WAT(game_);
    screen_.Clear();
  }

  void PrintAt(int column, int row, const std::string& text) {
    screen_.Locate(column, row);
    screen_.Print(text);
  }

  void PrintGridNumbers() {
    for (int k = 0; k < kGridSize; ++k) {
      const std::string row_number = view::TwoDigitField(19 - k);
      const std::string column_number = view::TwoDigitField(k);
      PrintAt(0, k + 2, row_number);
      if (game_.control(ca::kTestPlay) < 3) PrintAt(43, k + 2, row_number);
      PrintAt(2 * k + 2, 1, column_number);
      PrintAt(2 * k + 2, 22, column_number);
    }
  }

  // Darkness is hidden under the map spell and in the map view mode, unless a light that
  // lights darkness burns; the map key and test play always show it.
  bool DarknessHidden() {
    return !MapKey() && (light_kind_ <= 1 || light_kind_ == 3) &&
           tables_.party.Get(party_field::kTimedLight) < 15001 && !TestPlay();
  }

  void DrawCell(int x, int y, EdgeCodes& edges) {
    const int base_x = 16 * x;
    const int base_y = 18 * (21 - y);
    const bool visited = Visited(tables_.visited, floor_, x, y);
    if (TestPlay()) {
      if (visited) screen_.FillBox(base_x + 26, base_y + 8, base_x + 27, base_y + 9, kMagenta);
    } else if (!visited) {
      if (detail_ < 3) return;
    } else if (!ContinuousMap()) {
      screen_.SetPoint(base_x + 27, base_y + 9, kWhite);
      screen_.SetPoint(base_x + 27, base_y + 10, kWhite);
      screen_.SetPoint(base_x + 28, base_y + 9, kWhite);
      screen_.SetPoint(base_x + 28, base_y + 10, kWhite);
    }
    // A square hidden by darkness in its first slot has its second slot left unread.
    const int first = FeatureCodeAt(tables_.map_cells, x, y, 0);
    if (first == feature::kDark && DarknessHidden()) return;
    const std::array<int, 2> features = {first, FeatureCodeAt(tables_.map_cells, x, y, 1)};
    if (features[1] == feature::kDark && DarknessHidden()) return;

    const bool true_view = light_kind_ > 2;
    for (const auto& [side, direction] :
         {std::pair{view::kWestSide, kWest}, std::pair{view::kEastSide, kEast},
          std::pair{view::kSouthSide, kSouth}, std::pair{view::kNorthSide, kNorth}}) {
      view::DrawMapSide(screen_, base_x, base_y, side, edges.At(x, y, direction), true_view);
    }
    DrawLetters(features, base_x, base_y, visited);
  }

  void DrawLetters(const std::array<int, 2>& features, int base_x, int base_y, bool visited) {
    if (!TestPlay() && MapKey() && detail_ < 4 && !visited) return;
    for (int slot = 0; slot < 2; ++slot) {
      const int code = features[static_cast<std::size_t>(slot)];
      view::LetterSet set = view::LetterSet::kCore;
      if (TestPlay()) {
        set = MapKey() ? view::LetterSet::kReduced : view::LetterSet::kFull;
      } else if (MapKey() && detail_ >= 5) {
        set = view::LetterSet::kReduced;
      }
      const std::string_view letter = view::FeatureLetter(code, set);
      if (!letter.empty()) screen_.DrawText(base_x + 20 + 8 * slot, base_y, 1, 1, kYellow, letter);
    }
  }

  void PrintLegend() {
    if (MapKey() && detail_ < 2) return;
    PrintAt(kLegendColumn, 1, "U  登り階段");
    PrintAt(kLegendColumn, 2, "D  下り階段");
    PrintAt(kLegendColumn, 3, "E  エレベーター");
    if (!MapKey()) return;
    PrintAt(kLegendColumn, 4, "?  暗黒地帯");
    if (detail_ < 5) return;
    const auto& terms = game_.state.terms;
    PrintAt(kLegendColumn, 5, "W  ワープ");
    PrintAt(kLegendColumn, 6, "#  岩");
    PrintAt(kLegendColumn, 16, "T  回転床");
    PrintAt(kLegendColumn, 17, "P  トラップ");
    PrintAt(kLegendColumn, 18, "A  " + terms.at(term::kSpell) + "封じ");
    PrintAt(kLegendColumn, 19, "I  " + terms.at(term::kItem));
    PrintAt(kLegendColumn, 20, "G  " + terms.at(term::kAltar));
    PrintAt(kLegendColumn, 21, "F  泉");
    PrintAt(kLegendColumn, 22, "M  " + terms.at(term::kMonster));
    // The last line goes on the plane, at the place of text column 57, row 23.
    screen_.DrawText(456, 414, 1, 1, kYellow, "N  泥沼");
  }

  void PrintPositionTexts(TextAnchor anchor) {
    const int square = tables_.party.Get(party_field::kSquare);
    const int facing = PartyFacing(tables_.party);
    screen_.SetTextColour(kYellowText);
    PrintAt(anchor.column, anchor.row + 6,
            game_.state.names.direction_names[static_cast<std::size_t>(facing)] + "を向いています");
    PrintAt(anchor.column, anchor.row, "地下" + WholeNumberText(floor_) + "階");
    PrintAt(anchor.column, anchor.row + 2, "北に" + WholeNumberText(SquareY(square)));
    PrintAt(anchor.column, anchor.row + 3, "東に" + WholeNumberText(SquareX(square)));
    PrintAt(anchor.column + 8, anchor.row + 4, "の所にいます");
  }

  void DrawPositionMarker() {
    const int square = tables_.party.Get(party_field::kSquare);
    const int x0 = 16 * SquareX(square) + 24;
    const int y0 = 18 * (21 - SquareY(square)) + 6;
    screen_.FillBox(x0, y0, x0 + 6, y0 + 6, kBlack);
    view::DrawFacingArrow(screen_, x0, y0, PartyFacing(tables_.party));
  }

  Game& game_;
  ScenarioTables& tables_;
  platform::Screen& screen_;
  int floor_ = 0;
  int detail_ = 0;
  int light_kind_ = 0;
};

}  // namespace

void XMAP(Game& game) { FloorMap(game).Draw(); }

}  // namespace tavro
