// The key script's {Draws} item: scripted random draws from the wait it is reached at.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/headless.hpp"
#include "temp_folder.hpp"

namespace tavro::platform {
namespace {

using testing::TempFolder;

TEST(ScriptDrawsTest, ParsesValuesAndARepeatingLast) {
  struct Case {
    const char* script;
    std::vector<float> values;
    bool last_repeats;
  };
  const Case cases[] = {
      {"{Draws 0.5}", {0.5f}, false},
      {"{Draws 0.25 .75  0.1}", {0.25f, 0.75f, 0.1f}, false},
      {"{Draws 0.3 0.99*}", {0.3f, 0.99f}, true},
      {"{Draws}", {}, false},
  };
  for (const Case& c : cases) {
    const auto items = ParseScript(c.script);
    ASSERT_EQ(items.size(), 1u) << c.script;
    const auto& draws = std::get<ScriptDraws>(items[0]);
    EXPECT_EQ(draws.values, c.values) << c.script;
    EXPECT_EQ(draws.last_repeats, c.last_repeats) << c.script;
  }
}

TEST(ScriptDrawsTest, ValuesOutsideZeroToOneAreABadScript) {
  for (const char* script : {"{Draws 0}", "{Draws 1}", "{Draws 0.5 1.5}", "{Draws -0.5}", "{Draws 0.99999999}",
                             "{Draws x}", "{Draws 0.5x}", "{Draws *}", "{Draws 0.2* 0.3}", "{Draws nan}"}) {
    EXPECT_THROW(ParseScript(script), std::invalid_argument) << script;
  }
}

class ScriptDrawsRun : public ::testing::Test {
 protected:
  // A run seeded with 9 as the start-up would seed it.
  std::unique_ptr<HeadlessPlatform> Start(const std::string& script) {
    auto run = std::make_unique<HeadlessPlatform>(HeadlessPlatform::Options{folder_.path(), folder_.path(), script, 0});
    run->random().Seed(9);
    return run;
  }
  // What the seeded generator gives without any script.
  static std::vector<float> Seeded(int count) {
    Random plain;
    plain.Seed(9);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(plain.Next());
    return values;
  }
  // Waits as the program does until a key comes.
  static void WaitForKey(Input& input) {
    while (input.PollKey().empty()) input.IdleWhileWaiting(kNoTimeLimit);
  }

  TempFolder folder_;
};

TEST_F(ScriptDrawsRun, DrawsTakeEffectAtTheirWaitThenTheSequenceGoesOn) {
  auto run = Start("a{Draws 0.5 0.25}b");
  Random& random = run->random();
  const std::vector<float> seeded = Seeded(3);
  WaitForKey(run->input());
  EXPECT_EQ(random.Next(), seeded[0]) << "not before the wait that reaches the item";
  WaitForKey(run->input());
  EXPECT_EQ(random.Next(), 0.5f);
  EXPECT_EQ(random.Next(), 0.25f);
  EXPECT_EQ(random.Next(), seeded[1]) << "the seeded sequence goes on where it stood";
  EXPECT_EQ(random.Next(), seeded[2]);
}

TEST_F(ScriptDrawsRun, StarredLastServesEveryLaterDrawUntilReplaced) {
  auto run = Start("{Draws 0.1 0.5*}a{Draws 0.7}b{Draws}c");
  Random& random = run->random();
  const std::vector<float> seeded = Seeded(2);
  WaitForKey(run->input());
  EXPECT_EQ(random.Next(), 0.1f);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(random.Next(), 0.5f) << "draw " << i;
  WaitForKey(run->input());
  EXPECT_EQ(random.Next(), 0.7f) << "a new item replaces the repeating value";
  EXPECT_EQ(random.Next(), seeded[0]);
  random.Script({0.3f});
  WaitForKey(run->input());
  EXPECT_EQ(random.Next(), seeded[1]) << "an empty item drops the draws still waiting";
}

// A loop that draws on and on from the constant without looking at its input is stopped at
// the limit; a poll or a wait between lets it draw as much again.
TEST_F(ScriptDrawsRun, TheConstantStopsALoopThatNeverLooksAtItsInput) {
  auto run = Start("{Draws 0.1*}a");
  Random& random = run->random();
  auto others = [&random] {
    int count = 0;
    for (int i = 0; i < Random::kConstantDrawsWithoutInput; ++i) count += random.Next() != 0.1f;
    return count;
  };
  WaitForKey(run->input());
  EXPECT_EQ(others(), 0);
  run->input().PollKey();
  EXPECT_EQ(others(), 0);
  try {
    random.Next();
    ADD_FAILURE() << "the loop draws on";
  } catch (const EndlessConstantDraws& stuck) {
    EXPECT_EQ(stuck.value, 0.1f);
  }
}

}  // namespace
}  // namespace tavro::platform
