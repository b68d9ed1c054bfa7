// The scramble: offsets within their bounds, the zero rule, the check words and WRTCAL.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "../platform/error_number.hpp"
#include "data_files/scramble.hpp"
#include "scenario/state.hpp"

namespace tavro {
namespace {

TEST(Scramble, EveryOffsetStaysWithinItsBounds) {
  // Above the lowest plain value (-32000) so nothing is written as 0; low enough that a table
  // value below 900,000 keeps six significant digits raised; steps of ten, so that a seven-digit
  // value ending in 0 does too.
  for (Number key : {1.0f, 2.0f, 77777.0f, 999999.0f}) {
    // Casts each int from 0 through kFloorNumberWord to a Scrambled kind, so every kind up to it
    // is covered.
    for (int what = 0; what <= static_cast<int>(Scrambled::kFloorNumberWord); ++what) {
      for (int i : {0, 1, 19, 29, 100, 359, 360}) {
        for (int j : {0, 5, 19, 30, 50}) {
          for (int k : {0, 2, 5, 7}) {
            const int offset = ScrambleOffset(static_cast<Scrambled>(what), key, i, j, k);
            // The bounds are open: an offset of exactly 32000 or 75000 fails.
            ASSERT_GT(offset, 32000) << what << " " << i << " " << j << " " << k;
            ASSERT_LT(offset, 75000) << what << " " << i << " " << j << " " << k;
            ASSERT_EQ(offset % 10, 0) << what << " " << i << " " << j << " " << k;
          }
        }
      }
    }
  }
  // A key of 9e12 makes ScrambleOffset raise err::kOverflow instead of returning an offset.
  EXPECT_EQ(ErrorOf([] { ScrambleOffset(Scrambled::kItemTable, 9e12f, 0, 0); }), err::kOverflow);
}

TEST(Scramble, OffsetsAreTheOnesFilesWereWrittenWith) {
  // Every saved file was raised with these: a faster working-out must give the same.
  struct Case {
    Scrambled what;
    Number key;
    int i, j, k;
    int offset;
  };
  // Fixed pairs of inputs and offsets; any change to how the offset is worked out would make files
  // saved earlier lower to wrong values.
  const Case cases[] = {
      {Scrambled::kVisitedMap, 123457, 19, 19, 5, 50020},  {Scrambled::kVisitedMap, 999999, 0, 0, 0, 39510},
      {Scrambled::kCharacterRecords, 54321, 7, 50, 0, 42760}, {Scrambled::kShopStock, 1, 360, 0, 0, 39890},
      {Scrambled::kFloorSettings, 777777, 19, 19, 7, 60470}, {Scrambled::kItemTable, 424242, 359, 30, 0, 42420},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrambleOffset(c.what, c.key, c.i, c.j, c.k), c.offset) << static_cast<int>(c.what) << " " << c.i;
  }
}

TEST(Scramble, MemberCheckSumReducesEveryValueWhateverItsSign) {
  auto s = std::make_unique<GameState>();
  ScenarioTables& t = s->tables;
  // Fields 0-39 but 9 reduced by 13 + field % 5, the purse by 17 + element, into 0 to m - 1.
  t.characters.Cell(3, 0) = -5;      // 8 (mod 13)
  t.characters.Cell(3, 1) = 100;     // 2 (mod 14)
  t.characters.Cell(3, 2) = -15;     // 0 (mod 15)
  // Field 3 is reduced by 13 + 3 % 5 = 16, and -32001 is -2001 × 16 + 15, so it counts 15.
  t.characters.Cell(3, 3) = -32001;  // 15 (mod 16)
  t.characters.Cell(3, 9) = 999;     // the check digits' own field: not summed
  // Field 39 is reduced by 13 + 39 % 5 = 17, and 41 = 2 × 17 + 7.
  t.characters.Cell(3, 39) = 41;     // 7 (mod 17)
  t.characters.Cell(3, 40) = 5;      // beyond the summed fields
  t.purse.At(3, 0) = -1;                            // 16 (mod 17)
  t.purse.At(3, 1) = std::numeric_limits<std::int32_t>::min();  // 16 (mod 18)
  t.purse.At(3, 5) = std::numeric_limits<std::int32_t>::max();  // 1 (mod 22)
  EXPECT_EQ(MemberCheckSum(t, 3), 8 + 2 + 0 + 15 + 7 + 16 + 16 + 1);
  // Member 4 was never set, so all its cells are 0 and its sum is 0.
  EXPECT_EQ(MemberCheckSum(t, 4), 0);
}

TEST(Scramble, ZeroRule) {
  // kUnlessZero leaves a stored 0 as 0, while kLowerAlways subtracts the offset from it: 0 - 40000
  // = -40000.
  EXPECT_EQ(Lower(0, 40000, ZeroRule::kUnlessZero), 0);
  EXPECT_EQ(Lower(0, 40000, ZeroRule::kLowerAlways), -40000);
  // -30000 + 40000 is 10000, so a raised value is never 0, and kUnlessZero lowers it back to
  // -30000.
  EXPECT_EQ(Lower(Raise(-30000, 40000), 40000, ZeroRule::kUnlessZero), -30000);
  EXPECT_EQ(Lower(Raise(899999, 99999), 99999, ZeroRule::kUnlessZero), 899999);
  EXPECT_EQ(LowerWhole(RaiseWhole(-2000000000, 50000), 50000), -2000000000);
  // 2147480000 + 50000 is past INT32_MAX, so RaiseWhole raises err::kOverflow.
  EXPECT_EQ(ErrorOf([] { RaiseWhole(2147480000, 50000); }), err::kOverflow);
}

TEST(Scramble, PinWordsAndClassFactorParts) {
  auto s = std::make_unique<GameState>();
  ScenarioTables& t = s->tables;
  // For 12345678 the words are the upper four digits reversed (4321) and the lower four reversed
  // (8765); PinFromWords gives the PIN back.
  FormPinWords(t, 12345678);
  EXPECT_EQ(t.check_words[1], 4321);
  EXPECT_EQ(t.check_words[2], 8765);
  EXPECT_EQ(PinFromWords(t.check_words[1], t.check_words[2]), 12345678);
  // A PIN of 0 gives two zero words, and two zero words give 0.
  FormPinWords(t, 0);
  EXPECT_EQ(t.check_words[1], 0);
  EXPECT_EQ(t.check_words[2], 0);
  EXPECT_EQ(PinFromWords(0, 0), 0);

  t.class_exp_factor[3] = 1.25f;
  t.class_exp_factor[4] = 2.718281f;
  // The factors are kept as two raised parts per class; for 1.25, part 0 lowers to 1250 and part 1
  // to 0.
  FormClassExpFactorParts(t, 4242);
  EXPECT_EQ(Lower(t.class_exp_factor_parts[3][0], ScrambleOffset(Scrambled::kClassExpFactorPart0, 4242, 3),
                  ZeroRule::kLowerAlways),
            1250);
  EXPECT_EQ(Lower(t.class_exp_factor_parts[3][1], ScrambleOffset(Scrambled::kClassExpFactorPart1, 4242, 3),
                  ZeroRule::kLowerAlways),
            0);
  // The factors are cleared first, so any value that comes back must have been rebuilt from the
  // parts.
  t.class_exp_factor = {};
  RebuildClassExpFactor(t, 4242);
  EXPECT_EQ(t.class_exp_factor[3], 1.25f);
  EXPECT_EQ(t.class_exp_factor[4], 2.718281f);
}

TEST(Scramble, StateCheckSumCoversTheEarlyFloorsAndTheFirstItems) {
  auto s = std::make_unique<GameState>();
  ScenarioTables& t = s->tables;
  // The first state is summed with one visited cell and one shop item set.
  t.visited.Cell(3, 4, 1) = 11111;
  t.shop_stock.At(7) = 9999;
  const Number sum = StateCheckSum(t);
  // Shop items 0 and 121 and visited index 3 are outside the sum, so changing them leaves it as it
  // was.
  t.shop_stock.At(0) = 2000;
  t.shop_stock.At(121) = 5;
  t.visited.Cell(3, 4, 3) = 11;
  EXPECT_EQ(StateCheckSum(t), sum);
  // Shop item 120 is inside the sum, so setting it changes the result.
  t.shop_stock.At(120) = 1;
  EXPECT_NE(StateCheckSum(t), sum);
}

TEST(Scramble, WrtcalLowersWhatASaveRaised) {
  auto s = std::make_unique<GameState>();
  ScenarioTables& t = s->tables;
  t.items.Cell(200, 30) = 123;
  t.monsters.Cell(5, 0) = -30000;
  t.chest_traps.Cell(14, 1) = 0;
  t.purse.At(19, 5) = 999999999;
  t.party.Cell(30) = 4;
  // Scenario key 13579 is kept in settings cell 0 and character key 24680 in the editor argument.
  t.settings.Cell(0) = 13579;
  s->editor[ep::kArgument] = 24680;
  // A copy of the plain tables is taken before anything is raised, to compare with after WRTCAL.
  const auto plain = std::make_unique<ScenarioTables>(t);
  FormPinWords(t, 87654321);
  // The PinWords are raised here with the kScenarioCheckWords offsets under the scenario key, so
  // WRTCAL has raised words to lower.
  for (int w = 1; w <= 2; ++w) {
    t.check_words[static_cast<std::size_t>(w)] =
        Raise(t.check_words[static_cast<std::size_t>(w)], ScrambleOffset(Scrambled::kScenarioCheckWords, 13579, w));
  }
  ScrambleScenarioTables(t, 13579, ScrambleStep::kRaise);
  ScrambleCharacterTables(t, 24680, ScrambleStep::kRaise);
  // Raising must have changed the cells, including one that was 0, or getting the plain values
  // back would prove nothing.
  EXPECT_NE(t.items.Cell(200, 30), 123);
  EXPECT_NE(t.items.Cell(1, 1), 0);
  WRTCAL(*s);
  EXPECT_TRUE(t.items.rows == plain->items.rows);
  EXPECT_TRUE(t.monsters.rows == plain->monsters.rows);
  EXPECT_TRUE(t.chest_traps.rows == plain->chest_traps.rows);
  EXPECT_TRUE(t.purse.rows == plain->purse.rows);
  EXPECT_TRUE(t.party.cells == plain->party.cells);
  // The key cell is not itself scrambled, so it keeps 13579 after WRTCAL.
  EXPECT_EQ(t.settings.Cell(0), 13579);
  EXPECT_EQ(PinFromWords(t.check_words[1], t.check_words[2]), 87654321);
}

}  // namespace
}  // namespace tavro
