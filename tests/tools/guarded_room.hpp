// The scenario overlay of the whole runs that fight the battle of a guarded room on floor 1.
#pragma once

namespace tavro::test {

// Floor 1: a guarded room square north of the up stairs; every category draws monster 5
// (row 4), a group of one of 1 hit point and armour class 10; every roll up to the highest
// bound hits, so the first member's fight fells it in the first round.
inline constexpr const char* kGuardedRoomOverlay =
    "InitialShopStock 0 5\n"  // the map setting that shows the position line
    "DungeonStore 1 0 1 3 1\n"
    "FloorEncounters 0 1 4\nFloorEncounters 0 2 4\nFloorEncounters 0 3 4\n"
    "FloorEncounters 0 4 4\nFloorEncounters 0 5 4\nFloorEncounters 0 6 4\n"
    "MonsterTable 4 9 100\n"
    "MonsterTable 4 4 100\n"
    "MonsterTable 4 3 8000\n"
    "SystemSettings 79 94\n";

}  // namespace tavro::test
