// The maker's roster screen and the party's position.
#include "maker/maker_roster.hpp"

#include <optional>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "content_editors/character/character_editor.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kTextColour = 6;
constexpr int kPromptColour = 7;
constexpr int kPixelTextColour = 13;
constexpr int kBlack = 0;

// The list: record r's box, 18 pixels a record from y 54.
constexpr int kListLeft = 248;
constexpr int kListRight = 408;
constexpr int kListTop = 54;
constexpr int kRecordHeight = 18;
// The two boxes on the right.
constexpr int kSideLeft = 448;
constexpr int kSideRight = 592;
constexpr ClickBox kBackBox{kSideLeft, 54, kSideRight, 107};
constexpr ClickBox kPartyPositionBox{kSideLeft, 126, kSideRight, 179};

// Negative so these never collide with record numbers, which start at 0.
enum RosterChoice { kBack = -1, kPartyPosition = -2 };

// A record counts as in use when its first column is nonzero.
bool InUse(const Game& game, int record) { return game.state.tables.characters.Cell(record, 0) != 0; }

// Records 0-8 get "1"-"9" and later ones letters, so record 12 gets "D".
std::string RecordKey(int record) {
  return record < 9 ? std::string(1, static_cast<char>('1' + record)) : std::string(1, static_cast<char>('A' + record - 9));
}

// A letter key in either case, as upper case.
char Upper(char k) { return k >= 'a' && k <= 'z' ? static_cast<char>(k - 'a' + 'A') : k; }

void DrawRoster(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  screen.SetTextColour(kTextColour);
  for (int r = 0; r < kCharacterCount; ++r) {
    if (!InUse(game, r)) {
      PrintAt(screen, 33, r + 3, "未登録");
      continue;
    }
    // Record r's box spans y 54 + 18r to 71 + 18r, so record 0 covers 54-71.
    DrawFramedBox(screen, kListLeft, kRecordHeight * r + kListTop, kListRight, kRecordHeight * r + 71);
    PrintAt(screen, 33, r + 3, game.state.tables.character_names.At(r));
    PrintAt(screen, 29, r + 3, RecordKey(r));
  }
  DrawFramedBox(screen, kBackBox);
  PrintAt(screen, 54, 4, "0        戻る");
  DrawFramedBox(screen, kPartyPositionBox);
  PrintAt(screen, 54, 8, "L   パーティの位置");
  screen.SetTextColour(kPromptColour);
  PrintAt(screen, 27, 1, "誰を変更しますか ?");
}

// The side boxes are tested first, then the list column; an empty record's number can still come
// back here and is rejected in ShowMakerRoster.
std::optional<int> RosterClick(Number x, Number y) {
  if (kBackBox.Contains(x, y)) return kBack;
  if (kPartyPositionBox.Contains(x, y)) return kPartyPosition;
  if (x < kListLeft || x > kListRight || y < kListTop) return std::nullopt;
  // The row is the pixel offset divided by the row height: y 100 gives 46 / 18, truncated to
  // record 2.
  const int record = static_cast<int>(Int((y - kListTop) / kRecordHeight));
  // Below the last record's row (y 414 and down) nothing is chosen.
  if (record >= kCharacterCount) return std::nullopt;
  return record;
}

std::optional<int> RosterKey(const std::string& key) {
  if (key.size() != 1) return std::nullopt;
  const char k = Upper(key[0]);
  // "O" is taken like "0", and "A"-"K" give records 9-19.
  if (k == '0' || k == 'O') return kBack;
  if (k == 'L') return kPartyPosition;
  if (k >= '1' && k <= '9') return k - '1';
  if (k >= 'A' && k <= 'K') return 9 + (k - 'A');
  return std::nullopt;
}

// The party's position screen.
constexpr int kNoChoice = -1;
constexpr int kTown = -2;
constexpr int kCancel = -3;
constexpr ClickBox kTownBox{93, 370, 253, 425};
constexpr ClickBox kCancelBox{381, 370, 541, 425};

// The boxes of a grid of five a row: each with its key beside it and its number inside, at
// double size.
ClickBox FloorBox(int floor) {
  // Floor 7 gives e = 6, so its box is column 1, row 1: left 189, top 135, up to 254, 172.
  const int e = floor - 1;
  const int left = (e % 5) * 96 + 93;
  const int top = 46 * (e / 5) + 89;
  return {left, top, left + 65, top + 37};
}

ClickBox ValueBox(int value) {
  // Value 12 gives column 2, row 2: left 285, top 281, up to 350, 336.
  const int left = (value % 5) * 96 + 93;
  const int top = 64 * (value / 5) + 153;
  return {left, top, left + 65, top + 55};
}

// The key beside a box: digits for 1-9 (0-9 of the values), letters from "A" on after them,
// drawn 8 pixels further right.
void DrawBoxWithKey(platform::Screen& screen, const ClickBox& box, int number, int key_top, int number_top,
                    int first_letter_number) {
  DrawFramedBox(screen, box);
  // Both callers pass 10, so 10 shows "A" and 19 shows "J"; numbers below 10 are shifted 8 pixels
  // right inside the box.
  const bool letter = number >= first_letter_number;
  const std::string key = letter ? std::string(1, static_cast<char>('A' + number - first_letter_number))
                                 : std::to_string(number);
  screen.DrawText(box.x1 - 21 + (letter ? 8 : 0), key_top, 1, 1, kPixelTextColour, key);
  screen.DrawText(box.x1 + 3 + (number < 10 ? 8 : 0), number_top, 2, 2, kPixelTextColour, JoinedNumberText(number));
}

void DrawPositionScreen(Game& game) {
  auto& screen = game.screen();
  const PartyState& party = game.state.tables.party;
  screen.Clear();
  screen.SetTextColour(kPromptColour);
  PrintAt(screen, 13, 1, "パーティの座標はどこにしますか ?");
  screen.SetTextColour(kTextColour);
  const Number floor_facing = party.Cell(9);
  // Element 9 under 100 means the town; otherwise its hundreds are the floor. Element 10 holds
  // east in its hundreds and north below, so 1205 reads east 12, north 5.
  if (floor_facing < 100) {
    PrintAt(screen, 53, 1, "現在は街にいます");
  } else {
    const Number square = party.Cell(10);
    PrintAt(screen, 50, 1, "現在は  地下" + NumberText(Int(floor_facing / 100)) + "階");
    PrintAt(screen, 58, 2, "北に" + NumberText(static_cast<Number>(Mod(square, 100))));
    PrintAt(screen, 58, 3, "東に" + NumberText(Int(square / 100)) + "  です");
  }
  screen.SetTextColour(kPromptColour);
  PrintAt(screen, 27, 3, "地下何階にしますか ?");
  DrawFramedBox(screen, kTownBox);
  screen.DrawText(80, 388, 1, 1, kPixelTextColour, "0");
  screen.DrawText(109, 380, 2, 2, kPixelTextColour, "街に戻す");
  DrawFramedBox(screen, kCancelBox);
  screen.DrawText(368, 388, 1, 1, kPixelTextColour, "Z");
  screen.DrawText(397, 380, 2, 2, kPixelTextColour, "変更中止");
  const int depth = FloorCount(game.state.tables.settings);
  // Only floors up to the scenario's depth get boxes, and ChooseFloor accepts no others.
  for (int f = 1; f <= depth; ++f) {
    const ClickBox box = FloorBox(f);
    DrawBoxWithKey(screen, box, f, box.y1 + 9, box.y1 + 1, 10);
  }
}

int ChooseFloor(Game& game) {
  const int depth = FloorCount(game.state.tables.settings);
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const Number x = game.control(ca::kClickX);
      const Number y = game.control(ca::kClickY);
      if (kTownBox.Contains(x, y)) return kTown;
      if (kCancelBox.Contains(x, y)) return kCancel;
      // A click outside the whole grid area is dropped before the floor boxes are tested.
      if (!ClickBox{93, 89, 542, 356}.Contains(x, y)) continue;
      for (int f = 1; f <= depth; ++f) {
        if (FloorBox(f).Contains(x, y)) return f;
      }
      continue;
    }
    if (answer.key.size() != 1) continue;
    const char k = Upper(answer.key[0]);
    if (k == '0' || k == 'O') return kTown;
    if (k == 'Z') return kCancel;
    int floor = kNoChoice;
    if (k >= '1' && k <= '9') floor = k - '0';
    // "A"-"U" reach floors 10-30; a floor beyond the depth is ignored and the wait goes on.
    if (k >= 'A' && k <= 'U') floor = 10 + (k - 'A');
    if (floor != kNoChoice && floor <= depth) return floor;
  }
}

int ChooseCoordinate(Game& game) {
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const Number x = game.control(ca::kClickX);
      const Number y = game.control(ca::kClickY);
      // A click outside the area of all the value boxes is dropped before each box is tested.
      if (!ClickBox{93, 153, 542, 400}.Contains(x, y)) continue;
      for (int n = 0; n < kGridSize; ++n) {
        if (ValueBox(n).Contains(x, y)) return n;
      }
      continue;
    }
    if (answer.key.size() != 1) continue;
    const char k = Upper(answer.key[0]);
    // "O" is read as zero, like on the floor screen; "A"-"J" give 10-19.
    if (k == 'O') return 0;
    if (k >= '0' && k <= '9') return k - '0';
    if (k >= 'A' && k <= 'J') return 10 + (k - 'A');
  }
}

void ShowCoordinateBoxes(Game& game, int floor) {
  auto& screen = game.screen();
  // The floor boxes and both buttons give way to the twenty values.
  screen.FillBox(63, 89, 553, 426, kBlack);
  for (int n = 0; n < kGridSize; ++n) {
    const ClickBox box = ValueBox(n);
    DrawBoxWithKey(screen, box, n, box.y1 + 18, box.y1 + 10, 10);
  }
  // The floor question and the old position lines are blanked before the chosen floor is written
  // in their place.
  PrintBlanksAt(screen, 27, 3, 24);
  PrintBlanksAt(screen, 50, 1, 28);
  screen.SetTextColour(kTextColour);
  PrintAt(screen, 50, 1, "現在は  地下" + NumberText(static_cast<Number>(floor)) + "階");
  screen.SetTextColour(kPromptColour);
  PrintAt(screen, 27, 5, "北にいくつにしますか ?");
}

}  // namespace

void EditPartyPosition(Game& game) {
  DrawPositionScreen(game);
  const int chosen = ChooseFloor(game);
  if (chosen == kCancel) return;
  // The town keeps all three at 0, so element 10 becomes 0 as well.
  int floor = 0, north = 0, east = 0;
  if (chosen != kTown) {
    floor = chosen;
    ShowCoordinateBoxes(game, floor);
    north = ChooseCoordinate(game);
    auto& screen = game.screen();
    // Once north is chosen, it replaces the old north line.
    PrintBlanksAt(screen, 58, 2, 20);
    screen.SetTextColour(kTextColour);
    PrintAt(screen, 58, 2, "北に" + NumberText(static_cast<Number>(north)));
    screen.SetTextColour(kPromptColour);
    PrintAt(screen, 27, 5, "東にいくつにしますか ?");
    east = ChooseCoordinate(game);
  }
  PartyState& party = game.state.tables.party;
  // The facing stays as it was.
  party.Cell(9) = static_cast<Number>(100 * floor + Mod(party.Cell(9), 100));
  // East 7, north 12 stores 712.
  party.Cell(10) = static_cast<Number>(100 * east + north);
}

MakerPlace ShowMakerRoster(Game& game) {
  for (;;) {
    DrawRoster(game);
    std::optional<int> choice;
    while (!choice) {
      const WaitOutcome answer = WaitKeyOrClick(game);
      choice = answer.click ? RosterClick(game.control(ca::kClickX), game.control(ca::kClickY)) : RosterKey(answer.key);
      // An empty record is not offered.
      if (choice && *choice >= 0 && !InUse(game, *choice)) choice.reset();
    }
    if (*choice == kBack) return MakerPlace::kShowEditorMainMenu;
    if (*choice == kPartyPosition) {
      EditPartyPosition(game);
      continue;
    }
    // The chosen record's number is the argument LOOK2 reads; afterwards the loop redraws the
    // list.
    game.state.editor[ep::kArgument] = static_cast<Number>(*choice);
    LOOK2(game);
  }
}

}  // namespace tavro
