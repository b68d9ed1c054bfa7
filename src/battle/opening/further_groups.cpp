// Groups 1-3, each the companion of the group before it, once per battle; and the redraw of
// the pictures and the identification roll that start every later round.
#include "battle/battle_pictures.hpp"
#include "battle/battle_steps.hpp"
#include "battle/opening/monster_groups.hpp"
#include "common/combat_values.hpp"
#include "common/grid_text.hpp"
#include "common/music.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/control_array.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/monsters.hpp"
#include "scenario/treasure.hpp"

namespace tavro {

namespace {

constexpr int kHighestCategory = 3;

// Whether the group in a slot is identified by this round's roll or by the party's effect.
bool Identifies(Battle& battle, Number draw) {
  return IdentifyRollSucceeds(battle, draw) || Mod(battle.tables().party.Get(party_field::kIdentification), 1000) > 0;
}

}  // namespace

BattleStep AddFurtherGroups(Battle& battle) {
  FightValues& v = battle.values;
  GameState& state = battle.state();
  const ScenarioTables& tables = battle.tables();
  const int kind = ToInteger(battle.control(ca::kBattleCarry));
  const int limit = GroupLimit(tables, v.battle_floor, kind);
  const int square = tables.party.Get(party_field::kSquare);
  v.battle_x = SquareX(square);
  v.battle_y = SquareY(square);
  const int slot = ToInteger(battle.control(ca::kBattleFeatureSlot));
  const bool fixed_square = MonsterSquare(FeatureCodeAt(tables.map_cells, v.battle_x, v.battle_y, slot));
  v.tactics_level = fixed_square ? FixedAttackLevel(tables, v.battle_floor)
                                 : NormalAttackLevel(tables, v.battle_floor);

  int g = 1;
  for (; g < kMonsterGroups; ++g) {
    if (g > limit - 1) break;
    const int previous = GroupMonster(battle.game, g - 1);
    const int companion = tables.monsters.Get(previous, monster::kCompanion);
    // A companion outside the monster table ends the chain like one that does not come.
    if (companion < 0 || companion >= kMonsterCount) break;
    if (kind <= kHighestCategory && !fixed_square &&
        companion > tables.floor_encounters.Get(v.battle_floor - 1, encounter::LastMonster(kind))) {
      break;
    }
    const Number comes = battle.Draw();
    if (!(static_cast<Number>(tables.monsters.Get(previous, monster::kCompanionChance)) > comes * 100)) break;
    state.monster_group_kinds.Cell(g) = static_cast<Number>(companion);
    MakeGroupSize(battle, g);
    MakeGroupInstances(battle, g);
  }
  for (; g < kMonsterGroups; ++g) state.monster_group_kinds.Cell(g) = kNoGroup;

  for (int k = 0; k < kMonsterGroups; ++k) {
    const int monster = GroupMonster(battle.game, k);
    state.group_kills.Cell(k) = static_cast<Number>(monster > 0 ? 100 * monster : 0);
  }
  CCHEC3(battle.game);
  CloseMusic(battle.game);
  return BattleStep::kBeginRound;
}

BattleStep StartNextRound(Battle& battle) {
  GameState& state = battle.state();
  auto& screen = battle.screen();
  for (int row = 2; row <= 11; ++row) {
    PrintBlanksAt(screen, 0, row, 13);
    PrintBlanksAt(screen, 66, row, 13);
  }
  screen.FillBox(10, 10, 130, 270, 0);
  screen.FillBox(510, 10, 630, 270, 0);
  for (int g = 0; g < kMonsterGroups; ++g) {
    if (Identifies(battle, battle.Draw())) state.group_unidentified.Cell(g) = 0;
    if (state.group_counts.Cell(g) > 0) {
      battle.values.picture_group = g;
      ShowMonsterPicture(battle);
    }
  }
  return BattleStep::kBeginRound;
}

}  // namespace tavro
