// ItemTable and ItemNames: the 361 item records, their fields and code sets, the carry, usability
// and equip rules, and the editor's copy, delete and insert with the renumbering of characters'
// items.
#pragma once

#include "scenario/name_table.hpp"
#include "scenario/packed_field.hpp"

namespace tavro {

struct ScenarioTables;

inline constexpr int kItemCount = 361;  // rows 0-360: 0 no item, 1 the broken item
inline constexpr int kBrokenItem = 1;
inline constexpr int kLastItem = 360;

struct ItemTag {
  static constexpr const char* kRowName = "item";
  static constexpr const char* kCellName = "ItemTable column";
};
using ItemField = Field<ItemTag>;

// Column 26 digit 4 of row i belongs to monster row i, column 30 to AbilityValueModifiers; both
// stay with the row index when items move.
struct ItemTable : PackedTable<ItemTag, kItemCount, 31> {};
// Column 0 the true name, column 1 the unidentified name.
struct ItemNames : NameTable<ItemTag, kItemCount, 2> {};

namespace item {
constexpr ItemField F(int col, int digit, int width, Encoding e = kPlain) {
  return MakeField<ItemTag>(col, digit, width, e);
}
// The three percentage forms of item fields.
inline constexpr Encoding kComplementPercent = Complement(100);  // stored 0 = 100 %
inline constexpr Encoding kRotated50 = Rotated(1, 100, 50);      // stored 0 = 50 %
inline constexpr Encoding kRotated40 = Rotated(1, 100, 40);      // stored 0 = 40
inline constexpr Encoding kPlus50 = Offset(-50);                 // stored 50 = 0

inline constexpr ItemField kType = F(0, 0, 1);
inline constexpr ItemField kAlignmentRestriction = F(0, 1, 1);
inline constexpr ItemField kArmourClassChange = F(0, 2, 2, kPlus50);
inline constexpr ItemField kCursed = F(0, 4, 1);
inline constexpr ItemField kDamageDice = F(4, 0, 2);
inline constexpr ItemField kDamageFaces = F(4, 2, 2);
inline constexpr ItemField kHitPointsPerStep = F(5, 0, 2, kPlus50);
inline constexpr ItemField kDamageConstant = F(5, 2, 2);
inline constexpr ItemField kFarReach = F(5, 4, 1);
inline constexpr ItemField kAbilityChange = F(6, 0, 2, kPlus50);
inline constexpr ItemField kAttackCountChange = F(6, 2, 2, kPlus50);
inline constexpr ItemField kCriticalHit = F(6, 4, 1);
inline constexpr ItemField kChangedAbility = F(7, 0, 1);
inline constexpr ItemField kColdResistance = F(7, 1, 1);
inline constexpr ItemField kPoisonResistance = F(7, 2, 1);
inline constexpr ItemField kSpellResistance = F(7, 3, 1);
inline constexpr ItemField kDrainResistance = F(7, 4, 1);
inline constexpr ItemField kAcquisitionDifficulty = F(8, 3, 1);
inline constexpr ItemField kPetrifyResistance = F(8, 4, 1);
inline constexpr ItemField kSpellOnUse = F(11, 0, 2);
inline constexpr ItemField kUseBreakChance = F(11, 2, kDigitsUp);
inline constexpr ItemField kMiracle = F(12, 0, 2);
inline constexpr ItemField kMiracleBreakChance = F(12, 2, kDigitsUp);
inline constexpr ItemField kWeight = F(13, 0, 2);
inline constexpr ItemField kAfterBreakItem = F(13, 2, kDigitsUp);
inline constexpr ItemField kPriceLow = F(14, 0, 4);
inline constexpr ItemField kPriceHigh = F(15, 0, 4);
inline constexpr ItemField kFireResistance = F(15, 4, 1);
inline constexpr ItemField kSexRestriction = F(16, 0, 1);
inline constexpr ItemField kEquipRestrictionOutcome = F(16, 1, 1);
inline constexpr ItemField kRaceEquipBits = F(16, 2, kDigitsUp);
inline constexpr ItemField kFireBreathChance = F(17, 0, 2, kComplementPercent);
inline constexpr ItemField kSpellNullifyChance = F(17, 2, 2, kRotated50);
inline constexpr ItemField kPoisonBreathChance = F(18, 0, 2, kComplementPercent);
inline constexpr ItemField kColdBreathChance = F(18, 2, 2, kComplementPercent);
inline constexpr ItemField kDrainBreathChance = F(19, 0, 2, kComplementPercent);
inline constexpr ItemField kPetrifyBreathChance = F(19, 2, 2, kComplementPercent);
inline constexpr ItemField kCorrosionResistant = F(19, 4, 1);
inline constexpr ItemField kPoisonMeleeNullify = F(20, 0, 2, kComplementPercent);
inline constexpr ItemField kBreathReduction = F(20, 2, 2, kRotated50);
inline constexpr ItemField kPetrifyNullifyScope = F(20, 4, 1);
inline constexpr ItemField kDrainMeleeNullify = F(21, 0, 2, kComplementPercent);
inline constexpr ItemField kPetrifyMeleeNullify = F(21, 2, 2, kComplementPercent);
inline constexpr ItemField kParalysisResistance = F(21, 4, 1);
inline constexpr ItemField kCriticalNullify = F(22, 0, 2, kComplementPercent);
inline constexpr ItemField kParalysisMeleeNullify = F(22, 2, 2, kComplementPercent);
inline constexpr ItemField kCriticalResistance = F(22, 4, 1);
inline constexpr ItemField kFireSpellChance = F(23, 0, 2, kComplementPercent);
inline constexpr ItemField kFireSpellReduction = F(23, 2, 2, kRotated40);
inline constexpr ItemField kFireSpellRaises = F(23, 4, 1);
inline constexpr ItemField kColdSpellChance = F(24, 0, 2, kComplementPercent);
inline constexpr ItemField kColdSpellReduction = F(24, 2, 2, kRotated40);
inline constexpr ItemField kColdSpellRaises = F(24, 4, 1);
inline constexpr ItemField kParalysisSpellNullify = F(25, 0, 2, kRotated40);
inline constexpr ItemField kPetrifySpellNullify = F(25, 2, 2, kRotated40);
inline constexpr ItemField kParalysisNullifyScope = F(25, 4, 1);
inline constexpr ItemField kCarryEffects = F(26, 0, 4);
}  // namespace item

// ItemType codes and the hands they take.
namespace item_type {
inline constexpr int kWeapon = 0;
inline constexpr int kArmour = 1;
inline constexpr int kHelmet = 2;
inline constexpr int kShield = 3;
inline constexpr int kGauntlets = 4;
inline constexpr int kAccessory = 5;
inline constexpr int kCarried = 6;  // not equippable; works by being carried
inline constexpr int kShoes = 7;
inline constexpr int kLargeWeapon = 8;
inline constexpr int kLargeShield = 9;
int HandsUsed(int type);
}  // namespace item_type

// ItemCarryEffects bits.
enum class CarryEffect {
  kSpellOnUse = 0,
  kMiracle = 1,
  kSpellResist = 2,  // stored inverted: a clear bit works when carried
  kFireResist = 3,
  kColdResist = 4,
  kPoisonResist = 5,
  kPetrifyResist = 6,
  kDrainResist = 7,
  kParalysisResist = 8,
  kCriticalResist = 9,
  kCriticalHit = 10,
  kHitPointsPerStep = 11,  // stored inverted
  kProtect = 12,
};
// NullifyScope of petrification and paralysis.
enum class NullifyScope { kBoth = 0, kSpellsOnly = 1, kGazeOnly = 2 };

// The price: column 15 digits 0-3 x 10000 + column 14 digits 0-3 (0-50,000,000).
int ItemPrice(const ItemTable& items, int item);
void SetItemPrice(ItemTable& items, int item, int price);

// CriticalHitFrequency code 1-4 from column 17 digit 4 and column 18 digit 4, and the lowest
// critical chance it gives (10, 30, 55 or 95 %).
int CriticalHitFrequency(const ItemTable& items, int item);
void SetCriticalHitFrequency(ItemTable& items, int item, int code);
int LowestCriticalChance(int frequency_code);

// ClassEquipDigits: whether characters of class slot c cannot equip the item (the digit is 1),
// and the digit as stored (a file may hold another).
bool ClassBarredFromItem(const ItemTable& items, int item, int class_slot);
int ClassEquipDigit(const ItemTable& items, int item, int class_slot);
void SetClassBarredFromItem(ItemTable& items, int item, int class_slot, bool barred);
// MonsterKindFlags: the item protects against and doubles damage on monsters of a kind.
bool ProtectsAgainstKind(const ItemTable& items, int item, int kind);
void SetProtectsAgainstKind(ItemTable& items, int item, int kind, bool on);
// Whether an item's carry-effect bit lets an effect work while merely carried.
bool WorksWhenCarried(const ItemTable& items, int item, CarryEffect effect);
// Bits 2 and 11 are stored inverted: there a clear bit works while carried.
bool CarryBitInverted(CarryEffect effect);

// ItemSpellBlock and ItemCorrosionResistance of items 1-360, kept in MonsterTable row i - 1.
int ItemSpellBlock(const ScenarioTables& tables, int item);
void SetItemSpellBlock(ScenarioTables& tables, int item, int spell);
int ItemCorrosionResistance(const ScenarioTables& tables, int item);
void SetItemCorrosionResistance(ScenarioTables& tables, int item, int chance);

// AlignmentRestriction (items) and the floors' alignment rule share one code set: whether code
// 0-6 bars alignment 1-3. Any other code bars nobody, and an alignment outside 1-3 is never
// barred.
bool AlignmentBarred(int restriction, int alignment);

// The carry rule: whether an effect of the item held in a slot code works.
bool ItemEffectWorks(const ScenarioTables& tables, Number slot_code, CarryEffect effect);
// The breath reductions use only the equipped state and the carry bit.
bool ItemBreathReductionWorks(const ScenarioTables& tables, Number slot_code, CarryEffect effect);
// Whether a character is barred by the item's alignment, sex or race restriction, each tested
// only while the scenario uses it. Bit 0 alignment, bit 1 sex, bit 2 race.
int RestrictionsBarring(const ScenarioTables& tables, int record, int item);
// Of those, the restrictions that refuse the item to the character rather than curse it.
int RestrictionsRefusing(const ScenarioTables& tables, int record, int item);
// The usability rule: the carry rule and no restriction barring the carrier.
bool ItemUsable(const ScenarioTables& tables, int record, Number slot_code, CarryEffect effect);

// The equip rule.
enum class EquipVerdict { kRefused, kAllowed, kAllowedCursing };
// free_hands: the character's hands not taken by the weapons and shields it has equipped.
EquipVerdict EquipRule(const ScenarioTables& tables, int record, int item, int free_hands);
// Hands not taken by equipped weapons and shields (never below 0).
int FreeHands(const ScenarioTables& tables, int record);

// ShoesTermMarker: item 120's price ends in 120, so its unidentified name is also the word of
// item type 7.
inline constexpr int kShoesTermItem = 120;
bool CarriesShoesTermMarker(const ItemTable& items);

// The blank values of an item row that the editor empties (type 8, names and stocks empty);
// column 26 digit 4 and columns 27-30, which are not the item's, stay.
void WriteBlankItem(ScenarioTables& tables, int item);
// The item table of a new scenario: every row 0-360 blank with columns 26-30 cleared too, row 0
// the empty slot (type 6, so an empty slot changes nothing), names cleared and both names of
// item 1 "Broken Item".
void WriteBlankItemTable(ScenarioTables& tables);
// The item editor's row operations. The item's data (names, both stocks, columns 0-25, column
// 26 digits 0-3, its two MonsterTable cells) moves; characters' item slots follow the rows.
void CopyItem(ScenarioTables& tables, int from, int to);
void DeleteItem(ScenarioTables& tables, int item);
// Inserts a blank item at n (2-360); row 360 is lost, and so are characters' slots holding it.
void InsertItem(ScenarioTables& tables, int item);

}  // namespace tavro
