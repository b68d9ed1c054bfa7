// Identifying the chest's trap by hand (once per member) or by spell, and the disarm spell.
#include <string>

#include "battle/battle_screen.hpp"
#include "battle/chest/chest.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_payment.hpp"
#include "platform/cp932.hpp"
#include "scenario/control_array.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/settings.hpp"
#include "scenario/treasure.hpp"

namespace tavro {

namespace {

// Colour of the member prompt printed at row 5 of the text grid.
constexpr int kPromptColour = 7;
constexpr int kMarkColumn = 67;
constexpr int kMarkBytes = 12;
// The mark's colour is this base plus the chosen menu entry: 3 + 3 = 6 after identifying by hand,
// 3 + 4 = 7 after the identify spell.
constexpr int kMarkColourBase = 3;
// A payment setting of 2 means spells cost points; any other value means they use up charges.
constexpr int kPointsMode = 2;

// Control slot position + 1 is the member's identify flag, so member 1 uses slot 2; it returns a
// reference, so assigning to it sets the flag, and chest setup zeroes these slots.
Number& IdentifyTried(Battle& battle, int position) { return battle.control(position + 1); }
int Record(Battle& battle, int position) { return MemberRecord(battle.tables().party, position); }
bool PartyOfOne(Battle& battle) { return PartySize(battle.tables().party) == 1; }

// All magic blocked on the floor, or a magic seal in either slot of the party's square.
bool MagicBlockedHere(const ScenarioTables& tables) {
  const int square = tables.party.Get(party_field::kSquare);
  return MagicBlockedAt(tables.map_cells, tables.floor_settings, SquareX(square), SquareY(square));
}

// Any adopted kind or no trap, equally likely whatever the chest's rank allows.
int RandomAnswer(Battle& battle) {
  for (;;) {
    // Unlike the chest's own trap draw, this has no draw limit and does not consult the chest's
    // treasure row.
    const int a = ToInteger(Int(battle.Draw() * 16));
    if (a == kNoTrap || TrapKindAdopted(battle.tables(), a)) return a;
  }
}

// The answer at the cursor, and the mark it leaves on the member's party line.
void Answer(Battle& battle, int position, int answer) {
  Game& game = battle.game;
  auto& screen = battle.screen();
  const std::string trap = Term(game, term::kTrap);
  // When there is no trap the name is left empty and never printed.
  const std::string& name = answer == kNoTrap ? std::string() : battle.tables().trap_names.At(answer);
  screen.SetTextColour(kBattleTextColour);
  screen.Print(answer == kNoTrap ? trap + "は仕掛けられていない" : trap + "は " + name + " です");
  // A cut inside a double-byte character drops its first half.
  PrintAt(screen, kMarkColumn, 15 + position, kMarkColourBase + battle.values.chest_choice,
          answer == kNoTrap ? trap + "は無い" : platform::Cp932Cut(name, kMarkBytes));
  screen.SetTextColour(kBattleTextColour);
  TMWAIT(game);
}

// Whether the member can cast the chest spell now: able, with the points or a charge of its
// level in the school's purse field, and knowing it.
bool MayCast(Battle& battle, int position, const ChestSpell& spell, int purse_field) {
  const ScenarioTables& tables = battle.tables();
  const int record = Record(battle, position);
  if (!MemberAble(battle, position)) return false;
  // In points mode the purse field holds points; otherwise ChargesAt reads the charges left at the
  // spell's level.
  const std::int32_t purse = tables.purse.At(record, purse_field);
  if (tables.settings.Get(setting::kSpellPayment) == kPointsMode) {
    // For example, a cost of 5 against a purse of 3 refuses the cast.
    if (purse < spell.level_or_cost) return false;
  } else if (ChargesAt(purse, spell.level_or_cost) < 1) {
    return false;
  }
  // Knowledge is checked last, after ability and payment.
  return SpellKnown(tables.characters, record, spell.spell);
}

void PayFor(Battle& battle, int position, int spell) {
  // SPU takes the payer and the spell from these two control slots, so both must be set before it
  // runs.
  battle.control(ca::kCurrentCharacter) = static_cast<Number>(Record(battle, position));
  battle.control(ca::kSpellToPay) = static_cast<Number>(spell);
  SPU(battle.game);
}

int AskMember(Battle& battle, int column, const std::string& prompt) {
  PrintAt(battle.screen(), column, 5, kPromptColour, prompt);
  battle.screen().SetTextColour(kBattleTextColour);
  // ChooseMember leaves 0 here when the player goes back.
  ChooseMember(battle);
  return battle.values.chosen_position;
}

}  // namespace

ChestStep IdentifyTrapByHand(Battle& battle) {
  FightValues& v = battle.values;
  const ScenarioTables& tables = battle.tables();
  auto& screen = battle.screen();
  const int size = PartySize(tables.party);
  bool someone = false;
  // Members who cannot act still count here; the loop below turns them away.
  for (int p = 1; p <= size; ++p) someone = someone || IdentifyTried(battle, p) == 0;
  if (!someone) return ChestStep::kShowChestMenu;
  int p = 0;
  for (;;) {
    // A lone member is taken without a prompt.
    p = PartyOfOne(battle) ? 1 : AskMember(battle, 30, "誰が" + Term(battle.game, term::kTrap) + "の判別をしますか ?");
    if (p == 0) return ChestStep::kShowChestMenu;
    // The current character is set even for a member who is then turned away.
    battle.control(ca::kCurrentCharacter) = static_cast<Number>(Record(battle, p));
    if (IdentifyTried(battle, p) == 0 && MemberAble(battle, p)) break;
    // With one member, every pass would pick the same member again, so the step ends instead of
    // looping.
    if (PartyOfOne(battle)) return ChestStep::kShowChestMenu;
  }
  screen.FillBox(200, 76, 626, 262, 0);
  // The flag is set before the roll, so a failed try still uses up the member's chance.
  IdentifyTried(battle, p) = 1;
  PrintBlanksAt(screen, 30, 5, 45);
  const int factor = ThiefFactor(tables, Record(battle, p));
  const int difficulty = tables.settings.Get(setting::kTrapIdentifyDifficulty) + 1;
  // A chest without a trap counts as level 1.
  const int level = v.chest_trap == kNoTrap ? 1 : tables.chest_traps.Get(v.chest_trap, chest_trap::kLevel);
  screen.Locate(28, 6);
  const Number skill = battle.state().battle_members.At(p - 1, battle_field::kAbilities + 5) * static_cast<Number>(factor);
  // For example, with a reference ability of 18, a draw of 0.5, trap level 3 and a difficulty
  // setting of 1, the bar is 450 + 6 = 456; a skill of 150 falls short and the try fails.
  const bool failed = skill < battle.Draw() * (battle.control(ca::kReferenceAbility) * 50) +
                                  static_cast<Number>(level * difficulty);
  // A failed roll still shows an answer, a random one, so the result looks the same as a success.
  Answer(battle, p, failed ? RandomAnswer(battle) : v.chest_trap);
  return ChestStep::kShowChestMenu;
}

ChestStep CastIdentifySpell(Battle& battle) {
  const FightValues& v = battle.values;
  auto& screen = battle.screen();
  int p = 0;
  for (;;) {
    // A level or cost below 1 means no usable spell was found; this is checked again on every
    // pass.
    if (v.chest_identify_spell.level_or_cost < 1) return ChestStep::kShowChestMenu;
    p = PartyOfOne(battle) ? 1 : AskMember(battle, 27, "誰が判別の" + Term(battle.game, term::kSpell) + "を唱えますか ?");
    if (p == 0) return ChestStep::kShowChestMenu;
    screen.FillBox(200, 76, 626, 276, 0);
    // Identifying is paid from the holy purse; disarming is paid from the magic purse.
    if (MayCast(battle, p, v.chest_identify_spell, purse::kHolyCurrent)) break;
    if (PartyOfOne(battle)) return ChestStep::kShowChestMenu;
  }
  // Paid before the spell's effect is known, also where magic is blocked.
  PayFor(battle, p, v.chest_identify_spell.spell);
  PrintBlanksAt(screen, 27, 5, 50);
  // Where magic is blocked, the step returns after payment and shows no answer.
  if (MagicBlockedHere(battle.tables())) return ChestStep::kShowChestMenu;
  screen.Locate(24, 6);
  // The chance is a percentage: with a chance of 70, the answer is true when the draw times 100 is
  // below 70.
  const bool true_answer = v.chest_identify_spell.chance > battle.Draw() * 100;
  Answer(battle, p, true_answer ? v.chest_trap : RandomAnswer(battle));
  return ChestStep::kShowChestMenu;
}

ChestStep CastDisarmSpell(Battle& battle) {
  const FightValues& v = battle.values;
  auto& screen = battle.screen();
  if (v.chest_disarm_spell.level_or_cost < 1) return ChestStep::kShowChestMenu;
  int p = 0;
  // A lone member gets one check and no retry.
  if (PartyOfOne(battle)) {
    p = 1;
    screen.FillBox(200, 76, 626, 272, 0);
    if (!MayCast(battle, p, v.chest_disarm_spell, purse::kMagicCurrent)) return ChestStep::kShowChestMenu;
  } else {
    p = AskMember(battle, 27, "誰が解除の" + Term(battle.game, term::kSpell) + "を唱えますか ?");
    for (;;) {
      if (p == 0) return ChestStep::kShowChestMenu;
      screen.FillBox(200, 76, 626, 272, 0);
      if (MayCast(battle, p, v.chest_disarm_spell, purse::kMagicCurrent)) break;
      // Later choices reuse ChooseMember directly, without printing the prompt again.
      ChooseMember(battle);
      p = battle.values.chosen_position;
    }
  }
  PayFor(battle, p, v.chest_disarm_spell.spell);
  PrintBlanksAt(screen, 27, 5, 50);
  screen.Locate(26, 9);
  const std::string trap = Term(battle.game, term::kTrap);
  // The draw is made even where magic is blocked, and a blocked spell shows the same failure
  // message.
  const bool failed = v.chest_disarm_spell.chance < battle.Draw() * 100 || MagicBlockedHere(battle.tables());
  screen.SetTextColour(kBattleTextColour);
  screen.Print(failed ? trap + "は解除できなかった" : trap + "の解除に成功した");
  TMWAIT(battle.game);
  // On success the step goes straight to taking the items, and the trap does not go off.
  return failed ? ChestStep::kShowChestMenu : ChestStep::kTakeChestItems;
}

}  // namespace tavro
