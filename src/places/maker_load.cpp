// The maker's load of a scenario for modification, up to its checks.
#include "places/maker_load.hpp"

#include <string>

#include "data_files/character_file.hpp"
#include "data_files/load_checks.hpp"
#include "data_files/scenario_file.hpp"
#include "data_files/scramble.hpp"
#include "data_files/value_line.hpp"
#include "places/slots.hpp"
#include "places/title.hpp"
#include "platform/error.hpp"
#include "scenario/game.hpp"
#include "scenario/table_reset.hpp"

namespace tavro {

namespace {

constexpr int kLongestShownName = 36;
constexpr int kNameRow = 19;
// Spells 1 to 80 get UpgradeSpellCost; a growth setting above 19 is cut to 19, so 25 becomes 19
// and 12 stays 12.
constexpr int kLastConvertedSpell = 80;
constexpr Number kLastGrowthSetting = 19;
constexpr int kOneSecond = 100;

bool CurrentLayout(Game& game) { return game.control(ca::kFileLayout) == slot::kCurrentLayout; }

// The offset depends on settings cell 0 and the word's index, and even a 0 word is lowered.
Number LoweredPinWord(const GameState& state, int word) {
  const ScenarioTables& t = state.tables;
  return Lower(t.check_words[static_cast<std::size_t>(word)],
               ScrambleOffset(Scrambled::kScenarioCheckWords, t.settings.Cell(0), word), ZeroRule::kLowerAlways);
}

}  // namespace

// Only these six numbers count as the file service's; every other error number is read as content
// that does not fit the layout.
bool FileServiceError(int error_number) {
  switch (error_number) {
    case err::kReadPastEnd:
    case err::kFileNotFound:
    case err::kFileExists:
    case err::kDiskFull:
    case err::kDriveNotReady:
    case err::kWriteProtected:
      return true;
    default:
      return false;
  }
}

// Only GameError is caught: errors of the file service are rethrown to the maker's trap, and every
// other one ends in the mismatch report and the slot screen. Nested calls catch at the innermost
// level first.
MakerPlace ReadingScenarioData(Game& game, const std::function<MakerPlace()>& step) {
  try {
    return step();
  } catch (const GameError& error) {
    if (FileServiceError(error.number())) throw;
    return ReportEditorDataMismatch(game);
  }
}

void ShowPleaseWait(Game& game) {
  game.screen().Locate(30, 15);
  game.screen().Print("しばらくお待ち下さい");
}

MakerPlace LoadScenarioForEditing(Game& game) {
  auto& screen = game.screen();
  screen.FillBox(35, 151, 602, 411, 6);
  screen.Locate(10, 9);
  screen.Print(std::string(65, ' '));
  screen.Locate(8, 23);
  screen.Print(std::string(70, ' '));
  screen.SetTextColour(7);
  screen.Locate(25, 13);
  screen.Print("ただいま ＤＡＴＡ 読み込み中");
  ShowPleaseWait(game);
  return ReadingScenarioData(game, [&game] {
    GameState& state = game.state;
    // Both files start from blank tables, so that a file that ends early, or a character
    // file never reached, leaves zeros and nothing of an earlier scenario.
    ClearScenarioFileTables(state);
    ClearCharacterFileTables(state);
    state.editor[ep::kFileStage] = file_step::kReadingCoreAndCharacterFile;
    state.maker.file_name = ScenarioFileName(state.scenario_prefix, CurrentLayout(game));
    ItemReader reader =
        ItemReader::FromText(game.files().ReadText(state.maker.file_name, DataFileLimit(kScenarioFileLines)));
    // Item 1 is read alone so that the name is on screen while the rest loads.
    ReadScenarioItem(state, reader, 1);
    ShowScenarioNameLine(game, kLongestShownName, kNameRow);
    for (int item = 2; item <= kScenarioCoreItems; ++item) ReadScenarioItem(state, reader, item);
    state.editor[ep::kFileStage] = file_step::kReadingScenarioFileAfterCore;
    const int last = CurrentLayout(game) ? kScenarioFileItems : kOldScenarioFileItems;
    for (int item = kScenarioCoreItems + 1; item <= last; ++item) ReadScenarioItem(state, reader, item);
    // Called inside the step, so the character file runs under its own ReadingScenarioData as
    // well.
    return FinishOldSystemFileInEditor(game);
  });
}

MakerPlace FinishOldSystemFileInEditor(Game& game) {
  return ReadingScenarioData(game, [&game] {
    GameState& state = game.state;
    state.editor[ep::kFileStage] = file_step::kReadingCoreAndCharacterFile;
    // The play's character save always writes "-C2.DAT", also for a slot of the previous
    // layout, so the current name is tried first there too, as the play's loader does: the
    // saved game is never read from a stale "-C.DAT".
    const bool current_name = game.files().Exists(CharacterFileName(state.scenario_prefix, true));
    state.maker.file_name = CharacterFileName(state.scenario_prefix, current_name);
    ItemReader reader =
        ItemReader::FromText(game.files().ReadText(state.maker.file_name, DataFileLimit(kCharacterFileLines)));
    const int last = current_name ? kCharacterFileItems : kOldCharacterFileItems;
    for (int item = 1; item <= last; ++item) ReadCharacterItem(state, reader, item, state.load.character_file);
    // The load stops here and returns a place, so the PIN can be asked before anything is lowered.
    return MakerPlace::kFinishCharacterFileInEditor;
  });
}

std::optional<std::int32_t> LoadedScenarioPin(const GameState& state) {
  const Number word1 = LoweredPinWord(state, 1);
  const Number word2 = LoweredPinWord(state, 2);
  // Both words 0 means no PIN; one word 0 and the other not still gives PinFromWords its pair.
  if (word1 == 0 && word2 == 0) return std::nullopt;
  return PinFromWords(word1, word2);
}

MakerPlace LowerAndCheckLoadedScenario(Game& game) {
  return ReadingScenarioData(game, [&game] {
    GameState& state = game.state;
    ScenarioTables& t = state.tables;
    // WRTCAL's work: the PinWords here, every other table by the load's own lowering.
    const Number word1 = LoweredPinWord(state, 1);
    const Number word2 = LoweredPinWord(state, 2);
    t.check_words[1] = word1;
    t.check_words[2] = word2;
    // The character file's key goes into the editor argument before the check.
    state.editor[ep::kArgument] = state.load.character_file.key;
    if (!UnscrambleAndCheckLoadedFiles(state)) return ReportEditorDataMismatch(game);
    // The snapshot and the two conversions happen only after the check passes; a mismatch leaves
    // the tables unconverted.
    TakeFloorAccessSnapshot(state);
    UpgradeSpellCost(t.spells, 1, kLastConvertedSpell);
    Number& growth = t.settings.Cell(setting::kExpGrowthLevels.cell);
    if (growth > kLastGrowthSetting) growth = kLastGrowthSetting;
    return MakerPlace::kShowEditorMainMenu;
  });
}

MakerPlace ReportEditorDataMismatch(Game& game) {
  game.screen().Locate(29, 15);
  game.screen().Print("  ＤＡＴＡが違います  ");
  game.clock().Sleep(kOneSecond);
  return MakerPlace::kChooseEditorSlot;
}

}  // namespace tavro
