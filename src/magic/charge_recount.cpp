// The recount of spell charges from the spells a character knows, after a class change.
#include "magic/charge_recount.hpp"

#include <algorithm>
#include <array>

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kSpellsPerSchool = 40;
constexpr int kSpellLevels = 9;
constexpr int kMostCharges = 9;

// One school's spell numbers and the purse columns that hold its current and maximum charges; the
// first school covers spells 1-40 and the second 41-80.
struct SchoolPurse {
  int first_spell;
  int current;
  int maximum;
};
constexpr std::array<SchoolPurse, 2> kSchools = {{
    {1, purse::kHolyCurrent, purse::kHolyMaximum},
    {1 + kSpellsPerSchool, purse::kMagicCurrent, purse::kMagicMaximum},
}};

// The work band element that counts the spells of a level.
int CountElement(int level) { return ca::kWorkBandFirst + level - 1; }

}  // namespace

void RecountChargesFromKnownSpells(Game& game, int record) {
  auto& t = game.state.tables;
  for (const SchoolPurse& school : kSchools) {
    // The work band is cleared for each school, so the first school's counts never add to the
    // second's.
    for (int e = ca::kWorkBandFirst; e <= ca::kWorkBandLast; ++e) game.control(e) = 0;
    for (int s = school.first_spell; s < school.first_spell + kSpellsPerSchool; ++s) {
      if (!SpellKnown(t.characters, record, s)) continue;
      const int level = t.spells.Get(s, spell::kLevel);
      if (level < 1) continue;
      game.control(CountElement(level)) += 1;
    }
    std::int32_t charges = 0;
    for (int level = 1; level <= kSpellLevels; ++level) {
      Number& count = game.control(CountElement(level));
      // The capped count is written back, so the band holds it: ten known level-1 spells leave 9
      // there.
      count = std::min<Number>(count, kMostCharges);
      charges = WithChargesAt(charges, level, ToInteger(count));
    }
    // Setting current as well as maximum refills the charges to the recounted full.
    t.purse.At(record, school.current) = charges;
    t.purse.At(record, school.maximum) = charges;
  }
}

}  // namespace tavro
