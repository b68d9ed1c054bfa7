// ControlArray and EditorParams: the numbered elements through which procedures talk.
#pragma once

#include <array>

#include "scenario/numbers.hpp"

namespace tavro {

using ControlArray = std::array<Number, 61>;
using EditorParams = std::array<Number, 21>;

// Element numbers of ControlArray. Several elements serve more than one operation; each
// meaning has its own name, so a reader sees which use is meant.
namespace ca {
// The roster record an operation acts on; 1000 around the labyrinth entry's floor load.
inline constexpr int kCurrentCharacter = 1;
inline constexpr int kNoCurrentCharacter = 1000;

// The work band: short-lived values of one operation at a time.
inline constexpr int kWorkBandFirst = 2;
inline constexpr int kWorkBandLast = 10;

// The labyrinth's arrival-skip countdown (shares the work band).
inline constexpr int kArrivalSkip = 8;
// The EncounterKind handed to FIGHT; for MIRACLE the target's party position.
inline constexpr int kEncounterKind = 9;
inline constexpr int kMiracleTarget = 9;
// CALC's view slot, CALC3's compass direction in and wall class out, MIRACLE's effect.
inline constexpr int kViewSlot = 10;
inline constexpr int kCompassDirection = 10;
inline constexpr int kWallClassOut = 10;
inline constexpr int kMiracleEffect = 10;
// Into SPL the spell code, out of SPL and MIRACLE the outcome; ITBR's item slot, SPM's
// level, SPU's spell.
inline constexpr int kSpellCode = 11;
inline constexpr int kSpellOutcome = 11;
inline constexpr int kBreakingItemSlot = 11;
inline constexpr int kLearnLevel = 11;
// Out of FIGHT: 2500 when the party has been sent to town during the battle.
inline constexpr int kBattleOutcome = 11;
inline constexpr int kBattleOutcomeInTown = 2500;
inline constexpr int kSpellToPay = 11;
inline constexpr int kSpellCasterTarget = 12;
inline constexpr int kPriceListMode = 13;
// FIGHT's own: encounter kind plus 10 x the members who shared the victory.
inline constexpr int kBattleCarry = 14;
inline constexpr int kPartyListRow = 15;
inline constexpr int kWishSpell = 16;
inline constexpr int kListedItemCount = 17;
// SPS: the pixel row in, the chosen school out; SPK: the school.
inline constexpr int kSpellSchoolRow = 18;
inline constexpr int kSpellSchool = 18;
// SPS: the text row of the spell grid in, the chosen grid position out.
inline constexpr int kSpellGridRow = 19;
inline constexpr int kSpellGridChoice = 19;
// SPK: the chosen castable position in, the spell number out; SPM: 1 = only recount.
inline constexpr int kSpellChoice = 20;
inline constexpr int kSpellNumber = 20;
inline constexpr int kRecountOnly = 20;
// The main loader's file stage, for the main error trap.
inline constexpr int kFileStage = 21;
inline constexpr int kMessageWait = 22;
inline constexpr int kReferenceAbility = 23;
// The door flag: 1 after the door key and for the square's own monster; FIGHT reads it.
inline constexpr int kGuardedBattle = 24;
inline constexpr int kAlarmFlag = 26;
inline constexpr int kMonsterPictures = 27;
inline constexpr int kOptionDigit = 28;
inline constexpr int kMapSpellDetail = 29;
inline constexpr int kFloorMessageLayout = 30;
inline constexpr int kDisplayMode = 31;
// The first menu's choice, the maker's mode in and its result out, RPGMAKE's mode.
inline constexpr int kMenuChoice = 32;
inline constexpr int kClickFlag = 33;
inline constexpr int kClickX = 34;
inline constexpr int kClickY = 35;
// SENTAK's typed entry (element 33 = 2): its text column and row.
inline constexpr int kTypedEntryColumn = 34;
inline constexpr int kTypedEntryRow = 35;
// CHARA's preselected member (party position x 1000); MIRACL2's mark: 1000 or more offers
// every miracle.
inline constexpr int kPreselectedMember = 35;
inline constexpr int kMiracleListMark = 35;
inline constexpr int kFirstSchoolSpells = 36;
inline constexpr int kSecondSchoolSpells = 37;
inline constexpr int kMusicOff = 39;
inline constexpr int kMusicKind = 40;
inline constexpr int kMapMode = 41;
inline constexpr int kTestPlay = 42;
inline constexpr int kFloorsCurrent = 43;
inline constexpr int kEditedSchool = 44;
inline constexpr int kMapKeyDrawing = 51;
inline constexpr int kListPage = 52;
// The chosen scenario's file layout: its ScenarioSlots code (slot::kPreviousLayout or
// slot::kCurrentLayout).
inline constexpr int kFileLayout = 53;
// Into ISEN: 1 = the item number may be typed; out of ISEN: the chosen item.
inline constexpr int kItemTyped = 54;
inline constexpr int kPickedItem = 54;
inline constexpr int kItemOneUnselectable = 55;
inline constexpr int kBattleFeatureSlot = 56;

// Codes of the click flag.
inline constexpr int kClickArmed = 0;
inline constexpr int kClickArrived = 1;
inline constexpr int kClickTypedEntry = 2;

// Codes of the menu choice and the maker's result.
inline constexpr int kChoicePlay = 1;
inline constexpr int kChoiceCreate = 2;
inline constexpr int kChoiceModify = 3;
inline constexpr int kMakerPlayGenerated = 1;
inline constexpr int kMakerBackToFirstMenu = 4;
inline constexpr int kMakerTestPlay = 99;
}  // namespace ca

// Element numbers of EditorParams.
namespace ep {
// The floor number, roster record or character-file key handed to a maker operation.
inline constexpr int kArgument = 8;
// The maker's file stage, for its own error handler.
inline constexpr int kFileStage = 9;
inline constexpr int kViewSlot = 10;
inline constexpr int kCursorX = 11;
inline constexpr int kCursorY = 12;
inline constexpr int kCursorFacing = 13;
inline constexpr int kFloorRuleChanged = 15;
inline constexpr int kReadingNewFloor = 16;
// SENTAK: the lowest allowed number in, the chosen number out; the highest allowed in.
inline constexpr int kChooserMinimum = 17;
inline constexpr int kChooserResult = 17;
inline constexpr int kChooserMaximum = 18;
}  // namespace ep

}  // namespace tavro
