// What the dungeon views read and write of the shared tables, reached through one narrow set
// of accessors so that the drawing code does not depend on how the tables are laid out.
#pragma once

#include "scenario/game.hpp"

namespace tavro::view {

// ControlArray elements the views talk through.
inline constexpr int kViewSlotElement = 10;  // CALC's slot; CALC3's direction in, class out
inline constexpr int kPartyListRow = 15;
inline constexpr int kSpellMapDetail = 29;
inline constexpr int kDisplayMode = 31;
inline constexpr int kMapMode = 41;
inline constexpr int kMapKey = 51;

// EditorParams elements of the floor editor's cursor.
inline constexpr int kEditorViewSlot = 10;
inline constexpr int kEditorCursorX = 11;
inline constexpr int kEditorCursorY = 12;
inline constexpr int kEditorCursorFacing = 13;

// ControlArray element 41 value with which CALC ignores the party's lights.
inline constexpr int kMapModeStoredDarkness = 99;

// PartyState elements.
inline constexpr int kPartySize = 0;
inline constexpr int kFloorFacing = 9;
inline constexpr int kSquareCode = 10;
inline constexpr int kLightEffect = 11;
inline constexpr int kProtectionEffect = 12;
inline constexpr int kIdentifyEffect = 13;
inline constexpr int kFloating = 16;
inline constexpr int kInvisible = 17;
inline constexpr int kSecondLight = 18;

// CharacterRecords fields.
inline constexpr int kStatusField = 0;
inline constexpr int kIdentityField = 1;
inline constexpr int kProtectionBonusField = 8;

// FloorSettings element of the locating rule, and SystemSettings element of the party limit.
inline constexpr int kLocatingRule = 1;
inline constexpr int kPartyLimit = 30;

// Terms elements of the map legend.
inline constexpr int kSpellWord = 15;
inline constexpr int kMonsterWord = 19;
inline constexpr int kItemWord = 40;
inline constexpr int kAltarWord = 66;

inline constexpr int kFloorSize = 20;

// The working floor.
int FeatureCodeAt(const GameState& state, int x, int y, int slot);
int WestWallCode(const GameState& state, int x, int y);
int SouthWallCode(const GameState& state, int x, int y);
// Layer 1 is the west edge, layer 2 the south edge.
int EdgeWallCode(const GameState& state, int x, int y, int layer);
Number FloorSetting(const GameState& state, int element);

// The party and its members.
Number& Party(GameState& state, int element);
Number& CharacterField(GameState& state, int record, int field);
Number RaceNightVision(const GameState& state, int race);
// The visited digit of floor f, square (x, y); 0 for a floor outside the stored range.
int VisitedDigit(const GameState& state, int floor, int x, int y);

// Scenario settings.
Number SystemSetting(const GameState& state, int element);
Number MapDisplayMode(const GameState& state);

// ViewSlots: elements 0-19 the wall classes of the view edges, 20-39 the square codes.
Number& ViewSlot(GameState& state, int element);

// WAT: waits for a key or a left click and consumes it.
void WaitForKeyOrClick(Game& game);

}  // namespace tavro::view
