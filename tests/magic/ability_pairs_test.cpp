// NCHEC: switched-off abilities carry their partner's value; the digits above stay.
#include "magic/ability_pairs.hpp"

#include "common_fixture.hpp"

namespace tavro {
namespace {

using test::CommonGame;

// The record that member 1 is given, and the one NCHEC changes through the current-character
// element.
constexpr int kRecord = 3;

struct PairCase {
  const char* what;
  int switched_off[2];  // abilities turned off (-1: none)
  Number field11;       // ability 2 in digits 2-3, ability 3 in digits 0-1, 1 above
  Number expected;
};

// 11215 holds ability 2 = 12, ability 3 = 15 and digit 4 = 1. Ability 2 off gives 11515; ability 3
// off gives 11212.
TEST(AbilityPairs, OffAbilityTakesItsPartnerAndDigitFourStays) {
  const PairCase cases[] = {
      {"all in use", {-1, -1}, 11215, 11215},
      {"ability 2 off", {2, -1}, 11215, 11515},
      {"ability 3 off", {3, -1}, 11215, 11212},
      {"both off: the odd one wins", {2, 3}, 11215, 11515},
  };
  for (const PairCase& c : cases) {
    CommonGame run;
    for (int off : c.switched_off) {
      // A setting of 0 switches the ability off.
      if (off >= 0) run.tables().settings.Set(setting::AbilityInUseField(off), 0);
    }
    run.AddMember(1, kRecord);
    run.tables().characters.Cell(kRecord, 11) = c.field11;
    run.control(ca::kCurrentCharacter) = kRecord;
    NCHEC(*run.game);
    EXPECT_EQ(run.tables().characters.Cell(kRecord, 11), c.expected) << c.what;
  }
}

// Abilities 0, 5 and 6 are off. Field 10 = 10718 becomes 11818, since ability 0 takes ability 1's
// 18. Field 12 = 1203 becomes 1212. Field 13 = 9904 becomes 0404, which is 404.
TEST(AbilityPairs, EveryPairIsNormalisedAndTheFloorFlagStays) {
  CommonGame run;
  for (int off : {0, 5, 6}) run.tables().settings.Set(setting::AbilityInUseField(off), 0);
  run.AddMember(1, kRecord);
  auto& c = run.tables().characters;
  c.Cell(kRecord, 10) = 10718;  // floor flag, ability 0 = 7, ability 1 = 18
  c.Cell(kRecord, 12) = 1203;
  c.Cell(kRecord, 13) = 9904;
  run.control(ca::kCurrentCharacter) = kRecord;
  NCHEC(*run.game);
  EXPECT_EQ(c.Cell(kRecord, 10), 11818);
  EXPECT_EQ(c.Cell(kRecord, 12), 1212);
  EXPECT_EQ(c.Cell(kRecord, 13), 404);
  // Record 0 is not the current character, so its field stays 0.
  EXPECT_EQ(c.Cell(3 - 3, 10), 0) << "another record is untouched";
}

}  // namespace
}  // namespace tavro
