// ApplyMonsterMeleeEffects: what a monster's melee landed reaches the member: level drain and
// the loss of a member drained to level 0, death, poison, paralysis, petrification, the
// refreshed hit-point cell, and the corrosion of the member's armour, also after a miss.
#include "battle/armour_change.hpp"
#include "battle/battle_screen.hpp"
#include "battle/round/hit_rules.hpp"
#include "battle/round/monster_melee.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_learning.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/characters.hpp"
#include "scenario/classes.hpp"
#include "scenario/control_array.hpp"
#include "scenario/monsters.hpp"

namespace tavro {

namespace {

// Each effect message in this file starts at this column and row. ClearEffectLine blanks 45 cells
// from here before most of them.
constexpr int kEffectColumn = 24;
constexpr int kEffectRow = 14;

// The struck member, passed through every helper in this file.
struct Target {
  // The 1-based party position. Rows of battle_members are indexed position - 1.
  int position = 0;
  // The character record that MemberRecord finds for that position.
  int record = 0;
};

// Leaves the cursor at the start of a blank effect line with the monster colour set, so the next
// Print lands there. AfterHit and AfterMiss restore kBattleTextColour before they return.
void ClearEffectLine(Game& game) {
  auto& screen = game.screen();
  PrintBlanksAt(screen, kEffectColumn, kEffectRow, 45);
  screen.Locate(kEffectColumn, kEffectRow);
  screen.SetTextColour(kMonsterColour);
}

// Prints the member's name followed by ending on a freshly cleared effect line.
void EffectLine(Game& game, const Target& t, const std::string& ending) {
  ClearEffectLine(game);
  game.screen().Print(MemberName(game, t.record) + ending);
}

// FindEquippedArmour: the first equipped or cursed armour; slot 0 when there is none. A slot
// holding item 0 has nothing that could corrode.
struct Armour {
  // Slots are numbered from 1, so 0 means no armour was found. Callers test slot before they read
  // item.
  int slot = 0;
  int item = -1;
};
Armour FindEquippedArmour(const ScenarioTables& tables, int record) {
  const int slots = ItemSlotCount(tables.settings);
  // Slots are scanned upward, so when several armours qualify the lowest-numbered slot wins.
  for (int slot = 1; slot <= slots; ++slot) {
    const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
    const int item = slot_code::Item(code);
    // A slot is considered only when its code, its item and its held state are all nonzero.
    if (code == 0 || item == 0 || slot_code::Held(code) == 0) continue;
    if (tables.items.Get(item, item::kType) == item_type::kArmour) return {slot, item};
  }
  return {};
}

// The chance roll, an armour to corrode and its failed resistance: the armour that breaks.
Armour ArmourThatCorrodes(Battle& battle, const Target& t, int chance) {
  // The first draw decides whether corrosion is tried at all. With chance 30, only draws of 30 or
  // less go on.
  if (RandomTimes(battle.game, 100) > static_cast<Number>(chance)) return {};
  const ScenarioTables& tables = battle.tables();
  const Armour armour = FindEquippedArmour(tables, t.record);
  // A member with no qualifying armour loses nothing.
  if (armour.slot == 0) return {};
  // Resistance counts only when the item's corrosion-resistant flag is set. The second draw is
  // taken only in that case, and the armour survives when its resistance exceeds that draw.
  if (tables.items.Get(armour.item, item::kCorrosionResistant) != 0 &&
      static_cast<Number>(ItemCorrosionResistance(tables, armour.item)) > RandomTimes(battle.game, 100)) {
    return {};
  }
  return armour;
}

// The slot keeps its position but now holds kBrokenItem as a carried item. The recompute runs
// after the write so that figures derived from the slots see the loss.
void BreakArmour(Battle& battle, const Target& t, const Armour& armour) {
  battle.tables().characters.Cell(t.record, character_field::ItemSlot(armour.slot).cell) =
      slot_code::Make(kBrokenItem, slot_code::kCarried, true);
  RecomputeKeepingArmourChanges(battle.game);
}

// The loss in single precision: a file's old maximum may lie at a 32-bit end, a fresh one
// below 0.
Number MaximumLoss(Battle& battle, const Target& t, int new_level, int old_maximum) {
  const ScenarioTables& tables = battle.tables();
  const int class_slot = tables.characters.Get(t.record, character_field::kClass);
  const int sides = tables.classes.Get(class_slot, class_field::kIncreaseUnits);
  Number loss = 0;
  // With the setting at 0, the loss is one die of the class's increase units. Otherwise the
  // member's maximum is rolled afresh for the new level, and the loss is the old maximum minus
  // that fresh roll.
  if (tables.settings.Get(setting::kHitPointsReroll) == 0) {
    loss = static_cast<Number>(RollDie(battle.game, sides));
  } else {
    const int range = tables.classes.Get(class_slot, class_field::kInitialFaces);
    // INT(range x r + 0.999): the product is rounded before the sum, and 0.999 is the
    // single-precision constant.
    int fresh = tables.classes.Get(class_slot, class_field::kConstantUnits) +
                ToInteger(Int(static_cast<double>(Checked(static_cast<double>(range) * battle.Draw())) + 0.999f));
    // The loop adds new_level - 1 dice, so a new level of 0 or 1 adds none. Example: constant 2,
    // range 8 and a draw of 0.5 give INT(4.999) = 4 and a fresh 6; level 3 then adds two dice, say
    // 3 and 5, for 14. An old maximum of 20 loses 6.
    for (int l = 1; l < new_level; ++l) fresh += RollDie(battle.game, sides);
    loss = Checked(static_cast<double>(old_maximum) - fresh);
  }
  // A fresh roll above the old maximum would give a loss of 0 or less, so every drain costs at
  // least 1. An old maximum of 10 against a fresh 14 loses 1.
  return loss < 1 ? 1 : loss;
}

// ApplyLevelDrain; true when the member is lost.
bool ApplyLevelDrain(Battle& battle, const Target& t, MonsterMeleeOutcome& outcome) {
  Game& game = battle.game;
  CharacterRecords& characters = battle.tables().characters;
  int n = outcome.drain_levels;
  ClearEffectLine(game);
  // The message shows the requested count, which is clamped only afterwards.
  game.screen().Print(MemberName(game, t.record) + " は" + Term(game, term::kLevel) + "を " +
                      WholeNumberText(n) + " 下げられた");
  TMWAIT(game);
  const int level = characters.Get(t.record, character_field::kLevel);
  // Clamping keeps the level at 0 or above. Level 2 drained by 3 loses 2 and ends at level 0.
  if (n > level) n = level;
  const int new_level = level - n;
  characters.Set(t.record, character_field::kLevel, new_level);
  // Adds the levels actually lost to the member's battle row.
  battle.state().battle_members.At(t.position - 1, battle_field::kLevelsLost) += static_cast<Number>(n);
  const int maximum = characters.Get(t.record, character_field::kMaxHitPoints);
  // The loss is worked from the maximum read before either hit-point figure is changed.
  const Number loss = MaximumLoss(battle, t, new_level, maximum);
  // No floor: a drain may take either figure to 0 or below.
  characters.Set(t.record, character_field::kHitPoints,
                 HitPointsLess(characters.Get(t.record, character_field::kHitPoints), loss));
  characters.Set(t.record, character_field::kMaxHitPoints, HitPointsLess(maximum, loss));
  // These control cells name the member, set recount-only mode and give the new level, ahead of
  // the SPM call that follows.
  battle.control(ca::kCurrentCharacter) = static_cast<Number>(t.record);
  battle.control(ca::kRecountOnly) = 1;
  battle.control(ca::kLearnLevel) = static_cast<Number>(new_level);
  SPM(game);
  // A member still at level 1 or above goes on to the death and condition checks.
  if (new_level > 0) return false;
  // A member drained to level 0 is lost. Their command, hit points and experience are cleared, and
  // AfterHit skips Conditions for them.
  battle.state().battle_members.At(t.position - 1, battle_field::kCommand) = member_command::kNone;
  characters.Set(t.record, character_field::kHitPoints, 0);
  battle.tables().purse.At(t.record, purse::kExperience) = 0;
  characters.Set(t.record, character_field::kStatus, status::kLost);
  EffectLine(game, t, " は消失した !");
  // No wait has followed this message, so AfterHit waits for it later.
  outcome.last_message_waited = 0;
  return true;
}

// Death, poison, paralysis and petrification; false when the member died.
bool Conditions(Battle& battle, const Target& t, MonsterMeleeOutcome& outcome) {
  Game& game = battle.game;
  CharacterRecords& characters = battle.tables().characters;
  // A reference into the member's battle row, so each assignment below cancels the member's
  // command for this round.
  Number& command = battle.state().battle_members.At(t.position - 1, battle_field::kCommand);
  // Status is re-read on each use, so poison, paralysis and petrification build on the status the
  // earlier steps wrote.
  auto status = [&]() { return characters.Get(t.record, character_field::kStatus); };
  // Hit points may be negative after a drain. They are set to 0 on death, and the remaining
  // effects are skipped.
  if (characters.Get(t.record, character_field::kHitPoints) < 1) {
    characters.Set(t.record, character_field::kHitPoints, 0);
    characters.Set(t.record, character_field::kStatus, status::kDead);
    command = member_command::kNone;
    EffectLine(game, t, " は死んだ");
    outcome.last_message_waited = 0;
    return false;
  }
  // Only a value of exactly 1 counts as landed.
  if (outcome.poison_landed == 1) {
    EffectLine(game, t, " は毒に侵された");
    characters.Set(t.record, character_field::kStatus, status::Poison(status()));
    outcome.last_message_waited = 1;
    TMWAIT(game);
  }
  if (outcome.paralysis_landed == 1) {
    EffectLine(game, t, " は麻痺した");
    command = member_command::kNone;
    characters.Set(t.record, character_field::kStatus, status::Paralyse(status()));
    outcome.last_message_waited = 1;
    TMWAIT(game);
  }
  if (outcome.petrification_landed == 1) {
    EffectLine(game, t, " は" + Term(game, term::kPetrified) + "した");
    command = member_command::kNone;
    characters.Set(t.record, character_field::kStatus, status::Petrify(status()));
    // Unlike poison and paralysis, no wait follows this message, so the caller supplies it.
    outcome.last_message_waited = 0;
  }
  return true;
}

void AfterHit(Battle& battle, int k, const Target& t, MonsterMeleeOutcome& outcome, MeleeEffectsEntry entry) {
  Game& game = battle.game;
  // The drain runs only for kDrain. kAfterDrain starts at the death check.
  const bool lost = entry == MeleeEffectsEntry::kDrain && ApplyLevelDrain(battle, t, outcome);
  // A member lost to the drain skips both the already-dead test and Conditions, but still gets the
  // hit-point refresh and the corrosion roll.
  if (!lost) {
    // A target already dead before the blow gets no refresh, no corrosion and no wait.
    if (outcome.target_was_dead == 1) {
      battle.screen().SetTextColour(kBattleTextColour);
      return;
    }
    // A member who has just died gets no hit-point refresh and no corrosion, only the pending
    // wait.
    if (!Conditions(battle, t, outcome)) {
      if (outcome.last_message_waited == 0) TMWAIT(game);
      battle.screen().SetTextColour(kBattleTextColour);
      return;
    }
  }
  ShowMemberHitPoints(game, t.position);
  const MonsterTable& monsters = battle.tables().monsters;
  // On a hit, corrosion needs a corrosion level of at least 1. After a miss it needs at least 2.
  if (monsters.Get(k, monster::kCorrosion) >= 1) {
    const Armour armour = ArmourThatCorrodes(battle, t, monsters.Get(k, monster::kCorrodeOnHit));
    if (armour.slot != 0) {
      ClearEffectLine(game);
      PrintAt(battle.screen(), 26, kEffectRow, "そして" + Term(game, term::kArmour) + "が破損した");
      TMWAIT(game);
      BreakArmour(battle, t, armour);
    }
  }
  // A wait follows only when the last effect message did not already wait.
  if (outcome.last_message_waited == 0) TMWAIT(game);
  battle.screen().SetTextColour(kBattleTextColour);
}

void AfterMiss(Battle& battle, int k, const Target& t) {
  Game& game = battle.game;
  // A miss prints its message without clearing the effect line.
  PrintAt(battle.screen(), 30, 12, "はずれた !");
  const MonsterTable& monsters = battle.tables().monsters;
  if (monsters.Get(k, monster::kCorrosion) >= 2) {
    const Armour armour = ArmourThatCorrodes(battle, t, monsters.Get(k, monster::kCorrodeOnMiss));
    if (armour.slot != 0) {
      // The break message joins the miss message under the single wait that follows.
      PrintAt(battle.screen(), 26, kEffectRow, "しかし" + Term(game, term::kArmour) + "が破損した");
      BreakArmour(battle, t, armour);
    }
  }
  TMWAIT(game);
  battle.screen().SetTextColour(kBattleTextColour);
}

}  // namespace

void ApplyMonsterMeleeEffects(Battle& battle, int g, int target, MonsterMeleeOutcome& outcome,
                              MeleeEffectsEntry entry) {
  // Turns the party position into its character record once, for all the helpers.
  const Target t{target, MemberRecord(battle.tables().party, target)};
  const int k = GroupMonster(battle.game, g);
  // Every entry other than kMiss goes to AfterHit, which tells kDrain apart from kAfterDrain.
  if (entry == MeleeEffectsEntry::kMiss) {
    AfterMiss(battle, k, t);
  } else {
    AfterHit(battle, k, t, outcome, entry);
  }
}

}  // namespace tavro
