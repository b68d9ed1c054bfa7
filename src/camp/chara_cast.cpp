// Casting outside battle: school and spell, the effects allowed where the party stands, the
// question before a spell that costs a level or is forgotten, the target, the payment, the
// spell or miracle, and the caster's loss afterwards.
#include <string>

#include "camp/chara_parts.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/level_experience.hpp"
#include "common/wait.hpp"
#include "magic/miracle.hpp"
#include "magic/miracle_offer.hpp"
#include "magic/spell_casting.hpp"
#include "magic/spell_grid.hpp"
#include "magic/spell_payment.hpp"
#include "platform/input.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/settings.hpp"
#include "scenario/spells.hpp"
#include "scenario/terms.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

using namespace chara_colour;

namespace {

// The spell-payment setting value under which the hint says the green figures on the grid are the
// points a spell needs; with any other value they are the spell's level.
constexpr int kPointMode = 2;
// The effect that, after a successful cast, leads to the outcome screen in CastOutsideBattle; it
// is also the lowest effect the second school may use outside town.
constexpr int kReturnOrTeleport = 14;
constexpr ClickBox kCastBackBox{450, 388, 539, 422};

// Carries one choice from ChooseSpell through aiming, casting and settlement. An odd memory costs
// a level and a memory of 2 or more forgets the spell, so 1 costs a level, 2 forgets the spell,
// and 3 does both.
struct CastSpell {
  int school = 0;
  int spell = 0;
  int effect = 0;
  int scope = 0;
  int memory = 0;
};

// The grid's cell geometry for N listed spells.
int CellWidth(int listed) {
  // Fuller grids get narrower cells so that the columns of eight fit: 30 listed spells give a
  // width of 16.
  if (listed > 32) return 12;
  if (listed > 24) return 16;
  return 18;
}
// Each column holds eight cells, and it spans eight times the width plus a gap (6 for width 18,
// else 4): spell 9 at width 18 lands at (1) × 24 × 8 = 192.
int CellDx(int i, int width) { return (i / 8) * (width + (width == 18 ? 6 : 4)) * 8; }
int CellDy(int i) { return (i % 8) * 18; }

// The grid position a click falls on, 0 for none.
int ClickedPosition(const ClickAt& click, int listed) {
  // Clicks outside the band that holds the eight rows are rejected before the cells are scanned.
  // The last row starts at 234 + 7 × 18 = 360 and ends at 376.
  if (click.y < 234 || click.y > 376) return 0;
  const int width = CellWidth(listed);
  for (int i = 0; i < listed; ++i) {
    const int dx = CellDx(i, width);
    const int dy = CellDy(i);
    // The first cell whose box holds the click wins. The position is 1-based to match
    // SpellGridPosition, and 0 is kept for no hit.
    if (click.Within({dx + 10, 234 + dy, dx + 8 * width + 15, 250 + dy})) return i + 1;
  }
  return 0;
}

// ConfirmSpellMemory: whether the player accepts losing a level or the spell.
bool ConfirmSpellMemory(Game& game, int memory) {
  auto& screen = game.screen();
  BlankRows(screen, 6, 15, 10, 70);
  screen.FillBox(0, 107, 639, 431, kBlack);
  // The question depends only on parity, so a memory of 3 asks about the level, not about
  // forgetting the spell.
  const std::string question = memory % 2 == 1
                                   ? game.state.terms[term::kLevel] + "が下がってもよろしいですか ?"
                                   : std::string("呪文を忘れてもよろしいですか ?");
  PrintAt(screen, 27, 8, kWhiteText, question);
  DrawFramedBox(screen, 180, 190, 296, 246);
  DrawFramedBox(screen, 334, 190, 450, 246);
  screen.DrawText(190, 200, 2, 2, kYellow, "ＹＥＳ");
  screen.DrawText(360, 200, 2, 2, kYellow, "ＮＯ");
  const std::string enter(1, platform::key::kEnter);
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (!input.click) {
      const std::string& k = input.key;
      if (k == "N" || k == "n" || k == "-" || k == "0") return false;
      if (k == "Y" || k == "y" || k == enter || k == "+" || k == "5") return true;
      continue;
    }
    const ClickAt click = LastClick(game);
    // The band spans both boxes and the gap between them. A click up to x 314 counts as YES, so
    // the gap from 296 to 334 is split between the two answers.
    if (!click.Within({180, 190, 450, 246})) continue;
    return click.x <= 314;
  }
}

enum class SpellChoice { kChosen, kBackToMenu };

// Steps up to the question: the school, the spell on the grid, the checks of the place.
SpellChoice ChooseSpell(Game& game, CastSpell& cast) {
  auto& screen = game.screen();
  const auto& t = game.state.tables;
  // The outer loop goes back to the school choice each time the player declines the memory
  // question.
  for (;;) {
    BlankRows(screen, 21, 23, 0, 79);
    PrintBlanksAt(screen, 79, 21, 1);
    // SPS reads its screen rows from these elements. It leaves the chosen school in kSpellSchool
    // and the number of grid entries in kSpellGridEntries.
    game.control(ca::kSpellSchoolRow) = kCampSchoolRow;
    game.control(ca::kSpellGridRow) = kCampGridRow;
    SPS(game);
    cast.school = ToInteger(game.control(ca::kSpellSchool));
    if (cast.school == spell_school::kBack) {
      ShowSheetAgain(game);
      return SpellChoice::kBackToMenu;
    }
    const int listed = ToInteger(game.control(ca::kSpellGridEntries));
    PrintAt(screen, 19, 22, kWhiteText, "どの" + game.state.terms[term::kSpell] + "を唱えますか ?");
    const std::string hint = t.settings.Get(setting::kSpellPayment) == kPointMode
                                 ? "緑字は必要" + game.state.terms[term::kSpellPoints]
                                 : "緑字は" + game.state.terms[term::kSpell] + "レベル";
    PrintAt(screen, 23, 23, kYellowText, hint);
    DrawBackBox(game, kCastBackBox, 55, 22);
    for (;;) {
      const WaitOutcome input = WaitKeyOrClick(game);
      int position = 0;
      if (!input.click) {
        if (input.key == "0") {
          screen.FillBox(1, 234, 639, 422, kBlack);
          BlankRows(screen, 12, 23, 0, 80);
          ShowSheetAgain(game);
          return SpellChoice::kBackToMenu;
        }
        position = SpellGridPosition(input.key);
      } else {
        const ClickAt click = LastClick(game);
        if (click.Within(kCastBackBox)) {
          screen.FillBox(1, 234, 638, 422, kBlack);
          BlankRows(screen, 12, 23, 0, 80);
          ShowSheetAgain(game);
          return SpellChoice::kBackToMenu;
        }
        position = ClickedPosition(click, listed);
      }
      // A key or click that names no cell keeps waiting without redrawing.
      if (position == 0) continue;
      game.control(ca::kSpellSchool) = static_cast<Number>(cast.school);
      game.control(ca::kSpellChoice) = static_cast<Number>(position);
      // SPK turns a school and grid position into a spell number. A result of 0 names no spell, so
      // the wait goes on.
      SPK(game);
      cast.spell = ToInteger(game.control(ca::kSpellNumber));
      if (cast.spell == 0) continue;
      cast.effect = t.spells.Get(cast.spell, spell::kEffect);
      cast.scope = t.spells.Get(cast.spell, spell::kParameter1);
      cast.memory = t.spells.Get(cast.spell, spell::kMemory);
      // A spell not allowed where the party stands is ignored silently, and the player may pick
      // another.
      if (!SpellAllowedHere(cast.school, cast.effect, PartyInTown(game))) continue;
      break;
    }
    // Declining clears the question, redraws the sheet and restarts at the school choice with
    // nothing paid.
    if (cast.memory >= 1 && !ConfirmSpellMemory(game, cast.memory)) {
      screen.FillBox(0, 106, 639, 283, kBlack);
      PrintBlanksAt(screen, 27, 8, 34);
      ShowSheetAgain(game);
      continue;
    }
    screen.FillBox(1, 107, 638, 422, kBlack);
    PrintBlanksAt(screen, 27, 8, 34);
    return SpellChoice::kChosen;
  }
}

enum class CastEnd { kAftermath, kLeaveChara };

CastEnd CastPlainSpell(Game& game, const CastSpell& cast) {
  BlankRows(game.screen(), 12, 23, 0, 80);
  game.control(ca::kSpellToPay) = static_cast<Number>(cast.spell);
  // Payment happens before MagicBlockedHere, so a blocked cast is still paid for and then goes on
  // to the settlement.
  SPU(game);
  if (MagicBlockedHere(game)) return CastEnd::kAftermath;
  game.control(ca::kSpellCode) = static_cast<Number>(cast.spell);
  SPL(game);
  // In rock the visit ends at once, without SettleSpellMemory or redrawing the sheet.
  if (game.control(ca::kSpellOutcome) == spell_outcome::kInRock) return CastEnd::kLeaveChara;
  return CastEnd::kAftermath;
}

void CastMiracle(Game& game, const CastSpell& cast) {
  // The caster's record is taken before MRCH and MIRACLE run, and it is written back into
  // kCurrentCharacter afterwards.
  const int caster = CurrentRecord(game);
  BlankRows(game.screen(), 14, 23, 0, 80);
  game.control(ca::kWishSpell) = static_cast<Number>(cast.spell);
  MRCH(game);
  const int effect = ToInteger(game.control(ca::kMiracleEffect));
  game.control(ca::kSpellToPay) = static_cast<Number>(cast.spell);
  SPU(game);
  // An idle or blocked miracle returns after payment, so nothing is cast but the settlement still
  // follows.
  if (MiracleIdleHere(game, effect) || MagicBlockedHere(game)) return;
  game.control(ca::kMiracleTarget) = 0;
  MIRACLE(game);
  game.control(ca::kCurrentCharacter) = static_cast<Number>(caster);
}

// What the spell costs its caster after the cast: the experience of a lost level and the
// forgotten spell. False when the caster is left below level 1 (the sheet is shown).
bool SettleSpellMemory(Game& game, const CastSpell& cast) {
  auto& t = game.state.tables;
  const int caster = CurrentRecord(game);
  const int level = t.characters.Get(caster, character_field::kLevel);
  if (level < 1) return false;
  // For a lost level, the level field is lowered only while LVCALC runs, then restored. The
  // caster's experience becomes what LVCALC left in exp_pool[0]: at level 5 the field reads 4
  // during the call and 5 again after it.
  if (cast.memory % 2 == 1) {
    if (level == 1) {
      // LVCALC would give the experience of level 2 for a level field of 0; a member back at
      // level 1 starts it afresh, as the battle leaves a member below level 2.
      t.purse.At(caster, purse::kExperience) = 0;
    } else {
      t.characters.Set(caster, character_field::kLevel, level - 1);
      LVCALC(game);
      t.characters.Set(caster, character_field::kLevel, level);
      t.purse.At(caster, purse::kExperience) = static_cast<std::int32_t>(game.state.exp_pool[0]);
    }
  }
  // This is separate from the level test, so a memory of 3 both costs a level and forgets the
  // spell.
  if (cast.memory >= 2) SetSpellKnown(t.characters, caster, cast.spell, false);
  return true;
}

}  // namespace

bool SpellAllowedHere(int school, int effect, bool in_town) {
  // The first school may use effects 1, 2, the miracle and the level restoration anywhere, and
  // effects 3, 13, 14 and 16 only outside town.
  if (school == spell_school::kFirst) {
    if (effect == 1 || effect == 2 || effect == kMiracleEffect || effect == kRestoreLevels) return true;
    return !in_town && (effect == 3 || effect == 13 || effect == 14 || effect == 16);
  }
  if (effect == kMiracleEffect) return true;
  // Other schools may use the miracle anywhere, and effects from kReturnOrTeleport through
  // kRestoreLevels only outside town. For example, effect 14 in town is refused.
  return !in_town && effect >= kReturnOrTeleport && effect <= kRestoreLevels;
}

// The target is encoded as caster × 100 + target. Caster 3 gives 300 when no member is aimed at
// (second school, effect above 5, or scope 3) and 303 for a spell on the caster alone (scope 1).
// Otherwise the player picks a target, and a pick of 0 returns false.
bool AimSpell(Game& game, int school, int effect, int scope) {
  const int caster = CurrentRecord(game);
  const bool first = school == spell_school::kFirst;
  if (first && effect == kRestoreLevels) return ChooseSpellTarget(game) != 0;
  if (!first || effect > 5 || scope == 3) {
    game.control(ca::kSpellCasterTarget) = static_cast<Number>(caster * 100);
    return true;
  }
  if (scope == 1) {
    game.control(ca::kSpellCasterTarget) = static_cast<Number>(caster * 100 + caster);
    return true;
  }
  return ChooseSpellTarget(game) != 0;
}

bool MiracleIdleHere(const Game& game, int effect) {
  // An effect outside 1..kMiracleCount is treated as idle, so it is never cast.
  if (effect < 1 || effect > kMiracleCount) return true;
  return PartyInTown(game) ? MiracleIdleInTown(effect) : MiracleActsOnBattle(effect);
}

ActionEnd CastOutsideBattle(CharaVisit& visit) {
  Game& game = visit.game;
  CastSpell cast;
  for (;;) {
    if (ChooseSpell(game, cast) == SpellChoice::kBackToMenu) return ActionEnd::kMenu;
    if (cast.effect == kMiracleEffect) {
      CastMiracle(game, cast);
      break;
    }
    // Cancelling the target sends the player back to the spell choice with nothing paid.
    if (!AimSpell(game, cast.school, cast.effect, cast.scope)) continue;
    if (CastPlainSpell(game, cast) == CastEnd::kLeaveChara) return ActionEnd::kLeaveChara;
    break;
  }
  // SettleSpellMemory is evaluated first, so every cast that gets here is settled. Only a caster
  // left at level 1 or more who cast kReturnOrTeleport goes on to the outcome screen.
  if (!SettleSpellMemory(game, cast) || cast.effect != kReturnOrTeleport) {
    ShowSheetAgain(game);
    return ActionEnd::kMenu;
  }
  game.screen().Clear();
  // SPL leaves the result of the last cast in kSpellOutcome.
  const Number outcome = game.control(ca::kSpellOutcome);
  if (outcome == spell_outcome::kAboveSurface) {
    PrintAt(game.screen(), 27, 9, "空中に飛び出してしまった !");
    PauseOrWaitForInput(game);
    return ActionEnd::kLeaveChara;
  }
  // A teleport, or a cast that leaves the party in town, ends the visit. Any other outcome returns
  // to the sheet.
  if (outcome == spell_outcome::kTeleported || PartyInTown(game)) return ActionEnd::kLeaveChara;
  ShowSheetAgain(game);
  return ActionEnd::kMenu;
}

}  // namespace tavro
