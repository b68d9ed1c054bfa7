// The trap squares: pits and cave-ins take hit points, poison pools and mist poison.
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth/square_event_parts.hpp"
#include "labyrinth/square_events.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// The save of a member: its effective abilities 4 and 6 (by default agility and luck).
constexpr int kFirstSaveAbility = 4;
constexpr int kSecondSaveAbility = 6;

bool Poisons(int feature_code) {
  return feature_code == feature::kPoisonPool || feature_code == feature::kPoisonFog;
}

const char* TrapTitle(int feature_code) {
  switch (feature_code) {
    case feature::kCaveIn: return "  落盤だ !";
    case feature::kPoisonPool: return " 毒の池だ !";
    case feature::kPoisonFog: return " 毒の霧だ !";
    default: return "";  // the pit's title is printed by the trap start
  }
}

void HurtMember(Game& game, int position, Number save, Number bar) {
  auto& screen = game.screen();
  auto& characters = game.state.tables.characters;
  const int record = MemberRecord(game.state.tables.party, position);
  const int percent = game.state.tables.settings.Get(setting::kPitDamage);
  const int maximum = characters.Get(record, character_field::kMaxHitPoints);
  // The damage stays a single-precision value until it is capped at the hit points: a large
  // maximum can make it far larger than a whole number holds.
  Number damage = Int(Divide(Checked(static_cast<double>(maximum) * percent), 100));
  if (save > bar) damage = Int(Divide(damage, 2));
  const int hit_points = characters.Get(record, character_field::kHitPoints);
  damage = std::min(std::max(damage, Number{1}), static_cast<Number>(hit_points));
  const int left = hit_points - ToInteger(damage);
  characters.Set(record, character_field::kHitPoints, left);
  PrintAt(screen, 55, position + 15, NumberField(left, 4));
  if (left < 1 && characters.Get(record, character_field::kStatus) < status::kDead) {
    characters.Set(record, character_field::kStatus, status::kDead);
    PrintAt(screen, 26, 10, game.state.tables.character_names.At(record) + " は死んだ");
    TMWAIT(game);
    TMWAIT(game);
  }
  PrintBlanksAt(screen, 24, 10, 40);
}

void PoisonMember(Game& game, int position, Number save, Number bar) {
  auto& characters = game.state.tables.characters;
  const int record = MemberRecord(game.state.tables.party, position);
  const int code = characters.Get(record, character_field::kStatus);
  if (save < bar && code < status::kPetrified) {
    characters.Set(record, character_field::kStatus, 1000 + Mod(code, 1000));
  }
}

}  // namespace

LabyrinthNext ApplyTrapDamage(Game& game) {
  const int code = SquareHere(game).square_feature;
  game.screen().Print(TrapTitle(code));
  WaitAfterSquareMessage(game);
  const Number reference = game.control(ca::kReferenceAbility);
  const int members = PartySize(game.state.tables.party);
  for (int position = 1; position <= members; ++position) {
    const auto& rows = game.state.battle_members;
    const Number save = Checked(static_cast<double>(rows.At(position - 1, battle_field::kAbilities + kFirstSaveAbility)) +
                                rows.At(position - 1, battle_field::kAbilities + kSecondSaveAbility));
    const Number u = game.random().Next();
    const Number bar = Checked(static_cast<double>(Checked(static_cast<double>(u) * reference)) * 3);
    if (Poisons(code)) {
      PoisonMember(game, position, save, bar);
    } else {
      HurtMember(game, position, save, bar);
    }
  }
  CloseMessageBox(game);
  return LabyrinthNext::kRedrawAndFinishSquareEvents;
}

}  // namespace tavro
