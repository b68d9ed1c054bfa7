// ShareGold and FinishChest: the gold of the first group's treasure rank shared by the party,
// and the end of the chest.
#include <cstdint>

#include "battle/battle_screen.hpp"
#include "battle/chest/chest.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "scenario/characters.hpp"
#include "scenario/control_array.hpp"
#include "scenario/settings.hpp"
#include "scenario/treasure.hpp"

namespace tavro {

namespace {

constexpr int kGuardedRoomKind = 3;
constexpr int kGoldTerms = 3;

// The sum of `count` dice of `faces` faces; none when either is 0.
Number RollDice(Battle& battle, int count, int faces) {
  Number sum = 0;
  if (count == 0 || faces == 0) return sum;
  for (int i = 0; i < count; ++i) sum += static_cast<Number>(PickOneOf(battle.Draw(), faces));
  return sum;
}

// The gold each member finds: the rank's three terms, its multiplier, the scenario's largest
// party, divided among the members who were able at the victory; a small share is raised.
Number DrawGold(Battle& battle) {
  const ScenarioTables& tables = battle.tables();
  const TreasureRanks& ranks = tables.treasure_ranks;
  const bool guarding = ToInteger(battle.control(ca::kBattleCarry)) == kGuardedRoomKind &&
                        battle.control(ca::kGuardedBattle) == 1;
  const int monster = ToInteger(Int(battle.state().group_kills.Cell(0) / 100));
  const int r = TreasureRow(tables, monster, guarding);
  if (r < 0 || ranks.Cell(r, 6) == 0) return 0;
  bool any_chance = false;
  bool any_gold = false;
  for (int k = 1; k <= kGoldTerms; ++k) {
    any_chance = any_chance || ranks.Get(r, treasure::GoldChance(k)) > 0;
    any_gold = any_gold || ranks.Cell(r, 2 * k - 2) != 0 || ranks.Get(r, treasure::GoldConstant(k)) != 0;
  }
  if (!any_chance || !any_gold) return 0;
  Number gold = 0;
  for (int k = 1; k <= kGoldTerms; ++k) {
    // The dice are rolled whether or not the chance comes.
    const Number dice = RollDice(battle, ranks.Get(r, treasure::GoldDice(k)), ranks.Get(r, treasure::GoldFaces(k)));
    if (ranks.Get(r, treasure::GoldChance(k)) > battle.Draw() * 100) {
      gold += static_cast<Number>(ranks.Get(r, treasure::GoldConstant(k))) + dice;
    }
  }
  const Number multiplier = static_cast<Number>(ranks.Get(r, treasure::kMultiplierBase)) +
                            RollDice(battle, ranks.Get(r, treasure::kMultiplierDice),
                                     ranks.Get(r, treasure::kMultiplierFaces));
  // Two products, each rounded: with the largest dice G x M passes 2^24.
  gold = Checked(static_cast<double>(Checked(static_cast<double>(gold) * multiplier)) *
                 tables.settings.Get(setting::kPartySize));
  gold = Int(Divide(gold, battle.values.able_count));
  if (gold > 0 && gold < 6) gold = static_cast<Number>(PickOneOf(battle.Draw(), 4, 2));
  return gold;
}

}  // namespace

ChestStep ShareGold(Battle& battle) {
  Game& game = battle.game;
  ScenarioTables& tables = battle.tables();
  auto& screen = battle.screen();
  const Number gold = DrawGold(battle);
  BlankRows(screen, 0, 15, 0, 70);
  screen.FillBox(1, 1, 639, 285, 0);
  screen.SetTextColour(kBattleTextColour);
  if (gold < 1) {
    PrintAt(screen, 30, 10, Term(game, term::kMoney) + "は手に入らなかった");
    TMWAIT(game);
    return ChestStep::kFinishChest;
  }
  PrintAt(screen, 28, 9, Term(game, term::kParty) + "のメンバーは");
  PrintAt(screen, 26, 11, "それぞれ " + NumberText(gold) + " の" + Term(game, term::kMoney) + "を手にいれた");
  TMWAIT(game);
  // Every member gets the full share, those unable to act included. The sum is cut at the
  // limit before it is stored: a share beyond 32 bits is lost above the limit like any other.
  for (int p = 1; p <= PartySize(tables.party); ++p) {
    std::int32_t& purse = tables.purse.At(MemberRecord(tables.party, p), purse::kGold);
    purse = PurseAfterGain(purse, gold);
  }
  return ChestStep::kFinishChest;
}

ChestStep FinishChest(Battle& battle) {
  auto& screen = battle.screen();
  screen.FillBox(38, 98, 576, 263, 0);
  BlankRows(screen, 0, 12, 4, 75);
  for (int p = 1; p <= PartySize(battle.tables().party); ++p) PrintBlanksAt(screen, 10, 15 + p, 1);
  return ChestStep::kDone;
}

}  // namespace tavro
