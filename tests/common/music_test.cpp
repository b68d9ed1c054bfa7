// Music file names and the media commands built from SoundFileKinds.
#include <gtest/gtest.h>

#include "../scenario/headless_game.hpp"
#include "common/music.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/control_array.hpp"

namespace tavro {
namespace {

using testing::HeadlessGame;

// Kinds 0, 1 and 2 choose the extensions MID, WAV and MP3 and the aliases MIDI1, WAVE1 and MP31.
// The file name is the prefix, a dash, then the name. Only the MIDI open command names the
// sequencer device.
TEST(Music, CommandsForEachKind) {
  const struct {
    int kind;
    const char* file;
    const char* open_command;
    const char* media_open;
    const char* close_command;
  } cases[] = {
      {0, "1-CITY.MID", "OPEN SEQUENCER!1-CITY.MID ALIAS MIDI1", "OPEN 1-CITY.MID MIDI1", "CLOSE MIDI1"},
      {1, "1-CITY.WAV", "OPEN 1-CITY.WAV ALIAS WAVE1", "OPEN 1-CITY.WAV WAVE1", "CLOSE WAVE1"},
      {2, "1-CITY.MP3", "OPEN 1-CITY.MP3 ALIAS MP31", "OPEN 1-CITY.MP3 MP31", "CLOSE MP31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    HeadlessGame run("");
    FillSoundFileKinds(run.state());
    run.state().music_prefix = "1";
    run.game->control(ca::kMusicKind) = static_cast<Number>(c.kind);
    EXPECT_EQ(MusicFileName(run.state(), "CITY"), c.file);
    OpenMusic(*run.game, "CITY");
    EXPECT_EQ(run.state().main.file_command, c.open_command);
    PlayMusic(*run.game);
    // Adding 6 skips "CLOSE " in the close command and leaves the alias, so the expected play
    // command is, for example, "PLAY MIDI1".
    EXPECT_EQ(run.state().main.file_command, std::string("PLAY ") + (c.close_command + 6));
    CloseMusic(*run.game);
    EXPECT_EQ(run.state().main.file_command, c.close_command);
    // The headless media log keeps its own form of the open, the file name followed by the alias
    // without "ALIAS", and the play and close commands as sent.
    const std::vector<std::string> log = {c.media_open, std::string("PLAY ") + (c.close_command + 6),
                                          c.close_command};
    EXPECT_EQ(run.headless.media().Log(), log);
  }
}

// An empty prefix still leaves the dash. A prefix holding blanks and "ALIAS" stays part of one
// file name, and MIDI1 remains the alias.
TEST(Music, UnnamedSlotAndAFileNameWithBlanksStayOneValue) {
  HeadlessGame run("");
  FillSoundFileKinds(run.state());
  run.state().music_prefix = "";
  EXPECT_EQ(MusicFileName(run.state(), "BATTLE"), "-BATTLE.MID");
  run.state().music_prefix = "A ALIAS X";
  OpenMusic(*run.game, "CITY");
  EXPECT_EQ(run.headless.media().Log(), std::vector<std::string>{"OPEN A ALIAS X-CITY.MID MIDI1"});
}

// Kinds -1 and 3 lie outside the three table entries, so open, play and close send nothing to the
// media log.
TEST(Music, KindOutsideTheTableSendsNothing) {
  for (const Number kind : {-1.0f, 3.0f}) {
    HeadlessGame run("");
    FillSoundFileKinds(run.state());
    run.game->control(ca::kMusicKind) = kind;
    OpenMusic(*run.game, "CITY");
    PlayMusic(*run.game);
    CloseMusic(*run.game);
    EXPECT_TRUE(run.headless.media().Log().empty()) << kind;
  }
}

}  // namespace
}  // namespace tavro
