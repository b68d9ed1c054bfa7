// The fifteen chest trap kinds: adoption, name and level (group E of the settings menu).
#include <array>
#include <string>

#include "common/click_box.hpp"
#include "scenario/game.hpp"
#include "settings_editor/settings_pages.hpp"

namespace tavro::settings_editor {

namespace {

// Kept apart from the trap kinds 0-14 that ChooseTrap returns.
constexpr int kBack = -1;

constexpr ClickBox kBackBox{464, 334, 592, 403};
// Indexed by trap kind, with one effect text per kind.
constexpr std::array<const char*, kTrapKindCount> kEffects = {
    "罠の解除を試みた者が毒に侵される",
    "罠の解除を試みた者がダメージを受ける",
    "全員が少しのダメージを受ける",
    "何人かが毒に侵される",
    "何人かがダメージを受ける",
    "モンスターを呼び寄せる",
    "魔法呪文の使い手が麻痺･石化する",
    "神聖呪文の使い手が麻痺･石化する",
    "盗賊技能の使い手が麻痺･石化する",
    "どこか別の場所へテレポートされる",
    "何人かがアイテムを失う",
    "何人かが呪文の残りが減少する",
    "何人かの年齢が増加する",
    "誰か１人の能力値が減少する",
    "誰か１人が霊魂となる",
};

// Only a stored 1 counts as adopted; any other value reads as not adopted.
bool Adopted(const Game& game, int kind) {
  return game.state.tables.chest_traps.Get(kind, chest_trap::kAdopted) == 1;
}

// The name goes on text row kind + 2, coloured by whether the kind is adopted.
void PrintTrapName(Game& game, int kind) {
  PrintText(game, 3, kind + 2, TextColourOf(Adopted(game, kind)),
            game.state.tables.trap_names.At(kind));
}

void PrintTrapLevel(Game& game, int kind) {
  PrintText(game, 24, kind + 2, kTextYellow,
            "レベル " + std::to_string(game.state.tables.chest_traps.Get(kind, chest_trap::kLevel)));
}

// The list; with_choice adds the boxes, keys and back box of the trap choice.
void DrawTrapList(Game& game, bool with_choice) {
  // Box t spans y 36 + 18t to 53 + 18t, so kind 14 ends at 305. That is the lower bound ChooseTrap
  // uses for its click area.
  game.screen().Clear();
  for (int t = 0; t < kTrapKindCount; ++t) {
    if (with_choice) {
      DrawChoiceBox(game, 12, 36 + 18 * t, 164, 53 + 18 * t);
      PrintText(game, 0, t + 2, kTextYellow, KeyName(t));
    }
    PrintTrapName(game, t);
    PrintTrapLevel(game, t);
    PrintText(game, 39, t + 2, kTextWhite, kEffects[static_cast<std::size_t>(t)]);
  }
  if (with_choice) {
    DrawChoiceBox(game, kBackBox);
    PrintText(game, 57, 20, kTextYellow, "0       戻る");
    PrintText(game, 9, 19, kTextWhite, "どの罠を変更しますか ?");
  }
}

// Keys: "0" or the letter O goes back, digits 1-9 pick kinds 0-8, and the letters A-F pick kinds
// from 9 up.
int ChooseTrap(Game& game) {
  DrawTrapList(game, true);
  for (;;) {
    const Answer a = WaitAnswer(game);
    if (a.Is("0") || a.IsLetter('O') || a.ClickIn(kBackBox)) return kBack;
    if (a.Digit() >= 1) return a.Digit() - 1;
    if (const int letter = a.LetterFrom('A', 'F'); letter >= 0) return 9 + letter;
    // The rows follow each other with no gap (53 + 18t + 1 = 36 + 18(t + 1)), so any click inside
    // this area finds a kind.
    if (!a.ClickIn({12, 36, 164, 305})) continue;
    for (int t = 0; t < kTrapKindCount; ++t) {
      if (a.y >= 36 + 18 * t && a.y <= 53 + 18 * t) return t;
    }
  }
}

// Once the new name is entered, the old name's full byte width is blanked before reprinting, so a
// shorter name leaves no trailing characters.
void EditTrapName(Game& game, int kind) {
  auto& names = game.state.tables.trap_names;
  PrintText(game, 9, 21, kTextYellow, "１６字（全角８字）以内");
  AskName(game, 9, 19, "新しい名称は ?   ", names.At(kind), kTrapNameBytes);
  PrintBlanks(game, 3, kind + 2, kTrapNameBytes);
  PrintTrapName(game, kind);
}

// The level is 1-5, from a digit or one of five boxes at y 401-431. The loop runs until one is
// chosen, and the boxes are erased afterwards.
void EditTrapLevel(Game& game, int kind) {
  PrintText(game, 9, 19, kTextWhite, "罠のレベルはいくつにしますか ?");
  PrintText(game, 9, 21, kTextYellow, "高いレベルの罠ほど解除しにくくなります");
  for (int v = 1; v <= 5; ++v) {
    DrawChoiceBox(game, 144 + 64 * (v - 1), 401, 192 + 64 * (v - 1), 431);
    DrawLabel(game, 164 + 64 * (v - 1), 408, kPixelYellow, std::to_string(v));
  }
  int level = 0;
  while (level == 0) {
    const Answer a = WaitAnswer(game);
    if (a.Digit() >= 1 && a.Digit() <= 5) level = a.Digit();
    // Only clicks on the box row are tested; others leave level at 0 and the wait goes on.
    if (a.click && a.y >= 401) {
      for (int v = 1; v <= 5; ++v) {
        if (a.ClickIn({144 + 64 * (v - 1), 401, 192 + 64 * (v - 1), 431})) level = v;
      }
    }
  }
  // Digit 0 alone: the higher digits are rank kind + 16's third item chance.
  game.state.tables.chest_traps.Set(kind, chest_trap::kLevel, level);
  Erase(game, 0, 401, 639, 431);
  PrintTrapLevel(game, kind);
}

// These values equal the digit keys that ChooseTrapItem returns directly.
enum TrapItem { kItemBack = 0, kItemAdopt, kItemName, kItemLevel };

// The four boxes run left to right as adopt, name, level and back. The fourth box (i == 3) maps to
// kItemBack, while the first three return i + 1.
int ChooseTrapItem(Game& game, int kind) {
  PrintText(game, 9, 19, kTextWhite, "どれを変更しますか ?");
  PrintText(game, 29, 19, kTextYellow,
            "     (現在 " + game.state.tables.trap_names.At(kind) + " の罠を変更)");
  static constexpr std::array<int, 4> kLeft = {70, 206, 342, 478};
  for (int left : kLeft) DrawChoiceBox(game, left, 370, left + 100, 403);
  PrintText(game, 7, 21, kTextYellow, "1  採用不採用　　2  名称　　  　  3  レベル        0  戻る");
  for (;;) {
    const Answer a = WaitAnswer(game);
    if (a.Digit() >= 0 && a.Digit() <= 3) return a.Digit();
    for (std::size_t i = 0; i < kLeft.size(); ++i) {
      if (a.ClickIn({kLeft[i], 370, kLeft[i] + 100, 403})) return i == 3 ? kItemBack : static_cast<int>(i) + 1;
    }
  }
}

// ShowTrapChangeMenu: the change menu of one kind until its "0".
void ShowTrapChangeMenu(Game& game, int kind) {
  // Drawn without the choice boxes, so the bottom of the screen is free for this menu.
  DrawTrapList(game, false);
  for (;;) {
    const int item = ChooseTrapItem(game, kind);
    // Clears the menu and any earlier dialog text before acting on the item, and again before the
    // next ChooseTrapItem redraws it.
    Erase(game, 0, 360, 639, 431);
    for (int row = 19; row <= 23; ++row) PrintBlanks(game, 0, row, 80);
    switch (item) {
      case kItemBack: return;
      case kItemAdopt: {
        // Digit 0 alone: the higher digits are rank kind + 16's second item chance.
        auto& traps = game.state.tables.chest_traps;
        // FlippedSwitch toggles the adoption flag. The list is redrawn in full so the name takes
        // its new colour.
        traps.Set(kind, chest_trap::kAdopted, FlippedSwitch(traps.Get(kind, chest_trap::kAdopted)));
        DrawTrapList(game, false);
        break;
      }
      case kItemName: EditTrapName(game, kind); break;
      case kItemLevel: EditTrapLevel(game, kind); break;
      default: break;
    }
  }
}

}  // namespace

// ChooseTrap redraws the list with its boxes on every pass, after the change menu has replaced it.
void EditChestTraps(Game& game) {
  for (;;) {
    const int kind = ChooseTrap(game);
    if (kind == kBack) return;
    ShowTrapChangeMenu(game, kind);
  }
}

}  // namespace tavro::settings_editor
