// The town's search for a playable kind of its piece.
#include "town/scene_music.hpp"

#include <gtest/gtest.h>

#include "town/town_menu.hpp"
#include "town_fixture.hpp"

namespace tavro::test {
namespace {

// The kind is 0 for MIDI, 1 for wave and 2 for MP3. A missing MIDI or wave file falls back to the
// other of the two, and the kind changes to match. If nothing is found, the music is turned off
// and no OPEN is logged. In the case shown, kind 2 with no MP3 does not try MIDI or wave.
TEST(SceneMusic, TheTownLooksForItsPieceInTheKindThenInTheOtherOfMidiAndWave) {
  struct Case {
    int kind;
    std::vector<std::string> files;
    int music_off;
    int kind_after;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {0, {"-CITY.MID"}, 0, 0, {"OPEN -CITY.MID MIDI1", "PLAY MIDI1"}},
      {0, {"-CITY.WAV"}, 0, 1, {"OPEN -CITY.WAV WAVE1", "PLAY WAVE1"}},
      {1, {"-CITY.MID"}, 0, 0, {"OPEN -CITY.MID MIDI1", "PLAY MIDI1"}},
      {0, {}, 1, 1, {}},
      {2, {"-CITY.MP3"}, 0, 2, {"OPEN -CITY.MP3 MP31", "PLAY MP31"}},
      {2, {"-CITY.MID", "-CITY.WAV"}, 1, 2, {}},
  };
  for (const Case& c : cases) {
    TownGame g;
    for (const auto& f : c.files) g.AddFile(f);
    g.control(ca::kMusicKind) = c.kind;
    FindTownMusic(*g.game);
    EXPECT_EQ(g.control(ca::kMusicOff), c.music_off) << c.kind;
    EXPECT_EQ(g.control(ca::kMusicKind), c.kind_after) << c.kind;
    EXPECT_EQ(g.MediaLog(), c.log) << c.kind;
  }
}

// The music is already off, so even though -CITY.MID exists, entering the town logs only the close
// made on leaving, with no OPEN.
TEST(SceneMusic, TheTownDoesNotLookWhileMusicIsOff) {
  TownGame g("#");
  g.AddFile("-CITY.MID");
  g.control(ca::kMusicOff) = 1;
  EnterTown(*g.game);
  EXPECT_EQ(g.MediaLog(), std::vector<std::string>{"CLOSE MIDI1"});
}

// The first call opens -SHOP.MID without any AddFile. The second call, made with the music off,
// logs nothing, but StopSceneMusic still logs its CLOSE.
TEST(SceneMusic, AFacilityStartsItsPieceWithoutLookingAndStopsItAlways) {
  TownGame g;
  StartSceneMusic(*g.game, "SHOP");
  g.control(ca::kMusicOff) = 1;
  StartSceneMusic(*g.game, "SHOP");
  StopSceneMusic(*g.game);
  EXPECT_EQ(g.MediaLog(),
            (std::vector<std::string>{"OPEN -SHOP.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1"}));
}

}  // namespace
}  // namespace tavro::test
