// The camp's gold sharing and its help on moving by click.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "camp/camp_parts.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// The most one share may be: the pooled total is refused above the party size times this.
constexpr double kMostShare = 999999999.0;

constexpr int kPictureColour = 15;
constexpr int kZoneColour = 11;
constexpr int kHintColour = 5;

void DrawCorridor(platform::Screen& screen) {
  screen.Box(5, 17, 635, 413, kPictureColour);
  screen.Box(302, 197, 338, 233, kPictureColour);
  struct Upright {
    int x, y1, y2;
  };
  static constexpr Upright kUprights[] = {{32, 21, 409},   {608, 21, 409},  {176, 71, 359},  {464, 71, 359},
                                          {248, 143, 287}, {392, 143, 287}, {284, 179, 251}, {356, 179, 251}};
  for (const Upright& u : kUprights) screen.Line(u.x, u.y1, u.x, u.y2, kPictureColour);
  screen.Line(126, 21, 302, 197, kPictureColour);
  screen.Line(126, 409, 302, 233, kPictureColour);
  screen.Line(338, 197, 514, 21, kPictureColour);
  screen.Line(338, 233, 514, 409, kPictureColour);
}

void DrawZoneBorders(platform::Screen& screen) {
  for (const int x : {200, 440}) {
    screen.Line(x, 1, x, 140, kZoneColour);
    screen.Line(x, 290, x, 431, kZoneColour);
  }
  for (const int y : {140, 290}) {
    screen.Line(1, y, 200, y, kZoneColour);
    screen.Line(440, y, 639, y, kZoneColour);
  }
  screen.Line(200, 140, 440, 290, kZoneColour);
  screen.Line(200, 290, 440, 140, kZoneColour);
}

}  // namespace

void ShareGoldInCamp(Game& game) {
  auto& tables = game.state.tables;
  const int n = PartySize(tables.party);
  double total = 0;
  for (int i = 1; i <= n; ++i) total += tables.purse.At(MemberRecord(tables.party, i), purse::kGold);
  if (total > n * kMostShare) return;
  const double share = total / n;
  for (int i = 1; i < n; ++i) {
    double stored = std::round(share);
    // A share rounded up must not take more than is left, or the last purse would fall
    // below zero (5 gold among eight).
    if (total >= 0) stored = std::min(stored, total);
    tables.purse.At(MemberRecord(tables.party, i), purse::kGold) = static_cast<std::int32_t>(stored);
    total -= stored;
  }
  // Purses of a file near the 32-bit floor may leave a rest below it, beyond what a purse
  // holds: the number error.
  tables.purse.At(MemberRecord(tables.party, n), purse::kGold) = StoreInteger(total);
}

void ShowMoveClickHelp(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  screen.SetTextColour(kHintColour);
  DrawCorridor(screen);
  DrawZoneBorders(screen);

  struct Name {
    int x, y;
    const char* text;
  };
  static constexpr Name kNames[] = {{36, 52, "直進する"},  {476, 52, "扉を開く"},  {256, 72, "前進する"},
                                    {256, 322, "後を向く"}, {78, 197, "左を向く"}, {434, 197, "右を向く"}};
  for (const Name& name : kNames) screen.DrawText(name.x, name.y, 2, 2, kZoneColour, name.text);
  screen.DrawText(36, 342, 2, 2, kZoneColour, game.state.terms[term::kRest] + "する");

  struct Hint {
    int column, row;
    const char* text;
  };
  static constexpr Hint kHints[] = {{2, 6, "(Hit G or 7 or / Key)"},  {29, 8, "(Hit F or 8 or ↑ Key)"},
                                    {57, 6, "(Hit P or 9 or * Key)"},  {4, 14, "(Hit L or 4 or ← Key)"},
                                    {29, 21, "(Hit B or 2 or ↓ Key)"}, {55, 14, "(Hit R or 6 or → Key)"},
                                    {2, 23, "(Hit Z or 1 or = Key)"}};
  for (const Hint& hint : kHints) PrintAt(screen, hint.column, hint.row, hint.text);

  constexpr char kViewHint[] = "(Hit V or 3 Key)";
  if (game.control(ca::kTestPlay) > 0) {
    screen.DrawText(460, 320, 2, 2, kZoneColour, "２Ｄ・３Ｄ");
    screen.DrawText(476, 354, 2, 2, kZoneColour, "表示変更");
    PrintAt(screen, 59, 23, kViewHint);
  } else if (game.state.main.map_display_level > 1) {
    screen.DrawText(476, 342, 2, 2, kZoneColour, "地図表示");
    PrintAt(screen, 59, 23, kViewHint);
  }
  WAT(game);
}

}  // namespace tavro
