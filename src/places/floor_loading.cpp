// The loading of all floors into the dungeon store.
#include "places/floor_loading.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "data_files/floor_file.hpp"
#include "data_files/value_line.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr Number kFloorsRead = 98;  // LoadStage from the floor files on
constexpr Number kFloorFileCurrentName = 2;
constexpr Number kFloorFilePreviousName = 3;

// FloorFileFormats.
constexpr Number kFloorMissing = 0;
constexpr Number kFloorPreviousLayout = 1;
constexpr Number kFloorCurrentLayout = 2;
constexpr int kMissingMark = 4;  // FloorHeaders element

constexpr int kProgressRow = 23;
constexpr int kLongestPause = 30;
constexpr int kReportPause = 100;

int FloorCountToLoad(Game& game) { return ToInteger(game.state.tables.settings.Cell(setting::kFloors.cell)); }

FloorFileTables StoreRow(ScenarioTables& t, int floor) {
  return {t.dungeon.Floor(floor), t.floor_headers.Floor(floor).data(), t.floor_message_store.Floor(floor),
          t.floor_keys.Floor(floor)};
}

// Nothing of an earlier load stays in a floor's row: a missing floor or a file that ends
// early leaves zeros, which FLREAD reads as empty where a file may leave a part out.
void ClearStoreRow(ScenarioTables& t, int floor) {
  t.dungeon.Floor(floor) = {};
  t.floor_keys.Floor(floor) = {};
  t.floor_headers.Floor(floor) = {};
  t.floor_message_store.Floor(floor) = {};
  t.floor_file_formats.Floor(floor) = kFloorMissing;
}

void BlankProgressLine(Game& game) {
  game.screen().Locate(1, kProgressRow);
  game.screen().Print(std::string(78, ' '));
}

// Steps 4-8 of a floor whose file is open: the progress line, the pause, the items.
void ReadOpenedFloor(Game& game, std::string text, bool current_name) {
  ScenarioTables& t = game.state.tables;
  const int floor = game.state.load.floor_being_loaded + 1;
  t.floor_file_formats.Floor(floor) = kFloorPreviousLayout;
  auto& screen = game.screen();
  screen.Locate(20, kProgressRow);
  screen.SetTextColour(7);
  screen.Print("ただいま 地下" + NumberText(static_cast<Number>(floor)) + "階　ＭＡＰ ＤＡＴＡ 読み込み中");
  game.clock().Sleep(std::min(kLongestPause, 100 / FloorCountToLoad(game)));
  ItemReader reader = ItemReader::FromText(std::move(text));
  const FloorFileTables row = StoreRow(t, floor);
  for (int item = 1; item <= kOldFloorFileItems; ++item) ReadFloorItem(row, reader, item);
  // A previous-layout floor has no second feature slot and no messages 5-9: its row was
  // cleared before the read, so they are 0.
  if (current_name) {
    t.floor_file_formats.Floor(floor) = kFloorCurrentLayout;
    for (int item = kOldFloorFileItems + 1; item <= kFloorFileItems; ++item) ReadFloorItem(row, reader, item);
  }
  BlankProgressLine(game);
}

void ReportFloorFileStates(Game& game, int floors) {
  ScenarioTables& t = game.state.tables;
  bool any = false;
  for (int floor = 1; floor <= floors; ++floor) any = any || t.floor_file_formats.Floor(floor) < kFloorCurrentLayout;
  if (!any) return;
  auto& screen = game.screen();
  for (int row = 8; row <= 22; ++row) {
    screen.Locate(1, row);
    screen.Print(std::string(78, ' '));
  }
  screen.FillBox(0, 144, 639, 413, 0);
  screen.SetTextColour(7);
  for (int floor = 1; floor <= floors; ++floor) {
    const Number format = t.floor_file_formats.Floor(floor);
    if (format == kFloorCurrentLayout) continue;
    screen.Locate(floor <= 15 ? 4 : 42, 8 + (floor - 1) % 15);
    screen.Print("地下" + NumberField(floor, 2) +
                 (format == kFloorMissing ? "階のＭＡＰデータがありません" : "階のＭＡＰデータは旧形式です"));
  }
  game.clock().Sleep(kReportPause);
}

Place EndLoading(Game& game) {
  if (game.control(ca::kTestPlay) == 1) game.control(ca::kTestPlay) = 2;
  game.control(ca::kFloorsCurrent) = 1;
  const int party_floor = FloorOf(game.state.tables.party.Get(party_field::kFloorFacing));
  if (game.control(ca::kTestPlay) > 1 && party_floor > 0) return Place::kEnterLabyrinth;
  return Place::kEnterTownAfterLoad;
}

// Floors from the one after the floor being loaded to the last, then the report.
Place LoadFloorsAfter(Game& game, int floor) {
  ScenarioTables& t = game.state.tables;
  const int floors = FloorCountToLoad(game);
  for (int f = floor + 1; f <= floors; ++f) {
    game.state.load.floor_being_loaded = f - 1;
    ClearStoreRow(t, f);
    game.control(ca::kFileStage) = kFloorFileCurrentName;
    game.state.main.file_command = FloorFileName(game.state.scenario_prefix, f, true);
    ReadOpenedFloor(game, game.files().ReadText(game.state.main.file_command, DataFileLimit(kFloorFileLines)), true);
  }
  ReportFloorFileStates(game, floors);
  return EndLoading(game);
}

}  // namespace

Place LoadFloorFiles(Game& game) {
  game.state.main.load_stage = kFloorsRead;
  // Floors beyond the scenario's last keep nothing of an earlier load and count as missing,
  // so that FLREAD never builds a floor from an empty row.
  ScenarioTables& t = game.state.tables;
  for (int f = std::max(FloorCountToLoad(game), 0) + 1; f <= kFloorCountMax; ++f) {
    ClearStoreRow(t, f);
    t.floor_headers.Floor(f)[kMissingMark] = 1;
  }
  return LoadFloorsAfter(game, 0);
}

Place TryOldFloorFileName(Game& game) {
  const int floor = game.state.load.floor_being_loaded + 1;
  game.state.main.file_command = FloorFileName(game.state.scenario_prefix, floor, false);
  game.control(ca::kFileStage) = kFloorFilePreviousName;
  ReadOpenedFloor(game, game.files().ReadText(game.state.main.file_command, DataFileLimit(kFloorFileLines)), false);
  return LoadFloorsAfter(game, floor);
}

Place FinishFloorFile(Game& game) {
  BlankProgressLine(game);
  return LoadFloorsAfter(game, game.state.load.floor_being_loaded + 1);
}

Place ContinueWithNextFloor(Game& game) {
  return LoadFloorsAfter(game, game.state.load.floor_being_loaded + 1);
}

Place MarkFloorMissing(Game& game) {
  game.state.tables.floor_headers.Floor(game.state.load.floor_being_loaded + 1)[kMissingMark] = 1;
  return Place::kContinueWithNextFloor;
}

}  // namespace tavro
