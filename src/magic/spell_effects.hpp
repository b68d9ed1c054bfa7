// The spell effects of both schools, run by SPL after its casting message and checks; each
// returns to SPL, which finishes the spell.
#pragma once

#include "magic/spell_frame.hpp"

namespace tavro {

// First school.
void CastRestoreHitPoints(Game& game, const Cast& cast);   // 1
void CastCure(Game& game, const Cast& cast);               // 2
void CastLowerArmourClass(Game& game, const Cast& cast);   // 3 (and the second school's 10)
void CastRaiseAbility(Game& game, const Cast& cast);       // 4 (and the second school's 11)
void CastRaiseHitRate(Game& game, const Cast& cast);       // 5
void CastDamage(Game& game, const Cast& cast);             // 6
void CastDrain(Game& game, const Cast& cast);              // 7
void CastHolyHostile(Game& game, const Cast& cast);        // 8-12
void CastIdentifyMonsters(Game& game, const Cast& cast);   // 13
void CastReturnToTown(Game& game, const Cast& cast);       // 14
void CastLight(Game& game, const Cast& cast);              // 16
void CastRestoreLevels(Game& game, const Cast& cast);      // 18

// Second school.
void CastElementDamage(Game& game, const Cast& cast);      // 1-4
void CastBanish(Game& game, const Cast& cast);             // 5
void CastDeath(Game& game, const Cast& cast);              // 6
void CastCondition(Game& game, const Cast& cast);          // 7
void CastSealSpecials(Game& game, const Cast& cast);       // 8
void CastRaiseEnemyArmour(Game& game, const Cast& cast);   // 9
void CastStrengthenWeapons(Game& game, const Cast& cast);  // 12
void CastSpellShield(Game& game, const Cast& cast);        // 13
void CastTeleport(Game& game, const Cast& cast);           // 14
void CastSpecialMovement(Game& game, const Cast& cast);    // 16
void CastLocate(Game& game, const Cast& cast);             // 17

}  // namespace tavro
