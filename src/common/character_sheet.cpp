// LOOK: the full sheet of one roster character.
#include "common/character_sheet.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "common/grid_text.hpp"
#include "common/item_lists.hpp"
#include "common/level_experience.hpp"
#include "common/party_lines.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kYellowText = 6;
constexpr int kWhiteText = 7;
// Up to this level the experience still needed for the next level is shown.
constexpr int kHighestLevelWithNext = 998;
// Kill counts above this are shown as "GREAT".
constexpr int kMostKillsShown = 30000;

// Groups the references and the character's record and party position that each write helper needs
// for one LOOK call.
struct Sheet {
  Game& game;
  platform::Screen& screen;
  const ScenarioTables& tables;
  int record;
  int position;  // 0 when the character is not in the party

  int Field(const CharacterField& f) const { return tables.characters.Get(record, f); }
  const std::string& Term(int element) const {
    return game.state.terms[static_cast<std::size_t>(element)];
  }
  const std::string& Status(int element) const { return StatusName(game, element); }
  int Setting(int element) const { return ToInteger(tables.settings.Cell(element)); }
};

// Nothing is shown for the lost. A party member is in the labyrinth when the party's floor-facing
// field is 100 or more, and otherwise in town. A non-member is shown in town only while its level
// cell is below 1000.
void WritePlace(const Sheet& s) {
  if (s.Field(character_field::kStatus) == status::kLost) return;
  const bool in_labyrinth = s.tables.party.Get(party_field::kFloorFacing) >= 100;
  std::string place;
  if (s.position > 0 && in_labyrinth) {
    place = s.Term(term::kLabyrinth) + "内";
  } else if (s.position > 0 ||
             s.tables.characters.Cell(s.record, character_field::kLevel.cell) < 1000) {
    place = s.Term(term::kTown) + "にいる";
  }
  if (!place.empty()) PrintAt(s.screen, 57, 0, place);
}

void WriteLineages(const Sheet& s) {
  if (s.Setting(setting::kSpellLineages.cell) == 0) return;
  const int cls = s.Field(character_field::kClass);
  const bool holy = s.tables.classes.Get(cls, class_field::kHolySkill) != 0;
  const bool magic = s.tables.classes.Get(cls, class_field::kMagicSkill) != 0;
  if (!holy && !magic) return;
  // Digit 3 carries the holy lineage, plus 4 when the magic lineage is shared; digit 4 carries the
  // magic lineage. For example, t=5 shows holy "2" and magic "共", while t=2 and m=0 show holy "3"
  // and magic "1".
  const int t = s.Field(character_field::kLineageDigit3);
  const int m = s.Field(character_field::kLineageDigit4);
  PrintAt(s.screen, 24, 1, "系統");
  if (holy) {
    const int lineage = t >= 4 ? t - 4 : t;
    // With both skills, holy stands at 29 and magic at 35; a single skill stands at 31.
    PrintAt(s.screen, magic ? 29 : 31, 1,
            lineage == 3 ? std::string("共") : NumberField(lineage + 1, 1));
  }
  if (magic) {
    PrintAt(s.screen, holy ? 35 : 31, 1,
            CutName(s.Term(term::kMagicSpells), 2) + " " +
                (t >= 4 ? std::string("共") : NumberField(m + 1, 1)));
  }
}

void WriteIdentity(const Sheet& s) {
  PrintAt(s.screen, 1, 1,
          s.Term(term::kClass) + "  " + s.tables.class_names.At(s.Field(character_field::kClass)));
  WriteLineages(s);
  if (s.Setting(setting::kAlignments.cell) == 1) {
    const auto& names = s.game.state.names.alignment_names;
    // The alignment is checked against the name list's range before it is used as an index.
    const int alignment = CheckedIndex(s.Field(character_field::kAlignment), 0,
                                       static_cast<int>(names.size()) - 1, "alignment");
    PrintAt(s.screen, 41, 1, "性格  " + names[static_cast<std::size_t>(alignment)]);
  }
  if (s.Setting(setting::kNoRaces.cell) == 0) {
    PrintAt(s.screen, 52, 1, s.Term(term::kRace));
    PrintAt(s.screen, 58, 1, s.tables.race_names.At(s.Field(character_field::kRace)));
  }
  if (s.Setting(setting::kSexes.cell) == 1) {
    PrintAt(s.screen, 71, 1,
            std::string("性別  ") + (s.Field(character_field::kSex) == 1 ? "Ｆ" : "Ｍ"));
  }
}

void WriteLevelAndHitPoints(const Sheet& s) {
  PrintAt(s.screen, 1, 2,
          s.Term(term::kLevel) + "  " + NumberField(s.Field(character_field::kLevel), 4));
  PrintAt(s.screen, 21, 2, s.Term(term::kHitPoints));
  PrintAt(s.screen, 27, 2, NumberField(s.Field(character_field::kHitPoints), 5) + " /");
  PrintAt(s.screen, 34, 2, PlainNumberText(s.Field(character_field::kMaxHitPoints)));
  // The age in years is the days field plus 32000, divided by 365, then plus 15. For example, a
  // cell of 333 gives 32333/365 = 88.58, which becomes 88, so 103 is shown.
  if (s.tables.settings.Get(setting::kNoAging) != 1) {
    // A number: a field of a hand-edited file may lie within 32,000 of the 32-bit limit.
    const double days =
        StoreInteger(s.tables.characters.Cell(s.record, character_field::kAgeDays.cell)) + 32000.0;
    PrintAt(s.screen, 49, 2, "年齢　" + PlainNumberText(Int(days / 365.0) + 15));
  }
}

// Writes the condition; false for the dead, souls and the lost, whose armour class is not shown.
bool WriteCondition(const Sheet& s) {
  const int status = s.Field(character_field::kStatus);
  if (const int name = DeathConditionName(status); name != 0) {
    PrintAt(s.screen, 73, 0, s.Status(name));
    return false;
  }
  // Digit 3 of the status marks poison and digit 2 marks paralysis. When poisoned, poison takes
  // column 73 and any second condition moves to 63; with petrification or paralysis, poison is
  // also written at 59.
  const bool poisoned = DigitField(status, 3, 1) == 1;
  int column = 73;
  if (poisoned) {
    PrintAt(s.screen, 73, 0, s.Status(status_name::kPoisoned));
    column = 63;
  }
  int second = 0;
  if (status >= status::kPetrified) {
    second = status_name::kPetrified;
  } else if (DigitField(status, 2, 1) == 1) {
    second = status_name::kParalysed;
  } else if (status == status::kWell) {
    second = status_name::kWell;
  }
  if (second != 0) PrintAt(s.screen, column, 0, s.Status(second));
  if (poisoned && (second == status_name::kPetrified || second == status_name::kParalysed)) {
    PrintAt(s.screen, 59, 0, s.Status(status_name::kPoisoned));
  }
  return true;
}

void WriteArmourClass(const Sheet& s) {
  const auto& t = s.tables;
  const int slots = ItemSlotCount(t.settings);
  // Starts at 10 and adds each plainly equipped item's change.
  int armour_class = 10;
  bool wearing = false;
  int gains = 0;
  int losses = 0;
  for (int slot = 1; slot <= slots; ++slot) {
    const Number code = t.characters.Cell(s.record, character_field::ItemSlot(slot).cell);
    const int item = slot_code::Item(code);
    // Only a plainly equipped item counts; a cursed one (digit 2) does not.
    if (slot_code::Held(code) == slot_code::kEquipped) {
      armour_class += t.items.Get(item, item::kArmourClassChange);
      wearing = true;
    }
    // Hit points per step are summed from the item in every slot, equipped or not.
    const int regeneration = t.items.Get(item, item::kHitPointsPerStep);
    if (regeneration > 0) gains += regeneration;
    if (regeneration < 0) losses += regeneration;
  }
  const int cls = s.Field(character_field::kClass);
  const int divisor = t.settings.Get(setting::kUnarmouredStep);
  // An unarmoured class with both the combat and thief skills gets 8 minus level/divisor instead;
  // for example, level 12 with divisor 5 gives 6.
  if (!wearing && t.classes.Get(cls, class_field::kCombatSkill) == 1 &&
      t.classes.Get(cls, class_field::kThiefSkill) == 1 && divisor > 0) {
    armour_class =
        8 - static_cast<int>(Int(s.Field(character_field::kLevel) / static_cast<double>(divisor)));
  }
  // Looking at a party member also writes this value into that member's battle row.
  if (s.position > 0) {
    s.game.state.battle_members.At(s.position - 1, battle_field::kArmourClass) =
        static_cast<Number>(armour_class);
  }
  // A file's protection may lie anywhere in 32 bits: the difference is the game's, in single
  // precision.
  PrintAt(s.screen, 65, 2,
          s.Term(term::kArmourClass) + "  " +
              PlainNumberText(static_cast<double>(armour_class) - s.Field(character_field::kProtection)));
  const int trend = gains + losses;
  // The sign overwrites the first column of the hit-point field, so it must be written after
  // WriteLevelAndHitPoints.
  if (trend != 0) PrintAt(s.screen, 27, 2, trend < 0 ? "-" : "+");
}

// Abilities not in use are skipped without taking a place: j counts only those shown, 9 columns
// each. Stored values go on row 3, and a member's effective values go in brackets on row 4.
void WriteAbilities(const Sheet& s) {
  const auto& names = s.game.state.names.ability_names;
  int j = 0;
  for (int a = 0; a < kAbilityCount; ++a) {
    if (s.tables.settings.Cell(setting::AbilityInUseField(a).cell) == 0) continue;
    PrintAt(s.screen, 9 * j + 2, 3, names[static_cast<std::size_t>(a)]);
    if (s.position > 0) {
      const Number effective =
          s.game.state.battle_members.At(s.position - 1, battle_field::kAbilities + a);
      PrintAt(s.screen, 9 * j + 6, 4, "(" + NumberField(effective, 2) + ")");
    }
    PrintAt(s.screen, 9 * j + 7, 3,
            NumberField(StoredAbility(s.tables.characters, s.record, a), 2));
    ++j;
  }
}

void WriteExperienceAndGold(const Sheet& s) {
  // LVCALC runs before the next-level entry of exp_pool is read below.
  LVCALC(s.game);
  const std::int32_t experience = s.tables.purse.At(s.record, purse::kExperience);
  std::string text = s.Term(term::kExperience) + WholeNumberText(experience);
  if (s.Field(character_field::kLevel) <= kHighestLevelWithNext) {
    const std::int32_t needed = s.game.state.exp_pool[exp_pool::kNextLevel];
    // For example, 1500 needed with 1200 experience shows "(300)"; once experience reaches the
    // need, "Level Up 可" is shown instead.
    text +=
        needed > experience
            ? "(" + PlainNumberText(static_cast<double>(needed) - experience, Precision::kDisplay) +
                  ")"
            : std::string("(Level Up 可)");
  }
  PrintAt(s.screen, 1, 5, text);
  PrintAt(s.screen, 36, 5,
          s.Term(term::kGold) + WholeNumberText(s.tables.purse.At(s.record, purse::kGold)));
  const int kills = s.Field(character_field::kKills);
  PrintAt(s.screen, 55, 5,
          "倒した" + s.Term(term::kMonster) +
              (kills <= kMostKillsShown ? PlainNumberText(kills) : std::string("GREAT")));
}

void WriteSpellResources(const Sheet& s) {
  const auto& purse = s.tables.purse;
  // In spell-point mode only the two current/maximum totals are shown. Otherwise each level's
  // counts go in a column, with the current count on row 9, a slash on row 10 and the maximum on
  // row 11.
  if (SpellPointsMode(s.tables.settings)) {
    PrintAt(s.screen, 9, 10, s.Term(term::kSpellPoints));
    PrintAt(s.screen, 17, 10,
            WholeNumberText(purse.At(s.record, purse::kHolyCurrent)) + " / " +
                WholeNumberText(purse.At(s.record, purse::kHolyMaximum)));
    PrintAt(s.screen, 45, 10,
            WholeNumberText(purse.At(s.record, purse::kMagicCurrent)) + " / " +
                WholeNumberText(purse.At(s.record, purse::kMagicMaximum)));
    return;
  }
  PrintAt(s.screen, 37, 10, s.Term(term::kSpellPoints));
  const int holy_top = TopSpellLevel(s.tables.settings, 0);
  for (int school = 0; school < 2; ++school) {
    const int top = TopSpellLevel(s.tables.settings, school);
    // The holy digits stand right-aligned against the magic ones: 3 columns per missing level.
    const int shift = school == 0 ? 3 * (9 - holy_top) : 0;
    const std::int32_t current =
        purse.At(s.record, school == 0 ? purse::kHolyCurrent : purse::kMagicCurrent);
    const std::int32_t maximum =
        purse.At(s.record, school == 0 ? purse::kHolyMaximum : purse::kMagicMaximum);
    for (int level = 1; level <= top; ++level) {
      const int column = 2 + 41 * school + 4 * (level - 1) + shift;
      PrintAt(s.screen, column - 1, 9, PlainNumberText(ChargesAt(current, level)));
      PrintAt(s.screen, column, 10, "/");
      PrintAt(s.screen, column - 1, 11, PlainNumberText(ChargesAt(maximum, level)));
    }
  }
}

// A spell is listed only if it is in use, has a nonzero learn rate, has a level of at least 1, and
// the character knows it.
bool SpellListed(const Sheet& s, int spell) {
  const auto& spells = s.tables.spells;
  const int level = spells.Get(spell, spell::kLevel);
  return spells.Get(spell, spell::kInUse) != 0 && spells.Get(spell, spell::kLearnRate) != 0 &&
         level >= 1 && SpellKnown(s.tables.characters, s.record, spell);
}

// School s owns spells 40s+1 to 40s+40.
int ListedSpellCount(const Sheet& s, int school) {
  int count = 0;
  for (int spell = 40 * school + 1; spell <= 40 * school + 40; ++spell)
    count += SpellListed(s, spell) ? 1 : 0;
  return count;
}

void WriteKnownSpells(const Sheet& s) {
  const int most = std::max(ListedSpellCount(s, 0), ListedSpellCount(s, 1));
  // Column width follows the larger school's count: 27 or fewer gives 10, 36 or fewer gives 8,
  // otherwise 6.
  const int width = most <= 27 ? 10 : (most <= 36 ? 8 : 6);
  for (int school = 0; school < 2; ++school) {
    int slot = -1;
    for (int level = 1; level <= 9; ++level) {
      // Each level starts one slot on, so that levels stand apart and an empty one shows.
      ++slot;
      for (int spell = 40 * school + 1; spell <= 40 * school + 40; ++spell) {
        if (!SpellListed(s, spell) || s.tables.spells.Get(spell, spell::kLevel) != level) continue;
        // Each column holds 9 rows; for example, slot 11 in school 1 at width 10 lands at column
        // 50, row 14.
        PrintAt(s.screen, (slot / 9) * width + 40 * school, 12 + slot % 9,
                CutName(s.tables.spell_names.At(spell), width));
        ++slot;
      }
    }
  }
}

}  // namespace

void LOOK(Game& game) {
  const ScenarioTables& tables = game.state.tables;
  const int record = ToInteger(game.control(ca::kCurrentCharacter));
  // The party position is 0 for a character not in the party, and the helpers then skip the
  // battle-row values.
  Sheet s{game, game.screen(), tables, record, PartyPositionOf(tables.party, record)};

  s.screen.Clear();
  s.screen.SetTextColour(kWhiteText);
  PrintAt(s.screen, 5, 0, "Character  No. " + PlainNumberText(record + 1));
  PrintAt(s.screen, 31, 0, "Name   " + tables.character_names.At(record));
  s.screen.SetTextColour(kYellowText);
  WritePlace(s);
  WriteIdentity(s);
  WriteLevelAndHitPoints(s);
  // Armour class is computed and shown only when no death condition was written.
  if (WriteCondition(s)) WriteArmourClass(s);
  WriteAbilities(s);
  WriteExperienceAndGold(s);
  IHYJ(game);
  WriteSpellResources(s);
  WriteKnownSpells(s);
}

}  // namespace tavro
