// The empty floor that the maker's error trap offers.
#include "maker/empty_floor.hpp"

#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "places/maker_floor_file.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kPixelTextColour = 13;
constexpr int kBoxTop = 270;
constexpr int kBoxBottom = 298;
// Both boxes share the row y 270-298: ＹＥＳ spans x 240-308 and ＮＯ spans x 332-400, which leaves x
// 309-331 between them.
constexpr int kYesLeft = 240;
constexpr int kYesRight = 308;
constexpr int kNoLeft = 332;
constexpr int kNoRight = 400;

}  // namespace

// Draws over whatever the window already shows, without clearing it, then waits until a key or a
// click gives an answer.
MakerPlace OfferEmptyFloor(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(7);
  PrintAt(screen, 21, 12, "ＭＡＰ ＤＡＴＡ を作成しますか ?");
  DrawFramedBox(screen, kYesLeft, kBoxTop, kYesRight, kBoxBottom);
  DrawFramedBox(screen, kNoLeft, kBoxTop, kNoRight, kBoxBottom);
  screen.DrawText(250, 275, 1, 1, kPixelTextColour, "ＹＥＳ");
  screen.DrawText(350, 275, 1, 1, kPixelTextColour, "ＮＯ");
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    bool yes = false;
    bool no = false;
    if (answer.click) {
      const Number x = game.control(ca::kClickX);
      const Number y = game.control(ca::kClickY);
      // A click outside both boxes is skipped. A click in the gap, say at x 320, passes this test
      // but sets neither flag, so the loop waits again.
      if (x < kYesLeft || x > kNoRight || y < kBoxTop || y > kBoxBottom) continue;
      yes = x <= kYesRight;
      no = x >= kNoLeft;
    } else {
      // Any other key also leaves both flags false.
      yes = answer.key == "Y" || answer.key == "y" || answer.key == "+";
      no = answer.key == "N" || answer.key == "n" || answer.key == "-";
    }
    if (yes) return MakerPlace::kBuildEmptyFloor;
    if (no) return MakerPlace::kChooseEditFloor;
  }
}

MakerPlace BuildEmptyFloor(Game& game) {
  GameState& state = game.state;
  state.tables.map_cells = {};
  state.tables.floor_settings = {};
  for (std::string& message : state.maker.floor_messages) {
    // Each message is filled with kFloorMessageBytes zero bytes rather than emptied, so its length
    // matches a message read back from a file.
    message.assign(static_cast<std::size_t>(kFloorMessageBytes), '\0');
  }
  state.editor[ep::kArgument] = static_cast<Number>(state.maker.edit_floor);
  // The save leaves the floor plain in memory, so nothing needs lowering again afterwards.
  SaveFloorFile(game);
  return MakerPlace::kShowLoadedFloor;
}

}  // namespace tavro
