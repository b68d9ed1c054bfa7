// SystemSettings: the scenario's 100 rule settings and the named fields packed into them.
#pragma once

#include "scenario/packed_field.hpp"

namespace tavro {

struct SettingsTag {
  static constexpr const char* kCellName = "SystemSettings element";
};
using SettingField = Field<SettingsTag>;

// Element 0 is the scenario file's scramble key, 1-81 the settings, 82-99 reserved.
struct SystemSettings : PackedRecord<SettingsTag, 100> {};

namespace setting {

constexpr SettingField Whole(int element) { return MakeField<SettingsTag>(element, 0, kWhole); }
constexpr SettingField Digits(int element, int digit, int width, Encoding e = kPlain) {
  return MakeField<SettingsTag>(element, digit, width, e);
}

inline constexpr SettingField kScrambleKey = Whole(0);

// Encounters and surprise.
inline constexpr SettingField kEncounterRate = Whole(1);  // 1-100; 0, -1, -2 fewer fights
inline constexpr SettingField kNegotiationChance = Digits(59, 0, 3);
// Raw code of the initiative weight; read it through InitiativeWeight().
inline constexpr SettingField kInitiativeWeightCode = Digits(59, 3, kDigitsUp);
inline constexpr SettingField kSurpriseBase = Digits(66, 2, kDigitsUp, Rotated(0, 101, 10));
inline constexpr SettingField kSurprisePartyShare = Digits(56, 1, 1, Rotated(0, 10, 5));
inline constexpr SettingField kSurpriseNoSpells = Whole(25);
inline constexpr SettingField kSurpriseNoItems = Whole(27);
inline constexpr SettingField kSurpriseNoBreath = Whole(26);
inline constexpr SettingField kLevelOneRuleOff = Digits(81, 1, 1);
inline constexpr SettingField kThievesSteal = Whole(35);
inline constexpr SettingField kMonsterTargeting = Digits(74, 0, 1);
inline constexpr SettingField kMonsterUnidentifiedOff = Whole(53);
inline constexpr SettingField kMonsterPictures = Whole(60);
inline constexpr SettingField kQuestExperience = Whole(64);  // units of 10,000
inline constexpr SettingField kQuestGold = Whole(65);        // units of 10,000
inline constexpr SettingField kQuestItem = Whole(33);

// Battle.
inline constexpr SettingField kPartySize = Whole(30);
inline constexpr SettingField kFrontRow = Whole(31);
inline constexpr SettingField kWeaponRange = Whole(40);
inline constexpr SettingField kShortRangeReach = Digits(61, 0, 1);
inline constexpr SettingField kThiefBackRowAttack = Digits(61, 1, 1);
inline constexpr SettingField kArmourClassEffect = Whole(38);
inline constexpr SettingField kAttackGainInterval = Digits(69, 2, kDigitsUp, ZeroMeans(5));
inline constexpr SettingField kMostAttacks = Digits(70, 2, kDigitsUp, ZeroMeans(10));
inline constexpr SettingField kUnarmouredStep = Digits(73, 3, 1);
inline constexpr SettingField kFighterThiefCritical = Digits(73, 4, 1, Rotated(0, 6, 2));
inline constexpr SettingField kBreathPower = Digits(67, 0, 3);
inline constexpr SettingField kDispelExperience = Digits(66, 0, 1);
inline constexpr SettingField kUndeadDispel = Digits(63, 1, 1);
inline constexpr SettingField kSleepRecovery = Digits(66, 1, 1, Rotated(0, 10, 4));
inline constexpr SettingField kEscapeBase = Digits(56, 2, kDigitsUp, Rotated(0, 101, 95));
inline constexpr SettingField kEscapeToRandomSquare = Digits(81, 0, 1);

// Combat formulas (tables A-F of the rules screens).
inline constexpr SettingField kMemberBaseHit = Digits(75, 2, 2);
inline constexpr SettingField kMemberLevelTerm = Digits(75, 1, 1);
inline constexpr SettingField kArmourTerm = Digits(75, 0, 1);
inline constexpr SettingField kStrengthHitTerm = Digits(76, 0, 1);
inline constexpr SettingField kAgilityHitTerm = Digits(76, 1, 1);
inline constexpr SettingField kDexterityHitTerm = Digits(76, 2, 1);
inline constexpr SettingField kLuckHitTerm = Digits(76, 3, 1);
inline constexpr SettingField kLevelDamageTerm = Digits(77, 0, 2);
inline constexpr SettingField kStrengthDamageTerm = Digits(77, 2, 1);
inline constexpr SettingField kAgilityDamageTerm = Digits(77, 3, 1);
inline constexpr SettingField kDexterityDamageTerm = Digits(77, 4, 1);
inline constexpr SettingField kLuckDamageTerm = Digits(78, 0, 1);
inline constexpr SettingField kMonsterBaseHit = Digits(78, 2, 2);
inline constexpr SettingField kMonsterLevelTerm = Digits(78, 1, 1);
inline constexpr SettingField kLowestHitChance = Digits(79, 0, 2, Rotated(0, 100, 5));
inline constexpr SettingField kHighestHitChance = Digits(79, 2, 2, Rotated(1, 100, 95));

// Characters.
inline constexpr SettingField kNoRaces = Whole(2);
inline constexpr SettingField kAlignments = Whole(3);
inline constexpr SettingField kMixedAlignments = Whole(32);
inline constexpr SettingField kSexes = Whole(34);
inline constexpr SettingField kNormalAbilityMaximum = Whole(13);
inline constexpr SettingField kSpecialAbilityMaximum = Whole(14);
inline constexpr SettingField kBonusHighest = Digits(80, 0, 2, Rotated(10, 90, 40));
inline constexpr SettingField kBonusFewest = Digits(80, 2, 2);
inline constexpr SettingField kBonusEase = Digits(80, 4, 1, Rotated(1, 9, 5));
inline constexpr SettingField kStartingGoldLeast = Digits(62, 2, kDigitsUp);
inline constexpr SettingField kStartingGoldSpread = Digits(62, 0, 2);
inline constexpr SettingField kExpGrowthLevels = Whole(58);  // level T + 1 ends the growth
inline constexpr SettingField kAbilityRiseEase = Digits(69, 0, 2);
inline constexpr SettingField kLevelUpAbilities = Digits(57, 0, 1);
inline constexpr SettingField kHitPointsReroll = Digits(71, 0, 1);
inline constexpr SettingField kNoAging = Digits(71, 1, 1);
inline constexpr SettingField kTempleRevivalAging = Digits(71, 2, 1);
inline constexpr SettingField kSpellRevivalAging = Digits(71, 3, 1);
inline constexpr SettingField kNoClassChange = Whole(36);
inline constexpr SettingField kClassChangeExperience = Whole(68);
inline constexpr SettingField kClassChangeResetsAbilities = Whole(12);
inline constexpr SettingField kClassChangeSpells = Whole(29);
inline constexpr SettingField kClassChangeAging = Digits(63, 0, 1);
inline constexpr SettingField kSpellPayment = Whole(39);  // 1 charges, 2 points
inline constexpr SettingField kSpellLineages = Whole(72);
inline constexpr SettingField kHolySpellTop = Whole(44);
inline constexpr SettingField kMagicSpellTop = Whole(45);

// Items, equipment and identification.
inline constexpr SettingField kItemSlots = Whole(37);
inline constexpr SettingField kItemWeight = Digits(55, 0, 1);
inline constexpr SettingField kCarryFactor = Digits(70, 0, 2);
inline constexpr SettingField kOverweightRule = Digits(56, 0, 1);
inline constexpr SettingField kItemUnidentifiedOff = Whole(54);
inline constexpr SettingField kIdentifiers = Digits(67, 4, kDigitsUp);

// Town prices.
inline constexpr SettingField kLobbyPrice = Whole(15);
inline constexpr SettingField kLargeRoomPrice = Whole(16);
inline constexpr SettingField kRoomForTwoPrice = Whole(17);
inline constexpr SettingField kSingleRoomPrice = Whole(18);
inline constexpr SettingField kSuitePrice = Whole(19);
inline constexpr SettingField kRoomForTwoHitPoints = Whole(41);
inline constexpr SettingField kSingleRoomHitPoints = Whole(42);
inline constexpr SettingField kSuiteHitPoints = Whole(43);
inline constexpr SettingField kLobbyTime = Digits(71, 4, kDigitsUp);
inline constexpr SettingField kShopBuyPercent = Whole(46);
inline constexpr SettingField kIdentifyPercent = Whole(51);
inline constexpr SettingField kUncursePercent = Whole(52);
inline constexpr SettingField kPoisonCureFee = Digits(20, 0, 4);
inline constexpr SettingField kPoisonCureChance = Digits(20, 4, kDigitsUp, Complement(100));
inline constexpr SettingField kParalysisCureFee = Digits(21, 0, 4);
inline constexpr SettingField kParalysisCureChance = Digits(21, 4, kDigitsUp, Complement(100));
inline constexpr SettingField kPetrifyCureFee = Digits(22, 0, 4);
inline constexpr SettingField kPetrifyCureChance = Digits(22, 4, kDigitsUp, Complement(100));
inline constexpr SettingField kRaiseFee = Digits(23, 0, 4);
inline constexpr SettingField kRaiseChance = Digits(23, 4, kDigitsUp, Rotated(0, 101, 75));
inline constexpr SettingField kSoulRaiseFee = Digits(24, 0, 4);
inline constexpr SettingField kSoulRaiseChance = Digits(24, 4, kDigitsUp, Rotated(0, 101, 75));

// The labyrinth.
inline constexpr SettingField kFloors = Whole(28);
inline constexpr SettingField kPitDamage = Digits(73, 0, 3);
inline constexpr SettingField kPoisonDamage = Digits(74, 1, 2, Rotated(1, 100, 10));
inline constexpr SettingField kTrapIdentifyDifficulty = Digits(61, 2, kDigitsUp, Rotated(0, 100, 50));
inline constexpr SettingField kTrapDisarmDifficulty = Digits(63, 2, kDigitsUp, Rotated(0, 100, 50));

// Ability k (0-7) is used while this element is not 0.
SettingField AbilityInUseField(int ability);

}  // namespace setting

// The initiative roll's random weight; kRandomInitiativeWeight when each battle draws its own.
inline constexpr int kRandomInitiativeWeight = -1;
int InitiativeWeight(const SystemSettings& settings);
void SetInitiativeWeight(SystemSettings& settings, int weight);

// The years a class change ages a character: digit 0 of element 63 (0 none), except that a
// low pair of exactly 10 (digit 0 at 0 and the undead-dispel digit at 1) means ten years.
int ClassChangeAgingYears(const SystemSettings& settings);

bool AbilityInUse(const SystemSettings& settings, int ability);
// The sex modifier (-5..+4) of an ability for sex 0 (male) or 1 (female).
int SexModifier(const SystemSettings& settings, int sex, int ability);
void SetSexModifier(SystemSettings& settings, int sex, int ability, int modifier);

// An ability maximum (elements 13 and 14) above 40 is 50 + a margin over the race's base.
inline constexpr int kRaceBasedMaximumAbove = 40;
bool RaceBasedMaximum(int maximum_setting);

// Item slots a character uses: element 37, never more than the record's ten slot fields.
int ItemSlotCount(const SystemSettings& settings);
// The highest spell level of school 0 (first, holy) or 1 (second, magic), within 0-9.
int TopSpellLevel(const SystemSettings& settings, int school);
// The number of floors, within 1-30 (a file's 0 or a value above 30 names floors that do not exist).
int FloorCount(const SystemSettings& settings);

// Character creation's default for the bonus points: an element 80 of 0 as a whole becomes 380
// (highest 30, fewest 3, ease 5). The only setting that play writes.
void ApplyBonusPointDefault(SystemSettings& settings);

// The maker's blank scenario: elements 0-55 cleared, then the starting values of elements 1-74.
void WriteBlankSettings(SystemSettings& settings, int floors);

}  // namespace tavro
