// CharacterRecords, CharacterPurse and CharacterNames: the roster of twenty characters, the
// packings of their fields, and the rules every writer of a record keeps.
#pragma once

#include <array>
#include <cstdint>

#include "scenario/name_table.hpp"
#include "scenario/packed_field.hpp"

namespace tavro {

struct ScenarioTables;

inline constexpr int kCharacterCount = 20;
inline constexpr int kItemSlotFields = 10;

struct CharacterTag {
  static constexpr const char* kRowName = "character record";
  static constexpr const char* kCellName = "CharacterRecords field";
};
using CharacterField = Field<CharacterTag>;

struct CharacterRecords : PackedTable<CharacterTag, kCharacterCount, 51> {};
struct CharacterNames : NameTable<CharacterTag, kCharacterCount> {};

// Per character: 0 experience, 1 gold, 2-5 the spell charges or points of both schools
// (current and maximum), as 32-bit integers.
struct CharacterPurse {
  std::array<std::array<std::int32_t, 6>, kCharacterCount> rows{};
  std::int32_t& At(int record, int element);
  std::int32_t At(int record, int element) const;
};
namespace purse {
inline constexpr int kExperience = 0;
inline constexpr int kGold = 1;
inline constexpr int kHolyCurrent = 2;
inline constexpr int kHolyMaximum = 3;
inline constexpr int kMagicCurrent = 4;
inline constexpr int kMagicMaximum = 5;
inline constexpr std::int32_t kMostGoldOrExperience = 1000000000;
}  // namespace purse

namespace character_field {
inline constexpr CharacterField kStatus = MakeField<CharacterTag>(0, 0, kWhole);
// IdentityCode.
inline constexpr CharacterField kClass = MakeField<CharacterTag>(1, 0, 2);
inline constexpr CharacterField kAlignment = MakeField<CharacterTag>(1, 2, 1);
inline constexpr CharacterField kRace = MakeField<CharacterTag>(1, 3, 1);
inline constexpr CharacterField kSex = MakeField<CharacterTag>(1, 4, kDigitsUp);
inline constexpr CharacterField kLevel = MakeField<CharacterTag>(2, 0, 3);
inline constexpr CharacterField kFloor = MakeField<CharacterTag>(2, 3, kDigitsUp);  // 0 in town
// LeftPlace: where the character stays in the labyrinth (0 as a whole: nowhere).
inline constexpr CharacterField kLeftFacing = MakeField<CharacterTag>(3, 4, kDigitsUp);
inline constexpr CharacterField kLeftX = MakeField<CharacterTag>(3, 2, 2);
inline constexpr CharacterField kLeftY = MakeField<CharacterTag>(3, 0, 2);
inline constexpr CharacterField kLeftPlace = MakeField<CharacterTag>(3, 0, kWhole);
inline constexpr CharacterField kHitPoints = MakeField<CharacterTag>(4, 0, kWhole);
inline constexpr CharacterField kMaxHitPoints = MakeField<CharacterTag>(5, 0, kWhole);
// Age: days since the 15th birthday, stored minus 32000 so that a cleared record is 15.
inline constexpr CharacterField kAgeDays = MakeField<CharacterTag>(6, 0, kWhole, Offset(32000));
inline constexpr CharacterField kKills = MakeField<CharacterTag>(7, 0, kWhole);
inline constexpr CharacterField kProtection = MakeField<CharacterTag>(8, 0, kWhole);
inline constexpr CharacterField kMemberCheckDigits = MakeField<CharacterTag>(9, 0, 3);
// SpellLineage raw digits; read them through HolyLineage() and MagicLineage().
inline constexpr CharacterField kLineageDigit3 = MakeField<CharacterTag>(9, 3, 1);
inline constexpr CharacterField kLineageDigit4 = MakeField<CharacterTag>(9, 4, 1);
// Ability a (0-7): field 10 + a / 2, even abilities in digits 2-3, odd ones in digits 0-1.
CharacterField Ability(int ability);
// Item slot 1-10: fields 14-23, each an ItemSlotCode.
CharacterField ItemSlot(int slot);
}  // namespace character_field

// StatusCode.
namespace status {
inline constexpr int kFree = 0;
inline constexpr int kWell = 1;
inline constexpr int kPetrified = 10000;
inline constexpr int kDead = 20000;
inline constexpr int kSoul = 25000;
inline constexpr int kLost = 30000;
bool Able(int status);  // exactly well, or well and poisoned
bool Asleep(int status);
bool Paralysed(int status);
bool Poisoned(int status);
bool Petrified(int status);  // 10000-19999
int PutToSleep(int status);
int Wake(int status);
int Paralyse(int status);
int Poison(int status);
int Petrify(int status);
}  // namespace status

// ItemSlotCode: item digits 0-2, how it is held digit 3 (0 carried, 1 equipped, 2 equipped and
// cursed), identified digit 4.
namespace slot_code {
inline constexpr int kCarried = 0;
inline constexpr int kEquipped = 1;
inline constexpr int kCursed = 2;
int Item(Number code);
int Held(Number code);
bool Identified(Number code);
Number Make(int item, int held, bool identified);
Number WithItem(Number code, int item);
Number WithHeld(Number code, int held);
}  // namespace slot_code

// Whether the roster holds a character: its first record is in use (the roster fills its
// records from the first one).
bool RosterHasCharacter(const CharacterRecords& records);

// Adds days to a character's age as the single-precision number its field holds: a file's
// field may lie near the 32-bit limit, where its offset or the sum would not fit an integer.
void AddAgeDays(CharacterRecords& records, int record, double days);

// Hit points (of a member or a monster), or their maximum, less a loss, as the game computes
// them: in single precision, so that a file's figure at a 32-bit end stays there; a result
// beyond 32 bits, which the record cannot hold, is the number error. A loss below 0, which a
// hand-edited record's dice can roll, adds.
int HitPointsLess(int hit_points, double loss);

// A purse (gold or experience) after paying an amount, or after a gain cut at the purse's cap
// of 1,000,000,000. The purse holds a 32-bit whole number: a file's price, fee, reward or
// share may take it beyond that range, which is the number error, never a wrapped purse.
std::int32_t PurseAfterPaying(std::int32_t value, std::int64_t amount);
std::int32_t PurseAfterGain(std::int32_t value, double gain);

// Abilities. The stored value, and the value the rules use: an ability the scenario switches
// off stands in for nothing and reads its pair partner's value (pairs 0-1, 2-3, 4-5, 6-7).
int StoredAbility(const CharacterRecords& records, int record, int ability);
int EffectiveAbility(const ScenarioTables& tables, int record, int ability);
// Writes an ability, keeping digits 4 and up of its field, and copies the value into its
// partner when the partner is switched off.
void SetAbility(ScenarioTables& tables, int record, int ability, int value);

// Known spells 1-80 (KnownSpellDigits). Spells 81-100 have no digits and are never known.
bool SpellKnown(const CharacterRecords& records, int record, int spell);
// The known-spell digit of spells 1-80 as stored: 1 known, 0 not (a file may hold another).
int KnownSpellDigit(const CharacterRecords& records, int record, int spell);
void SetSpellKnown(CharacterRecords& records, int record, int spell, bool known);

// Spell lineages: 1-3, or 0 for common spells only.
int HolyLineage(const CharacterRecords& records, int record);
int MagicLineage(const CharacterRecords& records, int record);
void SetSpellLineages(CharacterRecords& records, int record, int holy, int magic);

// SpellCharges with per-level charges: digit level - 1 holds the charges of that level.
int ChargesAt(std::int32_t charges, int spell_level);
std::int32_t WithChargesAt(std::int32_t charges, int spell_level, int count);

// Item slots stay packed at the front. Adds to the first empty slot of the slots in use and
// returns it, or 0 when all are full.
int AddItemToSlots(ScenarioTables& tables, int record, Number code);
// Removes the item of a slot, moving the later slots up and emptying the last one.
void RemoveItemFromSlot(ScenarioTables& tables, int record, int slot);

// The once-only flag of floor f (digit 4 of field 10 of row f - 1): set when the floor's
// once-only monster has been beaten. Only floors 1-20 have a row: floors above have no flag,
// read as not beaten, and setting one does nothing.
inline constexpr int kOnceOnlyFlagFloors = kCharacterCount;
bool OnceOnlyMonsterBeaten(const CharacterRecords& records, int floor);
void SetOnceOnlyMonsterBeaten(CharacterRecords& records, int floor, bool beaten);
void ClearOnceOnlyFlags(CharacterRecords& records);

// Roster operations that keep the rows' floor flags in their rows and the party's references
// in step with the records.
// A free record as deleting all characters and the maker's blank roster leave it: every field
// 0 but the floor flag, and the age field at its offset (-32000, a 15-year-old).
void ClearCharacterRecord(ScenarioTables& tables, int record);
// Deletes a character: the later records move down one row and the last record is emptied
// with every field 0, the age field included, but its floor flag; the party drops the
// character and follows the records that moved.
void DeleteCharacterRecord(ScenarioTables& tables, int record);
void SwapCharacterRecords(ScenarioTables& tables, int first, int second);

}  // namespace tavro
