// The class change of the roster's menu: the classes offered, and what a change costs by the
// scenario's rules.
#include "guild_fixture.hpp"
#include "training/guild_activities.hpp"

namespace tavro::test {
namespace {

// Drives the roster's class change headlessly through scripted keys and clicks, then checks what
// it leaves in the character, purse, spell and setting tables and on the screen. Each test builds
// a Change fixture, which fills record 0 as a priest. The test then overrides settings, class
// cells or spell cells before Run draws the roster and uses up the script. Scripted random draws
// fix every roll, so results are exact. A draw still waiting afterwards shows how many were taken.
// kChangedRecord is the record every test changes.
constexpr int kChangedRecord = 0;

// A priest of level 5 with 12,345 experience, two equipped items (one cursed), and three
// first-school spells of level 1 and one of level 3 known.
struct Change : GuildGame {
  // Record 1 is added as well, so the roster holds a second character beside the one changed. The
  // settings written here are defaults that single tests overwrite after construction and before
  // Run.
  explicit Change(const std::string& script) : GuildGame(script) {
    auto& t = tables();
    AddCharacter(kChangedRecord, "A", kPriest);
    AddCharacter(1, "B");
    // Level 5 must fall to 1 and the age of 1000 days is the base every expected age is added to.
    t.characters.Set(kChangedRecord, character_field::kLevel, 5);
    t.characters.Set(kChangedRecord, character_field::kAgeDays, 1000);
    t.purse.At(kChangedRecord, purse::kExperience) = 12345;
    t.purse.At(kChangedRecord, purse::kHolyCurrent) = 15;
    t.purse.At(kChangedRecord, purse::kHolyMaximum) = 31;
    GiveItem(kChangedRecord, 1, 5, slot_code::kCursed);
    GiveItem(kChangedRecord, 2, 3, slot_code::kEquipped);
    // Every spell from 1 to 80 first gets a column-1 value of 1, so only spell 12 differs, with 3.
    for (int s = 1; s <= 80; ++s) t.spells.Cell(s, 1) = 1;
    t.spells.Cell(12, 1) = 3;
    for (int s : {1, 7, 40, 12}) SetSpellKnown(t.characters, kChangedRecord, s, true);
    t.settings.Set(setting::kSpellPayment, 1);
    t.settings.Set(setting::kClassChangeExperience, 100);
    // Cell 63 is the aging rule the cost test sets per case; left at zero, the age does not
    // change, as the kept-unchanged case shows with 0 days.
    t.settings.Cell(63) = 0;
    t.settings.Set(setting::kClassChangeSpells, 2);
  }
  int AgeDays() { return Field(kChangedRecord, character_field::kAgeDays); }
  bool Known(int spell) { return SpellKnown(tables().characters, kChangedRecord, spell); }
  // ShowRoster reads keys from the script; the check fails if any key is left over, so each script
  // must end exactly where the menu is left.
  void Run() {
    ShowRoster(*game);
    EXPECT_TRUE(headless.input().ScriptUsedUp());
  }
};

TEST(ClassChange, CostsByTheScenariosRules) {
  struct Case {
    const char* what;
    int kept_percent, aging, spells, payment;
    const char* key;  // the new class
    int experience, aged_days;
    std::int32_t holy_current, holy_maximum;
    bool knows_spells;
  };
  // Worked: keeping 50% of 12,345 gives 6,172.5, stored as 6,172. A payment of 2 halves the holy
  // maximum 31 to 15 and the current follows. A spell setting of 0 forgets, so spell 12 is unknown
  // and both holy counts are 0. Expected ages are whole years of 365 days plus the one scripted
  // 365: aging 12 ages two years and 23 three, while 10 ages ten.
  const Case cases[] = {
      {"half kept, a year, charges recounted", 50, 1, 1, 1, "3", 6172, 365, 103, 103, true},
      {"nothing kept, ten years, forgotten", 0, 10, 0, 1, "3", 0, 3285 + 365, 0, 0, false},
      {"all kept, two years, points halved", 100, 12, 1, 2, "3", 12345, 365 + 365, 15, 15, true},
      {"kept unchanged", 100, 0, 2, 1, "3", 12345, 0, 31, 31, true},
      {"tens digit of the aging is another rule's", 100, 23, 5, 1, "3", 12345, 2 * 365 + 365, 31, 31, true},
  };
  for (const Case& c : cases) {
    // Keys 14 open the class list, as the list test shows; key 3 picks the mage, which every case
    // expects. The trailing keys must all be consumed.
    Change g(std::string("14") + c.key + "00");
    auto& s = g.tables().settings;
    s.Set(setting::kClassChangeExperience, c.kept_percent);
    s.Cell(63) = static_cast<Number>(c.aging);
    s.Set(setting::kClassChangeSpells, c.spells);
    s.Set(setting::kSpellPayment, c.payment);
    g.headless.random().Script({0.5f, 0.77f});  // the aging: INT(0.5 x 730) = 365
    g.Run();
    EXPECT_EQ(g.Field(kChangedRecord, character_field::kClass), kMage) << c.what;
    EXPECT_EQ(g.Field(kChangedRecord, character_field::kLevel), 1) << c.what;
    EXPECT_EQ(g.Purse(kChangedRecord, purse::kExperience), c.experience) << c.what;
    EXPECT_EQ(g.AgeDays(), 1000 + c.aged_days) << c.what;
    EXPECT_EQ(g.Purse(kChangedRecord, purse::kHolyCurrent), c.holy_current) << c.what;
    EXPECT_EQ(g.Purse(kChangedRecord, purse::kHolyMaximum), c.holy_maximum) << c.what;
    EXPECT_EQ(g.Known(12), c.knows_spells) << c.what;
    // Cells 14 and 15 held items with a cursed and an equipped code; afterwards they hold 10005
    // and 10003 in every case.
    EXPECT_EQ(g.Cell(kChangedRecord, 14), 10005) << c.what << ": no longer equipped or cursed";
    EXPECT_EQ(g.Cell(kChangedRecord, 15), 10003) << c.what;
    // Hit points of 10, no gold and the record as current character hold whatever the scenario's
    // costs are.
    EXPECT_EQ(g.Field(kChangedRecord, character_field::kHitPoints), 10) << c.what;
    EXPECT_EQ(g.Purse(kChangedRecord, purse::kGold), 0) << c.what;
    EXPECT_EQ(g.control(ca::kCurrentCharacter), kChangedRecord) << c.what;
  }
}

TEST(ClassChange, FirstSpellsOfTheNewClass) {
  struct Case {
    const char* what;
    int start_level;
    int forgotten_or_kept;  // element 29
    std::int32_t maximum;
    bool learns;
  };
  // Spell 20 is the only candidate: its value 11 gives a chance of 1, spell 21 is a monsters'
  // spell and spell 22 has a chance of 0. The first draw of 0.05 counts as 5 against the chance 1
  // plus the bonus 4, so spell 20 is learned whenever candidates are tried, even at start level 0.
  const Case cases[] = {
      // Forgotten: the new class casting from level 1 gets 2 and 2 even when nothing is learned.
      {"start 1 after forgetting", 1, 0, 2, true},
      {"start 0: only the trial", 0, 0, 1, true},
      {"start 2: no spells", 2, 0, 0, false},
      {"a kept stock above 2 stays", 1, 2, 31, true},
  };
  for (const Case& c : cases) {
    // Key 8 picks the bishop, whose holy start level varies per case while its magic start level
    // is fixed at 3.
    Change g("148" "00");  // to the bishop
    auto& t = g.tables();
    t.settings.Set(setting::kClassChangeSpells, c.forgotten_or_kept);
    t.classes.Set(kBishop, class_field::kHolyStartLevel, c.start_level);
    t.classes.Set(kBishop, class_field::kMagicStartLevel, 3);
    t.characters.Set(kChangedRecord, character_field::Ability(3), 12);  // a bonus of 4
    for (int s = 1; s <= 40; ++s) t.spells.Cell(s, 0) = 0;  // none in use ...
    t.spells.Cell(20, 0) = 11;                             // ... but a chance of 1
    t.spells.Cell(21, 0) = 1001;                           // a monsters' spell
    t.spells.Cell(21, 1) = 61;
    t.spells.Cell(22, 0) = 1;                              // a chance of 0
    g.headless.random().Script({0.05f, 0.5f});
    g.Run();
    EXPECT_EQ(g.Known(20), c.learns) << c.what << ": 5 <= 1 + 4";
    EXPECT_FALSE(g.Known(21)) << c.what;
    EXPECT_FALSE(g.Known(22)) << c.what;
    EXPECT_EQ(g.Purse(kChangedRecord, purse::kHolyMaximum), c.maximum) << c.what;
    EXPECT_EQ(g.Purse(kChangedRecord, purse::kHolyCurrent), c.maximum) << c.what;
    // A tried candidate uses exactly one draw, leaving 0.5 next; start level 2 tries none, so 0.05
    // is still waiting.
    EXPECT_EQ(g.game->random().Next(), c.learns ? 0.5f : 0.05f) << c.what << ": one draw per candidate";
  }
}

TEST(ClassChange, FirstSpellsKeepToTheLineage) {
  Change g("148" "00");
  auto& t = g.tables();
  t.settings.Set(setting::kSpellLineages, 1);
  t.settings.Set(setting::kClassChangeSpells, 0);
  t.classes.Set(kBishop, class_field::kHolyStartLevel, 1);
  t.classes.Set(kBishop, class_field::kMagicStartLevel, 1);
  t.characters.Set(kChangedRecord, character_field::kLineageDigit3, 1 + 4);  // lineage 2; the second school common only
  for (int s : {2, 3, 4, 41, 42}) t.spells.Cell(s, 0) = 1001;
  t.spells.Cell(2, 1) = 201;   // lineage 2: tried
  t.spells.Cell(3, 1) = 101;   // lineage 1: dropped
  t.spells.Cell(4, 1) = 1;     // common: tried
  t.spells.Cell(41, 1) = 301;  // dropped: common only
  t.spells.Cell(42, 1) = 1;    // tried
  // Spells 2, 4 and 42 are tried, each taking a draw of 0.01 and each learned; spells 3 and 41
  // take no draw, which the 0.5 still waiting proves.
  g.headless.random().Script({0.01f, 0.01f, 0.01f, 0.5f});
  g.Run();
  EXPECT_TRUE(g.Known(2));
  EXPECT_FALSE(g.Known(3));
  EXPECT_TRUE(g.Known(4));
  EXPECT_FALSE(g.Known(41));
  EXPECT_TRUE(g.Known(42));
  EXPECT_EQ(g.game->random().Next(), 0.5f);
}

TEST(ClassChange, AbilitiesBackToTheRacesBaseOnlyWithRaces) {
  struct Case {
    int resets, no_races;
    std::vector<int> abilities;
  };
  // With the reset and races, the abilities go back to the race base 8 plus the man's modifiers
  // from cells 47 and 48, so ability 0 is 8 + 4 = 12. Without the reset, or with no races, all
  // eight keep the fixture's 10.
  const Case cases[] = {
      {1, 0, {12, 11, 10, 9, 8, 8, 8, 8}},  // base 8 + a man's modifiers; ability 5 takes 4's
      {0, 0, {10, 10, 10, 10, 10, 10, 10, 10}},
      {1, 1, {10, 10, 10, 10, 10, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    Change g("143" "00");
    auto& t = g.tables();
    t.settings.Set(setting::kClassChangeResetsAbilities, c.resets);
    t.settings.Set(setting::kNoRaces, c.no_races);
    t.settings.Set(setting::kSexes, 1);
    t.settings.Cell(47) = 6789;
    t.settings.Cell(48) = 5575;  // ability 5: +2, but it is not in use
    t.settings.Set(setting::AbilityInUseField(5), 0);
    // Adding 10000 sets the flag in field 10 that the reset must keep, checked afterwards as a
    // value above 9999.
    t.characters.Cell(kChangedRecord, 10) += 10000;  // the slot's flag stays
    g.Run();
    for (int k = 0; k < kAbilityCount; ++k) {
      EXPECT_EQ(StoredAbility(t.characters, kChangedRecord, k), c.abilities[static_cast<std::size_t>(k)])
          << c.resets << c.no_races << " ability " << k;
    }
    EXPECT_GT(g.Cell(kChangedRecord, 10), 9999);
    if (c.resets == 1 && c.no_races == 0) {
      EXPECT_EQ(g.control(ca::kWorkBandFirst + 0), 4) << "the modifiers used stay in the band";
      EXPECT_EQ(g.control(ca::kWorkBandFirst + 5), 0) << "an ability not in use has none";
    }
  }
}

TEST(ClassChange, RecountLeavesTheSecondSchoolsCountsInTheBand) {
  Change g("143" "00");
  auto& t = g.tables();
  // A spell setting of 1 recounts. Spell 45 keeps level 1 and spell 50 is raised to level 2; both
  // are known in the second school, which gives a magic maximum and a current of 11.
  t.settings.Set(setting::kClassChangeSpells, 1);
  t.spells.Cell(50, 1) = 2;
  SetSpellKnown(t.characters, kChangedRecord, 45, true);
  SetSpellKnown(t.characters, kChangedRecord, 50, true);
  g.Run();
  EXPECT_EQ(g.Purse(kChangedRecord, purse::kMagicMaximum), 11);
  EXPECT_EQ(g.Purse(kChangedRecord, purse::kMagicCurrent), 11);
  // One known spell at level 1, one at level 2 and none at level 3 show here as 1, 1 and 0.
  EXPECT_EQ(g.control(2), 1);
  EXPECT_EQ(g.control(3), 1);
  EXPECT_EQ(g.control(4), 0);
}

TEST(ClassChange, TheListOffersOpenClassesOnly) {
  Change g("14");
  // An ability minimum of 11 bars the bishop for this character.
  g.tables().classes.Set(kBishop, class_field::AbilityMinimum(0), 11);
  // Keys 14 stop on the class list, so ShowRoster ends by running out of script.
  EXPECT_THROW(ShowRoster(*g.game), platform::HeadlessScriptEnd);
  EXPECT_EQ(g.At(9, 9, " 1   戦士"), " 1   戦士");
  // Colour 6 marks an open class and colour 2 marks both the current class and a barred one; a box
  // edge drawn in colour 15 shows on one row and none below it.
  EXPECT_EQ(g.Colour(14, 9), 6);
  EXPECT_EQ(g.Colour(14, 10), 2) << "the current class";
  EXPECT_EQ(g.Colour(14, 16), 2) << "the bishop is barred";
  EXPECT_EQ(g.PixelColour(96, 170), 15);
  EXPECT_EQ(g.PixelColour(96, 188), 0);
  EXPECT_EQ(g.At(39, 14, "新しいクラスは何にしますか ?"), "新しいクラスは何にしますか ?");
  EXPECT_EQ(g.At(50, 22, "0    戻る"), "0    戻る");
  EXPECT_EQ(g.PixelColour(414, 400), 15);
  EXPECT_EQ(g.Row(11).find("3   魔術師"), 10u);
}

TEST(ClassChange, PicksByKeyAndClick) {
  struct Case {
    const char* pick;
    int slot;
  };
  // Keys pick by slot number, and letters from A pick slot 9 on in either case; a click inside a
  // class's box picks it too. In the long case every input before the final 1 is ignored.
  const Case cases[] = {
      {"1", kFighter}, {"{Click 96 162}", kFighter}, {"{Click 224 179}", kFighter}, {"{Click 150 198}", kMage},
      {"{Click 150 288}", kBishop}, {"A", 9}, {"b", 10},
      // The current class, a barred slot, slots not in use, beside the boxes: ignored.
      {"2{Click 150 180}{Click 95 170}{Click 225 170}5F{Click 150 161}1", kFighter},
      // Back: no change.
      {"0", kPriest}, {"{Click 498 425}", kPriest},
  };
  for (const Case& c : cases) {
    Change g(std::string("14") + c.pick + "00");
    // Setting their first cell one above their kClassSkillValue entry opens slots 9 and 10, so
    // that keys A and b can reach them.
    for (int slot : {9, 10}) g.tables().classes.Cell(slot, 0) = static_cast<Number>(kClassSkillValue[static_cast<std::size_t>(slot)] + 1);
    g.Run();
    EXPECT_EQ(g.Field(kChangedRecord, character_field::kClass), c.slot) << c.pick;
  }
}

TEST(ClassChange, NothingOpenShowsTheSheetAgain) {
  Change g("14" "00");
  // With the fighter, mage and bishop closed and the current class not offered, nothing can be
  // picked, so the sheet, whose first line starts with the name, is written a second time instead
  // of a list.
  for (int slot : {kFighter, kMage, kBishop}) g.tables().classes.Cell(slot, 0) = 0;
  g.Run();
  EXPECT_EQ(g.Field(kChangedRecord, character_field::kClass), kPriest);
  EXPECT_EQ(std::count_if(g.written.begin(), g.written.end(),
                          [](const std::string& w) { return w.rfind("0 31 7 Name   A", 0) == 0; }),
            2)
      << "the sheet drawn again";
}

TEST(ClassChange, RefusedInTheLabyrinth) {
  Change g("14" "00");
  // On floor 3 the change is refused: the message is written, the clock moves on by at least 50,
  // and the menu comes back without the sheet being drawn again.
  g.tables().characters.Set(kChangedRecord, character_field::kFloor, 3);
  const auto before = g.headless.clock().Now();
  g.Run();
  EXPECT_TRUE(g.Wrote("22 26 3 地下にいるキャラクターは変更できません"));
  EXPECT_GE(g.headless.clock().Now() - before, 50);
  EXPECT_EQ(g.Field(kChangedRecord, character_field::kClass), kPriest);
  EXPECT_EQ(std::count_if(g.written.begin(), g.written.end(),
                          [](const std::string& w) { return w.rfind("0 31 7 Name   A", 0) == 0; }),
            1)
      << "back to the menu without the sheet";
}

}  // namespace
}  // namespace tavro::test
