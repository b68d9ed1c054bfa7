// What the character menu's actions share: the visit's state, its colours, the item slots of
// the member shown and the small screen pieces every action draws.
#pragma once

#include <string>

#include "common/click_box.hpp"
#include "scenario/numbers.hpp"

namespace tavro {

struct Game;

namespace chara_colour {
// Drawing colours.
inline constexpr int kBlack = 0;
inline constexpr int kDarkRed = 4;
inline constexpr int kYellow = 13;
// Text colours.
inline constexpr int kRedText = 2;
inline constexpr int kMagentaText = 3;
inline constexpr int kYellowText = 6;
inline constexpr int kWhiteText = 7;
}  // namespace chara_colour

// One visit of CHARA: who is shown and what the item grid last drew.
struct CharaVisit {
  Game& game;
  bool preselected = false;
  int position = 0;  // party position of the member shown
  int chosen_slot = 0;
  int listed_items = 0;
  int equipped_items = 0;
};

// How an action ends: back at the sheet and menu, or leaving CHARA at once.
enum class ActionEnd { kMenu, kLeaveChara };

// The roster record of the member shown (ControlArray element 1).
int CurrentRecord(const Game& game);
// The item slots a character has, and one slot's ItemSlotCode (slot 1-10).
int SlotCount(const Game& game);
Number SlotValue(const Game& game, int record, int slot);
void SetSlotValue(Game& game, int record, int slot, Number value);
// Equipped or cursed: a thousands digit of 1 or 2.
bool HeldAsEquipped(Number code);
// The name an item slot shows: the true name when identified or when the scenario has no
// unidentified names, else the unidentified name followed by "?" (when `mark_unknown`).
std::string SlotItemName(const Game& game, Number code, bool mark_unknown = true);

// Whether magic is blocked where the party stands: a whole floor that blocks it, or a magic
// seal in either feature slot of the party's square. Never in town.
bool MagicBlockedHere(const Game& game);
// Whether the party stands in town (PartyState element 9 below 100).
bool PartyInTown(const Game& game);

// LOOK for the member shown, the end of every action.
void ShowSheetAgain(Game& game);

// The framed "0    戻る" box and its label at a text cell.
void DrawBackBox(Game& game, const ClickBox& box, int column, int row);

// Waits the given hundredths of a second on the clock.
void PauseHundredths(Game& game, int hundredths);
// The pause after a curse or a failure: TMWAIT when the player waits for input, else 1 s.
void PauseOrWaitForInput(Game& game);

// The spell effects the character menu casts, from a member or an item: by school, in town
// and in the labyrinth. Battle effects and effects outside 1-18 are never cast here.
inline constexpr int kMiracleEffect = 15;
inline constexpr int kRestoreLevels = 18;
bool SpellAllowedHere(int school, int effect, bool in_town);
// Element 12 for a spell other than a miracle: no target, the caster, or a member chosen with
// ChooseSpellTarget. False when the player went back from that choice.
bool AimSpell(Game& game, int school, int effect, int scope);

// The text row of the last party line below the sheet: the lines start at row 15, one for each
// place of the largest party (SystemSettings element 30), and end at the grid's last row.
int LastPartyLineRow(const Game& game);

// Whether a miracle effect does nothing from the character menu: the battle effects, the
// return to town while in town, and codes outside 1-38.
bool MiracleIdleHere(const Game& game, int effect);

// The member a spell is aimed at, chosen from the party's lines below the sheet: the party
// position, with ControlArray 12 = caster x 100 + the member's record, or 0 when the player
// went back. Either way the choice's area is cleared.
int ChooseSpellTarget(Game& game);

// The actions of the menu.
void HandOverGold(CharaVisit& visit);
void HandOverItem(CharaVisit& visit);
ActionEnd CastOutsideBattle(CharaVisit& visit);
void EquipItems(CharaVisit& visit);
// Menu choice 5 (the item's spell) or 6 (its special power).
void UseItem(CharaVisit& visit, int choice);
void DiscardItem(CharaVisit& visit);
void IdentifyItem(CharaVisit& visit);

}  // namespace tavro
