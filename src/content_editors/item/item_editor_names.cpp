// An item's names, type, sale price and initial shop stock.
#include <array>
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/typed_reply.hpp"
#include "content_editors/item/item_editor_pages.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kHighestPrice = 50000000;
constexpr int kHighestStock = 999;
constexpr int kUnlimitedStock = 9999;
constexpr int kWordBytes = 10;

// The type page: choice 1-10 in two rows of five boxes, and the type each stands for.
constexpr std::array<int, 10> kTypeOfChoice = {
    item_type::kWeapon,    item_type::kArmour,    item_type::kHelmet,      item_type::kShield,
    item_type::kGauntlets, item_type::kShoes,     item_type::kAccessory,   item_type::kCarried,
    item_type::kLargeWeapon, item_type::kLargeShield};

// Maps a click to a type choice: each of the five columns k spans 112k-46 to 112k+46, and a y of
// 413 or less is the top row (k), while any y beyond it is the bottom row (k+5). For example,
// x=224, y=400 gives 2 and x=224, y=420 gives 7. Clicks in the 19-pixel gaps between columns
// return nothing.
std::optional<int> TypeChoiceAt(int x, int y) {
  if (x < 66 || x > 606 || y < 396) return std::nullopt;
  for (int k = 1; k <= 5; ++k) {
    if (x >= 112 * k - 46 && x <= 112 * k + 46) return y <= 413 ? k : k + 5;
  }
  return std::nullopt;
}

}  // namespace

void EditItemName(ItemEditor& editor) {
  // The reference points straight into the name table, so assigning it below changes the item's
  // stored name. The field code, minus one, picks which of the item's names is edited.
  std::string& name = editor.tables().item_names.At(editor.current_item, editor.field_code - 1);
  std::string entered;
  for (;;) {
    ClearItemPrompt(editor);
    SayAt(editor, 19, 23, item_colour::kField, "１６字（全角８字）以内");
    SayAt(editor, 11, 21, item_colour::kQuestion, "新しい名称は ?   ");
    // EnteredName limits the typed reply to kItemNameBytes, the sixteen-byte bound shown in the
    // hint above.
    entered = EnteredName(ReadTypedReply(editor.game), kItemNameBytes);
    if (!entered.empty()) break;
    // An empty entry keeps the name there is; an item without one must be given one.
    if (!name.empty()) return;
  }
  name = entered;
  // Renaming the unidentified name of the item that holds the shoes term also renames that game
  // term, but only while the item list carries the shoes-term marker.
  if (editor.field_code == item_code::kUnidentifiedName && editor.current_item == kShoesTermItem &&
      CarriesShoesTermMarker(editor.items())) {
    editor.game.state.terms[term::kShoes] = entered;
  }
}

void EditItemType(ItemEditor& editor) {
  const auto& terms = editor.game.state.terms;
  auto& screen = editor.screen();
  ClearItemPrompt(editor);
  SayAt(editor, 19, 21, item_colour::kQuestion, "どれにしますか ?");
  screen.SetTextColour(item_colour::kField);
  for (int k = 1; k <= 5; ++k) {
    DrawFramedBox(screen, 112 * k - 46, 396, 112 * k + 46, 413);
    DrawFramedBox(screen, 112 * k - 46, 414, 112 * k + 46, 431);
    // The top-row labels take terms 6 to 10 in order. The bottom-row labels below take terms 13,
    // 11 and 12, then terms 6 and 9 marked as large, in the same order as kTypeOfChoice.
    PrintAt(screen, 14 * k - 7, 22, std::to_string(k) + " " + CutName(terms[static_cast<std::size_t>(k + 5)], kWordBytes));
  }
  PrintAt(screen, 7, 23, "6 " + CutName(terms[13], kWordBytes));
  PrintAt(screen, 21, 23, "7 " + CutName(terms[11], kWordBytes));
  PrintAt(screen, 35, 23, "8 " + CutName(terms[12], kWordBytes));
  PrintAt(screen, 49, 23, "9 " + CutName(terms[6], kWordBytes) + "（大型）");
  PrintAt(screen, 63, 23, "A " + CutName(terms[9], kWordBytes) + "（大型）");
  // A click is read through TypeChoiceAt and a key through DigitOrLetterKey with a limit of 10, so
  // both ways yield a choice from 1 to 10.
  const int choice = WaitForAnswer(editor.game, TypeChoiceAt, [](const std::string& key) {
                       return DigitOrLetterKey(key, 10);
                     }).value;
  // The choice is shifted to a zero-based index, so choice 9 stores item_type::kLargeWeapon.
  editor.Set(item::kType, kTypeOfChoice[static_cast<std::size_t>(choice - 1)]);
}

void EditItemPrice(ItemEditor& editor) {
  for (;;) {
    ClearItemPrompt(editor);
    SayAt(editor, 23, 23, item_colour::kField, "0 - 50000000");
    SayAt(editor, 19, 21, item_colour::kQuestion, "販売価格はいくらですか ?  ");
    // Read in double precision: every price up to 50,000,000 keeps all its digits.
    if (const auto price = ReadTypedEntry(editor.game).WholeWithin(0, kHighestPrice)) {
      SetItemPrice(editor.items(), editor.current_item, *price);
      return;
    }
  }
}

void EditInitialStock(ItemEditor& editor) {
  for (;;) {
    ClearItemPrompt(editor);
    SayAt(editor, 17, 23, item_colour::kField, "Input 0 - 999      無制限の場合は 9999");
    SayAt(editor, 15, 21, item_colour::kQuestion, "ゲーム開始時の商店の在庫はいくつにしますか ?  ");
    const TypedEntry entry = ReadTypedEntry(editor.game);
    // 9999 is tried first as a one-value range, then 0-999. An entry such as 1000 passes neither
    // check and the question is asked again.
    auto stock = entry.WholeWithin(kUnlimitedStock, kUnlimitedStock);
    if (!stock) stock = entry.WholeWithin(0, kHighestStock);
    if (!stock) continue;
    // The game in progress starts again from the new stock.
    editor.tables().initial_shop_stock.Cell(editor.current_item) = static_cast<Number>(*stock);
    editor.tables().shop_stock.At(editor.current_item) = static_cast<Number>(*stock);
    return;
  }
}

}  // namespace tavro
