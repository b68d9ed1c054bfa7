// Leaving the camp for good: disband, save and suspend, or quit without saving, each asked first.
#include "camp/camp_parts.hpp"
#include "common/grid_text.hpp"
#include "common/music.hpp"
#include "data_files/character_file.hpp"
#include "places/program_end.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

constexpr int kDisbandChoice = 3;
constexpr int kSuspendChoice = 6;

bool AskToLeave(Game& game, int choice) {
  auto& screen = game.screen();
  PrintBlanksAt(screen, 20, 18, 40);
  PrintAt(screen, 25, 20, 7,
          choice == kCampQuitChoice ? "ＳＡＶＥしなくていいですか ?" : "本当に中断してよろしいですか ?");
  // The disband word is written over "中断", however long it is.
  if (choice == kDisbandChoice) PrintAt(screen, 31, 20, game.state.terms[term::kDisband]);
  const bool yes = AskYesNo(game, {{220, 400, 288, 428}, {308, 400, 376, 428}, 405});
  // An answer by click takes both boxes away; one by key leaves them to the next screen.
  if (game.control(ca::kClickFlag) == ca::kClickArrived) screen.FillBox(220, 400, 376, 428, 0);
  return yes;
}

}  // namespace

void MarkMembersWhereLeft(Game& game) {
  auto& tables = game.state.tables;
  const int facing = FacingOf(tables.party.Get(party_field::kFloorFacing));
  const int square = tables.party.Get(party_field::kSquare);
  // The code is a whole field: a file's square may carry it past a whole number's range, which
  // is the number error, never a wrapped place.
  const int left_place = ToInteger(10000.0 * facing + square);
  for (int i = 1; i <= PartySize(tables.party); ++i) {
    const int c = MemberRecord(tables.party, i);
    tables.characters.Set(c, character_field::kFloor, game.state.labyrinth.current_floor);
    tables.characters.Set(c, character_field::kLeftPlace, left_place);
  }
}

void ClearMemberRows(Game& game) {
  for (int row = 0; row < kBattleMemberRows; ++row) {
    for (int field = 0; field < battle_field::kMemberFields; ++field) game.state.battle_members.At(row, field) = 0;
  }
}

std::optional<CampExit> ConfirmCampExit(Game& game, int choice) {
  if (!AskToLeave(game, choice)) return std::nullopt;
  CloseMusic(game);
  MarkMembersWhereLeft(game);
  if (choice == kCampQuitChoice) return CampExit::kEndAtOnce;
  if (choice == kSuspendChoice) {
    CHWRT(game);
    return CampExit::kEndProgram;
  }
  auto& tables = game.state.tables;
  for (int i = 1; i <= PartySize(tables.party); ++i) {
    tables.characters.Set(MemberRecord(tables.party, i), character_field::kProtection, 0);
  }
  ClearMemberRows(game);
  DissolvePartyAndSave(game);
  return CampExit::kTown;
}

}  // namespace tavro
