// The carry-effect page: whether each of thirteen effects of an item works only while it is
// equipped or already while it is carried, for the current item or for items 1-120 at once.
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/item/item_editor_pages.hpp"

namespace tavro {

namespace {

constexpr int kEffects = 13;
constexpr int kBoxRows = 7;
constexpr int kBackChoice = 14;
constexpr ClickBox kAllItemsBox{150, 31, 314, 59};

const char* const kLabels[kBackChoice] = {
    "1 呪文",         "2 奇跡",         "3 呪文 RESIST", "4 火炎 RESIST",     "5 吹雪 RESIST",
    "6 毒 RESIST",    "7 石化 RESIST",  "8 DRAIN RESIST", "9 麻痺 RESIST",    "A CRITICAL RESIST",
    "B クリティカル", "C ＨＰ回復",     "D プロテクト",   "0      戻る"};

const char* DigitText(bool carried) { return carried ? "所持だけで効果発現" : "装備時のみ効果発現"; }

// Writes one bit of an item's ItemCarryEffects by adding or taking away its value, so that the
// digits above the four that hold the bits never change.
void StoreCarryBit(ItemTable& items, int item, int bit, bool stored) {
  int bits = items.Get(item, item::kCarryEffects);
  const bool set = (bits >> bit & 1) != 0;
  if (set == stored) return;
  // A file may hold bits above the thirteen; they are dropped rather than carried past the
  // four digits.
  if (!set && bits + (1 << bit) > 9999) bits &= (1 << kEffects) - 1;
  items.Set(item, item::kCarryEffects, set ? bits - (1 << bit) : bits + (1 << bit));
}

void DrawPage(ItemEditor& e, bool all_items) {
  auto& screen = e.screen();
  screen.Clear();
  SayAt(e, 24, 0, item_colour::kQuestion, "どれを変更しますか ?");
  screen.SetTextColour(item_colour::kField);
  for (int k = 1; k <= kBoxRows; ++k) {
    DrawFramedBox(screen, 19, 54 * k + 8, 152, 54 * k + 44);
    DrawFramedBox(screen, 339, 54 * k + 8, 472, 54 * k + 44);
  }
  DrawFramedBox(screen, kAllItemsBox);
  PrintAt(screen, 17, 2,
          all_items ? "Z  一括設定キャンセル"
                    : "Z  全アイテム一括変換　　（すべてのアイテムを同じ状態にします）");
  for (int i = 0; i < kBackChoice; ++i) {
    PrintAt(screen, i < kBoxRows ? 1 : 41, 4 + 3 * (i % kBoxRows), kLabels[i]);
  }
  if (all_items) return;
  for (int b = 0; b < kEffects; ++b) {
    const bool carried = WorksWhenCarried(e.items(), e.current_item, static_cast<CarryEffect>(b));
    SayAt(e, 20 + 40 * (b / kBoxRows), 4 + 3 * (b % kBoxRows), item_colour::kField, DigitText(carried));
    e.screen().SetTextColour(item_colour::kCarryDigit);
    e.screen().Print(carried ? " 1" : " 0");
  }
  screen.SetTextColour(item_colour::kField);
}

// The two-choice page of the all-items mode: the shown digit every item 1-120 is to show.
int AskShownDigit(ItemEditor& e) {
  auto& screen = e.screen();
  screen.Clear();
  SayAt(e, 24, 3, item_colour::kQuestion, "どちらにしますか ?");
  screen.SetTextColour(item_colour::kField);
  DrawFramedBox(screen, 240, 100, 416, 134);
  DrawFramedBox(screen, 240, 154, 416, 188);
  const auto line = [&](int row, const std::string& text, const char* digit) {
    SayAt(e, 27, row, item_colour::kField, text);
    screen.SetTextColour(item_colour::kCarryDigit);
    screen.Print(digit);
    screen.SetTextColour(item_colour::kField);
    screen.Print(" と表示）");
  };
  line(6, "1　　装備時のみ効果発現     （", "0");
  line(9, "2　　所持だけで効果発現  　 （", "1");
  const Answer answer = WaitForAnswer(
      e.game,
      [](int x, int y) -> std::optional<int> {
        if (x < 240 || x > 416) return std::nullopt;
        if (y >= 100 && y <= 134) return 0;
        if (y >= 154 && y <= 188) return 1;
        return std::nullopt;
      },
      [](const std::string& key) -> std::optional<int> {
        const auto digit = DigitKey(key, 1, 2);
        if (!digit) return std::nullopt;
        return *digit - 1;
      });
  e.entry_by_key = answer.by_key;
  return answer.value;
}

// One input on the page: a choice 1-14, the all-items box or key, "0", or nothing.
struct PageInput {
  enum class Kind { kNothing, kChoice, kFlipMode, kBack };
  Kind kind = Kind::kNothing;
  int choice = 0;
};

PageInput ReadPageInput(ItemEditor& e) {
  const WaitOutcome input = WaitKeyOrClick(e.game);
  e.entry_by_key = !input.click;
  if (!input.click) {
    if (input.key == "0") return {PageInput::Kind::kBack};
    if (input.key == "Z" || input.key == "z") return {PageInput::Kind::kFlipMode};
    const auto choice = DigitOrLetterKey(input.key, kEffects);
    if (!choice) return {};
    return {PageInput::Kind::kChoice, *choice};
  }
  const ClickPoint p{ToInteger(e.game.control(ca::kClickX)), ToInteger(e.game.control(ca::kClickY))};
  if (kAllItemsBox.Contains(p.x, p.y)) return {PageInput::Kind::kFlipMode};
  for (int k = 1; k <= kBoxRows; ++k) {
    if (p.y < 54 * k + 8 || p.y > 54 * k + 44) continue;
    if (p.x >= 19 && p.x <= 152) return {PageInput::Kind::kChoice, k};
    if (p.x >= 339 && p.x <= 472) return {PageInput::Kind::kChoice, k + kBoxRows};
  }
  return {};
}

}  // namespace

void EditCarryEffects(ItemEditor& editor) {
  for (;;) {
    // Every change starts the page again with the all-items mode off.
    bool all_items = false;
    PageInput input;
    while (input.kind != PageInput::Kind::kChoice) {
      DrawPage(editor, all_items);
      do {
        input = ReadPageInput(editor);
      } while (input.kind == PageInput::Kind::kNothing);
      if (input.kind == PageInput::Kind::kBack) return;
      if (input.kind == PageInput::Kind::kFlipMode) all_items = !all_items;
    }
    if (input.choice == kBackChoice) return;
    const int bit = input.choice - 1;
    if (!all_items) {
      const bool set = (editor.Get(item::kCarryEffects) >> bit & 1) != 0;
      StoreCarryBit(editor.items(), editor.current_item, bit, !set);
      continue;
    }
    const int shown = AskShownDigit(editor);
    const bool stored = (shown == 1) != CarryBitInverted(static_cast<CarryEffect>(bit));
    for (int item = kBrokenItem; item <= kLastAllItemsItem; ++item) {
      StoreCarryBit(editor.items(), item, bit, stored);
    }
  }
}

}  // namespace tavro
