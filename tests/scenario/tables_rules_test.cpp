// The rules the tables carry: class eligibility, ability maxima, spell levels, experience,
// hands and night vision, item carry, usability and equip rules, miracles, and the refusal of
// indices and codes that name nothing.
#include "scenario/experience.hpp"
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "scenario/tables.hpp"
#include "tables_fixture.hpp"

namespace tavro {
namespace {

using test::MakeCharacter;
using test::NewTables;

// Runs a rule that must raise the game error `number`; the error's text, or "" when it raised
// nothing or another error.
template <class Rule>
std::string RaisedText(int number, Rule&& rule, const char* what) {
  // The rule runs once: returning normally records a failure and yields "". A GameError has its
  // number checked and its text returned even when the number differs. Any other exception type
  // passes out of the helper uncaught.
  try {
    rule();
    ADD_FAILURE() << what << " was accepted";
  } catch (const GameError& e) {
    EXPECT_EQ(e.number(), number) << what;
    return e.what();
  }
  return "";
}

TEST(ClassRules, EligibilityLooksOnlyAtTheRulesInUse) {
  auto t = NewTables();
  // Slot 4 is blanked first, so only the minima, the sex limit and the alignment bar set below
  // decide each case.
  WriteBlankClassSlot(*t, 4);
  t->classes.Set(4, class_field::kInUse, 1);
  t->classes.Set(4, class_field::AbilityMinimum(0), 12);
  t->classes.Set(4, class_field::AbilityMinimum(7), 15);
  t->classes.Set(4, class_field::kSexLimit, 1);  // female only
  t->classes.Set(4, class_field::BarsAlignment(3), 1);
  // Ability 7 is switched off in the settings, so its minimum of 15 is never compared with the
  // candidates' value of 10.
  t->settings.Set(setting::AbilityInUseField(7), 0);

  struct Case {
    const char* name;
    int strength, sex, alignment, sexes, alignments;
    bool open;
  };
  // Strength 12 meets the minimum of 12 exactly and 11 misses it. The sex limit and the bar on
  // alignment 3 refuse only while the sexes or alignments setting is nonzero.
  const Case cases[] = {
      {"meets every rule", 12, 1, 1, 1, 1, true},
      {"too weak", 11, 1, 1, 1, 1, false},
      {"male under a female-only limit", 12, 0, 1, 1, 1, false},
      {"sexes not used", 12, 0, 1, 0, 1, true},
      {"evil barred", 12, 1, 3, 1, 1, false},
      {"alignments not used", 12, 1, 3, 1, 0, true},
  };
  // Both switches are written on every pass, so no case inherits the previous one's settings.
  for (const Case& c : cases) {
    t->settings.Set(setting::kSexes, c.sexes);
    t->settings.Set(setting::kAlignments, c.alignments);
    ClassCandidate candidate;
    candidate.abilities.fill(10);  // ability 7 below its minimum, but switched off
    candidate.abilities[0] = c.strength;
    candidate.sex = c.sex;
    candidate.alignment = c.alignment;
    EXPECT_EQ(ClassOpen(*t, candidate, 4), c.open) << c.name;
  }

  // Taking the slot out of use refuses even a candidate with every ability at 20 and the allowed
  // sex.
  t->classes.Set(4, class_field::kInUse, 0);
  ClassCandidate strong;
  strong.abilities.fill(20);
  strong.sex = 1;
  EXPECT_FALSE(ClassOpen(*t, strong, 4)) << "a slot not in use";

  WriteBlankClassSlot(*t, 0);
  // Character 3 is made in class 0, the slot the class change is asked to enter next.
  MakeCharacter(*t, 3, 0, 0, 0, 0);
  EXPECT_FALSE(ClassChangeOpen(*t, 3, 0)) << "a class change refuses the character's own slot";
  WriteBlankClassSlot(*t, 1);
  // A different blank slot is accepted for the same character.
  EXPECT_TRUE(ClassChangeOpen(*t, 3, 1));
}

TEST(ClassRules, MaximaSpellLevelsExperienceAndRetirement) {
  auto t = NewTables();
  t->races.Set(2, race_field::BaseAbility(4), 14);
  t->settings.Set(setting::kNormalAbilityMaximum, 20);
  t->settings.Set(setting::kSpecialAbilityMaximum, 55);
  // Without the race-based flag the answer is the normal maximum of 20. With it, the sum starts
  // from race 2's base of 14 instead and comes to 14 + 5 + 1 = 20 here.
  EXPECT_EQ(AbilityMaximum(*t, 2, 4, false, 1), 20);
  EXPECT_EQ(AbilityMaximum(*t, 2, 4, true, 1), 14 + 5 + 1);

  // The level reached is start + (spell level - 1) x interval: 1 + 2 x 2 = 5, and 3 + 1 x 1 = 4
  // once the interval of 0 is raised to 1.
  EXPECT_EQ(SpellLevelReachedAt(1, 2, 3), 5);
  EXPECT_EQ(SpellLevelReachedAt(3, 0, 2), 4) << "an interval of 0 counts as 1";
  EXPECT_EQ(SpellLevelReachedAt(0, 1, 1), 0);
  // Class 5's magic start level of 3 puts spell level 1 at character level 3, and the scenario top
  // of 4 caps what level 40 would otherwise reach.
  t->classes.Set(5, class_field::kMagicStartLevel, 3);
  t->settings.Set(setting::kMagicSpellTop, 4);
  EXPECT_EQ(LearnableSpellLevel(*t, 5, 1, 2), 0);
  EXPECT_EQ(LearnableSpellLevel(*t, 5, 1, 3), 1);
  EXPECT_EQ(LearnableSpellLevel(*t, 5, 1, 40), 4) << "capped by the scenario's top level";
  EXPECT_EQ(LearnableSpellLevel(*t, 5, 0, 40), 0) << "no start level for the holy school";

  // Each level from 2 to 16 doubles the one before, giving 1000 x 2^14 = 16,384,000 at level 16.
  // Level 17, past the 15 passed in, adds only half that, 8,192,000, for 24,576,000.
  EXPECT_EQ(ExperienceForLevel(1000, 2, 15, 2), 1000);
  EXPECT_EQ(ExperienceForLevel(1000, 2, 15, 3), 2000);
  EXPECT_EQ(ExperienceForLevel(1000, 2, 15, 16), 16384000);
  EXPECT_EQ(ExperienceForLevel(1000, 2, 15, 17), 24576000);

  // With age = INT((field + 32000) / 365) + 15, 25 x 365 days is age 40, equal to race 1's life
  // span of 40 but not past it. 26 x 365 days is age 41 and retires, until the no-aging setting
  // stops retirement.
  t->races.Set(1, race_field::kLifeSpan, 40);
  EXPECT_FALSE(RetiresOfAge(*t, static_cast<Number>(-32000 + 25 * 365), 1)) << "aged 40";
  EXPECT_TRUE(RetiresOfAge(*t, static_cast<Number>(-32000 + 26 * 365), 1)) << "aged 41";
  t->settings.Set(setting::kNoAging, 1);
  EXPECT_FALSE(RetiresOfAge(*t, static_cast<Number>(-32000 + 26 * 365), 1));
}

// Age = INT((field + 32000) / 365) + 15, the sum rounded to single precision before the
// division: past 2^24 days an odd sum goes to the even neighbour, up or down.
TEST(ClassRules, AgeInYearsRoundsTheDaysFirst) {
  // Traced: a field of 0 gives 32000 / 365 = 87.7, so 87 + 15 = 102. A field of -40000 gives -8000
  // / 365 = -21.9, floored to -22, so -7.
  struct Case {
    Number field;
    int years;
  };
  // 16,777,225 is exactly 365 x 45,965, but rounding to 16,777,224 lands just under it, giving
  // 45,964 + 15 = 45,979. 16,778,320 is exactly 365 x 45,968, so rounding up from 16,778,319 gives
  // 45,983 rather than 45,982.
  const Case cases[] = {
      {-32000, 15},
      {-32000 + 364, 15},
      {-32000 + 365, 16},
      {0, 102},
      {-40000, -7},       // below the youngest age the floor goes down
      {16745225, 45979},  // 16,777,225 days become 16,777,224
      {16746319, 45983},  // 16,778,319 days become 16,778,320
  };
  for (const Case& c : cases) EXPECT_EQ(AgeInYears(c.field), c.years) << c.field;
}

// Bases, settings, start levels, ages and spell charges of a hand-edited file may each take 32
// bits, and what the rules make of them is never a wrapped value: a race-based maximum or a
// spell level's character level beyond 32 bits is the largest (or smallest) whole number, which
// every ability and level stays below (or above), and an age or a purse's charges beyond them
// the number error 6.
TEST(ClassRules, SumsPastThirtyTwoBitsAreNeverWrapped) {
  auto t = NewTables();
  t->races.Cell(2, 5) = 2000000000;  // the base of ability 4
  t->settings.Cell(setting::kSpecialAbilityMaximum.cell) = 2000000000;
  // A base of 2,000,000,000 and a special maximum of 2,000,000,000 add up far past 2^31 - 1, so
  // the maximum saturates at the largest int.
  EXPECT_EQ(AbilityMaximum(*t, 2, 4, true, 1), std::numeric_limits<int>::max());
  // An age of 1e30 days has no 32-bit whole number of years, so the conversion raises the number
  // error.
  RaisedText(err::kOverflow, [&] { (void)AgeInYears(1e30f); }, "an age of 1e30 days");

  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  struct Reached {
    int start, interval, spell_level, level;
  };
  // The first start plus 200 passes 2,147,483,647 and saturates. With the interval raised to 1,
  // level 9 sits at 2,147,483,520 + 8 = 2,147,483,528, which still fits. Spell level -1 counts
  // back two intervals: 1,000,000,000 - 4,294,967,040 falls below the least int.
  const Reached reached[] = {
      {2147483520, 200, 2, kMost},                // the largest start a whole field holds
      {1, 2147483520, 9, kMost},                  // eight of the largest interval
      {2147483520, 1, 1, 2147483520},             // level 1 at the start itself
      {2147483520, -2147483648, 9, 2147483528},   // an interval below 1 counts as 1
      {1000000000, 2147483520, -1, kLeast},       // a spell level below 1 counts back
  };
  for (const Reached& r : reached) {
    EXPECT_EQ(SpellLevelReachedAt(r.start, r.interval, r.spell_level), r.level)
        << r.start << " + (" << r.spell_level << " - 1) x " << r.interval;
  }

  struct Charges {
    std::int32_t charges;
    int level, count;
    std::int32_t after;  // 0: the number error
  };
  // Level L is the 10^(L-1) digit of the purse, so level 1 turns the units 7 of 2,147,483,647 into
  // 0. Level 9's digit there is 1, and making it 9 gives 2,947,483,647, past 32 bits. In
  // 2,047,483,647 that digit is 0, and making it 2 reaches 2,247,483,647, also past. In
  // -2,147,483,648 the digit is -1, so setting 9 adds 1,000,000,000.
  const Charges charges[] = {
      {2147483647, 9, 1, 2147483647},    // the level's digit as it stands
      {2147483647, 1, 0, 2147483640},
      {-2147483648, 9, 9, -1147483648},  // a negative purse's digit is negative
      {2147483647, 9, 9, 0},
      {2047483647, 9, 2, 0},
  };
  for (const Charges& c : charges) {
    if (c.after != 0) {
      EXPECT_EQ(WithChargesAt(c.charges, c.level, c.count), c.after) << c.charges;
    } else {
      RaisedText(err::kOverflow, [&] { (void)WithChargesAt(c.charges, c.level, c.count); },
                 "charges past 32 bits");
    }
  }
}

TEST(ClassRules, NightVisionCountsAbleMembersOnly) {
  auto t = NewTables();
  // Race 1 sees at 2 and race 2 at 1. Characters 0 and 6 take those races in turn.
  t->races.Set(1, race_field::kNightVision, 2);
  t->races.Set(2, race_field::kNightVision, 1);
  MakeCharacter(*t, 0, 0, 0, 1, 0);
  MakeCharacter(*t, 6, 0, 0, 2, 0);
  t->characters.Set(0, character_field::kStatus, status::kDead);
  t->party.Set(party_field::kSize, 2);
  SetMemberRecord(t->party, 1, 0);
  SetMemberRecord(t->party, 2, 6);
  // With character 0 dead only character 6 counts, giving 1. Once status 1001 lets character 0
  // count again the result is 2, the larger value rather than the sum 3.
  EXPECT_EQ(PartyNightVision(*t), 1);
  t->characters.Set(0, character_field::kStatus, 1001);
  EXPECT_EQ(PartyNightVision(*t), 2);
}

TEST(ItemRules, CarryAndUsability) {
  auto t = NewTables();
  WriteBlankItem(*t, 20);
  t->items.Set(20, item::kType, item_type::kWeapon);
  MakeCharacter(*t, 0, 0, 3, 0, 0);
  // Item 20 is coded once as carried and once as equipped, so paired checks differ only in how it
  // is held.
  const Number carried = slot_code::Make(20, slot_code::kCarried, true);
  const Number equipped = slot_code::Make(20, slot_code::kEquipped, true);

  // A blank item works when carried only for its spell resistance and its hit-point change.
  EXPECT_TRUE(ItemEffectWorks(*t, carried, CarryEffect::kSpellResist));
  EXPECT_TRUE(ItemEffectWorks(*t, carried, CarryEffect::kHitPointsPerStep));
  EXPECT_FALSE(ItemEffectWorks(*t, carried, CarryEffect::kFireResist));
  // Equipping the item makes fire resistance work with no carry bit set.
  EXPECT_TRUE(ItemEffectWorks(*t, equipped, CarryEffect::kFireResist));
  // The mask 12 (bits 2 and 3) turns fire resistance on for the carried item and switches spell
  // resistance off.
  t->items.Set(20, item::kCarryEffects, 1 << 3 | 1 << 2);
  EXPECT_TRUE(ItemEffectWorks(*t, carried, CarryEffect::kFireResist));
  EXPECT_FALSE(ItemEffectWorks(*t, carried, CarryEffect::kSpellResist));

  t->items.Set(20, item::kCarryEffects, 0);
  // With a mask of 0, a carried-type item has effects while carried, yet the breath-reduction
  // check still refuses.
  t->items.Set(20, item::kType, item_type::kCarried);
  EXPECT_TRUE(ItemEffectWorks(*t, carried, CarryEffect::kPoisonResist)) << "a carried-type item";
  EXPECT_FALSE(ItemBreathReductionWorks(*t, carried, CarryEffect::kPoisonResist))
      << "breath reductions need the carry bit even for a carried-type item";

  // Restriction 1 against character 0's alignment 3 refuses only once the alignments setting is
  // on.
  t->items.Set(20, item::kAlignmentRestriction, 1);  // good only
  EXPECT_TRUE(ItemUsable(*t, 0, carried, CarryEffect::kProtect)) << "alignments not used";
  t->settings.Set(setting::kAlignments, 1);
  EXPECT_FALSE(ItemUsable(*t, 0, carried, CarryEffect::kProtect));
}

TEST(ItemRules, EquipRule) {
  auto t = NewTables();
  // The no-races setting is cleared before the race bits below are tried.
  t->settings.Set(setting::kNoRaces, 0);
  t->races.Set(3, race_field::kLifeSpan, 80);
  WriteBlankItem(*t, 30);
  MakeCharacter(*t, 0, 2, 3, 3, 1);  // class 2, evil, race 3, female

  struct Case {
    const char* name;
    int type, alignment_restriction, sex_restriction, race_bits, outcome, cursed, class_bar;
    int alignments, sexes, free_hands;
    EquipVerdict verdict;
  };
  using enum EquipVerdict;
  // For hands, type 8 needs both free hands, types 0 and 3 need one, type 2 needs none, and type 6
  // is refused regardless. A broken alignment restriction curses on outcome 0 and refuses on bit
  // 0. Broken sex and race restrictions refuse on 0 and curse on bits 1 and 2 (values 2 and 4).
  // Race bits 8 and 4 name races 3 and 2, and only the wearer's race 3 is refused.
  const Case cases[] = {
      {"blank large weapon", 8, 0, 0, 0, 0, 0, 0, 0, 0, 2, kAllowed},
      {"large weapon, one hand free", 8, 0, 0, 0, 0, 0, 0, 0, 0, 1, kRefused},
      {"weapon, one hand free", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, kAllowed},
      {"shield, no hand free", 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, kRefused},
      {"helmet, no hand free", 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, kAllowed},
      {"carried-type item", 6, 0, 0, 0, 0, 0, 0, 0, 0, 2, kRefused},
      {"class barred", 1, 0, 0, 0, 0, 0, 1, 0, 0, 2, kRefused},
      {"cursed", 1, 0, 0, 0, 0, 1, 0, 0, 0, 2, kAllowedCursing},
      {"good only, evil wearer, outcome 0 curses", 1, 1, 0, 0, 0, 0, 0, 1, 0, 2, kAllowedCursing},
      {"good only, outcome bit 0 refuses", 1, 1, 0, 0, 1, 0, 0, 1, 0, 2, kRefused},
      {"good only, alignments off", 1, 1, 0, 0, 1, 0, 0, 0, 0, 2, kAllowed},
      {"male only, female wearer, outcome 0 refuses", 1, 0, 1, 0, 0, 0, 0, 0, 1, 2, kRefused},
      {"male only, outcome bit 1 curses", 1, 0, 1, 0, 2, 0, 0, 0, 1, 2, kAllowedCursing},
      {"female only, female wearer", 1, 0, 2, 0, 0, 0, 0, 0, 1, 2, kAllowed},
      {"race 3 barred, outcome 0 refuses", 1, 0, 0, 8, 0, 0, 0, 0, 0, 2, kRefused},
      {"race 3 barred, outcome bit 2 curses", 1, 0, 0, 8, 4, 0, 0, 0, 0, 2, kAllowedCursing},
      {"race 2 barred only", 1, 0, 0, 4, 0, 0, 0, 0, 0, 2, kAllowed},
  };
  // Every item field and both switches are rewritten for each case, so nothing carries over
  // between cases.
  for (const Case& c : cases) {
    t->items.Set(30, item::kType, c.type);
    t->items.Set(30, item::kAlignmentRestriction, c.alignment_restriction);
    t->items.Set(30, item::kSexRestriction, c.sex_restriction);
    t->items.Set(30, item::kRaceEquipBits, c.race_bits);
    t->items.Set(30, item::kEquipRestrictionOutcome, c.outcome);
    t->items.Set(30, item::kCursed, c.cursed);
    SetClassBarredFromItem(t->items, 30, 2, c.class_bar != 0);
    t->settings.Set(setting::kAlignments, c.alignments);
    t->settings.Set(setting::kSexes, c.sexes);
    EXPECT_EQ(EquipRule(*t, 0, 30, c.free_hands), c.verdict) << c.name;
  }
  EXPECT_EQ(EquipRule(*t, 0, kBrokenItem, 2), kRefused) << "the broken item";

  // Hands: race 3 holds two; an equipped weapon takes one, an equipped shield the other.
  WriteBlankItem(*t, 31);
  t->items.Set(31, item::kType, item_type::kShield);
  t->items.Set(30, item::kType, item_type::kWeapon);
  // With nothing held, race 3 has both hands free. The equipped weapon then takes one, while the
  // carried shield takes none.
  EXPECT_EQ(FreeHands(*t, 0), 2);
  AddItemToSlots(*t, 0, slot_code::Make(30, slot_code::kEquipped, true));
  AddItemToSlots(*t, 0, slot_code::Make(31, slot_code::kCarried, true));
  EXPECT_EQ(FreeHands(*t, 0), 1);
  // Writing the code 12031 straight into slot 2 leaves no hand free.
  t->characters.Set(0, character_field::ItemSlot(2), 12031);
  EXPECT_EQ(FreeHands(*t, 0), 0);
}

TEST(SpellRules, RestrictionsAndMiracles) {
  // Restriction 6 is open to fixed monsters but not to characters. Restriction 5 admits ordinary
  // monsters and 4 does not.
  EXPECT_TRUE(CharactersMayUse(0));
  EXPECT_FALSE(CharactersMayUse(6));
  EXPECT_TRUE(FixedMonstersMayUse(6));
  EXPECT_TRUE(OrdinaryMonstersMayUse(5));
  EXPECT_FALSE(OrdinaryMonstersMayUse(4));
  // Rows up to 40 are school 0 and 41 onward school 1. Extension row 85 reads as school 0 and row
  // 95 as school 1.
  EXPECT_EQ(SpellSchool(40), 0);
  EXPECT_EQ(SpellSchool(41), 1);
  EXPECT_EQ(SpellSchool(85), 0);
  EXPECT_EQ(SpellSchool(95), 1);

  // Keys run from 'A' at 10 to 'J' at 19. 36 and 38 give '^' and '\\', not the codes that follow
  // in order.
  EXPECT_EQ(MiracleKey(10), 'A');
  EXPECT_EQ(MiracleKey(19), 'J');
  EXPECT_EQ(MiracleKey(36), '^');
  EXPECT_EQ(MiracleKey(38), '\\');
  EXPECT_FALSE(MiracleAllowedForItem(6));
  EXPECT_TRUE(MiracleAllowedForItem(7));
  EXPECT_TRUE(MiracleIdleInTown(9));

  auto t = NewTables();
  // Slot 5 is blanked and so not in use, which refuses miracle 24 until the slot is switched on.
  WriteBlankClassSlot(*t, 5);
  EXPECT_TRUE(MiracleUsable(*t, 14));
  t->settings.Set(setting::AbilityInUseField(3), 0);
  EXPECT_FALSE(MiracleUsable(*t, 14)) << "ability 3 not in use";
  EXPECT_FALSE(MiracleUsable(*t, 24)) << "class slot 5 not in use";
  t->classes.Set(5, class_field::kInUse, 1);
  EXPECT_TRUE(MiracleUsable(*t, 24));
  EXPECT_TRUE(MiracleUsable(*t, 35)) << "slot 5 has two skills";
  EXPECT_FALSE(MiracleUsable(*t, 36));
  t->settings.Set(setting::kNoClassChange, 1);
  EXPECT_TRUE(MiracleUsable(*t, 24)) << "drawn all the same; the class change then does nothing";
  t->settings.Set(setting::kSpellLineages, 2);
  EXPECT_TRUE(MiracleUsable(*t, 24)) << "only a lineage setting of 1 divides the spells";
  t->settings.Set(setting::kSpellLineages, 1);
  EXPECT_FALSE(MiracleUsable(*t, 24)) << "no class miracles with lineages";
  EXPECT_TRUE(MiracleUsable(*t, 10));
}

TEST(TreasureRules, TrapsGroupsTeleportsAndCounts) {
  auto t = NewTables();
  WriteBlankTreasureTables(*t);
  EXPECT_TRUE(ChestTrapAllowed(*t, 20, kNoTrap)) << "the blank row allows no trap";
  // Trap 6 needs both the rank's allowance and its own adoption flag. Trap 5 has neither.
  t->treasure_ranks.Set(20, treasure::TrapAllowed(6), 1);
  EXPECT_FALSE(ChestTrapAllowed(*t, 20, 6)) << "trap 6 not adopted";
  t->chest_traps.Set(6, chest_trap::kAdopted, 1);
  EXPECT_TRUE(ChestTrapAllowed(*t, 20, 6));
  EXPECT_FALSE(ChestTrapAllowed(*t, 20, 5));
  EXPECT_EQ(t->treasure_ranks.Cell(20, 10), 1000);

  // Floor 5 reads row 4, one digit per category from the units up. Category 2's digit of 0 is
  // replaced by category 1's 3, category 4 yields 4 here, and floor 6's zero row gives 1 for
  // category 2.
  t->floor_encounters.Cell(4, 0) = 203;  // category 1: 3, category 2: 0, category 3: 2
  EXPECT_EQ(GroupLimit(*t, 5, 1), 3);
  EXPECT_EQ(GroupLimit(*t, 5, 2), 3) << "a 0 takes category 1's digit";
  EXPECT_EQ(GroupLimit(*t, 5, 3), 2);
  EXPECT_EQ(GroupLimit(*t, 5, 4), 4);
  t->floor_encounters.Cell(5, 0) = 0;
  EXPECT_EQ(GroupLimit(*t, 6, 2), 1);

  MakeCharacter(*t, 0, 0, 3, 0, 0);
  t->party.Set(party_field::kSize, 1);
  SetMemberRecord(t->party, 1, 0);
  // Floor 9's rules sit in row 8. The sole member, character 0, has alignment 3, which rule 4 bars
  // and rule 5 admits. The teleport block then refuses whatever the alignment rule says.
  t->floor_access_rules.Set(8, floor_access::kAlignmentRule, 4);
  EXPECT_FALSE(FloorAdmitsTeleport(*t, 9)) << "good and neutral only bars an evil member";
  t->floor_access_rules.Set(8, floor_access::kAlignmentRule, 5);
  EXPECT_TRUE(FloorAdmitsTeleport(*t, 9));
  t->floor_access_rules.Set(8, floor_access::kTeleportBlocked, 1);
  EXPECT_FALSE(FloorAdmitsTeleport(*t, 9));

  // Rows 3, 4 and 85 are all school 0, but only 3 and 85 count, since row 4's learn rate of 0
  // makes it an items-only spell. School 1 counts row 95.
  t->spells.Cell(3, 0) = 1501;   // in use, learn rate 50
  t->spells.Cell(4, 0) = 1;      // in use, learn rate 0: items only
  t->spells.Cell(85, 0) = 1001;  // an extension row counts with the first school
  t->spells.Cell(95, 0) = 1001;
  EXPECT_EQ(CountSpellsInUse(t->spells, 0), 2);
  EXPECT_EQ(CountSpellsInUse(t->spells, 1), 1);

  // The default is written into three settings at once: highest 30, fewest 3 and ease 5.
  ApplyBonusPointDefault(t->settings);
  EXPECT_EQ(t->settings.Get(setting::kBonusHighest), 30);
  EXPECT_EQ(t->settings.Get(setting::kBonusFewest), 3);
  EXPECT_EQ(t->settings.Get(setting::kBonusEase), 5);
}

TEST(BadData, IndicesAndCodesThatNameNothingAreRefused) {
  auto t = NewTables();
  // Each access must raise the bad-data error, and the error text must hold at least one digit.
  const auto expect_bad = [](auto&& access, const char* what) {
    const std::string text = RaisedText(err::kBadData, access, what);
    EXPECT_NE(text.find_first_of("0123456789"), std::string::npos) << what;
  };
  FillAttackPatterns(*t);
  expect_bad([&] { (void)t->monsters.Get(360, monster::kKind); }, "monster row 360");
  expect_bad([&] { (void)t->items.Get(-1, item::kType); }, "item -1");
  expect_bad([&] { (void)AttackPatternWeight(*t, 28, ActionKind::kSpell); }, "attack pattern 28");
  expect_bad([&] { (void)Hands(*t, 8); }, "race 8");
  expect_bad([&] { (void)t->dungeon.Floor(31); }, "floor 31");
  expect_bad([&] { (void)t->map_cells.Cell(20, 0, 0); }, "x 20");
  expect_bad([&] { (void)ProtectsAgainstKind(t->items, 3, 15); }, "monster kind 15");
  expect_bad([&] { SetSpellKnown(t->characters, 0, 81, true); }, "known spell 81");
  expect_bad([&] { (void)LevelUpHitPointModifier(*t, 241); }, "modifier row past the table");
  expect_bad([&] { (void)CharactersMayUse(7); }, "spell restriction 7");

  // Counts in the settings are checked when they are read, so twelve item slots and 31 floors are
  // both refused.
  t->settings.Set(setting::kItemSlots, 12);
  expect_bad([&] { (void)ItemSlotCount(t->settings); }, "twelve item slots");
  t->settings.Set(setting::kFloors, 31);
  expect_bad([&] { (void)FloorCount(t->settings); }, "31 floors");

  t->party.Set(party_field::kSize, 1);
  // The first member's record is written raw as 21 and refused when it is read back.
  t->party.Cell(1) = 21;
  expect_bad([&] { (void)MemberRecord(t->party, 1); }, "member number 21");
  t->party.Set(party_field::kSize, 9);
  expect_bad([&] { (void)PartySize(t->party); }, "party of nine");

  MakeCharacter(*t, 0, 0, 0, 0, 0);
  // Class 15 reaches the refusal through EquipRule, which looks up the wearer's class slot.
  t->characters.Set(0, character_field::kClass, 15);
  WriteBlankItem(*t, 40);
  expect_bad([&] { (void)EquipRule(*t, 0, 40, 2); }, "class slot 15");

  // Reading extension spell 90 returns false, whereas setting spell 81 above is refused.
  EXPECT_FALSE(SpellKnown(t->characters, 0, 90)) << "extension spells are never known";
}

}  // namespace
}  // namespace tavro
