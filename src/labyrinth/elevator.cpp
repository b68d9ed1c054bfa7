// The elevator: a button for each floor it serves, and the move to the same x and y there.
#include "labyrinth/elevator.hpp"

#include <algorithm>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth/transfers.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kFrameColour = 13;
constexpr int kTitleColour = 6;
constexpr int kQuestionColour = 15;
constexpr int kLabelColour = 13;
// Highest floor that can have a button. Floors above it are never drawn or matched.
constexpr int kTopFloor = 30;
// 0 stands for no choice, since floor numbers start at 1.
constexpr int kNoFloor = 0;

// The floors the elevator offers: its own range, within the floors the scenario has.
struct FloorRange {
  int lowest = 0;
  int highest = 0;
  bool Offers(int floor) const { return floor >= lowest && floor <= highest; }
};

FloorRange ElevatorRange(const Game& game) {
  const auto& s = game.state.labyrinth;
  const auto& map = game.state.tables.map_cells;
  // Parameters 1 and 2 of the active slot's feature give the range. It is clamped to 1 and to
  // FloorCount, so 0 to 12 on a 10-floor scenario offers 1 to 10. If lowest ends above highest, no
  // floor is offered and only the exit closes the panel.
  const int lowest = FeatureParameter(map, s.party_x, s.party_y, s.active_slot, 1);
  const int highest = FeatureParameter(map, s.party_x, s.party_y, s.active_slot, 2);
  return {std::max(lowest, 1), std::min(highest, FloorCount(game.state.tables.settings))};
}

// Floors 10-30 stand in three rows of seven.
int Column(int floor) { return (floor - 10) % 7; }
// Example: floor 24 gives column 14 % 7 = 0 and row 14 / 7 = 2, so its box runs from 204,258 to
// 236,281.
int Row(int floor) { return (floor - 10) / 7; }
ClickBox UpperFloorBoxOf(int floor) {
  const int k = Column(floor);
  const int r = Row(floor);
  return {204 + 33 * k, 210 + 24 * r, 236 + 33 * k, 233 + 24 * r};
}

void DrawFloorButton(Game& game, int n) {
  auto& screen = game.screen();
  // Floors 1 to 9 sit in one row above the upper block, 26 pixels apart. Floor 3 is framed at x
  // 255 to 280.
  if (n <= 9) {
    DrawFramedBox(screen, 26 * n + 177, 186, 26 * n + 202, 209);
    screen.DrawText(26 * n + 182, 189, 2, 1, kLabelColour, std::to_string(n));
    return;
  }
  const int k = Column(n);
  const int r = Row(n);
  DrawFramedBox(screen, UpperFloorBoxOf(n));
  // Labels from 20 up are shifted one pixel right, and every upper label gets a leading space.
  const int d = n >= 20 ? 1 : 0;
  screen.DrawText(187 + 33 * k + d, 213 + 24 * r, 2, 1, kLabelColour, " " + std::to_string(n));
}

void DrawElevator(Game& game, const FloorRange& range) {
  auto& screen = game.screen();
  screen.Box(200, 135, 440, 283, kFrameColour);
  screen.FillBox(201, 136, 439, 282, 0);
  screen.SetTextColour(kTitleColour);
  PrintAt(screen, 29, 8, game.state.terms[term::kElevator] + "があります");
  screen.DrawText(216, 164, 1, 1, kQuestionColour, "どの階へ行きますか ?");
  DrawFramedBox(screen, 389, 164, 437, 185);
  screen.DrawText(397, 166, 1, 1, kLabelColour, "出る");
  // Only floors in range get a button. ClickChoice and KeyChoice still match any floor up to 30,
  // and UseElevator filters them with Offers.
  for (int n = 1; n <= kTopFloor; ++n) {
    if (range.Offers(n)) DrawFloorButton(game, n);
  }
}

// What a click or a key chooses: a floor, the exit (the party's own floor), or nothing.
struct Choice {
  int floor = kNoFloor;
  bool exit = false;
};

Choice ClickChoice(int x, int y, int current_floor) {
  // The exit carries the current floor, so UseElevator treats it like choosing the floor the party
  // is on.
  if (ClickBox{390, 164, 438, 185}.Contains(x, y)) return {current_floor, true};
  if (x < 203 || x > 436 || y < 186 || y > 281) return {};
  for (int n = 1; n <= 9; ++n) {
    // Strict bounds: floor n answers for x from 26n+177 to 26n+202 with y below 210. For example,
    // x 260 falls to floor 3.
    if (26 * n + 176 < x && x < 26 * n + 203 && y < 210) return {n, false};
  }
  for (int n = 10; n <= kTopFloor; ++n) {
    if (UpperFloorBoxOf(n).Contains(x, y)) return {n, false};
  }
  return {};
}

Choice KeyChoice(const std::string& key, int current_floor) {
  if (key == "0") return {current_floor, true};
  if (key.size() != 1) return {};
  const char c = key[0];
  // Letters count floors from 10: A or a is 10 and U or u is 30. Digits 1 to 9 are those floors,
  // and "0" is the exit.
  if (c >= 'A' && c <= 'U') return {c - 'A' + 10, false};
  if (c >= 'a' && c <= 'u') return {c - 'a' + 10, false};
  if (c >= '1' && c <= '9') return {c - '0', false};
  return {};
}

}  // namespace

LabyrinthNext UseElevator(Game& game) {
  auto& s = game.state.labyrinth;
  const FloorRange range = ElevatorRange(game);
  DrawElevator(game, range);
  Choice choice;
  // Repeats until the exit or an offered floor. A floor outside the range, or an unmatched key or
  // click, is ignored.
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(game);
    choice = got.click ? ClickChoice(ToInteger(game.control(ca::kClickX)),
                                     ToInteger(game.control(ca::kClickY)), s.current_floor)
                       : KeyChoice(got.key, s.current_floor);
    if (choice.exit) break;
    if (choice.floor != kNoFloor && range.Offers(choice.floor)) break;
  }
  CloseMessageBox(game);
  if (!RedrawLabyrinthScreen(game)) return LabyrinthNext::kPartyWipe;
  // The exit, or a click on the current floor's own button, leaves the party in place.
  if (choice.floor == s.current_floor) return LabyrinthNext::kFinishSquareEvents;

  auto& party = game.state.tables.party;
  // ca::kArrivalSkip is set so TestRandomEncounter ends at once on this arrival. The old
  // floor-facing and square are saved before anything changes.
  game.control(ca::kArrivalSkip) = 1;
  party.Set(party_field::kPreviousFloorFacing, party.Get(party_field::kFloorFacing));
  party.Set(party_field::kPreviousSquare, party.Get(party_field::kSquare));
  s.current_floor = choice.floor;
  // Only the floor part is replaced and facing is kept. The square field is untouched, so the
  // party keeps its x and y.
  party.Set(party_field::kFloorFacing,
            FloorFacing(choice.floor, FacingOf(party.Get(party_field::kFloorFacing))));
  // A failed floor load sends play to town.
  if (!LoadFloorWithAlignmentRule(game)) return LabyrinthNext::kEnterTown;
  return LabyrinthNext::kProcessSquareArrival;
}

}  // namespace tavro
