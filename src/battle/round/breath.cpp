// MonsterBreath: a share of the monster's hit points reaches every member in marching order;
// each may halve it by luck and lessen it by one item's resistance to the breath's kind.
#include <array>

#include "battle/battle_screen.hpp"
#include "battle/round/hit_rules.hpp"
#include "battle/round/round_actions.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/characters.hpp"
#include "scenario/control_array.hpp"
#include "scenario/monsters.hpp"

namespace tavro {

namespace {

constexpr int kPassedAbove = 12000;  // dead, souls and the lost feel no breath

// An item's resistance to a kind of breath.
struct BreathResistance {
  ItemField present;
  int present_value;  // the value of `present` that means the item has it; 0 any but 0
  ItemField chance;
  CarryEffect carry;
};
// Kinds 1-5; every other kind is resisted as fire.
constexpr std::array<BreathResistance, 5> kBreathResistances = {{
    {item::kFireResistance, 0, item::kFireBreathChance, CarryEffect::kFireResist},
    {item::kColdResistance, 1, item::kColdBreathChance, CarryEffect::kColdResist},
    {item::kPoisonResistance, 1, item::kPoisonBreathChance, CarryEffect::kPoisonResist},
    {item::kPetrifyResistance, 0, item::kPetrifyBreathChance, CarryEffect::kPetrifyResist},
    {item::kDrainResistance, 0, item::kDrainBreathChance, CarryEffect::kDrainResist},
}};

const BreathResistance& ResistanceOf(int kind) {
  if (kind < 1 || kind > 5) return kBreathResistances[0];
  return kBreathResistances[static_cast<std::size_t>(kind - 1)];
}

bool HasResistance(const ItemTable& items, int item, const BreathResistance& r) {
  const int value = items.Get(item, r.present);
  return r.present_value == 0 ? value != 0 : value == r.present_value;
}

// The first item in force whose roll passes lessens the damage by its degree.
int ItemReduction(Battle& battle, int record, const BreathResistance& resistance, int damage) {
  const ScenarioTables& tables = battle.tables();
  const int slots = ItemSlotCount(tables.settings);
  for (int slot = 1; slot <= slots; ++slot) {
    const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
    if (code == 0 || !ItemBreathReductionWorks(tables, code, resistance.carry)) continue;
    const Number roll = RandomTimes(battle.game, 100);
    const int item = slot_code::Item(code);
    if (HasResistance(tables.items, item, resistance) &&
        roll < static_cast<Number>(tables.items.Get(item, resistance.chance))) {
      const int degree = tables.items.Get(item, item::kBreathReduction);
      return ToInteger(Int(static_cast<double>(damage) * (100 - degree) / 100));
    }
  }
  return damage;
}

}  // namespace

void MonsterBreath(Battle& battle, int g, int i) {
  Game& game = battle.game;
  ScenarioTables& tables = battle.tables();
  GameState& state = battle.state();
  auto& screen = battle.screen();
  const int k = GroupMonster(game, g);
  PrintAt(screen, 24, 8, kMonsterColour, ShownMonsterName(game, g) + " は" + Term(game, term::kBreath));
  if (state.monster_instances.Get(g, i, instance_field::kBreathSealed) == 1) {
    PrintAt(screen, 24, 11, "しかし" + Term(game, term::kSealedEnding) + "ているため効果は無かった");
    TMWAIT(game);
    return;
  }
  const BreathResistance& resistance = ResistanceOf(tables.monsters.Get(k, monster::kBreath));
  const int hp = StoreInteger(state.monster_instances.Cell(g, i, instance_field::kHitPoints.cell));
  const int power = tables.settings.Get(setting::kBreathPower);  // the product may pass 2^24
  const int base = ToInteger(Int(Divide(Checked(static_cast<double>(hp) * power), 100)));
  const int size = PartySize(tables.party);
  for (int p = 1; p <= size; ++p) {
    const int record = MemberRecord(tables.party, p);
    const int status = tables.characters.Get(record, character_field::kStatus);
    if (status > kPassedAbove) continue;
    PrintBlanksAt(screen, 24, 10, 50);
    PrintBlanksAt(screen, 24, 12, 40);
    int d = base;
    if (status::Able(status)) {
      const int factor = state.battle_members.At(p - 1, battle_field::kCommand) == member_command::kGuard ? 8 : 6;
      const double luck = static_cast<double>(state.battle_members.At(p - 1, battle_field::kAbilities + 6)) * factor;
      if (luck > RandomTimes(game, static_cast<double>(battle.control(ca::kReferenceAbility)) * 10)) {
        d = ToInteger(Int(d / 2.0));
      }
    }
    d = ItemReduction(battle, record, resistance, d);
    screen.SetTextColour(kMonsterColour);
    const int member_hp = tables.characters.Get(record, character_field::kHitPoints);
    if (d > member_hp) d = member_hp;
    const std::string& name = MemberName(game, record);
    if (d < 1) {
      PrintAt(screen, 24, 10, name + " は影響を受けなかった");
    } else {
      PrintAt(screen, 24, 10, name + " は " + WholeNumberText(d) + " の" + Term(game, term::kDamage));
    }
    TMWAIT(game);
    // A breath of a negative power heals: the sum may pass 32 bits.
    const int left = HitPointsLess(member_hp, d);
    tables.characters.Set(record, character_field::kHitPoints, left);
    if (left < 1) {
      tables.characters.Set(record, character_field::kHitPoints, 0);
      tables.characters.Set(record, character_field::kStatus, status::kDead);
      state.battle_members.At(p - 1, battle_field::kCommand) = member_command::kNone;
      PrintAt(screen, 24, 12, name + " は死んだ");
      TMWAIT(game);
      TMWAIT(game);
    }
    ShowMemberHitPoints(game, p);
  }
}

}  // namespace tavro
