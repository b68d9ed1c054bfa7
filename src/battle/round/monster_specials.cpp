// Four monster turns: a call for help that may bring a companion into the group, a flight on
// which a thief may steal, a glare, and a sleeping monster's roll to wake.
#include "battle/opening/monster_groups.hpp"
#include "battle/round/round_actions.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/control_array.hpp"
#include "scenario/monsters.hpp"

namespace tavro {

namespace {

// A call for help can succeed only while the group's kill count is 88 or less.
constexpr int kMostKillsBeforeHelpFails = 88;
// The slot sum must not exceed this for a companion to join, so the slot it fills stays inside the
// group.
constexpr int kLastSlot = kGroupMonsters - 1;
// A gaze of 20000 or more gets a save roll and petrifies. A lower gaze puts the member to sleep
// with no save.
constexpr int kSleepGazeBelow = 20000;
// A gaze of 30000 or more paralyses instead.
constexpr int kParalysisGazeFrom = 30000;
// A member whose status is this value or more is beyond any glare.
constexpr int kPetrifiedFrom = 10000;  // the glare's "above 9999"

// Prints at a given place in the monster colour.
void Print(Battle& battle, int column, int row, const std::string& text) {
  PrintAt(battle.screen(), column, row, kMonsterColour, text);
}

// The companion takes the next slot after those the round began with and those already
// called; its slot is cleared first so nothing of a fallen monster stays in it.
void MakeCompanion(Battle& battle, int g, int i, int k, int j) {
  GameState& state = battle.state();
  Game& game = battle.game;
  const MonsterTable& monsters = battle.tables().monsters;
  MonsterInstances& instances = state.monster_instances;
  // The seals are read from the caller before the companion's slot is wiped, and are copied to it.
  const int seals = instances.Get(g, i, instance_field::kSeals);
  for (int field = 0; field < kMonsterInstanceFields; ++field) instances.Cell(g, j, field) = 0;
  state.monster_agility.Cell(g, j) = static_cast<Number>(
      monsters.Get(k, monster::kAgilityBonus) +
      RollDice(game, monsters.Get(k, monster::kAgilityDice), monsters.Get(k, monster::kAgilityFaces)));
  instances.Set(g, j, instance_field::kState, monster_state::kFree);
  // Hit points are rolled once and set as both the maximum and the current value.
  const int hp = monsters.Get(k, monster::kHitPointBonus) +
                 RollDice(game, monsters.Get(k, monster::kHitPointDice), monsters.Get(k, monster::kHitPointFaces));
  instances.Set(g, j, instance_field::kMaxHitPoints, hp);
  instances.Set(g, j, instance_field::kHitPoints, hp);
  instances.Set(g, j, instance_field::kAction, monster_action::kNothing);
  instances.Set(g, j, instance_field::kSeals, seals);
  instances.Set(g, j, instance_field::kArmourClass, monsters.Get(k, monster::kArmourClass));
  instances.Set(g, j, instance_field::kSpellResistance, monsters.Get(k, monster::kSpellAvoidance));
  const int levels[2] = {monsters.Get(k, monster::kHolySpellLevel), monsters.Get(k, monster::kMagicSpellLevel)};
  // Spell charges are set up only for the schools where the monster has a positive level.
  for (int school = 0; school < 2; ++school) {
    if (levels[school] > 0) MonsterSpellCharges(battle, g, j, school, levels[school]);
  }
}

int MemberRecordAt(Battle& battle, int position) { return MemberRecord(battle.tables().party, position); }

}  // namespace

void MonsterCallForHelp(Battle& battle, int g, int i) {
  Game& game = battle.game;
  GameState& state = battle.state();
  const std::string& companions = Term(game, term::kCompanions);
  Print(battle, 24, 8, ShownMonsterName(game, g) + " は" + companions + "を呼んだ");
  TMWAIT(game);
  battle.screen().Locate(24, 10);
  std::array<int, 2>& helpers = battle.values.round.group_helpers[static_cast<std::size_t>(g)];
  // The draw over 10 is taken only if the kill check passes. A draw of 6 or less, with free slots,
  // brings the companion.
  bool joined = state.group_kills.Get(group_kills::Count(g)) <= kMostKillsBeforeHelpFails;
  if (joined) joined = !(RandomTimes(game, 10) > 6) && helpers[0] + helpers[1] <= kLastSlot;
  if (!joined) {
    Print(battle, 24, 10, "しかし" + companions + "は現れなかった");
    TMWAIT(game);
    return;
  }
  Print(battle, 24, 10, companions + "が現れた");
  TMWAIT(game);
  // The slot index is read before the count is raised. With helpers of 3 and 1 the companion fills
  // slot 4, and the next call fills slot 5.
  MakeCompanion(battle, g, i, GroupMonster(game, g), helpers[0] + helpers[1]);
  state.group_counts.Cell(g) += 1;
  helpers[1] += 1;
}

void MonsterFlight(Battle& battle, int g, int i) {
  Game& game = battle.game;
  GameState& state = battle.state();
  ScenarioTables& tables = battle.tables();
  Print(battle, 24, 8, ShownMonsterName(game, g) + " は逃げだした");
  TMWAIT(game);
  // Zero hit points take the fleeing monster out of its group. The group count is floored at 0.
  state.monster_instances.Set(g, i, instance_field::kHitPoints, 0);
  Number& count = state.group_counts.Cell(g);
  count -= 1;
  if (count < 1) count = 0;
  // A theft needs the setting to be on and the fleeing monster to be of the thief kind.
  if (tables.settings.Get(setting::kThievesSteal) == 0 ||
      tables.monsters.Get(GroupMonster(game, g), monster::kKind) != monster_kind::kThief) {
    return;
  }
  const int size = PartySize(tables.party);
  const int victim = RollDie(game, size);
  const int record = MemberRecordAt(battle, victim);
  // Three times the member's ability 4 is set against a draw over reference x 5 + 10. With ability
  // 15, that is 45, and the member keeps their items whenever the draw is below 45.
  const double agility = static_cast<double>(state.battle_members.At(victim - 1, battle_field::kAbilities + 4)) * 3;
  if (agility > RandomTimes(game, static_cast<double>(battle.control(ca::kReferenceAbility)) * 5 + 10)) return;
  const int slots = ItemSlotCount(tables.settings);
  int stolen = 0;
  // Slots are scanned from the last one down, and the first slot that is neither empty nor
  // equipped is the one taken.
  for (int slot = slots; slot >= 1 && stolen == 0; --slot) {
    const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
    if (code != 0 && slot_code::Held(code) != slot_code::kEquipped) stolen = slot;
  }
  if (stolen == 0) return;
  Print(battle, 24, 12, MemberName(game, record) + " の");
  Print(battle, 24, 14, Term(game, term::kItem) + "を" + Term(game, term::kStolen));
  // Later slots shift down by one and the last slot is emptied, so the remaining items stay packed
  // from slot 1.
  for (int slot = stolen; slot < slots; ++slot) {
    tables.characters.Cell(record, character_field::ItemSlot(slot).cell) =
        tables.characters.Cell(record, character_field::ItemSlot(slot + 1).cell);
  }
  tables.characters.Cell(record, character_field::ItemSlot(slots).cell) = 0;
  TMWAIT(game);
}

void MonsterGlare(Battle& battle, int g, int i, int target) {
  Game& game = battle.game;
  GameState& state = battle.state();
  ScenarioTables& tables = battle.tables();
  const int record = MemberRecordAt(battle, target);
  PrintBlanksAt(battle.screen(), 0, 8, 8);
  Print(battle, 24, 8, ShownMonsterName(game, g) + " は " + MemberName(game, record) + " を");
  Print(battle, 24, 10, Term(game, term::kGlared));
  const Number gaze = tables.monsters.Cell(GroupMonster(game, g), 4);
  const int status = tables.characters.Get(record, character_field::kStatus);
  // A sealed gaze, or a member already at or beyond the petrified status, makes the glare fail.
  bool takes_effect = state.monster_instances.Get(g, i, instance_field::kGazeSealed) != 1 &&
                      status < kPetrifiedFrom;
  if (takes_effect && gaze >= kSleepGazeBelow) {
    const BattleMembers& rows = state.battle_members;
    // Guarding shrinks the draw range from 8 to 5 times the reference, which makes a save more
    // likely.
    const int factor = rows.At(target - 1, battle_field::kCommand) == member_command::kGuard ? 5 : 8;
    // Example: abilities 10 and 12 give a save of 32. With reference 18 and no guard, the draw
    // runs over 144.
    const double save = 2.0 * rows.At(target - 1, battle_field::kAbilities + 4) +
                        rows.At(target - 1, battle_field::kAbilities + 6);
    if (save > RandomTimes(game, static_cast<double>(battle.control(ca::kReferenceAbility)) * factor)) {
      takes_effect = false;
    } else {
      const HeldCondition condition =
          gaze >= kParalysisGazeFrom ? HeldCondition::kParalysis : HeldCondition::kPetrification;
      // Past the save, an item can still cancel the effect, checked for the condition this gaze
      // would cause.
      takes_effect = !CheckItemNullification(game, record, condition, NullifyScope::kSpellsOnly);
    }
  }
  if (takes_effect) {
    Print(battle, 24, 12, MemberName(game, record) + " は動けなくなった");
    int changed = status;
    if (gaze >= kParalysisGazeFrom) {
      changed = status::Paralyse(status);
    } else if (gaze >= kSleepGazeBelow) {
      changed = status::Petrify(status);
    } else {
      changed = status::PutToSleep(status);
    }
    tables.characters.Set(record, character_field::kStatus, changed);
  } else {
    Print(battle, 30, 12, "しかし　効果は無かった");
  }
  // The glared member loses their command whether or not the glare took effect.
  state.battle_members.At(target - 1, battle_field::kCommand) = member_command::kNone;
  TMWAIT(game);
}

void SleepingMonsterTurn(Battle& battle, int g, int i) {
  const MonsterTable& monsters = battle.tables().monsters;
  const int k = GroupMonster(battle.game, g);
  const int degree = monsters.Get(k, monster::kAwakening);
  // A monster with no awakening degree never wakes on its own.
  if (degree <= 0) return;
  // Degree 9 always wakes the monster. Otherwise, level 5 and degree 3 give a chance of 40 against
  // a draw over 100.
  const double chance = 2.0 * monsters.Get(k, monster::kLevel) + 10.0 * degree;
  if (degree == 9 || chance > RandomTimes(battle.game, 100)) {
    battle.state().monster_instances.Set(g, i, instance_field::kState, monster_state::kFree);
  }
}

}  // namespace tavro
