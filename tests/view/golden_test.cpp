// Whole pictures compared with stored golden images (palette indices, run-length coded text).
// TAVRO_REGENERATE_GOLDEN=1 rewrites the stored images; a mismatch writes the actual image
// as text and PNG into the test's working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "view/view_tables.hpp"
#include "view/views.hpp"
#include "view_fixture.hpp"

namespace tavro::view {
namespace {

// One line per pixel row: "colour*count" runs separated by blanks.
std::string EncodePicture(const platform::Screen& screen) {
  std::ostringstream out;
  for (int y = 0; y < platform::Screen::kHeight; ++y) {
    int x = 0;
    while (x < platform::Screen::kWidth) {
      const int colour = screen.DrawingColourAt(x, y);
      int run = 1;
      while (x + run < platform::Screen::kWidth && screen.DrawingColourAt(x + run, y) == colour) ++run;
      out << (x == 0 ? "" : " ") << colour << '*' << run;
      x += run;
    }
    out << '\n';
  }
  return out.str();
}

// The first row that differs, for the failure message.
int FirstDifferentRow(const std::string& a, const std::string& b) {
  std::istringstream sa(a), sb(b);
  std::string la, lb;
  for (int row = 0;; ++row) {
    const bool ga = static_cast<bool>(std::getline(sa, la));
    const bool gb = static_cast<bool>(std::getline(sb, lb));
    if (!ga && !gb) return -1;
    if (ga != gb || la != lb) return row;
  }
}

class GoldenTest : public ViewTest {
 protected:
  void ExpectGolden(const std::string& name) {
    const std::string actual = EncodePicture(screen());
    const std::string path = std::string(TAVRO_VIEW_GOLDEN_DIR) + "/" + name + ".txt";
    const char* regenerate = std::getenv("TAVRO_REGENERATE_GOLDEN");
    if (regenerate != nullptr && std::string(regenerate) == "1") {
      std::ofstream(path) << actual;
      return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no golden image " << path << "; run with TAVRO_REGENERATE_GOLDEN=1";
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() != actual) {
      std::ofstream(name + ".actual.txt") << actual;
      screen().WritePng(name + ".actual.png");
      ADD_FAILURE() << name << " differs from " << path << " first at pixel row "
                    << FirstDifferentRow(expected.str(), actual) << "; the actual picture is in "
                    << name << ".actual.txt and " << name << ".actual.png";
    }
  }

  // Corridors, a room with a door, a secret door and one-way edges, dark squares and features.
  void BuildSampleFloor() {
    BuildCorridors();
    SetSouth(5, 6, 2);
    SetWest(5, 4, 3);
    SetWest(6, 5, 4);
    SetSouth(4, 4, 12);
    SetFeature(4, 5, 0, 6);
    SetFeature(3, 4, 1, 6);
    SetSouth(10, 11, 2);
    SetWest(10, 10, 3);
    SetWest(11, 10, 9);
    SetSouth(12, 8, 14);
    SetFeature(5, 4, 0, 13);
    SetFeature(5, 5, 0, 8);
    SetFeature(5, 5, 1, 19);
    SetFeature(10, 10, 0, 7);
    SetFeature(11, 11, 0, 2);
    for (int x = 0; x < 12; ++x) {
      for (int y = 0; y < 14; ++y) MarkVisited(1, x, y);
    }
    tables().initial_shop_stock.Cell(0) = 4;
  }
};

TEST_F(GoldenTest, FirstPersonViewDownTheCorridorWithALight) {
  BuildSampleFloor();
  PlaceParty(5, 2, 0);
  tables().party.Set(party_field::kLight, 33);
  MAP3D(game());
  ExpectGolden("map3d_corridor");
}

TEST_F(GoldenTest, TestPlayMapWithThePanel) {
  BuildSampleFloor();
  PlaceParty(5, 2, 0);
  tables().party.Set(party_field::kLight, 33);
  game().control(ca::kTestPlay) = 3;
  XMAP(game());
  XMAP2(game());
  ExpectGolden("xmap_test_play");
}

}  // namespace
}  // namespace tavro::view
