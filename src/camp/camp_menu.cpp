// RunCamp: the camp's music, screen, input and dispatch, and what follows the character menu.
#include <string>

#include "camp/camp_parts.hpp"
#include "camp/chara.hpp"
#include "camp/settings_menu.hpp"
#include "common/chest_trap_list.hpp"
#include "common/click_box.hpp"
#include "common/combat_values.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/music.hpp"
#include "common/party_lines.hpp"
#include "common/wait.hpp"
#include "magic/spell_book.hpp"
#include "magic/spell_casting.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kLabelColour = 13;
constexpr int kRefusedColour = 5;
constexpr int kQuitColour = 1;
constexpr int kHeadlineColour = 6;
constexpr int kQuestionColour = 7;
constexpr int kRosterRow = 2;

// Any positive value of the test-play element counts as test play; zero or a negative value is a
// normal game.
bool TestPlay(const Game& game) { return game.state.control[ca::kTestPlay] > 0; }

// A box of the menu as the table draws it: outline and grey inside, or left out when refused.
void MenuBox(platform::Screen& screen, int x1, int y1, int x2, int y2, bool drawn = true) {
  // Refused items get no box, only a label in the refused colour; the drawn flags follow the same
  // rules as Refused.
  if (drawn) DrawFramedBox(screen, x1, y1, x2, y2);
}

void Label(platform::Screen& screen, int x, int y, const std::string& text, int colour = kLabelColour) {
  screen.DrawText(x, y, 1, 1, colour, text);
}

void DrawCampScreen(Game& game) {
  auto& screen = game.screen();
  const auto& terms = game.state.terms;
  const auto& tables = game.state.tables;
  const int n = PartySize(tables.party);
  const bool one_member = n == 1;
  // Full means the member count equals the scenario's party-size setting; with a setting of 6 and
  // six members, item 4 is drawn refused.
  const bool party_full = n == tables.settings.Get(setting::kPartySize);

  screen.Clear();
  screen.SetTextColour(kHeadlineColour);
  game.control(ca::kPartyListRow) = kRosterRow;
  HYOJI(game);
  CCHEC3(game);
  PrintAt(screen, 23, 1, kHeadlineColour,
          terms[term::kParty] + "は" + terms[term::kRest] + "しています");
  PrintAt(screen, 29, 12, kQuestionColour, "何をしますか ?");

  const std::string resume = "0 行動を" + terms[term::kResume] + "する";
  MenuBox(screen, 18, 256, 187, 287);
  MenuBox(screen, 242, 256, 403, 287);
  // In test play the top-left box means back to the maker, as CampClick maps it; resuming stays
  // reachable from the bottom-right box.
  if (TestPlay(game)) {
    Label(screen, 8, 264, "B シナリオ編集に戻る   (B)  1 キャラクターを見る  (L)");
  } else {
    Label(screen, 8, 264, resume);
    Label(screen, 192, 264, "(P)  1 " + terms[term::kCharacter] + "を見る");
    Label(screen, 408, 264, "(L)");
  }
  MenuBox(screen, 458, 256, 611, 287, !one_member);
  Label(screen, 448, 264, "2 順番を変える       (R)", one_member ? kRefusedColour : kLabelColour);

  MenuBox(screen, 18, 292, 187, 323);
  Label(screen, 8, 300, "3 " + terms[term::kParty] + "を" + terms[term::kDisband] + "する");
  Label(screen, 192, 300, "(D)");
  MenuBox(screen, 242, 292, 403, 323, !party_full);
  Label(screen, 232, 300, "4 " + terms[term::kCharacter] + "を探す",
        party_full ? kRefusedColour : kLabelColour);
  Label(screen, 408, 300, "(F)");
  MenuBox(screen, 458, 292, 611, 323);
  Label(screen, 448, 300, "5 " + terms[term::kSpell] + "の効果を見る");
  Label(screen, 616, 300, "(J)");

  MenuBox(screen, 18, 328, 403, 359);
  Label(screen, 8, 336, "6 現在の状態をＳＡＶＥしゲームを中断する");
  MenuBox(screen, 458, 328, 611, 359);
  Label(screen, 408, 336, "(S)  7 " + terms[term::kTrap] + "の効果を見る");
  Label(screen, 616, 336, "(T)");

  MenuBox(screen, 18, 364, 187, 395);
  Label(screen, 8, 372, "8 設定を変更する       (C)");
  MenuBox(screen, 242, 364, 403, 395, !one_member);
  Label(screen, 232, 372, "9 " + terms[term::kGold] + "を分配する",
        one_member ? kRefusedColour : kLabelColour);
  Label(screen, 408, 372, "(V)");
  MenuBox(screen, 458, 364, 611, 395);
  Label(screen, 448, 372, "A 移動時のClick位置  (M)");

  // Quitting without saving is drawn faint: an outline alone, in grey.
  screen.Box(20, 402, 401, 429, kQuitColour);
  Label(screen, 8, 408, "# ＳＡＶＥしないで終了する", kQuitColour);
  MenuBox(screen, 458, 400, 611, 431);
  Label(screen, 448, 408, resume);
  Label(screen, 616, 408, "(P)");
}

// Items 2 and 9 need a second member, item 4 room for one more.
bool Refused(const Game& game, int choice) {
  const auto& tables = game.state.tables;
  const int n = PartySize(tables.party);
  // These rules must match the refused colours drawn by DrawCampScreen: one member rejects 2 and
  // 9, and a full party rejects 4.
  if ((choice == 2 || choice == 9) && n == 1) return true;
  return choice == 4 && n == tables.settings.Get(setting::kPartySize);
}

// Blanks the question row and the menu band from y 256 to 431 between x1 and x2; RunCamp passes 2
// to 638, and RunChoice passes 1 to 639 for choices 3 to 10.
void EraseMenu(Game& game, int x1, int x2) {
  PrintBlanksAt(game.screen(), 20, 12, 50);
  game.screen().FillBox(x1, 256, x2, 431, 0);
}

// The camp's start: the camp music's open and play commands, sent on every pass.
void StartCampMusic(Game& game) { StartSceneMusic(game, scene::kCamp); }

CampExit Resume(Game& game) {
  // Only the rows of current members are reset, so a party of three clears rows 0 to 2 and leaves
  // the rest as they were.
  for (int row = 0; row < PartySize(game.state.tables.party); ++row) {
    game.state.battle_members.At(row, battle_field::kLevelsLost) = 0;
  }
  game.screen().Clear();
  CloseMusic(game);
  return CampExit::kBackToLabyrinth;
}

CampInput ReadCampInput(Game& game) {
  const bool test_play = TestPlay(game);
  // Unrecognised keys and clicks outside every box are waited out again, with no redraw.
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(game);
    const CampInput input =
        got.click ? CampClick(ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY)), test_play)
                  : CampKey(got.key, test_play);
    if (input.kind != CampInput::Kind::kIgnored) return input;
  }
}

// One choice 1-10 after the menu is blanked; nothing when the camp starts again.
std::optional<CampExit> RunChoice(Game& game, int choice) {
  if (choice == 2) {
    ReorderParty(game);
    return std::nullopt;
  }
  if (choice == 1) {
    // The camp's character menu always asks whom to show.
    game.control(ca::kPreselectedMember) = 0;
    CHARA(game);
    return AfterCharacterMenu(game);
  }
  EraseMenu(game, 1, 639);
  switch (choice) {
    case 5: SPR(game); break;
    case 7: WND(game); break;
    case 8: RunSettingsMenu(game); break;
    case 4: SearchLostCharacters(game); break;
    case 9: ShareGoldInCamp(game); break;
    // The default covers 3, 6 and 10 only: choice 0 never gets here because RunCamp resumes first,
    // and a NO answer comes back as nothing, so the camp starts again.
    default: return ConfirmCampExit(game, choice);
  }
  return std::nullopt;
}

}  // namespace

CampInput CampClick(int x, int y, bool test_play) {
  using Kind = CampInput::Kind;
  // A lower edge of 1 << 20 (1048576) lies below any screen row, so these boxes take every click
  // at or under their top edge.
  constexpr int kNoEnd = 1 << 20;
  if (ClickBox{18, 256, 187, 287}.Contains(x, y)) {
    return test_play ? CampInput{Kind::kBackToMaker, 0} : CampInput{Kind::kChoice, 0};
  }
  struct Area {
    ClickBox box;
    CampInput input;
  };
  // A click at (500, 420) falls in the first area and resumes; one at (300, 500) under the quit
  // outline gives choice 10; one at y 290, between two rows, matches nothing.
  static constexpr Area kAreas[] = {
      {{458, 400, 611, kNoEnd}, {Kind::kChoice, 0}}, {{242, 256, 403, 287}, {Kind::kChoice, 1}},
      {{458, 256, 611, 287}, {Kind::kChoice, 2}},    {{18, 292, 187, 323}, {Kind::kChoice, 3}},
      {{242, 292, 403, 323}, {Kind::kChoice, 4}},    {{458, 292, 611, 323}, {Kind::kChoice, 5}},
      {{18, 328, 403, 359}, {Kind::kChoice, 6}},     {{458, 328, 611, 359}, {Kind::kChoice, 7}},
      {{18, 364, 187, 395}, {Kind::kChoice, 8}},     {{242, 364, 403, 395}, {Kind::kChoice, 9}},
      {{458, 364, 611, 395}, {Kind::kHelp, 0}},      {{20, 402, 401, kNoEnd}, {Kind::kChoice, kCampQuitChoice}},
  };
  for (const Area& a : kAreas) {
    if (a.box.Contains(x, y)) return a.input;
  }
  return {};
}

CampInput CampKey(const std::string& key, bool test_play) {
  using Kind = CampInput::Kind;
  struct Letter {
    char upper;
    int choice;
  };
  static constexpr Letter kLetters[] = {{'P', 0}, {'L', 1}, {'R', 2}, {'D', 3}, {'F', 4},
                                        {'J', 5}, {'S', 6}, {'T', 7}, {'C', 8}, {'V', 9}};
  // Zero is matched on its own because the digit range below starts at 1.
  if (key == "0") return {Kind::kChoice, 0};
  if (key.size() != 1) return {};
  const char c = key[0];
  // Only ASCII lower case is folded, so 'p' and 'P' both resume.
  const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  for (const Letter& l : kLetters) {
    if (upper == l.upper) return {Kind::kChoice, l.choice};
  }
  // Outside test play B is ignored, so the key does nothing in a normal game.
  if (upper == 'B') return test_play ? CampInput{Kind::kBackToMaker, 0} : CampInput{};
  if (c == '#') return {Kind::kChoice, kCampQuitChoice};
  if (upper == 'M' || upper == 'A') return {Kind::kHelp, 0};
  if (c >= '1' && c <= '9') return {Kind::kChoice, c - '0'};
  return {};
}

std::optional<CampExit> AfterCharacterMenu(Game& game) {
  // CHARA sets this element to 0 on entry, so any other value is an outcome of its actions.
  const Number outcome = game.control(ca::kSpellOutcome);
  // The wipe and the rock keep CurrentFloor as it was when the menu opened.
  if (outcome == spell_outcome::kInRock) return CampExit::kStuckInRock;
  if (outcome == spell_outcome::kAboveSurface) return CampExit::kPartyWipe;
  int& floor = game.state.labyrinth.current_floor;
  // The floor is read again from the party's floor-and-facing field, as the menu may have moved
  // the party; floor 0 is the town and ends the camp.
  floor = FloorOf(game.state.tables.party.Get(party_field::kFloorFacing));
  if (floor != 0) return std::nullopt;
  CloseMusic(game);
  return CampExit::kTown;
}

CampExit RunCamp(Game& game) {
  // A refused choice draws the screen again without the music commands.
  bool music = true;
  for (;;) {
    // music is set back to true on every pass, so only the pass right after a refusal skips the
    // music commands.
    if (music) StartCampMusic(game);
    music = true;
    DrawCampScreen(game);
    const CampInput input = ReadCampInput(game);
    if (input.kind == CampInput::Kind::kBackToMaker) return CampExit::kMaker;
    if (input.kind == CampInput::Kind::kHelp) {
      // Help returns to a full redraw with music, without erasing the menu first.
      ShowMoveClickHelp(game);
      continue;
    }
    EraseMenu(game, 2, 638);
    // Resume is checked before Refused, so it is never refused.
    if (input.choice == 0) return Resume(game);
    if (Refused(game, input.choice)) {
      music = false;
      continue;
    }
    // When RunChoice returns nothing, the loop comes back to a full pass with the music commands
    // and the whole screen anew.
    if (const auto exit = RunChoice(game, input.choice)) return *exit;
  }
}

}  // namespace tavro
