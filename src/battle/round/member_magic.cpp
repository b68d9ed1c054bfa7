// A member's spell, dispel and item use in battle. A spell or an item that moves the party away
// or sends it to town ends the battle at once.
#include "battle/battle_screen.hpp"
#include "battle/round/round_actions.hpp"
#include "battle/round/wish_spell.hpp"
#include "common/grid_text.hpp"
#include "common/item_breakage.hpp"
#include "common/wait.hpp"
#include "magic/miracle.hpp"
#include "magic/spell_casting.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_payment.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/control_array.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/monsters.hpp"

namespace tavro {

namespace {

constexpr int kMiracleEffect = 15;  // the SpellEffect of a miracle in both schools
constexpr int kLevelByCasting = 1001;  // one level lost, and counted among those lost by casting

// MagicBlocked: the floor blocks all magic, or the party stands on an anti-magic square.
bool MagicBlocked(Battle& battle) {
  const ScenarioTables& tables = battle.tables();
  return MagicBlockedAt(tables.map_cells, tables.floor_settings, battle.values.battle_x, battle.values.battle_y);
}

bool IsMiracle(const Battle& battle, int spell) {
  return battle.game.state.tables.spells.Get(spell, spell::kEffect) == kMiracleEffect;
}

// MIRACLE with the effect MRCH left in element 10, or SPL with the member's target.
void TakeEffect(Battle& battle, int m, int record, int spell, bool miracle) {
  if (miracle) {
    battle.control(ca::kMiracleTarget) = 0;
    battle.control(ca::kSpellCasterTarget) = static_cast<Number>(record * 100);
    MIRACLE(battle.game);
  } else {
    battle.control(ca::kSpellCode) = static_cast<Number>(spell_code::kMemberInBattle + spell);
    battle.control(ca::kSpellCasterTarget) =
        Checked(record * 100.0 + battle.state().battle_members.At(m, battle_field::kTarget));
    SPL(battle.game);
  }
}

ActionEnd EndMemberAction(Battle& battle, int m) {
  const Number outcome = battle.control(ca::kSpellOutcome);
  if (outcome == spell_outcome::kTeleportedFromBattle || outcome == spell_outcome::kBackInTown) {
    return ActionEnd::kLeaveBattle;
  }
  battle.state().battle_members.At(m, battle_field::kCommand) = member_command::kNone;
  return ActionEnd::kRoundGoesOn;
}

}  // namespace

ActionEnd CastMemberSpell(Battle& battle, int m) {
  Game& game = battle.game;
  const int record = MemberRecord(battle.tables().party, m + 1);
  const int spell = ToInteger(battle.state().battle_members.At(m, battle_field::kSpell));
  const bool miracle = IsMiracle(battle, spell);
  if (miracle) AnnounceWishSpell(battle, m);
  battle.control(ca::kCurrentCharacter) = static_cast<Number>(record);
  battle.control(ca::kSpellToPay) = static_cast<Number>(spell);
  SPU(game);
  // Blocked magic is still paid for, and the spell's memory still applies.
  if (!MagicBlocked(battle)) TakeEffect(battle, m, record, spell, miracle);
  const int memory = battle.tables().spells.Get(spell, spell::kMemory);
  if (memory % 2 == 1) {
    battle.state().battle_members.At(m, battle_field::kLevelsLost) += static_cast<Number>(kLevelByCasting);
  }
  if (memory >= kMemoryForgotten) SetSpellKnown(battle.tables().characters, record, spell, false);
  return EndMemberAction(battle, m);
}

ActionEnd DispelUndead(Battle& battle, int m) {
  Game& game = battle.game;
  GameState& state = battle.state();
  const ScenarioTables& tables = battle.tables();
  auto& screen = battle.screen();
  const int record = MemberRecord(tables.party, m + 1);
  PrintAt(screen, 24, 8, kMemberColour, MemberName(game, record) + " は ");
  const int g = ToInteger(Int(state.battle_members.At(m, battle_field::kTarget) / 10.0));
  const int k = GroupMonster(game, g);
  PrintAt(screen, 26, 10, ShownMonsterName(game, g) + " の " + Term(game, term::kDispel) + "を行った");
  int destroyed = 0;
  if (tables.monsters.Get(k, monster::kKind) == monster_kind::kUndead && state.group_counts.Cell(g) >= 1 &&
      state.group_unidentified.Cell(g) != 1) {
    // (3 + L - monster level) x 5 + (ability 3 - INT(R / 2)) x 2 - floor + 1, a rounding per
    // step: a spell may raise the ability, and a file may set the reference R, to any number.
    const int levels =
        3 + tables.characters.Get(record, character_field::kLevel) - tables.monsters.Get(k, monster::kLevel);
    const Number wits = Checked(static_cast<double>(state.battle_members.At(m, battle_field::kAbilities + 3)) -
                                Int(battle.control(ca::kReferenceAbility) / 2.0));
    const Number terms = Checked(static_cast<double>(Checked(5.0 * levels)) + Checked(2.0 * wits));
    const Number less_floor = Checked(static_cast<double>(terms) - battle.values.battle_floor);
    const Number chance = Checked(static_cast<double>(less_floor) + 1);
    for (int j = 0; j < kGroupMonsters; ++j) {
      if (state.monster_instances.Get(g, j, instance_field::kHitPoints) < 1) continue;
      if (chance < RandomTimes(game, 100)) continue;
      state.monster_instances.Set(g, j, instance_field::kHitPoints, 0);
      state.group_counts.Cell(g) -= 1;
      ++destroyed;
    }
  }
  if (destroyed == 0) {
    PrintAt(screen, 30, 12, "しかし　効果は無かった");
  } else {
    PrintAt(screen, 26, 12,
            WholeNumberText(destroyed) + " 匹の " + tables.monster_names.At(k, 0) + " " +
                Term(game, term::kDispelEnding));
    if (tables.settings.Get(setting::kDispelExperience) != 0) {
      std::int32_t& winnings = state.exp_pool[exp_pool::kBattleWinnings];
      const std::int64_t worth = tables.monsters.Get(k, monster::kExperience);
      winnings = ToInteger(static_cast<double>(winnings) + static_cast<double>(worth * destroyed));
    }
  }
  TMWAIT(game);
  screen.SetTextColour(kBattleTextColour);
  state.battle_members.At(m, battle_field::kCommand) = member_command::kNone;
  return ActionEnd::kRoundGoesOn;
}

ActionEnd UseItemInBattle(Battle& battle, int m) {
  Game& game = battle.game;
  const ScenarioTables& tables = battle.tables();
  const BattleMembers& rows = battle.state().battle_members;
  const int record = MemberRecord(tables.party, m + 1);
  const int slot = ToInteger(Int(rows.At(m, battle_field::kCommand) / 10.0));
  const int item = slot_code::Item(tables.characters.Cell(record, character_field::ItemSlot(slot).cell));
  const int spell = ToInteger(rows.At(m, battle_field::kSpell));
  battle.control(ca::kCurrentCharacter) = static_cast<Number>(record);
  battle.control(ca::kBreakingItemSlot) = static_cast<Number>(slot);
  // The item breaks before anything else; its spell still works this once.
  if (static_cast<Number>(tables.items.Get(item, item::kUseBreakChance)) > RandomTimes(game, 100)) ITBR(game);
  if (!MagicBlocked(battle)) {
    const bool miracle = IsMiracle(battle, spell);
    if (miracle) AnnounceWishSpell(battle, m);
    TakeEffect(battle, m, record, spell, miracle);
  }
  return EndMemberAction(battle, m);
}

}  // namespace tavro
