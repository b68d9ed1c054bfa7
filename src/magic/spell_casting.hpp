// SPL: the one procedure that makes a spell take effect, in battle and outside it, for a
// member's cast, a member's item and a monster's cast.
#pragma once

namespace tavro {

struct Game;

// The spell codes the callers hand over in ControlArray element 11.
namespace spell_code {
inline constexpr int kMemberInBattle = 100;  // 100 + spell: a member's spell or item in battle
inline constexpr int kMonster = 200;         // 200 + spell: a monster's spell
}  // namespace spell_code

// SpellOutcome: what SPL leaves in element 11 when the spell moved the party. Any other value
// (the code handed in, or the restored level of the level-restoring spell) means it did not.
namespace spell_outcome {
inline constexpr int kTeleported = 1000;            // to the chosen square, outside battle
inline constexpr int kTeleportedFromBattle = 2000;  // away from the battle, which ends
inline constexpr int kBackInTown = 2500;            // the battle ends; the party is in town
inline constexpr int kInRock = 8000;                // off the map or below the floors: lost
inline constexpr int kAboveSurface = 9000;          // above the town: the party is wiped out
}  // namespace spell_outcome

// In: element 11 the spell code (1-80 a member outside battle, 100 + spell a member in battle,
// 200 + spell a monster), element 12 the caster and the target part (a member's roster index
// x 100 + target; a monster's instance x 1000 + group x 100 + target), element 23 the reference
// ability. Out: element 11, the code unchanged or a SpellOutcome (or, after the level-restoring
// spell, the member's new level). The caller has charged the cost; nothing is returned when
// the cast fails.
void SPL(Game& game);

}  // namespace tavro
