// The main road through the whole program: a test scenario loaded for play, a new descent
// from the town, a few steps in the labyrinth and the way home by the up stairs of floor 1.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../scenario/load_fixture.hpp"
#include "scenario/party.hpp"

namespace tavro::testing {
namespace {

// The places the program went through from the town on, until the script ran out.
std::vector<Place> PlayFromTown(HeadlessGame& run) {
  std::vector<Place> places;
  Place place = LoadForPlay(run, "1");
  run.game->control(ca::kMusicOff) = 1;  // no search for the town's music files
  try {
    for (;;) {
      places.push_back(place);
      place = RunTrapped(*run.game, place);
    }
  } catch (const platform::HeadlessScriptEnd&) {
  }
  return places;
}

TEST(MainRoad, DownFromTheTownAndHomeByTheUpStairs) {
  // A key ends the load's wait; "7" sets out, "0" starts play, "0" resumes from the camp; the
  // up stairs of the start square ask at once ("n" stays); two steps north (the shot after the
  // first), an about-turn and two steps back; the stairs ask again and "y" climbs out of floor 1.
  HeadlessGame run(
      "{Wait 3}x{Wait 3}7{Wait 3}0{Wait 3}0{Wait 3}n{Wait 3}8{Wait 3}{Shot out}8{Wait 3}2{Wait 3}8{Wait 3}8"
      "{Wait 3}y{Wait 3}");
  // The position line shown and no wandering monsters.
  WriteScenario(run, "1", 2, "InitialShopStock 0 5\nSystemSettings 1 0\n");
  const std::vector<Place> places = PlayFromTown(run);
  EXPECT_EQ(places, (std::vector<Place>{Place::kEnterTown, Place::kEnterLabyrinthAtStart,
                                         Place::kEnterTown}));
  EXPECT_EQ(run.state().tables.party.Get(party_field::kFloorFacing), 0);
  std::ifstream shot(run.folder / "shots" / "out.txt");
  std::string first_row;
  std::getline(shot, first_row);
  EXPECT_NE(first_row.find(" 1階 北 1 東 0 北向"), std::string::npos) << first_row;
}

}  // namespace
}  // namespace tavro::testing
