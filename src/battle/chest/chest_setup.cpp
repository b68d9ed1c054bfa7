// OpenChest: the chest found after a victory (or only its gold), its trap, sound and pictures;
// and the loop that runs the chest's steps.
#include "battle/battle_pictures.hpp"
#include "battle/battle_screen.hpp"
#include "battle/chest/chest.hpp"
#include "common/grid_text.hpp"
#include "common/music.hpp"
#include "magic/spell_frame.hpp"
#include "scenario/control_array.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/monsters.hpp"
#include "scenario/treasure.hpp"

namespace tavro {

namespace {

constexpr const char* kChestPicture = "3DTAVROT.BMP";
constexpr const char* kChestScene = "BOX";
constexpr int kSquareMonsterKind = 4;
constexpr int kGuardedRoomKind = 3;
// Rows 0-14 are the gold-only ranks.
constexpr int kFirstChestRow = 15;
constexpr int kMostTrapDraws = 301;

// The trap of a chest of treasure row r: every allowed outcome equally likely, no trap when
// none turns up in 301 draws.
int DrawTrap(Battle& battle, int row) {
  for (int n = 0; n < kMostTrapDraws; ++n) {
    const int t = ToInteger(Int(battle.Draw() * 16));
    if (ChestTrapAllowed(battle.tables(), row, t)) return t;
  }
  return kNoTrap;
}

// A monster met on entering, on searching or reappearing that yields no first item leaves
// only gold.
bool SquareYieldsNoChest(Battle& battle) {
  const ScenarioTables& tables = battle.tables();
  const int square = tables.party.Get(party_field::kSquare);
  const int x = SquareX(square);
  const int y = SquareY(square);
  const int slot = ToInteger(battle.control(ca::kBattleFeatureSlot));
  const int code = FeatureCodeAt(tables.map_cells, x, y, slot);
  const bool met_here = code == feature::kMonsterOnArrival || code == feature::kMonsterOnSearch ||
                        code == feature::kMonsterUntilLeft;
  return met_here && FeatureParameter(tables.map_cells, x, y, slot, 2) == 0;
}

void ShowChestPictures(Battle& battle) {
  FightValues& v = battle.values;
  auto& screen = battle.screen();
  // A missing or unreadable picture is passed over: the chest goes on without it.
  v.picture_stage = picture_stage::kFirstChest;
  DrawBattlePicture(battle.game, kChestPicture, 195, 80, 250, 180);
  // ContinueChestPictures.
  battle.game.clock().Sleep(100);
  screen.FillBox(190, 79, 460, 271, 0);
  v.picture_stage = picture_stage::kSecondChest;
  DrawBattlePicture(battle.game, kChestPicture, 40, 100, 150, 108);
}

ChestStep SetUpChest(Battle& battle) {
  FightValues& v = battle.values;
  const ScenarioTables& tables = battle.tables();
  Number& carry = battle.control(ca::kBattleCarry);
  v.able_count = ToInteger(Int(carry / 10));
  carry = static_cast<Number>(Mod(carry, 10));
  v.battle_floor = FloorOf(tables.party.Get(party_field::kFloorFacing));
  if (battle.control(ca::kAlarmFlag) == 1) {
    battle.control(ca::kAlarmFlag) = 0;
    return ChestStep::kTakeChestItems;
  }
  int row = 0;
  if (ToInteger(carry) != kSquareMonsterKind) {
    const int monster = ToInteger(Int(battle.state().group_kills.Cell(0) / 100));
    const bool guarding = battle.control(ca::kGuardedBattle) != 0 && ToInteger(carry) >= kGuardedRoomKind;
    row = TreasureRow(tables, monster, guarding);
    if (row < 0) return ChestStep::kFinishChest;
    if (row < kFirstChestRow) return ChestStep::kShareGold;
  }
  if (SquareYieldsNoChest(battle)) return ChestStep::kShareGold;
  v.chest_trap = DrawTrap(battle, row);

  auto& screen = battle.screen();
  BlankRows(screen, 0, 15, 4, 75);
  for (int p = 1; p <= PartySize(tables.party); ++p) battle.control(p + 1) = 0;
  if (battle.control(ca::kMusicOff) != 1) {
    OpenMusic(battle.game, kChestScene);
    PlayMusic(battle.game);
  }
  screen.FillBox(140, 14, 500, 93, 0);
  PrintAt(screen, 29, 3, kBattleTextColour, Term(battle.game, term::kChest) + "が見つかりました");
  ShowChestPictures(battle);
  return ChestStep::kShowChestMenu;
}

ChestStep RunChestStep(Battle& battle, ChestStep step) {
  switch (step) {
    case ChestStep::kShowChestMenu: return ShowChestMenu(battle);
    case ChestStep::kForceChest: return ForceChest(battle);
    case ChestStep::kDisarmTrapByHand: return DisarmTrapByHand(battle);
    case ChestStep::kIdentifyTrapByHand: return IdentifyTrapByHand(battle);
    case ChestStep::kCastIdentifySpell: return CastIdentifySpell(battle);
    case ChestStep::kCastDisarmSpell: return CastDisarmSpell(battle);
    case ChestStep::kTakeChestItems: return TakeChestItems(battle);
    case ChestStep::kShareGold: return ShareGold(battle);
    case ChestStep::kFinishChest: return FinishChest(battle);
    case ChestStep::kDone: break;
  }
  return ChestStep::kDone;
}

}  // namespace

int TreasureRow(const ScenarioTables& tables, int monster, bool guarding) {
  const int row = tables.monsters.Get(monster, guarding ? monster::kGuardTreasureRank : monster::kWanderingTreasureRank) - 1;
  return row < kTreasureRankCount ? row : -1;
}

bool MemberAble(const Battle& battle, int position) {
  const ScenarioTables& tables = battle.game.state.tables;
  return status::Able(tables.characters.Get(MemberRecord(tables.party, position), character_field::kStatus));
}

void RunChest(Battle& battle, ChestStep step) {
  while (step != ChestStep::kDone) step = RunChestStep(battle, step);
}

void OpenChest(Battle& battle) {
  // The battle music stops, whether or not music is on.
  CloseMusic(battle.game);
  RunChest(battle, SetUpChest(battle));
}

}  // namespace tavro
