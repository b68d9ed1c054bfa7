// The game's random generator: range, repeatability and scripted draws.
#include "platform/random.hpp"

#include <gtest/gtest.h>

namespace tavro::platform {
namespace {

// Draws count values in order, so two generators can be compared as whole sequences with vector
// equality.
std::vector<float> Draws(Random& random, int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Next());
  return values;
}

TEST(RandomTest, ValuesLieStrictlyInsideZeroToOne) {
  Random random;
  random.Seed(17);
  double sum = 0;
  int low = 0;
  // With 200000 uniform draws, the mean should sit near 0.5 and about a tenth should fall below
  // 0.1; the 0.01 tolerances only hold if the values spread evenly over the range.
  const int count = 200000;
  for (int i = 0; i < count; ++i) {
    float value = random.Next();
    ASSERT_GT(value, 0.0f) << "draw " << i;
    ASSERT_LT(value, 1.0f) << "draw " << i;
    sum += value;
    if (value < 0.1f) ++low;
  }
  EXPECT_NEAR(sum / count, 0.5, 0.01);
  EXPECT_NEAR(low / static_cast<double>(count), 0.1, 0.01);
}

TEST(RandomTest, SameSeedRepeatsAndSeedsDiffer) {
  Random a, b, c;
  a.Seed(42);
  b.Seed(42);
  c.Seed(43);
  std::vector<float> first = Draws(a, 100);
  EXPECT_EQ(first, Draws(b, 100));
  EXPECT_NE(first, Draws(c, 100));
  a.Seed(42);
  EXPECT_EQ(Draws(a, 100), first) << "seeding again starts the same sequence";
}

TEST(RandomTest, ScriptedValuesComeFirstWithoutDisturbingTheSequence) {
  Random plain, scripted;
  plain.Seed(5);
  scripted.Seed(5);
  scripted.Script({0.25f, 0.75f});
  EXPECT_EQ(scripted.Next(), 0.25f);
  EXPECT_EQ(scripted.Next(), 0.75f);
  // After the two scripted values, the scripted generator still gives the same ten draws as the
  // plain one seeded alike, so scripted values use up no seeded draws.
  EXPECT_EQ(Draws(scripted, 10), Draws(plain, 10));
}

}  // namespace
}  // namespace tavro::platform
