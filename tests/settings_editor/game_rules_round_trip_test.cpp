// One run of the settings editor that changes every item of the composition, difficulty and
// encounter pages and one word on each vocabulary page; the maker's save writes the scenario
// and character files and the play load reads them back: every table is the one expected, and
// the town shows the renamed tavern.
#include "../scenario/load_fixture.hpp"
#include "editor_fixture.hpp"
#include "places/maker_save.hpp"
#include "scenario/terms.hpp"
#include "scenario/treasure.hpp"
#include "town/town_menu.hpp"

namespace tavro::test {
namespace {

using testing::HeadlessGame;
using testing::LoadForPlay;
using testing::WriteScenario;

// Page one of the composition, first visit. Class change is barred and allowed again (which
// sets element 12 to 1 and element 29 to 0), and lineages are refused while characters exist.
std::string CompositionOne() {
  std::string s = "1";
  s += "1" + Typed("新しい迷宮");
  s += "2" + Typed("2");
  s += "3" + Typed("5");
  s += "4" + Typed("6");
  s += "5" "6" "2" "7" "3";
  s += "8" "F" "8";
  s += "9" "C";
  s += "A" "B" + Typed("12") + "2";
  s += "G" + Typed("12");
  s += "H" "I" "1" "N" "J" "1" "K" "2" "L" "M" "3" "N" "4" "P" "5";
  return s + "0";
}

std::string DifficultyOne() {
  std::string s = "3";
  s += "1" + Typed("0") + "2";
  s += "2" + Typed("55");
  s += "3" + Typed("30") + "7";
  s += "4" "5" "6" "7";
  s += "8" + Typed("70") + "9" + Typed("15") + "A" + Typed("5");
  s += "B" + Typed("100") + Typed("50");
  s += "C" + Typed("4");
  s += "D" + Typed("3") + Typed("12");
  s += "E" + Click(36 * 3 + 30, 210);
  s += "F" + Typed("4") + Typed("1");
  s += "G" "1" + Typed("60") + "x" "2" + Typed("40") + "x" "3" "4" "0";
  s += "H" "2" + Typed("80") + Typed("7");
  s += "I" + Typed("12") + Typed("34");
  s += "J" + Typed("75");
  s += "K" "L" "Y" "Y";
  s += "M" + Typed("2") + Typed("3") + Typed("4");
  s += "N" + Typed("365");
  s += "P" + Typed("7");
  s += "Q";
  return s + "0";
}

std::string CompositionTwo() {
  std::string s = "2";
  s += "1" "2" "3" "3" "4" "4" + Typed("50") + "5" "7";
  s += "6" "3" "7" "4" "8" "5" "9" "6";
  s += "A" "4" + Typed("5");
  s += "B" "2" "C" "3" "D" "4" "E" "5";
  s += "G" + Typed("60") + "H" "A";
  s += "I" + Typed("10") + "J" + Typed("90");
  s += "K" + Typed("30") + Typed("5");
  return s + "0";
}

std::string Encounters() {
  std::string s = "4";
  s += "1" "1" "1" "3" "2" "2" "0";
  s += "2" "1" + Typed("3") + Typed("5") + "3" + Typed("10") + Typed("20") + "0";
  s += "3" "1" "5" "0";
  s += "2" "3" "4" "2" "0";
  return s + "0";
}

std::string Vocabulary() {
  std::string s = "I";
  s += "1" + Typed("酒場");
  s += "L" "1" + Typed("腕力");
  s += "M" "1" + Typed("冒険者");
  s += "N" "1" + Typed("おめでとう");
  s += "P" "1" + Typed("に出会った");
  return s + "0";
}

// Page one again: aging off, armour class on the damage, spell points.
std::string CompositionOneLast() { return "1" "C" "D" "E" "0"; }

// The same changes made through the tables' own accessors.
void ApplyExpectedChanges(GameState& state) {
  ScenarioTables& t = state.tables;
  SystemSettings& s = t.settings;
  state.terms[term::kScenarioName] = "新しい迷宮";
  s.Set(setting::kFloors, 2);
  s.Set(setting::kQuestItem, 5);
  s.Set(setting::kPartySize, 6);
  s.Set(setting::kWeaponRange, 1);
  s.Set(setting::kFrontRow, 2);
  s.Set(setting::kShortRangeReach, 3);
  s.Set(setting::kItemSlots, 10);
  s.Set(setting::kItemWeight, 1);
  s.Set(setting::kCarryFactor, 12);
  s.Set(setting::kOverweightRule, 2);
  s.Set(setting::kExpGrowthLevels, 11);
  s.Set(setting::kHitPointsReroll, 1);
  s.Set(setting::kLevelUpAbilities, 1);
  s.Set(setting::kMonsterUnidentifiedOff, 1);
  s.Set(setting::kUndeadDispel, 1);
  s.Set(setting::kMonsterPictures, 1);
  s.Set(setting::kIdentifiers, 1);
  s.Set(setting::kThiefBackRowAttack, 3);
  SetMapDisplayMode(t, 3);

  s.Set(setting::kEncounterRate, -1);
  s.Set(setting::kNegotiationChance, 55);
  s.Set(setting::kSurpriseBase, 30);
  s.Set(setting::kSurprisePartyShare, 7);
  s.Set(setting::kSurpriseNoSpells, 1);
  s.Set(setting::kSurpriseNoItems, 1);
  s.Set(setting::kSurpriseNoBreath, 1);
  s.Set(setting::kDispelExperience, 1);
  s.Set(setting::kBreathPower, 70);
  s.Set(setting::kPitDamage, 15);
  s.Set(setting::kPoisonDamage, 5);
  s.Set(setting::kStartingGoldLeast, 100);
  s.Set(setting::kStartingGoldSpread, 50);
  s.Set(setting::kAbilityRiseEase, 4);
  // The attack digits as stored: interval 3 above the ability rise 4; 12 attacks above the
  // weight factor 12.
  s.Cell(69) = 304;
  s.Cell(70) = 1212;
  SetInitiativeWeight(s, 3);
  s.Set(setting::kUnarmouredStep, 4);
  s.Set(setting::kFighterThiefCritical, 1);
  s.Set(setting::kTrapIdentifyDifficulty, 60);
  s.Set(setting::kTrapDisarmDifficulty, 40);
  SetFailedDisarmTrapDigit(t, 4);
  s.Set(setting::kEscapeToRandomSquare, 1);
  s.Set(setting::kEscapeBase, 80);
  s.Set(setting::kSleepRecovery, 7);
  s.Set(setting::kQuestExperience, 12);
  s.Set(setting::kQuestGold, 34);
  s.Set(setting::kClassChangeExperience, 75);
  s.Set(setting::kClassChangeResetsAbilities, 0);  // 1 after key 8, switched by K
  s.Set(setting::kTempleRevivalAging, 2);
  s.Set(setting::kSpellRevivalAging, 3);
  s.Set(setting::kClassChangeAging, 4);
  SetDescentAging(t, 365);
  s.Set(setting::kBonusEase, 7);
  s.Set(setting::kLevelOneRuleOff, 1);

  s.Set(setting::kThievesSteal, 1);
  s.Set(setting::kMonsterTargeting, 2);
  s.Set(setting::kArmourTerm, 3);
  s.Set(setting::kMemberBaseHit, 50);
  s.Set(setting::kMemberLevelTerm, 6);
  s.Set(setting::kStrengthHitTerm, 1);  // box 3: factor 2
  s.Set(setting::kAgilityHitTerm, 3);
  s.Set(setting::kDexterityHitTerm, 4);
  s.Set(setting::kLuckHitTerm, 5);
  s.Set(setting::kLevelDamageTerm, 34);  // 1 % every 5 levels
  s.Set(setting::kStrengthDamageTerm, 1);
  s.Set(setting::kAgilityDamageTerm, 2);
  s.Set(setting::kDexterityDamageTerm, 3);
  s.Set(setting::kLuckDamageTerm, 4);
  s.Set(setting::kMonsterBaseHit, 60);
  s.Set(setting::kMonsterLevelTerm, 9);
  s.Set(setting::kLowestHitChance, 10);
  s.Set(setting::kHighestHitChance, 90);
  s.Set(setting::kBonusHighest, 30);
  s.Set(setting::kBonusFewest, 5);

  FloorEncounters& e = t.floor_encounters;
  e.Set(0, encounter::MostGroups(1), 3);
  e.Set(0, encounter::MostGroups(2), 2);
  e.Set(0, encounter::FirstMonster(1), 2);
  e.Set(0, encounter::LastMonster(1), 4);
  e.Set(0, encounter::FirstMonster(3), 9);
  e.Set(0, encounter::LastMonster(3), 19);
  SetAttackLevels(t, 1, 1, 5);
  SetAttackLevels(t, 2, 4, 2);

  state.terms[1] = "酒場";
  state.names.ability_names[0] = "腕力";
  state.terms[33] = "冒険者";
  state.terms[53] = "おめでとう";
  state.terms[73] = "に出会った";

  s.Set(setting::kNoAging, 1);
  s.Set(setting::kArmourClassEffect, 2);
  s.Set(setting::kSpellPayment, 2);
  s.Set(setting::kClassChangeSpells, 2);  // kept with fewer uses becomes kept
  // 321 charges (1 at level 1, 2 at level 2, 3 at level 3) are 1 + 4 + 9 = 14 points.
  t.purse.At(0, purse::kHolyMaximum) = 14;
  t.purse.At(0, purse::kHolyCurrent) = 14;
  // 21 charges are 1 + 2 x 2 = 5 points; the 3 left stay, below the new maximum.
  t.purse.At(1, purse::kMagicMaximum) = 5;
}

TEST(GameRulesRoundTrip, EveryItemComesBackThroughTheMakersSaveAndThePlayLoad) {
  const std::string edit =
      CompositionOne() + DifficultyOne() + CompositionTwo() + Encounters() + Vocabulary() + CompositionOneLast() + "0";
  // Each load ends waiting for a key over its screen; the town menu then waits for its choice.
  HeadlessGame run("x" + edit + "x");
  WriteScenario(run, "E", 3);
  ASSERT_EQ(LoadForPlay(run, "E"), Place::kEnterTown);
  GameState& state = run.game->state;
  state.tables.settings.Set(setting::kNoRaces, 0);  // races in use: items K and P apply
  // Spell charges: record 0 has 321 holy ones, record 1 21 magic ones with 3 left.
  for (int record = 0; record < kCharacterCount; ++record) {
    for (int field = purse::kHolyCurrent; field <= purse::kMagicMaximum; ++field) state.tables.purse.At(record, field) = 0;
  }
  state.tables.purse.At(0, purse::kHolyMaximum) = 321;
  state.tables.purse.At(0, purse::kHolyCurrent) = 321;
  state.tables.purse.At(1, purse::kMagicMaximum) = 21;
  state.tables.purse.At(1, purse::kMagicCurrent) = 3;
  GameState expected = state;
  ApplyExpectedChanges(expected);

  SYSTM(*run.game);
  SaveScenarioFiles(*run.game);

  run.game = std::make_unique<Game>(run.headless.platform());
  InstallLeftClickHandler(*run.game);
  ASSERT_EQ(LoadForPlay(run, "E"), Place::kEnterTown);
  const GameState& loaded = run.game->state;
  const ScenarioTables& t = loaded.tables;
  // Element 0 holds the file's scramble key, drawn anew by each save.
  for (std::size_t e = 1; e < t.settings.cells.size(); ++e) {
    EXPECT_EQ(t.settings.cells[e], expected.tables.settings.cells[e]) << "setting " << e;
  }
  for (int row = 0; row < kTreasureRankCount; ++row) {
    EXPECT_EQ(t.treasure_ranks.Cell(row, 8), expected.tables.treasure_ranks.Cell(row, 8)) << "rank " << row;
  }
  EXPECT_EQ(t.items.Cell(kFailedDisarmRow, 26), expected.tables.items.Cell(kFailedDisarmRow, 26));
  for (int row = 0; row < kFloorCountMax; ++row) {
    for (int field = 0; field < 7; ++field) {
      EXPECT_EQ(t.floor_encounters.Cell(row, field), expected.tables.floor_encounters.Cell(row, field))
          << "floor " << row + 1 << " field " << field;
    }
  }
  for (std::size_t i = 0; i < loaded.terms.size(); ++i) {
    EXPECT_EQ(loaded.terms[i], expected.terms[i]) << "term " << i;
  }
  EXPECT_EQ(loaded.names.ability_names, expected.names.ability_names);
  EXPECT_EQ(MapDisplayMode(t), 3);
  for (int record = 0; record < kCharacterCount; ++record) {
    for (int field = 0; field < 6; ++field) {
      EXPECT_EQ(t.purse.At(record, field), expected.tables.purse.At(record, field)) << record << "," << field;
    }
  }

  // Play reads the new values: the depth, the party size, the ranges and the descent aging.
  EXPECT_EQ(FloorCount(t.settings), 2);
  EXPECT_EQ(t.settings.Get(setting::kPartySize), 6);
  EXPECT_EQ(NormalAttackLevel(t, 1), 1);
  EXPECT_EQ(FixedAttackLevel(t, 1), 5);
  EXPECT_EQ(DescentAging(t), 365);
  EXPECT_EQ(FailedDisarmTrapChance(t), 8);

  // The town menu names the tavern by its new word.
  EXPECT_THROW(EnterTown(*run.game), platform::HeadlessScriptEnd);
  EXPECT_EQ(run.screen().GridRow(4).find("1   酒場"), 2u);
}

}  // namespace
}  // namespace tavro::test
