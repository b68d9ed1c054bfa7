// The view tests' game, screen and floor builders.
#include "view_fixture.hpp"

#include "scenario/builtin_names.hpp"

namespace tavro::view {

std::string SnapshotInput::PollKey() {
  // Post-increment: only the first poll copies the screen, and later polls leave that snapshot
  // alone until Reset.
  if (waits_++ == 0) at_wait_.emplace(screen_);
  // A space answers each wait at once, so no drawing call ever blocks.
  return " ";
}

// input_ and platform_ keep references to screen_ and the other members, and game_ is built from
// platform_, so those members must already exist when game_ is made.
ViewTest::ViewTest()
    : screen_(platform::InstalledFont()),
      input_(screen_),
      files_("."),
      platform_{screen_, input_, clock_, media_, files_, random_},
      game_(std::make_unique<Game>(platform_)) {
  ViewSlotsOf(state()) = ViewSlots{};
  FillNameTables(state());
  SetDefaultTerms(state());
}

void ViewTest::ExpectPixels(const platform::Screen& shown, const std::vector<Pixel>& pixels,
                            const std::string& where) {
  for (const Pixel& p : pixels) {
    EXPECT_EQ(shown.DrawingColourAt(p.x, p.y), p.colour)
        << where << ", pixel (" << p.x << "," << p.y << ")";
  }
}

void ViewTest::SetWest(int x, int y, int wall_code) { SetWestWall(tables().map_cells, x, y, wall_code); }

void ViewTest::SetSouth(int x, int y, int wall_code) {
  SetSouthWall(tables().map_cells, x, y, wall_code);
}

void ViewTest::SetFeature(int x, int y, int slot, int feature_code) {
  PlaceFeature(tables().map_cells, x, y, slot, feature_code, {0, 0, 0, 0});
}

void ViewTest::MarkVisited(int floor, int x, int y) { tavro::MarkVisited(tables().visited, floor, x, y); }

// The west walls at x = 5 and x = 6 give the north corridor its two sides; the south walls at (5,
// 2) and (5, 6) close its ends. The east corridor is built the same way.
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
  PartyState& party = tables().party;
  party.Set(party_field::kSize, 1);
  SetMemberRecord(party, 1, 0);
  tables().characters.Set(0, character_field::kStatus, status::kWell);
  // The tests read floor 1 facing 1 back as 101 and square (17, 17) as 1717.
  party.Set(party_field::kFloorFacing, FloorFacing(floor, facing));
  party.Set(party_field::kSquare, SquareCode(x, y));
}

}  // namespace tavro::view
