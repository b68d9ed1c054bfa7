// Names of the Terms elements that the common displays build their texts from.
#pragma once

namespace tavro::term {
// Each constant is an element index into the Terms texts. The numbers are not consecutive (21, 28,
// 29 and 32 are skipped, among others), so a name's element cannot be worked out from its place in
// this list.
inline constexpr int kSpell = 15;
inline constexpr int kHolySpells = 16;
inline constexpr int kMagicSpells = 17;
inline constexpr int kParty = 18;
inline constexpr int kMonster = 19;
inline constexpr int kTown = 20;
inline constexpr int kLabyrinth = 22;
inline constexpr int kThiefSkill = 23;
inline constexpr int kClass = 24;
inline constexpr int kHitPoints = 25;
inline constexpr int kSpellPoints = 26;
inline constexpr int kRace = 27;
inline constexpr int kAbilityValues = 30;
inline constexpr int kDispel = 31;
inline constexpr int kCharacter = 33;
inline constexpr int kPetrified = 34;
inline constexpr int kSoul = 35;
inline constexpr int kLevel = 36;
inline constexpr int kExperience = 37;
inline constexpr int kArmourClass = 38;
inline constexpr int kItem = 40;
inline constexpr int kEquip = 41;
// kGold, kTeleport, kDamage and kTrap stand apart from the run 15-41.
inline constexpr int kGold = 50;
inline constexpr int kTeleport = 52;
inline constexpr int kDamage = 86;
inline constexpr int kTrap = 87;
}  // namespace tavro::term
