// The fountain: a member steps in and undergoes the fountain's one effect.
#include <array>
#include <cstdint>

#include "common/grid_text.hpp"
#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth/square_event_parts.hpp"
#include "labyrinth/square_events.hpp"
#include "magic/charge_recount.hpp"
#include "magic/sex_modifiers.hpp"
#include "magic/spell_learning.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// FountainEffect codes (p1).
constexpr int kLastAbilityEffect = 8;
// Codes 1-8 each change ability code-1 through ChangeAbility; the codes from here select the other
// effects.
constexpr int kClassEffect = 9;
constexpr int kAgeEffect = 10;
constexpr int kAlignmentEffect = 11;
constexpr int kHitPointsEffect = 12;
constexpr int kSpellPointsEffect = 13;
constexpr int kConditionEffect = 14;

// A p3 of 1 takes p4 as the value. For the class effect a p3 of 2 draws a class, while any other
// p3 selects none. For the alignment and condition effects, any p3 other than 1 draws.
constexpr int kFixed = 1;  // p3 of the class, alignment and condition effects
constexpr int kRandom = 2;
// Age is added in days, so a p2 of 3 years adds 3 * 365 = 1095 days.
constexpr int kDaysPerYear = 365;
// Values of setting kClassChangeSpells: 1 recounts charges from the known spells, 2 keeps them as
// they are. Any other value forgets every school spell and zeroes the spell points.
constexpr int kSpellsKeptRecounted = 1;
constexpr int kSpellsKeptAsTheyAre = 2;
// Indexed by a condition k of 1-6; element 0 is never read because k outside 1-6 changes nothing.
constexpr std::array<int, 7> kConditions = {0, status::kWell, 101, 1001, status::kPetrified,
                                            status::kDead, status::kSoul};

// The slot's four parameters: effect is p1, and p2-p4 keep their numbers.
struct Fountain {
  int effect, p2, p3, p4;
};

// +1 or -1 by p3 (3: either, drawn anew), 0 for a direction the floor editor never writes.
int Direction(Game& game, int p3) {
  switch (p3) {
    case 1: return 1;
    case 2: return -1;
    // The draw is scaled by 2 and cut to a whole number; a result of 0 gives +1 and a result of 1
    // gives -1.
    case 3: return 1 - 2 * static_cast<int>(Int(static_cast<double>(game.random().Next()) * 2));
    default: return 0;
  }
}

// The sex modifier of an ability for the member in ControlArray element 1; 0 for an ability
// the scenario does not use, which SEI gives none.
int SexModifierOf(Game& game, int ability) {
  auto& settings = game.state.tables.settings;
  // With sexes off, the ability part of the work band is cleared and SEI is not called.
  if (settings.Get(setting::kSexes) == 0) {
    for (int e = ca::kWorkBandFirst; e < ca::kWorkBandFirst + kAbilityCount; ++e) game.control(e) = 0;
    return 0;
  }
  // RunFountainSquare puts the member's record into ca::kCurrentCharacter before the effect runs,
  // so SEI fills the work band for that member.
  SEI(game);
  if (!AbilityInUse(settings, ability)) return 0;
  return ToInteger(game.control(ca::kWorkBandFirst + ability));
}

void ChangeAbility(Game& game, int record, const Fountain& f) {
  auto& t = game.state.tables;
  // Effect 1 changes ability 0, and effect 8 changes ability 7.
  const int ability = f.effect - 1;
  const int value = StoredAbility(t.characters, record, ability);
  const int setting14 = t.settings.Get(setting::kSpecialAbilityMaximum);
  // The maximum sums whole fields of the files: it is taken beyond 32 bits, and so are the
  // points measured against it.
  std::int64_t maximum = setting14;
  // With races in use and setting 14 at 40 or more, the cap is built from the race: base 12, sex
  // modifier 1 and setting 60 give 12 + 1 + 60 - 50 = 23.
  if (t.settings.Get(setting::kNoRaces) != 1 && setting14 >= 40) {
    const int race = t.characters.Get(record, character_field::kRace);
    maximum = std::int64_t{t.races.Get(race, race_field::BaseAbility(ability))} +
              SexModifierOf(game, ability) + setting14 - 50;
  }
  const int direction = Direction(game, f.p3);
  std::int64_t points = f.p2;
  // Raising is clipped at the cap: value 20, p2 5 and cap 23 give 3 points. Lowering takes at most
  // the current value, so the subtraction stops at 0.
  if (direction > 0 && value + points > maximum) points = maximum - value;
  if (direction < 0 && value < points) points = value;
  Number& field = t.characters.Cell(record, character_field::Ability(ability).cell);
  // Even abilities are kept in the hundreds of their cell and odd ones in the units, so the change
  // is scaled by 100 or 1. A direction of 0 adds nothing.
  field = Checked(static_cast<double>(field) +
                  static_cast<double>((ability % 2 == 0 ? 100 : 1) * direction * points));
  // An ability left below 1 makes the member lost.
  if (StoredAbility(t.characters, record, ability) < 1) {
    t.characters.Set(record, character_field::kStatus, status::kLost);
  }
}

// Slots outside 0 to kClassCount-1 are never in use, so a fixed p4 out of range selects no class.
bool ClassInUse(const ClassTable& classes, int slot) {
  return slot >= 0 && slot < kClassCount && classes.Get(slot, class_field::kInUse) != 0;
}

void ChangeClass(Game& game, int record, const Fountain& f) {
  auto& t = game.state.tables;
  int new_class = -1;
  if (f.p3 == kFixed) {
    if (ClassInUse(t.classes, f.p4)) new_class = f.p4;
  } else if (f.p3 == kRandom) {
    bool any = false;
    // This check runs first so that the draw below only starts when it can succeed.
    for (int slot = 0; slot < kClassCount; ++slot) any = any || ClassInUse(t.classes, slot);
    // Without any class in use the draw would never end.
    while (any && new_class < 0) {
      const int slot = static_cast<int>(Int(static_cast<double>(game.random().Next()) * kClassCount));
      if (ClassInUse(t.classes, slot)) new_class = slot;
    }
  }
  // If no class was chosen, the member is left entirely unchanged: class, items and spells alike.
  if (new_class < 0) return;
  t.characters.Set(record, character_field::kClass, new_class);
  // Each item slot field is rewritten with slot_code::kCarried as its held state.
  for (int slot = 1; slot <= kItemSlotFields; ++slot) {
    Number& code = t.characters.Cell(record, character_field::ItemSlot(slot).cell);
    code = slot_code::WithHeld(code, slot_code::kCarried);
  }
  const int spells = t.settings.Get(setting::kClassChangeSpells);
  if (spells == kSpellsKeptRecounted) {
    RecountChargesFromKnownSpells(game, record);
  } else if (spells != kSpellsKeptAsTheyAre) {
    for (int spell = 1; spell <= kLastSchoolSpell; ++spell) SetSpellKnown(t.characters, record, spell, false);
    for (int e = purse::kHolyCurrent; e <= purse::kMagicMaximum; ++e) t.purse.At(record, e) = 0;
  }
  // A class with neither holy nor magic skill learns nothing more.
  if (t.classes.Get(new_class, class_field::kHolySkill) == 0 &&
      t.classes.Get(new_class, class_field::kMagicSkill) == 0) {
    return;
  }
  const int level = t.characters.Get(record, character_field::kLevel);
  // SPM runs once for every level from 1 to the member's current level, with kLearnLevel set to
  // that level and kRecountOnly at 0.
  for (int l = 1; l <= level; ++l) {
    game.control(ca::kLearnLevel) = static_cast<Number>(l);
    game.control(ca::kRecountOnly) = 0;
    SPM(game);
  }
}

void ApplyFountain(Game& game, int record, const Fountain& f) {
  auto& t = game.state.tables;
  auto& characters = t.characters;
  if (f.effect >= 1 && f.effect <= kLastAbilityEffect) {
    ChangeAbility(game, record, f);
    return;
  }
  switch (f.effect) {
    case kClassEffect:
      ChangeClass(game, record, f);
      break;
    case kAgeEffect: {
      // Up to ten million years: more days than a whole number holds.
      AddAgeDays(characters, record, static_cast<double>(Direction(game, f.p3)) * f.p2 * kDaysPerYear);
      break;
    }
    case kAlignmentEffect: {
      // A fixed p4 is stored as it is; a drawn alignment is 1, 2 or 3.
      const int alignment = f.p3 == kFixed
          ? f.p4
          : static_cast<int>(Int(static_cast<double>(game.random().Next()) * 3)) + 1;
      characters.Set(record, character_field::kAlignment, alignment);
      break;
    }
    case kHitPointsEffect:
      // The member's hit points are set to their maximum.
      characters.Set(record, character_field::kHitPoints,
                     characters.Get(record, character_field::kMaxHitPoints));
      break;
    case kSpellPointsEffect:
      t.purse.At(record, purse::kHolyCurrent) = t.purse.At(record, purse::kHolyMaximum);
      t.purse.At(record, purse::kMagicCurrent) = t.purse.At(record, purse::kMagicMaximum);
      break;
    case kConditionEffect: {
      const int k = f.p3 == kFixed
          ? f.p4
          : static_cast<int>(Int(static_cast<double>(game.random().Next()) * 6)) + 1;
      // A fixed p4 outside 1-6 leaves the status unchanged.
      if (k >= 1 && k <= 6) {
        characters.Set(record, character_field::kStatus, kConditions[static_cast<std::size_t>(k)]);
      }
      break;
    }
    default:
      break;  // an effect the floor editor never writes changes nothing
  }
}

// Aging switched off, or alignments not in use, makes those two effects do nothing. The member is
// still chosen, but sees no message.
bool EffectSwitchedOff(const Game& game, int effect) {
  const auto& settings = game.state.tables.settings;
  return (effect == kAgeEffect && settings.Get(setting::kNoAging) == 1) ||
         (effect == kAlignmentEffect && settings.Get(setting::kAlignments) == 0);
}

}  // namespace

LabyrinthNext RunFountainSquare(Game& game) {
  auto& screen = game.screen();
  auto& t = game.state.tables;
  // The parameters are read once, so every member who steps in undergoes the same effect.
  const Fountain fountain{SlotParameter(game, 1), SlotParameter(game, 2), SlotParameter(game, 3),
                          SlotParameter(game, 4)};
  for (;;) {
    OpenMessageBoxWithPanel(game);
    screen.SetTextColour(square_colour::kYellowText);
    PrintAt(screen, 34, 9, game.state.terms[term::kFountain] + "があります");
    DrawMemberButtons(game);
    DrawBackBoxAndQuestion(game, "だれが入りますか ?", 212);
    const int position = ChooseMemberOrBack(game);
    // Back blacks out the box area and ends the fountain.
    if (position == 0) {
      screen.FillBox(200, 135, 440, 242, square_colour::kBlack);
      return LabyrinthNext::kRedrawAndFinishSquareEvents;
    }
    // For a switched-off effect the loop goes straight to the redraw and lets another member be
    // chosen.
    if (!EffectSwitchedOff(game, fountain.effect)) {
      const int record = MemberRecord(t.party, position);
      game.control(ca::kCurrentCharacter) = static_cast<Number>(record);
      screen.FillBox(201, 136, 439, 241, square_colour::kBlack);
      screen.SetTextColour(square_colour::kYellowText);
      PrintAt(screen, 26, 10, t.character_names.At(record) + " に何かが起こった");
      WaitAfterSquareMessage(game);
      CloseMessageBox(game);
      // The work band that the effect uses holds the encounter test's arrival-skip count
      // too; a count left there would keep random encounters away.
      const Number arrival_skip = game.control(ca::kArrivalSkip);
      ApplyFountain(game, record, fountain);
      game.control(ca::kArrivalSkip) = arrival_skip;
    }
    // After each member the screen is redrawn and another member may step in, until back is chosen
    // or nobody can act.
    if (!RedrawLabyrinthScreen(game)) return LabyrinthNext::kPartyWipe;
  }
}

}  // namespace tavro
