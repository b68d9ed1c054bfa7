// The end of a battle for the party: the levels lost in it are settled, a beaten fixed monster
// leaves the square and a guarded room is cleared, and the battle's armour changes are kept.
#include "battle/armour_change.hpp"
#include "battle/battle_screen.hpp"
#include "battle/battle_steps.hpp"
#include "common/combat_values.hpp"
#include "common/grid_text.hpp"
#include "common/level_experience.hpp"
#include "common/party_order.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "scenario/control_array.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kCastsUnit = 1000;  // BattleMembers field 21: casts x 1000 + levels lost

// Tells the member what he lost and puts his experience at the lowest of his new level; what
// remains of the record counts only the levels monsters drained.
void SettleLostLevels(Battle& battle, int position) {
  Game& game = battle.game;
  ScenarioTables& tables = battle.tables();
  auto& screen = battle.screen();
  Number& record_of_losses = battle.state().battle_members.At(position - 1, battle_field::kLevelsLost);
  const int record = MemberRecord(tables.party, position);
  battle.control(ca::kCurrentCharacter) = static_cast<Number>(record);
  const int losses = ToInteger(record_of_losses);
  PrintAt(screen, 24, 10,
          MemberName(game, record) + " は " + WholeNumberText(Mod(losses, kCastsUnit)) + " " +
              Term(game, term::kLevel) + "分の" + Term(game, term::kExperience) + "を失った");
  TMWAIT(game);
  const int level = tables.characters.Get(record, character_field::kLevel);
  std::int32_t& experience = tables.purse.At(record, purse::kExperience);
  if (level < 2) {
    experience = 0;
    if (level < 1) {
      tables.characters.Set(record, character_field::kStatus, status::kLost);
      return;
    }
  } else {
    tables.characters.Set(record, character_field::kLevel, level - 1);
    LVCALC(game);
    tables.characters.Set(record, character_field::kLevel, level);
    experience = battle.state().exp_pool[exp_pool::kNextLevel];
  }
  record_of_losses = static_cast<Number>(Mod(losses, kCastsUnit) - ToInteger(Int(losses / 1000.0)));
}

// A fixed encounter in the active slot leaves the square, which then counts as guarded so that
// its room is cleared with it.
void RemoveFixedEncounter(MapCells& map, int x, int y, int slot) {
  const int first = 4 * slot;
  if (FeatureCodeAt(map, x, y, slot) != feature::kMonsterUntilLeft) return;
  map.Cell(x, y, first) = 0;
  for (const int layer : {first + 1, first + 2}) {
    map.Cell(x, y, layer) = static_cast<Number>(Mod(map.Cell(x, y, layer), 100));
  }
  // Layer 3 holds the room state, and in its hundreds slot 0's fourth parameter.
  Number& room_layer = map.Cell(x, y, 3);
  room_layer = static_cast<Number>(slot == 0 ? 0 : ToInteger(Int(room_layer / 100.0)) * 100);
  SetRoomState(map, x, y, room::kGuarded);
  if (slot == 1) map.Cell(x, y, 7) = static_cast<Number>(Mod(map.Cell(x, y, 7), 100));
}

}  // namespace

void RecomputeKeepingArmourChanges(Game& game) {
  BattleMembers& rows = game.state.battle_members;
  const int size = PartySize(game.state.tables.party);
  for (int row = 0; row < size; ++row) {
    rows.At(row, battle_field::kBattleArmourChange) =
        rows.At(row, battle_field::kDerivedArmourClass) - rows.At(row, battle_field::kArmourClass);
  }
  CCHEC3(game);
  for (int row = 0; row < size; ++row) {
    rows.At(row, battle_field::kArmourClass) -= rows.At(row, battle_field::kBattleArmourChange);
  }
}

BattleStep EndBattle(Battle& battle) {
  auto& screen = battle.screen();
  screen.SetTextColour(kBattleTextColour);
  BlankRows(screen, 7, 15, 0, 80);
  const int size = PartySize(battle.tables().party);
  for (int p = 1; p <= size; ++p) {
    PrintBlanksAt(screen, 24, 10, 50);
    PrintBlanksAt(screen, 24, 12, 45);
    if (battle.state().battle_members.At(p - 1, battle_field::kLevelsLost) == 0) continue;
    SettleLostLevels(battle, p);
  }
  CCHEC4(battle.game);
  RedrawPartyPanel(battle.game);
  return BattleStep::kClearMonsterCell;
}

BattleStep ClearMonsterCell(Battle& battle) {
  FightValues& v = battle.values;
  MapCells& map = battle.tables().map_cells;
  const int square = battle.tables().party.Get(party_field::kSquare);
  v.battle_x = SquareX(square);
  v.battle_y = SquareY(square);
  RemoveFixedEncounter(map, v.battle_x, v.battle_y, ToInteger(battle.control(ca::kBattleFeatureSlot)));
  // ClearGuardedRoom: the square's guarded room and every guarded square joined to it.
  ClearRoom(map, v.battle_x, v.battle_y);
  return BattleStep::kKeepBattleArmour;
}

BattleStep KeepBattleArmour(Battle& battle) {
  RecomputeKeepingArmourChanges(battle.game);
  return BattleStep::kLeaveBattle;
}

}  // namespace tavro
