// The second school's banishing, death, condition and sealing spells, with the condition
// spell's party side and its item nullification.
#include <algorithm>

#include "common/wait.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_effects.hpp"
#include "magic/spell_rules.hpp"

namespace tavro {

namespace {

constexpr int kLineColumn = 24;
constexpr int kBanishColumn = 26;
constexpr int kBattleRow = 10;
// The bound passed to ForEachPartyTarget when the condition spell falls on the party.
constexpr int kConditionPassedOverAbove = 12000;

namespace banish {
// Banish modes taken from spell field 4: by kind (field 5 names the kind) or by level (field 5 is
// the highest level banished).
constexpr int kByKind = 1;
constexpr int kByLevel = 2;
}  // namespace banish

namespace condition {
constexpr int kSleep = 1;
constexpr int kParalysis = 2;
constexpr int kPetrification = 3;
constexpr int kLastFixedChoice = 3;  // field 4 above it draws among the first field 4 - 2
}  // namespace condition

// Sealed attacks 1-7: which of the melee (tens), breath (hundreds) and gaze (thousands) digits
// each code sets.
constexpr bool kSeals[8][3] = {{false, false, false}, {true, false, false}, {false, true, false},
                               {false, false, true},  {true, true, false},  {true, false, true},
                               {false, true, true},   {true, true, true}};

// The kind value of the monster that the group holds.
int Kind(const Game& game, int group) {
  return game.state.tables.monsters.Get(GroupMonster(game, group), monster::kKind);
}

// Compares the instance's spell resistance with a RandomTimes draw over factor; CastBanish passes
// 200 for its by-kind mode, the other callers keep 100.
bool ResistsBySpellResistance(Game& game, int g, int i, double factor = 100) {
  return game.state.monster_instances.Get(g, i, instance_field::kSpellResistance) >
         RandomTimes(game, factor);
}

// Prints the outcome at column 24 of row 10 in the cast's colour.
void Outcome(Game& game, const std::string& text) {
  game.screen().Locate(kLineColumn, kBattleRow);
  game.screen().Print(text);
}

// The walk of the four effects on the monster side: each monster gets ClearSpellMessage, its
// step (true when it resisted) and one wait.
template <class Step>
void WalkMonsters(Game& game, const Cast& cast, Step step) {
  // The resisted message is set at column 24 of row 10, the same spot Outcome prints at, and the
  // wait comes after success and resistance alike.
  ForEachMonsterTarget(game, cast, Scope(game, cast), [&](int g, int i) {
    ClearSpellMessage(game);
    if (step(g, i)) {
      game.screen().Locate(kLineColumn, kBattleRow);
      ShowMonsterResisted(game, g);
    }
    TMWAIT(game);
  });
}

// A banished or slain monster drops to 0 hit points, and its kill is credited to the caster.
void Fell(Game& game, const Cast& cast, int g, int i) {
  game.state.monster_instances.Set(g, i, instance_field::kHitPoints, 0);
  CreditMonsterKill(game, g, cast.caster);
}

// The condition of the condition spell: field 4 itself up to 3, else one drawn among the first
// field 4 - 2.
int ChooseCondition(Game& game, int choice) {
  // Field 4 of 3 gives petrification; 5 draws RollDie(3), one of the three conditions; 6 draws
  // RollDie(4), whose 4 names no condition and is turned away later as resisted.
  if (choice <= condition::kLastFixedChoice) return choice;
  return RollDie(game, choice - 2);
}
bool KnownCondition(int k) { return k >= condition::kSleep && k <= condition::kPetrification; }

void ConditionOnMember(Game& game, const Cast& cast, int position, int record) {
  auto& characters = game.state.tables.characters;
  ClearSpellMessage(game);
  game.screen().SetTextColour(kMonsterColour);
  // Either test alone lets the member resist: its summed spell resistance against a draw over 100,
  // or its level margin (capped at 55) plus 40 against another draw, so a margin of 10 gives 50.
  if (SumMemberSpellResistance(game, cast, position, record) > RandomTimes(game, 100) ||
      std::min(ComputeMemberLevelMargin(game, cast, record), 55) + 40 > RandomTimes(game, 100)) {
    ShowMemberResisted(game, record);
    return;
  }
  const int k = ChooseCondition(game, SpellParameter(game, cast, 4));
  // A choice that names no condition changes nothing.
  if (!KnownCondition(k)) {
    ShowMemberResisted(game, record);
    return;
  }
  // Only paralysis and petrification consult the member's items; sleep is applied without that
  // check.
  const int status = characters.Get(record, character_field::kStatus);
  const std::string& name = MemberName(game, record);
  if (k == condition::kSleep) {
    characters.Set(record, character_field::kStatus, status::PutToSleep(status));
    game.screen().Print(name + " は眠ってしまった");
  } else {
    const bool paralysis = k == condition::kParalysis;
    // An item that nullifies the condition does so silently.
    if (CheckItemNullification(game, record,
                               paralysis ? HeldCondition::kParalysis : HeldCondition::kPetrification)) {
      // A nullified condition returns here, so neither a message nor a wait follows.
      return;
    }
    characters.Set(record, character_field::kStatus,
                   paralysis ? status::Paralyse(status) : status::Petrify(status));
    game.screen().Print(name + (paralysis ? std::string(" は麻痺してしまった")
                                          : " は" + Term(game, term::kPetrified) + "してしまった"));
  }
  TMWAIT(game);
}

}  // namespace

// Any mode other than 1 or 2 returns before the walk, so no monster sees a message.
void CastBanish(Game& game, const Cast& cast) {
  const int mode = SpellParameter(game, cast, 4);
  const int limit = SpellParameter(game, cast, 5);
  if (mode != banish::kByKind && mode != banish::kByLevel) return;
  WalkMonsters(game, cast, [&](int g, int i) {
    if (mode == banish::kByKind) {
      // Spell resistance counts half against a banishing of one kind.
      if (ResistsBySpellResistance(game, g, i, 200) || Kind(game, g) != limit) return true;
    } else if (game.state.tables.monsters.Get(GroupMonster(game, g), monster::kLevel) > limit) {
      return true;
    }
    // The banish message uses column 26, not Outcome's 24.
    game.screen().Locate(kBanishColumn, kBattleRow);
    game.screen().Print(ShownMonsterName(game, g) + " は消滅した");
    Fell(game, cast, g, i);
    return false;
  });
}

// A monster of the kind in field 4 is always spared; otherwise it must fail its spell resistance
// and then a level test whose bar is three times the margin capped at 20, plus 30, so a margin of
// 5 gives 45 against a draw over 100.
void CastDeath(Game& game, const Cast& cast) {
  const int spared_kind = SpellParameter(game, cast, 4);
  WalkMonsters(game, cast, [&](int g, int i) {
    if (Kind(game, g) == spared_kind || ResistsBySpellResistance(game, g, i)) return true;
    const int margin = std::min(ComputeMonsterLevelMargin(game, cast, g), 20);
    if (3 * margin + 30 > RandomTimes(game, 100)) return true;
    Outcome(game, ShownMonsterName(game, g) + " は倒れた");
    Fell(game, cast, g, i);
    return false;
  });
}

// A monster's cast goes to ConditionOnMember for each member; a member's cast uses the monster
// tests below.
void CastCondition(Game& game, const Cast& cast) {
  if (!cast.by_member) {
    ForEachPartyTarget(game, cast, Scope(game, cast), kConditionPassedOverAbove,
                       [&](int position, int record) {
                         ConditionOnMember(game, cast, position, record);
                       });
    return;
  }
  const int strength = SpellParameter(game, cast, 5);
  // Each monster draws its own condition, so one cast can put different monsters into different
  // conditions.
  WalkMonsters(game, cast, [&](int g, int i) {
    if (ResistsBySpellResistance(game, g, i)) return true;
    const int k = ChooseCondition(game, SpellParameter(game, cast, 4));
    if (!KnownCondition(k)) return true;
    const auto& monsters = game.state.tables.monsters;
    const int kind = GroupMonster(game, g);
    const MonsterField flag = k == condition::kSleep       ? monster::kSleepResistant
                              : k == condition::kParalysis ? monster::kParalysisResistant
                                                           : monster::kPetrifyResistant;
    // A monster kind marked resistant to the drawn condition escapes it outright.
    if (monsters.Get(kind, flag) > 0) return true;
    const int margin = std::min(ComputeMonsterLevelMargin(game, cast, g), 18);
    // The condition takes hold unless (20 - margin) times field 5 falls below a draw over 1000;
    // with the margin capped at 18 the factor stays at least 2, e.g. margin 10 and strength 50
    // give 500.
    if (Checked(static_cast<double>(20 - margin) * strength) < RandomTimes(game, 1000)) return true;
    const std::string& name = ShownMonsterName(game, g);
    // Sleep leaves the monster in the held state; paralysis and petrification in the state held
    // for the battle.
    game.state.monster_instances.Set(
        g, i, instance_field::kState,
        k == condition::kSleep ? monster_state::kHeld : monster_state::kHeldForBattle);
    Outcome(game, name + (k == condition::kSleep       ? std::string(" は眠ってしまった")
                          : k == condition::kParalysis ? std::string(" は麻痺してしまった")
                                                       : " は" + Term(game, term::kPetrified) +
                                                             "してしまった"));
    return false;
  });
}

void CastSealSpecials(Game& game, const Cast& cast) {
  const int sealed = SpellParameter(game, cast, 4);
  // Codes outside 1-7 return before the walk, leaving every monster untouched and silent.
  if (sealed < 1 || sealed > 7) return;
  WalkMonsters(game, cast, [&](int g, int i) {
    if (ResistsBySpellResistance(game, g, i)) return true;
    const int margin = std::min(ComputeMonsterLevelMargin(game, cast, g), 20);
    // The same level test as CastDeath's, but with twice the capped margin: a margin of 20 gives a
    // bar of 70.
    if (2 * margin + 30 > RandomTimes(game, 100)) return true;
    auto& instances = game.state.monster_instances;
    // The row of kSeals for the code picks the sealed attacks: code 5 seals melee and gaze, code 7
    // all three.
    const auto& marks = kSeals[sealed];
    if (marks[0]) instances.Set(g, i, instance_field::kMeleeSealed, 1);
    if (marks[1]) instances.Set(g, i, instance_field::kBreathSealed, 1);
    if (marks[2]) instances.Set(g, i, instance_field::kGazeSealed, 1);
    Outcome(game, ShownMonsterName(game, g) + " は特殊能力を封じられた");
    return false;
  });
}

}  // namespace tavro
