// The view tests' game, screen and floor builders.
#include "view_fixture.hpp"

namespace tavro::view {

std::string SnapshotInput::PollKey() {
  if (waits_++ == 0) at_wait_.emplace(screen_);
  return " ";
}

ViewTest::ViewTest()
    : screen_(platform::InstalledFont()),
      input_(screen_),
      files_("."),
      platform_{screen_, input_, clock_, media_, files_, random_},
      game_(std::make_unique<Game>(Game{platform_, GameState{}})) {
  tables() = ViewStandInTables{};
  state().names.direction_names = {"北", "東", "南", "西"};
}

void ViewTest::ExpectPixels(const platform::Screen& shown, const std::vector<Pixel>& pixels,
                            const std::string& where) {
  for (const Pixel& p : pixels) {
    EXPECT_EQ(shown.DrawingColourAt(p.x, p.y), p.colour)
        << where << ", pixel (" << p.x << "," << p.y << ")";
  }
}

void ViewTest::SetWest(int x, int y, int wall_code) {
  Number& cell = tables().MapCell(x, y, 1);
  cell = SetDigitField(cell, 0, 2, wall_code);
}

void ViewTest::SetSouth(int x, int y, int wall_code) {
  Number& cell = tables().MapCell(x, y, 2);
  cell = SetDigitField(cell, 0, 2, wall_code);
}

void ViewTest::SetFeature(int x, int y, int slot, int feature_code) {
  Number& cell = tables().MapCell(x, y, 4 * slot);
  cell = SetDigitField(cell, 0, 2, feature_code);
}

void ViewTest::MarkVisited(int floor, int x, int y) {
  Number& cell = tables().Visited(x, y, (floor - 1) / 5);
  cell = SetDigitField(cell, (floor - 1) % 5, 1, 1);
}

void ViewTest::BuildCorridors() {
  for (int y = 2; y <= 5; ++y) {
    SetWest(5, y, 1);
    SetWest(6, y, 1);
  }
  SetSouth(5, 2, 1);
  SetSouth(5, 6, 1);
  for (int x = 2; x <= 5; ++x) {
    SetSouth(x, 12, 1);
    SetSouth(x, 13, 1);
  }
  SetWest(2, 12, 1);
  SetWest(6, 12, 1);
}

void ViewTest::PlaceParty(int x, int y, int facing, int floor) {
  party(0) = 1;
  party(1) = 1;
  tables().characters[0][0] = 1;
  party(9) = static_cast<Number>(floor * 100 + facing);
  party(10) = static_cast<Number>(x * 100 + y);
}

}  // namespace tavro::view
