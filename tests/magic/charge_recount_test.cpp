// The recount of charges from known spells, shared by every class change.
#include "magic/charge_recount.hpp"

#include "common_fixture.hpp"

namespace tavro {
namespace {

using test::CommonGame;

// Member 1's record, whose charges the recount rewrites.
constexpr int kRecountedRecord = 2;

class ChargeRecountTest : public ::testing::Test {
 protected:
  ChargeRecountTest() {
    run.AddMember(1, kRecountedRecord);
    // Every spell starts at level 1, so only the levels Know sets differ.
    for (int s = 1; s <= 80; ++s) run.tables().spells.Cell(s, 1) = 1;  // level 1
  }
  void Know(int spell, int level) {
    run.tables().spells.Cell(spell, 1) = static_cast<Number>(level);
    SetSpellKnown(run.tables().characters, kRecountedRecord, spell, true);
  }
  std::int32_t Purse(int element) { return run.tables().purse.At(kRecountedRecord, element); }

  CommonGame run;
};

// The first school's counts per level become decimal digits, with level n at digit n-1: three at
// level 1 and one at level 3 give 103. Both holy values take it, replacing the current 5. The
// magic values go from 77 to 0 because the second school is known at no level.
TEST_F(ChargeRecountTest, CountsPerLevelBecomeChargesOfBothValues) {
  // Three level-1 spells and one of level 3 in the first school, none in the second.
  Know(1, 1);
  Know(7, 1);
  Know(40, 1);
  Know(12, 3);
  run.tables().purse.At(kRecountedRecord, purse::kHolyCurrent) = 5;
  run.tables().purse.At(kRecountedRecord, purse::kMagicCurrent) = 77;
  run.tables().purse.At(kRecountedRecord, purse::kMagicMaximum) = 77;
  RecountChargesFromKnownSpells(*run.game, kRecountedRecord);
  EXPECT_EQ(Purse(purse::kHolyCurrent), 103);
  EXPECT_EQ(Purse(purse::kHolyMaximum), 103);
  EXPECT_EQ(Purse(purse::kMagicCurrent), 0);
  EXPECT_EQ(Purse(purse::kMagicMaximum), 0);
  for (int e = 2; e <= 10; ++e) EXPECT_EQ(run.control(e), 0) << "the second school's counts, element " << e;
}

// Twelve at level 2 are capped to 9 in the tens digit. One spell of level 9 sits at digit 8,
// giving 100000090. Control element e holds the second school's count for level e-1, so element 3
// is 9 and element 10 is 1.
TEST_F(ChargeRecountTest, CountsAreCappedAtNineAndTheSecondSchoolsStayInTheBand) {
  for (int s = 41; s <= 52; ++s) Know(s, 2);  // twelve of level 2
  Know(60, 9);
  RecountChargesFromKnownSpells(*run.game, kRecountedRecord);
  EXPECT_EQ(Purse(purse::kMagicMaximum), 100000090);
  EXPECT_EQ(Purse(purse::kMagicCurrent), 100000090);
  const Number band[9] = {0, 9, 0, 0, 0, 0, 0, 0, 1};
  for (int e = 2; e <= 10; ++e) EXPECT_EQ(run.control(e), band[e - 2]) << "element " << e;
}

// A known spell of level 0 adds to no digit. Control elements 1 and 11 lie outside the band of 2
// to 10 and keep their values.
TEST_F(ChargeRecountTest, LevelZeroSpellIsCountedNowhereAndNothingOutsideTheBandChanges) {
  Know(3, 0);
  run.control(1) = 17;
  run.control(11) = 23;
  RecountChargesFromKnownSpells(*run.game, kRecountedRecord);
  EXPECT_EQ(Purse(purse::kHolyMaximum), 0);
  EXPECT_EQ(run.control(1), 17);
  EXPECT_EQ(run.control(11), 23);
}

}  // namespace
}  // namespace tavro
