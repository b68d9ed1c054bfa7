// SEI: the sex modifiers handed over in the work band.
#include "magic/sex_modifiers.hpp"

#include "common_fixture.hpp"

namespace tavro {
namespace {

using test::CommonGame;

TEST(SexModifiers, DigitsOfTheCharactersSexBecomeModifiers) {
  CommonGame run;
  auto& settings = run.tables().settings;
  settings.Cell(47) = 5555;
  // Each modifier is its digit minus 5, read from place 0 upward. For abilities 0-3, 5555 gives
  // four zeros; for abilities 4-7, 5937 gives 2, -2, 4, 0.
  settings.Cell(48) = 5937;  // places 0-3: 7, 3, 9, 5
  settings.Cell(49) = 1234;
  settings.Cell(50) = 9876;
  run.AddMember(1, 4);
  run.control(ca::kCurrentCharacter) = 4;
  SEI(*run.game);
  const int male[8] = {0, 0, 0, 0, 2, -2, 4, 0};
  // Ability k lands in control element 2 + k.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(run.control(2 + k), male[k]) << "ability " << k;

  // Sex 1 reads cells 49 and 50 instead: 1234 gives 4, 3, 2, 1, so -1 to -4, and 9876 gives 6 to
  // 9, so 1 to 4.
  run.tables().characters.Set(4, character_field::kSex, 1);
  SEI(*run.game);
  const int female[8] = {-1, -2, -3, -4, 1, 2, 3, 4};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(run.control(2 + k), female[k]) << "ability " << k;
}

TEST(SexModifiers, AbilityNotInUseKeepsItsElement) {
  CommonGame run;
  auto& settings = run.tables().settings;
  settings.Cell(47) = 9999;
  settings.Cell(48) = 9999;
  // 9999 gives 4 to each ability in use; ability 6 maps to element 8, so its preset 7 must
  // survive.
  settings.Set(setting::AbilityInUseField(6), 0);
  run.AddMember(1, 0);
  run.control(ca::kCurrentCharacter) = 0;
  run.control(8) = 7;
  run.control(10) = 3;
  SEI(*run.game);
  EXPECT_EQ(run.control(8), 7);
  EXPECT_EQ(run.control(7), 4);
  EXPECT_EQ(run.control(9), 4);
  EXPECT_EQ(run.control(10), 3);  // beyond the band SEI fills
}

}  // namespace
}  // namespace tavro
