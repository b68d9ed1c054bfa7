// The change menu of one spell: which fields can be changed, and the hand-over to their
// editors. Every editor comes back here while the menu is open.
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/spell/spell_editor_screens.hpp"

namespace tavro {

namespace {

// Item numbers match the printed labels, and the key A stands for item 10.
constexpr int kBackItem = 0;
constexpr int kLineageItem = 8;
constexpr int kCostItem = 9;
constexpr int kOrderItem = 10;
// The back box sits just above the two rows of item boxes.
constexpr ClickBox kBackBox{401, 378, 639, 395};

// Items 1-5 stand in the top row of boxes, items 6-10 in the bottom row.
void DrawItemBox(platform::Screen& screen, int item) {
  // k is the column, 1-5. Item 8 gives k 3 on the bottom row, a box from x 273 to 383 and from y
  // 414 to 431.
  const int k = (item - 1) % 5 + 1;
  const int top = item <= 5 ? 396 : 414;
  DrawFramedBox(screen, 128 * k - 111, top, 128 * k - 1, top + 17);
}

}  // namespace

SpellPlace SpellEditor::ShowSpellChangeMenu() {
  ClearSpellPromptBand();
  // The list stays in its compact form while this menu is open, and only the back item turns that
  // off again.
  state_.compact_list = true;
  screen().FillBox(0, 18, 165, 377, 0);
  for (int n = state_.page_first_spell; n <= state_.page_last_spell; ++n) {
    const bool in_use = spells().Get(n, spell::kInUse) == 1;
    Say(0, ListRow(n), in_use ? kFieldText : kLockedText, NumberField(n, 2));
    screen().DrawText(20, 18 * ((n - 1) % 20) + 18, 1, 1, in_use ? kFieldDrawing : kLockedDrawing,
                      game_.state.tables.spell_names.At(n));
  }
  Say(2, 21, 5, "No " + PlainNumberText(Spell()));
  Say(22, 21, kQuestionText, "どれを変更しますか ?");

  const bool in_use = spells().Get(Spell(), spell::kInUse) == 1;
  const bool lineages_off = settings().Get(setting::kSpellLineages) == 0;
  const int payment = settings().Get(setting::kSpellPayment);

  DrawItemBox(screen(), 1);
  Say(1, 22, kFieldText, "1 使用不使用");
  if (in_use) {
    for (int item = 2; item <= 7; ++item) DrawItemBox(screen(), item);
  } else {
    screen().SetTextColour(kLockedText);
  }
  PrintAt(screen(), 17, 22, "2 名称          3 呪文レベル    4 効果          5 習得率");
  PrintAt(screen(), 1, 23, "6 記憶          7 制限");
  if (lineages_off || !in_use) {
    screen().SetTextColour(kLockedText);
  } else {
    DrawItemBox(screen(), kLineageItem);
  }
  PrintAt(screen(), 33, 23, "8 系統");
  // The cost box stands only for spell points (2), while only charges per level (1) refuse
  // the item: a value from a file that is neither leaves the item open without its box.
  if (payment == 2 && in_use) {
    screen().SetTextColour(kFieldText);
    DrawItemBox(screen(), kCostItem);
  } else {
    screen().SetTextColour(kLockedText);
  }
  PrintAt(screen(), 49, 23, "9 必要ＭＰ");
  // The order item is drawn and accepted whether or not the spell is in use.
  DrawItemBox(screen(), kOrderItem);
  Say(65, 23, kFieldText, "A 登録順の変更");
  DrawFramedBox(screen(), kBackBox);
  PrintAt(screen(), 49, 21, "0   戻る");

  for (;;) {
    const WaitOutcome outcome = WaitKeyOrClick(game_);
    int item = -1;
    if (outcome.click) {
      state_.input_by_key = false;
      const int x = ToInteger(game_.control(ca::kClickX));
      const int y = ToInteger(game_.control(ca::kClickY));
      if (kBackBox.Contains(x, y)) {
        item = kBackItem;
      } else if (y >= 396 && x >= 17 && x <= 639) {
        for (int k = 1; k <= 5; ++k) {
          // A click picks column k when 128k - 112 < x < 128k, so x 300 gives k 3, and the rows
          // split at y 413. An x from 384 to 400 falls between columns and picks nothing.
          if (128 * k - 112 < x && x < 128 * k) item = y <= 413 ? k : k + 5;
        }
      }
    } else {
      state_.input_by_key = true;
      if (outcome.key == "0") {
        item = kBackItem;
      } else if (outcome.key == "A" || outcome.key == "a") {
        item = kOrderItem;
      } else if (KeyValue(outcome.key) >= 1) {
        // Digit keys give their own item number, and the refusals below then drop items that are
        // locked.
        item = KeyValue(outcome.key);
      }
    }
    if (item < 0) continue;
    // A refused item keeps the menu waiting instead of returning.
    if (item >= 2 && item <= 9 && !in_use) continue;
    if (item == kLineageItem && lineages_off) continue;
    if (item == kCostItem && payment == 1) continue;

    switch (item) {
      // Going back ends the compact list and has the rows redrawn in full.
      case kBackItem:
        state_.compact_list = false;
        return SpellPlace::kRedrawRows;
      case 1: return ToggleSpellUse();
      case 2: return EditSpellName();
      case 3: return EditSpellLevel();
      case 4: return ChooseSpellEffect();
      case 5: return EditSpellLearnRate();
      case 6: return EditSpellMemory();
      case 7: return ChooseSpellRestriction();
      case kLineageItem: return ChooseSpellLineage();
      case kCostItem: return EnterSpellPointCost();
      // Item 10, from the A key or its box, lands here.
      default: return MoveSpellInOrder();
    }
  }
}

}  // namespace tavro
