// Every labyrinth battle's start and end, and the monster-search squares.
#include "labyrinth/battle_handoff.hpp"

#include <string>

#include "battle/fight.hpp"
#include "common/combat_values.hpp"
#include "common/grid_text.hpp"
#include "common/music.hpp"
#include "labyrinth/labyrinth_screen.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kCurrentLayout = 1;  // ControlArray element 53 above this: two slots per square
constexpr int kEndsWithBattle = 1;  // floating and invisibility that a battle ends

// Picks the encounter kind for FIGHT from the entry. Only kOwnMonster also sets ca::kGuardedBattle
// to 1 on the way. kRandom falls through to a room test of the party's square.
int KindOf(Game& game, BattleEntry entry) {
  switch (entry) {
    case BattleEntry::kOwnMonster:
      game.control(ca::kGuardedBattle) = 1;
      return encounter::kOwnMonster;
    case BattleEntry::kSetOffBySquare:
      return encounter::kSetOffBySquare;
    case BattleEntry::kRandom:
      break;
  }
  const LabyrinthScalars& lab = game.state.labyrinth;
  // Example: if room_map puts the party's square inside a room, the kind is kRandomInRoom (2).
  // Otherwise it is kRandomOutside (1).
  return InsideRoom(game.state.tables.room_map, lab.party_x, lab.party_y)
             ? encounter::kRandomInRoom
             : encounter::kRandomOutside;
}

// Wakes the members in marching order up to the first one who can act. The ones behind
// keep their sleep, as they always have.
bool WakeUntilAble(Game& game) {
  ScenarioTables& t = game.state.tables;
  const int size = PartySize(t.party);
  for (int i = 1; i <= size; ++i) {
    const int record = MemberRecord(t.party, i);
    int code = t.characters.Get(record, character_field::kStatus);
    // Reads the tens digit of the status code. For example, 1013 gives 101.3, Int gives 101 and
    // mod 10 gives 1, so 10 is taken off to leave 1003.
    if (Mod(Int(code / 10.0), 10) == 1) {
      code -= 10;
      t.characters.Set(record, character_field::kStatus, code);
    }
    // Returns at the first member whose status, after that step, is kWell or kWell plus 1000.
    // Members after that one are not touched. A party with no such member returns false, which
    // StartBattle turns into a wipe.
    if (code == status::kWell || code == status::kWell + 1000) return true;
  }
  return false;
}

}  // namespace

// The kind and the active slot go into the control array before FIGHT is called. The floor and the
// effect cells are read only after FIGHT and CCHEC3 have returned.
LabyrinthNext StartBattle(Game& game, BattleEntry entry) {
  LabyrinthScalars& lab = game.state.labyrinth;
  PartyState& party = game.state.tables.party;
  const int kind = KindOf(game, entry);
  PrintBlanksAt(game.screen(), 34, 12, 12);
  CloseMusic(game);
  game.control(ca::kEncounterKind) = static_cast<Number>(kind);
  // lab.active_slot is passed along in ca::kBattleFeatureSlot next to the kind.
  game.control(ca::kBattleFeatureSlot) = static_cast<Number>(lab.active_slot);
  FIGHT(game);
  CCHEC3(game);
  // Re-reads the floor from the party's floor-and-facing field after the battle, so
  // lab.current_floor follows any change made to it there.
  lab.current_floor = FloorOf(party.Get(party_field::kFloorFacing));
  for (const PartyField effect : {party_field::kFloating, party_field::kInvisible}) {
    // A cell that equals kEndsWithBattle is cleared. Any other value, including larger ones,
    // stays.
    if (party.Cell(effect.cell) == kEndsWithBattle) party.Cell(effect.cell) = 0;
  }
  // A town outcome is checked first, so the wake-up pass and the wipe test run only when play
  // stays in the labyrinth.
  if (game.control(ca::kBattleOutcome) == ca::kBattleOutcomeInTown) return LabyrinthNext::kEnterTown;
  if (!WakeUntilAble(game)) return LabyrinthNext::kPartyWipe;
  // With a two-slot layout and slot 0 just handled, play resumes at slot 1 after a full clear.
  // Otherwise, or after slot 1, the view is redrawn and the square's events finish.
  if (lab.active_slot == 0 && game.control(ca::kFileLayout) > kCurrentLayout) {
    lab.active_slot = 1;
    return LabyrinthNext::kClearAndResumeLabyrinth;
  }
  DrawViewAndPartyPanel(game);
  return LabyrinthNext::kFinishSquareEvents;
}

// Redraws the labyrinth before acting on the answer. A failed redraw gives a wipe even when the
// answer was yes.
LabyrinthNext SearchMonsterSquare(Game& game) {
  auto& screen = game.screen();
  OpenMessageBox(game);
  screen.SetTextColour(6);
  PrintAt(screen, 32, 8, "何かがあります");
  screen.SetTextColour(7);
  PrintAt(screen, 33, 10, "探しますか ?");
  const bool search = AskYesNo(game);
  CloseMessageBox(game);
  if (!RedrawLabyrinthScreen(game)) return LabyrinthNext::kPartyWipe;
  // Yes goes through StartBattle with kOwnMonster, which also sets ca::kGuardedBattle to 1.
  if (search) return StartBattle(game, BattleEntry::kOwnMonster);
  return LabyrinthNext::kFinishSquareEvents;
}

}  // namespace tavro
