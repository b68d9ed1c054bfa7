// Leaving the town: the facilities, the new descent with its aging, the guild, the ends.
#include "town/leave_town.hpp"

#include <gtest/gtest.h>

#include "scenario/treasure.hpp"
#include "town_fixture.hpp"

namespace tavro::test {
namespace {

// Each choice from 1 to 5 leads, by its position in the array, to one facility. Whichever facility
// it is, the floor settings go from {1, 1, 0, 3} to {0, 2, 1, 0}, party cells 9 to 18 are zeroed,
// and the town's piece is closed.
TEST(LeaveTown, AFacilityGetsTheTownsFloorRulesAndAClearedPlace) {
  const Place facilities[] = {Place::kEnterTavern, Place::kEnterShop, Place::kEnterInn,
                              Place::kEnterTemple, Place::kEnterCastle};
  for (int choice = 1; choice <= 5; ++choice) {
    TownGame g;
    g.AddMember(1, 0);
    // Cells 9 to 20 are all set to 7, so the checks below can tell the cleared cells (9 to 18)
    // from cell 19, which keeps its 7.
    for (int e = 9; e <= 20; ++e) g.tables().party.Cell(e) = 7;
    g.tables().floor_settings = {1, 1, 0, 3};
    // The choices start at 1, so choice - 1 indexes the array; choice 1 expects the tavern.
    EXPECT_EQ(LeaveTown(*g.game, choice), facilities[choice - 1]);
    EXPECT_EQ(g.tables().floor_settings, (FloorSettings{0, 2, 1, 0})) << choice;
    for (int e = 9; e <= 18; ++e) EXPECT_EQ(g.tables().party.Cell(e), 0) << e;
    EXPECT_EQ(g.tables().party.Cell(19), 7);
    EXPECT_EQ(g.MediaLog(), std::vector<std::string>{"CLOSE MIDI1"});
  }
}

// Choice 6 opens the training grounds, and the script's "0" backs out of their menu. The log shows
// the town's piece closed, the guild's piece opened and played for the menu, then closed again,
// and the floor facing of 305 is left alone.
TEST(LeaveTown, TheGuildPlaysItsPieceAroundTheTrainingGroundsAndKeepsThePlace) {
  TownGame g("0");  // the training grounds' menu: back to the town
  g.AddMember(1, 0);
  g.tables().party.Set(party_field::kFloorFacing, 305);
  EXPECT_EQ(LeaveTown(*g.game, 6), Place::kEnterTown);
  EXPECT_TRUE(g.headless.input().ScriptUsedUp());
  EXPECT_EQ(g.MediaLog(), (std::vector<std::string>{"CLOSE MIDI1", "OPEN -GUILD.MID MIDI1",
                                                    "PLAY MIDI1", "CLOSE MIDI1"}));
  EXPECT_EQ(g.tables().party.Get(party_field::kFloorFacing), 305);
}

// The descent aging passes straight into age cell 6 for every value shown, 7300 included. With
// test play at 2, nobody ages.
TEST(LeaveTown, ANewDescentAgesEveryMemberByTheDescentAging) {
  struct Case {
    int days;
    int test_play;
    int aged;
  };
  for (const Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{2, 0, 2}, Case{3, 0, 3},
                       Case{7300, 0, 7300}, Case{2, 2, 0}}) {
    TownGame g;
    g.AddMember(1, 0);
    g.AddMember(2, 1, 0, 10, status::kDead);
    SetDescentAging(g.tables(), c.days);
    g.control(ca::kTestPlay) = c.test_play;
    // Both members are checked against member 1's starting value, so these checks need AddMember
    // to give both members the same cell 6.
    const Number before = g.tables().characters.Cell(1, 6);
    for (int e = 10; e <= 18; ++e) g.tables().party.Cell(e) = 9;
    EXPECT_EQ(LeaveTown(*g.game, 7), Place::kEnterLabyrinthAtStart);
    EXPECT_EQ(g.tables().characters.Cell(0, 6), before + c.aged) << c.days;
    EXPECT_EQ(g.tables().characters.Cell(1, 6), before + c.aged) << c.days << " the dead age too";
    // A new descent always sets the facing to 100, the current floor to 1 and resume to 0, and
    // zeroes party cells 10 to 18.
    EXPECT_EQ(g.tables().party.Get(party_field::kFloorFacing), 100);
    for (int e = 10; e <= 18; ++e) EXPECT_EQ(g.tables().party.Cell(e), 0) << e;
    EXPECT_EQ(g.state().labyrinth.current_floor, 1);
    EXPECT_EQ(g.state().labyrinth.labyrinth_resume, 0);
  }
}

// Choice 8 returns kEnterLabyrinth without resetting anything, so the facing of 302 and the square
// of 1204 survive. Choice 7 would reset the facing to 100.
TEST(LeaveTown, ResumingKeepsTheSavedPlace) {
  TownGame g;
  g.AddMember(1, 0);
  g.tables().party.Set(party_field::kFloorFacing, 302);
  g.tables().party.Set(party_field::kSquare, 1204);
  EXPECT_EQ(LeaveTown(*g.game, 8), Place::kEnterLabyrinth);
  EXPECT_EQ(g.tables().party.Get(party_field::kFloorFacing), 302);
  EXPECT_EQ(g.tables().party.Get(party_field::kSquare), 1204);
}

// Both endings return kEndProgram, but only SaveAndEnd leaves -C2.DAT behind.
TEST(LeaveTown, SaveAndEndWritesTheCharacterFileThenEnds) {
  TownGame g;
  g.AddMember(1, 0);
  EXPECT_EQ(SaveAndEnd(*g.game), Place::kEndProgram);
  EXPECT_TRUE(g.HasFile("-C2.DAT"));
  EXPECT_EQ(g.MediaLog(), std::vector<std::string>{"CLOSE MIDI1"});

  TownGame quit;
  EXPECT_EQ(EndWithoutSaving(*quit.game), Place::kEndProgram);
  EXPECT_FALSE(quit.HasFile("-C2.DAT"));
}

}  // namespace
}  // namespace tavro::test
