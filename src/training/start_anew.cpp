// Starting the game anew and deleting every character: the two resets of the guild's menu.
#include <string>

#include "common/grid_text.hpp"
#include "scenario/game.hpp"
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
  return AskYesNo(game, {{220, 270, 288, 298}, {298, 260, 386, 308}, 275});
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
