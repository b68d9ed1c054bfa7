// The camp menu: its click areas and keys, the screen with its refused items, the music of its
// start, the resume, the way back to the maker, and what follows the character menu.
#include "camp/camp_parts.hpp"
#include "camp_fixture.hpp"
#include "magic/spell_casting.hpp"

namespace tavro::test {
namespace {

using Kind = CampInput::Kind;
// A default CampInput is the "nothing chosen" input; the tables below expect it for gaps between
// boxes and for keys with no meaning.
constexpr CampInput kIgnored{};
// Choice n is menu item n, the same number its digit key gives, with 10 standing for the "#" item.
constexpr CampInput Choice(int n) { return {Kind::kChoice, n}; }
// Expected only when the test-play flag is set; otherwise the same click or key gives the resume
// choice or nothing.
constexpr CampInput kMaker{Kind::kBackToMaker, 0};
constexpr CampInput kHelp{Kind::kHelp, 0};

// Each box's edges belong to the box. For example, the first box covers x 18 to 187 and y 256 to
// 287, so x 17 and x 188 choose nothing. The "#" box spans y 402 to 431. The lower-right box, x
// 458 to 611 and y 400 to 431, resumes even during a test play.
TEST(CampInputTest, ClicksAreTestedInOrderWithInclusiveBounds) {
  struct Case {
    int x, y;
    bool test_play;
    CampInput expected;
  };
  const Case cases[] = {
      {17, 270, false, kIgnored},   {18, 270, false, Choice(0)},  {187, 287, false, Choice(0)},
      {18, 256, true, kMaker},      {188, 270, false, kIgnored},  {200, 270, false, kIgnored},  // "(P)"
      {241, 270, false, kIgnored},  {242, 256, false, Choice(1)}, {403, 287, false, Choice(1)},
      {404, 270, false, kIgnored},  {457, 270, false, kIgnored},  {458, 256, false, Choice(2)},
      {611, 287, false, Choice(2)}, {18, 292, false, Choice(3)},  {300, 323, false, Choice(4)},
      {500, 300, false, Choice(5)}, {18, 328, false, Choice(6)},  {403, 359, false, Choice(6)},
      {458, 359, false, Choice(7)}, {100, 364, false, Choice(8)}, {300, 395, false, Choice(9)},
      {611, 364, false, kHelp},     {100, 402, false, Choice(10)}, {100, 430, false, Choice(10)},
      {100, 431, false, Choice(10)}, {19, 410, false, kIgnored},  {402, 410, false, kIgnored},
      {100, 398, false, kIgnored},  {458, 400, false, Choice(0)}, {611, 431, false, Choice(0)},
      {458, 431, true, Choice(0)},  {500, 399, false, kIgnored},  {612, 420, false, kIgnored},
      {188, 300, false, kIgnored},  {404, 336, false, kIgnored},
  };
  // The coordinates go into the failure message so that a failing row of the table can be found.
  for (const Case& c : cases) {
    EXPECT_EQ(CampClick(c.x, c.y, c.test_play), c.expected) << c.x << "," << c.y;
  }
}

// Letters work in either case and digits pick items directly. "#" is item 10, and M or A open the
// help. B chooses the maker only in test play, where "0" still resumes. Return and control codes
// are ignored.
TEST(CampInputTest, KeysByLetterDigitAndSign) {
  struct Case {
    std::string key;
    bool test_play;
    CampInput expected;
  };
  const Case cases[] = {
      {"P", false, Choice(0)}, {"p", false, Choice(0)}, {"0", false, Choice(0)}, {"l", false, Choice(1)},
      {"R", false, Choice(2)}, {"d", false, Choice(3)}, {"F", false, Choice(4)}, {"j", false, Choice(5)},
      {"S", false, Choice(6)}, {"t", false, Choice(7)}, {"C", false, Choice(8)}, {"v", false, Choice(9)},
      {"#", false, Choice(10)}, {"M", false, kHelp},    {"m", false, kHelp},     {"A", false, kHelp},
      {"a", false, kHelp},     {"1", false, Choice(1)}, {"7", false, Choice(7)}, {"9", false, Choice(9)},
      {"B", false, kIgnored},  {"b", false, kIgnored},  {"B", true, kMaker},     {"b", true, kMaker},
      {"0", true, Choice(0)},  {"\r", false, kIgnored}, {"\x1e", false, kIgnored}, {"X", false, kIgnored},
      {"*", false, kIgnored},
  };
  for (const Case& c : cases) EXPECT_EQ(CampKey(c.key, c.test_play), c.expected) << c.key << c.test_play;
}

// With one member, "2" (change order) and "9" (share gold) are refused. Their labels turn colour 5
// and their boxes are not drawn.
TEST_F(CampTest, APartyOfOneSeesItemsTwoAndNineRefusedAndTheyDrawTheScreenAgain) {
  // "2", "r", "9", "V" and clicks inside the refused boxes each draw the camp again, without
  // the music commands; the script ends with the camp waiting.
  Start("2r9V{Click 500 270}{Click 300 380}");
  // Camp returns false here, so exit is never written. It is zeroed so that the value is defined
  // anyway.
  CampExit exit{};
  EXPECT_FALSE(Camp(exit));
  EXPECT_EQ(g->MediaLog(), (std::vector<std::string>{"OPEN 1-CAMP.MID MIDI1", "PLAY MIDI1"}));
  EXPECT_TRUE(t.Wrote(1, 23, 6, "パーティは休息しています"));
  EXPECT_TRUE(t.Wrote(12, 29, 7, "何をしますか ?"));
  EXPECT_TRUE(PlaneLine(8, 264, 1, 1, 13, "0 行動を再開する"));
  EXPECT_TRUE(PlaneLine(192, 264, 1, 1, 13, "(P)  1 キャラクターを見る"));
  EXPECT_TRUE(PlaneLine(448, 264, 1, 1, 5, "2 順番を変える       (R)"));
  EXPECT_TRUE(PlaneLine(232, 372, 1, 1, 5, "9 所持金を分配する"));
  EXPECT_TRUE(PlaneLine(408, 372, 1, 1, 13, "(V)"));
  EXPECT_TRUE(PlaneLine(232, 300, 1, 1, 13, "4 キャラクターを探す"));
  EXPECT_TRUE(PlaneLine(8, 300, 1, 1, 13, "3 パーティを解散する"));
  EXPECT_TRUE(PlaneLine(8, 408, 1, 1, 1, "# ＳＡＶＥしないで終了する"));
  // The refused boxes are left out; the others are white with a grey inside.
  EXPECT_NE(ColourAt(458, 270), 15);
  EXPECT_NE(ColourAt(242, 380), 15);
  EXPECT_EQ(ColourAt(242, 300), 15);
  EXPECT_EQ(ColourAt(300, 310), 1);
  EXPECT_EQ(ColourAt(20, 415), 1);  // the "#" outline, grey
  EXPECT_EQ(ColourAt(100, 415), 0);  // and no inside
  // Each refusal drew the whole screen again: seven headlines in all.
  int headlines = 0;
  // Counts every full redraw: the first screen plus one for each of the six refused inputs makes
  // 7.
  for (const auto& line : t.lines()) headlines += line == "1 23 6 パーティは休息しています";
  EXPECT_EQ(headlines, 7);
  // No refusal changed the party, which is still record 0 alone.
  EXPECT_EQ(g->Party(), std::vector<int>{0});
}

// The limit is lowered after Start, so the single member already fills the party. That refuses the
// search, and order change stays refused for a lone member.
TEST_F(CampTest, AFullPartyCannotSearchAndAOnePlaceLimitRefusesThreeItems) {
  Start("4f{Click 300 300}");
  g->tables().settings.Set(setting::kPartySize, 1);
  CampExit exit{};
  EXPECT_FALSE(Camp(exit));
  EXPECT_TRUE(PlaneLine(232, 300, 1, 1, 5, "4 キャラクターを探す"));
  EXPECT_TRUE(PlaneLine(408, 300, 1, 1, 13, "(F)"));
  EXPECT_TRUE(PlaneLine(448, 264, 1, 1, 5, "2 順番を変える       (R)"));
  // Only the first OPEN and PLAY appear, so a refusal redraws without restarting the music.
  EXPECT_EQ(g->MediaLog().size(), 2u);
  EXPECT_FALSE(t.WroteAnywhere("見つかりました"));
}

// Only the rows of the two party members lose their drained levels; rows 2 to 7 keep 5. With the
// music off, the camp sends no OPEN or PLAY, but the resume still sends CLOSE.
TEST_F(CampTest, ResumeClearsTheDrainedLevelsOfTheMembersAndClosesTheMusic) {
  struct Case {
    std::string script;
    int music_off;
    std::vector<std::string> media;
  };
  const Case cases[] = {
      {"p", 0, {"OPEN 1-CAMP.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1"}},
      {"{Click 611 431}", 0, {"OPEN 1-CAMP.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1"}},
      {"0", 1, {"CLOSE MIDI1"}},
  };
  for (const Case& c : cases) {
    Start(c.script);
    g->AddMember(2, 1);
    g->control(ca::kMusicOff) = c.music_off;
    for (int row = 0; row < 8; ++row) g->rows().At(row, battle_field::kLevelsLost) = 5;
    CampExit exit{};
    ASSERT_TRUE(Camp(exit)) << c.script;
    EXPECT_EQ(exit, CampExit::kBackToLabyrinth);
    for (int row = 0; row < 8; ++row) {
      EXPECT_EQ(g->rows().At(row, battle_field::kLevelsLost), row < 2 ? 0 : 5) << row;
    }
    // An empty row 1 shows the camp cleared the screen before returning.
    EXPECT_EQ(g->screen().GridRow(1), "");
    EXPECT_EQ(g->MediaLog(), c.media) << c.script;
  }
}

// The first box's label gains the "B" maker item in front of "1", and the "(P)" resume hint
// disappears.
TEST_F(CampTest, DuringATestPlayTheFirstBoxLeadsBackToTheMaker) {
  for (const std::string script : {"b", "B", "{Click 18 256}"}) {
    Start(script);
    g->control(ca::kTestPlay) = 1;
    CampExit exit{};
    ASSERT_TRUE(Camp(exit));
    EXPECT_EQ(exit, CampExit::kMaker);
    // Nothing is cleared and no music command follows the camp's own.
    EXPECT_EQ(g->MediaLog().size(), 2u);
    EXPECT_TRUE(PlaneLine(8, 264, 1, 1, 13, "B シナリオ編集に戻る   (B)  1 キャラクターを見る  (L)"));
    EXPECT_FALSE(PlaneLine(192, 264, 1, 1, 13, "(P)  1 キャラクターを見る"));
    EXPECT_NE(g->screen().GridRow(12).find("何をしますか ?"), std::string::npos);
  }
}

// "1" opens the character menu and "0" leaves it. The camp then restarts with its music, so OPEN
// and PLAY appear twice. The preselected member is reset to 0.
TEST_F(CampTest, TheCharacterMenuNeverStartsOnAPreselectedMemberAndTheCampStartsAgain) {
  Start("10");
  g->control(ca::kPreselectedMember) = 2000;
  CampExit exit{};
  EXPECT_FALSE(Camp(exit));
  EXPECT_EQ(g->control(ca::kPreselectedMember), 0);
  EXPECT_EQ(g->MediaLog(), (std::vector<std::string>{"OPEN 1-CAMP.MID MIDI1", "PLAY MIDI1",
                                                      "OPEN 1-CAMP.MID MIDI1", "PLAY MIDI1"}));
}

// kFloorFacing reads as floor times 100 plus facing, as in 302 for floor 3 facing south. A
// teleport leaving 402 moves current_floor to 4 and stays in the camp. A cleared value of 0 with
// no outcome means the town, where current_floor is set to 0 and the music is closed.
TEST_F(CampTest, AfterTheCharacterMenuTheOutcomeAndTheFloorDecide) {
  struct Case {
    int outcome;
    int floor_facing;  // PartyState element 9 as the menu left it
    std::optional<CampExit> expected;
    int current_floor;
    bool closed;
  };
  const Case cases[] = {
      {spell_outcome::kInRock, 402, CampExit::kStuckInRock, 3, false},
      // The spell has already sent the party home: the wipe marks the camp's floor.
      {spell_outcome::kAboveSurface, 0, CampExit::kPartyWipe, 3, false},
      {spell_outcome::kTeleported, 402, std::nullopt, 4, false},
      {0, 302, std::nullopt, 3, false},
      {0, 0, CampExit::kTown, 0, true},
  };
  for (const Case& c : cases) {
    Start();
    g->control(ca::kSpellOutcome) = c.outcome;
    g->tables().party.Set(party_field::kFloorFacing, c.floor_facing);
    EXPECT_EQ(AfterCharacterMenu(*g->game), c.expected) << c.outcome;
    EXPECT_EQ(g->state().labyrinth.current_floor, c.current_floor) << c.outcome;
    EXPECT_EQ(g->MediaLog(), c.closed ? std::vector<std::string>{"CLOSE MIDI1"} : std::vector<std::string>{});
  }
}

// "a" opens the help and "x" leaves it. The 2D/3D zone appears only in test play, and the map zone
// only at map level 2. The V-key hint appears with either zone.
TEST_F(CampTest, TheHelpScreenShowsTheClickZonesAndComesBackToTheCampStart) {
  struct Case {
    int test_play;
    int map_level;
    bool view_zone, map_zone;
  };
  const Case cases[] = {{1, 0, true, false}, {0, 2, false, true}, {0, 1, false, false}};
  for (const Case& c : cases) {
    Start("ax");
    g->control(ca::kTestPlay) = c.test_play;
    g->state().main.map_display_level = c.map_level;
    CampExit exit{};
    EXPECT_FALSE(Camp(exit));
    EXPECT_TRUE(PlaneLine(36, 52, 2, 2, 11, "直進する"));
    EXPECT_TRUE(PlaneLine(36, 342, 2, 2, 11, "休息する"));
    EXPECT_TRUE(PlaneLine(434, 197, 2, 2, 11, "右を向く"));
    EXPECT_TRUE(t.Wrote(6, 2, 5, "(Hit G or 7 or / Key)"));
    EXPECT_TRUE(t.Wrote(21, 29, 5, "(Hit B or 2 or ↓ Key)"));
    EXPECT_EQ(PlaneLine(460, 320, 2, 2, 11, "２Ｄ・３Ｄ"), c.view_zone);
    EXPECT_EQ(PlaneLine(476, 342, 2, 2, 11, "地図表示"), c.map_zone);
    EXPECT_EQ(t.Wrote(23, 59, 5, "(Hit V or 3 Key)"), c.view_zone || c.map_zone);
    // The help screen drew no menu blanking first, and the camp started again with its music.
    EXPECT_EQ(g->MediaLog().size(), 4u);
  }
}

}  // namespace
}  // namespace tavro::test
