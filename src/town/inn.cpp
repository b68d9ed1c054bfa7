// The inn: one member at a time rests a night in the lobby or weeks in a room, regaining spells
// and hit points and growing older.
#include "town/inn.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_draws.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "town/entry_chooser.hpp"
#include "town/scene_music.hpp"
#include "town/town_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace town_colour;

constexpr int kLobby = 1;
constexpr int kRooms = 5;
constexpr int kDaysPerWeek = 7;
constexpr int kRefusalPause = 30;
// The weeks of one stay run without input until the hit points are full or the gold is short.
// A file may hold hit points that the weekly recovery would take billions of weeks to fill at a
// price of 0: a stay ends at the room screen after 52,000 weeks, a thousand years, as when the
// gold runs short, and the guest may stay again.
constexpr int kMostWeeksOfAStay = 52000;

struct Room {
  SettingField price;
  int name_term;
};
constexpr Room kRoomTable[kRooms] = {
    {setting::kLobbyPrice, term::kLobbyLabel},     {setting::kLargeRoomPrice, term::kLargeRoom},
    {setting::kRoomForTwoPrice, term::kRoomForTwo}, {setting::kSingleRoomPrice, term::kSingleRoom},
    {setting::kSuitePrice, term::kSuite},
};

const Room& RoomOf(int room) { return kRoomTable[room - 1]; }

int Price(const Game& game, int room) { return game.state.tables.settings.Get(RoomOf(room).price); }

// The hit points a week in the room restores, as the scenario sets them.
int WeeklyRecovery(const Game& game, int room) {
  const auto& settings = game.state.tables.settings;
  switch (room) {
    case 3: return settings.Get(setting::kRoomForTwoHitPoints);
    case 4: return settings.Get(setting::kSingleRoomHitPoints);
    case 5: return settings.Get(setting::kSuiteHitPoints);
    default: return 1;
  }
}

std::int32_t& Gold(Game& game, int record) { return game.state.tables.purse.At(record, purse::kGold); }

void DrawRoomScreen(Game& game, int record) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  const auto& terms = game.state.terms;
  const auto& characters = tables.characters;
  screen.Clear();
  screen.SetTextColour(kYellowText);
  PrintCentred(game, 0, terms[term::kInn]);
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 23, 2, tables.character_names.At(record) + " は" + terms[term::kInnQuestion]);
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 48, 4, terms[term::kGold] + "   " + WholeNumberText(Gold(game, record)));
  PrintAt(screen, 25, 4, terms[term::kHitPoints]);
  PrintAt(screen, 25, 5,
          NumberText(characters.Get(record, character_field::kHitPoints)) + "/" +
              NumberText(characters.Get(record, character_field::kMaxHitPoints)));
  PrintAt(screen, 66, 6, terms[term::kInnPrice]);
  for (int room = 1; room <= kRooms; ++room) {
    const bool affordable = Gold(game, record) >= Price(game, room);
    const int y = 139 + 36 * (room - 1);
    if (affordable) DrawFramedBox(screen, 86, y, 506, y + 28);
    screen.SetTextColour(affordable ? kYellowText : kRedText);
    const int row = 6 + 2 * room;
    const std::string key = std::to_string(room) + "   ";
    if (room == kLobby) {
      PrintAt(screen, 9, row, key + terms[term::kSpell] + terms[term::kLobbyLabel]);
    } else {
      PrintAt(screen, 9, row, key + terms[static_cast<std::size_t>(RoomOf(room).name_term)]);
      const std::string recovery =
          room == 2 ? std::string(" 1") : NumberField(WeeklyRecovery(game, room), 2);
      PrintAt(screen, 39, row, "(１週に " + recovery + " " + terms[term::kHitPoints] + "回復)");
    }
    PrintAt(screen, 68, row, NumberField(Price(game, room), 4));
  }
  DrawFramedBox(screen, 86, 319, 506, 347);
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 9, 18, "0   外に出る");
}

constexpr int kWayOut = 0;

// The room chosen by a key or a click in a room's band (drawn or not), or the way out.
int ChooseRoom(Game& game) {
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (!answer.click) {
      if (answer.key == "0") return kWayOut;
      const int room = KeyValue(answer.key);
      if (room >= 1 && room <= kRooms) return room;
      continue;
    }
    const ClickAt click = LastClick(game);
    if (click.x < 86 || click.x > 506) continue;
    for (int band = 0; band <= kRooms; ++band) {
      const int top = 138 + 36 * band;
      if (click.y > top && click.y < top + 30) return band == kRooms ? kWayOut : band + 1;
    }
  }
}

enum class StayEnd { kRoomScreen, kLeave, kInnStart };

// One stay: a night in the lobby, or weeks in a room until the hit points are full or the gold
// runs short; the aging check after each night or week.
StayEnd Stay(Game& game, int record, int position, int room) {
  auto& screen = game.screen();
  ScenarioTables& tables = game.state.tables;
  auto& characters = tables.characters;
  auto& purse = tables.purse;
  const int price = Price(game, room);
  // A recovery below 1 would never fill the hit points: at a price of 0 the weeks would go
  // on for ever. Each week restores at least one.
  const int recovery = std::max(1, WeeklyRecovery(game, room));
  for (int week = 1;; ++week) {
    purse.At(record, purse::kHolyCurrent) = purse.At(record, purse::kHolyMaximum);
    purse.At(record, purse::kMagicCurrent) = purse.At(record, purse::kMagicMaximum);
    Gold(game, record) = PurseAfterPaying(Gold(game, record), price);
    const int days = room == kLobby ? LobbyDays(game) : kDaysPerWeek;
    AddAgeDays(characters, record, days);
    if (tables.settings.Get(setting::kNoAging) == 0 && CheckRetirement(game, position)) {
      return StayEnd::kLeave;
    }
    if (room == kLobby) return StayEnd::kLeave;
    const int maximum = characters.Get(record, character_field::kMaxHitPoints);
    // Summed beyond 32 bits: a file's recovery and hit points may pass them together, and such
    // a sum fills the hit points like any other that reaches the maximum.
    const std::int64_t hit_points =
        std::int64_t{characters.Get(record, character_field::kHitPoints)} + recovery;
    screen.SetTextColour(kYellowText);
    PrintAt(screen, 54, 4, game.state.terms[term::kGold] + "   " + WholeNumberText(Gold(game, record)));
    PrintAt(screen, 33, 5, game.state.terms[term::kHitPoints]);
    PrintAt(screen, 40, 5, NumberText(static_cast<Number>(hit_points)));
    if (hit_points >= maximum) {
      characters.Set(record, character_field::kHitPoints, maximum);
      return StayEnd::kInnStart;
    }
    characters.Set(record, character_field::kHitPoints, static_cast<int>(hit_points));
    if (Gold(game, record) < price || week == kMostWeeksOfAStay) return StayEnd::kRoomScreen;
  }
}

// The room screen for the guest until the guest leaves or a stay fills the hit points.
StayEnd ServeGuest(Game& game, int position) {
  auto& screen = game.screen();
  const auto& characters = game.state.tables.characters;
  const int record = MemberRecord(game.state.tables.party, position);
  for (;;) {
    DrawRoomScreen(game, record);
    for (;;) {
      const int room = ChooseRoom(game);
      if (room == kWayOut) return StayEnd::kLeave;
      if (room != kLobby && characters.Get(record, character_field::kHitPoints) ==
                                characters.Get(record, character_field::kMaxHitPoints)) {
        continue;
      }
      if (Price(game, room) > Gold(game, record)) {
        screen.SetTextColour(kYellowText);
        PrintAt(screen, 23, 21,
                game.state.tables.character_names.At(record) + " の" + game.state.terms[term::kGold] +
                    "では足りません");
        game.clock().Sleep(kRefusalPause);
        break;
      }
      const StayEnd end = Stay(game, record, position, room);
      if (end != StayEnd::kRoomScreen) return end;
      break;
    }
  }
}

}  // namespace

int LobbyDays(Game& game) {
  switch (game.state.tables.settings.Get(setting::kLobbyTime)) {
    case 0: return 1;
    case 1: return 0;
    case 2: return kDaysPerWeek;
    default: return RandomTimes(game, 70) < 10 ? kDaysPerWeek : 0;  // one night in seven
  }
}

Place EnterInn(Game& game) {
  for (;;) {
    StartSceneMusic(game, scene::kInn);
    const std::optional<int> position = TakeEnteringMember(game, kOlive, term::kInn);
    if (!position) return Place::kEnterTown;
    game.control(ca::kCurrentCharacter) =
        static_cast<Number>(MemberRecord(game.state.tables.party, *position));
    const StayEnd end = ServeGuest(game, *position);
    // Leaving with a party of one goes to the town; otherwise, and after a stay that filled
    // the hit points, the inn starts over.
    if (end == StayEnd::kLeave && PartySize(game.state.tables.party) == 1) break;
  }
  StopSceneMusic(game);
  return Place::kEnterTown;
}

}  // namespace tavro
