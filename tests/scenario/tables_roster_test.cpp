// Records that move: the roster's delete and swap with their floor flags and party numbers,
// item slots, abilities in pairs, and the editors' monster and item row operations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenario/tables.hpp"
#include "tables_fixture.hpp"

namespace tavro {
namespace {

using test::NewTables;

// Record r is named "r", has level r + 1 and gold 100 r; rows 3 and 19 carry floor flags.
void FillRoster(ScenarioTables& t) {
  // Every record gets its own level, gold and name so that a moved row can be recognised after a
  // delete or swap; ability 0 cycles through 10 to 14.
  for (int r = 0; r < kCharacterCount; ++r) {
    t.characters.Set(r, character_field::kStatus, status::kWell);
    t.characters.Set(r, character_field::kLevel, r + 1);
    t.characters.Set(r, character_field::Ability(0), 10 + r % 5);
    t.purse.At(r, purse::kGold) = 100 * r;
    t.character_names.At(r) = std::to_string(r);
  }
  // The flag of floor f lives in row f - 1, so floors 4 and 20 mark rows 3 and 19 while those rows
  // also hold characters.
  SetOnceOnlyMonsterBeaten(t.characters, 4, true);
  SetOnceOnlyMonsterBeaten(t.characters, 20, true);
}

// Lists the record numbers at party positions 1 to PartySize, in order.
std::vector<int> Members(const ScenarioTables& t) {
  std::vector<int> members;
  for (int p = 1; p <= PartySize(t.party); ++p) members.push_back(MemberRecord(t.party, p));
  return members;
}

TEST(Roster, DeleteMovesRecordsUpAndKeepsFlagsInTheirRows) {
  auto t = NewTables();
  FillRoster(*t);
  t->party.Set(party_field::kSize, 3);
  SetMemberRecord(t->party, 1, 7);
  SetMemberRecord(t->party, 2, 5);
  SetMemberRecord(t->party, 3, 2);

  // Records 6 to 19 move up one row together with their names and purses, and the last row is
  // emptied.
  DeleteCharacterRecord(*t, 5);
  EXPECT_EQ(t->characters.Get(5, character_field::kLevel), 7) << "record 6 moved up";
  EXPECT_EQ(t->character_names.At(18), "19");
  EXPECT_EQ(t->purse.At(18, purse::kGold), 1900);
  // Row 19 becomes a free record with a zero age cell and an empty name.
  EXPECT_EQ(t->characters.Get(19, character_field::kStatus), status::kFree);
  EXPECT_EQ(t->characters.Cell(19, 6), 0) << "the emptied last record has no age offset";
  EXPECT_TRUE(t->character_names.At(19).empty());
  // Floor flags stay with their rows instead of moving with the records: row 18, floor 19, does
  // not take over row 19's flag.
  EXPECT_TRUE(OnceOnlyMonsterBeaten(t->characters, 4));
  EXPECT_TRUE(OnceOnlyMonsterBeaten(t->characters, 20)) << "row 19's flag survives the clearing";
  EXPECT_FALSE(OnceOnlyMonsterBeaten(t->characters, 19));
  // Row 3's ability digits share their cell with floor 4's flag; neither is changed by a delete
  // below it.
  EXPECT_EQ(StoredAbility(t->characters, 3, 0), 10 + 3 % 5) << "the flag row keeps its own abilities";
  // The deleted record 5 leaves the party and record 7 is renumbered to 6: {7, 5, 2} becomes {6,
  // 2}.
  EXPECT_EQ(Members(*t), (std::vector<int>{6, 2}));
}

TEST(Roster, SwapKeepsFlagsAndSwapsPartyNumbers) {
  auto t = NewTables();
  FillRoster(*t);
  t->party.Set(party_field::kSize, 2);
  SetMemberRecord(t->party, 1, 3);
  SetMemberRecord(t->party, 2, 9);

  // Records 3 and 9 trade levels, 4 and 10, and names, but floor 4's flag stays in row 3 and row 9
  // gains none.
  SwapCharacterRecords(*t, 3, 9);
  EXPECT_EQ(t->characters.Get(3, character_field::kLevel), 10);
  EXPECT_EQ(t->characters.Get(9, character_field::kLevel), 4);
  EXPECT_EQ(t->character_names.At(3), "9");
  EXPECT_TRUE(OnceOnlyMonsterBeaten(t->characters, 4));
  EXPECT_FALSE(OnceOnlyMonsterBeaten(t->characters, 10));
  // Party numbers follow the records: positions holding 3 and 9 now hold 9 and 3.
  EXPECT_EQ(Members(*t), (std::vector<int>{9, 3}));
}

TEST(Roster, FloorsWithoutAFlagRowReadNotBeatenAndWriteNothing) {
  auto t = NewTables();
  FillRoster(*t);
  // A full copy of the rows, so any digit written for a floor without a flag row shows.
  const auto before = t->characters.rows;
  for (int floor = kOnceOnlyFlagFloors + 1; floor <= 30; ++floor) {
    SetOnceOnlyMonsterBeaten(t->characters, floor, true);
    EXPECT_FALSE(OnceOnlyMonsterBeaten(t->characters, floor)) << "floor " << floor;
  }
  EXPECT_EQ(t->characters.rows, before);
  // Clearing removes the floor flags but leaves the characters' own fields in those rows.
  ClearOnceOnlyFlags(t->characters);
  EXPECT_FALSE(OnceOnlyMonsterBeaten(t->characters, 4));
  EXPECT_EQ(t->characters.Get(3, character_field::kLevel), 4);
}

TEST(Roster, ItemSlotsStayPackedAtTheFront) {
  auto t = NewTables();
  for (int item = 11; item <= 18; ++item) {
    // With the eight slots set by NewTables, items 11 to 18 land in slots 1 to 8, so each add
    // returns item - 10.
    EXPECT_EQ(AddItemToSlots(*t, 0, slot_code::Make(item, 0, false)), item - 10);
  }
  EXPECT_EQ(AddItemToSlots(*t, 0, slot_code::Make(19, 0, false)), 0) << "all eight slots full";
  // Removing slot 2 moves the later items forward and leaves the last slot empty.
  RemoveItemFromSlot(*t, 0, 2);
  std::vector<int> held;
  // Slot s of a record is cell 13 + s.
  for (int s = 1; s <= 8; ++s) held.push_back(slot_code::Item(t->characters.Cell(0, 13 + s)));
  EXPECT_EQ(held, (std::vector<int>{11, 13, 14, 15, 16, 17, 18, 0}));
  EXPECT_EQ(AddItemToSlots(*t, 0, slot_code::Make(19, 0, false)), 8);
}

TEST(Roster, AbilitiesSwitchedOffFollowTheirPartner) {
  auto t = NewTables();
  // Digit 4 holds row 0's floor flag; abilities 0 and 1 share the same cell's low four digits.
  t->characters.Cell(0, 10) = 10000;  // row 0's floor flag
  // With ability 1 off, it is stored as a copy of its partner, ability 0.
  t->settings.Set(setting::AbilityInUseField(1), 0);
  SetAbility(*t, 0, 0, 17);
  EXPECT_EQ(StoredAbility(t->characters, 0, 1), 17);
  // Both abilities become 17, in digits 0-1 and 2-3, and the flag digit stays: 10000 becomes
  // 11717.
  EXPECT_EQ(t->characters.Cell(0, 10), 11717);
  SetAbility(*t, 0, 1, 5);
  EXPECT_EQ(StoredAbility(t->characters, 0, 1), 17) << "an ability off keeps its partner's value";
  SetAbility(*t, 0, 2, 12);
  t->characters.Set(0, character_field::Ability(3), 6);
  EXPECT_EQ(EffectiveAbility(*t, 0, 3), 6);
  // Switching ability 3 off after it was stored as 6 changes what EffectiveAbility reads, now its
  // partner ability 2 at 12.
  t->settings.Set(setting::AbilityInUseField(3), 0);
  EXPECT_EQ(EffectiveAbility(*t, 0, 3), 12) << "derived values read the partner";
}

TEST(Roster, StatusLineageChargesAndSpellDigits) {
  EXPECT_TRUE(status::Able(1));
  EXPECT_TRUE(status::Able(1001));
  // 1011 differs from 1001 only in the tens digit; Wake clears that digit and PutToSleep sets it,
  // leaving the others.
  EXPECT_FALSE(status::Able(1011));
  EXPECT_EQ(status::Wake(1011), 1001);
  EXPECT_EQ(status::PutToSleep(1101), 1111);
  // Petrify sets digit 4: 1001 becomes 11001.
  EXPECT_EQ(status::Petrify(1001), 11001);
  EXPECT_TRUE(status::Poisoned(11001));

  auto t = NewTables();
  // Each holy and magic pair, including a zero on either side, must read back unchanged after both
  // were written.
  const std::pair<int, int> lineages[] = {{1, 1}, {3, 2}, {0, 3}, {2, 0}, {0, 0}};
  for (const auto& [holy, magic] : lineages) {
    SetSpellLineages(t->characters, 4, holy, magic);
    EXPECT_EQ(HolyLineage(t->characters, 4), holy);
    EXPECT_EQ(MagicLineage(t->characters, 4), magic);
  }
  // Level L's charges are digit L - 1: in 987654321 level 1 reads 1 and level 9 reads 9.
  EXPECT_EQ(ChargesAt(987654321, 1), 1);
  EXPECT_EQ(ChargesAt(987654321, 9), 9);
  // Three charges at level 2 replace digit 1: 10 becomes 30.
  EXPECT_EQ(WithChargesAt(10, 2, 3), 30);

  SetSpellKnown(t->characters, 4, 1, true);
  SetSpellKnown(t->characters, 4, 42, true);
  SetSpellKnown(t->characters, 4, 80, true);
  // The three cells fit five spells per cell from cell 24, spell s at digit (s - 1) % 5 of cell 24
  // + (s - 1) / 5: spell 42 gives cell 32, digit 1, so 10; spell 80 gives cell 39, digit 4, so
  // 10000.
  EXPECT_EQ(t->characters.Cell(4, 24), 1);
  EXPECT_EQ(t->characters.Cell(4, 32), 10);
  EXPECT_EQ(t->characters.Cell(4, 39), 10000);
  EXPECT_TRUE(SpellKnown(t->characters, 4, 42));
  EXPECT_FALSE(SpellKnown(t->characters, 4, 41));
}

TEST(Names, CutsNeverLeaveHalfACharacter) {
  // "あ" is two cp932 bytes: a cut at an odd length drops the lone lead byte.
  EXPECT_EQ(CutName("aあいう", 4), "aあ");
  EXPECT_EQ(CutName("aあいう", 5), "aあい");
  // PadName cuts first, to five bytes here, then fills with spaces up to the length.
  EXPECT_EQ(PadName("aあいう", 6), "aあい ");
  EXPECT_EQ(PadName("abc", kMonsterNameBytes), "abc             ");
}

TEST(Roster, PartyCodesVisitedMapAndStock) {
  // Floor 12 facing west gives floor * 100 plus the facing's number, 3 for west.
  EXPECT_EQ(FloorFacing(12, kWest), 1203);
  // x takes the hundreds and y the low two digits.
  EXPECT_EQ(SquareCode(3, 17), 317);
  // Caster 4 takes the thousands, kind 2 the tens and the third argument the units.
  EXPECT_EQ(UnlimitedLightCode(4, 2, 3), 4023);
  EXPECT_EQ(EffectCaster(4023), 4);
  EXPECT_EQ(UnlimitedLight(4023).kind, 2);
  EXPECT_EQ(UnlimitedLight(4123).kind, 2) << "the kind is one digit, the tens";
  // A timed light code holds the kind in digit 4, the reach in digit 3 and the steps left in the
  // low three digits.
  const Light timed = TimedLight(32150);
  EXPECT_EQ(timed.kind, 3);
  EXPECT_EQ(timed.reach, 2);
  EXPECT_EQ(timed.steps, 150);

  auto t = NewTables();
  // Five floors share a layer cell, one digit each: floor 12 is the second floor of layer 2, so
  // digit 1, giving 10.
  MarkVisited(t->visited, 12, 3, 17);
  EXPECT_EQ(t->visited.Cell(3, 17, 2), 10);
  // Floor 5 is the fifth floor of layer 0, digit 4; floor 6 starts layer 1 at digit 0.
  MarkVisited(t->visited, 5, 0, 0);
  MarkVisited(t->visited, 6, 0, 0);
  EXPECT_EQ(t->visited.Cell(0, 0, 0), 10000);
  EXPECT_EQ(t->visited.Cell(0, 0, 1), 1);
  EXPECT_TRUE(Visited(t->visited, 30, 0, 0) == false);

  // A stock of 9999 is not reduced by taking, and three returns to 7999 end at 8000 rather than
  // 8002.
  t->shop_stock.At(7) = 9999;
  t->shop_stock.At(8) = 7999;
  for (int i = 0; i < 3; ++i) {
    TakeFromStock(t->shop_stock, 7);
    ReturnToStock(t->shop_stock, 8);
  }
  EXPECT_EQ(t->shop_stock.At(7), 9999);
  EXPECT_EQ(t->shop_stock.At(8), 8000);
}

TEST(Roster, VisitedMarkSetsOneDigitAndKeepsFiveOnTheFifthFloorOfALayer) {
  struct Case {
    int floor;
    Number before, after;
  };
  // Floor 2's digit 7 is rewritten as 1; marking the fifth floor of a layer drops the digits above
  // digit 4, 123456 becoming 13456, while floor 4 keeps them, 121456.
  const Case cases[] = {
      {5, 1011, 11011},   {1, 10110, 10111}, {3, 10111, 10111}, {2, 10171, 10111},
      {5, 123456, 13456}, {4, 123456, 121456},
  };
  for (const Case& c : cases) {
    auto t = NewTables();
    // The layer of floor f is (f - 1) / 5, so floors 1 to 5 are layer 0.
    const int layer = (c.floor - 1) / 5;
    t->visited.Cell(2, 3, layer) = c.before;
    MarkVisited(t->visited, c.floor, 2, 3);
    EXPECT_EQ(t->visited.Cell(2, 3, layer), c.after) << c.floor << " " << c.before;
  }
}

TEST(Monsters, CopyDeleteAndInsertMoveMonstersNotTheirSharedCells) {
  auto t = NewTables();
  // Each row carries item digits beside the monster's: item m's kCarryEffects lies in row m, and
  // cell 30 holds -m % 20, zero or negative, which the monster operations leave in place.
  for (int m = 0; m < kMonsterCount; ++m) {
    WriteBlankMonster(*t, m);
    t->monsters.Set(m, monster::kLevel, m + 1);
    t->monster_names.At(m) = "m" + std::to_string(m);
    SetAppearanceFrequency(*t, m, m % 9 + 1);
    t->items.Set(m, item::kCarryEffects, 1000 + m);  // item digits of the same cell
    t->monsters.Cell(m, 30) = static_cast<Number>(-m % 20);
  }
  SetItemSpellBlock(*t, 200, 33);
  t->monsters.Set(4, monster::kParalysisResistant, 1);

  // Copying 4 onto 199 takes its fields, name and frequency but not row 199's item digits or cell
  // 30.
  CopyMonster(*t, 4, 199);
  EXPECT_EQ(t->monsters.Get(199, monster::kLevel), 5);
  EXPECT_EQ(t->monsters.Get(199, monster::kParalysisResistant), 1);
  EXPECT_EQ(t->monster_names.At(199), "m4");
  EXPECT_EQ(AppearanceFrequency(*t, 199), 5);
  EXPECT_EQ(ItemSpellBlock(*t, 200), 33) << "item 200's cell stays in row 199";
  EXPECT_EQ(t->items.Get(199, item::kCarryEffects), 1199);
  EXPECT_EQ(t->monsters.Cell(199, 30), static_cast<Number>(-199 % 20));

  // Deleting 149 moves monsters 150 to 359 up one row, leaving each row's item digits and cell 30
  // in place, and writes a blank monster into the last row.
  DeleteMonster(*t, 149);
  EXPECT_EQ(t->monsters.Get(149, monster::kLevel), 151);
  EXPECT_EQ(AppearanceFrequency(*t, 149), 150 % 9 + 1);
  EXPECT_EQ(t->items.Get(149, item::kCarryEffects), 1149);
  EXPECT_EQ(t->monsters.Get(359, monster::kLevel), 1) << "the last row is blank";
  EXPECT_EQ(AppearanceFrequency(*t, 359), 0);
  EXPECT_TRUE(t->monster_names.At(359).empty());
  EXPECT_EQ(t->monsters.Cell(359, 30), static_cast<Number>(-359 % 20));

  // Inserting at 10 moves rows 10 to 358 down one and writes a blank at 10; row 359's monster is
  // lost.
  InsertMonster(*t, 10);
  EXPECT_EQ(t->monsters.Get(11, monster::kLevel), 11);
  EXPECT_EQ(t->monsters.Get(10, monster::kLevel), 1);
  EXPECT_EQ(t->monsters.Get(359, monster::kLevel), 360) << "row 358 moved down, the blank 359 lost";

  // Lowering the attack count to 2 clears attack 3.
  SetAttackCount(t->monsters, 12, 2);
  EXPECT_EQ(t->monsters.Get(12, monster::AttackFaces(3)), 0);
}

TEST(Items, DeleteAndInsertRenumberWhatCharactersHold) {
  auto t = NewTables();
  // Item i gets price, stock and name i, so a shifted row reads the number of the item it came
  // from.
  for (int i = 1; i <= kLastItem; ++i) {
    WriteBlankItem(*t, i);
    SetItemPrice(t->items, i, i);
    t->shop_stock.At(i) = static_cast<Number>(i);
    t->item_names.At(i) = "i" + std::to_string(i);
  }
  SetAppearanceFrequency(*t, 50, 7);
  // The expected codes hold the item number in the low digits, the state in the thousands and the
  // flag in the ten-thousands: item 49 equipped and flagged is 11049.
  AddItemToSlots(*t, 2, slot_code::Make(49, slot_code::kEquipped, true));
  AddItemToSlots(*t, 2, slot_code::Make(50, slot_code::kEquipped, true));
  AddItemToSlots(*t, 2, slot_code::Make(51, slot_code::kCursed, false));
  AddItemToSlots(*t, 3, slot_code::Make(360, slot_code::kCarried, true));
  const auto held = [&](int record) {
    std::vector<Number> codes;
    for (int s = 1; s <= 4; ++s) codes.push_back(t->characters.Cell(record, 13 + s));
    return codes;
  };

  // Deleting 50 drops it from the slots, moves later items forward and renumbers every held item
  // above 50 down one: 51 becomes 50 and 360 becomes 359.
  DeleteItem(*t, 50);
  EXPECT_EQ(held(2), (std::vector<Number>{11049, 2050, 0, 0}));
  EXPECT_EQ(held(3), (std::vector<Number>{10359, 0, 0, 0}));
  // Price, name and stock of item 51 move into row 50.
  EXPECT_EQ(ItemPrice(t->items, 50), 51);
  EXPECT_EQ(t->item_names.At(50), "i51");
  EXPECT_EQ(t->shop_stock.At(50), 51);
  EXPECT_EQ(AppearanceFrequency(*t, 50), 7) << "the monster's digit stays with its row";
  // The freed last row becomes a blank item of type large weapon.
  EXPECT_EQ(t->items.Get(kLastItem, item::kType), item_type::kLargeWeapon);

  // Inserting at 49 renumbers held items from 49 upward by one and leaves the new row's name
  // empty.
  InsertItem(*t, 49);
  EXPECT_EQ(held(2), (std::vector<Number>{11050, 2051, 0, 0}));
  EXPECT_EQ(held(3), (std::vector<Number>{10360, 0, 0, 0}));
  EXPECT_TRUE(t->item_names.At(49).empty());
  // A second insertion pushes record 3's item past kLastItem, and its slot is cleared.
  InsertItem(*t, 2);
  EXPECT_EQ(held(3), (std::vector<Number>{0, 0, 0, 0})) << "item 360 fell off the table";

  // Copying item 3 onto 51 clears the equipped state of the 51 that record 2 holds but keeps its
  // flag: 11051 becomes 10051.
  CopyItem(*t, 3, 51);
  EXPECT_EQ(held(2), (std::vector<Number>{10051, 2052, 0, 0})) << "copying onto an item unequips it";
}

}  // namespace
}  // namespace tavro
