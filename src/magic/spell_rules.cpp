// The rules the spell effects share: resistance, level margins, resisted lines, kill credit.
#include "magic/spell_rules.hpp"

#include <algorithm>

#include "common/wait.hpp"
#include "magic/spell_draws.hpp"

namespace tavro {

// Reads the group's kind from monster_group_kinds. ForEachMonsterTarget skips groups whose kind is
// negative.
int GroupMonster(const Game& game, int group) {
  return ToInteger(game.state.monster_group_kinds.Cell(group));
}

// Each slot's item counts only if ItemEffectWorks allows spell resistance for it. A
// spell-resistant item adds its nullify chance, and an item that blocks the cast spell sets the
// total to kSpellBlocked.
int SumMemberSpellResistance(const Game& game, const Cast& cast, int position, int record) {
  const auto& tables = game.state.tables;
  int resistance = 0;
  for (int slot = 1; slot <= ItemSlotCount(tables.settings); ++slot) {
    const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
    // An equippable item marked to work only while equipped gives nothing from the pack.
    if (!ItemEffectWorks(tables, code, CarryEffect::kSpellResist)) continue;
    const int item = slot_code::Item(code);
    if (tables.items.Get(item, item::kSpellResistance) == 1) {
      resistance += tables.items.Get(item, item::kSpellNullifyChance);
    }
    // item >= 1 keeps an empty slot from matching the spell.
    if (item >= 1 && ItemSpellBlock(tables, item) == cast.spell) resistance = kSpellBlocked;
  }
  // The battle share is added only while status::Able holds. position is 1-based, while the
  // BattleMembers row is 0-based.
  if (status::Able(tables.characters.Get(record, character_field::kStatus))) {
    resistance += ToInteger(
        game.state.battle_members.At(position - 1, battle_field::kSpellResistance));
  }
  return resistance;
}

int ComputeMonsterLevelMargin(const Game& game, const Cast& cast, int group) {
  const auto& tables = game.state.tables;
  const int monster_level = tables.monsters.Get(GroupMonster(game, group), monster::kLevel);
  const int caster_level = tables.characters.Get(cast.caster, character_field::kLevel);
  // For example, monster level 6 against caster level 8 gives 12 - 8 = 4, and a caster at level 12
  // or more gives 0.
  return std::max(2 * monster_level - caster_level, 0);
}

int ComputeMemberLevelMargin(const Game& game, const Cast& cast, int record) {
  const auto& tables = game.state.tables;
  const int member_level = tables.characters.Get(record, character_field::kLevel);
  const int monster_level = tables.monsters.Get(GroupMonster(game, cast.group), monster::kLevel);
  // Ability 0 is the stored pair alone, never the once-only flag digits above it.
  const int strength = StoredAbility(tables.characters, record, 0);
  // For example, member level 5, monster level 7 and ability 14 give 3 × (10 - 7) + 2 × 4 = 17.
  return std::max(3 * (2 * member_level - monster_level) + 2 * (strength - 10), 0);
}

void ShowMonsterResisted(Game& game, int group) {
  game.screen().Print(ShownMonsterName(game, group) + " は" + Term(game, term::kSpell) + "に抵抗した");
}

void ShowMemberResisted(Game& game, int record) {
  game.screen().Print(MemberName(game, record) + " は" + Term(game, term::kSpell) + "に抵抗した");
  TMWAIT(game);
}

// Scans slots in order. It skips empty slots, items ItemEffectWorks does not count, items without
// the condition's resistance, and items whose scope equals passed_over. Each remaining item draws
// once, and the first success returns true.
bool CheckItemNullification(Game& game, int record, HeldCondition condition,
                            NullifyScope passed_over) {
  const auto& tables = game.state.tables;
  const bool paralysis = condition == HeldCondition::kParalysis;
  for (int slot = 1; slot <= ItemSlotCount(tables.settings); ++slot) {
    const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
    const int item = slot_code::Item(code);
    if (item == 0) continue;
    if (!ItemEffectWorks(tables, code,
                         paralysis ? CarryEffect::kParalysisResist : CarryEffect::kPetrifyResist)) {
      continue;
    }
    const auto& items = tables.items;
    if (items.Get(item, paralysis ? item::kParalysisResistance : item::kPetrifyResistance) == 0) {
      continue;
    }
    const int scope =
        items.Get(item, paralysis ? item::kParalysisNullifyScope : item::kPetrifyNullifyScope);
    if (scope == static_cast<int>(passed_over)) continue;
    const int chance =
        items.Get(item, paralysis ? item::kParalysisSpellNullify : item::kPetrifySpellNullify);
    // A draw below the item's chance succeeds, so chance 0 never does.
    if (RandomTimes(game, 100) < chance) return true;
  }
  return false;
}

std::optional<int> DamageAfterResistance(Game& game, const Cast& cast, int position, int record,
                                         int damage) {
  const int resistance = SumMemberSpellResistance(game, cast, position, record);
  if (resistance >= kSpellBlocked) {
    ShowMemberResisted(game, record);
    return std::nullopt;
  }
  // A resistance above the draw cuts the damage to two thirds through Divide and Int. Otherwise
  // the damage is returned as given.
  if (resistance > RandomTimes(game, 100)) return static_cast<int>(Int(Divide(damage * 2.0, 3)));
  return damage;
}

void ShowMemberDied(Game& game, int record, bool blank_first) {
  auto& screen = game.screen();
  // Blanking first keeps a longer earlier line from showing past the name.
  if (blank_first) {
    screen.Locate(24, 12);
    screen.Print(std::string(30, ' '));
  }
  screen.Locate(24, 12);
  screen.Print(MemberName(game, record) + " は死んだ");
  TMWAIT(game);
}

void CreditMonsterKill(Game& game, int group, int caster) {
  auto& state = game.state;
  auto& characters = state.tables.characters;
  // Credits the caster with one kill, then adds the kind's experience to the battle winnings, one
  // kill to the group's tally and one less to its count.
  characters.Set(caster, character_field::kKills, characters.Get(caster, character_field::kKills) + 1);
  auto& winnings = state.exp_pool[exp_pool::kBattleWinnings];
  // The sum is taken in double before ToInteger, so the int addition itself cannot overflow.
  winnings = ToInteger(static_cast<double>(winnings) +
                       state.tables.monsters.Get(GroupMonster(game, group), monster::kExperience));
  state.group_kills.Set(group_kills::Count(group),
                        state.group_kills.Get(group_kills::Count(group)) + 1);
  Number& count = state.group_counts.Cell(group);
  // The group's count is kept from going below 0.
  count = std::max<Number>(count - 1, 0);
}

}  // namespace tavro
