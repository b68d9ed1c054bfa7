// Floor texts, riddles and message files: placing, facing masks, answers, and the files that
// are missing, short or unreadable.
#include <unistd.h>

#include <filesystem>

#include "square_event_fixture.hpp"

namespace tavro::test {
namespace {

// Build places the party on floor 1 at (5, 5) before it puts the feature there, because
// PutFeatureHere writes to the square the party stands on.
class TextSquareTest : public SquareEventTest {
 protected:
  void Build(const std::string& script, int code, const std::array<int, 4>& parameters,
             int facing = kNorth) {
    StartEvent(script);
    PlaceParty(1, 5, 5, facing);
    PutFeatureHere(code, parameters);
    game().state.main.installed_trap = ErrorTrap::kMain;
    screen().SetTextColour(6);
  }
  // A floor message as the floor editor keeps it: its bytes, then blanks up to 28.
  void SetFloorMessage(int message, const std::string& text) {
    // Text longer than kFloorMessageBytes is cut; shorter text is padded with 32 (a blank). "ABC"
    // is stored as 65 66 67 followed by blanks up to byte 28.
    const std::string bytes = platform::ToCp932(text);
    for (int p = 1; p <= kFloorMessageBytes; ++p) {
      const auto at = static_cast<std::size_t>(p - 1);
      tables().floor_messages.At(message, p) =
          at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 32;
    }
  }
};

TEST_F(TextSquareTest, FloorTextIsCentredByItsLength) {
  struct Case {
    std::string text;
    int column;
  };
  // The column is 40 minus half the CP932 byte length, rounded up, even though 28 padded bytes are
  // written. "ABC" gives 40 - 2 = 38, 28 bytes give 40 - 14 = 26, and the 8 bytes of 出口は北 give 36.
  const Case cases[] = {{"ABC", 38}, {std::string(28, 'M'), 26}, {"0123456789", 35}, {"A", 39},
                        {"", 40}, {"出口は北", 36}};
  for (const Case& c : cases) {
    // The parameter's ones digit d selects message d - 1, so 3 picks message 2; digit 0 picks
    // message 9.
    Build("x", feature::kMessage, {3, 0, 0, 0});
    SetFloorMessage(2, c.text);
    EXPECT_EQ(ShowSquareText(game()), LabyrinthNext::kRedrawAndFinishSquareEvents);
    // The expected write is the text's bytes padded with blanks to 28, converted back from CP932.
    const std::string written = platform::FromCp932(
        platform::ToCp932(c.text) + std::string(28 - platform::Cp932Length(c.text), ' '));
    EXPECT_TRUE(Wrote(9, c.column, 6, written)) << c.text;
  }
  Build("x", feature::kMessage, {10, 0, 0, 0});  // digit 0: the tenth message
  SetFloorMessage(9, "TENTH");
  ShowSquareText(game());
  EXPECT_TRUE(WroteAnywhere("TENTH"));
}

TEST_F(TextSquareTest, FacingMaskDecidesWhetherTheEventHappens) {
  struct Case {
    int mask, facing;
    bool shown;
  };
  // Mask 0 lets any facing through. The other cases fit bit 1 for south and bit 2 for east: 9
  // (8+1) lets south through but not east, 14 (8+4+2) refuses south, and 3 and 15 let south
  // through.
  for (const Case c : {Case{0, kWest, true}, Case{9, kEast, false}, Case{9, kSouth, true},
                       Case{14, kSouth, false}, Case{15, kSouth, true}, Case{3, kSouth, true}}) {
    // A refused event waits for no key, so it gets an empty script.
    Build(c.shown ? "x" : "", feature::kMessage, {1, c.mask, 0, 0}, c.facing);
    SetFloorMessage(0, "HELLO");
    EXPECT_EQ(ShowSquareText(game()), c.shown ? LabyrinthNext::kRedrawAndFinishSquareEvents
                                              : LabyrinthNext::kTestRandomEncounter)
        << c.mask << " " << c.facing;
    EXPECT_EQ(WroteAnywhere("HELLO"), c.shown) << c.mask << " " << c.facing;
  }
}

struct RiddleCase {
  const char* expected;  // nullptr: a message never typed
  const char* typed;     // a script item that types the answer
  bool right;
};

TEST_F(TextSquareTest, RiddleComparesTheTypedItemPositionByPosition) {
  // The typed item must match each position of the expected answer; extra characters are allowed,
  // a short item fails, and case counts. A comma ends the item, leading blanks and quotes are
  // dropped, and a colon stays part of the item. A blank in the answer matches any character, and
  // an empty answer accepts anything.
  const RiddleCase cases[] = {
      {"ABC", "{Line ABC}", true},       {"ABC", "{Line ABCD}", true},
      {"ABC", "{Line AB}", false},       {"ABC", "{Line abc}", false},
      {"ABC", "{Enter}", false},         {"ABC", "{Line ABC,XYZ}", true},
      {"ABC", "{Line AB,C}", false},     {"ABC", "{Line    ABC}", true},
      {"ABC", "{Line \"ABC\"}", true},   {"ABC", "{Line AB:C}", false},
      {"A C", "{Line AXC}", true},       {"A C", "{Line A C}", true},
      {"A C", "{Line AC}", false},       {"", "{Enter}", true},
      {"", "{Line ANYTHING}", true},     {nullptr, "{Line ABC}", false},
      {nullptr, "{Enter}", false},       {"合言葉", "{Line 合言葉}", true},
  };
  for (const RiddleCase& c : cases) {
    // Question: message 1; answer: message 2; right (12, 13); wrong (3, 4).
    Build(std::string("x") + c.typed + "{Shot verdict}x", feature::kRiddle,
          {1 + 10 * 12, 2 + 10 * 13, 3, 4});
    SetFloorMessage(0, "WHO AM I");
    if (c.expected != nullptr) SetFloorMessage(1, c.expected);
    control(ca::kMessageWait) = 10000;  // the verdict waits for a key: the shot sees it
    EXPECT_EQ(ShowSquareText(game()), LabyrinthNext::kProcessSquareArrival) << c.typed;
    EXPECT_EQ(Position(), c.right ? (Square{12, 13}) : (Square{3, 4})) << c.typed;
    EXPECT_EQ(tables().party.Get(party_field::kPreviousSquare), 505) << c.typed;
    EXPECT_EQ(Floor(), 1);
    EXPECT_EQ(Facing(), kNorth);
    EXPECT_TRUE(Wrote(9, 36, 6, "WHO AM I" + std::string(20, ' '))) << c.typed;
    EXPECT_TRUE(Wrote(9, 32, 6, "答は何ですか ?")) << c.typed;
    // The verdict sits eight columns wide at column 36 of row 10.
    EXPECT_EQ(Cut(ShotRows("verdict")[10], 36, 8), c.right ? "正解です" : "違います") << c.typed;
  }
}

// The answer's echo stops at the last column of the band that closing the box erases, so
// nothing of a long answer stays beside the verdict; what is kept is what showed.
TEST_F(TextSquareTest, ALongAnswerStaysInsideTheBoxAndGoesWithIt) {
  // Sixty A's are typed, but the echo runs only from column 26 to column 68, so key_string keeps
  // 43 of them. Those 43 still begin with the answer "AAA", so the answer is right.
  Build("x" + std::string(60, 'A') + "{Shot typing}{Enter}{Shot verdict}x", feature::kRiddle,
        {1 + 10 * 12, 2 + 10 * 13, 3, 4});
  SetFloorMessage(0, "WHO AM I");
  SetFloorMessage(1, "AAA");
  control(ca::kMessageWait) = 10000;
  EXPECT_EQ(ShowSquareText(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Position(), (Square{12, 13}));
  const std::string kept(68 - 26 + 1, 'A');  // columns 26-68
  EXPECT_EQ(game().state.main.key_string, kept);
  EXPECT_EQ(ShotRows("typing")[11], std::string(26, ' ') + kept);
  const auto verdict = ShotRows("verdict");
  EXPECT_EQ(Cut(verdict[10], 36, 8), "正解です");
  // Closing the box leaves row 11 blank.
  EXPECT_EQ(verdict[11], "");
}

class MessageFileTest : public TextSquareTest {
 protected:
  void BuildFile(const std::string& script, const std::array<int, 4>& parameters = {10, 0, 0, 0}) {
    // Any AC.DAT left by an earlier case is removed, so each test sees only the file it writes
    // itself.
    Build(script, feature::kMessageFile, parameters);
    std::filesystem::remove(ShotFolder() / "AC.DAT");
  }
};

TEST_F(MessageFileTest, ShowsTheFirstTwentyLines) {
  BuildFile("{Shot file}x");
  std::vector<std::string> lines;
  // Twenty-two lines are written, but only the first twenty are listed, at rows 1-20 from column
  // 9.
  for (int i = 1; i <= 22; ++i) lines.push_back("行" + std::to_string(i));
  WriteTextFile("AC.DAT", lines);
  EXPECT_EQ(ShowSquareText(game()), LabyrinthNext::kFinishSquareEvents);
  const auto rows = ShotRows("file");
  for (int row = 1; row <= 20; ++row) EXPECT_EQ(rows[row], std::string(9, ' ') + "行" + std::to_string(row));
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[21], "");
  EXPECT_FALSE(WroteAnywhere("行21"));
  EXPECT_TRUE(Wrote(22, 31, 4, "Click Left Button"));
  // The event leaves load_stage at 0 and file_command naming the file.
  EXPECT_EQ(game().state.main.load_stage, 0);
  EXPECT_EQ(game().state.main.file_command, "AC.DAT");
}

TEST_F(MessageFileTest, AShortFileEndsItsListing) {
  BuildFile("{Shot file}x");
  // A lower-case name is found too; BuildFile removes only AC.DAT, so this test deletes its own
  // file at the end.
  WriteTextFile("ac.dat", {"ONE", "TWO", "THREE"});
  // The value 98 shows that load_stage is restored, not reset to 0.
  game().state.main.load_stage = 98;
  EXPECT_EQ(ShowSquareText(game()), LabyrinthNext::kFinishSquareEvents);
  const auto rows = ShotRows("file");
  EXPECT_EQ(rows[3], std::string(9, ' ') + "THREE");
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(game().state.main.load_stage, 98);  // put back
  std::filesystem::remove(ShotFolder() / "ac.dat");
}

TEST_F(MessageFileTest, AMissingFileIsReportedOverTheView) {
  BuildFile("{Shot notice}x");
  // The notice is drawn over whatever is on screen, so this text at row 5 must survive.
  screen().Locate(0, 5);
  screen().Print("VIEW");
  EXPECT_EQ(ShowSquareText(game()), LabyrinthNext::kFinishSquareEvents);
  const auto rows = ShotRows("notice");
  EXPECT_EQ(Cut(rows[5], 0, 4), "VIEW");  // not cleared
  EXPECT_TRUE(Wrote(8, 31, 3, "MESSAGE DATA FILE"));
  EXPECT_TRUE(Wrote(10, 36, 3, "AC.DAT"));
  EXPECT_TRUE(Wrote(12, 35, 3, "NOT FOUND"));
  EXPECT_EQ(game().state.main.load_stage, 0);
}

TEST_F(MessageFileTest, AnUnreadableFileIsReportedAndPlayGoesOn) {
  // A root user can read a file whatever its permissions, so the test is skipped.
  if (geteuid() == 0) GTEST_SKIP() << "a file the owner cannot read needs a user without privileges";
  BuildFile("x");
  WriteTextFile("AC.DAT", {"SECRET"});
  std::filesystem::permissions(ShotFolder() / "AC.DAT", std::filesystem::perms::none);
  EXPECT_EQ(ShowSquareText(game()), LabyrinthNext::kFinishSquareEvents);
  // Permissions are restored before any check, so the folder can still be cleaned even if a check
  // fails.
  std::filesystem::permissions(ShotFolder() / "AC.DAT", std::filesystem::perms::owner_all);
  EXPECT_TRUE(Wrote(12, 35, 3, "NOT FOUND"));
  EXPECT_FALSE(WroteAnywhere("SECRET"));
}

TEST_F(MessageFileTest, ARefusedFacingOpensNoFile) {
  // With mask 2 only east is allowed, so nothing is opened and file_command stays empty.
  BuildFile("", {10, 2, 0, 0});  // east only; the party faces north
  EXPECT_EQ(ShowSquareText(game()), LabyrinthNext::kTestRandomEncounter);
  EXPECT_FALSE(WroteAnywhere("NOT FOUND"));
  EXPECT_EQ(game().state.main.file_command, "");
}

}  // namespace
}  // namespace tavro::test
