// The stored forms of the scenario fields at their edges: what a stored 0 stands for, where the
// offsets and rotations turn over, and the records the blank set-ups write.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "scenario/tables.hpp"

namespace tavro {
namespace {

// One case of a packed field: the stored cell, and the value the rules read from that field's
// digits within it.
struct StoredCase {
  const char* name;
  PackedField field;
  Number cell;  // the whole cell as stored
  int value;    // what the rules see
};

// Checks each case in both directions. Reading the given cell must give the value. Writing the
// value into a zero cell and reading it back must give the value again. The written cell is never
// compared with the given one, so a value with several stored forms passes for each of them.
void ExpectDecodes(const std::vector<StoredCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(ReadPacked(c.cell, c.field), c.value) << c.name << " stored " << c.cell;
    // Writing the value back into an empty cell gives the canonical stored digits.
    const Number written = WritePacked(0, c.field, c.value);
    EXPECT_EQ(ReadPacked(written, c.field), c.value) << c.name;
  }
}

// A stored 0 reads as the usual rule rather than as zero, so a zero value needs nonzero digits.
// For example, escape base reads 95 from 0, 0 from 600, 100 from 500 and 94 from 10000.
TEST(TableEncodings, SettingsStoredZeroIsTheUsualRule) {
  ExpectDecodes({
      {"escape base", setting::kEscapeBase, 0, 95},
      {"escape base 0 %", setting::kEscapeBase, 600, 0},
      {"escape base 94 %", setting::kEscapeBase, 10000, 94},
      {"escape base 100 %", setting::kEscapeBase, 500, 100},
      {"surprise share", setting::kSurprisePartyShare, 0, 5},
      {"surprise share 4", setting::kSurprisePartyShare, 90, 4},
      {"trap identify", setting::kTrapIdentifyDifficulty, 0, 50},
      {"trap identify 0", setting::kTrapIdentifyDifficulty, 5000, 0},
      {"trap disarm 49", setting::kTrapDisarmDifficulty, 9900, 49},
      {"sleep recovery", setting::kSleepRecovery, 0, 4},
      {"sleep recovery 0", setting::kSleepRecovery, 60, 0},
      {"surprise base", setting::kSurpriseBase, 0, 10},
      {"surprise base 100", setting::kSurpriseBase, 9000, 100},
      {"surprise base 0", setting::kSurpriseBase, 9100, 0},
      {"attack interval", setting::kAttackGainInterval, 7, 5},
      {"attack interval 3", setting::kAttackGainInterval, 307, 3},
      {"most attacks", setting::kMostAttacks, 1005, 10},
      {"critical degree", setting::kFighterThiefCritical, 0, 2},
      {"critical degree 0", setting::kFighterThiefCritical, 40000, 0},
      {"lowest hit", setting::kLowestHitChance, 0, 5},
      {"lowest hit 0", setting::kLowestHitChance, 95, 0},
      {"highest hit", setting::kHighestHitChance, 0, 95},
      {"highest hit 100", setting::kHighestHitChance, 500, 100},
      {"highest hit 1", setting::kHighestHitChance, 600, 1},
      {"bonus ease", setting::kBonusEase, 0, 5},
      {"bonus ease 9", setting::kBonusEase, 40000, 9},
      {"bonus ease 1", setting::kBonusEase, 50000, 1},
      {"bonus highest", setting::kBonusHighest, 0, 40},
      {"bonus highest 99", setting::kBonusHighest, 59, 99},
      {"bonus highest 10", setting::kBonusHighest, 60, 10},
      {"poison cure", setting::kPoisonCureChance, 0, 100},
      {"poison cure 70", setting::kPoisonCureChance, 300050, 70},
      {"raise chance", setting::kRaiseChance, 0, 75},
      {"raise chance 100", setting::kRaiseChance, 250000, 100},
      {"raise chance 0", setting::kRaiseChance, 260000, 0},
      {"poison damage", setting::kPoisonDamage, 0, 10},
      {"poison damage 100", setting::kPoisonDamage, 900, 100},
      {"poison damage 1", setting::kPoisonDamage, 910, 1},
  });
}

// Cell 59 holds the initiative code in the thousands and 100 below it. Codes 0 to 9 read weights 6
// to 15, codes 10 to 15 read 0 to 5, and 16 reads the random weight. Codes 17 and 40 both read 6.
TEST(TableEncodings, InitiativeWeightCodes) {
  auto tables = std::make_unique<ScenarioTables>();
  SystemSettings& s = tables->settings;
  const std::pair<int, int> cases[] = {{0, 6}, {9, 15}, {10, 0}, {15, 5}, {16, kRandomInitiativeWeight}, {17, 6}, {40, 6}};
  for (const auto& [code, weight] : cases) {
    s.Cell(59) = static_cast<Number>(code * 1000 + 100);
    EXPECT_EQ(InitiativeWeight(s), weight) << "code " << code;
    // The 100 below the code is the negotiation chance, which must read 100 whatever code sits
    // above it.
    EXPECT_EQ(s.Get(setting::kNegotiationChance), 100);
  }
  // Weight 6 is written as code 0 and the random weight as code 16. Both writes leave the 100
  // below in place, giving 100 and 16100.
  SetInitiativeWeight(s, 6);
  EXPECT_EQ(s.Cell(59), 100);
  SetInitiativeWeight(s, kRandomInitiativeWeight);
  EXPECT_EQ(s.Cell(59), 16100);
}

// Awakening stored in the thousands digit as s reads (s + 4) mod 10. Intelligence in the hundreds
// digit reads 5 to 9 for stored 0 to 4, and 1 to 4 for stored 5 to 8.
TEST(TableEncodings, MonsterCodesTurnOverWhereTheEditorSaysSo) {
  const int awakening[] = {4, 5, 6, 7, 8, 9, 0, 1, 2, 3};
  for (int s = 0; s <= 9; ++s) {
    EXPECT_EQ(ReadPacked(static_cast<Number>(s * 1000), monster::kAwakening), awakening[s]);
  }
  const int intelligence[] = {5, 6, 7, 8, 9, 1, 2, 3, 4};
  for (int s = 0; s <= 8; ++s) {
    EXPECT_EQ(ReadPacked(static_cast<Number>(s * 100), monster::kIntelligence), intelligence[s]);
  }
  // Experience reads 30000 from a stored 0, and a negative cell such as -29999 reads 1.
  ExpectDecodes({
      {"experience", monster::kExperience, 0, 30000},
      {"experience 1", monster::kExperience, -29999, 1},
      {"armour class", monster::kArmourClass, 8000, 10},
      {"armour class -60", monster::kArmourClass, 1000, -60},
      {"reduction", monster::kFireReduction, 0, 50},
      {"reduction 100", monster::kFireReduction, 50, 100},
      {"reduction 1", monster::kColdReduction, 51, 1},
      {"increase", monster::kFireIncrease, 0, 20},
      {"increase 50", monster::kColdIncrease, 3000, 50},
      {"increase 0", monster::kFireIncrease, 8000, 0},
      {"corrode on hit", monster::kCorrodeOnHit, 0, 100},
      {"corrode on miss 30", monster::kCorrodeOnMiss, 30, 30},
      {"wandering rank", monster::kWanderingTreasureRank, 0, 1},
      {"guard rank", monster::kGuardTreasureRank, 1500, 16},
  });
  // The value 100 of corrode on hit writes back as 0, the same form that reads as 100.
  EXPECT_EQ(WritePacked(0, monster::kCorrodeOnHit, 100), 0) << "the editor stores 100 as 0";
}

// Complement fields read 100 minus the stored value, with 0 reading 100. Fields rotated by 50 read
// 50, 100 and 1 from stored 0, 50 and 51. Fields rotated by 40 read 40, 100 and 39 from stored 0,
// 60 and 99.
TEST(TableEncodings, ItemPercentagesAndOffsets) {
  ExpectDecodes({
      {"complement", item::kFireBreathChance, 0, 100},
      {"complement 1", item::kPoisonMeleeNullify, 99, 1},
      {"rotated 50", item::kBreathReduction, 0, 50},
      {"rotated 50 at 100", item::kSpellNullifyChance, 5000, 100},
      {"rotated 50 at 1", item::kSpellNullifyChance, 5100, 1},
      {"rotated 40", item::kFireSpellReduction, 0, 40},
      {"rotated 40 at 100", item::kParalysisSpellNullify, 60, 100},
      {"rotated 40 at 39", item::kPetrifySpellNullify, 9900, 39},
      {"armour change", item::kArmourClassChange, 5008, 0},
      {"armour change -30", item::kArmourClassChange, 2000, -30},
      {"attack count change", item::kAttackCountChange, 5050, 0},
  });
  // Only inputs 1 and 4 are checked here, giving 10 and 95.
  EXPECT_EQ(LowestCriticalChance(1), 10);
  EXPECT_EQ(LowestCriticalChance(4), 95);
}

// A whole field of a hand-edited file may take 32 bits: an offset that carries it past them, on
// reading or on writing, is the number error 6, never a wrapped value.
TEST(TableEncodings, AnOffsetPastThirtyTwoBitsIsTheNumberError) {
  // Passes only if the access throws a GameError numbered kOverflow. A normal return is recorded
  // as a failure, and an exception of any other type escapes and fails the test.
  const auto expect_overflow = [](auto&& access, const char* what) {
    try {
      access();
      ADD_FAILURE() << what << " gave no error";
    } catch (const GameError& e) {
      EXPECT_EQ(e.number(), err::kOverflow) << what;
    }
  };
  // 2147451520 is held exactly in single precision and reads 32000 higher, 2147483520, which still
  // fits 32 bits.
  EXPECT_EQ(ReadPacked(2147451520.0f, character_field::kAgeDays), 2147483520);
  // 2147483520 is also held exactly, but 2147483520 + 32000 passes 2147483647, so the read must
  // raise the error instead of wrapping.
  expect_overflow([] { (void)ReadPacked(2147483520.0f, character_field::kAgeDays); }, "an age read");
  // Writing the lowest int takes the stored form below the 32-bit range, so this write must raise
  // the same error.
  expect_overflow([] { (void)WritePacked(0, character_field::kAgeDays, std::numeric_limits<int>::min()); },
                  "an age written");
}

// Race column 10 holds the hands code in the ten-thousands and the life span 80 below it. Codes 0
// to 4 read 2, 3, 4, 0 and 1 hands, and the life span reads 80 whatever the code.
TEST(TableEncodings, RaceHandsAndClassDice) {
  auto tables = std::make_unique<ScenarioTables>();
  const int hands[] = {2, 3, 4, 0, 1};
  for (int code = 0; code <= 4; ++code) {
    tables->races.Cell(0, 10) = static_cast<Number>(code * 10000 + 80);
    EXPECT_EQ(Hands(*tables, 0), hands[code]) << "stored " << code;
    EXPECT_EQ(LifeSpan(*tables, 0), 80);
  }
  // The last code written was 4, which alone would read 1 hand. The no-races setting overrides the
  // stored code.
  tables->settings.Set(setting::kNoRaces, 1);
  EXPECT_EQ(Hands(*tables, 0), 2) << "without races everyone has two hands";

  // Faces 12, constant 15 and faces 20 are packed across columns 17 and 18 as 1250 and 12, and all
  // three read back unchanged.
  SetClassHitPointDice(tables->classes, 3, {12, 15, 20});
  EXPECT_EQ(tables->classes.Cell(3, 17), 1250);
  EXPECT_EQ(tables->classes.Cell(3, 18), 12);
  const HitPointDice dice = ClassHitPointDice(tables->classes, 3);
  EXPECT_EQ(dice.initial_faces, 12);
  EXPECT_EQ(dice.constant, 15);
  EXPECT_EQ(dice.increase_faces, 20);
}

// Aging is stored as four digits, one in digit 1 of column 8 in each of rows 0 to 3. The loop at
// 563 rebuilds them with row 3 as the most significant digit. For example, 365 days is stored as
// 363 and 0 days as 7300.
TEST(TableEncodings, SettingsKeptInOtherTables) {
  auto tables = std::make_unique<ScenarioTables>();
  EXPECT_EQ(DescentAging(*tables), 2) << "a stored 0 ages by two days";
  const std::pair<int, int> aging[] = {{0, 7300}, {1, 7400}, {2, 0}, {7300, 7298}, {365, 363}};
  for (const auto& [days, code] : aging) {
    // Row 2 is reset before each write so the checks below show the aging digit leaves that row's
    // first-item and no-trap digits alone.
    tables->treasure_ranks.Cell(2, 8) = 4201;  // first item 42 and the no-trap flag stay
    SetDescentAging(*tables, days);
    int stored = 0;
    for (int j = 3; j >= 0; --j) stored = stored * 10 + DigitField(tables->treasure_ranks.Cell(j, 8), 1, 1);
    EXPECT_EQ(stored, code) << days << " days";
    EXPECT_EQ(DescentAging(*tables), days);
    EXPECT_EQ(tables->treasure_ranks.Get(2, treasure::kFirstChestItem), 42);
    EXPECT_EQ(tables->treasure_ranks.Get(2, treasure::kNoTrapAllowed), 1);
  }

  // Floor 7 is row 6. Its thousands digit a * 5 + 2 reads normal levels 3, 4, 5, 1 and 2 for a
  // from 0 to 4, while the fixed level reads 5 for every a tried.
  const int levels[] = {3, 4, 5, 1, 2};
  for (int a = 0; a <= 4; ++a) {
    tables->floor_encounters.Cell(6, 0) = static_cast<Number>((a * 5 + 2) * 1000 + 432);
    EXPECT_EQ(NormalAttackLevel(*tables, 7), levels[a]);
    EXPECT_EQ(FixedAttackLevel(*tables, 7), 5);
  }
  // The 432 below the two level digits survives the write.
  SetAttackLevels(*tables, 7, 1, 3);
  EXPECT_EQ(tables->floor_encounters.Cell(6, 0), 15432) << "normal 1 is stored 3, fixed 3 is 0";

  // Mode 0 shows level 0, mode 5 level 1, and modes 1 to 4 levels 2 to 5.
  const std::pair<int, int> modes[] = {{0, 0}, {5, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
  for (const auto& [mode, level] : modes) EXPECT_EQ(MapDisplayLevelOf(mode), level);

  // Writing frequency 6 into the failed-disarm row changes the trap chance to 32. Writing disarm
  // digit 3 then reads back as frequency 3, so each setter moves the other setting.
  SetAppearanceFrequency(*tables, kFailedDisarmRow, 6);
  EXPECT_EQ(FailedDisarmTrapChance(*tables), 32) << "the two settings share one digit";
  SetFailedDisarmTrapDigit(*tables, 3);
  EXPECT_EQ(AppearanceFrequency(*tables, kFailedDisarmRow), 3);

  // The bonus is not monotonic in the stored value: 0 reads 20, 99 reads 19 and 80 reads 100.
  EXPECT_EQ(SpellShieldBonus(0), 20);
  EXPECT_EQ(SpellShieldBonus(99), 19);
  EXPECT_EQ(SpellShieldBonus(80), 100);
}

TEST(TableEncodings, BlankRecordsReadAsTheirPartsSay) {
  auto tables = std::make_unique<ScenarioTables>();
  WriteBlankMonster(*tables, 0);
  const MonsterTable& m = tables->monsters;
  EXPECT_EQ(m.Get(0, monster::kExperience), 1);
  EXPECT_EQ(m.Get(0, monster::kLevel), 1);
  EXPECT_EQ(m.Get(0, monster::kArmourClass), 10);
  EXPECT_EQ(m.Get(0, monster::kAttackCount), 1);
  EXPECT_EQ(m.Get(0, monster::AttackFaces(1)), 1);
  EXPECT_EQ(m.Get(0, monster::AttackDice(1)), 1);
  // Only the sum is fixed here, so the blank record may split the 2 either way between bonus and
  // dice.
  EXPECT_EQ(m.Get(0, monster::kHitPointBonus) + m.Get(0, monster::kHitPointDice), 2);
  EXPECT_EQ(m.Get(0, monster::kGroupDice), 1);
  EXPECT_EQ(m.Get(0, monster::kAgilityDice), 1);
  EXPECT_EQ(m.Get(0, monster::kWanderingTreasureRank), 1);
  EXPECT_EQ(m.Get(0, monster::kGuardTreasureRank), 16);
  EXPECT_EQ(m.Get(0, monster::kIntelligence), 5);
  EXPECT_EQ(m.Get(0, monster::kAwakening), 4);
  EXPECT_FALSE(MonsterNeverHit(m, 0));

  WriteBlankItem(*tables, 9);
  EXPECT_EQ(tables->items.Get(9, item::kType), item_type::kLargeWeapon);
  EXPECT_EQ(tables->items.Get(9, item::kHitPointsPerStep), 0);
  EXPECT_EQ(tables->items.Get(9, item::kAbilityChange), 0);
  EXPECT_EQ(tables->items.Get(9, item::kAfterBreakItem), kBrokenItem);
  EXPECT_EQ(ItemPrice(tables->items, 9), 0);

  WriteBlankSpell(tables->spells, 4);
  EXPECT_EQ(tables->spells.Get(4, spell::kInUse), 0);
  EXPECT_EQ(tables->spells.Get(4, spell::kLearnRate), 100);
  EXPECT_EQ(tables->spells.Get(4, spell::kLevel), 1);
  EXPECT_EQ(tables->spells.Get(4, spell::kCost), 1);
  // Row 5 holds cost 3 with nothing above it. After the upgrade it reads 3003, while the blank row
  // 4 and the cleared row 6 both hold 1001.
  tables->spells.Cell(5, 1) = 3;
  WriteClearedSpell(tables->spells, 6);
  UpgradeSpellCost(tables->spells, 1, 100);
  EXPECT_EQ(tables->spells.Cell(5, 1), 3003);
  EXPECT_EQ(tables->spells.Cell(6, 1), 1001);
  EXPECT_EQ(tables->spells.Cell(4, 1), 1001);

  // A cleared record stores -32000 in column 6, which reads as 15 years.
  ClearCharacterRecord(*tables, 2);
  EXPECT_EQ(tables->characters.Cell(2, 6), -32000);
  EXPECT_EQ(AgeInYears(tables->characters.Cell(2, 6)), 15);

  // Blank class slots differ by index. Slot 7 gets 1100 in column 0 with no top spell level, while
  // slot 2 gets 101 with magic starting at level 1 and holy at level 0.
  WriteBlankClassSlot(*tables, 7);
  EXPECT_EQ(tables->classes.Cell(7, 0), 1100);
  EXPECT_EQ(tables->classes.Cell(7, 17), 101);
  EXPECT_EQ(LearnableSpellLevel(*tables, 7, 1, 1), 0) << "no top spell level set yet";
  WriteBlankClassSlot(*tables, 2);
  EXPECT_EQ(tables->classes.Cell(2, 0), 101);
  EXPECT_EQ(tables->classes.Get(2, class_field::kMagicStartLevel), 1);
  EXPECT_EQ(tables->classes.Get(2, class_field::kHolyStartLevel), 0);

  // Blank treasure tables restore the two-day descent aging and give floor 30 a group limit of 4
  // (with argument 3) and a normal attack level of 3.
  WriteBlankTreasureTables(*tables);
  EXPECT_EQ(DescentAging(*tables), 2);
  EXPECT_EQ(GroupLimit(*tables, 30, 3), 4);
  EXPECT_EQ(NormalAttackLevel(*tables, 30), 3);

  // The floor count passed in, 12, reads back from the settings, and the other listed settings
  // come out at their usual values.
  WriteBlankSettings(tables->settings, 12);
  EXPECT_EQ(FloorCount(tables->settings), 12);
  EXPECT_EQ(tables->settings.Get(setting::kMostAttacks), 10);
  EXPECT_EQ(tables->settings.Get(setting::kAttackGainInterval), 5);
  EXPECT_EQ(tables->settings.Get(setting::kEscapeBase), 95) << "element 56 = 1 keeps base 95";
  EXPECT_EQ(SexModifier(tables->settings, 1, 7), 0);
  EXPECT_EQ(tables->settings.Get(setting::kStartingGoldLeast), 120);
  EXPECT_EQ(tables->settings.Get(setting::kStartingGoldSpread), 60);
}

// Row 120 is filled with 77777 beforehand so every column the blank table writes, including 26 to
// 30, must be overwritten rather than left as found.
TEST(TableEncodings, NewScenarioItemTableClearsEveryColumnAndNamesTheBrokenItem) {
  auto tables = std::make_unique<ScenarioTables>();
  for (int col = 0; col <= 30; ++col) tables->items.Cell(120, col) = 77777;
  // A nonzero value here must read 0 after the blank table is written, and the failed-disarm digit
  // must read 0 too.
  tables->items.Cell(360, 30) = 5;
  WriteBlankItemTable(*tables);
  EXPECT_EQ(tables->items.Cell(120, 0), 5008);
  EXPECT_EQ(tables->items.Cell(120, 13), 100);
  for (int col : {26, 27, 28, 29, 30}) {
    EXPECT_EQ(tables->items.Cell(120, col), 0) << "column " << col;
  }
  EXPECT_EQ(FailedDisarmTrapDigit(*tables), 0);
  EXPECT_EQ(tables->items.Cell(360, 30), 0);
  // Row 0 gets 5006 in column 0 while row 120 gets 5008, so the blank table does not write every
  // row alike.
  EXPECT_EQ(tables->items.Cell(0, 0), 5006);
  EXPECT_EQ(tables->item_names.At(1, 0), "Broken Item");
  EXPECT_EQ(tables->item_names.At(1, 1), "Broken Item") << "both names of the broken item";
}

}  // namespace
}  // namespace tavro
