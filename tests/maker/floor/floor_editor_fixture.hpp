// A maker run inside the floor editor: a scenario of some floors in memory, a floor under
// edit and its cursor at (0, 0); places run one at a time as the maker's loop runs them.
#pragma once

#include <string>
#include <vector>

#include "../maker_fixture.hpp"
#include "maker/divavev.hpp"
#include "maker/floor/map_cursor.hpp"

namespace tavro::test {

struct FloorEditorRun : MakerRun {
  explicit FloorEditorRun(const std::string& script = "", int floors = 3, int floor = 2) : MakerRun(script) {
    game->state.scenario_prefix = "F";
    tables().check_words[0] = 123456;  // ScenarioIdentity
    tables().settings.Cell(28) = static_cast<Number>(floors);
    maker().edit_floor = floor;
    PlaceCursorAtOrigin(*game);
  }

  MakerState& maker() { return game->state.maker; }
  Number& Layer(int x, int y, int layer) { return tables().map_cells.Cell(x, y, layer); }

  // One place, as the maker's loop runs it under its trap.
  MakerPlace Run(MakerPlace place) { return RunMakerPlace(*game, place); }

  // Places run one after another until the script is used up; the places reached.
  std::vector<MakerPlace> Trail(MakerPlace place) {
    std::vector<MakerPlace> reached;
    try {
      while (place != MakerPlace::kLeave) {
        place = Run(place);
        reached.push_back(place);
      }
    } catch (const platform::HeadlessScriptEnd&) {
    }
    return reached;
  }

  // The plane text drawn last at a pixel position, as "colour text", or "" when none.
  std::string PlaneTextAt(int x, int y) {
    std::string found;
    for (const platform::PlaneText& t : headless.screen().PlaneTexts()) {
      if (t.x == x && t.y == y) found = std::to_string(t.colour) + " " + t.text;
    }
    return found;
  }
};

// A run that draws the floor's map and opens the wall editor ("1") before its own input.
struct WallEditorRun : FloorEditorRun {
  explicit WallEditorRun(const std::string& input, int floors = 3, int floor = 2)
      : FloorEditorRun("1" + input, floors, floor) {}
  std::vector<MakerPlace> Open() { return Trail(MakerPlace::kShowLoadedFloor); }
  int Pixel(int x, int y) { return screen().DrawingColourAt(x, y); }
};

}  // namespace tavro::test
