// The music screens of the settings menu with music files in a folder: the kinds on offer,
// the sets of a folder, the drive grid, the folder choices and the typed folder.
#include "camp/settings_menu.hpp"
#include "camp/settings_parts.hpp"
#include "camp_fixture.hpp"
#include "common/music.hpp"

namespace tavro::test {
namespace {

class MusicTest : public CampTest {
 protected:
  bool Settings() {
    try {
      RunSettingsMenu(*g->game);
      return true;
    } catch (const platform::HeadlessScriptEnd&) {
      return false;
    }
  }
  std::string& Prefix() { return g->state().music_prefix; }
  // The test's folder named as a drive path: "X:\tmp\...\" (every drive is the root here).
  static std::string DriveFolder() {
    std::string path = "X:" + ShotFolder().string() + "/";
    for (char& c : path) {
      if (c == '/') c = '\\';
    }
    return path;
  }
};

TEST_F(MusicTest, OnlyTheKindsWhoseTownPieceExistsAreOffered) {
  // WAVE alone: MIDI and MP3 are dark red outlines and refused by key and click.
  Start("3" "1" "{Click 300 370}" "3" "{Click 300 420}" "2" "0");
  g->AddFile("1-CITY.WAV");
  g->control(ca::kMusicOff) = 1;
  EXPECT_TRUE(Settings());
  EXPECT_EQ(g->control(ca::kMusicKind), 1);
  EXPECT_EQ(g->control(ca::kMusicOff), 0);
  EXPECT_EQ(g->MediaLog().front(), "CLOSE MIDI1");
  EXPECT_TRUE(t.Wrote(19, 56, 6, "(現在は使用しない)"));
  EXPECT_TRUE(PlaneLine(184, 363, 1, 1, 4, "1   ＭＩＤＩファイルを使用"));
  EXPECT_TRUE(PlaneLine(184, 387, 1, 1, 13, "2   ＷＡＶＥファイルを使用"));
  EXPECT_TRUE(PlaneLine(184, 411, 1, 1, 4, "3   ＭＰ３ファイルを使用"));
}

TEST_F(MusicTest, TheKindScreensZonesAndItsOtherChoices) {
  struct Case {
    std::string input;
    int off, kind;  // after the choice and the menu's "0"; -1 -1: still waiting
  };
  const Case cases[] = {
      {"{Click 170 370}", 0, 0},  // left of the MIDI box, in the kind column
      {"{Click 10 420}", 1, 2},   // back: nothing changed
      {"0", 1, 2},
      {"{Click 300 384}", -1, -1}, {"{Click 500 408}", -1, -1}, {"{Click 300 360}", -1, -1},
      {"{Click 500 370}", 1, 2},  // no music
      {"4", 1, 2},
      {"a", -1, -1},
  };
  for (const Case& c : cases) {
    Start("3" + c.input + "0");
    g->AddFile("1-CITY.MID");
    g->control(ca::kMusicOff) = 1;
    g->control(ca::kMusicKind) = 2;
    EXPECT_EQ(Settings(), c.off >= 0) << c.input;
    if (c.off < 0) continue;
    EXPECT_EQ(g->control(ca::kMusicOff), c.off) << c.input;
    EXPECT_EQ(g->control(ca::kMusicKind), c.kind) << c.input;
  }
}

TEST_F(MusicTest, TheFileNameGridTakesTheSetsOfTheFolder) {
  // "3" is missing and refused; "B" is taken and music goes on; back at the kind screen, "5"
  // again and Enter takes the unnamed set.
  Start("35{Shot grid}3b" "5{Enter}" "00");
  g->AddFile("B-CITY.MID");
  g->AddFile("-CITY.MID");
  Prefix() = "3";
  g->control(ca::kMusicOff) = 1;
  EXPECT_TRUE(Settings());
  EXPECT_EQ(Prefix(), "");
  EXPECT_EQ(g->control(ca::kMusicOff), 0);
  // Box 10 ("B", column 1 of row 1) is white and grey; box 2 ("3") a dark red outline.
  EXPECT_TRUE(PlaneLine(114, 250, 4, 2, 13, "B"));
  EXPECT_TRUE(PlaneLine(178, 200, 4, 2, 4, "3"));
  EXPECT_TRUE(t.Wrote(6, 52, 3, "現在は使用しない"));
  EXPECT_TRUE(t.Wrote(6, 52, 5, "B-????.MID"));
  EXPECT_TRUE(t.Wrote(9, 44, 6, "0     戻る"));
  EXPECT_TRUE(t.Wrote(6, 16, 7, "どのファイルにしますか ?"));
}

TEST_F(MusicTest, TheGridsClicks) {
  struct Case {
    std::string click;
    std::string prefix;  // "" stands for: refused or ignored, the grid still waits
  };
  const Case cases[] = {
      {"{Click 95 220}", ""},  {"{Click 60 242}", "1"}, {"{Click 60 243}", "A"},
      {"{Click 549 345}", "-"}, {"{Click 604 390}", "-"}, {"{Click 300 395}", ""},
      {"{Click 229 200}", ""},  // "4": its piece is missing, the choice is refused
  };
  for (const Case& c : cases) {
    Start("35" + c.click + "00");
    g->AddFile("1-CITY.MID");
    g->AddFile("A-CITY.MID");
    g->AddFile("-CITY.MID");
    Prefix() = "7";
    const bool returned = Settings();
    EXPECT_EQ(returned, !c.prefix.empty()) << c.click;
    // A refused or ignored input leaves the prefix as it was.
    const std::string expected = returned ? (c.prefix == "-" ? "" : c.prefix) : "7";
    EXPECT_EQ(Prefix(), expected) << c.click;
  }
}

TEST_F(MusicTest, AFolderPartKeepsItsPlaceAndOnlyTheSetCharacterChanges) {
  EXPECT_EQ(MusicFolderPart("D:\\RPGBGM\\7"), "D:\\RPGBGM\\");
  EXPECT_EQ(MusicSetCharacter("D:\\RPGBGM\\7"), "7");
  EXPECT_EQ(MusicFolderPart("D:\\RPGBGM\\"), "D:\\RPGBGM\\");
  EXPECT_EQ(MusicSetCharacter("D:\\RPGBGM\\"), "");
  EXPECT_EQ(MusicFolderPart(""), "");
  EXPECT_EQ(MusicSetCharacter("3"), "3");

  // A drive folder stands for the root of the file system, its parts matched in any case.
  Start("35a" "00");
  g->AddFile("rpgbgm/A-City.mid");
  Prefix() = DriveFolder() + "RPGBGM\\7";
  EXPECT_TRUE(Settings());
  EXPECT_EQ(Prefix(), DriveFolder() + "RPGBGM\\A");
}

TEST_F(MusicTest, ANameLongerThanTheFileServiceTakesCountsAsMissing) {
  Start();
  const std::string folder(240, 'F');
  g->AddFile(folder + "/1-CITY.MID");
  g->AddFile("1-CITY.MID");
  const std::string long_name = DriveFolder() + folder + "\\1-CITY.MID";
  ASSERT_GT(long_name.size(), kLongestMusicFileName);
  EXPECT_TRUE(g->game->files().Exists(long_name));
  EXPECT_FALSE(MusicFileExists(*g->game, long_name));
  EXPECT_TRUE(MusicFileExists(*g->game, DriveFolder() + "1-CITY.MID"));
}

TEST_F(MusicTest, TheDriveGridsClicksAndKeys) {
  struct Case {
    std::string input;
    std::string drive;  // "" when ignored
  };
  const Case cases[] = {
      {"{Click 37 195}", "A"},  {"{Click 36 195}", ""},   {"{Click 93 195}", ""},
      {"{Click 604 195}", "I"}, {"{Click 605 195}", ""},  {"{Click 60 242}", "A"},
      {"{Click 60 243}", "J"},  {"{Click 60 292}", "J"},  {"{Click 60 293}", "S"},
      {"{Click 570 300}", ""},  {"{Click 60 341}", ""},   {"d", "D"},
      {"D", "D"},               {"0", ""},                {"{Enter}", ""},
  };
  for (const Case& c : cases) {
    Start("36" + c.input);
    Prefix() = "1";
    EXPECT_FALSE(Settings());
    const bool chosen = !c.drive.empty();
    EXPECT_EQ(PlaneLine(88, 200, 4, 2, 13, c.drive + ":\\"), chosen) << c.input;
    if (chosen) {
      EXPECT_TRUE(PlaneLine(88, 250, 4, 2, 13, c.drive + ":\\RPGBGM")) << c.input;
      EXPECT_TRUE(t.Wrote(7, 14, 7, "サウンドデータがあるのは、どのフォルダですか ?"));
    }
  }
}

TEST_F(MusicTest, TheFolderChoicesKeepTheSetCharacter) {
  struct Case {
    std::string before, input, after;
  };
  const Case cases[] = {
      {"1", "d2", "D:\\RPGBGM\\1"},
      {"1", "c{Click 64 242}", "C:\\1"},
      {"", "c{Click 532 243}", "C:\\RPGBGM\\"},
      {"E:\\X\\", "c1", "C:\\"},  // the unnamed set adds no second "\"
      {"A", "c3{Line MUSIC,OLD}n{Line BGM}y", "C:\\BGM\\A"},
      {"A", "c{Click 300 340}{Line   }{Click 293 358}", "C:\\\\A"},
  };
  for (const Case& c : cases) {
    Start("36" + c.input);
    Prefix() = c.before;
    g->control(ca::kMusicKind) = 1;
    EXPECT_FALSE(Settings());  // the script ends on the file-name grid
    EXPECT_EQ(Prefix(), c.after) << c.input;
    EXPECT_TRUE(t.Wrote(6, 16, 7, "どのファイルにしますか ?")) << c.input;
    EXPECT_EQ(g->MediaLog().back(), "CLOSE WAVE1");
  }
}

TEST_F(MusicTest, TheTypedFolderIsShownForConfirmation) {
  Start("36c3{Line MUSIC}n");
  Prefix() = "A";
  g->control(ca::kMusicKind) = 1;
  EXPECT_FALSE(Settings());
  EXPECT_TRUE(PlaneLine(50, 150, 2, 2, 13, "C:\\MUSIC\\A-????.WAV"));
  EXPECT_TRUE(t.Wrote(15, 30, 7, "よろしいですか ?"));
  EXPECT_TRUE(PlaneLine(230, 330, 1, 1, 13, "ＹＥＳ"));
  // NO asked for the name again.
  EXPECT_EQ(Prefix(), "A");
  int asked = 0;
  for (const auto& line : t.lines()) asked += line.rfind("8 20 7 フォルダ名は何にしますか ?", 0) == 0;
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace tavro::test
