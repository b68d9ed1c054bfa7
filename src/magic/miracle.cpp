// MIRACLE: the dispatch of the 38 effects, the refusal of the battle effects in town, effects
// 1-10, 37 and 38, and the two member choice screens.
#include "magic/miracle.hpp"

#include <algorithm>
#include <vector>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_order.hpp"
#include "common/return_to_town.hpp"
#include "common/wait.hpp"
#include "magic/miracle_parts.hpp"
#include "magic/spell_casting.hpp"
#include "scenario/control_array.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kBlack = 0;
constexpr int kLabelColour = 13;
constexpr int kUnpickableColour = 5;
constexpr int kQuestionColour = 7;
constexpr int kCancelColour = 6;
// Effects 3 and 4 pass over any status at or above this value.
constexpr int kLivingBelow = 12000;     // effects 3 and 4
constexpr int kPickableAtMost = 12000;  // the member choice
constexpr int kRevivableFrom = 20000;   // dead and soul; the lost cannot come back
constexpr int kRevivableTo = 29000;
constexpr int kMostHitPoints = 9999;
constexpr int kYear = 365;
// Subtracted from each member's battle armour class by the armour-lowering effect.
constexpr int kArmourFall = 20;

// A member's place n (0-7): four rows of boxes in two columns.
ClickBox PlaceOf(int n) {
  // Places 0-3 fill the first column and 4-7 the second. For example, n = 5 gives the box from
  // 355,190 to 487,218.
  const int left = 210 + 145 * (n / 4);
  const int top = 160 + 30 * (n % 4);
  return {left, top, left + 132, top + 28};
}
constexpr ClickBox kCancelBox{450, 112, 539, 156};
// Every place together; a click outside it is passed over.
constexpr ClickBox kPlaces{210, 160, 487, 278};
bool CancelKey(const std::string& key) { return key == "0" || key == "O" || key == "o"; }

void DrawPlace(Game& game, int n, int number, int record, bool boxed) {
  auto& screen = game.screen();
  const ClickBox p = PlaceOf(n);
  if (boxed) DrawFramedBox(screen, p);
  const int colour = boxed ? kLabelColour : kUnpickableColour;
  // The number is drawn 18 pixels left of the box. An unpickable member has no frame and uses the
  // dimmer colour.
  screen.DrawText(p.x1 - 18, p.y1 + 6, 1, 1, colour, JoinedNumberText(number));
  screen.DrawText(p.x1 + 6, p.y1 + 6, 1, 1, colour, game.state.tables.character_names.At(record));
}

void DrawCancelBox(Game& game) {
  auto& screen = game.screen();
  DrawFramedBox(screen, kCancelBox);
  screen.SetTextColour(kCancelColour);
  PrintAt(screen, 55, 7, "0    中止");
}

int Status(const Game& game, int record) {
  return game.state.tables.characters.Get(record, character_field::kStatus);
}

int PartySizeOf(const Game& game) { return PartySize(game.state.tables.party); }
int RecordAt(const Game& game, int position) { return MemberRecord(game.state.tables.party, position); }

bool InTown(const Game& game) {
  // A floor below 1 counts as town.
  return FloorOf(game.state.tables.party.Get(party_field::kFloorFacing)) < 1;
}

void DestroyMonsters(Game& game) {
  auto& state = game.state;
  // The kills go to the caster the caller names; a value that names no roster record credits
  // nobody, while the monsters still fall and their experience still counts.
  const int caster = static_cast<int>(Int(Divide(game.control(ca::kSpellCasterTarget), 100)));
  const bool credited = caster >= 0 && caster < kCharacterCount;
  auto& characters = state.tables.characters;
  for (int g = 0; g < kMonsterGroups; ++g) {
    for (int i = 0; i < kGroupMonsters; ++i) {
      // Only instances with at least 1 hit point are killed, credited and add their kind's
      // experience.
      if (state.monster_instances.Get(g, i, instance_field::kHitPoints) < 1) continue;
      state.monster_instances.Set(g, i, instance_field::kHitPoints, 0);
      state.monster_instances.Set(g, i, instance_field::kAction, kMonsterDoesNothing);
      if (credited) {
        characters.Set(caster, character_field::kKills, characters.Get(caster, character_field::kKills) + 1);
      }
      auto& winnings = state.exp_pool[exp_pool::kBattleWinnings];
      const int kind = ToInteger(state.monster_group_kinds.Cell(g));
      winnings = ToInteger(static_cast<double>(winnings) +
                           state.tables.monsters.Get(kind, monster::kExperience));
    }
    // The count is zeroed for every group, including groups that were already empty.
    state.group_counts.Cell(g) = 0;
  }
}

void ForEachMember(Game& game, auto fn) {
  for (int position = 1; position <= PartySizeOf(game); ++position) fn(position, RecordAt(game, position));
}

// Effect 7: a dead member or soul comes back with 1 hit point.
void Revive(Game& game) {
  ClearMiracleArea(game);
  std::vector<int> candidates;
  // Candidates are numbered in drawing order, so choice k is the k-th revivable member, not party
  // position k.
  ForEachMember(game, [&](int, int record) {
    const int status = Status(game, record);
    if (status < kRevivableFrom || status > kRevivableTo) return;
    DrawPlace(game, static_cast<int>(candidates.size()), static_cast<int>(candidates.size()) + 1, record, true);
    candidates.push_back(record);
  });
  game.screen().SetTextColour(kQuestionColour);
  // With nothing to revive, the function returns after only setting the question colour.
  if (candidates.empty()) return;
  // A single candidate is revived without any question.
  int chosen = candidates.front();
  if (candidates.size() > 1) {
    DrawCancelBox(game);
    game.screen().SetTextColour(kQuestionColour);
    PrintAt(game.screen(), kMiracleQuestionColumn, kMiracleQuestionRow, "だれを生き返らせますか ?");
    for (chosen = -1; chosen < 0;) {
      const WaitOutcome input = WaitKeyOrClick(game);
      if (input.click) {
        const int x = ToInteger(game.control(ca::kClickX));
        const int y = ToInteger(game.control(ca::kClickY));
        if (kCancelBox.Contains(x, y)) return;
        // A click inside the places but on no candidate's box leaves chosen at -1, and the loop
        // waits again.
        if (!kPlaces.Contains(x, y)) continue;
        for (std::size_t n = 0; n < candidates.size(); ++n) {
          if (PlaceOf(static_cast<int>(n)).Contains(x, y)) chosen = candidates[n];
        }
        continue;
      }
      if (CancelKey(input.key)) return;
      const int k = KeyValue(input.key);
      // A key must be no larger than both the party size and the candidate count.
      if (k >= 1 && k <= PartySizeOf(game) && k <= static_cast<int>(candidates.size())) {
        chosen = candidates[static_cast<std::size_t>(k - 1)];
      }
    }
  }
  auto& characters = game.state.tables.characters;
  characters.Set(chosen, character_field::kStatus, status::kWell);
  characters.Set(chosen, character_field::kHitPoints, 1);
}

void MakeYounger(Game& game, int record) {
  auto& characters = game.state.tables.characters;
  const int days = characters.Get(record, character_field::kAgeDays);
  // Exactly one year is taken, and only when that many days exist. For example, 400 becomes 35,
  // while 300 stays.
  if (days >= kYear) characters.Set(record, character_field::kAgeDays, days - kYear);
}

void RaiseMostHitPoints(Game& game, int record) {
  auto& characters = game.state.tables.characters;
  characters.Set(record, character_field::kMaxHitPoints,
                 std::min(characters.Get(record, character_field::kMaxHitPoints) + 1, kMostHitPoints));
}

// Effects 37 and 38 act on the position the caller names, never on a choice.
void EndMember(Game& game, int effect) {
  // An out-of-range position does nothing.
  const int position = ToInteger(game.control(ca::kMiracleTarget));
  if (position < 1 || position > PartySizeOf(game)) return;
  auto& characters = game.state.tables.characters;
  const int record = RecordAt(game, position);
  if (effect == miracle::kUserDies) {
    characters.Set(record, character_field::kStatus, status::kDead);
    return;
  }
  // A lost member's level, place and hit points are zeroed before the party closes up over the
  // position.
  characters.Set(record, character_field::kStatus, status::kLost);
  for (const CharacterField f :
       {character_field::kLevel, character_field::kLeftPlace, character_field::kHitPoints}) {
    characters.Cell(record, f.cell) = 0;
  }
  CloseUpParty(game, position);
}

void CarryOut(Game& game, int effect) {
  auto& state = game.state;
  auto& characters = state.tables.characters;
  switch (effect) {
    case miracle::kDestroyMonsters:
      return DestroyMonsters(game);
    case miracle::kLowerArmour:
      return ForEachMember(game, [&](int position, int) {
        // This applies to every position, whatever the member's status.
        state.battle_members.At(position - 1, battle_field::kArmourClass) -= kArmourFall;
      });
    case miracle::kCureAll:
      return ForEachMember(game, [&](int, int record) {
        // The status is reset but hit points are left as they are.
        if (Status(game, record) < kLivingBelow) characters.Set(record, character_field::kStatus, status::kWell);
      });
    case miracle::kHealAll:
      return ForEachMember(game, [&](int, int record) {
        if (Status(game, record) >= kLivingBelow) return;
        characters.Set(record, character_field::kHitPoints,
                       characters.Get(record, character_field::kMaxHitPoints));
      });
    case miracle::kRestoreSpells:
      return ForEachMember(game, [&](int, int record) {
        auto& purse = state.tables.purse;
        // Both schools are refilled to their maxima.
        purse.At(record, purse::kHolyCurrent) = purse.At(record, purse::kHolyMaximum);
        purse.At(record, purse::kMagicCurrent) = purse.At(record, purse::kMagicMaximum);
      });
    case miracle::kSealMonsterSpells:
      // Every instance, present or not, also one whose spells were taken.
      for (int g = 0; g < kMonsterGroups; ++g) {
        for (int i = 0; i < kGroupMonsters; ++i) {
          state.monster_instances.Set(g, i, instance_field::kSpellState, monster_spells::kSealed);
        }
      }
      return;
    case miracle::kRevive:
      return Revive(game);
    case miracle::kYounger:
      if (const int p = MiracleMember(game, "だれの年齢を下げますか ?", kQuestionColour); p > 0) {
        MakeYounger(game, RecordAt(game, p));
      }
      return;
    case miracle::kReturnToTown:
      // The outcome tells the caller the party is back in town.
      KIKAN(game);
      game.control(ca::kSpellOutcome) = spell_outcome::kBackInTown;
      return;
    case miracle::kMoreHitPoints:
      if (const int p = MiracleMember(
              game, "だれの" + state.terms[term::kHitPoints] + "の上限を増しますか ?", kColourInForce);
          p > 0) {
        RaiseMostHitPoints(game, RecordAt(game, p));
      }
      return;
    case miracle::kUserDies:
    case miracle::kUserLost:
      return EndMember(game, effect);
    default:
      // Effects below the first class number raise an ability; the rest change class.
      if (effect < miracle::kFirstClass) return RaiseAbility(game, effect);
      return ChangeClassByMiracle(game, effect);
  }
}

}  // namespace

void ClearMiracleArea(Game& game) {
  // This text and pixel area covers the places, the cancel box and the question row.
  for (int row = 6; row <= 16; ++row) PrintBlanksAt(game.screen(), 0, row, 79);
  game.screen().FillBox(206, 112, 539, 285, kBlack);
}

int ChooseMiracleTarget(Game& game) {
  const int size = PartySizeOf(game);
  std::vector<int> pickable;
  for (int position = 1; position <= size; ++position) {
    const int record = RecordAt(game, position);
    // Only statuses at or below 12000 get a box and count as pickable.
    const bool boxed = Status(game, record) <= kPickableAtMost;
    DrawPlace(game, position - 1, position, record, boxed);
    if (boxed) pickable.push_back(position);
  }
  // With no pickable member the area is cleared and 0 means no choice.
  if (pickable.empty()) {
    ClearMiracleArea(game);
    return 0;
  }
  // A single pickable member is returned without waiting.
  if (pickable.size() == 1) return pickable.front();
  DrawCancelBox(game);
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      if (kCancelBox.Contains(x, y)) return 0;
      if (!kPlaces.Contains(x, y)) continue;
      // A member drawn without a box is taken like any other when its place is clicked.
      for (int position = 1; position <= size; ++position) {
        if (PlaceOf(position - 1).Contains(x, y)) return position;
      }
      continue;
    }
    if (CancelKey(input.key)) return 0;
    const int k = KeyValue(input.key);
    // Any position key is taken, including a member drawn without a box.
    if (k >= 1 && k <= size) return k;
  }
}

int MiracleMember(Game& game, const std::string& question, int colour, bool living_only) {
  const int given = ToInteger(game.control(ca::kMiracleTarget));
  // A position set by the caller preempts the screen. A value past the party size yields 0.
  if (given > 0) return given <= PartySizeOf(game) ? given : 0;
  ClearMiracleArea(game);
  // kColourInForce keeps whatever colour is already set.
  if (colour != kColourInForce) game.screen().SetTextColour(colour);
  PrintAt(game.screen(), kMiracleQuestionColumn, kMiracleQuestionRow, question);
  for (;;) {
    const int position = ChooseMiracleTarget(game);
    // With living_only set, a member above 12000 picked by click or key is refused and the choice
    // is asked again. Cancel, which returns 0, still ends the loop.
    if (position == 0 || !living_only || Status(game, RecordAt(game, position)) <= kPickableAtMost) {
      return position;
    }
  }
}

void MIRACLE(Game& game) {
  // The current character is restored after the effect, so an effect that changes it does not
  // carry the change back to the caller.
  const Number entry_character = game.control(ca::kCurrentCharacter);
  const int effect = ToInteger(game.control(ca::kMiracleEffect));
  const bool known = effect >= 1 && effect <= kMiracleCount;
  // An effect outside 1 to kMiracleCount, or one that MiracleIdleInTown marks while in town, is
  // skipped, but the screen is still cleared.
  if (known && !(InTown(game) && MiracleIdleInTown(effect))) CarryOut(game, effect);
  for (int row = 6; row <= 16; ++row) PrintBlanksAt(game.screen(), 19, row, 50);
  game.screen().FillBox(206, 112, 539, 285, kBlack);
  game.control(ca::kCurrentCharacter) = entry_character;
}

}  // namespace tavro
