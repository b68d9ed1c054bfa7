// TakeChestItems: the items of an opened chest, or of the square's own monster, handed to the
// first members with a free slot.
#include <string>

#include "battle/battle_screen.hpp"
#include "battle/chest/chest.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "scenario/control_array.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/items.hpp"
#include "scenario/monsters.hpp"
#include "scenario/settings.hpp"
#include "scenario/treasure.hpp"

namespace tavro {

namespace {

constexpr int kSquareMonsterKind = 4;
constexpr int kFirstItemRow = 15;
constexpr int kIdentified = 10000;
constexpr int kLastItem = 360;

// The first free slot of the first member, in marching order, who has one and passes the
// test; {0, 0} when nobody has.
struct Recipient {
  int position = 0;
  int slot = 0;
};
template <class Test>
Recipient FindRecipient(Battle& battle, Test test) {
  const ScenarioTables& tables = battle.tables();
  const int slots = tables.settings.Get(setting::kItemSlots);
  for (int p = 1; p <= PartySize(tables.party); ++p) {
    if (!test(p)) continue;
    const int record = MemberRecord(tables.party, p);
    for (int s = 1; s <= slots; ++s) {
      if (tables.characters.Cell(record, character_field::ItemSlot(s).cell) == 0) return {p, s};
    }
  }
  return {};
}

void GiveItem(Battle& battle, Recipient to, int item) {
  Game& game = battle.game;
  ScenarioTables& tables = battle.tables();
  auto& screen = battle.screen();
  const int record = MemberRecord(tables.party, to.position);
  const int known = tables.settings.Get(setting::kItemUnidentifiedOff) == 1 ? 1 : 0;
  BlankRows(screen, 9, 9, 19, 50);
  BlankRows(screen, 11, 11, 19, 50);
  screen.SetTextColour(kBattleTextColour);
  PrintAt(screen, 28, 9, MemberName(game, record) + "は");
  PrintAt(screen, 26, 11, tables.item_names.At(item, 1 - known) + " を手にいれた");
  TMWAIT(game);
  BlankRows(screen, 9, 9, 19, 50);
  BlankRows(screen, 11, 11, 19, 50);
  tables.characters.Cell(record, character_field::ItemSlot(to.slot).cell) =
      static_cast<Number>(item + known * kIdentified);
}

// A prize or draw outside the item table (a hand-edited file) gives nothing.
bool ValidItem(int item) { return item >= 1 && item <= kLastItem; }

// The square's own monster yields the prizes its slot holds, to any member with room.
ChestStep TakePrizes(Battle& battle) {
  ScenarioTables& tables = battle.tables();
  const int square = tables.party.Get(party_field::kSquare);
  const int x = SquareX(square);
  const int y = SquareY(square);
  const int slot = ToInteger(battle.control(ca::kBattleFeatureSlot));
  const int code = FeatureCodeAt(tables.map_cells, x, y, slot);
  for (int k = 1; k <= 3; ++k) {
    const int prize = FeatureParameter(tables.map_cells, x, y, slot, k + 1);
    if (prize != 0 && ValidItem(prize)) {
      const Recipient to = FindRecipient(battle, [](int) { return true; });
      if (to.position == 0) return ChestStep::kShareGold;
      GiveItem(battle, to, prize);
      if (code == feature::kMonsterOnce) {
        SetOnceOnlyMonsterBeaten(tables.characters, FloorOf(tables.party.Get(party_field::kFloorFacing)), true);
      }
    }
    // These monsters hold one prize; their third layer names the item of their condition.
    if (code == feature::kMonsterWithoutItem || code == feature::kMonsterWithItem) break;
  }
  return ChestStep::kShareGold;
}

// Up to three items from the range of the first group's guarding rank, each roll after a
// given item; an item hard to get is drawn again by chance.
ChestStep TakeRandomItems(Battle& battle) {
  const ScenarioTables& tables = battle.tables();
  const int monster = ToInteger(Int(battle.state().group_kills.Cell(0) / 100));
  const int r = TreasureRow(tables, monster, true);
  if (r < kFirstItemRow) return ChestStep::kShareGold;
  const int chances[3] = {tables.treasure_ranks.Get(r, treasure::kFirstItemChance),
                          tables.chest_traps.Get(r - kFirstItemRow, chest_trap::kSecondItemChance),
                          tables.chest_traps.Get(r - kFirstItemRow, chest_trap::kThirdItemChance)};
  const int range = tables.treasure_ranks.Get(r, treasure::kChestItemRange);
  const int first = tables.treasure_ranks.Get(r, treasure::kFirstChestItem);
  const int level = tables.monsters.Get(monster, monster::kLevel);
  const int floors = tables.settings.Get(setting::kFloors);
  auto& screen = battle.screen();
  for (const int chance : chances) {
    if (chance < battle.Draw() * 100) return ChestStep::kShareGold;
    int item = 0;
    for (;;) {
      item = first + ToInteger(Int(battle.Draw() * static_cast<Number>(range)));
      const int d = ValidItem(item) ? tables.items.Get(item, item::kAcquisitionDifficulty) : 0;
      if (d == 0) break;
      // 3 d + 2 (floors - F) + 63 - INT(level / 6), a rounding per step: element 28 may hold
      // any number. INT rounds a negative level's sixth down.
      const Number deeper = Checked(static_cast<double>(floors) - battle.values.battle_floor);
      const Number terms = Checked(3.0 * d + 2.0 * static_cast<double>(deeper));
      const Number x = Checked(static_cast<double>(Checked(static_cast<double>(terms) + 63)) - Int(level / 6.0));
      // Both draws are made; the second lets one in 200 redraws end even when X reaches 90.
      const bool hard = x > battle.Draw() * 90;
      const bool not_spared = battle.Draw() * 200 > 1;
      if (!(hard && not_spared)) break;
    }
    const Recipient to = FindRecipient(battle, [&battle](int p) { return MemberAble(battle, p); });
    if (to.position == 0) return ChestStep::kShareGold;
    if (!ValidItem(item)) continue;
    screen.FillBox(106, 76, 576, 262, 0);
    GiveItem(battle, to, item);
  }
  return ChestStep::kShareGold;
}

}  // namespace

ChestStep TakeChestItems(Battle& battle) {
  BlankRows(battle.screen(), 6, 15, 9, 60);
  battle.screen().FillBox(0, 0, 639, 285, 0);
  return ToInteger(battle.control(ca::kBattleCarry)) < kSquareMonsterKind ? TakeRandomItems(battle)
                                                                          : TakePrizes(battle);
}

}  // namespace tavro
