// LVCALC: the geometric part, the equal steps after the turning level, rounding and limits.
#include "common/level_experience.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <vector>

#include "common_fixture.hpp"

namespace tavro {
namespace {

struct LevelCase {
  int base;
  float factor;
  int turning;
  int level;  // the character's level; the amount is for the next one
  std::int64_t needed;
};

std::int32_t Needed(const LevelCase& c, int floor = 0) {
  test::CommonGame run;
  auto& t = run.tables();
  const int slot = 4;
  t.classes.Set(slot, class_field::kLevelTwoExperience, c.base);
  t.class_exp_factor[slot] = c.factor;
  t.settings.Set(setting::kExpGrowthLevels, c.turning);
  run.AddMember(1, 9);
  t.characters.Set(9, character_field::kClass, slot);
  t.characters.Cell(9, 2) = static_cast<Number>(floor * 1000 + c.level);
  run.control(ca::kCurrentCharacter) = 9;
  run.state().exp_pool[exp_pool::kBattleWinnings] = 77;
  LVCALC(*run.game);
  EXPECT_EQ(run.state().exp_pool[exp_pool::kBattleWinnings], 77);
  return run.state().exp_pool[exp_pool::kNextLevel];
}

TEST(LVCALC, ExperienceForTheNextLevel) {
  const std::vector<LevelCase> cases = {
      // A new scenario's defaults: doubling up to level 16, then steps of 8,192,000.
      {1000, 2.0f, 15, 1, 1000},
      {1000, 2.0f, 15, 2, 2000},
      {1000, 2.0f, 15, 14, 8192000},
      {1000, 2.0f, 15, 15, 16384000},
      {1000, 2.0f, 15, 16, 24576000},
      {1000, 2.0f, 15, 19, 49152000},
      // A generated scenario's factor, held as 1.5499999523: every step rounded.
      {500, 1.55f, 10, 2, 775},
      {500, 1.55f, 10, 3, 1201},
      {500, 1.55f, 10, 4, 1862},
      {500, 1.55f, 10, 5, 2886},
      {500, 1.55f, 10, 6, 4473},
      {500, 1.55f, 10, 7, 6933},
      {500, 1.55f, 10, 8, 10746},
      {500, 1.55f, 10, 9, 16656},
      {500, 1.55f, 10, 10, 25817},
      {500, 1.55f, 10, 11, 34978},
      {500, 1.55f, 10, 12, 44139},
      // Level 0 and level 1 need the base, whatever the rest.
      {700, 3.0f, 1, 0, 700},
      {700, 3.0f, 19, 1, 700},
      // A turning level of 1 or less: every level needs the base, down to the lowest one a
      // file can hold.
      {700, 3.0f, 1, 9, 700},
      {700, 3.0f, 0, 9, 700},
      {700, 3.0f, INT32_MIN, 9, 700},
      // Turning level 2.
      {100, 2.0f, 2, 2, 200},
      {100, 2.0f, 2, 3, 300},
      {100, 2.0f, 2, 4, 400},
      // Halves go to the even neighbour.
      {1003, 1.5f, 15, 2, 1504},
      {1003, 1.5f, 15, 3, 2256},
      {1001, 1.5f, 15, 2, 1502},
      // Beyond 32 bits: the largest amount, never reached by capped experience.
      {5000, 3.0f, 19, 18, 2147483647},
      {5000, 3.0f, 19, 999, 2147483647},
      {5000, 2.0f, 19, 999, 2147483647},
  };
  for (const LevelCase& c : cases) {
    EXPECT_EQ(Needed(c), c.needed) << "base " << c.base << " factor " << c.factor << " turning "
                                   << c.turning << " level " << c.level;
  }
}

TEST(LVCALC, TheFloorInTheLevelFieldDoesNotCount) {
  EXPECT_EQ(Needed({1000, 2.0f, 15, 3, 4000}, 12), 4000);
}

// A class of two digits beyond the fifteen slots names no class: the data error, which the
// traps show, and not an exception that none of them handles.
TEST(LVCALC, AClassBeyondTheSlotsIsBadData) {
  for (const int cls : {15, 99}) {
    test::CommonGame run;
    run.AddMember(1, 9);
    run.tables().characters.Set(9, character_field::kClass, cls);
    run.control(ca::kCurrentCharacter) = 9;
    try {
      LVCALC(*run.game);
      ADD_FAILURE() << "class " << cls << " was read";
    } catch (const GameError& error) {
      EXPECT_EQ(error.number(), err::kBadData) << cls;
    } catch (const std::exception& other) {
      ADD_FAILURE() << "class " << cls << ": " << other.what();
    }
  }
}

}  // namespace
}  // namespace tavro
