// Every packed field of the scenario tables written over a busy cell: it reads back what was
// written and leaves every other digit of the cell as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "scenario/battle_tables.hpp"
#include "scenario/tables.hpp"

namespace tavro {
namespace {

// Any digits in the other fields; below 2^24 so that single precision holds them exactly.
constexpr Number kBusyCell = 8642097;

// Pairs a packed field with the label printed when one of its checks fails, so a failing entry in
// the long lists below can be told apart.
struct NamedField {
  std::string name;
  PackedField field;
};

// Stored values of the field's own code range: a rotation over fewer values than its digits
// hold reads its spare stored values as others, which a write then stores canonically.
std::vector<int> StoredSamples(const PackedField& f) {
  // A kWhole field owns the entire cell, so it is sampled with signed values, one of them
  // negative, instead of digit codes.
  if (f.width == kWhole) return {-1234, 0, 4321};
  // A kDigitsUp field runs from its digit to the top of the cell; 123 is a three-digit code,
  // matching the three digits that CheckRoundTrip reads back for such a field.
  int top = 123;
  // For a fixed width the highest code is 10^width - 1: width 2 gives 1, 10, 100, then 99.
  if (f.width != kDigitsUp) {
    top = 1;
    for (int i = 0; i < f.width; ++i) top *= 10;
    top -= 1;
  }
  // A rotated encoding uses only codes below its span, so a one-digit field with span 4 is sampled
  // at 0, 1 and 3 instead of 9; a higher code would be written back as a different digit and fail
  // the raw-digit check.
  if (f.encoding.kind == Encoding::Kind::kRotated) top = std::min(top, f.encoding.span - 1);
  // The lowest, the next and the highest code cover an empty field, a one in its first digit and a
  // field filled to its top.
  return {0, 1, top};
}

// Writes the value that a stored sample stands for and checks the field and the other digits.
void CheckRoundTrip(const NamedField& named) {
  const PackedField& f = named.field;
  // Each sample is a stored code; decoding it first gives the value whose write should lay exactly
  // that code into the digits.
  for (const int stored : StoredSamples(f)) {
    const int value = f.encoding.Decode(stored);
    // A whole-cell field starts from 0 because it replaces every digit anyway; any other field
    // starts from kBusyCell, whose non-zero digits make an overwritten neighbour show.
    const Number before = f.width == kWhole ? 0 : kBusyCell;
    // WritePacked returns the new cell and leaves before as it was, which keeps the original
    // digits for the comparisons below.
    const Number after = WritePacked(before, f, value);
    EXPECT_EQ(ReadPacked(after, f), value) << named.name << " stored " << stored;
    // No other field shares a whole-cell field's digits, so only the read-back applies.
    if (f.width == kWhole) continue;
    // The raw digits must equal the stored sample, which checks the encoding as well as the
    // position; a kDigitsUp field is compared over the three digits from its own.
    EXPECT_EQ(DigitField(after, f.digit, f.width == kDigitsUp ? 3 : f.width), stored)
        << named.name << " keeps its raw digits";
    // A kDigitsUp field owns every digit from its own upward, so only the digits below it are
    // compared; any other field is compared over digits 0 to 7, the seven digits of kBusyCell and
    // the zero digit above them.
    const int last = f.width == kDigitsUp ? f.digit - 1 : 7;
    for (int d = 0; d <= last; ++d) {
      // Skip the digits the field itself owns, f.width of them from f.digit.
      if (f.width != kDigitsUp && d >= f.digit && d < f.digit + f.width) continue;
      // Digits are compared one at a time so the message can name the disturbed position.
      EXPECT_EQ(DigitField(after, d, 1), DigitField(before, d, 1))
          << named.name << " disturbed digit " << d << " writing " << value;
    }
  }
}

// Stringizes both arguments and joins them: FIELD(setting, kEncounterRate) labels the field
// "setting::kEncounterRate".
#define FIELD(ns, name) NamedField{#ns "::" #name, ns::name}

TEST(TableFields, SettingsFieldsKeepTheOtherDigits) {
  const std::vector<NamedField> fields = {
      FIELD(setting, kEncounterRate),       FIELD(setting, kNegotiationChance),
      FIELD(setting, kInitiativeWeightCode), FIELD(setting, kSurpriseBase),
      FIELD(setting, kSurprisePartyShare),  FIELD(setting, kLevelOneRuleOff),
      FIELD(setting, kMonsterTargeting),    FIELD(setting, kShortRangeReach),
      FIELD(setting, kThiefBackRowAttack),  FIELD(setting, kAttackGainInterval),
      FIELD(setting, kMostAttacks),         FIELD(setting, kUnarmouredStep),
      FIELD(setting, kFighterThiefCritical), FIELD(setting, kBreathPower),
      FIELD(setting, kDispelExperience),    FIELD(setting, kUndeadDispel),
      FIELD(setting, kSleepRecovery),       FIELD(setting, kEscapeBase),
      FIELD(setting, kEscapeToRandomSquare), FIELD(setting, kMemberBaseHit),
      FIELD(setting, kMemberLevelTerm),     FIELD(setting, kArmourTerm),
      FIELD(setting, kStrengthHitTerm),     FIELD(setting, kAgilityHitTerm),
      FIELD(setting, kDexterityHitTerm),    FIELD(setting, kLuckHitTerm),
      FIELD(setting, kLevelDamageTerm),     FIELD(setting, kStrengthDamageTerm),
      FIELD(setting, kAgilityDamageTerm),   FIELD(setting, kDexterityDamageTerm),
      FIELD(setting, kLuckDamageTerm),      FIELD(setting, kMonsterBaseHit),
      FIELD(setting, kMonsterLevelTerm),    FIELD(setting, kLowestHitChance),
      FIELD(setting, kHighestHitChance),    FIELD(setting, kBonusHighest),
      FIELD(setting, kBonusFewest),         FIELD(setting, kBonusEase),
      FIELD(setting, kStartingGoldLeast),   FIELD(setting, kStartingGoldSpread),
      FIELD(setting, kAbilityRiseEase),     FIELD(setting, kLevelUpAbilities),
      FIELD(setting, kHitPointsReroll),     FIELD(setting, kNoAging),
      FIELD(setting, kTempleRevivalAging),  FIELD(setting, kSpellRevivalAging),
      FIELD(setting, kClassChangeAging),    FIELD(setting, kItemWeight),
      FIELD(setting, kCarryFactor),         FIELD(setting, kOverweightRule),
      FIELD(setting, kIdentifiers),         FIELD(setting, kLobbyTime),
      FIELD(setting, kPoisonCureFee),       FIELD(setting, kPoisonCureChance),
      FIELD(setting, kRaiseFee),            FIELD(setting, kRaiseChance),
      FIELD(setting, kPitDamage),           FIELD(setting, kPoisonDamage),
      FIELD(setting, kTrapIdentifyDifficulty), FIELD(setting, kTrapDisarmDifficulty),
  };
  // CheckRoundTrip reports only through EXPECT, so one broken field does not stop the rest of the
  // list from being checked.
  for (const auto& f : fields) CheckRoundTrip(f);
}

TEST(TableFields, MonsterFieldsKeepTheOtherDigits) {
  // Not const: the per-attack fields are appended after the list.
  std::vector<NamedField> fields = {
      FIELD(monster, kExperience),        FIELD(monster, kKind),
      FIELD(monster, kAttackCount),       FIELD(monster, kLevel),
      FIELD(monster, kLarge),             FIELD(monster, kArmourClass),
      FIELD(monster, kGaze),              FIELD(monster, kHitPointBonus),
      FIELD(monster, kPoisonAttack),      FIELD(monster, kHitPointFaces),
      FIELD(monster, kHitPointDice),      FIELD(monster, kPetrifyAttack),
      FIELD(monster, kHolySpellLevel),    FIELD(monster, kGroupFaces),
      FIELD(monster, kCriticalAttack),    FIELD(monster, kMagicSpellLevel),
      FIELD(monster, kGroupDice),         FIELD(monster, kFireResistant),
      FIELD(monster, kBreath),            FIELD(monster, kGroupBonus),
      FIELD(monster, kColdResistant),     FIELD(monster, kParalyzeAttack),
      FIELD(monster, kDrainLevels),       FIELD(monster, kSleepResistant),
      FIELD(monster, kRegeneration),      FIELD(monster, kFlees),
      FIELD(monster, kAgilityFaces),      FIELD(monster, kAgilityDice),
      FIELD(monster, kCallsHelp),         FIELD(monster, kAgilityBonus),
      FIELD(monster, kNoNegotiation),     FIELD(monster, kWanderingTreasureRank),
      FIELD(monster, kNoEscape),          FIELD(monster, kGuardTreasureRank),
      FIELD(monster, kSpellAvoidance),    FIELD(monster, kCompanion),
      FIELD(monster, kCompanionChance),   FIELD(monster, kPicture),
      FIELD(monster, kUnidentifiedPicture), FIELD(monster, kBlastResistant),
      FIELD(monster, kAwakening),         FIELD(monster, kIntelligence),
      FIELD(monster, kAttackPattern),     FIELD(monster, kParalysisResistant),
      FIELD(monster, kBlastReduction),    FIELD(monster, kPetrifyResistant),
      FIELD(monster, kColdIncrease),      FIELD(monster, kFireReduction),
      FIELD(monster, kCriticalResistant), FIELD(monster, kFireIncrease),
      FIELD(monster, kColdReduction),     FIELD(monster, kCorrosion),
      FIELD(monster, kCorrodeOnHit),      FIELD(monster, kCorrodeOnMiss),
      FIELD(monster, kWeaponCorrosion),
  };
  // Each of the nine attacks has its own faces, dice and bonus field, built from its number 1 to
  // 9.
  for (int k = 1; k <= 9; ++k) {
    fields.push_back({"attack faces " + std::to_string(k), monster::AttackFaces(k)});
    fields.push_back({"attack dice " + std::to_string(k), monster::AttackDice(k)});
    fields.push_back({"attack bonus " + std::to_string(k), monster::AttackBonus(k)});
  }
  for (const auto& f : fields) CheckRoundTrip(f);
}

TEST(TableFields, ItemFieldsKeepTheOtherDigits) {
  const std::vector<NamedField> fields = {
      FIELD(item, kType),                 FIELD(item, kAlignmentRestriction),
      FIELD(item, kArmourClassChange),    FIELD(item, kCursed),
      FIELD(item, kDamageDice),           FIELD(item, kDamageFaces),
      FIELD(item, kHitPointsPerStep),     FIELD(item, kDamageConstant),
      FIELD(item, kFarReach),             FIELD(item, kAbilityChange),
      FIELD(item, kAttackCountChange),    FIELD(item, kCriticalHit),
      FIELD(item, kChangedAbility),       FIELD(item, kColdResistance),
      FIELD(item, kPoisonResistance),     FIELD(item, kSpellResistance),
      FIELD(item, kDrainResistance),      FIELD(item, kAcquisitionDifficulty),
      FIELD(item, kPetrifyResistance),    FIELD(item, kSpellOnUse),
      FIELD(item, kUseBreakChance),       FIELD(item, kMiracle),
      FIELD(item, kMiracleBreakChance),   FIELD(item, kWeight),
      FIELD(item, kAfterBreakItem),       FIELD(item, kPriceLow),
      FIELD(item, kPriceHigh),            FIELD(item, kFireResistance),
      FIELD(item, kSexRestriction),       FIELD(item, kEquipRestrictionOutcome),
      FIELD(item, kRaceEquipBits),        FIELD(item, kFireBreathChance),
      FIELD(item, kSpellNullifyChance),   FIELD(item, kPoisonBreathChance),
      FIELD(item, kColdBreathChance),     FIELD(item, kDrainBreathChance),
      FIELD(item, kPetrifyBreathChance),  FIELD(item, kCorrosionResistant),
      FIELD(item, kPoisonMeleeNullify),   FIELD(item, kBreathReduction),
      FIELD(item, kPetrifyNullifyScope),  FIELD(item, kDrainMeleeNullify),
      FIELD(item, kPetrifyMeleeNullify),  FIELD(item, kParalysisResistance),
      FIELD(item, kCriticalNullify),      FIELD(item, kParalysisMeleeNullify),
      FIELD(item, kCriticalResistance),   FIELD(item, kFireSpellChance),
      FIELD(item, kFireSpellReduction),   FIELD(item, kFireSpellRaises),
      FIELD(item, kColdSpellChance),      FIELD(item, kColdSpellReduction),
      FIELD(item, kColdSpellRaises),      FIELD(item, kParalysisSpellNullify),
      FIELD(item, kPetrifySpellNullify),  FIELD(item, kParalysisNullifyScope),
      FIELD(item, kCarryEffects),
  };
  for (const auto& f : fields) CheckRoundTrip(f);
}

TEST(TableFields, ClassRaceSpellCharacterAndTreasureFieldsKeepTheOtherDigits) {
  // Not const: the indexed ability, gold, group and trap fields are appended below.
  std::vector<NamedField> fields = {
      FIELD(class_field, kInUse),          FIELD(class_field, kThiefSkill),
      FIELD(class_field, kMagicSkill),     FIELD(class_field, kHolySkill),
      FIELD(class_field, kCombatSkill),    FIELD(class_field, kHolyLineageChoice),
      FIELD(class_field, kMagicLineageChoice), FIELD(class_field, kSexLimit),
      FIELD(race_field, kLifeSpan),        FIELD(race_field, kHoldingPower),
      FIELD(spell, kInUse),                FIELD(spell, kLearnRate),
      FIELD(spell, kMemory),               FIELD(spell, kLevel),
      FIELD(spell, kRestriction),          FIELD(spell, kLineage),
      FIELD(spell, kCost),                 FIELD(character_field, kClass),
      FIELD(character_field, kAlignment),  FIELD(character_field, kRace),
      FIELD(character_field, kSex),        FIELD(character_field, kLevel),
      FIELD(character_field, kFloor),      FIELD(character_field, kLeftFacing),
      FIELD(character_field, kLeftX),      FIELD(character_field, kLeftY),
      FIELD(character_field, kAgeDays),    FIELD(character_field, kMemberCheckDigits),
      FIELD(character_field, kLineageDigit3), FIELD(character_field, kLineageDigit4),
      FIELD(treasure, kMultiplierBase),    FIELD(treasure, kMultiplierDice),
      FIELD(treasure, kMultiplierFaces),   FIELD(treasure, kChestItemRange),
      FIELD(treasure, kFirstItemChance),   FIELD(treasure, kNoTrapAllowed),
      FIELD(treasure, kFirstChestItem),    FIELD(chest_trap, kAdopted),
      FIELD(chest_trap, kSecondItemChance), FIELD(chest_trap, kLevel),
      FIELD(chest_trap, kThirdItemChance), FIELD(encounter, kAttackPatternCode),
  };
  for (int a = 0; a < 8; ++a) fields.push_back({"ability " + std::to_string(a), character_field::Ability(a)});
  // Gold and group fields exist once for each index 1 to 3.
  for (int t = 1; t <= 3; ++t) {
    fields.push_back({"gold dice", treasure::GoldDice(t)});
    fields.push_back({"gold faces", treasure::GoldFaces(t)});
    fields.push_back({"gold constant", treasure::GoldConstant(t)});
    fields.push_back({"gold chance", treasure::GoldChance(t)});
    fields.push_back({"most groups", encounter::MostGroups(t)});
  }
  // One trap-allowed field for each trap kind.
  for (int k = 0; k < kTrapKindCount; ++k) fields.push_back({"trap allowed", treasure::TrapAllowed(k)});
  for (const auto& f : fields) CheckRoundTrip(f);
}

TEST(TableFields, BattleFieldsKeepTheOtherDigits) {
  std::vector<NamedField> fields = {
      FIELD(instance_field, kSpellState),   FIELD(instance_field, kMeleeSealed),
      FIELD(instance_field, kBreathSealed), FIELD(instance_field, kGazeSealed),
      FIELD(instance_field, kActionKind),   FIELD(instance_field, kActionTarget),
  };
  // Charges exist for two schools and spell levels 1 to 9, eighteen fields in all.
  for (int school = 0; school <= 1; ++school) {
    for (int level = 1; level <= 9; ++level) {
      fields.push_back({"spell charges of level " + std::to_string(level),
                        instance_field::SpellCharges(school, level)});
    }
  }
  // Each monster group has a kill count and the kind killed, both packed into the group's one cell
  // as the spell-stock test below shows.
  for (int g = 0; g < kMonsterGroups; ++g) {
    fields.push_back({"kills", group_kills::Count(g)});
    fields.push_back({"kind killed", group_kills::Kind(g)});
  }
  for (const auto& f : fields) CheckRoundTrip(f);
}

// For one group and monster, one school's charges fill cells 4 and 5 and the other school's fill
// cells 6 and 7.
TEST(TableFields, MonsterSpellStockHoldsLevelsOneToFourAndFiveToNineApart) {
  auto instances = std::make_unique<MonsterInstances>();
  // Charges by level: index 0 is level 1, so level 4 holds 7 and level 9 holds 2.
  const int charges[] = {9, 9, 8, 7, 6, 5, 4, 3, 2};
  for (int school = 0; school <= 1; ++school) {
    for (int level = 1; level <= 9; ++level) {
      // Group 3, monster 8, both schools, written one level at a time through the field setters.
      instances->Set(3, 8, instance_field::SpellCharges(school, level), charges[level - 1]);
    }
  }
  // Levels 1 to 4 sit in digits 0 to 3, lowest level lowest: 9, 9, 8, 7 read from the top give
  // 7899.
  EXPECT_EQ(instances->Cell(3, 8, 4), 7899);
  // Levels 5 to 9 restart at digit 0 of the next cell: 6, 5, 4, 3, 2 give 23456.
  EXPECT_EQ(instances->Cell(3, 8, 5), 23456);
  EXPECT_EQ(instances->Cell(3, 8, 6), 7899);
  EXPECT_EQ(instances->Cell(3, 8, 7), 23456);
  // SpellStock reads a whole five-level cell as one number rather than a single level's digit.
  EXPECT_EQ(instances->Get(3, 8, instance_field::SpellStock(1, 1)), 23456);
  // A single level still reads its own digit: level 9 is the top digit of 23456.
  EXPECT_EQ(instances->Get(3, 8, instance_field::SpellCharges(0, 9)), 2);

  // The kills of a group sit below the monster number that stood there.
  GroupKills kills;
  // The count takes the two low digits and the monster number the digits above: 35700 is monster
  // 357 with no kills, so one more kill gives 35701 and leaves 357 intact.
  kills.Cell(2) = 35700;
  kills.Set(group_kills::Count(2), kills.Get(group_kills::Count(2)) + 1);
  EXPECT_EQ(kills.Cell(2), 35701);
  EXPECT_EQ(kills.Get(group_kills::Kind(2)), 357);

  // A group, a monster or a field outside the tables is a data error, never another cell.
  EXPECT_THROW(instances->Cell(4, 0, 0), GameError);
  EXPECT_THROW(instances->Cell(0, 9, 0), GameError);
  EXPECT_THROW(instances->Cell(0, 0, 13), GameError);
  EXPECT_THROW(instances->Cell(-1, 0, 0), GameError);
  // Kill cells follow the same group limit as the instance table.
  EXPECT_THROW(kills.Cell(4), GameError);
  Initiative initiative;
  // MonsterRow maps group 3 to initiative row 4, so row 4 is the last valid row and row 5 throws.
  initiative.Cell(initiative::MonsterRow(3), 8) = 300;
  EXPECT_EQ(initiative.Cell(4, 8), 300);
  EXPECT_THROW(initiative.Cell(5, 0), GameError);
}

TEST(TableFields, CompositeFieldsWriteOnlyTheirDigits) {
  auto tables = std::make_unique<ScenarioTables>();
  ItemTable& items = tables->items;
  // Every cell of item 5 from 0 to 30 gets the busy value, so any stray write by the composite
  // setters shows as a changed digit.
  for (int col = 0; col < 31; ++col) items.Cell(5, col) = kBusyCell;

  // The eight-digit price is stored across fields by SetItemPrice, and ItemPrice joins the parts
  // back into 12345678.
  SetItemPrice(items, 5, 12345678);
  EXPECT_EQ(ItemPrice(items, 5), 12345678);
  // Fire resistance in the same row still reads digit 4 of the busy value, 4.
  EXPECT_EQ(items.Get(5, item::kFireResistance), DigitField(kBusyCell, 4, 1));
  // Digits 4 to 6 of cell 14, 864 in the busy value, survive the price write.
  EXPECT_EQ(DigitField(items.Cell(5, 14), 4, 3), DigitField(kBusyCell, 4, 3));

  // The frequency writes only the two digit-4 fields: the breath chances and the spell
  // nullify chance below them survive.
  for (int code = 1; code <= 4; ++code) {
    SetCriticalHitFrequency(items, 5, code);
    EXPECT_EQ(CriticalHitFrequency(items, 5), code);
    // The low four digits of cells 17 and 18, 2097 in the busy value, must survive every frequency
    // code.
    EXPECT_EQ(DigitField(items.Cell(5, 17), 0, 4), DigitField(kBusyCell, 0, 4));
    EXPECT_EQ(DigitField(items.Cell(5, 18), 0, 4), DigitField(kBusyCell, 0, 4));
  }

  // Classes are barred one more at a time; after class c exactly classes 0 to c read barred, so
  // setting one bar never sets or clears another.
  for (int c = 0; c < kClassCount; ++c) {
    SetClassBarredFromItem(items, 7, c, true);
    for (int other = 0; other < kClassCount; ++other) {
      EXPECT_EQ(ClassBarredFromItem(items, 7, other), other <= c) << "class " << c << " " << other;
    }
  }
  // The same cumulative check for protection against each monster kind on item 8.
  for (int k = 0; k < kMonsterKindCount; ++k) {
    SetProtectsAgainstKind(items, 8, k, true);
    for (int other = 0; other < kMonsterKindCount; ++other) {
      EXPECT_EQ(ProtectsAgainstKind(items, 8, other), other <= k) << "kind " << k << " " << other;
    }
  }
  // With every kind flag set, the damage dice field of item 8 still reads 0.
  EXPECT_EQ(items.Get(8, item::kDamageDice), 0) << "the kind-13 flag sits above the dice";

  // Item cells inside the monster rows leave the monster's digits alone.
  tables->monsters.Cell(41, 21) = 10077;
  tables->monsters.Cell(41, 25) = 3300;
  SetItemSpellBlock(*tables, 42, 55);
  SetItemCorrosionResistance(*tables, 42, 30);
  // After both item writes only digits 2 and 3 of cell 21 and digit 1 of cell 25 have changed:
  // 10077 becomes 15577 and 3300 becomes 3370, while the getter reads 30 back from the stored 7.
  EXPECT_EQ(tables->monsters.Cell(41, 21), 15577);
  EXPECT_EQ(tables->monsters.Cell(41, 25), 3370);
  EXPECT_EQ(ItemCorrosionResistance(*tables, 42), 30);
}

}  // namespace
}  // namespace tavro
