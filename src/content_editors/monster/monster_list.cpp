// The monster list pages of the monster editor: choosing the monster to edit, and the
// click-only pick that the copy and the companion field share.
#include "content_editors/monster/monster_list.hpp"

#include <string>

#include "common/click_box.hpp"
#include "common/grid_text.hpp"
#include "common/list_pages.hpp"
#include "common/wait.hpp"
#include "content_editors/list_page_boxes.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "scenario/control_array.hpp"

namespace tavro {

namespace {

ClickBox BackBoxOf(PickMode mode) { return mode == PickMode::kCopyTarget ? kListCancelBox : kListBackBox; }

// The page of MonsterListPage, with the mode's back box and the next page box below it.
void ShowMonsterListPage(MonsterEditor& editor, PickMode mode) {
  auto& screen = editor.screen();
  editor.game.control(ca::kListPage) = static_cast<Number>(editor.monster_list_page);
  MHYOJI(editor.game);
  screen.FillBox(0, kListPageBottom + 1, platform::Screen::kWidth - 1, platform::Screen::kHeight - 1,
                 kBlackFill);
  for (int row = 20; row <= 23; ++row) PrintBlanksAt(screen, 0, row, 79);
  const ClickBox back = BackBoxOf(mode);
  DrawChoiceBox(editor, back);
  if (mode == PickMode::kCopyTarget) {
    PrintInColour(editor, 2, 22, kSheetColour, "取り消し");
  } else {
    PrintInColour(editor, 4, 22, kSheetColour, "戻る");
  }
  DrawChoiceBox(editor, kListNextPageBox);
  PrintAt(screen, 56, 22, "次のページを見る");
}

// How one pick ended: a monster clicked (its row), the next page turned, or the back box.
struct ListPick {
  enum class Outcome { kPicked, kNextPage, kBack };
  Outcome outcome;
  int row = 0;
};

// Takes one click on the drawn page; keys are read and dropped.
ListPick PickMonsterOnListPage(MonsterEditor& editor, PickMode mode) {
  PrintInColour(editor, 24, 23, kSheetColour, "（キーボード入力はできません）");
  for (;;) {
    WaitKeyOrClick(editor.game, WaitFor::kClickOnly);
    const ClickPoint p = LastClick(editor);
    if (BackBoxOf(mode).Contains(p.x, p.y)) return {ListPick::Outcome::kBack};
    if (kListNextPageBox.Contains(p.x, p.y)) {
      editor.monster_list_page = (editor.monster_list_page + 1) % kListPageCount;
      return {ListPick::Outcome::kNextPage};
    }
    // A name's cell is its column's frame; the number left of it picks nothing.
    if (const auto k = ListEntryAt(p.x, p.y)) {
      return {ListPick::Outcome::kPicked, editor.monster_list_page * kListPageEntries + *k};
    }
  }
}

}  // namespace

std::optional<int> PickMonsterOnListPages(MonsterEditor& editor, PickMode mode,
                                          const std::function<void()>& print_texts) {
  for (;;) {
    ShowMonsterListPage(editor, mode);
    print_texts();
    const ListPick pick = PickMonsterOnListPage(editor, mode);
    if (pick.outcome == ListPick::Outcome::kBack) return std::nullopt;
    if (pick.outcome == ListPick::Outcome::kPicked) return pick.row;
  }
}

bool ChooseMonsterFromList(MonsterEditor& editor) {
  const auto row = PickMonsterOnListPages(editor, PickMode::kChooseMonster, [&editor] {
    PrintInColour(editor, 19, 22, kPromptColour, "どのモンスターを選択しますか ?");
  });
  if (!row) return false;
  editor.current_monster = *row;
  editor.screen().SetTextColour(kSheetColour);
  return true;
}

}  // namespace tavro
