// What every spell effect shares with the casting frame: the decoded cast, the spell record's
// parameters and the four screen helpers.
#pragma once

#include <string>

#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

// A cast as SPL decodes it at entry; it stays the same for the whole call.
struct Cast {
  int code = 0;    // ControlArray element 11 at entry
  int spell = 0;   // code MOD 100
  int school = 0;  // 0 the first school (spells 1-40), 1 the second (above 40)
  int effect = 0;  // SpellTable field 2
  int target = 0;  // ControlArray element 12 MOD 100
  bool by_member = true;
  int caster = 0;    // a member caster's roster index
  int group = 0;     // a monster caster's group and instance
  int instance = 0;
  int position = 0;  // a member caster's party position, 0 when not sought
};

// The threshold tests on the spell code (each test has its own limit).
inline bool InBattle(const Cast& cast) { return cast.code > 90; }

// SpellTable fields 3-5 of the cast spell: the scope and the effect's parameters.
int SpellParameter(const Game& game, const Cast& cast, int field);
inline int Scope(const Game& game, const Cast& cast) { return SpellParameter(game, cast, 3); }

// SpellScope: 1 the caster or one monster, 2 one person or one group, 3 everyone.
inline bool ScopeKnown(int scope) { return scope >= 1 && scope <= 3; }
inline constexpr int kScopeOne = 1;
inline constexpr int kScopeGroup = 2;
inline constexpr int kScopeAll = 3;

// The spell message colours: a member's cast and a monster's.
inline constexpr int kMemberColour = 5;
inline constexpr int kMonsterColour = 3;

// The name a group is shown by: its kind's name or unidentified name.
const std::string& ShownMonsterName(const Game& game, int group);
const std::string& MemberName(const Game& game, int record);
const std::string& Term(const Game& game, int element);

// A number joined into a spell message: a sign position, the digits, one blank.
std::string SpellNumber(double value);

// Column 24 of row 10 in battle, of row 16 otherwise.
void PlaceSpellMessage(Game& game, const Cast& cast);
// Colour 5; blanks the battle's message rows 10 and 12 from column 24; cursor at column 24
// of row 10.
void ClearSpellMessage(Game& game);
// In battle (element 11 above 90 at the moment of the call) blanks rows 8-14 from column 9.
void ClearBattleMessageArea(Game& game);
// The common end of every path.
void FinishSpell(Game& game);

// PlaceSpellMessage, 50 blanks, PlaceSpellMessage again: the member lines of the friendly
// effects.
void OpenMemberLine(Game& game, const Cast& cast);

}  // namespace tavro
