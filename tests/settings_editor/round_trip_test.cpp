// One run of the settings editor that changes a value on every page, then the scenario and
// character files written by the savers and read back by the play load: every table comes
// back as the editor left it, and play's rules read the new values.
#include "../scenario/load_fixture.hpp"
#include "data_files/character_file.hpp"
#include "data_files/scenario_file.hpp"
#include "editor_fixture.hpp"
#include "scenario/experience.hpp"

namespace tavro::test {
namespace {

using testing::HeadlessGame;
using testing::LoadForPlay;
using testing::WriteScenario;

// The editor's run, page by page.
std::string EditEveryPage() {
  std::string s;
  s += "A" "Y" "1" "G" "0";                                      // sexes on, male 体力 +3
  s += "5" "2" "5" + Typed("1.5") + "6" "2" "3" "2" + Typed("12.5") + "0" "2" + Typed("僧侶") + "0" "0";
  s += "6" "2" "1" "8" "F" "C" "3" "5" "2" "1" "3" "0" "0" "0";  // dice, alignments, holy start
  s += "7" "2" + Typed("25") + "4" "2" + Click(150, 127) + Click(160, 230) + Click(250, 420) + "0" "0";
  s += "9" "N" "9" "Y" "Y";                                      // alignments off, on, mixed
  s += "8" "Y" "1" "1" "3" "1" + Typed("9") + "0" "6" "0" "4" + Typed("120") + "5" "2" "0" "0";
  s += "E" "1" "1" "3" "4" "2" + Typed("毒針") + "0" "0";         // chest trap kind 0
  s += "D" + Typed("16") + "H" + Typed("50") + Typed("6") + Typed("2") + Typed("10") + "L" + Typed("40") +
       "M" + Typed("30") + "N" + Typed("20") + "1" "G" "O" + Click(60, 80) + Click(60, 134) + "0" + Typed("0");
  s += "F" "6" "A";                                              // shop
  s += "G" "9" "1" "5" + Typed("25") + "0";                      // inn
  s += "H" "2" + Typed("80") + "A" + Typed("74") + "6" "5" "0";  // temple
  s += "0";
  return s;
}

// The tables a scenario and character file carry that the editor writes.
void ExpectSameEditedTables(const ScenarioTables& loaded, const ScenarioTables& edited) {
  for (int e = 1; e <= 81; ++e) EXPECT_EQ(loaded.settings.Cell(e), edited.settings.Cell(e)) << "setting " << e;
  for (int k = 0; k < kClassCount; ++k) {
    for (int f = 0; f < 21; ++f) EXPECT_EQ(loaded.classes.Cell(k, f), edited.classes.Cell(k, f)) << k << "," << f;
    EXPECT_EQ(loaded.class_names.At(k), edited.class_names.At(k)) << k;
    EXPECT_EQ(loaded.class_exp_factor[static_cast<std::size_t>(k)], edited.class_exp_factor[static_cast<std::size_t>(k)]);
  }
  for (int r = 0; r < kRaceCount; ++r) {
    for (int f = 0; f < 13; ++f) EXPECT_EQ(loaded.races.Cell(r, f), edited.races.Cell(r, f)) << r << "," << f;
    EXPECT_EQ(loaded.race_names.At(r), edited.race_names.At(r));
  }
  for (int r = 0; r < kTreasureRankCount; ++r) {
    for (int f = 0; f < 12; ++f) EXPECT_EQ(loaded.treasure_ranks.Cell(r, f), edited.treasure_ranks.Cell(r, f)) << r << "," << f;
  }
  for (int t = 0; t < kTrapKindCount; ++t) {
    EXPECT_EQ(loaded.chest_traps.Cell(t, 0), edited.chest_traps.Cell(t, 0)) << t;
    EXPECT_EQ(loaded.chest_traps.Cell(t, 1), edited.chest_traps.Cell(t, 1)) << t;
    EXPECT_EQ(loaded.trap_names.At(t), edited.trap_names.At(t)) << t;
  }
  for (int row = 0; row < 360; ++row) {
    EXPECT_EQ(loaded.monsters.Cell(row, 29), edited.monsters.Cell(row, 29)) << row;
    EXPECT_EQ(loaded.monsters.Cell(row, 30), edited.monsters.Cell(row, 30)) << row;
    EXPECT_EQ(loaded.items.Cell(row, 30), edited.items.Cell(row, 30)) << row;
  }
  for (int c = 0; c < kCharacterCount; ++c) EXPECT_EQ(loaded.characters.Cell(c, 1), edited.characters.Cell(c, 1)) << c;
}

TEST(SettingsRoundTrip, EveryPagesValueComesBackThroughTheFilesAndPlayReadsIt) {
  // Each load ends waiting for a key over its screen.
  HeadlessGame run("x" + EditEveryPage() + "x");
  WriteScenario(run, "E", 1);
  ASSERT_EQ(LoadForPlay(run, "E"), Place::kEnterTown);
  // The maker's own load is not built yet: the editor works on the tables as the play load
  // leaves them, and the two savers stand in for the maker's save-and-end.
  SYSTM(*run.game);
  const ScenarioTables edited = run.game->state.tables;
  SaveScenarioFile(*run.game);
  SaveCharacterFile(*run.game);

  run.game = std::make_unique<Game>(run.headless.platform());
  InstallLeftClickHandler(*run.game);
  ASSERT_EQ(LoadForPlay(run, "E"), Place::kEnterTown);
  const ScenarioTables& t = run.game->state.tables;
  ExpectSameEditedTables(t, edited);

  // Every edited value, decoded.
  const auto& s = t.settings;
  EXPECT_EQ(s.Get(setting::kSexes), 1);
  EXPECT_EQ(SexModifier(s, 0, 0), 3);
  // Classes: slot 1 renamed, male only, 健康 at least 12.5, factor 1.5, dice, good barred.
  EXPECT_EQ(t.class_names.At(1), "僧侶");
  EXPECT_EQ(t.class_exp_factor[1], 1.5f);
  EXPECT_EQ(ClassExperienceNeeded(t, 1, 3), 1500);
  EXPECT_EQ(ClassAbilityMinimum(t.classes, 1, 1), 12.5f);
  EXPECT_EQ(t.classes.Get(1, class_field::kSexLimit), 2);
  ClassCandidate candidate;
  candidate.abilities.fill(20);
  candidate.alignment = 2;
  EXPECT_TRUE(ClassOpen(t, candidate, 1));
  candidate.sex = 1;
  EXPECT_FALSE(ClassOpen(t, candidate, 1));  // female
  candidate.sex = 0;
  candidate.abilities[1] = 12;
  EXPECT_FALSE(ClassOpen(t, candidate, 1));
  candidate.abilities[1] = 13;
  candidate.alignment = 1;
  EXPECT_FALSE(ClassOpen(t, candidate, 1));  // good barred
  const HitPointDice dice = ClassHitPointDice(t.classes, 1);
  EXPECT_EQ(dice.initial_faces, 8);
  EXPECT_EQ(dice.constant, 15);
  EXPECT_EQ(dice.increase_faces, 12);
  EXPECT_EQ(LearnableSpellLevel(t, 1, 0, 2), 0);
  EXPECT_EQ(LearnableSpellLevel(t, 1, 0, 3), 1);
  // Abilities and the 健康 modifier of value 20.
  EXPECT_EQ(AbilityMaximum(t, 0, 0, false, 0), 25);
  EXPECT_EQ(AbilityMaximum(t, 0, 0, true, 0), 25);
  EXPECT_EQ(LevelUpHitPointModifier(t, 20), 5);
  // Alignments on again: every character neutral, mixed parties allowed.
  EXPECT_EQ(s.Get(setting::kAlignments), 1);
  EXPECT_EQ(s.Get(setting::kMixedAlignments), 1);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(t.characters.Get(c, character_field::kAlignment), 2) << c;
  // Race 1: in use, 体力 9, holding 0, life span 120, night vision 2.
  EXPECT_EQ(s.Get(setting::kNoRaces), 0);
  EXPECT_EQ(t.races.Get(0, race_field::kInUse), 1);
  EXPECT_EQ(t.races.Get(0, race_field::BaseAbility(0)), 9);
  EXPECT_EQ(Hands(t, 0), 0);
  EXPECT_EQ(LifeSpan(t, 0), 120);
  EXPECT_EQ(t.races.Get(0, race_field::kNightVision), 2);
  // Chest trap kind 0 and treasure rank 16.
  EXPECT_EQ(t.trap_names.At(0), "毒針");
  EXPECT_EQ(t.chest_traps.Get(0, chest_trap::kAdopted), 1);
  EXPECT_EQ(t.chest_traps.Get(0, chest_trap::kLevel), 4);
  EXPECT_EQ(t.chest_traps.Get(0, chest_trap::kSecondItemChance), 30);
  EXPECT_EQ(t.chest_traps.Get(0, chest_trap::kThirdItemChance), 20);
  EXPECT_EQ(t.treasure_ranks.Get(15, treasure::GoldChance(1)), 50);
  EXPECT_EQ(t.treasure_ranks.Get(15, treasure::GoldFaces(1)), 6);
  EXPECT_EQ(t.treasure_ranks.Get(15, treasure::GoldDice(1)), 2);
  EXPECT_EQ(t.treasure_ranks.Get(15, treasure::GoldConstant(1)), 10);
  EXPECT_EQ(t.treasure_ranks.Get(15, treasure::kFirstItemChance), 40);
  EXPECT_EQ(t.treasure_ranks.Get(15, treasure::kFirstChestItem), 5);
  EXPECT_EQ(t.treasure_ranks.Get(15, treasure::kChestItemRange), 4);
  EXPECT_TRUE(ChestTrapAllowed(t, 15, 0));
  EXPECT_TRUE(ChestTrapAllowed(t, 15, kNoTrap));
  // Shop, inn and temple.
  EXPECT_EQ(s.Get(setting::kShopBuyPercent), 60);
  EXPECT_EQ(s.Get(setting::kIdentifyPercent), 100);
  EXPECT_EQ(s.Get(setting::kLobbyTime), 1);
  EXPECT_EQ(s.Get(setting::kLargeRoomPrice), 25);
  EXPECT_EQ(s.Get(setting::kParalysisCureFee), 80);
  EXPECT_EQ(s.Get(setting::kParalysisCureChance), 100);
  EXPECT_EQ(s.Get(setting::kUncursePercent), 50);
  // Death at 74 % stores 100 in digits 4 and up: with its fee 200 the element has seven digits,
  // and raised by its offset it is written with all of them.
  EXPECT_EQ(s.Cell(23), 1000200);
  EXPECT_EQ(s.Get(setting::kRaiseChance), 74);
  EXPECT_EQ(s.Get(setting::kRaiseFee), 200);
}

}  // namespace
}  // namespace tavro::test
