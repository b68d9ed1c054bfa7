// Starting the game anew and deleting every character: the two resets of the guild's menu.
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "scenario/game.hpp"
#include "scenario/wait.hpp"
#include "training/guild_activities.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace guild_colour;

constexpr int kVisitedLayers = 6;

bool Confirm(Game& game, const std::string& question) {
  auto& screen = game.screen();
  screen.Clear();
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 19, 11, question);
  DrawFramedBox(screen, 220, 270, 288, 298);
  DrawFramedBox(screen, 298, 260, 386, 308);
  screen.DrawText(230, 275, 1, 1, kYellow, "ＹＥＳ");
  screen.DrawText(326, 275, 1, 1, kYellow, "ＮＯ");
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const ClickAt click = LastClick(game);
      if (!click.Within(220, 260, 386, 308)) continue;
      if (click.x > 297) return false;
      if (click.x < 289 && click.y > 269 && click.y < 299) return true;
      continue;
    }
    if (YesKey(answer.key)) return true;
    if (NoKey(answer.key)) return false;
  }
}

// Every record emptied, the floor flags of the record slots kept, and no party.
void DeleteEveryCharacter(Game& game) {
  auto& t = game.state.tables;
  for (int record = 0; record < kCharacterCount; ++record) ClearCharacterRecord(t, record);
  t.party.cells.fill(0);
}

}  // namespace

void DeleteAllCharacters(Game& game) {
  if (Confirm(game, "本当に全員削除してよろしいですか ?")) DeleteEveryCharacter(game);
}

void StartGameAnew(Game& game) {
  if (!Confirm(game, "本当にすべて更新してよろしいですか ?")) return;
  auto& t = game.state.tables;
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      for (int layer = 0; layer < kVisitedLayers; ++layer) t.visited.Cell(x, y, layer) = 0;
    }
  }
  ClearOnceOnlyFlags(t.characters);
  for (int item = 1; item <= kLastItem; ++item) t.shop_stock.At(item) = t.initial_shop_stock.Cell(item);
  DeleteEveryCharacter(game);
}

}  // namespace tavro
