// FIGHT's private values: one record that every part of the battle shares, zeroed at each call
// of FIGHT and kept for the whole call, across rounds and across a follow-up battle.
#pragma once

#include <array>

#include "battle/round/round_values.hpp"
#include "scenario/battle_tables.hpp"

namespace tavro {

// SurpriseState.
namespace surprise {
inline constexpr int kNone = 0;
inline constexpr int kMonstersUnaware = 1;
inline constexpr int kPartySurprised = 2;
}  // namespace surprise

// Which fixed picture FIGHT is loading (PictureStage), for the picture trap's continuation.
namespace picture_stage {
inline constexpr int kNone = 0;  // a monster picture, or no picture at all
inline constexpr int kSmallOpening = 1;
inline constexpr int kFirstChest = 2;
inline constexpr int kMiddleOpening = 3;
inline constexpr int kLargeOpening = 4;
inline constexpr int kSecondChest = 5;
}  // namespace picture_stage

// A chest spell as the chest menu finds it in the scenario.
struct ChestSpell {
  int spell = 0;
  int chance = 0;         // success chance in per cent
  int level_or_cost = 0;  // its level with charges, its cost with spell points
};

struct FightValues {
  // The battle as it was met (set by the opening and the choice of the first monster).
  int battle_kind = 0;   // BattleKind: the encounter kind, then the category drawn from
  int battle_floor = 0;  // BattleFloor, 1-30
  int battle_x = 0;      // BattleX, BattleY: the party's square
  int battle_y = 0;
  int best_level = 0;           // BestLevel: the highest level among the members
  int best_identify_skill = 0;  // BestIdentifySkill: the highest effective ability 2
  int best_surprise_skill = 0;  // BestSurpriseSkill: the highest effective ability 6
  int picture_stage = picture_stage::kNone;  // PictureStage
  int picture_group = 0;                     // PictureGroup: the group whose picture is drawn
  int surprise_state = surprise::kNone;      // SurpriseState
  int tactics_level = 0;  // TacticsLevel: the floor's attack pattern for this battle, 1-5

  // The round and its orders.
  int in_swamp = 0;          // InSwamp
  int standing_count = 0;    // StandingCount: members with hit points and not badly petrified
  int orderable_count = 0;   // OrderableCount: members who can take an order
  int order_position = 0;    // OrderPosition: the member whose order is being taken
  int escape_member = 0;     // EscapeMember: who chose escape himself, 0 none
  int escape_chosen = 0;     // EscapeChosen: later members are given escape
  int win_chosen = 0;        // WinChosen: later members are given the test play's win
  int party_skips_round = 0;  // PartySkipsRound: 1 after a failed escape
  // GroupTargetCursor: per group place the monster the next single-target order names.
  std::array<int, kMonsterGroups> group_target_cursor{};
  int offered_item_slots = 0;  // the item choice's count of offered slots
  int chosen_spell = 0;        // ChosenSpell: the spell of a spell or item order

  // The victory and the chest.
  int able_count = 0;       // AbleCount: the members who share the victory and the gold
  int chest_trap = 0;       // ChestTrap: 0-14, 15 no trap
  int chest_opener = 0;     // ChestOpener: the party position that forces or disarms
  int chosen_position = 0;  // ChosenPosition: ChooseMember's answer, 0 back
  int chest_choice = 0;     // ChestChoice: the accepted chest-menu entry
  ChestSpell chest_identify_spell;
  ChestSpell chest_disarm_spell;

  // The round: the helpers called into each group and the monsters' choice of actions.
  RoundValues round;
};

}  // namespace tavro
