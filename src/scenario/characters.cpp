// The character records' packings and the roster rules that keep rows and party consistent.
#include "scenario/characters.hpp"

#include <algorithm>
#include <utility>

#include "scenario/tables.hpp"

namespace tavro {

// Both indices pass through CheckedIndex (record 0-19, element 0-5) before the arrays are indexed.
std::int32_t& CharacterPurse::At(int record, int element) {
  return rows[static_cast<std::size_t>(CheckedIndex(record, 0, kCharacterCount - 1, "character record"))]
             [static_cast<std::size_t>(CheckedIndex(element, 0, 5, "CharacterPurse element"))];
}

std::int32_t CharacterPurse::At(int record, int element) const {
  // Reuses the checked mutable accessor and only reads through it, so the const object is never
  // written.
  return const_cast<CharacterPurse*>(this)->At(record, element);
}

namespace character_field {

CharacterField Ability(int ability) {
  CheckedIndex(ability, 0, 7, "ability");
  // Worked example: ability 3 goes to field 10 + 1 = 11, odd, so digits 0-1. Ability 2 goes to
  // field 11, digits 2-3. Abilities 0-1 share field 10 with the once-only flag in digit 4 and up.
  return MakeField<CharacterTag>(10 + ability / 2, ability % 2 == 0 ? 2 : 0, 2);
}

CharacterField ItemSlot(int slot) {
  // Slot 1 maps to field 14 and slot 10 to field 23. Any other slot is rejected by CheckedIndex.
  return MakeField<CharacterTag>(13 + CheckedIndex(slot, 1, kItemSlotFields, "item slot"), 0, kWhole);
}

}  // namespace character_field

namespace {

// The flag belongs to a row, not to a character: row f - 1 carries floor f's flag in digit 4 and
// up of field 10, above abilities 0 and 1.
constexpr CharacterField kOnceOnlyFlag = MakeField<CharacterTag>(10, 4, kDigitsUp);
// Known-spell digits start here, five spells per field, so spells 1-80 fill fields 24-39.
constexpr int kFirstKnownSpellField = 24;

// Decimal digit k, with k = 0 the units digit. For example, Digit(1234, 2) is 2.
int Digit(int value, int k) {
  for (int i = 0; i < k; ++i) value /= 10;
  return value % 10;
}

// A value of a file near the 32-bit limit can be carried past it by a higher digit: the number
// error, never a wrapped value.
int WithDigit(int value, int k, int digit) {
  std::int64_t power = 1;
  for (int i = 0; i < k; ++i) power *= 10;
  // Replaces one decimal digit by adding the difference times 10^k. For example, WithDigit(1011,
  // 2, 1): the hundreds digit is 0, so 1011 + 1 * 100 = 1111.
  return ToInteger(static_cast<double>(value + (digit - Digit(value, k)) * power));
}

}  // namespace

namespace status {

// Exactly well (1), or well with the thousands digit set for poison (1001).
bool Able(int s) { return s == 1 || s == 1001; }
// Below kDead the condition digits are tens = asleep, hundreds = paralysed and thousands =
// poisoned. For example, 1011 is asleep and poisoned. Codes from kDead up have none of these
// conditions.
bool Asleep(int s) { return s < kDead && Digit(s, 1) == 1; }
bool Paralysed(int s) { return s < kDead && Digit(s, 2) == 1; }
bool Poisoned(int s) { return s < kDead && Digit(s, 3) == 1; }
// Petrified covers the whole band 10000-19999, whatever its lower digits.
bool Petrified(int s) { return s >= kPetrified && s < kDead; }
// Keeps the hundreds digit and up (paralysis, poison) and sets the last two digits to 11. For
// example, 1001 becomes 1011.
int PutToSleep(int s) { return s / 100 * 100 + 11; }
// Removes only the asleep tens digit, so 1011 goes back to 1001. A code that is not asleep is
// returned unchanged.
int Wake(int s) { return Asleep(s) ? s - 10 : s; }
int Paralyse(int s) { return WithDigit(s, 2, 1); }
int Poison(int s) { return WithDigit(s, 3, 1); }
// Keeps the lower four digits under the petrified band. For example, 1001 becomes 11001, which
// still reads as poisoned because it is below kDead.
int Petrify(int s) { return kPetrified + s % 10000; }

}  // namespace status

namespace slot_code {

namespace {
// The slot code's item number: digits 0-2.
constexpr PackedField kItemDigits{0, 0, 3, kPlain};
constexpr PackedField kHeldDigit{0, 3, 1, kPlain};
// The identified flag is everything from digit 4 up, so any nonzero value there counts as
// identified.
constexpr PackedField kIdentifiedDigits{0, 4, kDigitsUp, kPlain};
}  // namespace

int Item(Number code) { return ReadPacked(code, kItemDigits); }
int Held(Number code) { return ReadPacked(code, kHeldDigit); }
bool Identified(Number code) { return ReadPacked(code, kIdentifiedDigits) != 0; }
Number Make(int item, int held, bool identified) {
  // For example, Make(5, kEquipped, true) gives 10000 + 1000 + 5 = 11005.
  return static_cast<Number>((identified ? 10000 : 0) + held * 1000 + item);
}
Number WithItem(Number code, int item) { return WritePacked(code, kItemDigits, item); }
Number WithHeld(Number code, int held) { return WritePacked(code, kHeldDigit, held); }

}  // namespace slot_code

bool RosterHasCharacter(const CharacterRecords& records) {
  // Only record 0 is looked at. This relies on the roster filling its records from the first one,
  // which DeleteCharacterRecord keeps by moving later records up.
  return records.Get(0, character_field::kStatus) != status::kFree;
}

void AddAgeDays(CharacterRecords& records, int record, double days) {
  Number& age = records.Cell(record, character_field::kAgeDays.cell);
  // Adds to the raw cell. Because a shift by a constant offset does not change a sum of days, the
  // field's offset does not need undoing here.
  age = Checked(static_cast<double>(age) + days);
}

int HitPointsLess(int hit_points, double loss) {
  // A negative loss raises the hit points. Checked raises the number error before StoreInteger
  // sees a value beyond range.
  return StoreInteger(Checked(static_cast<double>(hit_points) - loss));
}

std::int32_t PurseAfterPaying(std::int32_t value, std::int64_t amount) {
  // The difference is taken in 64 bits, so an amount near either 32-bit end cannot wrap before
  // StoreInteger judges it.
  return StoreInteger(static_cast<double>(std::int64_t{value} - amount));
}

std::int32_t PurseAfterGain(std::int32_t value, double gain) {
  // Only the top is capped, at kMostGoldOrExperience. A negative gain is stored as computed.
  return StoreInteger(std::min(static_cast<double>(value) + gain, static_cast<double>(purse::kMostGoldOrExperience)));
}

int StoredAbility(const CharacterRecords& records, int record, int ability) {
  return records.Get(record, character_field::Ability(ability));
}

int EffectiveAbility(const ScenarioTables& tables, int record, int ability) {
  // The partner is ability ^ 1 (0↔1, 2↔3, 4↔5, 6↔7). For example, with ability 5 switched off, the
  // rules read ability 4's stored value.
  const int used = AbilityInUse(tables.settings, ability) ? ability : (ability ^ 1);
  return StoredAbility(tables.characters, record, used);
}

// When both abilities of a pair are in use, or both are off, only the written ability changes.
void SetAbility(ScenarioTables& tables, int record, int ability, int value) {
  tables.characters.Set(record, character_field::Ability(ability), value);
  const int partner = ability ^ 1;
  // An ability switched off carries its partner's value, so that the pair reads alike.
  if (AbilityInUse(tables.settings, ability) && !AbilityInUse(tables.settings, partner)) {
    tables.characters.Set(record, character_field::Ability(partner), value);
  } else if (!AbilityInUse(tables.settings, ability) && AbilityInUse(tables.settings, partner)) {
    // Writing a switched-off ability whose partner is in use overwrites it again with the
    // partner's value, so the written value does not stay.
    tables.characters.Set(record, character_field::Ability(ability),
                          StoredAbility(tables.characters, record, partner));
  }
}

namespace {

CharacterField KnownSpellField(int spell) {
  CheckedIndex(spell, 1, kLastSchoolSpell, "known spell");
  // For example, spell 7 maps to field 24 + 1 = 25, digit 1, and spell 80 maps to field 39, digit
  // 4.
  return MakeField<CharacterTag>(kFirstKnownSpellField + (spell - 1) / 5, (spell - 1) % 5, 1);
}

}  // namespace

bool SpellKnown(const CharacterRecords& records, int record, int spell) {
  // The extension spells have no digits in a record: nobody knows them.
  if (spell > kLastSchoolSpell && spell < kSpellCount) return false;
  return KnownSpellDigit(records, record, spell) == 1;
}

int KnownSpellDigit(const CharacterRecords& records, int record, int spell) {
  return records.Get(record, KnownSpellField(spell));
}

void SetSpellKnown(CharacterRecords& records, int record, int spell, bool known) {
  records.Set(record, KnownSpellField(spell), known ? 1 : 0);
}

namespace {

int LineageDigit3(const CharacterRecords& records, int record) {
  // Digit 3 holds both schools' lineage codes. Values 0-7 are the only ones accepted.
  return CheckedIndex(records.Get(record, character_field::kLineageDigit3), 0, 7, "spell lineage code");
}

}  // namespace

int HolyLineage(const CharacterRecords& records, int record) {
  // 0-2 lineages 1-3 and 3 common spells only; 4 more marks the second school common only.
  const int code = LineageDigit3(records, record) % 4;
  return code == 3 ? 0 : code + 1;
}

int MagicLineage(const CharacterRecords& records, int record) {
  if (LineageDigit3(records, record) >= 4) return 0;
  return CheckedIndex(records.Get(record, character_field::kLineageDigit4), 0, 2,
                      "second-school lineage code") + 1;
}

void SetSpellLineages(CharacterRecords& records, int record, int holy, int magic) {
  CheckedIndex(holy, 0, 3, "lineage");
  CheckedIndex(magic, 0, 3, "lineage");
  // Worked example: holy 0 and magic 2 give d3 = 3 + 0 = 3 and d4 = 1. This reads back as
  // HolyLineage 0 (3 % 4 = 3) and MagicLineage 1 + 1 = 2.
  const int d3 = (holy == 0 ? 3 : holy - 1) + (magic == 0 ? 4 : 0);
  records.Set(record, character_field::kLineageDigit3, d3);
  records.Set(record, character_field::kLineageDigit4, magic == 0 ? 0 : magic - 1);
}

int ChargesAt(std::int32_t charges, int spell_level) {
  CheckedIndex(spell_level, 1, 9, "spell level");
  // Level 1 is the units digit. For example, charges 321 hold 1 at level 1, 2 at level 2 and 3 at
  // level 3.
  return Digit(charges, spell_level - 1);
}

std::int32_t WithChargesAt(std::int32_t charges, int spell_level, int count) {
  CheckedIndex(spell_level, 1, 9, "spell level");
  CheckedIndex(count, 0, 9, "spell charges");
  // For example, WithChargesAt(321, 2, 5) gives 351. The count must be a single digit 0-9.
  return WithDigit(charges, spell_level - 1, count);
}

int AddItemToSlots(ScenarioTables& tables, int record, Number code) {
  // Only the slots the settings put in use are searched. Cells past ItemSlotCount are neither read
  // nor written.
  const int slots = ItemSlotCount(tables.settings);
  for (int slot = 1; slot <= slots; ++slot) {
    const auto field = character_field::ItemSlot(slot);
    // A slot counts as empty when its item digits are 0, whatever its other digits hold. The whole
    // cell is then overwritten.
    if (slot_code::Item(tables.characters.Cell(record, field.cell)) == 0) {
      tables.characters.Cell(record, field.cell) = code;
      return slot;
    }
  }
  return 0;
}

void RemoveItemFromSlot(ScenarioTables& tables, int record, int slot) {
  const int slots = ItemSlotCount(tables.settings);
  CheckedIndex(slot, 1, slots, "item slot");
  // Whole cells move, so the held and identified digits travel with their items. For example,
  // removing slot 2 of four moves slot 3 to 2 and slot 4 to 3, then clears slot 4.
  for (int s = slot; s < slots; ++s) {
    tables.characters.Cell(record, character_field::ItemSlot(s).cell) =
        tables.characters.Cell(record, character_field::ItemSlot(s + 1).cell);
  }
  tables.characters.Cell(record, character_field::ItemSlot(slots).cell) = 0;
}

bool OnceOnlyMonsterBeaten(const CharacterRecords& records, int floor) {
  CheckedIndex(floor, 1, kFloorCountMax, "floor");
  // Floors above 20 have no row and so no flag. They read as not beaten, and
  // SetOnceOnlyMonsterBeaten ignores them.
  if (floor > kOnceOnlyFlagFloors) return false;
  return records.Get(floor - 1, kOnceOnlyFlag) != 0;
}

void SetOnceOnlyMonsterBeaten(CharacterRecords& records, int floor, bool beaten) {
  CheckedIndex(floor, 1, kFloorCountMax, "floor");
  if (floor > kOnceOnlyFlagFloors) return;
  records.Set(floor - 1, kOnceOnlyFlag, beaten ? 1 : 0);
}

void ClearOnceOnlyFlags(CharacterRecords& records) {
  // Clears every row's flag and leaves the abilities sharing field 10 as they are.
  for (int r = 0; r < kCharacterCount; ++r) records.Set(r, kOnceOnlyFlag, 0);
}

namespace {

// A whole record as it moves between rows: fields, purse and name.
struct RecordCopy {
  std::array<Number, 51> fields{};
  std::array<std::int32_t, 6> purse{};
  std::string name;
};

RecordCopy TakeRecord(const ScenarioTables& tables, int record) {
  // Copies the fields row, the purse row and the name. A later PutRecord therefore reads none of
  // the source rows.
  return {tables.characters.Row(record), tables.purse.rows[static_cast<std::size_t>(record)],
          tables.character_names.At(record)};
}

// Puts a record into a row, leaving the row's floor flag where it is.
void PutRecord(ScenarioTables& tables, int record, const RecordCopy& copy) {
  // The floor flag is saved before the row is overwritten and restored after. Without this, moving
  // a character would carry a floor's flag into another row.
  const int flag = tables.characters.Get(record, kOnceOnlyFlag);
  tables.characters.Row(record) = copy.fields;
  tables.characters.Set(record, kOnceOnlyFlag, flag);
  tables.purse.rows[static_cast<std::size_t>(record)] = copy.purse;
  tables.character_names.At(record) = copy.name;
}

// Every field 0 but the row's floor flag (field 10 becomes 10000 when the floor was beaten), no
// purse, no name.
void EmptyRecord(ScenarioTables& tables, int record) {
  // Read before the fill, which would otherwise erase the row's floor flag.
  const bool beaten = tables.characters.Get(record, kOnceOnlyFlag) != 0;
  tables.characters.Row(record).fill(0);
  tables.characters.Set(record, kOnceOnlyFlag, beaten ? 1 : 0);
  tables.purse.rows[static_cast<std::size_t>(record)].fill(0);
  tables.character_names.At(record).clear();
}

}  // namespace

void ClearCharacterRecord(ScenarioTables& tables, int record) {
  EmptyRecord(tables, record);
  // Writing 0 through the age field's offset leaves the stored value at -32000, which AgeInYears
  // reads as 15 years.
  tables.characters.Set(record, character_field::kAgeDays, 0);
}

void DeleteCharacterRecord(ScenarioTables& tables, int record) {
  CheckedIndex(record, 0, kCharacterCount - 1, "character record");
  // Each later record moves up one row. PutRecord keeps every row's floor flag in place.
  for (int r = record; r < kCharacterCount - 1; ++r) PutRecord(tables, r, TakeRecord(tables, r + 1));
  // The last record is left with every field 0, its age field included.
  EmptyRecord(tables, kCharacterCount - 1);
  // The party drops the deleted member and follows the records that moved up.
  PartyState& party = tables.party;
  // The party is rewritten after the records. Members after the deleted record are renumbered down
  // by one to match their new rows.
  int size = PartySize(party);
  for (int position = 1; position <= size;) {
    const int member = MemberRecord(party, position);
    if (member == record) {
      // Later positions shift down over the dropped member, and the freed last position is zeroed.
      for (int p = position; p < size; ++p) party.Cell(p) = party.Cell(p + 1);
      party.Cell(size) = 0;
      --size;
      party.Set(party_field::kSize, size);
      // Position is not advanced, because the member moved into this position still has to be
      // checked.
      continue;
    }
    // For example, party records [2, 5, 8] with record 5 deleted become [2, 7].
    if (member > record) SetMemberRecord(party, position, member - 1);
    ++position;
  }
}

void SwapCharacterRecords(ScenarioTables& tables, int first, int second) {
  CheckedIndex(first, 0, kCharacterCount - 1, "character record");
  CheckedIndex(second, 0, kCharacterCount - 1, "character record");
  // Swapping a record with itself changes nothing and leaves the party as it is.
  if (first == second) return;
  const RecordCopy first_copy = TakeRecord(tables, first);
  PutRecord(tables, first, TakeRecord(tables, second));
  PutRecord(tables, second, first_copy);
  PartyState& party = tables.party;
  // Member is read once per position, so a position just set to second is not flipped back by the
  // following test.
  for (int position = 1; position <= PartySize(party); ++position) {
    const int member = MemberRecord(party, position);
    if (member == first) SetMemberRecord(party, position, second);
    if (member == second) SetMemberRecord(party, position, first);
  }
}

}  // namespace tavro
