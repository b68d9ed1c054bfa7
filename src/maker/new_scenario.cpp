// The new scenario's kind, its build, and the set-up of one made by hand.
#include "maker/new_scenario.hpp"

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "data_files/scramble.hpp"
#include "generator/floor_grid.hpp"
#include "generator/rpgmake.hpp"
#include "maker/blank_scenario.hpp"
#include "maker/maker_screen.hpp"
#include "maker/pin.hpp"
#include "places/slots.hpp"
#include "platform/cp932.hpp"

namespace tavro {

namespace {

constexpr int kKindBoxLeft = 150;
constexpr int kKindBoxRight = 536;
constexpr int kBuilderModeOffset = 5;  // kind 2 builds in mode 7, kind 3 in mode 8

enum PlayOrModify { kPlayBuilt = 1, kModifyBuilt = 2 };

struct KindScreenText {
  int column, row, colour;
  const char* text;
};
// The question and the three kinds' labels; the floor count blanks them again.
constexpr KindScreenText kKindScreenTexts[] = {
    {25, 10, 7, "どのタイプのシナリオを作成しますか ?"},
    {17, 14, 6, "1  シナリオのすべての要素を自分で設定する"},
    {17, 17, 6, "2  ６人パーティでプレイするシナリオを自動作成する"},
    {17, 20, 6, "3  １人の冒険者でプレイするシナリオを自動作成する"},
};

void DrawKindScreen(Game& game) {
  DrawMakerScreen(game);
  auto& screen = game.screen();
  DrawFramedBox(screen, kKindBoxLeft, 237, kKindBoxRight, 285);
  DrawFramedBox(screen, kKindBoxLeft, 291, kKindBoxRight, 339);
  DrawFramedBox(screen, kKindBoxLeft, 345, kKindBoxRight, 393);
  for (const KindScreenText& t : kKindScreenTexts) PrintAt(screen, t.column, t.row, t.colour, t.text);
}

// Takes the kind screen off the plane and the grid, the title banner staying. Rows 10-17 up
// to column 59 are not enough: the question ends on column 60, the second label on column 65,
// and the third label lies on row 20, where the floor grid's last keys would land among its
// pieces.
void RemoveKindScreen(platform::Screen& screen) {
  screen.FillBox(kKindBoxLeft, 237, kKindBoxRight, 393, kMakerBackground);
  BlankRows(screen, 10, 17, 0, 60);
  for (const KindScreenText& t : kKindScreenTexts) PrintBlanksAt(screen, t.column, t.row, platform::Cp932Length(t.text));
}

int AskPlayOrModify(Game& game) {
  DrawMakerScreen(game);
  auto& screen = game.screen();
  screen.SetTextColour(7);
  PrintAt(screen, 31, 10, "どちらにしますか ?");
  DrawFramedBox(screen, 150, 247, 528, 275);
  DrawFramedBox(screen, 150, 301, 528, 329);
  screen.SetTextColour(6);
  PrintAt(screen, 17, 14, "1       作成したシナリオをプレイする");
  PrintAt(screen, 17, 17, "2       作成したシナリオを修正する");
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const Number x = game.control(ca::kClickX);
      const Number y = game.control(ca::kClickY);
      if (x < 150 || x > 528) continue;
      if (y > 246 && y < 276) return kPlayBuilt;
      if (y > 300 && y < 330) return kModifyBuilt;
    } else if (answer.key == "1") {
      return kPlayBuilt;
    } else if (answer.key == "2") {
      return kModifyBuilt;
    }
  }
}

}  // namespace

std::optional<int> ScenarioKindAtClick(int x, int y) {
  if (x < kKindBoxLeft || x > kKindBoxRight) return std::nullopt;
  if (y > 246 && y < 276) return scenario_kind::kByHand;
  if (y > 300 && y < 330) return scenario_kind::kPartyOfSix;
  if (y > 354 && y < 384) return scenario_kind::kOneAdventurer;
  return std::nullopt;
}

std::optional<int> ScenarioKindForKey(const std::string& key) {
  if (key == "1") return scenario_kind::kByHand;
  if (key == "2") return scenario_kind::kPartyOfSix;
  if (key == "3") return scenario_kind::kOneAdventurer;
  return std::nullopt;
}

MakerPlace ChooseScenarioKind(Game& game) {
  MakerState& maker = game.state.maker;
  maker.new_scenario_slot = SlotOfPrefix(game.state.scenario_prefix);
  DrawKindScreen(game);
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    const std::optional<int> kind =
        answer.click ? ScenarioKindAtClick(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)))
                     : ScenarioKindForKey(answer.key);
    if (!kind) continue;
    maker.new_scenario_kind = *kind;
    return *kind == scenario_kind::kByHand ? MakerPlace::kSetUpNewScenario : MakerPlace::kBuildScenario;
  }
}

MakerPlace BuildScenario(Game& game) {
  GameState& state = game.state;
  game.control(ca::kMenuChoice) = static_cast<Number>(state.maker.new_scenario_kind + kBuilderModeOffset);
  RPGMAKE(game);
  state.scenario_slots[static_cast<std::size_t>(state.maker.new_scenario_slot)] = slot::kCurrentLayout;
  if (AskPlayOrModify(game) == kModifyBuilt) return MakerPlace::kShowEditorMainMenu;
  game.control(ca::kMenuChoice) = ca::kMakerPlayGenerated;
  return MakerPlace::kLeave;
}

MakerPlace SetUpNewScenario(Game& game) {
  GameState& state = game.state;
  auto& screen = game.screen();
  // The floor grid takes the place of the kind boxes under the same question row.
  RemoveKindScreen(screen);
  state.maker.new_floor_count = AskFloorCount(game, kMakerFloorGrid);

  for (int row = 8; row <= 22; ++row) {
    PrintBlanksAt(screen, 1, row, 78);
  }
  screen.FillBox(15, 180, 638, 393, kMakerBackground);
  ShowPinRules(game);
  state.scenario_pin = AskPin(game);
  state.tables.check_words[0] = DrawScenarioIdentity(game.random());
  FillBlankScenario(game);
  return MakerPlace::kCreateScenarioFiles;
}

}  // namespace tavro
