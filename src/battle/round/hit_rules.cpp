// The melee rules both sides share.
#include "battle/round/hit_rules.hpp"

#include <cmath>

#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "magic/spell_draws.hpp"
#include "scenario/game.hpp"

namespace tavro {

// Forms 0-2 multiply the level by 5, 3 or 1; forms 3-5 give INT(level / 3, 5 or 10) + 1; forms 6-9
// multiply the root by 10, 5, 3 or 1. Example: form 7 at level 20 takes root 4 and gives 20.
int LevelTerm(int form, int level) {
  // The square-root forms never fall below a root of 1.
  int root = static_cast<int>(std::floor(std::sqrt(static_cast<double>(level < 0 ? 0 : level))));
  if (root < 1) root = 1;
  switch (form) {
    case 0: return 5 * level;
    case 1: return 3 * level;
    case 2: return level;
    case 3: return ToInteger(Int(level / 3.0)) + 1;
    case 4: return ToInteger(Int(level / 5.0)) + 1;
    case 5: return ToInteger(Int(level / 10.0)) + 1;
    case 6: return 10 * root;
    case 7: return 5 * root;
    case 8: return 3 * root;
    case 9: return root;
    default: return level;
  }
}

// Forms 0-2 multiply in double through Checked; forms 3 and above divide and round with Int, so
// form 3 with armour 7 gives 3.
Number ArmourTerm(int form, int armour) {
  switch (form) {
    case 0: return Checked(5.0 * armour);
    case 1: return Checked(3.0 * armour);
    case 2: return Checked(armour);
    case 3: return Int(armour / 2.0);
    default: return Int(armour / 5.0);
  }
}

HitBounds ReadHitBounds(const SystemSettings& settings) {
  return {settings.Get(setting::kLowestHitChance), settings.Get(setting::kHighestHitChance)};
}

// With the default bounds 5 and 95, a chance of 120 still misses on 96-100 and a chance of -10
// still hits on 1-5.
bool RollHits(int roll, const HitBounds& bounds, double chance) {
  if (roll > bounds.highest) return false;
  if (roll <= bounds.lowest) return true;
  return roll <= chance;
}

int RollPercent(Game& game) { return RollDie(game, 100); }

// The value comes from the character record, so this shows a change only after the record has been
// written.
void ShowMemberHitPoints(Game& game, int position) {
  const auto& tables = game.state.tables;
  const int record = MemberRecord(tables.party, position);
  PrintAt(game.screen(), member_line::kHitPoints, 15 + position, member_line::kColour,
          NumberField(tables.characters.Get(record, character_field::kHitPoints), 4));
}

}  // namespace tavro
