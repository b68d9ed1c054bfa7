// The command input: keys and click regions, the straight-on walk, the camp, the map key,
// the second slot and the test play's view switch and direct move.
#include <gtest/gtest.h>

#include "labyrinth/labyrinth_loop.hpp"
#include "labyrinth_test.hpp"

namespace tavro::test {
namespace {

// What a command did to the party standing at (5, 5) facing north with every edge open.
struct Effect {
  Square square;
  // The square the party stands on after the command, compared with Position(); only the forward,
  // straight-on and up-arrow commands reach kAhead.
  int facing;
  // Facing after the command, counted as the turns show from north 0: a right turn gives 1, an
  // about-face 2, a left turn 3.
  int walk_on_state;
  // lab().walk_on_state afterwards; only the straight-on command leaves it at 1.
  int door_flag;
  // control(ca::kGuardedBattle) afterwards; only the door command sets it.
  LabyrinthNext next;
};

// A click position in screen pixels and what ReadLabyrinthCommand must do with it.
struct ClickCase {
  int x, y;
  Effect effect;
};

constexpr Square kHere{5, 5};
// One step north from (5, 5) lands on (5, 6), so facing north raises the second coordinate.
constexpr Square kAhead{5, 6};
const Effect kForward{kAhead, 0, 0, 0, LabyrinthNext::kProcessSquareArrival};
const Effect kRight{kHere, 1, 0, 0, LabyrinthNext::kProcessSquareArrival};
const Effect kLeft{kHere, 3, 0, 0, LabyrinthNext::kProcessSquareArrival};
const Effect kAbout{kHere, 2, 0, 0, LabyrinthNext::kProcessSquareArrival};
// The same step as kForward, but with walk_on_state set to 1 so that later squares are walked
// without a wait.
const Effect kStraightOn{kAhead, 0, 1, 0, LabyrinthNext::kProcessSquareArrival};
// The door key before an open edge: nothing happens but the flag.
const Effect kDoor{kHere, 0, 0, 1, LabyrinthNext::kFinishSquareEvents};
// A camp moves nothing and returns kResumeLabyrinth once "0" closes it.
const Effect kCamp{kHere, 0, 0, 0, LabyrinthNext::kResumeLabyrinth};

class ClickTest : public LabyrinthTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, EachRegionStandsForItsCommand) {
  const ClickCase& c = GetParam();
  // The camp opened by a click is resumed with "0".
  const bool camp = c.effect.next == LabyrinthNext::kResumeLabyrinth;
  Start("{Click " + std::to_string(c.x) + " " + std::to_string(c.y) + "}" + (camp ? "0" : ""));
  // Starts in the second slot; a turn or step resets it to 0, which a later test checks.
  lab().active_slot = 1;
  const LabyrinthNext next = ReadLabyrinthCommand(game());
  EXPECT_EQ(next, c.effect.next);
  EXPECT_EQ(Position(), c.effect.square);
  EXPECT_EQ(Facing(), c.effect.facing);
  EXPECT_EQ(lab().walk_on_state, c.effect.walk_on_state);
  EXPECT_EQ(control(ca::kGuardedBattle), c.effect.door_flag);
}

// Cases one pixel apart pin the region edges: (199, 140) turns left but (200, 140) steps forward,
// (441, 139) is the door and (441, 140) turns right. The corners above y 140 give straight-on on
// the left (x below 200) and the door on the right (x above 440).
INSTANTIATE_TEST_SUITE_P(
    Regions, ClickTest,
    ::testing::Values(ClickCase{200, 140, kForward}, ClickCase{199, 140, kLeft},
                      ClickCase{320, 215, kForward}, ClickCase{440, 290, kRight},
                      ClickCase{200, 290, kLeft}, ClickCase{440, 140, kForward},
                      ClickCase{300, 230, kAbout}, ClickCase{340, 230, kAbout},
                      ClickCase{441, 139, kDoor}, ClickCase{441, 140, kRight},
                      ClickCase{200, 139, kForward}, ClickCase{199, 139, kStraightOn},
                      ClickCase{320, 431, kAbout}, ClickCase{0, 431, kCamp},
                      ClickCase{639, 200, kRight}, ClickCase{320, 0, kForward}));

TEST_F(LabyrinthTest, KeysOfEveryCommandAndTheirCases) {
  struct Case {
    const char* key;
    Effect effect;
  };
  // Control characters used as arrow keys: up steps forward, and right, left and down only turn.
  const std::string up(1, '\x1e'), right(1, '\x1c'), left(1, '\x1d'), down(1, '\x1f');
  // Digits follow a numeric keypad layout, and letters work in either case; "Y" and, without a
  // map, "3" leave the party as it was and finish the square's events.
  const Case cases[] = {
      {"8", kForward}, {"F", kForward}, {"f", kForward},
      {"6", kRight}, {"R", kRight}, {"r", kRight},
      {"4", kLeft}, {"L", kLeft}, {"l", kLeft},
      {"2", kAbout}, {"B", kAbout}, {"b", kAbout}, {"A", kAbout}, {"a", kAbout},
      {"7", kStraightOn}, {"G", kStraightOn}, {"g", kStraightOn}, {"/", kStraightOn},
      {"9", kDoor}, {"P", kDoor}, {"q", kDoor}, {"O", kDoor}, {"k", kDoor}, {"*", kDoor},
      {"1", kCamp}, {"Z", kCamp}, {"x", kCamp}, {"C", kCamp}, {"s", kCamp}, {"D", kCamp},
      {"=", kCamp},
      {"Y", {kHere, 0, 0, 0, LabyrinthNext::kFinishSquareEvents}},
      {"3", {kHere, 0, 0, 0, LabyrinthNext::kFinishSquareEvents}},
  };
  for (const Case& c : cases) {
    // The key comes only after the command input has started its wait; "0" resumes a camp.
    const bool camp = c.effect.next == LabyrinthNext::kResumeLabyrinth;
    Start("{Wait 1}" + std::string(c.key) + (camp ? "0" : ""));
    lab().active_slot = 1;
    const LabyrinthNext next = ReadLabyrinthCommand(game());
    EXPECT_EQ(next, c.effect.next) << c.key;
    EXPECT_EQ(Position(), c.effect.square) << c.key;
    EXPECT_EQ(Facing(), c.effect.facing) << c.key;
    EXPECT_EQ(lab().walk_on_state, c.effect.walk_on_state) << c.key;
    EXPECT_EQ(control(ca::kGuardedBattle), c.effect.door_flag) << c.key;
  }
  // Only the up arrow moves the party, as the check on kAhead below shows.
  for (const std::string& key : {up, right, left, down}) {
    Start("{Wait 1}" + key);
    ReadLabyrinthCommand(game());
    const int facing = key == right ? 1 : key == left ? 3 : key == down ? 2 : 0;
    EXPECT_EQ(Facing(), facing);
    EXPECT_EQ(Position() == kAhead, key == up);
  }
}

TEST_F(LabyrinthTest, TurnsAndStepsShowTheirLabelsOnlyOutsideMapMode) {
  Start("{Wait 1}6");
  ReadLabyrinthCommand(game());
  // Outside map mode a turn draws its label in colour 13.
  EXPECT_TRUE(DrawnText(293, 206, 13, " Right "));

  Start("{Wait 1}8");
  // Map mode 2 suppresses the label, but the step is still taken.
  control(ca::kMapMode) = 2;
  ReadLabyrinthCommand(game());
  EXPECT_FALSE(DrawnText(297, 206, 13, "  Go  "));
  EXPECT_EQ(Position(), kAhead);
}

TEST_F(LabyrinthTest, InMapModeTheMapKeysDoNothingAndTurnsKeepTheirUpkeep) {
  for (const char* key : {"3", "V", "v"}) {
    Start(std::string("{Wait 1}") + key);
    game().state.main.map_display_level = 2;
    control(ca::kMapMode) = 2;
    lab().active_slot = 1;
    EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kFinishSquareEvents) << key;
    EXPECT_TRUE(input().ScriptUsedUp()) << key;  // no map wait
  }
  Start("{Wait 1}2");
  control(ca::kMapMode) = 2;
  // A turn counts this timed effect down by one, 21005 to 21004, even in map mode.
  tables().party.Set(party_field::kTimedLight, 21005);
  EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Facing(), 2);
  EXPECT_EQ(tables().party.Get(party_field::kTimedLight), 21004);
  EXPECT_FALSE(DrawnText(297, 206, 13, "Around"));
}

TEST_F(LabyrinthTest, ATurnCountsDownTheTimedEffectsAndRestartsTheSquareFromItsFirstSlot) {
  Start("{Wait 1}4");
  tables().party.Set(party_field::kTimedLight, 21005);
  lab().active_slot = 1;
  // arrived_by_step stays 0 because a turn is not a step.
  lab().arrived_by_step = 0;
  EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(tables().party.Get(party_field::kTimedLight), 21004);
  EXPECT_EQ(lab().active_slot, 0);
  EXPECT_EQ(lab().arrived_by_step, 0);
}

// An upper-case Z typed during square processing keeps slot 1, unlike the lower-case z tested
// next.
TEST_F(LabyrinthTest, ACampTypedAheadKeepsTheActiveSlotAndEndsTheWalk) {
  Start("Z0");
  input().IdleWhileWaiting(platform::kNoTimeLimit);  // the key was typed while the square was processed
  lab().active_slot = 1;
  lab().walk_on_state = 1;
  // The camp ends floating, from 2 to 0, but leaves invisibility at 3, clears map mode and closes
  // the music first.
  tables().party.Set(party_field::kFloating, 2);
  tables().party.Set(party_field::kInvisible, 3);
  control(ca::kMapMode) = 1;
  EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kResumeLabyrinth);
  EXPECT_EQ(lab().active_slot, 1);
  EXPECT_EQ(lab().walk_on_state, 0);
  EXPECT_EQ(lab().arrived_by_step, 1);
  EXPECT_EQ(tables().party.Get(party_field::kFloating), 0);
  EXPECT_EQ(tables().party.Get(party_field::kInvisible), 3);
  EXPECT_EQ(control(ca::kMapMode), 0);
  ASSERT_FALSE(media_log().empty());
  EXPECT_EQ(media_log().front(), "CLOSE MIDI1");
}

// A lower-case z typed before the wait is discarded, so the later "8" steps forward; the same key
// typed during the wait opens the camp and resets the slot to 0.
TEST_F(LabyrinthTest, ALowerCaseZTypedAheadIsDroppedButOpensTheCampDuringTheWait) {
  Start("z{Wait 1}8");
  input().IdleWhileWaiting(platform::kNoTimeLimit);
  EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Position(), kAhead);

  Start("{Wait 1}z0");
  lab().active_slot = 1;
  EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kResumeLabyrinth);
  EXPECT_EQ(lab().active_slot, 0);
}

// With walk_on_state 1 the step happens at once, and the typed "x", a camp key, is discarded
// rather than read.
TEST_F(LabyrinthTest, AWalkStepsOnWithoutWaitingAndDropsTypedKeys) {
  Start("x");
  input().IdleWhileWaiting(platform::kNoTimeLimit);
  lab().walk_on_state = 1;
  EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Position(), kAhead);
  EXPECT_TRUE(DrawnText(297, 206, 13, "  Go  "));
}

TEST_F(LabyrinthTest, TheStraightOnKeyIntoAWallShowsOnlyTheLabel) {
  Start("{Wait 1}G");
  control(ca::kMessageWait) = 10000;  // a wall message would wait on an empty script
  // The wall stands on the south edge of the square ahead, between the party and kAhead.
  SetSouthWall(tables().map_cells, 5, 6, 1);
  lab().active_slot = 1;
  EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kFinishSquareEvents);
  EXPECT_EQ(lab().walk_on_state, 0);
  // Only the label is shown: the walk is not started and the pixel at (315, 215) stays at colour
  // 0.
  EXPECT_EQ(screen().DrawingColourAt(315, 215), 0);
}

// On the current file layout, slot 0 passes to slot 1 and its feature; from slot 1, or on layout 1
// from slot 0, control goes to the command input.
TEST_F(LabyrinthTest, FinishSquareEventsSendsTheSecondSlotOnlyOnCurrentLayoutScenarios) {
  Start();
  lab().active_slot = 0;
  EXPECT_EQ(FinishSquareEvents(game()), LabyrinthNext::kProcessFeatureSlot);
  EXPECT_EQ(lab().active_slot, 1);
  EXPECT_EQ(FinishSquareEvents(game()), LabyrinthNext::kReadLabyrinthCommand);
  control(ca::kFileLayout) = 1;
  lab().active_slot = 0;
  EXPECT_EQ(FinishSquareEvents(game()), LabyrinthNext::kReadLabyrinthCommand);
  EXPECT_EQ(lab().active_slot, 0);
}

TEST_F(LabyrinthTest, TheBottomRightCornerOpensTheMapOnlyWhereTheScenarioHasOne) {
  // No map: the click waits again, and the next key is taken.
  Start("{Click 600 400}{Wait 1}4");
  EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Facing(), 3);

  // With a map the map key shows it, waits, and resumes with the active slot kept.
  Start("{Click 600 400}{Wait 1}x");
  // A map_display_level of 2 gives the scenario a map, so the corner click shows it and the
  // following "x" ends the wait.
  game().state.main.map_display_level = 2;
  control(ca::kMapSpellDetail) = 3;
  lab().active_slot = 1;
  EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kResumeLabyrinth);
  EXPECT_EQ(control(ca::kMapSpellDetail), 0);
  EXPECT_EQ(control(ca::kMapKeyDrawing), 0);
  EXPECT_EQ(lab().active_slot, 1);
  EXPECT_TRUE(input().ScriptUsedUp());
}

// In test play, "3" switches the view from 2 to 3, and the corner click switches it back from 3 to
// 2; neither moves the party.
TEST_F(LabyrinthTest, InTestPlayThreeAndTheCornerSwitchTheViewWithoutMoving) {
  Start("{Wait 1}3");
  control(ca::kTestPlay) = 2;
  game().state.main.map_display_level = 2;
  lab().active_slot = 1;
  EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kFinishSquareEvents);
  EXPECT_EQ(control(ca::kTestPlay), 3);

  Start("{Click 600 400}");
  control(ca::kTestPlay) = 3;
  control(ca::kGuardedBattle) = 1;
  EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kFinishSquareEvents);
  EXPECT_EQ(control(ca::kTestPlay), 2);
  EXPECT_EQ(control(ca::kGuardedBattle), 1);  // a click that stands for no key leaves it
  EXPECT_EQ(TextAt(13, 16, "NAME0"), "NAME0");
}

// Clicks on the test-play map place the party directly, facing north: (19, 37) gives (0, 19) and
// (338, 395) gives (19, 0), so x follows the first coordinate while y runs against the second.
TEST_F(LabyrinthTest, DirectMovePutsThePartyOnTheClickedSquareOfTheMap) {
  struct Case {
    int x, y;
    Square square;
  };
  for (const Case c : {Case{19, 37, {0, 19}}, Case{338, 395, {19, 0}}, Case{100, 200, {5, 10}}}) {
    // A click left of the map is ignored; the next one counts.
    Start("{Click 400 60}{Click 18 100}{Click " + std::to_string(c.x) + " " +
          std::to_string(c.y) + "}");
    // The direct move is taken only in view 3; the clicks at (400, 60) and (18, 100) lie outside
    // the map and are passed over.
    control(ca::kTestPlay) = 3;
    EXPECT_EQ(ReadLabyrinthCommand(game()), LabyrinthNext::kFinishSquareEvents);
    EXPECT_EQ(Position(), c.square) << c.x << "," << c.y;
    EXPECT_EQ(Facing(), 0);
  }
}

// In view 3 the command input draws the direct-move box, labelled in colour 13 with its frame in
// colour 15.
TEST_F(LabyrinthTest, TheMapTestViewDrawsTheDirectMoveBox) {
  Start("{Wait 1}Y");
  control(ca::kTestPlay) = 3;
  ReadLabyrinthCommand(game());
  EXPECT_TRUE(DrawnText(366, 54, 13, "直接移動"));
  EXPECT_EQ(screen().DrawingColourAt(362, 46), 15);
}

}  // namespace
}  // namespace tavro::test
