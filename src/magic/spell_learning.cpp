// SPM: learning spells for a level and recounting the charges or points of both schools.
#include "magic/spell_learning.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kSpellsPerSchool = 40;
constexpr int kSpellLevels = 9;
constexpr int kRecountOnlyMode = 1;
constexpr SettingField kLearnMessageOnRow17 = setting::Whole(57);
constexpr int kLearnMessageColumn = 23;

struct School {
  int index;         // 0 first (holy), 1 second (magic)
  ClassField skill;  // the class's skill digit for the school
  int ability;       // the ability that helps learning
  int current;       // CharacterPurse elements
  int maximum;
};
constexpr std::array<School, 2> kSchools = {{
    {0, class_field::kHolySkill, 3, purse::kHolyCurrent, purse::kHolyMaximum},
    {1, class_field::kMagicSkill, 2, purse::kMagicCurrent, purse::kMagicMaximum},
}};

int FirstSpell(const School& school) { return 1 + school.index * kSpellsPerSchool; }

// The flag and count slot of a spell's level digit: 1-9. A digit outside them (0, or a
// negative digit of a negative field) is at none of the levels the school fills, so such a
// row is neither flagged, counted nor learned.
std::optional<std::size_t> LevelSlot(int level) {
  if (level < 1 || level > kSpellLevels) return std::nullopt;
  return static_cast<std::size_t>(level);
}

std::int32_t Power10(int exponent) {
  std::int32_t value = 1;
  for (int i = 0; i < exponent; ++i) value *= 10;
  return value;
}

// The spell levels to fill: every level up to the school's top for a class that casts it;
// otherwise the levels where the character knows a spell and some row is still unknown.
std::array<bool, kSpellLevels + 1> LevelsToFill(const ScenarioTables& t, int record,
                                                const School& school, bool casts, int top) {
  std::array<bool, kSpellLevels + 1> flagged{};
  if (casts) {
    for (int level = 1; level <= top; ++level) flagged[static_cast<std::size_t>(level)] = true;
    return flagged;
  }
  std::array<bool, kSpellLevels + 1> known{};
  std::array<bool, kSpellLevels + 1> missing{};
  for (int s = FirstSpell(school); s < FirstSpell(school) + kSpellsPerSchool; ++s) {
    const auto level = LevelSlot(t.spells.Get(s, spell::kLevel));
    if (level) (SpellKnown(t.characters, record, s) ? known : missing)[*level] = true;
  }
  for (int level = 1; level <= top; ++level) {
    const auto l = static_cast<std::size_t>(level);
    flagged[l] = known[l] && missing[l];
  }
  return flagged;
}

// The character's lineage in the school when lineages are used: 1-3, or 0 for common spells
// only.
int CharacterLineage(const CharacterRecords& records, int record, const School& school) {
  return school.index == 0 ? HolyLineage(records, record) : MagicLineage(records, record);
}

// Gives each candidate spell of the school its one chance; true when one was newly learned.
bool LearnSpells(Game& game, int record, const School& school, int reach,
                 const std::array<bool, kSpellLevels + 1>& flagged) {
  auto& t = game.state.tables;
  const int ability = StoredAbility(t.characters, record, school.ability);
  const int reference = ToInteger(game.control(ca::kReferenceAbility));
  // The reference ability comes from a whole setting of the file, which may lie at either end
  // of a whole number's range: the bonus and the chance are worked out in single precision.
  const Number bonus = Checked((static_cast<double>(ability) - Int(Divide(reference + 1.0, 2))) * 2);
  const bool lineages = t.settings.Get(setting::kSpellLineages) == 1;
  const int lineage = lineages ? CharacterLineage(t.characters, record, school) : 0;
  bool learned = false;
  for (int s = FirstSpell(school); s < FirstSpell(school) + kSpellsPerSchool; ++s) {
    const int chance = t.spells.Get(s, spell::kLearnRate);
    const int level = t.spells.Get(s, spell::kLevel);
    if (t.spells.Get(s, spell::kInUse) == 0 || chance < 1 || level > reach) continue;
    if (!ListedForCharacters(t.spells.Get(s, spell::kRestriction))) continue;
    const auto slot = LevelSlot(level);
    if (!slot || !flagged[*slot]) continue;
    const int spell_lineage = t.spells.Get(s, spell::kLineage);
    if (lineages && spell_lineage != 0 && spell_lineage != lineage) continue;
    const Number roll = Checked(static_cast<double>(game.random().Next()) * 100);
    if (roll > Checked(static_cast<double>(chance) + bonus) || SpellKnown(t.characters, record, s)) continue;
    SetSpellKnown(t.characters, record, s, true);
    learned = true;
  }
  return learned;
}

// Fills one school: learning (unless only recounting), then the new maximum and current value.
bool FillSchool(Game& game, int record, int level, const School& school) {
  auto& t = game.state.tables;
  const int class_slot = t.characters.Get(record, character_field::kClass);
  const bool casts = t.classes.Get(class_slot, school.skill) != 0;
  const int top = TopSpellLevel(t.settings, school.index);
  const auto flagged = LevelsToFill(t, record, school, casts, top);
  if (std::none_of(flagged.begin(), flagged.end(), [](bool f) { return f; })) return false;

  const int start = SpellStartLevel(t.classes, class_slot, school.index);
  const int interval = std::max(SpellInterval(t.classes, class_slot, school.index), 1);
  // The start level and the interval are whole fields of the class: the differences are taken
  // where they are exact, and the reach is kept to 0-10, which the tests below tell apart as
  // they would the whole value.
  const int reach = static_cast<int>(
      std::clamp<Number>(Int(Divide(static_cast<double>(level) - start, interval)) + 1, 0, 10));
  const bool recount_only = game.control(ca::kRecountOnly) == kRecountOnlyMode;
  const bool learned =
      !recount_only && LearnSpells(game, record, school, std::min(reach, top), flagged);

  const bool points = SpellPointsMode(t.settings);
  std::int32_t& current = t.purse.At(record, school.current);
  std::int32_t& maximum = t.purse.At(record, school.maximum);
  std::int32_t new_maximum = 0;
  for (int j = 0; j < kSpellLevels; ++j) {
    int value = 0;
    if (flagged[static_cast<std::size_t>(j + 1)] && j < top) {
      const double steps = (static_cast<double>(level) - start - static_cast<double>(interval) * j) * 2 + 1;
      value = static_cast<int>(std::clamp<Number>(Int(Divide(steps, interval)) + 2, -1, 9));
      if (value < 0 || reach < j + 1) value = 0;
      if (!recount_only && !points) value = std::max(value, ChargesAt(maximum, j + 1));
    }
    if (points) {
      new_maximum += (j + 1) * value;
    } else if (casts) {
      new_maximum += value * Power10(j);
    }
  }
  if (!points && !casts) {
    std::array<int, kSpellLevels + 1> counts{};
    for (int s = FirstSpell(school); s < FirstSpell(school) + kSpellsPerSchool; ++s) {
      const auto level = LevelSlot(t.spells.Get(s, spell::kLevel));
      if (level && SpellKnown(t.characters, record, s)) ++counts[*level];
    }
    for (int l = 1; l <= top; ++l) {
      new_maximum += std::min(counts[static_cast<std::size_t>(l)], 9) * Power10(l - 1);
    }
  }
  new_maximum = std::max(new_maximum, maximum);
  current = ToInteger(std::max(static_cast<double>(current) + new_maximum - maximum, 0.0));
  maximum = new_maximum;
  return learned;
}

}  // namespace

void SPM(Game& game) {
  const int record = ToInteger(game.control(ca::kCurrentCharacter));
  const int level = ToInteger(game.control(ca::kLearnLevel));
  bool learned = false;
  for (const School& school : kSchools) learned = FillSchool(game, record, level, school) || learned;
  auto& screen = game.screen();
  const bool row17 = game.state.tables.settings.Get(kLearnMessageOnRow17) == 1;
  screen.Locate(kLearnMessageColumn, row17 ? 17 : 19);
  if (learned) screen.Print("新しい" + game.state.terms[term::kSpell] + "を習得した");
}

}  // namespace tavro
