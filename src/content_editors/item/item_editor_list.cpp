// The item editor's list of items 1-360: choosing the item to edit, the page of its copy,
// delete and insert, and the click-only pick of an item on the list pages.
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/list_pages.hpp"
#include "content_editors/item/item_editor_pages.hpp"
#include "content_editors/list_page_boxes.hpp"

namespace tavro {

namespace {

void DrawBox(ItemEditor& e, const ClickBox& box) { DrawFramedBox(e.screen(), box); }

// The item lists take "取り消し" for a click anywhere left of the box's right edge, the
// column of pixels left of the box too; the monster list's copy takes only the box.
constexpr ClickBox kItemListCancelClick{0, 384, 85, 425};

// The list page of the editor's list page, with the prompt rows and their band cleared.
void ShowItemListPage(ItemEditor& e) {
  e.game.control(ca::kListPage) = static_cast<Number>(e.list_page);
  IHYOJI(e.game);
  ClearItemPrompt(e);
}

// The typed choice: no way back and no paging.
void ChooseItemByNumber(ItemEditor& e) {
  for (;;) {
    SayAt(e, 19, 23, item_colour::kField, "Input 1 - 360");
    SayAt(e, 11, 22, item_colour::kQuestion, "何番のアイテムを選択しますか ?  ");
    if (const auto item = ReadTypedEntry(e.game).WholeWithin(kBrokenItem, kLastItem)) {
      e.current_item = *item;
      e.screen().SetTextColour(item_colour::kField);
      return;
    }
  }
}

void AskForItemDeletion(ItemEditor& e) {
  ClearItemPrompt(e);
  SayAt(e, 23, 21, item_colour::kQuestion, "本当に削除してかまいませんか ?");
  if (AskYesOrNo(e.game, YesNoKeys::kLettersSignsAndDigits)) DeleteItem(e.tables(), e.current_item);
}

// Item 360 falls off the end of the list.
void AskForItemInsertion(ItemEditor& e) {
  ClearItemPrompt(e);
  SayAt(e, 15, 21, item_colour::kQuestion, "３６０番のアイテムが削除されてもかまいませんか ?");
  if (AskYesOrNo(e.game, YesNoKeys::kLettersSignsAndDigits)) InsertItem(e.tables(), e.current_item);
}

// The target may be any item, the broken item and the item itself included.
void CopyItemRecord(ItemEditor& e) {
  const auto target = PickItemOnListPages(e, ListBack::kCancel, 15, [&e] {
    SayAt(e, 13, 22, item_colour::kQuestion, "何番のアイテムのところにコピーしますか ?");
  });
  if (target) CopyItem(e.tables(), e.current_item, *target);
}

enum class DataChoice { kBack, kCopy, kDelete, kInsert };

}  // namespace

std::optional<int> PickItemOnListPages(ItemEditor& editor, ListBack back, int hint_column,
                                       const std::function<void()>& print_prompt) {
  const ClickBox back_box = back == ListBack::kBack ? kListBackBox : kListCancelBox;
  const ClickBox back_click = back == ListBack::kBack ? kListBackBox : kItemListCancelClick;
  for (;;) {
    ShowItemListPage(editor);
    DrawBox(editor, back_box);
    if (back == ListBack::kBack) {
      SayAt(editor, 4, 22, item_colour::kField, "戻る");
    } else {
      SayAt(editor, 2, 22, item_colour::kField, "取り消し");
    }
    DrawBox(editor, kListNextPageBox);
    SayAt(editor, 56, 22, item_colour::kField, "次のページを見る");
    SayAt(editor, hint_column, 23, item_colour::kField, "（キーボード入力はできません）");
    print_prompt();
    for (;;) {
      WaitKeyOrClick(editor.game, WaitFor::kClickOnly);
      const ClickPoint p{ToInteger(editor.game.control(ca::kClickX)),
                         ToInteger(editor.game.control(ca::kClickY))};
      if (back_click.Contains(p.x, p.y)) return std::nullopt;
      if (kListNextPageBox.Contains(p.x, p.y)) {
        editor.list_page = (editor.list_page + 1) % kListPageCount;
        break;
      }
      if (const auto entry = ListEntryAt(p.x, p.y)) return kListPageEntries * editor.list_page + *entry + 1;
    }
  }
}

bool ChooseItem(ItemEditor& editor) {
  if (editor.entry_by_key) {
    ShowItemListPage(editor);
    ChooseItemByNumber(editor);
    return true;
  }
  const auto item = PickItemOnListPages(editor, ListBack::kBack, 19, [&editor] {
    SayAt(editor, 19, 22, item_colour::kQuestion, "何番のアイテムを選択しますか ?");
  });
  if (!item) return false;
  editor.current_item = *item;
  return true;
}

void ItemDataCopy(ItemEditor& editor) {
  auto& screen = editor.screen();
  screen.Clear();
  DrawItemSheet(editor);
  screen.FillBox(99, 360, 632, 430, item_colour::kBlack);
  for (int row = 20; row <= 23; ++row) PrintBlanksAt(screen, 0, row, 79);
  SayAt(editor, 31, 21, item_colour::kQuestion, "どれにしますか ?    ");
  for (const ClickBox& box : {ClickBox{98, 396, 322, 413}, ClickBox{354, 396, 546, 413},
                               ClickBox{98, 414, 322, 431}, ClickBox{354, 414, 546, 431}}) {
    DrawBox(editor, box);
  }
  SayAt(editor, 11, 22, item_colour::kField, "1 アイテムデータをコピーする    2 このアイテムを削除する");
  SayAt(editor, 11, 23, item_colour::kField, "3 新規アイテムを挿入する        0   戻る");
  const auto choice = static_cast<DataChoice>(
      WaitForAnswer(
          editor.game,
          [](int x, int y) -> std::optional<int> {
            if (y < 396 || x < 98 || x > 546 || (x > 322 && x < 354)) return std::nullopt;
            if (x >= 354) return static_cast<int>(y >= 414 ? DataChoice::kBack : DataChoice::kDelete);
            return static_cast<int>(y >= 414 ? DataChoice::kInsert : DataChoice::kCopy);
          },
          [](const std::string& key) -> std::optional<int> {
            if (key == "0" || key == "O" || key == "o") return static_cast<int>(DataChoice::kBack);
            if (key == "1") return static_cast<int>(DataChoice::kCopy);
            if (key == "2") return static_cast<int>(DataChoice::kDelete);
            if (key == "3") return static_cast<int>(DataChoice::kInsert);
            return std::nullopt;
          })
          .value);
  switch (choice) {
    case DataChoice::kCopy: CopyItemRecord(editor); break;
    case DataChoice::kDelete: AskForItemDeletion(editor); break;
    case DataChoice::kInsert: AskForItemInsertion(editor); break;
    case DataChoice::kBack: break;
  }
}

}  // namespace tavro
