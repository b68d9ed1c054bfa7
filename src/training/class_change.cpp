// The class change of the roster's management menu: the classes open to the character, and
// what the change costs by the scenario's rules.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/ability_pairs.hpp"
#include "magic/charge_recount.hpp"
#include "magic/sex_modifiers.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "training/class_eligibility.hpp"
#include "training/guild_parts.hpp"
#include "training/roster.hpp"

namespace tavro {

namespace {

using namespace guild_colour;

// Passed to the clock's Sleep while the refusal message stays up.
constexpr int kRefusalTime = 50;
constexpr ClickBox kBackBox{414, 385, 498, 425};
// The back-out result of PickClass; it equals kClassCount, so it cannot collide with a slot index.
constexpr int kBackOut = kClassCount;
// Values of setting::kClassChangeSpells: 0 forgets every spell, 1 keeps the spells and reworks the
// charges.
constexpr int kSpellsForgotten = 0;
constexpr int kSpellsKeptRecounted = 1;
// The kSpellPayment value under which charges are halved rather than recounted.
constexpr int kPointsMode = 2;
constexpr int kDaysPerYear = 365;
constexpr int kFirstSpellStock = 2;
// Spells 1-40 form the holy school and spells 41-80 the magic school, as kSchools' first_spell
// values give.
constexpr int kSpellsPerSchool = 40;

// Slot 0's box starts at pixel 162, text row 9, matching the label printed on row slot + 9.
int BoxTop(int slot) { return 18 * slot + 162; }

bool Available(const Game& game, int record, int slot) {
  return ClassSlotInUse(game.state.tables, slot) && ClassChangeOpen(game.state.tables, record, slot);
}

// The list of the slots in use; false when none is open to the character.
bool DrawClassList(Game& game, int record) {
  auto& screen = game.screen();
  const auto& t = game.state.tables;
  EraseArea(game, 1, 400, 639, 430);
  for (int row = 8; row <= 23; ++row) BlankRow(game, 0, row, 79);
  bool any = false;
  for (int v = 0; v < kClassCount; ++v) {
    if (!ClassSlotInUse(t, v)) continue;
    const bool available = Available(game, record, v);
    any = any || available;
    if (available) DrawFramedBox(screen, 96, BoxTop(v), 224, BoxTop(v) + 17);
    screen.SetTextColour(available ? kYellowText : kRedText);
    // Slots 0-8 are keyed 1-9 in the list; later slots show their ListKey.
    const std::string key = v < 9 ? JoinedNumberText(v + 1) + "   " : " " + ListKey(v) + "  ";
    PrintAt(screen, 9, v + 9, key + t.class_names.At(v));
  }
  // With no slot open, nothing more is drawn and the caller returns to the sheet without waiting
  // for input.
  if (!any) return false;
  DrawFramedBox(screen, kBackBox);
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 50, 22, "0    戻る");
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 39, 14, "新しい" + game.state.terms[term::kClass] + "は何にしますか ?");
  return true;
}

int PickClass(Game& game, int record) {
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    int slot = -1;
    if (answer.click) {
      const ClickAt click = LastClick(game);
      if (click.Within(kBackBox)) return kBackOut;
      // Clicks outside the box column are ignored; within it, a y from BoxTop to BoxTop + 17 picks
      // the slot.
      if (click.x < 96 || click.x > 224) continue;
      for (int v = 0; v < kClassCount; ++v) {
        if (click.y > BoxTop(v) - 1 && click.y < BoxTop(v) + 18) slot = v;
      }
    } else {
      if (answer.key == "0") return kBackOut;
      slot = ClassSlotOfKey(answer.key);
    }
    // An unused or closed slot is ignored and the wait repeats, so only a back-out or an available
    // slot ends the loop.
    if (slot >= 0 && Available(game, record, slot)) return slot;
  }
}

// One spell school. It holds its index into the saved learning abilities, its spell range, the
// ability that aids learning, the class fields for whether and from what level it casts, and its
// two purse elements.
struct School {
  int index;
  int first_spell;
  int ability;
  ClassField skill;
  ClassField start_level;
  int current, maximum;
};
// Holy learning uses ability 3 and magic learning uses ability 2.
constexpr std::array<School, 2> kSchools = {{
    {0, 1, 3, class_field::kHolySkill, class_field::kHolyStartLevel, purse::kHolyCurrent, purse::kHolyMaximum},
    {1, 1 + kSpellsPerSchool, 2, class_field::kMagicSkill, class_field::kMagicStartLevel, purse::kMagicCurrent,
     purse::kMagicMaximum},
}};

// The character's lineage in the school, 1-3, or 0 for common spells only.
int LineageOf(const ScenarioTables& t, int record, const School& school) {
  return school.index == 0 ? HolyLineage(t.characters, record) : MagicLineage(t.characters, record);
}

// The level-1 spells of a school by the class change's own rule: the chance must be at least
// 1 and monsters' spells are left out; a stock of at least the count tried, at most 2.
void LearnFirstSpells(Game& game, int record, int slot, const School& school, int learning_ability) {
  auto& t = game.state.tables;
  std::int32_t& current = t.purse.At(record, school.current);
  std::int32_t& maximum = t.purse.At(record, school.maximum);
  const bool casts = t.classes.Get(slot, school.skill) != 0;
  const int start = t.classes.Get(slot, school.start_level);
  // A class casting from level 1 gets a stock of 2 when the character had less; a larger stock
  // kept from before stays.
  if (casts && start == 1 && maximum < kFirstSpellStock) {
    current = kFirstSpellStock;
    maximum = kFirstSpellStock;
  }
  if (casts && start <= 1) {
    // The bonus is in points of the percent draw: ability 15 adds 10, and ability 7 takes 6 away.
    const int bonus = (learning_ability - 10) * 2;
    const bool lineages = t.settings.Get(setting::kSpellLineages) != 0;
    int count = 0;
    for (int s = school.first_spell; s < school.first_spell + kSpellsPerSchool; ++s) {
      const int chance = t.spells.Get(s, spell::kLearnRate);
      if (t.spells.Get(s, spell::kInUse) == 0 || chance < 1 || t.spells.Get(s, spell::kLevel) > 1) continue;
      if (!CharactersMayUse(t.spells.Get(s, spell::kRestriction))) continue;
      const int lineage = t.spells.Get(s, spell::kLineage);
      // With lineages on, lineage 0 is open to all, and any other lineage must match the
      // character's.
      if (lineages && lineage != 0 && lineage != LineageOf(t, record, school)) continue;
      ++count;
      // Learning only ever marks a spell known, so spells kept by TreatKnownSpells stay known
      // whatever the draw.
      if (ScaledDraw(game, 100) <= chance + bonus) SetSpellKnown(t.characters, record, s, true);
    }
    count = std::min(count, kFirstSpellStock);
    if (maximum < count) maximum = count;
  }
  // This runs for every school, caster or not, so the current charge is refilled to the maximum in
  // each case.
  current = maximum;
}

void TreatKnownSpells(Game& game, int record) {
  auto& t = game.state.tables;
  const int rule = t.settings.Get(setting::kClassChangeSpells);
  if (rule == kSpellsForgotten) {
    // Forgetting clears every school spell and zeroes each purse element from holy current through
    // magic maximum.
    for (int s = 1; s <= kLastSchoolSpell; ++s) SetSpellKnown(t.characters, record, s, false);
    for (int e = purse::kHolyCurrent; e <= purse::kMagicMaximum; ++e) t.purse.At(record, e) = 0;
  } else if (rule == kSpellsKeptRecounted && t.settings.Get(setting::kSpellPayment) == kPointsMode) {
    // Points mode halves each charge with integer division, so 7 becomes 3.
    for (int e = purse::kHolyCurrent; e <= purse::kMagicMaximum; ++e) t.purse.At(record, e) /= 2;
  } else if (rule == kSpellsKeptRecounted) {
    // Other payment modes recount the charges from the spells still known. Rule values other than
    // 0 and 1 change nothing.
    RecountChargesFromKnownSpells(game, record);
  }
}

// The abilities back at the race's base values with the sex modifiers; the sex modifiers used
// stay in the work band.
void ReturnToBaseAbilities(Game& game, int record) {
  auto& t = game.state.tables;
  // The work band is zeroed first, so with the sexes setting off every modifier used below is 0.
  for (int k = 0; k < kAbilityCount; ++k) game.control(ca::kWorkBandFirst + k) = 0;
  game.control(ca::kCurrentCharacter) = static_cast<Number>(record);
  if (t.settings.Get(setting::kSexes) == 1) SEI(game);
  const int race = t.characters.Get(record, character_field::kRace);
  for (int k = 0; k < kAbilityCount; ++k) {
    // Abilities not in use return to their plain race base.
    const int modifier = AbilityInUse(t.settings, k) ? ToInteger(game.control(ca::kWorkBandFirst + k)) : 0;
    t.characters.Set(record, character_field::Ability(k), BaseAbilityWithModifier(t, race, k, modifier));
  }
  // kCurrentCharacter is set again right before NCHEC, the same pairing GiveStartingValues uses.
  game.control(ca::kCurrentCharacter) = static_cast<Number>(record);
  NCHEC(game);
}

void ApplyClassChange(Game& game, int record, int slot) {
  auto& t = game.state.tables;
  auto& characters = t.characters;
  characters.Set(record, character_field::kClass, slot);
  // INT(experience / 100 x kept percentage), taken exactly: a whole share keeps every point.
  std::int32_t& experience = t.purse.At(record, purse::kExperience);
  // Computed in 64 bits so that a 32-bit experience times the percentage cannot overflow before
  // the division.
  const std::int64_t kept = static_cast<std::int64_t>(experience) * t.settings.Get(setting::kClassChangeExperience);
  // Stored into the 32-bit purse: a file's experience and percentage may take it beyond that range,
  // which is the number error.
  experience = StoreInteger(static_cast<double>(kept >= 0 ? kept / 100 : -((-kept + 99) / 100)));
  characters.Set(record, character_field::kLevel, 1);
  const int years = ClassChangeAgingYears(t.settings);
  if (years != 0) {
    // Adds a random 0-729 days plus whole years; with 3 years, that is 730-1459 days.
    AddAgeDays(characters, record, DrawBelow(game, 2 * kDaysPerYear) + (years - 1) * kDaysPerYear);
  }
  // The learning abilities as they were before the change.
  std::array<int, 2> learning{};
  // Read before TreatKnownSpells and before any ability reset, so first spells are learned with
  // the abilities from before the change.
  for (const School& school : kSchools) {
    learning[static_cast<std::size_t>(school.index)] = StoredAbility(characters, record, school.ability);
  }
  // Known spells are handled before learning, so a forgetting rule cannot wipe the new class's
  // first spells.
  TreatKnownSpells(game, record);
  for (const School& school : kSchools) {
    LearnFirstSpells(game, record, slot, school, learning[static_cast<std::size_t>(school.index)]);
  }
  for (int item = 1; item <= kItemSlotFields; ++item) {
    Number& code = characters.Cell(record, character_field::ItemSlot(item).cell);
    // Each item slot's code is set to the carried state through slot_code::WithHeld.
    code = slot_code::WithHeld(code, slot_code::kCarried);
  }
  // Abilities are reset last, and only when the setting asks for it and races are in use.
  if (t.settings.Get(setting::kClassChangeResetsAbilities) != 0 && RacesInUse(t.settings)) {
    ReturnToBaseAbilities(game, record);
  }
}

}  // namespace

ManagementReturn ChangeClass(Game& game, int record) {
  auto& screen = game.screen();
  // A character on a floor above 0 is refused: the message stays for kRefusalTime and control goes
  // back to the menu.
  if (game.state.tables.characters.Get(record, character_field::kFloor) > 0) {
    for (int row = 21; row <= 23; ++row) BlankRow(game, 0, row, 79);
    EraseArea(game, 1, 400, 639, 430);
    screen.SetTextColour(kMagentaText);
    PrintAt(screen, 26, 22, "地下にいる" + game.state.terms[term::kCharacter] + "は変更できません");
    game.clock().Sleep(kRefusalTime);
    return ManagementReturn::kMenu;
  }
  // An empty list and a back-out both end on the sheet; only a picked slot changes anything.
  if (!DrawClassList(game, record)) return ManagementReturn::kSheet;
  const int slot = PickClass(game, record);
  if (slot != kBackOut) ApplyClassChange(game, record, slot);
  return ManagementReturn::kSheet;
}

}  // namespace tavro
