// Names of the Terms elements: what each word of the scenario's vocabulary stands for.
#pragma once

namespace tavro::term {

inline constexpr int kScenarioName = 0;
// The five town facilities are elements 1-5, in the order of the town menu.
inline constexpr int kTavern = 1;
inline constexpr int kShop = 2;
inline constexpr int kInn = 3;
inline constexpr int kTemple = 4;
inline constexpr int kCastle = 5;
// The battle's words for a weapon and an armour.
inline constexpr int kWeapon = 6;
inline constexpr int kArmour = 7;
// Elements before this one have no default word: each scenario brings its own.
inline constexpr int kFirstDefault = 13;
inline constexpr int kShoes = 13;
inline constexpr int kGuild = 14;
inline constexpr int kSpell = 15;
inline constexpr int kHolySpells = 16;
inline constexpr int kMagicSpells = 17;
inline constexpr int kParty = 18;
inline constexpr int kMonster = 19;
inline constexpr int kTown = 20;
inline constexpr int kLabyrinthName = 21;
inline constexpr int kLabyrinth = 22;
inline constexpr int kThiefSkill = 23;
inline constexpr int kClass = 24;
inline constexpr int kHitPoints = 25;
inline constexpr int kSpellPoints = 26;
inline constexpr int kRace = 27;
inline constexpr int kBreath = 28;
inline constexpr int kChest = 29;
inline constexpr int kAbilityValues = 30;
inline constexpr int kDispel = 31;
inline constexpr int kPrayer = 32;
inline constexpr int kCharacter = 33;
inline constexpr int kPetrified = 34;
inline constexpr int kSoul = 35;
inline constexpr int kLevel = 36;
inline constexpr int kExperience = 37;
inline constexpr int kArmourClass = 38;
inline constexpr int kRevival = 39;
inline constexpr int kItem = 40;
inline constexpr int kEquip = 41;
inline constexpr int kIdentify = 42;
// The inn: its question, the lobby's label and the names of rooms 2-5.
inline constexpr int kInnQuestion = 43;
inline constexpr int kLobbyLabel = 44;
inline constexpr int kLargeRoom = 45;
inline constexpr int kRoomForTwo = 46;
inline constexpr int kSingleRoom = 47;
inline constexpr int kSuite = 48;
inline constexpr int kMoney = 49;  // gold as such: "金"
inline constexpr int kGold = 50;   // the gold a character holds: "所持金"
inline constexpr int kPrice = 51;
inline constexpr int kTeleport = 52;
// The castle: the quest's congratulation and offer, the lord's three lines, the question of a
// further level judgement.
inline constexpr int kCongratulation = 53;
inline constexpr int kQuestOffer = 54;
inline constexpr int kLordFirstLine = 55;
inline constexpr int kFurtherJudgement = 58;
inline constexpr int kShopping = 59;
inline constexpr int kInnPrice = 60;
inline constexpr int kUncurse = 61;
inline constexpr int kSpecialPower = 62;
inline constexpr int kConveyance = 63;
inline constexpr int kElevator = 64;
inline constexpr int kPit = 65;
inline constexpr int kAltar = 66;
inline constexpr int kDedicate = 67;
inline constexpr int kOffer = 68;
inline constexpr int kFountain = 69;
inline constexpr int kRest = 70;
inline constexpr int kResume = 71;
inline constexpr int kDisband = 72;
// The battle's words: the end of the encounter title, the two surprise messages and the
// direct-combat, guard and hide orders.
inline constexpr int kEncounterEnding = 73;
inline constexpr int kPartySurprised = 74;
inline constexpr int kMonstersUnaware = 75;
inline constexpr int kDirectCombat = 76;
inline constexpr int kGuardOrder = 77;
inline constexpr int kHideOrder = 78;
// The casting verb, and the endings of a sealed and of a lost spell power.
inline constexpr int kCastVerb = 79;
inline constexpr int kSealedEnding = 80;
inline constexpr int kLostEnding = 81;
// The endings of a dispel, a glare and a theft, and the word for a monster's companions.
inline constexpr int kDispelEnding = 82;
inline constexpr int kGlared = 83;
inline constexpr int kStolen = 84;
inline constexpr int kCompanions = 85;
inline constexpr int kDamage = 86;
inline constexpr int kTrap = 87;
// The notices of the party wipe and of the end inside rock.
inline constexpr int kWipeNotice = 88;
inline constexpr int kRockNotice = 89;
inline constexpr int kBlockedByWall = 90;
inline constexpr int kClickPrompt = 91;
inline constexpr int kKeyPrompt = 92;

}  // namespace tavro::term
