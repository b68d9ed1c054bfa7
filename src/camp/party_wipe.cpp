// The party wipe and the end inside rock: the members are left where they fell.
#include "camp/party_wipe.hpp"

#include <string>

#include "camp/camp_parts.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "data_files/character_file.hpp"
#include "places/program_end.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kNoticeRow = 11;
constexpr int kPromptRow = 14;
constexpr int kOneSecond = 100;

struct Ending {
  int status;
  int notice;
  int column;
  bool everyone;  // every member takes the status, the dead too
};

Place LeaveWhereFallen(Game& game, const Ending& ending) {
  auto& screen = game.screen();
  screen.Clear();
  PrintAt(screen, ending.column, kNoticeRow, 6, game.state.terms[static_cast<std::size_t>(ending.notice)]);
  PrintAt(screen, 31, 13, 3, "ＳＡＶＥします");
  TMWAIT(game);
  game.clock().Sleep(kOneSecond);
  // A key pressed during the notice must not end the wait that follows.
  game.input().DropTypedKeys();
  WaitAtPromptRow(game, kPromptRow, 4);

  auto& tables = game.state.tables;
  for (int i = 1; i <= PartySize(tables.party); ++i) {
    const int c = MemberRecord(tables.party, i);
    if (ending.everyone || tables.characters.Get(c, character_field::kStatus) < status::kDead) {
      tables.characters.Set(c, character_field::kStatus, ending.status);
    }
  }
  MarkMembersWhereLeft(game);
  ClearMemberRows(game);
  DissolvePartyAndSave(game);
  screen.Clear();
  return Place::kShowTownMenu;
}

}  // namespace

Place HandlePartyWipe(Game& game) {
  return LeaveWhereFallen(game, {status::kDead, term::kWipeNotice, 29, false});
}

Place HandleStuckInRock(Game& game) {
  return LeaveWhereFallen(game, {status::kLost, term::kRockNotice, 31, true});
}

}  // namespace tavro
