// The game's constants: every fraction of the tree a single-precision value, no whole number
// made single that single precision cannot hold, and the check itself against small texts
// with the constants it must find and those it must pass.
#include <gtest/gtest.h>

#include "constant_check.hpp"

namespace tavro::test {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The numbers module works in double on purpose (its range limits lie half a step outside the
// 32-bit range, its texts hold fifteen digits), and only there.
TEST(Constants, EveryConstantMadeSingleIsASinglePrecisionValue) {
  const std::vector<std::string> found = InexactConstantsOfTree(
      TAVRO_SOURCE_DIR, {"scenario/numbers.hpp", "scenario/numbers.cpp", "scenario/number_text.cpp"});
  EXPECT_TRUE(found.empty()) << "Write fractions as float constants (0.999f), which the game's are, and "
                                "compare with whole numbers that single precision cannot hold in double:\n"
                             << Joined(found);
}

TEST(ConstantCheck, FindsTheConstantsSinglePrecisionCannotHold) {
  const struct {
    const char* text;
    std::vector<std::string> found;
  } cases[] = {
      {"x = Int(a * r + 0.999);", {"1: 0.999"}},
      {"y = r * 1.3;\nz = .1 + 1e-1 + 2.5E-1;", {"1: 1.3", "2: .1", "2: 1e-1"}},
      {"const double k = 0.999L;", {"1: 0.999L"}},
      {"a = 1'000.1;", {"1: 1'000.1"}},
      {"f(x-0.3)", {"1: 0.3"}},
      // Passed: float constants, values single precision holds, whole numbers, names.
      {"a = 0.999f + 1.3F + 0.5 + 11.5 + .25 + 2.5e-1 + 999999999.0 + 1e11 + 7 + 0x1.8p1;", {}},
      {"v2.x = kTable1[3].y; s.z = 0;", {}},
      // Whole numbers that single precision cannot hold, made single.
      {"constexpr Number kMost = static_cast<Number>(999999999);", {"1: 999999999"}},
      {"Number k = 999'999'999;\nconst float j{16777217};\nx = 999999999.0f + static_cast<float>( 33554433);",
       {"1: 999'999'999", "2: 16777217", "3: 999999999.0f", "3: 33554433"}},
      // Passed: whole numbers kept whole or in double, and those single precision holds.
      {"constexpr double kMost = 999999999; int n = 999999999; Numbers k = 999999999;", {}},
      {"a = static_cast<Number>(1000000000) + static_cast<Number>(16777216) + 1e9f + 16777216.0f;", {}},
      {"b = static_cast<double>(999999999);", {}},
      // Passed: comments, strings and characters.
      {"// 0.999\n/* 1.3\n0.1 */ s = \"Ver. 7.3\"; c = '.'; d = '\\''; e = 0.3;", {"3: 0.3"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InexactConstants(c.text), c.found) << c.text;
  }
}

}  // namespace
}  // namespace tavro::test
