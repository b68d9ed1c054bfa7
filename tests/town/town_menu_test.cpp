// The town screen and menu: what is drawn available, what is accepted, keys and clicks.
#include "town/town_menu.hpp"

#include <gtest/gtest.h>

#include "scenario/terms.hpp"
#include "town_fixture.hpp"

namespace tavro::test {
namespace {

// The grid colours the menu's entries are drawn in: 6 when an entry can be chosen, 2 when it is
// shown but refused.
constexpr int kAvailable = 6;
constexpr int kUnavailable = 2;

// The five roster and party arrangements that the town menu's rules tell apart.
enum class Town { kEmptyRoster, kPartyInTown, kPartyInLabyrinth, kPartyUnwell, kAloneInLabyrinth };

// Fills a fresh game for one arrangement; every case but the empty roster uses record 0, as a
// member or as a lone waiting character.
void Arrange(TownGame& g, Town town) {
  switch (town) {
    case Town::kEmptyRoster:
      break;
    case Town::kPartyInTown:
      g.AddMember(1, 0);
      break;
    case Town::kPartyInLabyrinth:
      g.AddMember(1, 0);
      g.tables().characters.Set(0, character_field::kFloor, 2);
      // The member's floor and the party's stored position agree, so the party counts as out in
      // the labyrinth.
      g.PutPartyOnFloor(2);
      break;
    case Town::kPartyUnwell:
      g.AddMember(1, 0, 10, 10, status::kDead);
      g.AddWaiting(1, 11);  // asleep: no tavern candidate
      break;
    case Town::kAloneInLabyrinth:
      g.AddWaiting(0);
      // A position on floor 2 with no member at all, unlike kPartyInLabyrinth.
      g.PutPartyOnFloor(2);
      break;
  }
}

// The rows and columns of the entries 1-9 (the text of entry n starts with its digit).
constexpr int kEntryColumn[] = {2, 2, 2, 2, 2, 39, 39, 39, 39};
// Entries 1-5 run down the left column and 6-9 down the right, two rows apart; entry 7, for
// example, sits at column 39, row 8.
constexpr int kEntryRow[] = {4, 6, 8, 10, 12, 4, 6, 8, 10};

TEST(TownMenu, DrawsEachEntryAvailableOrNot) {
  struct Case {
    Town town;
    const char* drawn;  // entry n available when character n - 1 is 'a', else 'u'
  };
  const Case cases[] = {
      {Town::kEmptyRoster, "uuuuuauua"},      {Town::kPartyInTown, "aaaaaaaua"},
      {Town::kPartyInLabyrinth, "uuuuuauaa"}, {Town::kPartyUnwell, "uuuuuaaua"},
      {Town::kAloneInLabyrinth, "uuuuuauaa"},
  };
  for (const Case& c : cases) {
    // "#" ends the program once the menu is drawn, so EnterTown returns kEndProgram and the
    // colours can be read afterwards.
    TownGame g("#");
    Arrange(g, c.town);
    EXPECT_EQ(EnterTown(*g.game), Place::kEndProgram);
    for (int n = 1; n <= 9; ++n) {
      // For kEmptyRoster, "uuuuuauua" expects only entries 6 and 9 in colour 6.
      const int expected = c.drawn[n - 1] == 'a' ? kAvailable : kUnavailable;
      EXPECT_EQ(g.screen().GridColourAt(kEntryColumn[n - 1], kEntryRow[n - 1]), expected)
          << "town " << static_cast<int>(c.town) << " entry " << n;
    }
  }
}

// What each choice leads to; kEndProgram is "refused", since the script then ends with "#".
TEST(TownMenu, AcceptsOrRefusesEachChoiceByTheStateRules) {
  // A script of keys and the place EnterTown returns; a refused key leaves the menu waiting, so
  // the script goes on to its next key.
  struct Case {
    Town town;
    const char* key;
    Place place;
  };
  const Case cases[] = {
      {Town::kPartyInTown, "1", Place::kEnterTavern},
      {Town::kPartyInTown, "2", Place::kEnterShop},
      {Town::kPartyInTown, "3", Place::kEnterInn},
      {Town::kPartyInTown, "4", Place::kEnterTemple},
      {Town::kPartyInTown, "5", Place::kEnterCastle},
      {Town::kPartyInTown, "60", Place::kEnterTown},  // the guild, left at once
      {Town::kPartyInTown, "7", Place::kEnterLabyrinthAtStart},
      {Town::kPartyInTown, "8#", Place::kEndProgram},
      {Town::kPartyInTown, "0x#", Place::kEndProgram},
      {Town::kEmptyRoster, "1234578#", Place::kEndProgram},
      {Town::kPartyInLabyrinth, "123457#", Place::kEndProgram},
      {Town::kPartyInLabyrinth, "8", Place::kEnterLabyrinth},
      {Town::kPartyUnwell, "1#", Place::kEndProgram},
      {Town::kPartyUnwell, "2", Place::kEnterShop},
      {Town::kAloneInLabyrinth, "8#", Place::kEndProgram},
  };
  for (const Case& c : cases) {
    TownGame g(c.key);
    Arrange(g, c.town);
    EXPECT_EQ(EnterTown(*g.game), c.place) << static_cast<int>(c.town) << " " << c.key;
    // Every key must be read, which shows that each refused key was taken and ignored rather than
    // left unread.
    EXPECT_TRUE(g.headless.input().ScriptUsedUp()) << c.key;
  }
}

// Clicks at x 312 and below on the band around y 120 choose the shop, and from 313 they choose
// entry 7. The last case clicks just outside each band, such as y 63 or x 29 beside the tavern's
// 64 and 30. Each of those clicks is ignored, and only "#" ends the run.
TEST(TownMenu, ClicksChooseByRowBandAndColumn) {
  struct Case {
    const char* script;
    Place place;
  };
  const Case cases[] = {
      {"{Click 301 120}", Place::kEnterShop},
      {"{Click 312 120}", Place::kEnterShop},
      {"{Click 313 120}", Place::kEnterLabyrinthAtStart},
      {"{Click 30 64}", Place::kEnterTavern},
      {"{Click 626 190}", Place::kEndProgram},
      {"{Click 500 220}", Place::kEndProgram},
      {"{Click 100 99}{Click 100 135}{Click 100 171}{Click 100 207}{Click 100 63}{Click 100 243}"
       "{Click 29 80}{Click 627 80}{Click 500 45}#",
       Place::kEndProgram},
  };
  for (const Case& c : cases) {
    TownGame g(c.script);
    // The member and the waiting record 5 make the tavern and the shop available to these clicks.
    g.AddMember(1, 0);
    g.AddWaiting(5);
    EXPECT_EQ(EnterTown(*g.game), c.place) << c.script;
    EXPECT_TRUE(g.headless.input().ScriptUsedUp()) << c.script;
  }
}

TEST(TownMenu, TheTopLeftCornerEndsAtOnceWithoutClosingTheMusic) {
  TownGame g("{Click 19 19}");
  g.AddFile("-CITY.MID");
  EXPECT_EQ(EnterTown(*g.game), Place::kEndProgram);
  // The log stops at PLAY: this exit never reaches the CLOSE that the other ways out write.
  EXPECT_EQ(g.MediaLog(), (std::vector<std::string>{"OPEN -CITY.MID MIDI1", "PLAY MIDI1"}));
}

TEST(TownMenu, BackToTheMakerOnlyDuringATestPlay) {
  for (const char* script : {"b", "B", "{Click 464 33}", "{Click 626 57}"}) {
    TownGame g(script);
    // Only with this control set do "b", "B" and these two click spots go back to the editor.
    g.control(ca::kTestPlay) = 2;
    EXPECT_EQ(EnterTown(*g.game), Place::kEnterScenarioEditor) << script;
  }
  TownGame g("b{Click 464 40}#");
  // Outside a test play, the same key and a nearby click are ignored, and "#" ends the program.
  EXPECT_EQ(EnterTown(*g.game), Place::kEndProgram);
}

TEST(TownMenu, ShowsThePartyWithLevelsAndTheHeader) {
  TownGame g("#");
  g.AddMember(1, 0);
  g.AddMember(2, 1);
  g.tables().characters.Set(1, character_field::kLevel, 123);
  g.tables().settings.Set(setting::kAlignments, 1);
  g.state().terms[term::kScenarioName] = "TESTNAME";
  EnterTown(*g.game);
  // Member 2's level sits right-aligned at column 69 of row 17, one row under member 1's name.
  EXPECT_EQ(g.screen().GridRow(17).substr(69), " 123");
  EXPECT_NE(g.screen().GridRow(16).find("NAME0"), std::string::npos);
  EXPECT_EQ(g.screen().GridRow(0), std::string(34, ' ') + "TESTNAME");
  EXPECT_EQ(g.screen().GridColourAt(34, 0), 5);
  bool header = false;
  bool alignment = false;
  for (const auto& t : g.screen().PlaneTexts()) {
    header |= t.x == 104 && t.y == 268 && t.text.find("LEVEL") != std::string::npos;
    // The alignment heading is looked for because kAlignments is set on above.
    alignment |= t.x == 236 && t.y == 268 && t.text == "性格";
  }
  EXPECT_TRUE(header);
  EXPECT_TRUE(alignment);
}

TEST(TownMenu, ThePartyWipesWayInDrawsOnlyTheMenu) {
  TownGame g("#");
  g.AddMember(1, 0);
  // Calling the menu directly leaves row 16 blank, and leaving writes only the music's CLOSE.
  EXPECT_EQ(ShowTownMenu(*g.game), Place::kEndProgram);
  EXPECT_EQ(g.screen().GridRow(16), "");
  EXPECT_TRUE(g.MediaLog() == std::vector<std::string>{"CLOSE MIDI1"});
}

}  // namespace
}  // namespace tavro::test
