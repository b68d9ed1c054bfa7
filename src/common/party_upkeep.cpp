// CCHEC and CCHEC5: the party's hit points per step from items and poison.
#include "common/party_upkeep.hpp"

#include <cstdint>

#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "common/party_order.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

namespace ml = member_line;

constexpr int kDeadLikeAbove = 18000;
constexpr int kPartyBaseRow = 15;
constexpr int kMapViewTestPlay = 3;
constexpr int kPoisonResistAbility = 1;
constexpr int kLuckAbility = 6;

// ItemStepSum: the hit points per step that the member's items give and take.
struct StepSum {
  int gain = 0;
  int loss = 0;
  int Net() const { return gain + loss; }
};

StepSum ItemStepSum(const ScenarioTables& tables, int record) {
  StepSum sum;
  for (int slot = 1; slot <= ItemSlotCount(tables.settings); ++slot) {
    const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
    if (!ItemEffectWorks(tables, code, CarryEffect::kHitPointsPerStep)) continue;
    const int change = tables.items.Get(slot_code::Item(code), item::kHitPointsPerStep);
    if (change > 0) sum.gain += change;
    if (change < 0) sum.loss += change;
  }
  return sum;
}

// The poison damage of one step, before the items' help.
int PoisonDamage(Game& game, int record, int max) {
  const ScenarioTables& tables = game.state.tables;
  const int percent = tables.settings.Get(setting::kPoisonDamage);
  int damage = static_cast<int>(Int(Divide(static_cast<double>(max) * percent, 100)));
  const int resistance = StoredAbility(tables.characters, record, kPoisonResistAbility) * 2 +
                         StoredAbility(tables.characters, record, kLuckAbility);
  const double draw = game.random().Next();
  const Number scale = Checked(static_cast<double>(game.control(ca::kReferenceAbility)) * 5 + 10);
  if (resistance > Checked(draw * scale)) damage = static_cast<int>(Int(Divide(damage * 2.0, 3)));
  return damage < 1 ? 1 : damage;
}

}  // namespace

void CCHEC(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(ml::kColour);
  ScenarioTables& tables = game.state.tables;
  const bool lines_shown = game.control(ca::kDisplayMode) < display_mode::kPicturesFirst &&
                           game.control(ca::kTestPlay) != kMapViewTestPlay;
  bool someone_died = false;
  const int size = PartySize(tables.party);
  for (int position = 1; position <= size; ++position) {
    const int record = MemberRecord(tables.party, position);
    const int row = kPartyBaseRow + position;
    int status = tables.characters.Get(record, character_field::kStatus);
    // In 64 bits until it is brought within 0 to the maximum: a file's hit points may lie at
    // the 32-bit limit, where a step's loss would pass it.
    std::int64_t hp = tables.characters.Get(record, character_field::kHitPoints);
    const int max = tables.characters.Get(record, character_field::kMaxHitPoints);
    Number& step_field = game.state.battle_members.At(position - 1, battle_field::kStepHitPoints);
    step_field = 0;

    if (status > kDeadLikeAbove) {
      hp = 0;
    } else {
      const StepSum sum = ItemStepSum(tables, record);
      std::int64_t poison = 0;  // as the hit points: cut to HP - 1, it may lie below 32 bits
      if (status::Poisoned(status)) {
        poison = PoisonDamage(game, record, max);
        // Items that heal on balance keep a poisoned member alive.
        if (sum.Net() > 0 && poison > hp - 1) poison = hp - 1;
        hp -= poison;
      }
      step_field = static_cast<Number>(sum.Net());
      // A member whose items heal at all loses nothing to a negative net at a fifth of the
      // maximum or below.
      const Number fifth = Int(Checked(static_cast<double>(Divide(max, 5)) + 1));
      if (sum.Net() < 1 && (hp >= fifth || sum.gain < 1)) hp += sum.Net();
      if (lines_shown && (sum.Net() < 0 || poison > 0)) PrintAt(screen, ml::kMark, row, "-");
      if (sum.Net() > 0) {
        hp += sum.Net();
        if (lines_shown) PrintAt(screen, ml::kMark, row, "+");
      }
      if (hp > max) hp = max;
      if (hp < 1) {
        hp = 0;
        status = status::kDead;
        someone_died = true;
      }
    }
    tables.characters.Set(record, character_field::kHitPoints, static_cast<int>(hp));
    tables.characters.Set(record, character_field::kStatus, status);
    if (lines_shown) {
      PrintAt(screen, ml::kHitPoints, row, NumberField(static_cast<double>(hp), 4) + " /");
      PrintAt(screen, ml::kMaxHitPoints, row, PlainNumberText(max));
    }
  }
  if (someone_died) CCHEC2(game);
}

void CCHEC5(Game& game) {
  const ScenarioTables& tables = game.state.tables;
  const int size = PartySize(tables.party);
  for (int position = 1; position <= size; ++position) {
    game.state.battle_members.At(position - 1, battle_field::kStepHitPoints) =
        static_cast<Number>(ItemStepSum(tables, MemberRecord(tables.party, position)).Net());
  }
}

}  // namespace tavro
