// The miracles that change one member for good: an ability raised within the limit of special
// means, or another class with the items taken off and the spells treated by the scenario.
#include <algorithm>
#include <cstdint>

#include "magic/ability_pairs.hpp"
#include "magic/charge_recount.hpp"
#include "magic/miracle_parts.hpp"
#include "magic/sex_modifiers.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_learning.hpp"
#include "scenario/control_array.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kQuestionColour = 7;
// SystemSettings element 29, what a class change does to the spells learned before.
constexpr int kRecountSpells = 1;
constexpr int kKeepSpells = 2;
constexpr int kFirstKnownSpellField = 24;
constexpr int kLastKnownSpellField = 39;

int RecordAt(const Game& game, int position) { return MemberRecord(game.state.tables.party, position); }

bool SlotInUse(const Game& game, int slot) {
  return game.state.tables.classes.Get(slot, class_field::kInUse) == 1;
}
bool AnySlotInUse(const Game& game, int first, int last) {
  for (int slot = first; slot <= last; ++slot) {
    if (SlotInUse(game, slot)) return true;
  }
  return false;
}

// The new class slot of effects 19-36, or -1 when the effect has no slot in use to give.
int NewClassSlot(Game& game, int effect) {
  if (effect < miracle::kOneSkillClass) {
    const int slot = effect - miracle::kFirstClass;
    return SlotInUse(game, slot) ? slot : -1;
  }
  // Slots 0-3 have one skill, 4-9 two, 10-13 three; a slot is drawn until one is in use.
  struct Group {
    int first, last;
  };
  static constexpr Group kGroups[] = {{0, 3}, {4, 9}, {10, 13}};
  const Group& group = kGroups[effect - miracle::kOneSkillClass];
  if (!AnySlotInUse(game, group.first, group.last)) return -1;
  for (;;) {
    const int slot = effect == miracle::kOneSkillClass
                         ? static_cast<int>(Int(RandomTimes(game, 4)))
                         : group.first - 1 + RollDie(game, group.last - group.first + 1);
    if (SlotInUse(game, slot)) return slot;
  }
}

// The limit of an ability's increase by special means for the member. The race's base value
// and the setting are whole numbers of the files: their sum is taken beyond 32 bits.
std::int64_t SpecialLimit(Game& game, int record, int ability) {
  const auto& tables = game.state.tables;
  const int setting = tables.settings.Get(setting::kSpecialAbilityMaximum);
  // Below 40 the limit itself; from 40 a margin over the race's base value.
  if (tables.settings.Get(setting::kNoRaces) == 1 || setting < kRaceBasedMaximumAbove) return setting;
  int modifier = 0;
  if (tables.settings.Get(setting::kSexes) == 0) {
    for (int e = 2; e <= 9; ++e) game.control(e) = 0;
  } else {
    game.control(ca::kCurrentCharacter) = static_cast<Number>(record);
    SEI(game);
    modifier = ToInteger(game.control(2 + ability));
  }
  const int race = tables.characters.Get(record, character_field::kRace);
  return std::int64_t{tables.races.Get(race, race_field::BaseAbility(ability))} + modifier + setting - 50;
}

void TreatSpellsOfClassChange(Game& game, int record) {
  auto& tables = game.state.tables;
  const int rule = tables.settings.Get(setting::kClassChangeSpells);
  if (rule == kKeepSpells) return;
  if (rule == kRecountSpells) {
    RecountChargesFromKnownSpells(game, record);
    return;
  }
  for (int f = kFirstKnownSpellField; f <= kLastKnownSpellField; ++f) tables.characters.Cell(record, f) = 0;
  for (int e = purse::kHolyCurrent; e <= purse::kMagicMaximum; ++e) tables.purse.At(record, e) = 0;
}

}  // namespace

void RaiseAbility(Game& game, int effect) {
  const int ability = effect - miracle::kFirstAbility;
  const std::string question =
      "だれの" + game.state.names.ability_names[static_cast<std::size_t>(ability)] + "度の上限を増しますか ?";
  const int position = MiracleMember(game, question, kColourInForce, true);
  if (position == 0) return;
  const int record = RecordAt(game, position);
  // The sex modifier is the raised member's, whoever casts.
  const std::int64_t limit = SpecialLimit(game, record, ability);
  auto& characters = game.state.tables.characters;
  const int value = StoredAbility(characters, record, ability);
  if (value >= limit) return;
  characters.Set(record, character_field::Ability(ability), value + 1);
  // A switched-off ability takes its partner's value back, so its rise leaves no trace.
  game.control(ca::kCurrentCharacter) = static_cast<Number>(record);
  NCHEC(game);
}

void ChangeClassByMiracle(Game& game, int effect) {
  auto& tables = game.state.tables;
  if (tables.settings.Get(setting::kNoClassChange) == 1) return;
  const int position = MiracleMember(
      game, "だれの" + game.state.terms[term::kClass] + "を変更しますか ?", kQuestionColour);
  if (position == 0) return;
  const int record = RecordAt(game, position);
  const int slot = NewClassSlot(game, effect);
  if (slot < 0) return;
  auto& characters = tables.characters;
  characters.Set(record, character_field::kClass, slot);
  // Nothing stays equipped or cursed; the items and what is known of them stay.
  for (int s = 1; s <= kItemSlotFields; ++s) {
    Number& code = characters.Cell(record, character_field::ItemSlot(s).cell);
    code = slot_code::WithHeld(code, slot_code::kCarried);
  }
  TreatSpellsOfClassChange(game, record);
  if (!ClassHasSkill(tables.classes, slot, Skill::kHoly) && !ClassHasSkill(tables.classes, slot, Skill::kMagic)) {
    return;
  }
  // The member learns as if it had climbed its levels in the new class; level 1 gets its own
  // call only when it is the member's level.
  game.control(ca::kCurrentCharacter) = static_cast<Number>(record);
  const int level = characters.Get(record, character_field::kLevel);
  for (int l = std::min(level, 2); l <= level; ++l) {
    if (l < 1) continue;
    game.control(ca::kLearnLevel) = static_cast<Number>(l);
    game.control(ca::kRecountOnly) = 0;
    SPM(game);
  }
}

}  // namespace tavro
