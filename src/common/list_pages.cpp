// IHYOJI and MHYOJI: the maker's pages of 120 numbered item or monster names.
#include "common/list_pages.hpp"

#include <functional>
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kEntriesPerPage = kListPageEntries;
constexpr int kRowsPerColumn = 20;
constexpr int kColumnCount = 6;
constexpr int kColumnPitch = 106;
constexpr int kRowHeight = 18;
constexpr int kNameBytes = 10;

constexpr int kBlack = 0;
constexpr int kYellow = 13;
constexpr int kWhite = 15;

void DrawListPage(Game& game, const std::function<const std::string&(int)>& name_of) {
  auto& screen = game.screen();
  const int page = ToInteger(game.control(ca::kListPage));

  // The fill runs past the plane's right edge, as it always did; the plane clips it.
  screen.FillBox(0, 0, 649, kListPageBottom, kBlack);
  for (int row = 0; row < kRowsPerColumn; ++row) {
    PrintBlanksAt(screen, 0, row, 80);
  }

  for (int c = 0; c < kColumnCount; ++c) {
    const int left = kColumnPitch * c + 26;
    DrawFramedBox(screen, left, 0, left + 83, 359);
    for (int v = 0; v < kRowsPerColumn - 1; ++v) {
      screen.Box(left, kRowHeight * v + 17, left + 83, kRowHeight * v + 18, kWhite);
    }
  }

  for (int i = 0; i < kEntriesPerPage; ++i) {
    const int number = kEntriesPerPage * page + i + 1;
    const int c = i / kRowsPerColumn;
    const int y = kRowHeight * (i % kRowsPerColumn);
    // Every number ends where its column's frame begins.
    const std::string label = JoinedNumberText(number);
    const int x = kColumnPitch * c + 26 - 8 * static_cast<int>(label.size());
    screen.DrawText(x, y, 1, 1, kWhite, label);
    screen.DrawText(kColumnPitch * c + 28, y, 1, 1, kYellow, CutName(name_of(number), kNameBytes));
  }
}

}  // namespace

std::optional<int> ListEntryAt(int x, int y) {
  if (y < 0 || y > kListPageBottom) return std::nullopt;
  // A cell reaches three units into the next column's pitch: test each column's span.
  for (int c = 0; c < kColumnCount; ++c) {
    const int left = kColumnPitch * c + 26;
    if (x >= left && x <= left + 83) return kRowsPerColumn * c + y / kRowHeight;
  }
  return std::nullopt;
}

void IHYOJI(Game& game) {
  const auto& names = game.state.tables.item_names;
  DrawListPage(game, [&names](int n) -> const std::string& { return names.At(n, 0); });
}

void MHYOJI(Game& game) {
  const auto& names = game.state.tables.monster_names;
  DrawListPage(game, [&names](int n) -> const std::string& { return names.At(n - 1, 0); });
}

}  // namespace tavro
