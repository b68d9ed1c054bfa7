// The arrival on a square: visited mark, spinner, swamp line, transfer features, redraw and
// the hand-over of the active feature slot to its event or to the encounter test.
#include "labyrinth/square_arrival.hpp"

#include <optional>

#include "common/grid_text.hpp"
#include "labyrinth/battle_handoff.hpp"
#include "labyrinth/elevator.hpp"
#include "labyrinth/encounter_test.hpp"
#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth/square_events.hpp"
#include "labyrinth/stairs.hpp"
#include "labyrinth/transfers.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kBumpLineColumn = 29;
constexpr int kBumpLineRow = 12;
constexpr int kBumpLineWidth = 20;
constexpr int kSwampColumn = 36;
constexpr int kSwampRow = 10;
constexpr int kSwampWidth = 9;
constexpr int kTrapColumn = 34;
constexpr int kTrapRow = 9;
constexpr int kTrapColour = 6;
constexpr int kNoMonstersAtAll = -2;

LabyrinthScalars& Scalars(Game& game) { return game.state.labyrinth; }

bool Floating(const Game& game) { return game.state.tables.party.Get(party_field::kFloating) != 0; }

int SlotLayer(const Game& game, int offset) {
  const auto& s = game.state.labyrinth;
  return ToInteger(
      game.state.tables.map_cells.Cell(s.party_x, s.party_y, s.active_slot * 4 + offset));
}

// Steps 6-9: the walk state, the visited mark, the spinner and the swamp line.
void MarkArrival(Game& game) {
  auto& s = Scalars(game);
  auto& party = game.state.tables.party;
  if (s.walk_on_state == 2) s.walk_on_state = 0;
  if (s.walk_on_state == 1) s.walk_on_state = 2;
  MarkVisited(game.state.tables.visited, s.current_floor, s.party_x, s.party_y);
  if (s.square_feature == feature::kSpinner && s.arrived_by_step == 1 && !Floating(game)) {
    const int floor_facing = party.Get(party_field::kFloorFacing);
    const int turn = ToInteger(Int(game.random().Next() * 4));
    party.Set(party_field::kFloorFacing,
              FloorFacing(FloorOf(floor_facing), (FacingOf(floor_facing) + turn) % 4));
  }
  auto& screen = game.screen();
  screen.Locate(kSwampColumn, kSwampRow);
  if (s.square_feature == feature::kSwamp && !Floating(game)) {
    screen.Print("泥沼だ !");
  } else {
    screen.Print(std::string(kSwampWidth, ' '));
  }
}

// Step 10: the transfer features of a square stepped on. The first rule that matches takes
// the step flag away and hands the square over.
std::optional<LabyrinthNext> TransferFeature(Game& game) {
  auto& s = Scalars(game);
  if (s.arrived_by_step != 1) return std::nullopt;
  const int code = s.square_feature;
  const bool transfer =
      (code == feature::kWarpIfTwoOrMore && PartySize(game.state.tables.party) > 1) ||
      code == feature::kWarp || (code == feature::kChute && !Floating(game)) ||
      code == feature::kWarpWithoutItem || code == feature::kWarpWithItem ||
      code == feature::kWarpForFee || code == feature::kWarpByHighestLevel ||
      code == feature::kWarpByLowestLevel;
  if (!transfer) return std::nullopt;
  // A party-size transfer too: its target square, another one included, does not chain.
  s.arrived_by_step = 0;
  switch (code) {
    case feature::kWarpWithoutItem:
    case feature::kWarpWithItem:
      return CheckKeyItem(game);
    case feature::kWarpForFee:
      return RunFeeSquare(game);
    case feature::kWarpByHighestLevel:
    case feature::kWarpByLowestLevel:
      return CheckLevelGate(game);
    default:
      return TransferParty(game);
  }
}

// Step 12: the message features, whatever the step flag holds.
std::optional<LabyrinthNext> MessageFeature(Game& game) {
  const int code = Scalars(game).square_feature;
  if (code == feature::kMessage || code == feature::kRiddle || code == feature::kMessageFile) {
    return ShowSquareText(game);
  }
  if (code == feature::kPicture) return ShowSquarePicture(game);
  return std::nullopt;
}

// The start of the trap event: the message box, yellow text at column 34 of row 9 and, for a
// pit, its title there.
LabyrinthNext SpringSquareTrap(Game& game) {
  OpenMessageBox(game);
  auto& screen = game.screen();
  screen.SetTextColour(kTrapColour);
  screen.Locate(kTrapColumn, kTrapRow);
  if (Scalars(game).square_feature == feature::kPit) screen.Print(game.state.terms[term::kPit]);
  return ApplyTrapDamage(game);
}

// Step 14: the feature dispatch of a slot processed as stepped on.
LabyrinthNext DispatchFeature(Game& game) {
  const int code = Scalars(game).square_feature;
  const bool floating = Floating(game);
  switch (code) {
    case feature::kFloor:
      return TestRandomEncounter(game);
    case feature::kRock:
      return LabyrinthNext::kStuckInRock;
    case feature::kElevator:
      return UseElevator(game);
    case feature::kPit:
    case feature::kPoisonPool:
      if (!floating) return SpringSquareTrap(game);
      return TestRandomEncounter(game);
    case feature::kMagicSeal:
      if (SlotLayer(game, 0) < 100) game.state.tables.floor_settings[0] = 1;
      return TestRandomEncounter(game);
    case feature::kUpStairs:
      return ClimbStairs(game);
    case feature::kDownStairs:
      return DescendStairs(game);
    case feature::kItem:
      return SearchItemSquare(game);
    case feature::kAltar:
      return RunAltarSquare(game);
    case feature::kFountain:
      return RunFountainSquare(game);
    case feature::kItemForSaleHidden:
    case feature::kItemForSaleNamed:
    case feature::kItemForSaleUnidentified:
      return RunMerchantSquare(game);
    case feature::kCaveIn:
    case feature::kPoisonFog:
      return SpringSquareTrap(game);
    default:
      break;
  }
  if (game.state.tables.settings.Get(setting::kEncounterRate) == kNoMonstersAtAll) {
    return TestRandomEncounter(game);
  }
  switch (code) {
    case feature::kMonsterOnSearch:
      return SearchMonsterSquare(game);
    case feature::kMonsterOnArrival:
    case feature::kMonsterUntilLeft:
      return StartBattle(game, BattleEntry::kOwnMonster);
    case feature::kRandomEncounter:
    case feature::kAlarm:
      return StartBattle(game, BattleEntry::kSetOffBySquare);
    case feature::kMonsterOnce:
      // Floors without a flag (21-30) read it as never set: their monster fights each time.
      if (!OnceOnlyMonsterBeaten(game.state.tables.characters, Scalars(game).current_floor)) {
        return StartBattle(game, BattleEntry::kOwnMonster);
      }
      return TestRandomEncounter(game);
    case feature::kMonsterWithoutItem:
    case feature::kMonsterWithItem:
      return CheckKeyItem(game);
    default:
      return TestRandomEncounter(game);
  }
}

}  // namespace

LabyrinthNext ProcessSquareArrival(Game& game) {
  game.input().DropTypedKeys();
  return ProcessFeatureSlot(game);
}

LabyrinthNext ProcessFeatureSlot(Game& game) {
  auto& s = Scalars(game);
  PrintBlanksAt(game.screen(), kBumpLineColumn, kBumpLineRow, kBumpLineWidth);
  const int square = game.state.tables.party.Get(party_field::kSquare);
  s.party_x = SquareX(square);
  s.party_y = SquareY(square);
  s.square_feature =
      Mod(game.state.tables.map_cells.Cell(s.party_x, s.party_y, s.active_slot * 4), 100);
  MarkArrival(game);
  if (auto transfer = TransferFeature(game)) return *transfer;

  if (s.picture_on_screen == 0) {
    if (!RedrawLabyrinthScreen(game)) return LabyrinthNext::kPartyWipe;
  }
  if (auto message = MessageFeature(game)) return *message;

  if (s.arrived_by_step == 0) return TestRandomEncounterUnstepped(game);
  // The second slot is the last one processed as stepped on: a later turn or event on the
  // same square does not set its features off again.
  if (s.active_slot == 1) s.arrived_by_step = 0;
  return DispatchFeature(game);
}

}  // namespace tavro
