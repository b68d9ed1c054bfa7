// The load-time conversions and derived values.
#include "data_files/load_conversions.hpp"

#include <algorithm>
#include <cstdint>

#include "data_files/character_file.hpp"
#include "scenario/state.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kOptionScale = saved_option::kRecordFieldScale;
constexpr int kFloorFlagFieldKeeps = 10000;  // a damaged field 10 keeps its four low digits
constexpr int kLongestMessageWait = 10000;
constexpr Number kDamagedMessageWait = 777;
constexpr int kFloorFlagField = 10;
constexpr Number kLargestFloorFlagField = 19999;
constexpr int kOldRaceBasedMaximum = 99;
constexpr int kOldNormalMaximumBecomes = 60;
constexpr int kOldSpecialMaximumBecomes = 65;
constexpr int kLastGrowthSetting = 19;
constexpr int kRaceBasedBase = 50;

// Takes an option out of digits 4 and up of a record's field 13.
Number TakeOption(Number& field) {
  // Splits off the option held above the four low digits: 10037 gives option 1 and leaves 37 in
  // the field.
  const Number option = Int(field / static_cast<double>(kOptionScale));
  field = static_cast<Number>(Mod(field, kOptionScale));
  return option;
}

// Each of ability fields 10-13 holds two two-digit limits: the low two digits are checked against
// lower and digits 2-3 against upper. Above kRaceBasedMaximumAbove, both limits come from the
// race's base in columns 2j+1 and 2j+2, plus special - 50. A base of 12 with special 65 gives 27.
void ClampAbilities(ScenarioTables& t, int record) {
  const int special = ToInteger(t.settings.Cell(setting::kSpecialAbilityMaximum.cell));
  const int race = DigitField(t.characters.Cell(record, character_field::kRace.cell), 3, 1);
  for (int j = 0; j < 4; ++j) {
    // In 64 bits: a base and a setting of a hand-edited file may each take 32 bits.
    std::int64_t upper = special;
    std::int64_t lower = special;
    if (special > kRaceBasedMaximumAbove) {
      upper = std::int64_t{ToInteger(t.races.Cell(race, 2 * j + 1))} + special - kRaceBasedBase;
      lower = std::int64_t{ToInteger(t.races.Cell(race, 2 * j + 2))} + special - kRaceBasedBase;
    }
    Number& field = t.characters.Cell(record, 10 + j);
    // A maximum below 0 (a race margin below the base) lowers the digits to 0, not below. A
    // maximum that lowers the digits lies below their 99.
    const auto digits = [](std::int64_t maximum) {
      return static_cast<int>(std::max<std::int64_t>(maximum, 0));
    };
    if (Mod(field, 100) > lower) field = SetDigitField(field, 0, 2, digits(lower));
    if (DigitField(field, 2, 2) > upper) field = SetDigitField(field, 2, 2, digits(upper));
  }
}

void RepairRecord(ScenarioTables& t, int record) {
  Number& hit_points = t.characters.Cell(record, character_field::kHitPoints.cell);
  const Number most = t.characters.Cell(record, character_field::kMaxHitPoints.cell);
  if (hit_points > most) hit_points = most;
  Number& floor_flag = t.characters.Cell(record, kFloorFlagField);
  // An oversized floor flag keeps its four low digits: 23456 becomes 3456, while 19999 and below
  // are left alone.
  if (floor_flag > kLargestFloorFlagField) floor_flag = static_cast<Number>(Mod(floor_flag, kFloorFlagFieldKeeps));
  ClampAbilities(t, record);
}

// A number, as element 23 is: the sum of a base and a setting of a hand-edited file may pass
// 32 bits.
Number ReferenceAbility(const ScenarioTables& t) {
  // With no races, or normal below 40, the answer is normal itself. Otherwise it is the
  // second-highest distinct base among races in use (column 0 non-zero), plus normal - 50. Highest
  // 18, next 16 and normal 60 give 26. If every base is equal, next stays 0.
  const int normal = ToInteger(t.settings.Cell(setting::kNormalAbilityMaximum.cell));
  if (t.settings.Cell(setting::kNoRaces.cell) == 1 || normal < 40) return static_cast<Number>(normal);
  int highest = 0;
  for (int r = 0; r < kRaceCount; ++r) {
    if (t.races.Cell(r, 0) == 0) continue;
    for (int f = 1; f <= 8; ++f) highest = std::max(highest, ToInteger(t.races.Cell(r, f)));
  }
  int next = 0;
  for (int r = 0; r < kRaceCount; ++r) {
    if (t.races.Cell(r, 0) == 0) continue;
    for (int f = 1; f <= 8; ++f) {
      const int base = ToInteger(t.races.Cell(r, f));
      if (base < highest) next = std::max(next, base);
    }
  }
  return Checked(static_cast<double>(next) + normal - kRaceBasedBase);
}

}  // namespace

void ConvertLoadedData(GameState& state) {
  ScenarioTables& t = state.tables;
  ControlArray& c = state.control;

  using namespace saved_option;
  // The options are taken out of field 13 before RepairRecord, so its ability clamp of that field
  // sees the record's digits without the option above them.
  c[ca::kMusicOff] = TakeOption(t.characters.Cell(kMusicOffRecord, kRecordField));
  c[ca::kMusicKind] = TakeOption(t.characters.Cell(kMusicKindRecord, kRecordField));

  for (int r = 0; r < kCharacterCount; ++r) RepairRecord(t, r);

  c[ca::kMessageWait] = t.shop_stock.At(0);
  // A wait below 0 or above 10000 is treated as damaged and replaced by 777.
  if (c[ca::kMessageWait] < 0 || c[ca::kMessageWait] > kLongestMessageWait) {
    c[ca::kMessageWait] = kDamagedMessageWait;
  }

  state.main.map_display_level = static_cast<Number>(MapDisplayLevelOf(MapDisplayMode(t)));

  Number& normal = t.settings.Cell(setting::kNormalAbilityMaximum.cell);
  Number& special = t.settings.Cell(setting::kSpecialAbilityMaximum.cell);
  Number& growth = t.settings.Cell(setting::kExpGrowthLevels.cell);
  // The old value 99 is mapped to fixed limits of 60 for the normal maximum and 65 for the special
  // one.
  if (normal == kOldRaceBasedMaximum) normal = kOldNormalMaximumBecomes;
  if (special == kOldRaceBasedMaximum) special = kOldSpecialMaximumBecomes;
  if (growth > kLastGrowthSetting) growth = kLastGrowthSetting;

  if (CarriesShoesTermMarker(t.items)) state.terms[term::kShoes] = t.item_names.At(kShoesTermItem, 1);
  if (state.terms[term::kBreath] == "ブレス") state.terms[term::kBreath] = "ブレスを吐いた";

  UpgradeSpellCost(t.spells, 1, kSpellCount - 1);
  c[ca::kFirstSchoolSpells] = static_cast<Number>(CountSpellsInUse(t.spells, 0));
  c[ca::kSecondSchoolSpells] = static_cast<Number>(CountSpellsInUse(t.spells, 1));

  // Unpacks the digits CHWRT packed: 201 gives pictures 1, option digit 0 and display mode 2. The
  // element is then cleared.
  Number& options = t.party.Cell(kPartyElement);
  c[ca::kMonsterPictures] = static_cast<Number>(DigitField(options, 0, 1));
  c[ca::kOptionDigit] = static_cast<Number>(DigitField(options, 1, 1));
  c[ca::kDisplayMode] = static_cast<Number>(DigitField(options, 2, 1));
  options = 0;

  c[ca::kReferenceAbility] = ReferenceAbility(t);
}

}  // namespace tavro
