// Warps, chutes, the key-item and level gates, and the floor load of the labyrinth.
#include "labyrinth/transfers.hpp"

#include "common/music.hpp"
#include "common/return_to_town.hpp"
#include "labyrinth/battle_handoff.hpp"
#include "labyrinth/floor_targets.hpp"
#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth/refusal.hpp"
#include "labyrinth/square_event_parts.hpp"
#include "places/floor_change.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/items.hpp"

namespace tavro {

namespace {

constexpr int kTown = 0;
// A hand-made floor can chain transfer squares into a circle; the party stops after this
// many transfers without a command of the player's.
constexpr int kMostTransfersInArrival = 16;

// A target that no floor editor writes, a floor the scenario does not have or a square off
// the grid, is refused; a way home is refused for a square off the grid too.
bool TargetExists(Game& game, int floor, int x, int y) {
  if (floor == kTown) return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize;
  return FloorAndSquareExist(game, floor, x, y);
}

void GoHome(Game& game) {
  CloseMusic(game);
  KIKAN(game);
}

// Whether every member (false) or some member (true) meets a level test.
template <class Test>
bool AnyMember(Game& game, Test test) {
  const ScenarioTables& t = game.state.tables;
  const int size = PartySize(t.party);
  for (int i = 1; i <= size; ++i) {
    if (test(MemberRecord(t.party, i))) return true;
  }
  return false;
}

// An empty item slot holds item 0, so a gate whose key item is 0 would open for anybody with
// a free slot: no item is the key then.
bool KeyItemCarried(Game& game, int key_item) {
  if (key_item <= 0) return false;
  const ScenarioTables& t = game.state.tables;
  const int slots = t.settings.Get(setting::kItemSlots);
  return AnyMember(game, [&](int record) {
    for (int slot = 1; slot <= slots; ++slot) {
      if (Mod(t.characters.Cell(record, character_field::ItemSlot(slot).cell), 1000) == key_item) {
        return true;
      }
    }
    return false;
  });
}

int LevelOf(Game& game, int record) {
  return game.state.tables.characters.Get(record, character_field::kLevel);
}

LabyrinthNext StayOnSquare(Game& game) {
  CloseMessageBox(game);
  return RedrawAndFinishSquareEvents(game);
}

}  // namespace

LabyrinthNext TransferParty(Game& game) {
  LabyrinthScalars& lab = game.state.labyrinth;
  PartyState& party = game.state.tables.party;
  const int floor = SlotParameter(game, 1);
  const int x = SlotParameter(game, 2);
  const int y = SlotParameter(game, 3);
  if (lab.transfers_in_arrival >= kMostTransfersInArrival) return RedrawAndFinishSquareEvents(game);
  if (!TargetExists(game, floor, x, y)) {
    if (!RedrawLabyrinthScreen(game)) return LabyrinthNext::kPartyWipe;
    ShowRefusal(game);
    return FinishSquareEvents(game);
  }
  ++lab.transfers_in_arrival;
  party.Cell(party_field::kPreviousSquare.cell) = party.Cell(party_field::kSquare.cell);
  party.Cell(party_field::kPreviousFloorFacing.cell) = party.Cell(party_field::kFloorFacing.cell);
  party.Set(party_field::kSquare, SquareCode(x, y));
  if (floor == lab.current_floor) return LabyrinthNext::kProcessSquareArrival;
  if (!RedrawLabyrinthScreen(game)) return LabyrinthNext::kPartyWipe;
  if (floor == kTown) {
    GoHome(game);
    return LabyrinthNext::kEnterTown;
  }
  game.control(ca::kArrivalSkip) = 1;
  lab.current_floor = floor;
  party.Set(party_field::kFloorFacing, FloorFacing(floor, FacingOf(party.Get(party_field::kFloorFacing))));
  if (!LoadFloorWithAlignmentRule(game)) return LabyrinthNext::kEnterTown;
  return LabyrinthNext::kProcessSquareArrival;
}

LabyrinthNext CheckKeyItem(Game& game) {
  const bool carried = KeyItemCarried(game, SlotParameter(game, 4));
  switch (game.state.labyrinth.square_feature) {
    case feature::kWarpWithoutItem:
      if (!carried) return TransferParty(game);
      break;
    case feature::kWarpWithItem:
      if (carried) return TransferParty(game);
      break;
    case feature::kMonsterWithoutItem:
      if (!carried) return StartBattle(game, BattleEntry::kOwnMonster);
      break;
    case feature::kMonsterWithItem:
      if (carried) return StartBattle(game, BattleEntry::kOwnMonster);
      break;
    default:
      break;
  }
  return RedrawAndFinishSquareEvents(game);
}

LabyrinthNext CheckLevelGate(Game& game) {
  const int limit = SlotParameter(game, 4);
  bool move = false;
  if (game.state.labyrinth.square_feature == feature::kWarpByHighestLevel) {
    move = !AnyMember(game, [&](int record) { return LevelOf(game, record) >= limit; });
  } else {
    move = AnyMember(game, [&](int record) { return LevelOf(game, record) < limit; });
  }
  return move ? TransferParty(game) : StayOnSquare(game);
}

bool LoadFloorWithAlignmentRule(Game& game) {
  FLREAD(game);
  const ScenarioTables& t = game.state.tables;
  // The rule is one of the codes 1-6; any other value, a fraction or one beyond a whole
  // number's range included, bars nobody.
  const Number stored = t.floor_settings[floor_setting::kAlignmentRule];
  if (!(stored >= 1 && stored <= 6 && stored == Int(stored))) return true;
  const int rule = static_cast<int>(stored);
  const bool barred = AnyMember(game, [&](int record) {
    return AlignmentBarred(rule, t.characters.Get(record, character_field::kAlignment));
  });
  if (!barred) return true;
  GoHome(game);
  return false;
}

}  // namespace tavro
