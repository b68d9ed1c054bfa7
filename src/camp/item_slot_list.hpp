// ShowItemSlots: the grid of the shown member's items below the sheet, and the one way an
// item is chosen on it.
#pragma once

#include "common/click_box.hpp"

namespace tavro {

struct Game;
struct CharaVisit;

// SlotListMode: kUse draws every item alike; kGiveOrDiscard outlines the equipped and cursed
// ones in dark red without a fill.
enum class SlotListMode { kUse = 0, kGiveOrDiscard = 1 };

// Draws the filled slots of the member shown and the back box; leaves the counts in the visit.
void ShowItemSlots(CharaVisit& visit, SlotListMode mode);

// Waits for a choice among `count` grid positions (1-10): the position, or 0 for the back box
// or "0". The caller has written its question.
int ChooseOnItemGrid(Game& game, int count);
// The back box beside the item grid, drawn by every screen that waits on the grid.
inline constexpr ClickBox kItemGridBackBox{447, 189, 526, 223};

// Grid cell p (0-9) of the item grids: column INT(p / 5), row p MOD 5.
int GridBoxX(int p);
int GridBoxY(int p);
// The key label of position p (0-9): "1"-"9", then "A".
const char* GridKeyLabel(int p);

}  // namespace tavro
