// Using an item: the spell stored in it (choice 5) or its special power (choice 6), the
// equipping rule, the places each effect may be used, and the break roll afterwards.
#include <string>

#include "camp/chara_parts.hpp"
#include "camp/item_slot_list.hpp"
#include "common/combat_values.hpp"
#include "common/grid_text.hpp"
#include "common/item_breakage.hpp"
#include "common/item_lists.hpp"
#include "magic/miracle.hpp"
#include "magic/miracle_offer.hpp"
#include "magic/spell_casting.hpp"
#include "magic/spell_grid.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/items.hpp"
#include "scenario/settings.hpp"
#include "scenario/spells.hpp"
#include "scenario/terms.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

using namespace chara_colour;

namespace {

// Any choice other than 5 is taken as the item's special power.
constexpr int kUseSpellChoice = 5;
// Spell codes 1-40 belong to the first school and any higher code to the second, which decides
// where SpellAllowedHere lets the spell work.
constexpr int kFirstSchoolLast = 40;
// The refusal message stays 60 hundredths for a spell and 50 for a power before the question
// returns.
constexpr int kSpellNotCarriedHundredths = 60;
constexpr int kPowerNotCarriedHundredths = 50;

void AskWhichItem(Game& game) {
  auto& screen = game.screen();
  // Blanks row 11 from column 10 for 44 cells, the row where the refusal message prints, so the
  // question replaces it.
  PrintBlanksAt(screen, 10, 11, 44);
  PrintAt(screen, 21, 11, kWhiteText, "どの" + game.state.terms[term::kItem] + "を使いますか ?");
}

void RefuseUnequipped(Game& game, int hundredths) {
  const auto& terms = game.state.terms;
  PrintAt(game.screen(), 10, 11, kMagentaText,
          "この" + terms[term::kItem] + "は" + terms[term::kEquip] + "していないと使えません");
  PauseHundredths(game, hundredths);
  // Yellow is set back after the magenta message so the next grid text draws in yellow.
  game.screen().SetTextColour(kYellowText);
}

// The break roll: a chance in per cent that the used item becomes its after-break item.
// Element 11 (the spell's outcome) comes through unchanged.
void BreakRoll(CharaVisit& visit, int chance) {
  Game& game = visit.game;
  // The item breaks only when the chance is above the draw: with chance 30, a draw of 45 leaves it
  // whole and a draw of 12 breaks it.
  if (!(static_cast<Number>(chance) > ScaledDraw(game, 100))) return;
  // Element 11 is saved here and written back after the three calls, so whatever they do to it
  // never reaches the caller.
  const Number outcome = game.control(ca::kSpellOutcome);
  // ITBR is handed the slot to break through kBreakingItemSlot, so it must be set before the call.
  game.control(ca::kBreakingItemSlot) = static_cast<Number>(visit.chosen_slot);
  ITBR(game);
  CCHEC3(game);
  IHYJ(game);
  game.control(ca::kSpellOutcome) = outcome;
}

void WorkMiracle(Game& game, int user) {
  // Rows 6-23 and the picture area are cleared before MIRACLE; afterwards element 1 is written
  // back to the user so the sheet shown next is the user's.
  BlankRows(game.screen(), 6, 23, 0, 79);
  game.screen().FillBox(136, 189, 526, 431, kBlack);
  MIRACLE(game);
  game.control(ca::kCurrentCharacter) = static_cast<Number>(user);
}

// kAskAgain repeats the question on the grid as drawn, kBackToItems redraws the grid first, and
// kDone ends the use.
enum class Use { kDone, kAskAgain, kBackToItems };

Use UseSpell(CharaVisit& visit, Number code) {
  Game& game = visit.game;
  const auto& t = game.state.tables;
  const int user = CurrentRecord(game);
  const int item = slot_code::Item(code);
  // The carry rule is tested before the spell is read, so an unequipped item is refused even when
  // it holds no spell.
  if (!ItemEffectWorks(t, code, CarryEffect::kSpellOnUse)) {
    RefuseUnequipped(game, kSpellNotCarriedHundredths);
    return Use::kAskAgain;
  }
  const int spell = t.items.Get(item, item::kSpellOnUse);
  // An item with no spell asks again silently.
  if (spell == 0) return Use::kAskAgain;
  game.control(ca::kSpellCode) = static_cast<Number>(spell);
  const int effect = t.spells.Get(spell, spell::kEffect);
  const int school = spell <= kFirstSchoolLast ? spell_school::kFirst : spell_school::kSecond;
  const int chance = t.items.Get(item, item::kUseBreakChance);
  if (effect == kMiracleEffect) {
    BlankRows(game.screen(), 16, 23, 0, 79);
    game.screen().FillBox(128, 189, 526, 430, kBlack);
    game.control(ca::kWishSpell) = static_cast<Number>(spell);
    // MRCH runs with the spell in kWishSpell, and the effect it leaves in kMiracleEffect decides
    // whether anything happens here.
    MRCH(game);
    if (!MiracleIdleHere(game, ToInteger(game.control(ca::kMiracleEffect)))) {
      game.control(ca::kMiracleTarget) = 0;
      WorkMiracle(game, user);
    }
    // The break roll is made even when the miracle did nothing.
    BreakRoll(visit, chance);
    return Use::kDone;
  }
  // A spell not allowed here asks again without a break roll.
  if (!SpellAllowedHere(school, effect, PartyInTown(game))) return Use::kAskAgain;
  game.screen().FillBox(128, 189, 526, 430, kBlack);
  BlankRows(game.screen(), 9, 23, 0, 80);
  // Backing out of the target choice redraws the grid and skips the break roll.
  if (!AimSpell(game, school, effect, t.spells.Get(spell, spell::kParameter1))) return Use::kBackToItems;
  // Clears the party lines from row 15 down to the row of the largest party, which the target
  // choice may have drawn.
  BlankRows(game.screen(), 15, LastPartyLineRow(game), 0, 80);
  // The item pays for its own spell: SPU is not called.
  if (!MagicBlockedHere(game)) {
    game.control(ca::kSpellCode) = static_cast<Number>(spell);
    SPL(game);
  }
  BreakRoll(visit, chance);
  return Use::kDone;
}

Use UsePower(CharaVisit& visit, Number code) {
  Game& game = visit.game;
  const auto& t = game.state.tables;
  const int user = CurrentRecord(game);
  const int item = slot_code::Item(code);
  const int power = t.items.Get(item, item::kMiracle);
  // Unlike UseSpell, a missing power is checked before the carry rule, so a powerless item is
  // never refused with a message.
  if (power == 0) return Use::kAskAgain;
  if (!ItemEffectWorks(t, code, CarryEffect::kMiracle)) {
    RefuseUnequipped(game, kPowerNotCarriedHundredths);
    return Use::kAskAgain;
  }
  game.screen().FillBox(128, 189, 525, 431, kBlack);
  game.control(ca::kMiracleEffect) = static_cast<Number>(power);
  // An idle power skips MIRACLE but still rolls with the power's own break chance.
  if (!MiracleIdleHere(game, power)) {
    // A power that acts on one member acts on its user.
    game.control(ca::kMiracleTarget) = static_cast<Number>(visit.position);
    WorkMiracle(game, user);
  }
  BreakRoll(visit, t.items.Get(item, item::kMiracleBreakChance));
  return Use::kDone;
}

}  // namespace

void UseItem(CharaVisit& visit, int choice) {
  Game& game = visit.game;
  const int user = CurrentRecord(game);
  for (;;) {
    // The grid is redrawn only on entering and after kBackToItems, since the target choice draws
    // over it.
    ShowItemSlots(visit, SlotListMode::kUse);
    Use use = Use::kAskAgain;
    while (use == Use::kAskAgain) {
      AskWhichItem(game);
      const int slot = ChooseOnItemGrid(game, visit.listed_items);
      // Going back from the grid ends the action with the sheet redrawn and no item used.
      if (slot == 0) {
        ShowSheetAgain(game);
        return;
      }
      visit.chosen_slot = slot;
      const Number code = SlotValue(game, user, slot);
      // The grid position is used directly as the slot number.
      use = choice == kUseSpellChoice ? UseSpell(visit, code) : UsePower(visit, code);
    }
    if (use == Use::kDone) break;
  }
  ShowSheetAgain(game);
}

}  // namespace tavro
