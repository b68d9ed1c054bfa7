// CCHEC2 and CCHEC4: dropping the lost, sorting by condition, the panel and the saved order.
#include "common/party_order.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_fixture.hpp"

namespace tavro {
namespace {

using test::Columns;
using test::CommonGame;
namespace bf = battle_field;

// Members at positions 1.. with records 10, 11, ...; each row's field 0 and 34 mark the member,
// field 35 marks the position.
struct Marching : CommonGame {
  // Member i (counting from 0) goes to position i + 1 with record 10 + i, so {1, 30000} gives
  // records 10 and 11. Members whose status is at least status::kDead start with 0 hit points, and
  // the rest start with 10 of 10.
  explicit Marching(const std::vector<int>& statuses) {
    for (std::size_t i = 0; i < statuses.size(); ++i) {
      const int position = static_cast<int>(i) + 1;
      const int record = 10 + position - 1;
      AddMember(position, record, statuses[i] >= status::kDead ? 0 : 10, 10, statuses[i]);
      // The command and hiding fields carry the record, so ExpectRowsFollow can tell whether a row
      // moved with its member.
      rows().At(position - 1, bf::kCommand) = static_cast<Number>(record);
      rows().At(position - 1, bf::kHiding) = static_cast<Number>(record);
      // The derived armour class is keyed to the position instead (101, 102, ...), and the checks
      // expect it to stay put when members are reordered.
      rows().At(position - 1, bf::kDerivedArmourClass) = static_cast<Number>(100 + position);
      // The saved order holds record + 1, so records 10, 11 and 12 are saved as 11, 12 and 13. The
      // CCHEC4 tests restore from these values.
      state().saved_party_order[i] = static_cast<Number>(record + 1);
    }
    // Display mode 2 makes CCHEC2 draw nothing, as the display test shows, so only the tables are
    // under test unless a test changes the mode.
    control(ca::kDisplayMode) = 2;
  }
  std::vector<int> Records() {
    std::vector<int> records;
    for (int k = 1; k <= PartySize(tables().party); ++k)
      records.push_back(MemberRecord(tables().party, k));
    return records;
  }
  std::vector<int> Statuses() {
    std::vector<int> statuses;
    for (const int record : Records()) statuses.push_back(Status(record));
    return statuses;
  }
  // After any reorder, row i's command and hiding fields must name the member now at position i +
  // 1, while its armour class field still reads 101 + i.
  void ExpectRowsFollow() {
    const auto records = Records();
    for (std::size_t i = 0; i < records.size(); ++i) {
      const int row = static_cast<int>(i);
      EXPECT_EQ(rows().At(row, bf::kCommand), records[i]) << "row " << row;
      EXPECT_EQ(rows().At(row, bf::kHiding), records[i]) << "row " << row;
      EXPECT_EQ(rows().At(row, bf::kDerivedArmourClass), 101 + row) << "row " << row;
    }
  }
};

TEST(CCHEC2, DropsALostMemberWithItsRowAndSavedEntry) {
  Marching m({1, 30000, 1, 1});
  // Fields 2 and 3 and the hit points of the lost record are made non-zero so the loop at the end
  // of the test can see them cleared.
  m.tables().characters.Cell(11, 2) = 3012;
  m.tables().characters.Cell(11, 3) = 10507;
  m.tables().characters.Set(11, character_field::kHitPoints, 4);
  CCHEC2(*m.game);
  EXPECT_EQ(m.Records(), (std::vector<int>{10, 12, 13}));
  EXPECT_EQ(PartySize(m.tables().party), 3);
  // The element after the last member is zeroed rather than left holding the dropped member's
  // neighbour.
  EXPECT_EQ(m.tables().party.Cell(4), 0);
  m.ExpectRowsFollow();
  // Row 3, freed when the party shrank from four to three, has its member fields cleared.
  EXPECT_EQ(m.rows().At(3, bf::kCommand), 0);
  EXPECT_EQ(m.rows().At(3, bf::kHiding), 0);
  EXPECT_EQ(m.rows().At(3, bf::kDerivedArmourClass), 104);  // stays with the position
  for (const int field : {2, 3, 4}) EXPECT_EQ(m.tables().characters.Cell(11, field), 0) << field;
  EXPECT_EQ(m.Status(11), status::kLost);
  // Entry 12 (record 11 + 1) is removed, the later entries close up, and zeros fill the end.
  EXPECT_EQ(m.state().saved_party_order, (SavedPartyOrder{11, 13, 14, 0, 0, 0, 0, 0}));
}

TEST(CCHEC2, SortsTheAbleFirstAndTheDeadLast) {
  // Each case is the statuses before and after. 1 and 1001 lead, 11, 101 and 10001 follow, 20000
  // and 25000 end, and members with 30000 are dropped. Each group keeps its input order, as 1001
  // stays ahead of 1 in the second case.
  const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
      {{20000, 1, 11, 25000, 1001, 101}, {1, 1001, 11, 101, 20000, 25000}},
      {{11, 1001, 20000, 1, 10001}, {1001, 1, 11, 10001, 20000}},
      {{30000, 30000, 1}, {1}},
      {{20000}, {20000}},
  };
  for (const auto& [before, after] : cases) {
    Marching m(before);
    CCHEC2(*m.game);
    EXPECT_EQ(m.Statuses(), after);
    m.ExpectRowsFollow();
  }
}

TEST(CCHEC2, SortingIsStable) {
  Marching m({11, 1, 11, 1});
  CCHEC2(*m.game);
  // Records 11 and 13 (status 1) lead in their original order, then 10 and 12 (status 11) follow.
  EXPECT_EQ(m.Records(), (std::vector<int>{11, 13, 10, 12}));
}

TEST(CCHEC2, DisplayModeTwoDrawsNothingAndModeFiveDrawsOnce) {
  Marching hidden({1, 20000});
  CCHEC2(*hidden.game);
  EXPECT_EQ(hidden.control(ca::kDisplayMode), 2);
  for (int row = 0; row < 24; ++row) EXPECT_EQ(hidden.screen().GridRow(row), "");

  Marching once({1, 20000});
  once.control(ca::kDisplayMode) = 5;
  CCHEC2(*once.game);
  // Mode 5 draws the panel once and drops back to 2, so the next call draws nothing.
  EXPECT_EQ(once.control(ca::kDisplayMode), 2);
  // After sorting, the living record 10 is on grid row 16 and the dead record 11 on row 17, with
  // its condition at column 69.
  EXPECT_EQ(Columns(once.screen(), 16, 13, 6), "NAME10");
  EXPECT_EQ(Columns(once.screen(), 17, 69, 4), "死亡");
  EXPECT_EQ(once.screen().TextColour(), 6);
}

struct BarCase {
  int status;
  int hp;
  int max;
  int right;   // the bar's last column of pixels, -1 for none
  int colour;  // its drawing colour
  std::string condition;
};

TEST(CCHEC2, PanelBarsAndConditionNames) {
  const std::vector<BarCase> cases = {
      {1, 20, 20, 85, 11, ""},       {1, 7, 20, 73, 13, ""},        {1001, 0, 20, 66, 7, ""},
      {1001, 20, 20, 86, 7, ""},     {11, 5, 20, 71, 5, "眠り"},    {101, 5, 20, 71, 5, "麻痺"},
      {10001, 5, 20, 71, 5, "石化"}, {11001, 5, 20, 71, 5, "石化"}, {1, 3, 0, 66, 13, ""},
  };
  for (const BarCase& c : cases) {
    Marching m({1});
    m.tables().characters.Set(10, character_field::kStatus, c.status);
    m.tables().characters.Set(10, character_field::kHitPoints, c.hp);
    m.tables().characters.Set(10, character_field::kMaxHitPoints, c.max);
    m.control(ca::kDisplayMode) = 0;
    // The white fill lets the checks tell pixels the panel painted black from pixels it never
    // touched.
    m.screen().FillBox(0, 0, 639, 431, 15);
    CCHEC2(*m.game);
    // Position 1's line starts at pixel 18 + 269 (the cross test puts position 2 at 18 x 2 + 269),
    // and 8 pixels lower runs through its bar.
    const int y = 18 + 269 + 8;
    // Every bar starts at pixel 65 and its end follows the hit points: 7 of 20 ends at 73, 5 of 20
    // at 71, and a zero maximum with 3 hit points still draws to 66. The condition picks the
    // colour. 1001 draws 7 both at 0 and full, the named conditions draw 5, and status 1 draws 11
    // when full and 13 at 7 of 20.
    EXPECT_EQ(m.screen().DrawingColourAt(65, y), c.colour) << c.status << " " << c.hp;
    EXPECT_EQ(m.screen().DrawingColourAt(c.right, y), c.colour) << c.status << " " << c.hp;
    // Past a bar ending before 85 the rest of the track is black, while a bar reaching 85 or 86
    // leaves the white fill beside it.
    EXPECT_EQ(m.screen().DrawingColourAt(c.right + 1, y), c.right >= 85 ? 15 : 0)
        << c.status << " " << c.hp;
    std::string condition = Columns(m.screen(), 16, 69, 10);
    // Trailing blanks are cut so a member without a named condition compares equal to "".
    condition.erase(condition.find_last_not_of(' ') + 1);
    EXPECT_EQ(condition, c.condition) << c.status;
  }
}

TEST(CCHEC2, TheDeadShowACrossAndTheLineIsRedrawnWhole) {
  Marching m({1, 25000});
  m.control(ca::kDisplayMode) = 1;
  // A line of '#'s on grid row 17, position 2's line, shows which columns the panel rewrites.
  m.screen().Locate(0, 17);
  m.screen().Print(std::string(80, '#'));
  CCHEC2(*m.game);
  bool cross = false;
  for (const auto& text : m.screen().PlaneTexts()) {
    if (text.text == "×") {
      cross = true;
      EXPECT_EQ(text.x, 67);
      // Position 2's text sits at pixel 18 x 2 + 269, the same rule the bar test uses for position
      // 1.
      EXPECT_EQ(text.y, 18 * 2 + 269);
      EXPECT_EQ(text.colour, 3);
    }
  }
  EXPECT_TRUE(cross);
  // Columns 0 to 8 and column 79 keep their '#'s, while columns 73 to 78, past the condition, are
  // blanked.
  EXPECT_EQ(Columns(m.screen(), 17, 0, 9), "#########");
  EXPECT_EQ(Columns(m.screen(), 17, 13, 6), "NAME11");
  EXPECT_EQ(Columns(m.screen(), 17, 69, 4), "霊魂");
  EXPECT_EQ(Columns(m.screen(), 17, 73, 7), "      #");
}

TEST(CCHEC2, AnEmptyPartyDrawsNothing) {
  Marching m({});
  m.control(ca::kDisplayMode) = 0;
  CCHEC2(*m.game);
  for (int row = 0; row < 24; ++row) EXPECT_EQ(m.screen().GridRow(row), "");
}

// Puts the party into an order of the records, moving the rows with them.
void Reorder(Marching& m, const std::vector<int>& records) {
  // Positions before `position` are already settled, so the search for records[i] starts there.
  // Each swap also moves the member's rows, so ExpectRowsFollow still holds after CCHEC4.
  for (std::size_t i = 0; i < records.size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    for (int j = position; j <= PartySize(m.tables().party); ++j) {
      if (MemberRecord(m.tables().party, j) != records[i]) continue;
      std::swap(m.tables().party.Cell(position), m.tables().party.Cell(j));
      m.rows().SwapMemberFields(position - 1, j - 1);
    }
  }
}

TEST(CCHEC4, RestoresTheSavedOrderWithTheRows) {
  for (const std::vector<int>& shuffled :
       std::vector<std::vector<int>>{{12, 10, 11}, {11, 12, 10}, {10, 12, 11}, {10, 11, 12}}) {
    Marching m({1, 1, 1});
    Reorder(m, shuffled);
    CCHEC4(*m.game);
    EXPECT_EQ(m.Records(), (std::vector<int>{10, 11, 12}));
    m.ExpectRowsFollow();
  }
}

TEST(CCHEC4, AfterCCHEC2DroppedAMemberTheOthersComeBackExactly) {
  Marching m({1, 1, 1, 1});
  m.control(ca::kDisplayMode) = 2;
  m.tables().characters.Set(11, character_field::kStatus, status::kLost);
  m.tables().characters.Set(10, character_field::kStatus, status::kDead);
  // CCHEC2 drops record 11 with its saved entry 12 and sends the dead record 10 to the end. CCHEC4
  // then puts 10 back ahead of 12 and 13, following the saved 11, 13, 14.
  CCHEC2(*m.game);
  EXPECT_EQ(m.Records(), (std::vector<int>{12, 13, 10}));
  CCHEC4(*m.game);
  EXPECT_EQ(m.Records(), (std::vector<int>{10, 12, 13}));
}

TEST(CCHEC4, EntriesOfMembersWhoHaveGoneDoNotKeepItSwapping) {
  // One stale entry: the member saved beyond the party takes the gone member's place.
  Marching one({1, 1, 1, 1});
  // Party cells hold the same record + 1 values as the saved order, so 12, 13 and 14 leave records
  // 11, 12 and 13 in a party of three.
  one.tables().party.Cell(1) = 12;  // record 10 has gone, its saved entry stayed
  one.tables().party.Cell(2) = 13;
  one.tables().party.Cell(3) = 14;
  one.tables().party.Cell(4) = 0;
  one.tables().party.Set(party_field::kSize, 3);
  CCHEC4(*one.game);
  // Saved entries 12 and 13 put records 11 and 12 in positions 2 and 3. The stale first entry
  // leaves position 1 to record 13, which was saved fourth.
  EXPECT_EQ(one.Records(), (std::vector<int>{13, 11, 12}));

  // Two stale entries, with which swapping every misplaced pair would never end.
  Marching two({1, 1, 1, 1});
  // 19 and 20 name no member. Records 10 and 11, saved third and fourth, land in those places, and
  // 12 and 13, saved beyond a party of four, fill positions 1 and 2.
  two.state().saved_party_order = {19, 20, 11, 12, 13, 14, 0, 0};
  CCHEC4(*two.game);
  EXPECT_EQ(two.Records(), (std::vector<int>{12, 13, 10, 11}));
}

}  // namespace
}  // namespace tavro
