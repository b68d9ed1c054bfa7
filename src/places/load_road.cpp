// The load of a scenario for play, up to the floor files.
#include "places/load_road.hpp"

#include <stdexcept>

#include "data_files/character_file.hpp"
#include "data_files/load_checks.hpp"
#include "data_files/load_conversions.hpp"
#include "data_files/scenario_file.hpp"
#include "data_files/value_line.hpp"
#include "places/floor_loading.hpp"
#include "places/slots.hpp"
#include "places/title.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/game.hpp"
#include "scenario/table_reset.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// Values of LoadStage.
constexpr Number kLoadingTitlePicture = 99;
constexpr Number kTitlePictureShown = 98;
constexpr Number kLoadingCharacterFile = 75;
constexpr Number kCharacterFileRead = 99;

// Values of ControlArray element 21.
constexpr Number kScenarioOrCharacterFile = 0;
constexpr Number kScenarioFileAfterCore = 9;

constexpr int kLoadingRow = 23;
constexpr int kLoadingColumn = 20;
constexpr int kLoadingPause = 20;
constexpr int kNameRow = 17;
constexpr int kLongestShownName = 60;

// The slot's layout decides both the scenario file's name and how many of its items are read, and
// it is asked afresh at each call, so a resumed stage reads the same layout as the first pass.
bool CurrentLayout(Game& game) { return game.control(ca::kFileLayout) == slot::kCurrentLayout; }

// The scenario-name screen, shown when the title picture could not be.
void ShowScenarioName(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  screen.FillBox(0, 0, 639, 431, 10);
  TITLE(game);
  screen.Locate(10, 9);
  screen.Print(std::string(65, ' '));
  screen.FillBox(100, 300, 550, 420, 10);
  ShowScenarioNameLine(game, kLongestShownName, kNameRow);
}

// current_name true reads every character item; false, the previous name, stops at
// kOldCharacterFileItems, and the items it lacks stay as ClearCharacterFileTables left them. Both
// go on to FinishCharacterFile.
Place ReadCharacterFile(Game& game, bool current_name) {
  GameState& state = game.state;
  state.main.file_command = CharacterFileName(state.scenario_prefix, current_name);
  ItemReader reader = ItemReader::FromText(
      game.files().ReadText(state.main.file_command, DataFileLimit(kCharacterFileLines)));
  for (int item = 1; item <= kOldCharacterFileItems; ++item) {
    ReadCharacterItem(state, reader, item, state.load.character_file);
  }
  if (current_name) {
    for (int item = kOldCharacterFileItems + 1; item <= kCharacterFileItems; ++item) {
      ReadCharacterItem(state, reader, item, state.load.character_file);
    }
  }
  return FinishCharacterFile(game);
}

}  // namespace

Place LoadScenarioForPlay(Game& game) {
  GameState& state = game.state;
  state.main.load_stage = kLoadingTitlePicture;
  state.main.file_command = state.scenario_prefix + "-TITLE.BMP";
  // Clearing and drawing come only after the picture has loaded, so a failed load leaves the
  // screen as it was.
  const platform::Picture picture = platform::LoadBmp(game.files(), state.main.file_command);
  game.screen().Clear();
  game.screen().DrawPicture(picture, 70, 5, 569, 404);
  return ReadSystemFile(game);
}

Place ReadSystemFile(Game& game) {
  GameState& state = game.state;
  auto& screen = game.screen();
  game.control(ca::kFileStage) = kScenarioOrCharacterFile;
  // The tables are blanked on each entry, so reading the file again from the trap's recovery point
  // starts from zeros, not from a half-read earlier pass.
  ClearScenarioFileTables(state);
  state.main.file_command = ScenarioFileName(state.scenario_prefix, CurrentLayout(game));
  ItemReader reader = ItemReader::FromText(
      game.files().ReadText(state.main.file_command, DataFileLimit(kScenarioFileLines)));
  // Item 1 is read in two steps: the name first, for the screen that shows it.
  state.terms[term::kScenarioName] = reader.Text();
  screen.Locate(kLoadingColumn, kLoadingRow);
  screen.Print("ただいま　ＳＹＳＴＥＭ　ＤＡＴＡ　読み込み中");
  game.clock().Sleep(kLoadingPause);
  // A first pass, still at LoadStage 99, only moves to 98; any other LoadStage on entry, such as a
  // second pass after a recovery, brings the scenario-name screen instead.
  if (state.main.load_stage == kLoadingTitlePicture) {
    state.main.load_stage = kTitlePictureShown;
  } else {
    ShowScenarioName(game);
  }
  // The terms after the name, up to kFirstDefault, are the rest of item 1, which is why the item
  // loop below starts at 2.
  for (int i = term::kScenarioName + 1; i < term::kFirstDefault; ++i) {
    state.terms[static_cast<std::size_t>(i)] = reader.Text();
  }
  for (int item = 2; item <= kScenarioCoreItems; ++item) ReadScenarioItem(state, reader, item);
  // Set once the core items are in, so a failure after this point carries a different file stage
  // from one in the core.
  game.control(ca::kFileStage) = kScenarioFileAfterCore;
  // A previous-layout file stops at kOldScenarioFileItems; the items it lacks keep their cleared
  // zeros.
  const int last = CurrentLayout(game) ? kScenarioFileItems : kOldScenarioFileItems;
  for (int item = kScenarioCoreItems + 1; item <= last; ++item) ReadScenarioItem(state, reader, item);
  return FinishOldSystemFile(game);
}

Place FinishOldSystemFile(Game& game) {
  GameState& state = game.state;
  // Derived names are rebuilt only after every term and item is in, whether this runs directly or
  // from the recovery point.
  RebuildDerivedNames(state);
  auto& screen = game.screen();
  screen.Locate(kLoadingColumn, kLoadingRow);
  screen.Print("　ただいま　ＵＳＥＲ　ＤＡＴＡ　読み込み中　");
  game.clock().Sleep(kLoadingPause);
  // The file stage goes back to 0 for the character file, as it was at the scenario file's start.
  game.control(ca::kFileStage) = kScenarioOrCharacterFile;
  state.main.load_stage = kLoadingCharacterFile;
  ClearCharacterFileTables(state);
  return ReadCharacterFile(game, true);
}

Place TryOldCharacterFileName(Game& game) { return ReadCharacterFile(game, false); }

Place FinishCharacterFile(Game& game) {
  game.state.main.load_stage = kCharacterFileRead;
  // A failed check goes to the mismatch report; the conversions and the floor files run only on
  // files that pass.
  if (!UnscrambleAndCheckLoadedFiles(game.state)) return Place::kReportDataMismatch;
  return RunLoadConversions(game);
}

Place RunLoadConversions(Game& game) {
  ConvertLoadedData(game.state);
  return LoadFloorFiles(game);
}

Place ResumeAtLoadingRecoveryPoint(Game& game, RecoveryPoint point) {
  switch (point) {
    case RecoveryPoint::kReadSystemFile: return Place::kReadSystemFile;
    case RecoveryPoint::kFinishOldSystemFile: return Place::kFinishOldSystemFile;
    case RecoveryPoint::kTryOldCharacterFileName: return Place::kTryOldCharacterFileName;
    case RecoveryPoint::kFinishCharacterFile: return Place::kFinishCharacterFile;
    case RecoveryPoint::kTryOldFloorFileName: return Place::kTryOldFloorFileName;
    case RecoveryPoint::kFinishFloorFile: return Place::kFinishFloorFile;
    // The missing mark is made now, and its result, kContinueWithNextFloor, is returned in place
    // of a place that would do it.
    case RecoveryPoint::kMarkFloorMissing: return MarkFloorMissing(game);
    default:
      // The picture and message-file squares take their recovery points where they read
      // their files, so no error of theirs reaches the main loop's trap.
      throw std::logic_error("a square's recovery point reached the main loop");
  }
}

}  // namespace tavro
