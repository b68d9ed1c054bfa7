// Who may equip an item: each class slot, the alignments, the sexes and each race, and what
// befalls a character of an excluded alignment, sex or race who equips it anyway.
#include <initializer_list>
#include <string>
#include <utility>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/item/item_editor_pages.hpp"

namespace tavro {

namespace {

// The bits of the tens digit of column 16 that say what an excluded wearer meets.
enum class OutcomeBit { kAlignment = 0, kSex = 1, kRace = 2 };

std::string OutcomeWord(bool curses) { return curses ? "装備で呪" : "装備不可"; }

void DrawBoxes(ItemEditor& e, int y1, int y2, std::initializer_list<std::pair<int, int>> spans) {
  for (const auto& [x1, x2] : spans) DrawFramedBox(e.screen(), x1, y1, x2, y2);
}

// The outcome question: choice 1 "装備不可", 2 "呪われる". The alignment bit is stored the other
// way round from the sex and race bits (1 refuses there), as stored scenarios have it.
void AskOutcome(ItemEditor& e, const char* question, OutcomeBit bit) {
  ClearItemPrompt(e);
  SayAt(e, 4, 21, item_colour::kQuestion, question);
  DrawBoxes(e, 396, 413, {{80, 176}, {208, 304}});
  SayAt(e, 8, 22, item_colour::kField, "1   装備不可    2   呪われる");
  const int choice = WaitForAnswer(
                         e.game,
                         [](int x, int y) -> std::optional<int> {
                           // The row below the boxes counts too.
                           if (x < 80 || x > 304 || y < 396) return std::nullopt;
                           return x <= 191 ? 1 : 2;
                         },
                         [](const std::string& key) { return DigitKey(key, 1, 2); })
                         .value;
  const bool curses = choice == 2;
  const int mask = 1 << static_cast<int>(bit);
  const bool set = bit == OutcomeBit::kAlignment ? !curses : curses;
  // Three bits make the digit; a file's 8 or 9 keeps only them, so the digit never overflows.
  const int outcome = e.Get(item::kEquipRestrictionOutcome) & 7;
  e.Set(item::kEquipRestrictionOutcome, set ? (outcome | mask) : (outcome & ~mask));
}

}  // namespace

void ToggleClassEquip(ItemEditor& editor) {
  const int slot = editor.field_code - item_code::kFirstClass;
  const int digit = ClassEquipDigit(editor.items(), editor.current_item, slot);
  SetClassBarredFromItem(editor.items(), editor.current_item, slot, FlippedSwitch(digit) == 1);
}

void EditAlignmentRestriction(ItemEditor& editor) {
  ClearItemPrompt(editor);
  SayAt(editor, 4, 21, item_colour::kQuestion, "装備可能な性格は ?");
  DrawBoxes(editor, 396, 413, {{80, 176}, {208, 304}, {336, 432}, {464, 560}});
  DrawBoxes(editor, 414, 431, {{80, 208}, {256, 384}, {432, 560}});
  SayAt(editor, 8, 22, item_colour::kField, "1   制限なし    2   善のみ      3   中立のみ   4    悪のみ");
  SayAt(editor, 8, 23, item_colour::kField, "5   善と中立のみ      6   悪と中立のみ      7   善と悪のみ");
  static const char* const kCurrent[] = {"制限なし",     "善以外",       "中立以外",  "悪以外",
                                         "善と中立以外", "悪と中立以外", "善と悪以外"};
  std::string current = "現在は";
  // A restriction beyond the table, below it as well as above (only a file holds one),
  // shows nothing.
  if (const int code = editor.Get(item::kAlignmentRestriction); code >= 0 && code <= 6) {
    const int outcome = editor.Get(item::kEquipRestrictionOutcome);
    current += std::string(kCurrent[code]) + (code == 0 ? "" : OutcomeWord((outcome & 1) == 0));
  }
  SayAt(editor, 34, 21, item_colour::kField, current);
  // The click areas are not the drawn boxes.
  const int choice = WaitForAnswer(
                         editor.game,
                         [](int x, int y) -> std::optional<int> {
                           if (x < 104 || x > 536 || y < 396) return std::nullopt;
                           if (y <= 413) {
                             static constexpr std::pair<int, int> kUpper[] = {
                                 {104, 200}, {216, 312}, {328, 424}, {440, 536}};
                             for (int i = 0; i < 4; ++i) {
                               if (x >= kUpper[i].first && x <= kUpper[i].second) return i + 1;
                             }
                             return std::nullopt;
                           }
                           static constexpr std::pair<int, int> kLower[] = {{104, 232}, {256, 384}, {408, 536}};
                           for (int i = 0; i < 3; ++i) {
                             if (x >= kLower[i].first && x <= kLower[i].second) return i + 5;
                           }
                           return std::nullopt;
                         },
                         [](const std::string& key) { return DigitKey(key, 1, 7); })
                         .value;
  editor.Set(item::kAlignmentRestriction, choice - 1);
  if (choice == 1) return;
  AskOutcome(editor, "装備可能でない性格のキャラクターが装備した場合は ?", OutcomeBit::kAlignment);
}

void EditSexRestriction(ItemEditor& editor) {
  ClearItemPrompt(editor);
  SayAt(editor, 4, 21, item_colour::kQuestion, "使用可能な性別は ?");
  DrawBoxes(editor, 396, 413, {{80, 176}, {208, 304}, {336, 432}});
  SayAt(editor, 8, 22, item_colour::kField, "1   制限なし    2   男性のみ    3   女性のみ");
  static const char* const kCurrent[] = {"制限なし", "男性以外", "女性以外"};
  std::string current = "現在は";
  if (const int code = editor.Get(item::kSexRestriction); code >= 0 && code <= 2) {
    const int outcome = editor.Get(item::kEquipRestrictionOutcome);
    current += std::string(kCurrent[code]) + (code == 0 ? "" : OutcomeWord((outcome & 2) != 0));
  }
  SayAt(editor, 34, 21, item_colour::kField, current);
  const int choice = WaitForAnswer(
                         editor.game,
                         [](int x, int y) -> std::optional<int> {
                           if (x < 80 || x > 432 || y < 396 || y > 413) return std::nullopt;
                           if (x <= 189) return 1;
                           if (x >= 191 && x <= 319) return 2;
                           if (x >= 321) return 3;
                           return std::nullopt;
                         },
                         [](const std::string& key) { return DigitKey(key, 1, 3); })
                         .value;
  editor.Set(item::kSexRestriction, choice - 1);
  if (choice == 1) return;
  AskOutcome(editor, "装備可能でない性別のキャラクターが装備した場合は ?", OutcomeBit::kSex);
}

void ToggleRaceEquip(ItemEditor& editor) {
  const int race = editor.field_code - item_code::kFirstRace;
  const int bits = editor.Get(item::kRaceEquipBits);
  const int bit = 1 << race;
  if ((bits & bit) != 0) {
    editor.Set(item::kRaceEquipBits, bits - bit);
    return;
  }
  editor.Set(item::kRaceEquipBits, bits + bit);
  // One answer serves every race that may not equip the item.
  AskOutcome(editor, "装備可能でない種族のキャラクターが装備した場合は ?", OutcomeBit::kRace);
}

}  // namespace tavro
