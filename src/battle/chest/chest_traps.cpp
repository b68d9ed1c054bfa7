// TrapEffect: what each of the fifteen chest trap kinds does once it has gone off.
#include <string>

#include "battle/battle_screen.hpp"
#include "battle/chest/chest.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/ability_pairs.hpp"
#include "magic/spell_frame.hpp"
#include "places/floor_change.hpp"
#include "scenario/characters.hpp"
#include "scenario/classes.hpp"
#include "scenario/control_array.hpp"
#include "scenario/settings.hpp"
#include "scenario/treasure.hpp"

namespace tavro {

namespace {

namespace kind {
inline constexpr int kPoisonNeedle = 0;
inline constexpr int kBlade = 1;
inline constexpr int kBlast = 2;
inline constexpr int kGas = 3;
inline constexpr int kBigBlast = 4;
inline constexpr int kAlarm = 5;
inline constexpr int kMagicUsers = 6;
inline constexpr int kHolyUsers = 7;
inline constexpr int kThieves = 8;
inline constexpr int kTeleporter = 9;
inline constexpr int kItemLoss = 10;
inline constexpr int kSpellLoss = 11;
inline constexpr int kAging = 12;
inline constexpr int kAbilityLoss = 13;
inline constexpr int kSoul = 14;
}  // namespace kind

constexpr int kSpellUsersSpareAbove = 12000;
constexpr int kThievesSpareAbove = 9999;
constexpr int kPurseDigits = 9;

int Record(Battle& battle, int position) { return MemberRecord(battle.tables().party, position); }
Number Luck(Battle& battle, int position) {
  return battle.state().battle_members.At(position - 1, battle_field::kAbilities + 6);
}
int Status(Battle& battle, int position) {
  return battle.tables().characters.Get(Record(battle, position), character_field::kStatus);
}
void SetStatus(Battle& battle, int position, int status) {
  battle.tables().characters.Set(Record(battle, position), character_field::kStatus, status);
}
Number R(Battle& battle) { return battle.control(ca::kReferenceAbility); }

// The save most kinds give: factor x luck against a draw of the reference ability's scale.
bool Spared(Battle& battle, int position, int factor, int scale) {
  return static_cast<Number>(factor) * Luck(battle, position) > battle.Draw() * (R(battle) * static_cast<Number>(scale));
}

void ShowMessage(Battle& battle, const std::string& text) {
  PrintAt(battle.screen(), 24, 10, kBattleTextColour, text);
  TMWAIT(battle.game);
}

// The loss of hit points, and death when none are left; a member already at 0 dies again.
void LoseHitPoints(Battle& battle, int position, int loss) {
  CharacterRecords& records = battle.tables().characters;
  const int record = Record(battle, position);
  const int left = HitPointsLess(records.Get(record, character_field::kHitPoints), loss);
  records.Set(record, character_field::kHitPoints, left < 1 ? 0 : left);
  if (left >= 1) return;
  records.Set(record, character_field::kStatus, status::kDead);
  PrintBlanksAt(battle.screen(), 24, 10, 30);
  ShowMessage(battle, MemberName(battle.game, record) + " は死んだ");
}

int MaxHitPoints(Battle& battle, int position) {
  return battle.tables().characters.Get(Record(battle, position), character_field::kMaxHitPoints);
}

// The thousands digit set, every other digit kept. The dead, souls and the lost have no
// poisoned form: their save is drawn and their code stays.
int Poisoned(int s) { return s >= status::kDead ? s : s % 1000 + 1000 + s / 10000 * 10000; }
int Paralysed(int s) { return s / 1000 * 1000 + 100 + s % 100; }
int Petrified(int s) { return 10000 + s % 10000; }

// Kinds 6 and 7: members with the kind's spell skill are paralysed, or petrified when it is
// their only skill and their luck fails them twice.
void StrikeSpellUsers(Battle& battle, int position, ClassField own, std::initializer_list<ClassField> others) {
  const ClassTable& classes = battle.tables().classes;
  const int class_slot = battle.tables().characters.Get(Record(battle, position), character_field::kClass);
  const int s = Status(battle, position);
  if (s > kSpellUsersSpareAbove || classes.Get(class_slot, own) == 0) return;
  if (Luck(battle, position) > battle.Draw() * (R(battle) * 5)) return;
  bool another_skill = false;
  for (const ClassField f : others) another_skill = another_skill || classes.Get(class_slot, f) == 1;
  const bool paralysed = another_skill || 2 * Luck(battle, position) > battle.Draw() * 100;
  SetStatus(battle, position, paralysed ? Paralysed(s) : Petrified(s));
}

void StrikeThief(Battle& battle, int position) {
  const int class_slot = battle.tables().characters.Get(Record(battle, position), character_field::kClass);
  const int s = Status(battle, position);
  if (s > kThievesSpareAbove || battle.tables().classes.Get(class_slot, class_field::kThiefSkill) == 0) return;
  if (Spared(battle, position, 2, 5)) return;
  SetStatus(battle, position, battle.Draw() * 9 > 3 ? Paralysed(s) : Petrified(s));
}

// The first floor from the battle's down that takes a teleported party; floor 1 always does.
void Teleport(Battle& battle) {
  PartyState& party = battle.tables().party;
  const int battle_floor = battle.values.battle_floor;
  int f = battle_floor;
  while (f > 1 && !FloorAdmitsTeleport(battle.tables(), f)) --f;
  party.Set(party_field::kFloorFacing, FloorFacing(f, FacingOf(party.Get(party_field::kFloorFacing))));
  if (f != battle_floor) FLREAD(battle.game);
  const int x = ToInteger(Int(battle.Draw() * 20));
  const int y = ToInteger(Int(battle.Draw() * 20));
  party.Set(party_field::kSquare, SquareCode(x, y));
  party.Set(party_field::kPreviousSquare, party.Get(party_field::kSquare));
  party.Set(party_field::kPreviousFloorFacing, party.Get(party_field::kFloorFacing));
}

// One item drawn from the slots is lost: an empty slot or an equipped item is often drawn
// again; the later items move up.
void LoseItem(Battle& battle, int position) {
  ScenarioTables& tables = battle.tables();
  const int record = Record(battle, position);
  const int slots = tables.settings.Get(setting::kItemSlots);
  int k = 0;
  for (;;) {
    k = PickOneOf(battle.Draw(), slots);
    const Number code = tables.characters.Cell(record, character_field::ItemSlot(k).cell);
    if (slot_code::Item(code) == 0 && battle.Draw() * 50 > 1) continue;
    if (slot_code::Held(code) == slot_code::kEquipped && battle.Draw() * 8 > 4) continue;
    break;
  }
  RemoveItemFromSlot(tables, record, k);
}

// Every non-zero digit of the nine lowest of each school's current charges or points drops by 1.
std::int32_t LowerEachDigit(std::int32_t value) {
  std::int32_t place = 1;
  for (int d = 0; d < kPurseDigits; ++d, place *= 10) {
    if (value / place % 10 > 0) value -= place;
  }
  return value;
}

// One of the eight abilities of a drawn member loses a point; an ability already at 0 keeps
// its 0 (the draws are made all the same), and NCHEC evens out the abilities not in use.
void LoseAbility(Battle& battle) {
  const int size = PartySize(battle.tables().party);
  const int position = PickOneOf(battle.Draw(), size);
  const int j = ToInteger(Int(battle.Draw() * 4));
  const int h = ToInteger(Int(battle.Draw() * 2));
  const int record = Record(battle, position);
  const int ability = 2 * j + (h == 1 ? 0 : 1);
  CharacterRecords& records = battle.tables().characters;
  const int value = StoredAbility(records, record, ability);
  if (value > 0) records.Set(record, character_field::Ability(ability), value - 1);
  battle.control(ca::kCurrentCharacter) = static_cast<Number>(record);
  NCHEC(battle.game);
}

void MakeSoul(Battle& battle) {
  const int size = PartySize(battle.tables().party);
  int position = 0;
  do {
    position = PickOneOf(battle.Draw(), size);
  } while (Status(battle, position) > status::kSoul);
  SetStatus(battle, position, status::kSoul);
  ShowMessage(battle, MemberName(battle.game, Record(battle, position)) + " は" + Term(battle.game, term::kSoul) + "になった");
}

// Runs the effect on each member in marching order, whatever his condition.
template <class Effect>
void OnEveryMember(Battle& battle, Effect effect) {
  const int size = PartySize(battle.tables().party);
  for (int p = 1; p <= size; ++p) effect(p);
}

}  // namespace

void TrapEffect(Battle& battle) {
  ScenarioTables& tables = battle.tables();
  const int opener = battle.values.chest_opener;
  switch (battle.values.chest_trap) {
    case kind::kPoisonNeedle: SetStatus(battle, opener, status::kWell + 1000); break;
    case kind::kBlade: {
      const Number a = battle.Draw() * 15;
      const Number b = battle.Draw() * 15;
      const Number c = battle.Draw() * 15;
      LoseHitPoints(battle, opener, ToInteger(Int(a + b + c + 3)));
      break;
    }
    case kind::kBlast:
      // INT rounds down: a maximum a drain took below 0 gives hit points back.
      OnEveryMember(battle, [&](int p) {
        LoseHitPoints(battle, p, ToInteger(Int(MaxHitPoints(battle, p) / 10.0)));
      });
      break;
    case kind::kGas:
      OnEveryMember(battle, [&](int p) {
        if (!Spared(battle, p, 3, 5)) SetStatus(battle, p, Poisoned(Status(battle, p)));
      });
      break;
    case kind::kBigBlast:
      OnEveryMember(battle, [&](int p) {
        if (Spared(battle, p, 3, 5)) return;
        LoseHitPoints(battle, p, ToInteger(Int(static_cast<Number>(MaxHitPoints(battle, p)) / 5 + battle.Draw() * 2)));
      });
      break;
    case kind::kAlarm: battle.control(ca::kAlarmFlag) = 1; break;
    case kind::kMagicUsers:
      OnEveryMember(battle, [&](int p) {
        StrikeSpellUsers(battle, p, class_field::kMagicSkill,
                         {class_field::kThiefSkill, class_field::kHolySkill, class_field::kCombatSkill});
      });
      break;
    case kind::kHolyUsers:
      OnEveryMember(battle, [&](int p) {
        StrikeSpellUsers(battle, p, class_field::kHolySkill,
                         {class_field::kThiefSkill, class_field::kMagicSkill, class_field::kCombatSkill});
      });
      break;
    case kind::kThieves: OnEveryMember(battle, [&](int p) { StrikeThief(battle, p); }); break;
    case kind::kTeleporter: Teleport(battle); break;
    case kind::kItemLoss:
      OnEveryMember(battle, [&](int p) {
        if (!Spared(battle, p, 7, 10)) LoseItem(battle, p);
      });
      break;
    case kind::kSpellLoss:
      OnEveryMember(battle, [&](int p) {
        if (Spared(battle, p, 3, 5)) return;
        const int record = Record(battle, p);
        for (const int field : {purse::kHolyCurrent, purse::kMagicCurrent}) {
          std::int32_t& purse = tables.purse.At(record, field);
          purse = LowerEachDigit(purse);
        }
      });
      break;
    case kind::kAging:
      OnEveryMember(battle, [&](int p) {
        if (Spared(battle, p, 3, 5)) return;
        const int record = Record(battle, p);
        AddAgeDays(tables.characters, record, 365 + Int(battle.Draw() * 1000));
      });
      break;
    case kind::kAbilityLoss: LoseAbility(battle); break;
    case kind::kSoul: MakeSoul(battle); break;
    default: break;
  }
}

}  // namespace tavro
