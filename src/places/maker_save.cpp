// The maker's saves of a whole scenario.
#include "places/maker_save.hpp"

#include "data_files/character_file.hpp"
#include "data_files/scenario_file.hpp"
#include "places/maker_floor_file.hpp"
#include "places/maker_load.hpp"
#include "places/slots.hpp"
#include "scenario/game.hpp"

namespace tavro {

void SaveScenarioFiles(Game& game) {
  GameState& state = game.state;
  TakeFloorAccessSnapshot(state);
  state.editor[ep::kFileStage] = file_step::kWritingScenarioFiles;
  // Each saver lowers exactly what it raised before it writes, so the tables are plain again
  // without a separate WRTCAL, even when a write fails.
  state.maker.file_name = ScenarioFileName(state.scenario_prefix, true);
  SaveScenarioFile(game);
  state.maker.file_name = CharacterFileName(state.scenario_prefix, true);
  state.editor[ep::kArgument] = SaveCharacterFile(game, MemberDigits::kZero);
  state.editor[ep::kFloorRuleChanged] = 0;
  state.scenario_slots[static_cast<std::size_t>(SlotOfPrefix(state.scenario_prefix))] = slot::kCurrentLayout;
  game.control(ca::kFileLayout) = slot::kCurrentLayout;
}

MakerPlace CreateScenarioFiles(Game& game) {
  GameState& state = game.state;
  auto& screen = game.screen();
  screen.Locate(23, 11);
  screen.Print("ただいま ＤＡＴＡ ＦＩＬＥ 作成中");
  ShowPleaseWait(game);
  SaveScenarioFiles(game);
  const int floors = FloorCount(state.tables.settings);
  for (int floor = 1; floor <= floors; ++floor) {
    state.tables.map_cells = {};
    BlankFloorMessages(state.maker);
    state.tables.floor_settings = {};
    state.editor[ep::kArgument] = static_cast<Number>(floor);
    SaveFloorFile(game);
  }
  // SaveScenarioFiles has marked the new scenario's slot (NewScenarioSlot, the slot of
  // ScenarioPrefix) as holding a current-layout scenario.
  return MakerPlace::kShowEditorMainMenu;
}

}  // namespace tavro
