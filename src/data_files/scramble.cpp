// The scramble of the data files: offsets, check words, and whole tables raised and lowered.
#include "data_files/scramble.hpp"

#include <vector>

#include "platform/error.hpp"
#include "platform/random.hpp"
#include "scenario/state.hpp"

namespace tavro {

namespace {

// The offset's parts: a floor every offset stays above, then in steps of ten a constant of the
// table, the key reduced modulo a number that grows with the first index, and a product of
// the indices reduced modulo a number of the table. The sum stays below 75,000. Steps of ten
// keep a value of seven digits that ends in 0 (a temple cure at a chance of 0 %) within the
// six significant digits of the file when raised.
constexpr int kOffsetFloor = 32770;
// Offset example (table 0, key 1234, indices 0,0,0): key part 1234 % 1009 = 225, index part 15 %
// 401 = 15, giving 32770 + 10 × (0 + 225 + 15) = 35170.
constexpr int kOffsetStep = 10;
constexpr int kTableStep = 37;
constexpr int kKeyModulusBase = 1009;
constexpr int kKeyModulusStep = 7;
constexpr int kKeyModulusPerIndex = 3;
constexpr int kIndexModulusBase = 401;
constexpr int kIndexModulusStep = 7;

// StateCheckSum's reductions.
constexpr int kVisitedModulus = 7;
// StateCheckSum adds each visited value modulo 7 and each shop stock value modulo 11.
constexpr int kStockModulus = 11;
constexpr int kSummedVisitedLayers = 3;
constexpr int kSummedStockItems = 120;

// MemberCheckDigits' reductions: fields 0-39 of a record, then its purse values.
constexpr int kRecordChecksumFields = 40;
// Field 9 is left out of the member sum.
constexpr int kMemberCheckField = 9;
constexpr int kRecordModulusBase = 13;
constexpr int kRecordModulusSpread = 5;
constexpr int kPurseModulusBase = 17;
constexpr int kPurseElements = 6;

// Keys fall in 1 to 999999, and scenario identities in 1 to 899999.
constexpr int kKeyLimit = 999999;
constexpr int kIdentityLimit = 899999;

Number DrawWhole(platform::Random& random, int limit) {
  // The draw is truncated and shifted up by one; the comparison caps the result at limit in case
  // the float product comes out at limit itself.
  const int value = static_cast<int>(random.Next() * static_cast<float>(limit)) + 1;
  return static_cast<Number>(value > limit ? limit : value);
}

// Only kLowerByRule uses the table's own zero rule; kLowerEvery always subtracts. Raise never
// consults the rule.
ZeroRule RuleFor(ScrambleStep step, ZeroRule table_rule) {
  return step == ScrambleStep::kLowerByRule ? table_rule : ZeroRule::kLowerAlways;
}

// a % d for every a of 32 bits without a division (the remainder from the fraction a / d held
// in 64 bits): a table's offsets take one remainder per element, all by one divisor.
class Remainder {
 public:
  // fraction_ is 2^64 / d rounded up. Of multiplies a by it, keeps the low 64 bits (a's fractional
  // position in units of d) and scales back by d. For d = 7 and a = 10, the kept fraction is about
  // 3/7 of 2^64, giving 3.
  explicit Remainder(std::uint32_t divisor) : divisor_(divisor), fraction_(~std::uint64_t{0} / divisor + 1) {}
  std::uint32_t Of(std::uint32_t a) const {
    using Wide = unsigned __int128;
    constexpr int kWordBits = 64;
    return static_cast<std::uint32_t>((static_cast<Wide>(fraction_ * a) * divisor_) >> kWordBits);
  }
  // v reduced into 0 to d - 1 whatever its sign.
  std::int32_t OfSigned(std::int32_t v) const {
    // A negative value is folded from its magnitude: -3 modulo 7 gives 7 - 3 = 4, and -7 gives 0.
    // The 64-bit negation keeps INT32_MIN in range.
    if (v >= 0) return static_cast<std::int32_t>(Of(static_cast<std::uint32_t>(v)));
    const std::uint32_t r = Of(static_cast<std::uint32_t>(-static_cast<std::int64_t>(v)));
    return r == 0 ? 0 : static_cast<std::int32_t>(divisor_ - r);
  }

 private:
  std::uint64_t divisor_;
  std::uint64_t fraction_;
};

// The offsets of one table under one key, as ScrambleOffset gives them: the table's parts
// are worked out once, and the key's part once for each first index. A whole table is
// raised or lowered element by element, so this is where a save spends its scramble.
class TableOffsets {
 public:
  TableOffsets(Scrambled what, Number key)
      : table_(static_cast<int>(what)),
        key_(ToInteger(key)),
        index_modulus_(static_cast<std::uint32_t>(kIndexModulusBase + kIndexModulusStep * table_)) {}

  // A call costs one cached remainder per element, and the key's remainder is recomputed only when
  // i changes. Row-major callers therefore pay for it once per row.
  std::int32_t operator()(int i, int j = 0, int k = 0) {
    if (i != key_part_index_) {
      key_part_index_ = i;
      // The key modulus grows with both table and first index: table 0 with i = 2 gives 1009 + 6 =
      // 1015.
      key_part_ = key_ % (kKeyModulusBase + kKeyModulusStep * table_ + kKeyModulusPerIndex * i);
    }
    const auto index_part = static_cast<int>(
        index_modulus_.Of(static_cast<std::uint32_t>((i + 1) * (j + 3) * (k + 5) + (table_ + 11) * (i + 2 * j + 3 * k))));
    return kOffsetFloor + kOffsetStep * (kTableStep * table_ + key_part_ + index_part);
  }

 private:
  int table_;
  std::int32_t key_;
  Remainder index_modulus_;
  int key_part_index_ = -1;
  int key_part_ = 0;
};

// Raises or lowers one cell in place by its offset at (i, j, k).
inline void Apply(Number& cell, TableOffsets& offsets, ScrambleStep step, ZeroRule table_rule, int i,
                  int j = 0, int k = 0) {
  const std::int32_t offset = offsets(i, j, k);
  cell = step == ScrambleStep::kRaise ? Raise(cell, offset)
                                      : Lower(cell, offset, RuleFor(step, table_rule));
}

// Offsets are taken at (row, col), with k = 0.
template <class Table>
void ApplyTable(Table& table, Scrambled what, Number key, ScrambleStep step, ZeroRule rule) {
  TableOffsets offsets(what, key);
  for (int row = 0; row < Table::kRows; ++row) {
    for (int col = 0; col < Table::kCols; ++col) {
      Apply(table.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)], offsets,
            step, rule, row, col);
    }
  }
}

// Elements before first are not touched; SystemSettings starts at 1, which leaves its key in
// element 0.
template <class Record>
void ApplyRecord(Record& record, int first, Scrambled what, Number key, ScrambleStep step,
                 ZeroRule rule) {
  TableOffsets offsets(what, key);
  for (int i = first; i < Record::kSize; ++i) {
    Apply(record.cells[static_cast<std::size_t>(i)], offsets, step, rule, i);
  }
}

// The four digits of a number 0-9999 in reverse order.
int ReverseDigits(int n) {
  // Only the four low digits are used: 1234 gives 4321, and 120 (0120) gives 210.
  int reversed = 0;
  for (int d = 0; d < 4; ++d) {
    reversed = reversed * 10 + n % 10;
    n /= 10;
  }
  return reversed;
}

}  // namespace

// Layer n maps to the enumerator n steps after kFloorLayer0, so the floor layers must follow it in
// order in Scrambled.
Scrambled FloorLayer(int layer) {
  return static_cast<Scrambled>(static_cast<int>(Scrambled::kFloorLayer0) + layer);
}

Number DrawScrambleKey(platform::Random& random) { return DrawWhole(random, kKeyLimit); }
Number DrawScenarioIdentity(platform::Random& random) { return DrawWhole(random, kIdentityLimit); }

// Builds a fresh TableOffsets for a single element; whole tables go through ApplyTable instead,
// which keeps the cache.
std::int32_t ScrambleOffset(Scrambled what, Number key, int i, int j, int k) {
  return TableOffsets(what, key)(i, j, k);
}

Number Raise(Number value, std::int32_t offset) {
  return Checked(static_cast<double>(value) + offset);
}

// Under kUnlessZero, a stored 0 reads as 0 rather than minus the offset. A plain 0 is still raised
// to its offset, so it lowers back correctly.
Number Lower(Number stored, std::int32_t offset, ZeroRule rule) {
  if (rule == ZeroRule::kUnlessZero && stored == 0) return 0;
  return Checked(static_cast<double>(stored) - offset);
}

namespace {
std::int32_t CheckedWhole(std::int64_t value) {
  // A purse sum or difference outside 32 bits throws GameError with err::kOverflow instead of
  // wrapping.
  if (value < INT32_MIN || value > INT32_MAX) throw GameError(err::kOverflow);
  return static_cast<std::int32_t>(value);
}
}  // namespace

std::int32_t RaiseWhole(std::int32_t value, std::int32_t offset) {
  return CheckedWhole(static_cast<std::int64_t>(value) + offset);
}
std::int32_t LowerWhole(std::int32_t stored, std::int32_t offset) {
  return CheckedWhole(static_cast<std::int64_t>(stored) - offset);
}

// Each table is raised under its own Scrambled number, so equal values in different tables are
// stored differently. Chest traps and treasure ranks always subtract on lowering; the other tables
// keep a stored zero under kLowerByRule.
void ScrambleScenarioTables(ScenarioTables& t, Number key, ScrambleStep step) {
  using enum ZeroRule;
  ApplyTable(t.classes, Scrambled::kClassTable, key, step, kUnlessZero);
  ApplyTable(t.races, Scrambled::kRaceTable, key, step, kUnlessZero);
  ApplyRecord(t.settings, 1, Scrambled::kSystemSettings, key, step, kUnlessZero);
  ApplyTable(t.floor_encounters, Scrambled::kFloorEncounters, key, step, kUnlessZero);
  ApplyTable(t.chest_traps, Scrambled::kChestTraps, key, step, kLowerAlways);
  ApplyTable(t.spells, Scrambled::kSpellTable, key, step, kUnlessZero);
  ApplyTable(t.treasure_ranks, Scrambled::kTreasureRanks, key, step, kLowerAlways);
  ApplyTable(t.floor_access_rules, Scrambled::kFloorAccessRules, key, step, kUnlessZero);
  ApplyTable(t.items, Scrambled::kItemTable, key, step, kUnlessZero);
  ApplyTable(t.monsters, Scrambled::kMonsterTable, key, step, kUnlessZero);
  ApplyRecord(t.initial_shop_stock, 0, Scrambled::kInitialShopStock, key, step, kUnlessZero);
}

void ScrambleCharacterTables(ScenarioTables& t, Number key, ScrambleStep step) {
  using enum ZeroRule;
  ApplyTable(t.characters, Scrambled::kCharacterRecords, key, step, kUnlessZero);
  // Purse offsets are indexed by (record, element) and use the 32-bit whole arithmetic.
  TableOffsets purse(Scrambled::kCharacterPurse, key);
  for (int r = 0; r < kCharacterCount; ++r) {
    for (int e = 0; e < 6; ++e) {
      std::int32_t& cell = t.purse.At(r, e);
      const std::int32_t offset = purse(r, e);
      cell = step == ScrambleStep::kRaise ? RaiseWhole(cell, offset) : LowerWhole(cell, offset);
    }
  }
  TableOffsets visited(Scrambled::kVisitedMap, key);
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      auto& layers = t.visited.cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      // Every layer of a square is scrambled, with the layer number as the third index.
      for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) {
        Apply(layers[static_cast<std::size_t>(layer)], visited, step, kUnlessZero, x, y, layer);
      }
    }
  }
  ApplyRecord(t.party, 0, Scrambled::kPartyState, key, step, kUnlessZero);
  TableOffsets stock(Scrambled::kShopStock, key);
  // Every shop element from 0 through kLastItem is included, so element 0 (the message wait) is
  // scrambled too.
  for (int item = 0; item <= kLastItem; ++item) {
    Apply(t.shop_stock.items[static_cast<std::size_t>(item)], stock, step, kUnlessZero, item);
  }
}

// Splits factor × 1,000,000 into thousands and units: 1.234567 gives 1234567, split into 1234 and
// 567. Each part is then raised under its own offset for class k.
void FormClassExpFactorParts(ScenarioTables& t, Number key) {
  for (int k = 0; k < kClassCount; ++k) {
    const Number v = Checked(static_cast<double>(t.class_exp_factor[static_cast<std::size_t>(k)]) *
                             1000000.0);
    auto& parts = t.class_exp_factor_parts[static_cast<std::size_t>(k)];
    parts[0] = Raise(Int(static_cast<double>(v) / 1000.0),
                     ScrambleOffset(Scrambled::kClassExpFactorPart0, key, k));
    parts[1] = Raise(static_cast<Number>(Mod(v, 1000)),
                     ScrambleOffset(Scrambled::kClassExpFactorPart1, key, k));
  }
}

// The reverse of FormClassExpFactorParts: 1234 × 1000 + 567 = 1234567, divided by 1,000,000 gives
// back 1.234567.
void RebuildClassExpFactor(ScenarioTables& t, Number key) {
  for (int k = 0; k < kClassCount; ++k) {
    const auto& parts = t.class_exp_factor_parts[static_cast<std::size_t>(k)];
    const Number p0 = Lower(parts[0], ScrambleOffset(Scrambled::kClassExpFactorPart0, key, k),
                            ZeroRule::kLowerAlways);
    const Number p1 = Lower(parts[1], ScrambleOffset(Scrambled::kClassExpFactorPart1, key, k),
                            ZeroRule::kLowerAlways);
    t.class_exp_factor[static_cast<std::size_t>(k)] =
        Divide(Checked(static_cast<double>(p0) * 1000.0 + p1), 1000000.0);
  }
}

// Pin 12345678 gives word 1 = 4321 (from 1234) and word 2 = 8765 (from 5678). Only the eight low
// digits of the pin are kept.
void FormPinWords(ScenarioTables& t, std::int32_t pin) {
  t.check_words[1] = static_cast<Number>(ReverseDigits(pin / 10000 % 10000));
  t.check_words[2] = static_cast<Number>(ReverseDigits(pin % 10000));
}

// Undoes FormPinWords: 4321 and 8765 give 1234 × 10000 + 5678 = 12345678.
std::int32_t PinFromWords(Number word1, Number word2) {
  return ReverseDigits(Mod(word1, 10000)) * 10000 + ReverseDigits(Mod(word2, 10000));
}

// Sums visited layers 0-2 of every square and shop stock elements 1-120. Layers 3-5 and element 0
// are left out, so the message wait stored in element 0 does not affect the sum.
Number StateCheckSum(const ScenarioTables& t) {
  std::int64_t sum = 0;
  for (const auto& column : t.visited.cells) {
    for (const auto& layers : column) {
      for (int layer = 0; layer < kSummedVisitedLayers; ++layer) {
        sum += Mod(layers[static_cast<std::size_t>(layer)], kVisitedModulus);
      }
    }
  }
  for (int item = 1; item <= kSummedStockItems; ++item) {
    sum += Mod(t.shop_stock.items[static_cast<std::size_t>(item)], kStockModulus);
  }
  return static_cast<Number>(sum);
}

int MemberCheckSum(const ScenarioTables& t, int record) {
  // Each value is reduced into 0 to modulus - 1 whatever its sign (an age field is negative).
  // A save sums every record, so the moduli are set up once.
  static const auto moduli = [] {
    // Moduli 0-4 are 13-17 for the record's fields, chosen by field % 5; moduli 5-10 are 17-22 for
    // the six purse elements.
    std::vector<Remainder> m;
    for (int spread = 0; spread < kRecordModulusSpread; ++spread) {
      m.emplace_back(static_cast<std::uint32_t>(kRecordModulusBase + spread));
    }
    for (int e = 0; e < kPurseElements; ++e) m.emplace_back(static_cast<std::uint32_t>(kPurseModulusBase + e));
    return m;
  }();
  std::int64_t sum = 0;
  for (int field = 0; field < kRecordChecksumFields; ++field) {
    if (field == kMemberCheckField) continue;
    // Field 12, for example, uses modulus 13 + 12 % 5 = 15.
    sum += moduli[static_cast<std::size_t>(field % kRecordModulusSpread)].OfSigned(
        ToInteger(t.characters.Cell(record, field)));
  }
  for (int e = 0; e < kPurseElements; ++e) {
    sum += moduli[static_cast<std::size_t>(kRecordModulusSpread + e)].OfSigned(t.purse.At(record, e));
  }
  // Every term is non-negative, so the result lies in 0-999.
  return static_cast<int>(sum % 1000);
}

// Lowers the PinWords and the scenario tables under the key in SystemSettings element 0, then the
// character tables under the key in the editor's argument element.
void WRTCAL(GameState& state) {
  ScenarioTables& t = state.tables;
  const Number scenario_key = t.settings.Cell(0);
  for (int w = 1; w <= 2; ++w) {
    t.check_words[static_cast<std::size_t>(w)] =
        Lower(t.check_words[static_cast<std::size_t>(w)],
              ScrambleOffset(Scrambled::kScenarioCheckWords, scenario_key, w), ZeroRule::kLowerAlways);
  }
  ScrambleScenarioTables(t, scenario_key, ScrambleStep::kLowerByRule);
  ScrambleCharacterTables(t, state.editor[ep::kArgument], ScrambleStep::kLowerByRule);
}

void ScrambleFloor(FloorTables floor, Number key, ScrambleStep step) {
  // Each layer has its own TableOffsets under its own Scrambled number, so the layer is not passed
  // as an index. Offsets are taken at (x, y).
  std::vector<TableOffsets> layers;
  for (int layer = 0; layer < kLayerCount; ++layer) layers.emplace_back(FloorLayer(layer), key);
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      for (int layer = 0; layer < kLayerCount; ++layer) {
        // Layers 0-3 always subtract on lowering; layers 4 and up keep a stored zero under
        // kLowerByRule.
        const ZeroRule rule = layer < 4 ? ZeroRule::kLowerAlways : ZeroRule::kUnlessZero;
        Apply(floor.cells.Cell(x, y, layer), layers[static_cast<std::size_t>(layer)], step, rule, x, y);
      }
    }
  }
  TableOffsets settings(Scrambled::kFloorSettings, key);
  for (int i = 0; i < 4; ++i) Apply(floor.settings[i], settings, step, ZeroRule::kLowerAlways, i);
  TableOffsets messages(Scrambled::kFloorMessages, key);
  for (int m = 0; m < kFloorMessageCount; ++m) {
    for (int p = 1; p <= kFloorMessageBytes; ++p) {
      // Message offsets are taken at (message, position), with positions 1-based.
      Apply(floor.messages.At(m, p), messages, step, ZeroRule::kUnlessZero, m, p);
    }
  }
}

}  // namespace tavro
