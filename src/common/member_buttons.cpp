// HYOJI5 and HYOJI4: the buttons from which the town and the treasure chest pick a member.
#include "common/member_buttons.hpp"

#include "common/combat_values.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kYellow = 13;
constexpr int kYellowText = 6;

}  // namespace

void HYOJI5(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(kYellowText);
  CCHEC3(game);
  const int size = PartySize(game.state.tables.party);
  for (int i = 1; i <= size; ++i) {
    const int row = 2 * i + 6;
    // Columns 70-79 are the caller's and keep what they hold.
    PrintBlanksAt(screen, 0, row, 70);
    PrintAt(screen, 8, row, JoinedNumberText(i));
    DrawFramedBox(screen, 86, 36 * i + 103, 218, 36 * i + 130);
    WriteMemberLine(game, i, row);
  }
}

void HYOJI4(Game& game) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  const int size = PartySize(tables.party);
  for (int j = 0; j < size; ++j) {
    const int x = 145 * (j / 4);
    const int y = 30 * (j % 4);
    DrawFramedBox(screen, 214 + x, 144 + y, 335 + x, 172 + y);
    screen.DrawText(192 + x, 150 + y, 1, 1, kYellow, JoinedNumberText(j + 1));
    screen.DrawText(224 + x, 150 + y, 1, 1, kYellow,
                    tables.character_names.At(MemberRecord(tables.party, j + 1)));
  }
}

}  // namespace tavro
