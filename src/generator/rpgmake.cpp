// The builder's flow: its two choice screens, the stages in their order and the end message.
#include "generator/rpgmake.hpp"

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "generator/build_stages.hpp"
#include "generator/floor_grid.hpp"
#include "places/slots.hpp"
#include "scenario/game.hpp"
#include "scenario/table_reset.hpp"

namespace tavro {

namespace {

// Nine boxes labelled 1-9 fill the band from y 373 to 418; difficulty 0 has no box and is chosen
// with key "0" or a click left of the boxes.
constexpr int kDifficultyBoxes = 9;
constexpr int kDifficultyTop = 373;
constexpr int kDifficultyBottom = 418;
constexpr int kOneSecond = 100;

int ChooseDifficulty(Game& game) {
  auto& screen = game.screen();
  for (int b = 0; b < kDifficultyBoxes; ++b) {
    // Box b spans x from 64b + 52 to 64b + 97, which is DifficultyAtClick's range for k = b + 1;
    // for example b = 0 covers 52-97, the same as k = 1.
    DrawFramedBox(screen, b * 64 + 52, kDifficultyTop, b * 64 + 97, kDifficultyBottom);
    screen.DrawText(b * 64 + 27, 378, 4, 2, 13, JoinedNumberText(b + 1));
  }
  screen.SetTextColour(7);
  PrintAt(screen, 32, 19, "難易度は ?");
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    const std::optional<int> difficulty =
        answer.click ? DifficultyAtClick(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)))
                     : DifficultyForKey(answer.key);
    if (difficulty) return *difficulty;
  }
}

void ShowEndMessage(Game& game, int floors) {
  auto& screen = game.screen();
  const int row = ProgressRow(floors) + 2;
  // The row is blanked across 64 columns from column 10 before the end message is printed on it.
  PrintBlanksAt(screen, 10, row, 64);
  // The row below is blank already when the last line stood on row 20 (15 or 30 floors).
  if (floors != 15 && floors != 30) {
    PrintBlanksAt(screen, 10, row + 1, 64);
  }
  PrintAt(screen, 25, row, "すべて終了しました");
}

}  // namespace

std::optional<int> DifficultyAtClick(int x, int y) {
  if (y < kDifficultyTop || y > kDifficultyBottom) return std::nullopt;
  // Here x is 50 or 51, or falls in the 18-pixel gaps between boxes (64k + 34 to 64k + 51), and
  // gives nothing.
  if (x < 50) return 0;
  for (int k = 1; k <= kDifficultyBoxes; ++k) {
    if (x >= k * 64 - 12 && x <= k * 64 + 33) return k;
  }
  return std::nullopt;
}

std::optional<int> DifficultyForKey(const std::string& key) {
  if (key.size() != 1 || key[0] < '0' || key[0] > '9') return std::nullopt;
  return key[0] - '0';
}

void RPGMAKE(Game& game) {
  GameState& state = game.state;
  auto& screen = game.screen();
  BuildState build;
  // Menu choices 7 and 8 become modes 1 and 2; mode 2 is kOneAdventurerMode.
  build.mode = ToInteger(game.control(ca::kMenuChoice)) - 6;
  ClearScenarioFileTables(state);
  ClearCharacterFileTables(state);
  screen.Clear();
  screen.SetTextColour(4);
  PrintAt(screen, 15, 1, "ＴＡＶＲＯ シナリオメーカー  for WINDOWS 95以降");
  build.floor_count = AskFloorCount(game, kBuilderFloorGrid);
  // This is the cell MAPM compares a floor number against to recognise the last floor.
  state.tables.settings.Cell(setting::kFloors.cell) = static_cast<Number>(build.floor_count);
  build.difficulty = ChooseDifficulty(game);

  screen.Clear();
  BuildIdentityAndWords(game, build);
  screen.Clear();
  screen.SetTextColour(6);
  PrintAt(screen, 23, 3, "ただいま ＳＹＳＴＥＭ ＤＡＴＡ 作成中");
  BuildNames(game);
  BuildItemAndMonsterNames(game, build);
  BuildRules(game, build);
  BuildItems(game);
  BuildMonsters(game, build);
  BuildCharacters(game, build);
  // The stages run in this fixed order, and the party variant is added for every mode except the
  // one-adventurer mode.
  if (build.mode != kOneAdventurerMode) BuildPartyVariant(game, build);
  PrintAt(screen, 25, 6, "作成終了 ＳＡＶＥします");
  // The scenario is saved before any floor is built, as the message just printed announces.
  WriteBuiltScenario(game);
  BuildFloors(game, build);
  ShowEndMessage(game, build.floor_count);
  game.control(ca::kFileLayout) = slot::kCurrentLayout;
  // The end message stays on screen for kOneSecond before control returns.
  game.clock().Sleep(kOneSecond);
}

}  // namespace tavro
