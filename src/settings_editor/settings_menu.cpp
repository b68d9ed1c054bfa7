// SYSTM's menu: eighteen group boxes in three columns and the wide back box.
#include "settings_editor/settings_menu.hpp"

#include <array>

#include "common/click_box.hpp"
#include "content_editors/spell/spell_editor.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "settings_editor/settings_pages.hpp"

namespace tavro {

namespace settings_editor {
namespace {

// The wide back box is tested before the grid in ClickedChoice, so a click in it always leaves.
constexpr ClickBox kLeaveBox{64, 374, 604, 411};

// The choice numbers 0-17 of items 1-9 and A-I.
enum Choice {
  // The order is the grid order: choice r sits in the left column, r + 6 in the middle and r + 12
  // on the right. Keys 1-9 map to 0-8, and A-I map to 9-17.
  kCompositionOne, kCompositionTwo, kDifficultyOne, kDifficultyTwo, kClassesOne, kClassesTwo,
  kAbilities, kRaces, kAlignments, kSexes, kHolySpells, kMagicSpells, kTreasureRanks,
  kChestTraps, kShop, kInn, kTemple, kVocabulary,
};
// Both markers are negative, so they can never equal a group number 0-17.
constexpr int kLeave = -1;
constexpr int kNothing = -2;

constexpr int kRows = 6;
constexpr std::array<int, 3> kColumnLeft = {64, 256, 448};
constexpr int kBoxWidth = 156;
constexpr int kFirstRowTop = 134;
// Row r spans y 134 + 40r to 171 + 40r, so row 5 ends at 371, just above the leave box.
constexpr int kRowPitch = 40;
constexpr int kRowHeight = 37;

constexpr std::array<const char*, 18> kNames = {
    "シナリオ構成（１）", "シナリオ構成（２）", "難易度（１）",     "難易度（２）",
    "クラス（１）",       "クラス（２）",       "能力値",           "種族",
    "性格",               "性別",               "呪文（神聖呪文）", "呪文（魔法呪文）",
    "宝物ランク",         "宝箱の罠",           "街の施設（商店）", "街の施設（宿屋）",
    "街の施設（神殿）",   "用語",
};

void DrawMenu(Game& game) {
  game.screen().Clear();
  DrawLabel(game, 102, 20, kPixelYellow, "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ", 2, 2);
  PrintText(game, 29, 5, kTextWhite, "どれを変更しますか ?");
  for (int r = 0; r < kRows; ++r) {
    const int top = kFirstRowTop + kRowPitch * r;
    for (int left : kColumnLeft) DrawChoiceBox(game, left, top, left + kBoxWidth, top + kRowHeight);
    // One line per row: each key just left of its box, each name inside it.
    const int middle = r + kRows;
    const int right = r + 2 * kRows;
    const auto i = static_cast<std::size_t>(r);
    DrawLabel(game, 48, 144 + kRowPitch * r, kPixelYellow,
              LineOf({{0, KeyName(r)}, {3, kNames[i]},
                      {24, KeyName(middle)}, {27, kNames[i + kRows]},
                      {48, KeyName(right)}, {51, kNames[i + 2 * kRows]}}));
  }
  DrawChoiceBox(game, kLeaveBox);
  DrawLabel(game, 48, 384, kPixelYellow, LineOf({{0, "0"}, {34, "戻る"}}));
}

int ClickedChoice(int x, int y) {
  if (kLeaveBox.Contains(x, y)) return kLeave;
  // Clicks outside the grid's outer bounds select nothing.
  if (y < 134 || y > 371 || x < 64 || x > 604) return kNothing;
  for (int r = 0; r < kRows; ++r) {
    // The test 40r + 133 < y < 40r + 172 also takes the 3-pixel gap under each row's boxes, so y
    // 172 still counts as row 0.
    if (kRowPitch * r + 133 < y && y < kRowPitch * r + 172) {
      // A click between two boxes of a row counts for the nearer column.
      if (x > 430) return r + 2 * kRows;
      if (x > 238) return r + kRows;
      return r;
    }
  }
  return kNothing;
}

int KeyedChoice(const Answer& answer) {
  if (answer.Is("0")) return kLeave;
  if (const int letter = answer.LetterFrom('A', 'I'); letter >= 0) return kSexes + letter;
  if (const int digit = answer.Digit(); digit >= 1) return digit - 1;
  return kNothing;
}

// Waits for a choice and records its hand.
int ChooseGroup(Game& game, EditorState& state) {
  for (;;) {
    const Answer answer = WaitAnswer(game);
    const int choice = answer.click ? ClickedChoice(answer.x, answer.y) : KeyedChoice(answer);
    if (choice == kNothing) continue;
    // Leaving does not change the recorded hand, which the group pages read after dispatch.
    if (choice != kLeave) state.chosen_by_key = answer.click ? 0 : 1;
    return choice;
  }
}

void CallSpellEditor(Game& game, int school) {
  // The school is stored in the control array before SPLED runs: 0 for holy and 1 for magic, per
  // the two Dispatch cases.
  game.control(ca::kEditedSchool) = static_cast<Number>(school);
  SPLED(game);
}

void Dispatch(Game& game, EditorState& state, int choice) {
  switch (choice) {
    case kCompositionOne: ShowCompositionPageOne(game, state); return;
    case kCompositionTwo: ShowCompositionPageTwo(game, state); return;
    case kDifficultyOne: ShowDifficultyPageOne(game, state); return;
    case kDifficultyTwo: EditFloorEncounters(game, state); return;
    case kClassesOne:
    case kClassesTwo:
      // Both class items open the same editor, which differs only in the class_page it starts on.
      state.class_page = choice == kClassesOne ? 0 : 1;
      EditClasses(game, state);
      return;
    case kAbilities: EditAbilityValues(game, state); return;
    case kRaces: EditRaces(game, state); return;
    case kAlignments: EditAlignmentRules(game); return;
    case kSexes: EditSexRules(game); return;
    case kHolySpells: CallSpellEditor(game, 0); return;
    case kMagicSpells: CallSpellEditor(game, 1); return;
    case kTreasureRanks: EditTreasureRanks(game, state); return;
    case kChestTraps: EditChestTraps(game); return;
    case kShop: EditShopPrices(game); return;
    case kInn: EditInnSettings(game); return;
    case kTemple: EditTempleSettings(game); return;
    case kVocabulary: EditVocabulary(game); return;
    default: return;
  }
}

}  // namespace
}  // namespace settings_editor

void SYSTM(Game& game) {
  using namespace settings_editor;
  // The state lives for the whole menu loop, so the hand and class_page carry over between groups.
  EditorState state;
  for (;;) {
    // The menu is redrawn after every group returns, because each page clears the screen for
    // itself.
    DrawMenu(game);
    const int choice = ChooseGroup(game, state);
    if (choice == kLeave) return;
    Dispatch(game, state, choice);
  }
}

}  // namespace tavro
