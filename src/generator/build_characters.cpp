// The builder's starting characters: the roster, the one adventurer, the party and the shop.
#include "generator/build_stages.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kUnbornAge = -32000;  // 0 days: shown as age 15
constexpr int kSoulStatus = 25000;
constexpr int kUnusedLevel = 500;
constexpr int kNewGameMessageTime = 777;
constexpr int kUnlimitedStock = 9999;

}  // namespace

void BuildCharacters(Game& game, const BuildState& build) {
  ScenarioTables& t = game.state.tables;
  const int d = build.difficulty;
  // Every record but the adventurer's is a soul of an unused level, so that the guild finds
  // no free record and no second character can be made.
  for (int c = 0; c < kCharacterCount; ++c) {
    t.character_names.At(c).clear();
    for (int f = 0; f <= 39; ++f) t.characters.Cell(c, f) = 0;
    t.characters.Cell(c, 6) = kUnbornAge;
    t.characters.Cell(c, 0) = kSoulStatus;
    t.characters.Cell(c, 2) = kUnusedLevel;
    for (int e = 0; e < 6; ++e) t.purse.At(c, e) = 0;
  }
  t.character_names.At(0) = "勇者";
  t.characters.Cell(0, 0) = 1;    // well
  t.characters.Cell(0, 1) = 100;  // male, race 0, good, class 0
  t.characters.Cell(0, 2) = 1;    // level 1, in town
  t.characters.Cell(0, 4) = static_cast<Number>(25 - d);
  t.characters.Cell(0, 5) = static_cast<Number>(25 - d);
  for (int f = 10; f <= 13; ++f) t.characters.Cell(0, f) = static_cast<Number>((19 - d) * 101);
  // The healing ring, the sword and the armour, each equipped and identified.
  t.characters.Cell(0, 14) = 11041;
  t.characters.Cell(0, 15) = 11004;
  t.characters.Cell(0, 16) = 11005;
  if (d == 0) t.purse.At(0, purse::kExperience) = 10000;

  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      for (int layer = 0; layer <= 2; ++layer) t.visited.Cell(x, y, layer) = 0;
    }
  }

  for (int e = 2; e <= 18; ++e) t.party.Cell(e) = 0;
  t.party.Cell(0) = 1;
  t.party.Cell(1) = 1;

  for (int item = 0; item <= kLastItem; ++item) {
    t.initial_shop_stock.Cell(item) = 0;
    t.shop_stock.At(item) = 0;
  }
  t.shop_stock.At(0) = kNewGameMessageTime;
  t.initial_shop_stock.Cell(0) = 1;  // MapDisplayMode: the walked part of the floor is shown
  for (int item = 2; item <= 3; ++item) {
    t.initial_shop_stock.Cell(item) = kUnlimitedStock;
    t.shop_stock.At(item) = kUnlimitedStock;
  }
}

}  // namespace tavro
