// The town screen and its menu, the hub to which play returns from everywhere.
#include "town/town_menu.hpp"

#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "common/party_upkeep.hpp"
#include "common/plane_row.hpp"
#include "common/wait.hpp"
#include "platform/cp932.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "town/leave_town.hpp"
#include "town/scene_music.hpp"

namespace tavro {

namespace {

constexpr int kTownColour = 10;
constexpr int kPanelFrameColour = 13;
constexpr int kTitleColour = 5;
constexpr int kPromptColour = 7;
constexpr int kAvailableColour = 6;
constexpr int kUnavailableColour = 2;
constexpr int kHintColour = 13;
constexpr int kEndBoxColour = 1;
// Text column where EnterTown writes each member's level in a four-wide field.
constexpr int kLevelColumn = 69;
// The test-play button for going back to the scenario editor; it is drawn and clickable only while
// the test-play control is above 0.
constexpr ClickBox kMakerBox{464, 33, 626, 57};

// The three conditions the menu's drawing and acceptance rules are made of.
struct TownConditions {
  bool party_empty = false;
  bool party_in_labyrinth = false;
  bool roster_empty = false;
  // Set when any roster character in town has an Able status, party members included.
  bool tavern_candidate = false;
};

TownConditions ReadConditions(const Game& game) {
  const auto& tables = game.state.tables;
  TownConditions c;
  c.party_empty = PartySize(tables.party) == 0;
  // A party on a floor above 0 is taken to be in the labyrinth.
  c.party_in_labyrinth = FloorOf(tables.party.Get(party_field::kFloorFacing)) > 0;
  c.roster_empty = !RosterHasCharacter(tables.characters);
  for (int record = 0; record < kCharacterCount; ++record) {
    const bool in_town = tables.characters.Get(record, character_field::kFloor) == 0;
    // The loop keeps going after the first match; the flag only ever turns true.
    if (status::Able(tables.characters.Get(record, character_field::kStatus)) && in_town) {
      c.tavern_candidate = true;
    }
  }
  return c;
}

struct MenuEntry {
  int column;
  int row;
  ClickBox box;
};

// Entries 1-9 in key order; entry n is element n - 1.
constexpr MenuEntry kEntries[] = {
    {2, 4, {30, 64, 300, 98}},     {2, 6, {30, 100, 300, 134}},   {2, 8, {30, 136, 300, 170}},
    {2, 10, {30, 172, 300, 206}},  {2, 12, {30, 208, 300, 242}},  {39, 4, {326, 64, 626, 98}},
    {39, 6, {326, 100, 626, 134}}, {39, 8, {326, 136, 626, 170}}, {39, 10, {326, 172, 626, 206}},
};

// An unavailable entry is still written, in the unavailable colour, but without a frame.
void DrawEntry(Game& game, int n, const std::string& text, bool available) {
  const MenuEntry& e = kEntries[n - 1];
  auto& screen = game.screen();
  if (available) DrawFramedBox(screen, e.box);
  screen.SetTextColour(available ? kAvailableColour : kUnavailableColour);
  PrintAt(screen, e.column, e.row, text);
}

void DrawMenu(Game& game, const TownConditions& c) {
  const auto& terms = game.state.terms;
  const bool entry1 = !c.party_in_labyrinth && !c.roster_empty && c.tavern_candidate;
  DrawEntry(game, 1, "1   " + terms[term::kTavern], entry1);
  // Entries 2-5 are the other facilities, in their Terms order.
  for (int n = 2; n <= 5; ++n) {
    // Entries 2-5 take the four Terms right after kTavern, so entry 2 uses kTavern + 1; those
    // Terms must stay consecutive.
    const std::string& facility = terms[static_cast<std::size_t>(term::kTavern + n - 1)];
    DrawEntry(game, n, std::to_string(n) + "   " + facility, entry1 && !c.party_empty);
  }
  DrawEntry(game, 6, "6   " + terms[term::kGuild], true);
  DrawEntry(game, 7, "7   地下" + terms[term::kLabyrinth] + "に入る",
            !c.party_empty && !c.party_in_labyrinth);
  DrawEntry(game, 8,
            "8   " + terms[term::kLabyrinth] + "内でＳＡＶＥしたところから" + terms[term::kResume],
            c.party_in_labyrinth);
  DrawEntry(game, 9, "9   ＳＡＶＥしてプログラムを終了する", true);
  auto& screen = game.screen();
  // The end-without-saving choice has a plain box instead of a framed one. Its click area is
  // ClickedEntry's entry 10 (right column, y 208-242).
  screen.DrawText(312, 216, 1, 1, kEndBoxColour, "#   ＳＡＶＥしないで終了する");
  screen.Box(330, 211, 622, 239, kEndBoxColour);
  if (game.control(ca::kTestPlay) > 0) {
    DrawFramedBox(screen, kMakerBox);
    screen.SetTextColour(kAvailableColour);
    PrintAt(screen, 56, 2, "B  シナリオ編集に戻る");
  }
}

// Whether the state rules refuse an accepted-looking choice 1-8.
bool Refused(int n, const TownConditions& c) {
  if (n >= 1 && n <= 5 && (c.party_in_labyrinth || c.roster_empty)) return true;
  if (c.party_empty && (n == 2 || n == 3 || n == 4 || n == 5 || n == 7 || n == 8)) return true;
  if (n == 1 && !c.tavern_candidate) return true;
  if (n == 7 && (c.party_in_labyrinth || c.roster_empty)) return true;
  if (n == 8 && !c.party_in_labyrinth) return true;
  return false;
}

constexpr int kNoChoice = 0;
constexpr int kEndWithoutSavingChoice = 10;

// The entry a click chooses: 1-10, or kNoChoice when it hits none.
int ClickedEntry(int x, int y) {
  if (x < 30 || x > 626) return kNoChoice;
  int n = kNoChoice;
  if (y > 63 && y < 99)
    n = 1;
  else if (y > 99 && y < 135)
    n = 2;
  else if (y > 135 && y < 171)
    n = 3;
  else if (y > 171 && y < 207)
    n = 4;
  else if (y > 207 && y < 243)
    n = 5;
  if (n == kNoChoice) return kNoChoice;
  return x > 312 ? n + 5 : n;
}

}  // namespace

Place EnterTown(Game& game) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  screen.Clear();
  screen.SetTextColour(kAvailableColour);
  screen.FillBox(0, 0, 639, 431, kTownColour);
  const int party_limit = tables.settings.Get(setting::kPartySize);
  // The party panel's frame grows with the party-size setting; the product is taken in 64 bits.
  screen.Box(64, 286, 600, PlaneRow(287 + std::int64_t{18} * party_limit), kPanelFrameColour);
  if (!(game.control(ca::kMusicOff) > 0)) FindTownMusic(game);
  // With an empty party, only the frame is drawn and the menu follows.
  if (PartySize(tables.party) == 0) return ShowTownMenu(game);

  CCHEC5(game);
  // Set before HYOJI; the levels below are written on rows 15+k to sit beside it.
  game.control(ca::kPartyListRow) = 15;
  HYOJI(game);
  screen.SetTextColour(kAvailableColour);
  for (int k = 1; k <= PartySize(tables.party); ++k) {
    const int level = tables.characters.Get(MemberRecord(tables.party, k), character_field::kLevel);
    PrintBlanksAt(screen, kLevelColumn, 15 + k, 8);
    PrintAt(screen, kLevelColumn, 15 + k, NumberField(level, 4));
  }
  const auto& terms = game.state.terms;
  screen.DrawText(104, 268, 1, 1, kAvailableColour,
                  "名前　　　　　　　　　" + terms[term::kClass] + "　　　　" +
                      terms[term::kArmourClass] + "　　　" + terms[term::kHitPoints] +
                      "　　　LEVEL");
  if (tables.settings.Get(setting::kAlignments) == 1) {
    screen.DrawText(236, 268, 1, 1, kAvailableColour, "性格");
  }
  return ShowTownMenu(game);
}

Place ShowTownMenu(Game& game) {
  auto& screen = game.screen();
  const std::string& name = game.state.terms[term::kScenarioName];
  screen.SetTextColour(kTitleColour);
  PrintAt(screen, 38 - platform::Cp932Length(name) / 2, 0, name);
  screen.SetTextColour(kPromptColour);
  PrintAt(screen, 31, 2, "どこへ行きますか ?");
  screen.SetTextColour(kAvailableColour);
  // The conditions are read once, before the wait, and both the drawing and Refused use that same
  // snapshot.
  const TownConditions conditions = ReadConditions(game);
  DrawMenu(game, conditions);
  screen.DrawText(104, 246, 1, 1, kHintColour,
                  "｢カーソルを合わせて Click Left Button｣  or  ｢Hit 0 - 9 Key｣");

  const bool test_play = game.control(ca::kTestPlay) > 0;
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(game);
    int n = kNoChoice;
    if (got.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      // The test-play box is tested before every other click, and the top-left corner below (20,
      // 20) ends the program.
      if (test_play && kMakerBox.Contains(x, y)) return Place::kEnterScenarioEditor;
      if (x < 20 && y < 20) return Place::kEndProgram;
      n = ClickedEntry(x, y);
    } else {
      if (test_play && (got.key == "B" || got.key == "b")) return Place::kEnterScenarioEditor;
      // "#" maps to entry 10, and other keys go through KeyValue.
      n = got.key == "#" ? kEndWithoutSavingChoice : KeyValue(got.key);
    }
    if (n == kNoChoice) continue;
    // Saving and ending, and ending without saving, are never refused.
    if (n == 9) return SaveAndEnd(game);
    if (n == kEndWithoutSavingChoice) return EndWithoutSaving(game);
    if (Refused(n, conditions)) continue;
    // Only entries 1-8 that passed Refused reach LeaveTown.
    return LeaveTown(game, n);
  }
}

}  // namespace tavro
