// Warps, chutes, the key-item and level gates, the floor load with its alignment rule, and
// the refusal of targets that do not exist.
#include <gtest/gtest.h>

#include "labyrinth/transfers.hpp"
#include "labyrinth_test.hpp"

namespace tavro::test {
namespace {

// The key item's number, stored as the gate's fourth parameter.
constexpr int kKeyItem = 42;

class TransferTest : public LabyrinthTest {
 protected:
  // Floor 2 in the dungeon store: a spinner at (3, 4) and the given alignment rule.
  void StoreFloorTwo(int alignment_rule = 0) {
    // Floor 2 is stored with a spinner at (3, 4), so a later read of the map shows whether that
    // floor was loaded.
    MapCells floor{};
    PlaceFeature(floor, 3, 4, 0, feature::kSpinner, {0, 0, 0, 0});
    FloorSettings settings{};
    settings[floor_setting::kAlignmentRule] = static_cast<Number>(alignment_rule);
    run_->StoreFloor(2, floor, settings);
  }
  void SetAlignment(int record, int alignment) {
    tables().characters.Set(record, character_field::kAlignment, alignment);
  }
};

TEST_F(TransferTest, AWarpOnTheSameFloorMovesOnlyThePartysSquare) {
  Start();
  PlaceParty(1, 5, 5, 3);
  PutFeatureHere(feature::kWarp, {1, 12, 13, 0}, 1);
  control(ca::kArrivalSkip) = 0;
  EXPECT_EQ(TransferParty(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Position(), (Square{12, 13}));
  EXPECT_EQ(tables().party.Get(party_field::kFloorFacing), FloorFacing(1, 3));
  EXPECT_EQ(tables().party.Get(party_field::kPreviousSquare), SquareCode(5, 5));
  EXPECT_EQ(tables().party.Get(party_field::kPreviousFloorFacing), FloorFacing(1, 3));
  // A warp on the same floor leaves kArrivalSkip at 0, while a warp to another floor sets it to 1.
  EXPECT_EQ(control(ca::kArrivalSkip), 0);
  EXPECT_EQ(lab().active_slot, 1);
  // Drawing colour 0 at this point shows that the view was not redrawn.
  EXPECT_EQ(screen().DrawingColourAt(5, 100), 0);  // no redraw before the arrival
}

TEST_F(TransferTest, AWarpToAnotherFloorLoadsItAndKeepsTheFacing) {
  Start();
  StoreFloorTwo();
  PlaceParty(1, 5, 5, 3);
  // A chute reads its floor and square from the same parameters as a warp.
  PutFeatureHere(feature::kChute, {2, 3, 4, 0});
  EXPECT_EQ(TransferParty(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_EQ(Floor(), 2);
  EXPECT_EQ(Facing(), 3);
  EXPECT_EQ(lab().current_floor, 2);
  EXPECT_EQ(Position(), (Square{3, 4}));
  EXPECT_EQ(control(ca::kArrivalSkip), 1);
  EXPECT_EQ(FeatureCodeAt(tables().map_cells, 3, 4, 0), feature::kSpinner);
  EXPECT_EQ(tables().party.Get(party_field::kPreviousFloorFacing), FloorFacing(1, 3));
}

TEST_F(TransferTest, AWarpToFloorZeroTakesThePartyHome) {
  Start();
  PutFeatureHere(feature::kWarp, {0, 19, 0, 0});
  // The floating value is set so the test can show that going home clears it.
  tables().party.Set(party_field::kFloating, 3);
  EXPECT_EQ(TransferParty(game()), LabyrinthNext::kEnterTown);
  EXPECT_EQ(tables().party.Get(party_field::kFloorFacing), 0);
  EXPECT_EQ(tables().party.Get(party_field::kFloating), 0);
  EXPECT_EQ(media_log().back(), "CLOSE MIDI1");
}

TEST_F(TransferTest, TargetsThatDoNotExistAreRefusedWithTheWallMessage) {
  struct Case {
    int floor, x, y;
  };
  // Floors 4 and 31 do not exist, x 20 and y 99 lie off the grid, and even the home floor 0 is
  // refused when x is 40. Each case stays at (5, 5) and leaves the previous square at 0.
  for (const Case c : {Case{4, 1, 1}, Case{31, 1, 1}, Case{1, 20, 1}, Case{2, 1, 99},
                       Case{0, 40, 0}}) {
    Start("{Shot refused}x");
    control(ca::kMessageWait) = 10000;
    PutFeatureHere(feature::kWarp, {c.floor, c.x, c.y, 0}, 1);
    EXPECT_EQ(TransferParty(game()), LabyrinthNext::kReadLabyrinthCommand) << c.floor;
    EXPECT_EQ(Cut(ShotRows("refused").at(12), 34, 13), "通れません ！") << c.floor;
    EXPECT_EQ(Position(), (Square{5, 5}));
    EXPECT_EQ(Floor(), 1);
    EXPECT_EQ(tables().party.Get(party_field::kPreviousSquare), 0);
  }
}

TEST_F(TransferTest, AChainOfTransfersStopsOnTheSquareItHasReached) {
  Start();
  lab().active_slot = 1;
  // Sixteen warps alternate between x 6 and x 5, so the sixteenth (i = 15) ends on (5, 5).
  for (int i = 0; i < 16; ++i) {
    PutFeatureHere(feature::kWarpIfTwoOrMore, {1, 5 + (i + 1) % 2, 5, 0}, 1);
    ASSERT_EQ(TransferParty(game()), LabyrinthNext::kProcessSquareArrival) << i;
  }
  const Square reached = Position();
  // A seventeenth transfer in the same arrival is refused, and the party stays on the square the
  // sixteenth reached.
  PutFeatureHere(feature::kWarpIfTwoOrMore, {1, 9, 9, 0}, 1);
  EXPECT_EQ(TransferParty(game()), LabyrinthNext::kReadLabyrinthCommand);
  EXPECT_EQ(Position(), reached);
  // The player's next command starts a new count.
  Start("{Wait 1}4");
  // The count is set to its limit to show that reading a command resets it to 0.
  lab().transfers_in_arrival = 16;
  ReadLabyrinthCommand(game());
  EXPECT_EQ(lab().transfers_in_arrival, 0);
}

TEST_F(TransferTest, KeyItemGatesMoveOrFightByWhatThePartyCarries) {
  struct Case {
    int code;
    int slot;  // the key item's item slot in the second member's record; 0 none
    LabyrinthNext next;
    int kind;
  };
  const auto moved = LabyrinthNext::kProcessSquareArrival;
  const auto stays = LabyrinthNext::kReadLabyrinthCommand;
  const auto fights = LabyrinthNext::kFinishSquareEvents;
  // Slot 8 is the highest slot where a key still counts, since a key in slot 9 is not found. Gates
  // without the item act when the key is absent, gates with it act when it is present; a monster
  // gate that acts starts a fight of kind 4.
  const Case cases[] = {
      {feature::kWarpWithoutItem, 3, stays, 0},  {feature::kWarpWithoutItem, 0, moved, 0},
      {feature::kWarpWithItem, 3, moved, 0},     {feature::kWarpWithItem, 0, stays, 0},
      {feature::kWarpWithItem, 8, moved, 0},     {feature::kWarpWithItem, 9, stays, 0},
      {feature::kMonsterWithoutItem, 3, stays, 0}, {feature::kMonsterWithoutItem, 0, fights, 4},
      {feature::kMonsterWithItem, 3, fights, 4},  {feature::kMonsterWithItem, 0, stays, 0},
  };
  for (const Case& c : cases) {
    // A battle takes the living member's order and its confirmation; the square's monster
    // leaves a chest, which is left.
    Start(c.next == fights ? "5y0" : "");
    AddMember(2, 1);
    tables().characters.Set(1, character_field::kStatus, 20000);  // the dead count too
    // Every slot holds item 1001, so the key can only be found by its code and never by a slot
    // being empty.
    for (int slot = 1; slot <= 10; ++slot) {
      tables().characters.Cell(1, character_field::ItemSlot(slot).cell) = 1001;
    }
    if (c.slot > 0) {
      tables().characters.Cell(1, character_field::ItemSlot(c.slot).cell) = 12000 + kKeyItem;
    }
    tables().characters.Cell(0, character_field::ItemSlot(1).cell) = 1001;
    tables().items.Set(1, item::kHitPointsPerStep, 0);  // the filler costs no hit points in a round
    PutFeatureHere(c.code, {1, 9, 9, kKeyItem}, 1);
    const LabyrinthNext next = CheckKeyItem(game());
    EXPECT_EQ(next, c.next) << c.code << " slot " << c.slot;
    EXPECT_EQ(Position() == (Square{9, 9}), c.next == moved) << c.code << " slot " << c.slot;
    EXPECT_EQ(control(ca::kEncounterKind), c.kind) << c.code << " slot " << c.slot;
  }
}

TEST_F(TransferTest, KeyItemZeroIsNeverCarriedThoughSlotsAreEmpty) {
  Start();
  // Key item 0 is never counted as carried, even though the lead's slots are empty, so the gate
  // that needs the item stays shut.
  PutFeatureHere(feature::kWarpWithItem, {1, 9, 9, 0}, 1);
  EXPECT_EQ(CheckKeyItem(game()), LabyrinthNext::kReadLabyrinthCommand);
  EXPECT_FALSE(Position() == (Square{9, 9}));

  Start();
  // For the same reason, the gate that needs the item to be absent always opens.
  PutFeatureHere(feature::kWarpWithoutItem, {1, 9, 9, 0}, 1);
  EXPECT_EQ(CheckKeyItem(game()), LabyrinthNext::kProcessSquareArrival);
  EXPECT_TRUE(Position() == (Square{9, 9}));
}

TEST_F(TransferTest, LevelGatesCompareTheHighestOrTheLowestLevel) {
  struct Case {
    int code, limit, first, second;
    bool moved;
  };
  // The party moves only when the chosen level is below the limit. With limit 5, the highest
  // levels 4 and 3 move and the highest 5 does not; the lowest 4 moves and the lowest 5 does not.
  // At limit 1, levels of 1 never move.
  const Case cases[] = {
      {feature::kWarpByHighestLevel, 5, 4, 3, true},  {feature::kWarpByHighestLevel, 5, 5, 1, false},
      {feature::kWarpByLowestLevel, 5, 5, 4, true},   {feature::kWarpByLowestLevel, 5, 5, 6, false},
      {feature::kWarpByHighestLevel, 1, 1, 1, false}, {feature::kWarpByLowestLevel, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    Start();
    AddMember(1, 0, c.first);
    // The second member is given status 20000, and the cases show its level is still compared.
    AddMember(2, 1, c.second, 20000);
    PutFeatureHere(c.code, {1, 9, 9, c.limit}, 1);
    const LabyrinthNext next = CheckLevelGate(game());
    EXPECT_EQ(Position() == (Square{9, 9}), c.moved) << c.code << " " << c.first << " " << c.second;
    EXPECT_EQ(next, c.moved ? LabyrinthNext::kProcessSquareArrival
                            : LabyrinthNext::kReadLabyrinthCommand);
  }
}

TEST_F(TransferTest, AFloorThatBarsAnAlignmentSendsThePartyHomeSilently) {
  struct Case {
    int rule, alignment;
    bool barred;
  };
  // In these cases rule 0 bars nobody, rules 1, 3 and 6 bar alignment 2, rules 2 and 4 bar 3, rule
  // 5 bars 1, and rule 7 bars nobody. A member with alignment 0 is never barred.
  const Case cases[] = {
      {0, 3, false}, {1, 2, true}, {1, 1, false}, {2, 3, true}, {3, 2, true}, {3, 3, false},
      {4, 3, true},  {4, 2, false}, {5, 1, true}, {6, 2, true}, {6, 3, false}, {7, 3, false},
      {1, 0, false},
  };
  for (const Case& c : cases) {
    Start();
    StoreFloorTwo(c.rule);
    AddMember(2, 1);
    SetAlignment(0, 0);  // a mark outside 1-3 is never barred
    SetAlignment(1, c.alignment);
    PutFeatureHere(feature::kWarp, {2, 3, 4, 0});
    const LabyrinthNext next = TransferParty(game());
    // A barred floor sends the party home: the floor-facing is cleared and the music is closed,
    // while a floor that bars nobody does neither.
    EXPECT_EQ(next == LabyrinthNext::kEnterTown, c.barred) << c.rule << " " << c.alignment;
    EXPECT_EQ(tables().party.Get(party_field::kFloorFacing) == 0, c.barred);
    if (c.barred) {
      EXPECT_EQ(media_log().back(), "CLOSE MIDI1");
    }
  }
}

}  // namespace
}  // namespace tavro::test
