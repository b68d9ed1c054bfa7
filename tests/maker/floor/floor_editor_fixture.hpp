// A maker run inside the floor editor: a scenario of some floors in memory, a floor under
// edit and its cursor at (0, 0); places run one at a time as the maker's loop runs them.
#pragma once

#include <array>
#include <functional>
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


// Where a feature dialog hands back to.
inline constexpr MakerPlace kBack = MakerPlace::kReturnToFeatureEditor;

// Entry k of a page of item or monster names: column INT(k / 20), row k MOD 20.
inline std::string Entry(int k) { return Click(106 * (k / 20) + 40, 18 * (k % 20) + 5); }
// The list's next-page box.
inline const std::string kNextPage = Click(440, 384);

// A feature dialog run on slot `slot` of the cursor cell (2, 3) holding `before`; the other
// slot holds 4711 in every layer and must keep it.
using Layers = std::array<Number, 4>;
struct DialogCase {
  MakerPlace dialog;
  std::string input;
  Layers before;
  Layers after;
  MakerPlace next;
};

inline void CheckDialog(const DialogCase& c, int slot, int floors = 10, int floor = 4,
                        const std::function<void(FloorEditorRun&)>& prepare = {}) {
  FloorEditorRun run(c.input, floors, floor);
  run.maker().edit_slot = slot;
  run.maker().edit_cursor_x = 2;
  run.maker().edit_cursor_y = 3;
  run.maker().floor_edit_mode = 2;
  for (int k = 0; k < 4; ++k) {
    run.Layer(2, 3, 4 * slot + k) = c.before[static_cast<std::size_t>(k)];
    run.Layer(2, 3, 4 * (1 - slot) + k) = 4711;
  }
  if (prepare) prepare(run);
  MakerPlace next = MakerPlace::kLeave;
  try {
    next = run.Run(c.dialog);
  } catch (const platform::HeadlessScriptEnd&) {
  }
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(run.Layer(2, 3, 4 * slot + k), c.after[static_cast<std::size_t>(k)]) << c.input << " slot " << slot << " layer " << k;
    EXPECT_EQ(run.Layer(2, 3, 4 * (1 - slot) + k), 4711) << c.input;
  }
  EXPECT_EQ(next, c.next) << c.input << " slot " << slot;
}

// The same case in both slots.
inline void CheckDialogInBothSlots(const DialogCase& c, int floors = 10, int floor = 4,
                                   const std::function<void(FloorEditorRun&)>& prepare = {}) {
  CheckDialog(c, 0, floors, floor, prepare);
  CheckDialog(c, 1, floors, floor, prepare);
}

}  // namespace tavro::test
