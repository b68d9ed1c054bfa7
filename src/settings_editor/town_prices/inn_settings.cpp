// The inn's room prices, weekly recovery and the time a lobby stay takes (group G of the
// settings menu).
#include <array>
#include <string>

#include "common/click_box.hpp"
#include "scenario/game.hpp"
#include "settings_editor/settings_pages.hpp"

namespace tavro::settings_editor {

namespace {

// Rooms are indexed 0-4 from lobby to suite. Their prices are items 4-8 and sit on text rows 6-14.
constexpr int kRooms = 5;
constexpr std::array<const char*, kRooms> kRoomNames = {"ロビー", "大部屋", "二人部屋", "個室", "特別室"};
constexpr ClickBox kBackBox{464, 372, 528, 402};
constexpr std::array<SettingField, kRooms> kPrices = {setting::kLobbyPrice, setting::kLargeRoomPrice,
                                                      setting::kRoomForTwoPrice, setting::kSingleRoomPrice,
                                                      setting::kSuitePrice};
// Items 1-3: the hit points of the twin room, the single room and the suite.
constexpr std::array<SettingField, 3> kHitPoints = {setting::kRoomForTwoHitPoints,
                                                    setting::kSingleRoomHitPoints,
                                                    setting::kSuiteHitPoints};
// These are the upper bounds for items 1-3, in the same order as kHitPoints.
constexpr std::array<int, 3> kMostHitPoints = {20, 30, 50};

constexpr int kBack = 0;
// The lobby time item is offered only while characters age; otherwise neither its key nor its box
// answers.
constexpr int kLobbyTimeItem = 9;

// Text row 2r + 6 lines up with the pixel boxes at 36r + 102: room 0 is on row 6 and room 4 on row
// 14.
int RoomRow(int room) { return 2 * room + 6; }

bool CharactersAge(const Game& game) {
  // Any value other than 1 means aging, including 0 and values out of range.
  return game.state.tables.settings.Get(setting::kNoAging) != 1;
}

// LobbyTimeCode: 0 one day, 1 no time, 2 one week, 3 (and any code above) one week at 1 in 7.
const char* LobbySummary(int code) {
  static constexpr std::array<const char*, 4> kSummary = {"１日", "無し", "１週", "１／７の確率で１週"};
  // Negative codes also fall back to the last summary.
  return code >= 0 && code <= 3 ? kSummary[static_cast<std::size_t>(code)] : kSummary[3];
}

void PrintValues(Game& game) {
  const auto& settings = game.state.tables.settings;
  // Only rooms 2-4 have editable recovery values; the lobby and the large room show the fixed 0
  // and 1 printed in DrawInnTable.
  for (int i = 0; i < 3; ++i) {
    PrintText(game, 31, RoomRow(i + 2), kTextYellow,
              NumberField(settings.Get(kHitPoints[static_cast<std::size_t>(i)]), 2));
  }
  for (int r = 0; r < kRooms; ++r) {
    PrintText(game, 63, RoomRow(r), kTextYellow,
              NumberField(settings.Get(kPrices[static_cast<std::size_t>(r)]), 4));
  }
}

void DrawInnTable(Game& game) {
  game.screen().Clear();
  PrintText(game, 9, 1, kTextYellow, "宿屋");
  PrintText(game, 28, 3, kTextYellow, "ＨＰの回復（１週あたり）       宿泊の料金");
  PrintText(game, 32, 6, kTextYellow, "0  (変更できません)");
  PrintText(game, 32, 8, kTextYellow, "1  (変更できません)");
  for (int r = 0; r < kRooms; ++r) {
    PrintText(game, 12, RoomRow(r), kTextYellow, kRoomNames[static_cast<std::size_t>(r)]);
    // The left boxes carry keys 1-3 for rooms 2-4 (r - 1), and the right boxes carry keys 4-8 for
    // all five rooms (r + 4).
    if (r >= 2) {
      DrawChoiceBox(game, 232, 36 * r + 102, 280, 36 * r + 132);
      PrintText(game, 27, RoomRow(r), kTextYellow, std::to_string(r - 1));
    }
    DrawChoiceBox(game, 492, 36 * r + 102, 540, 36 * r + 132);
    PrintText(game, 60, RoomRow(r), kTextYellow, std::to_string(r + 4));
  }
  PrintValues(game);
  if (CharactersAge(game)) {
    DrawChoiceBox(game, 232, 300, 408, 330);
    PrintText(game, 27, 17, kTextYellow, "9   ロビーでの時間経過");
    PrintText(game, 54, 17, kTextYellow,
              LobbySummary(game.state.tables.settings.Get(setting::kLobbyTime)));
  }
  PrintText(game, 25, 19, kTextYellow, "ＭＰはどこに泊まっても１週で完全に回復します");
  DrawChoiceBox(game, kBackBox);
  PrintText(game, 56, 21, kTextYellow, "0   戻る");
  PrintText(game, 24, 21, kTextWhite, "どれを変更しますか ?");
}

int ChooseInnItem(Game& game) {
  const bool ages = CharactersAge(game);
  for (;;) {
    const Answer a = WaitAnswer(game);
    if (!a.click) {
      if (a.Is("0")) return kBack;
      if (a.Is("9") && ages) return kLobbyTimeItem;
      // Keys 1-8 pass straight through as item numbers, matching the box labels.
      if (a.Digit() >= 1 && a.Digit() <= 8) return a.Digit();
      continue;
    }
    if (kBackBox.Contains(a.x, a.y)) return kBack;
    if (ClickBox{232, 300, 408, 329}.Contains(a.x, a.y) && ages) return kLobbyTimeItem;
    // Clicks outside the two box columns and the five room rows are ignored.
    if (a.x < 232 || a.x > 540 || a.y < 102 || a.y > 276) continue;
    for (int r = 0; r < kRooms; ++r) {
      if (36 * r + 101 < a.y && a.y < 36 * r + 133) {
        // Anywhere on a room's row counts: left of x 381 its hit points, from x 381 its price.
        const int item = a.x > 380 ? r + 4 : r - 1;
        if (item >= 1) return item;
      }
    }
  }
}

// ChooseLobbyTime: the chooser's answers 1-4 are the codes 1, 0, 2 and 3.
void ChooseLobbyTime(Game& game) {
  static constexpr std::array<const char*, 4> kAnswers = {
      "1  時間は経過しない", "2  １日経過する", "3  １週経過する", "4  １／７の確率で１週経過する"};
  // The answers are listed as no time, day, week, chance, but the codes are ordered day, none,
  // week, chance; this table translates between them.
  static constexpr std::array<int, 4> kCodes = {1, 0, 2, 3};
  game.screen().Clear();
  PrintText(game, 26, 4, kTextWhite, "ロビーで休んだ時の時間経過はどうしますか ?");
  for (int v = 1; v <= 4; ++v) {
    DrawChoiceBox(game, 264, 36 * v + 102, 492, 36 * v + 132);
    PrintText(game, 31, 2 * v + 6, kTextYellow, kAnswers[static_cast<std::size_t>(v - 1)]);
  }
  int answer = 0;
  while (answer == 0) {
    const Answer a = WaitAnswer(game);
    // A key sets the answer and the click test then continues. Because answer is no longer 0, the
    // loop ends with that key's value.
    if (a.Digit() >= 1 && a.Digit() <= 4) answer = a.Digit();
    if (!a.ClickIn({264, 138, 492, 276})) continue;
    for (int v = 1; v <= 4; ++v) {
      if (36 * v + 101 < a.y && a.y < 36 * v + 133) answer = v;
    }
  }
  // The answer (1-4) indexes kCodes from 0.
  game.state.tables.settings.Set(setting::kLobbyTime, kCodes[static_cast<std::size_t>(answer - 1)]);
}

// This removes every box and key digit, then reprints the values, so only the table and the
// question remain on screen.
void ClearForQuestion(Game& game) {
  PrintBlanks(game, 24, 21, 56);
  Erase(game, kBackBox.x1, kBackBox.y1, kBackBox.x2, kBackBox.y2);
  Erase(game, 232, 300, 408, 330);
  for (int r = 0; r < kRooms; ++r) {
    Erase(game, 232, 36 * r + 102, 280, 36 * r + 132);
    Erase(game, 492, 36 * r + 102, 540, 36 * r + 132);
    if (r >= 2) PrintBlanks(game, 27, RoomRow(r), 1);
    PrintBlanks(game, 60, RoomRow(r), 1);
  }
  PrintValues(game);
}

// Items 1-8: always typed; the whole part of the answer, asked again until it is in range.
void AskInnValue(Game& game, int item) {
  const bool hit_points = item <= 3;
  // Items 1-3 map to rooms 2-4 and items 4-8 to rooms 0-4. For example, item 6 is the twin room's
  // price, allowed from 0 to 5000.
  const int room = hit_points ? item + 1 : item - 4;
  const int lowest = hit_points ? 1 : 0;
  const int highest = hit_points ? kMostHitPoints[static_cast<std::size_t>(item - 1)] : 5000;
  const char* question = hit_points ? "ＨＰの回復はいくつにしますか ?" : "宿泊料はいくらにしますか ?";
  const int answer_column = hit_points ? 59 : 57;
  if (hit_points) {
    PrintText(game, 29, 23, kTextYellow, "Input 1 - ");
    PrintText(game, 38, 23, kTextYellow, PlainNumberText(highest));
  } else {
    PrintText(game, 29, 23, kTextYellow, InputRange(0, 5000));
  }
  PrintText(game, hit_points ? 15 : 17, 21, kTextWhite,
            std::string(kRoomNames[static_cast<std::size_t>(room)]) + "での" + question);
  for (;;) {
    // The fraction is dropped before the range test: 35.9 becomes 35.
    const Number value = WholePart(ReadValueAt(game, answer_column, 21).value);
    if (InRange(value, static_cast<Number>(lowest), static_cast<Number>(highest))) {
      // The field is chosen the same way as the bounds: the recovery value for items 1-3 and the
      // room's price for items 4-8.
      game.state.tables.settings.Set(hit_points ? kHitPoints[static_cast<std::size_t>(item - 1)]
                                                : kPrices[static_cast<std::size_t>(room)],
                                     static_cast<int>(value));
      return;
    }
    // The question again where the answer left the cursor, then the same answer place.
    PrintText(game, game.screen().CursorColumn(), game.screen().CursorRow(), kTextWhite, question);
    if (hit_points) PrintText(game, 38, 23, kTextYellow, PlainNumberText(highest));
    // The answer area is blanked to the end of the line, so the next read starts from an empty
    // field.
    PrintBlanks(game, answer_column, 21, 80 - answer_column);
  }
}

}  // namespace

void EditInnSettings(Game& game) {
  for (;;) {
    DrawInnTable(game);
    const int item = ChooseInnItem(game);
    if (item == kBack) return;
    // Lobby time uses its own screen, so it skips ClearForQuestion, and the loop then redraws the
    // whole table.
    if (item == kLobbyTimeItem) {
      ChooseLobbyTime(game);
      continue;
    }
    ClearForQuestion(game);
    AskInnValue(game, item);
  }
}

}  // namespace tavro::settings_editor
