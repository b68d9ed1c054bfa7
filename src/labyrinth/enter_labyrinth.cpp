// The ways into the labyrinth: a resume, a fresh descent, and the re-entries after a battle,
// the camp, the map and the altar.
#include "labyrinth/enter_labyrinth.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "camp/camp.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/message_time.hpp"
#include "common/music.hpp"
#include "common/party_lines.hpp"
#include "common/wait.hpp"
#include "data_files/character_file.hpp"
#include "labyrinth/labyrinth_loop.hpp"
#include "labyrinth/transfers.hpp"
#include "platform/cp932.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "town/load_handover.hpp"

namespace tavro {

namespace {

constexpr int kHeaderColour = 6;
constexpr int kKeyTitleColour = 4;
constexpr int kGuideWhite = 15;
constexpr int kGuideCyan = 11;
constexpr int kGuideLetters = 13;
// Map display level from which the map key line and the V click letter are shown.
constexpr int kMapLevelWithKey = 2;
// Test play here means ca::kTestPlay is exactly 2 or 3. Any other value shows the key help and
// waits.
constexpr int kTestPlayView = 2;
constexpr int kTestPlayMap = 3;
constexpr int kPanelRow = 15;
constexpr int kGraphicsFirst = 2;
constexpr int kMusicOffValue = 1;
constexpr int kUpStairs = feature::kUpStairs;
constexpr const char* kLabyrinthScene = "DUNGEO";
constexpr ClickBox kMessageTimeBox{162, 202, 274, 238};
// Each box is used both for drawing its button and for hit-testing clicks in WaitForStart.
constexpr ClickBox kStartBox{344, 190, 488, 250};

bool TestPlay(Game& game) {
  const Number mode = game.control(ca::kTestPlay);
  return mode == kTestPlayView || mode == kTestPlayMap;
}

// Half of platform::Cp932Length, used to centre headers. A length of 12 moves the header 6 columns
// left of its centre column.
int HalfLength(const std::string& text) { return platform::Cp932Length(text) / 2; }

// A header whose word is too long to centre starts at the left edge.
void PrintHeader(Game& game, int column, int row, const std::string& text) {
  PrintAt(game.screen(), std::max(column, 0), row, text);
}

void DrawKeyHelp(Game& game) {
  auto& screen = game.screen();
  const auto& terms = game.state.terms;
  const bool map_key = game.state.main.map_display_level >= kMapLevelWithKey;
  screen.SetTextColour(kHeaderColour);
  PrintHeader(game, 40 - HalfLength(terms[term::kParty]), 1, terms[term::kParty] + "は");
  const std::string& name = terms[term::kScenarioName];
  // The name's offset is capped at 36, so this header never starts left of column 4. PrintHeader
  // clamps the other headers at column 0.
  PrintHeader(game, 40 - std::min(HalfLength(name), 36), 4, name + " の");
  PrintHeader(game, 34 - HalfLength(terms[term::kLabyrinthName]), 7,
              terms[term::kLabyrinthName] + " に入っていきます");
  screen.SetTextColour(kKeyTitleColour);
  PrintAt(screen, 19, 15, "移動中に使用する Ｋｅｙ");
  PrintAt(screen, 65, 15, "MOUSE使用時の");
  PrintAt(screen, 63, 16, "画面上Click位置");
  screen.SetTextColour(kHeaderColour);
  PrintAt(screen, 1, 17, "７･Ｇ･／　直進する　 ８･Ｆ･↑  前進する　 ９･Ｐ･＊  扉を開く");
  PrintAt(screen, 1, 19, "４･Ｌ･←　左を向く　 ２･Ｂ･↓　後を向く   ６･Ｒ･→　右を向く");
  PrintAt(screen, 1, 21, "１･Ｚ･＝　" + terms[term::kRest] + "する");
  PrintAt(screen, 7, 23, "（ ５･Ｙ･＋  Ｙｅｓ　　０･Ｎ･－　Ｎｏ ）");
  // The map key line is added only from map level 2.
  if (map_key) PrintAt(screen, 28, 21, "３･Ｖ  地図を見る");
}

struct GuideShape {
  bool box;
  int colour;
  int x1, y1, x2, y2;
};

// Drawn in table order by DrawClickGuide, so later entries draw over earlier ones. box picks Box,
// otherwise Line.
constexpr GuideShape kClickGuide[] = {
    {true, kGuideWhite, 499, 306, 629, 399},  {true, kGuideCyan, 500, 307, 628, 398},
    {false, kGuideCyan, 540, 307, 540, 338},  {false, kGuideCyan, 540, 368, 540, 398},
    {false, kGuideCyan, 588, 307, 588, 338},  {false, kGuideCyan, 588, 368, 588, 398},
    {false, kGuideCyan, 500, 338, 540, 338},  {false, kGuideCyan, 588, 338, 628, 338},
    {false, kGuideCyan, 500, 368, 540, 368},  {false, kGuideCyan, 588, 368, 628, 368},
    {false, kGuideCyan, 540, 338, 588, 368},  {false, kGuideCyan, 540, 368, 588, 338},
    {true, kGuideWhite, 503, 312, 625, 393},  {true, kGuideWhite, 559, 349, 567, 356},
    {false, kGuideWhite, 508, 314, 508, 391}, {false, kGuideWhite, 620, 314, 620, 391},
    {false, kGuideWhite, 524, 314, 559, 349}, {false, kGuideWhite, 524, 391, 559, 356},
    {false, kGuideWhite, 567, 349, 602, 314}, {false, kGuideWhite, 567, 356, 602, 391},
    {false, kGuideWhite, 534, 324, 534, 381}, {false, kGuideWhite, 592, 324, 592, 381},
    {false, kGuideWhite, 549, 339, 549, 366}, {false, kGuideWhite, 577, 339, 577, 366},
    {false, kGuideWhite, 556, 346, 556, 359}, {false, kGuideWhite, 570, 346, 570, 359},
};

struct GuideLetter {
  int x, y;
  const char* letter;
};

// Letters drawn over the click guide. V is added separately, only with the map key.
constexpr GuideLetter kGuideLetterCells[] = {
    {512, 315, "G"}, {512, 343, "L"}, {512, 373, "Z"}, {556, 315, "F"},
    {556, 373, "B"}, {600, 315, "P"}, {600, 343, "R"},
};

void DrawClickGuide(Game& game) {
  auto& screen = game.screen();
  for (const GuideShape& s : kClickGuide) {
    if (s.box) {
      screen.Box(s.x1, s.y1, s.x2, s.y2, s.colour);
    } else {
      screen.Line(s.x1, s.y1, s.x2, s.y2, s.colour);
    }
  }
  for (const GuideLetter& l : kGuideLetterCells) {
    screen.DrawText(l.x, l.y, 2, 1, kGuideLetters, l.letter);
  }
  if (game.state.main.map_display_level >= kMapLevelWithKey) {
    screen.DrawText(600, 373, 2, 1, kGuideLetters, "V");
  }
}

void DrawEntryButtons(Game& game) {
  auto& screen = game.screen();
  DrawFramedBox(screen, kMessageTimeBox);
  screen.DrawText(146, 211, 1, 1, kGuideLetters, "1  表示時間変更  (C)");
  DrawFramedBox(screen, kStartBox);
  screen.DrawText(328, 211, 1, 1, kGuideLetters, "0    ＰＬＡＹ開始    (P)");
}

// The key help's wait: the message-time button runs TWC, then play starts like the start
// button; any other key or click waits on.
void WaitForStart(Game& game) {
  // Exits only on the message-time or start choice. TWC runs before the return, so choosing
  // message time also starts play.
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(game);
    bool message_time = false;
    bool start = false;
    if (got.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      message_time = kMessageTimeBox.Contains(x, y);
      start = kStartBox.Contains(x, y);
    } else {
      message_time = got.key == "1" || got.key == "C" || got.key == "c";
      start = got.key == "0" || got.key == "P" || got.key == "p";
    }
    if (message_time) TWC(game);
    if (message_time || start) return;
  }
}

// The start square of a fresh descent: the first square of floor 1, x outer and y inner,
// whose first or second slot holds the up stairs.
std::optional<Square> FindStartSquare(const Game& game) {
  const auto& map = game.state.tables.map_cells;
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      // Cell 0 is checked for the first slot and cell 4 for the second. The last two digits hold
      // the feature, so 100 + kUpStairs matches as well as kUpStairs.
      if (Mod(map.Cell(x, y, 0), 100) == kUpStairs || Mod(map.Cell(x, y, 4), 100) == kUpStairs) {
        return Square{x, y};
      }
    }
  }
  // No up stairs on floor 1 leads EnterLabyrinthAtStart to ReportDataMismatch.
  return std::nullopt;
}

// Puts the party on the start square and its members in the labyrinth on floor 1.
void PlaceFreshDescent(Game& game, Square start) {
  auto& tables = game.state.tables;
  tables.party.Set(party_field::kSquare, SquareCode(start.x, start.y));
  // Every member gets floor 1, and kLeftPlace gets the same start square code as the party.
  for (int i = 1; i <= PartySize(tables.party); ++i) {
    const int r = MemberRecord(tables.party, i);
    tables.characters.Set(r, character_field::kFloor, 1);
    tables.characters.Set(r, character_field::kLeftPlace, SquareCode(start.x, start.y));
  }
}

}  // namespace

Place EnterLabyrinth(Game& game) {
  auto& s = game.state.labyrinth;
  s.current_floor = FloorOf(game.state.tables.party.Get(party_field::kFloorFacing));
  // Setting labyrinth_resume to 1 makes EnterLabyrinthAtStart skip the start-square search and
  // keep the saved square.
  s.labyrinth_resume = 1;
  return EnterLabyrinthAtStart(game);
}

Place EnterLabyrinthAtStart(Game& game) {
  auto& screen = game.screen();
  auto& s = game.state.labyrinth;
  auto& party = game.state.tables.party;
  screen.Clear();
  // Test play skips the key help and its wait.
  if (!TestPlay(game)) {
    DrawKeyHelp(game);
    DrawClickGuide(game);
    DrawEntryButtons(game);
    WaitForStart(game);
  }
  // Clears the area covering both entry buttons; this runs in test play too.
  screen.FillBox(146, 190, 548, 250, 0);
  s.arrived_by_step = 1;
  s.walk_on_state = 0;
  s.transfers_in_arrival = 0;
  party.Set(party_field::kFloating, 0);
  party.Set(party_field::kInvisible, 0);
  // A value another procedure left in the shared work band must not hold back the
  // encounter test of a new stay in the labyrinth.
  game.control(ca::kArrivalSkip) = 0;

  // ca::kNoCurrentCharacter is held only during the floor load and becomes 1 after a successful
  // load. A failed load leaves it and goes to town.
  game.control(ca::kCurrentCharacter) = ca::kNoCurrentCharacter;
  if (!LoadFloorWithAlignmentRule(game)) return Place::kEnterTown;
  game.control(ca::kCurrentCharacter) = 1;

  // The fresh descent runs only outside test play with labyrinth_resume at 0, and CHWRT follows
  // the placement.
  if (!TestPlay(game) && s.labyrinth_resume == 0) {
    const auto start = FindStartSquare(game);
    if (!start) return ReportDataMismatch(game, MismatchWait::kMessageTime);
    PlaceFreshDescent(game, *start);
    CHWRT(game);
  }
  // The camp always opens on entry, and its exit becomes RunSquareLoop's first step. A return to
  // the labyrinth starts from slot 0 with a cleared screen.
  const CampExit camp = RunCamp(game);
  if (camp != CampExit::kBackToLabyrinth) return RunSquareLoop(game, AwayFromCamp(camp));
  s.active_slot = 0;
  return RunSquareLoop(game, LabyrinthNext::kClearAndResumeLabyrinth);
}

LabyrinthNext ClearAndResumeLabyrinth(Game& game) {
  game.screen().Clear();
  return ResumeLabyrinth(game);
}

LabyrinthNext ResumeLabyrinth(Game& game) {
  // HYOJI draws the party list at row 15 only in display modes below 2 and outside the map test
  // view.
  if (game.control(ca::kDisplayMode) < kGraphicsFirst &&
      game.control(ca::kTestPlay) != kTestPlayMap) {
    game.control(ca::kPartyListRow) = kPanelRow;
    HYOJI(game);
  }
  // Music restarts with the labyrinth scene unless ca::kMusicOff holds 1.
  if (game.control(ca::kMusicOff) != kMusicOffValue) {
    OpenMusic(game, kLabyrinthScene);
    PlayMusic(game);
  }
  return LabyrinthNext::kProcessSquareArrival;
}

}  // namespace tavro
