// The tavern's waiting list as buttons and back, and the party's name buttons taken away.
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "scenario/game.hpp"
#include "town/tavern_parts.hpp"
#include "town/town_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

constexpr int kNameBoxLeft = 12;
constexpr int kNameBoxRight = 116;

const std::string& Name(const Game& game, int record) {
  return game.state.tables.character_names.At(record);
}

}  // namespace

bool Joinable(const ScenarioTables& tables, int record) {
  return tables.characters.Get(record, character_field::kStatus) == status::kWell &&
         tables.characters.Get(record, character_field::kFloor) == 0 &&
         PartyPositionOf(tables.party, record) == 0;
}

int JoinableRecord(const ScenarioTables& tables, int k) {
  int n = 0;
  for (int record = 0; record < kCharacterCount; ++record) {
    if (Joinable(tables, record) && ++n == k) return record;
  }
  return -1;
}

namespace {

// One pass over the waiting list in roster order, drawing each row as a numbered button or
// taking its button away again; both keep the name at column 2.
int DrawJoinableRows(Game& game, bool as_buttons) {
  auto& screen = game.screen();
  screen.SetTextColour(town_colour::kYellowText);
  int k = 0;
  for (int record = 0; record < kCharacterCount; ++record) {
    if (!Joinable(game.state.tables, record)) continue;
    ++k;
    if (as_buttons) {
      DrawFramedBox(screen, kNameBoxLeft, 18 * k, kNameBoxRight, 18 * k + 17);
      PrintAt(screen, 0, k, ListKey(k - 1));
      PrintAt(screen, 2, k, Name(game, record));
    } else {
      screen.FillBox(kNameBoxLeft, 18 * k, kNameBoxRight, 18 * k + 17, town_colour::kBlack);
      PrintAt(screen, 0, k, "  " + Name(game, record));
    }
  }
  return k;
}

}  // namespace

int ListJoinableCharacters(Game& game) { return DrawJoinableRows(game, true); }

int EraseJoinableCharacters(Game& game) { return DrawJoinableRows(game, false); }

void ErasePartyNameBoxes(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(town_colour::kYellowText);
  const auto& party = game.state.tables.party;
  for (int p = 1; p <= PartySize(party); ++p) {
    screen.FillBox(363, 36 * p + 32, 476, 36 * p + 56, town_colour::kBlack);
    PrintAt(screen, 45, 2 * p + 2, "  " + Name(game, MemberRecord(party, p)));
  }
}

}  // namespace tavro
