// An item's plain properties: a weapon's range, the weight, the curse, the acquisition
// difficulty and the protections against the fifteen monster kinds.
#include <string>

#include "common/grid_text.hpp"
#include "content_editors/item/item_editor_pages.hpp"

namespace tavro {

void ToggleItemRange(ItemEditor& editor) {
  // Only weapons have a range; for any other type the field changes nothing.
  if (!WeaponType(editor.Type())) return;
  editor.Set(item::kFarReach, FlippedSwitch(editor.Get(item::kFarReach)));
}

void ToggleItemCurse(ItemEditor& editor) {
  editor.Set(item::kCursed, FlippedSwitch(editor.Get(item::kCursed)));
}

void EditItemWeight(ItemEditor& editor) {
  int weight = 0;
  if (editor.entry_by_key) {
    for (;;) {
      ClearItemPrompt(editor);
      SayAt(editor, 19, 23, item_colour::kField, "Input 0 - 99");
      SayAt(editor, 11, 21, item_colour::kQuestion, "重量はいくらですか ?  ");
      if (const auto typed = ReadTypedEntry(editor.game).WholeWithin(0, 99)) {
        weight = *typed;
        break;
      }
    }
  } else {
    editor.screen().Clear();
    SayAt(editor, 17, 7, item_colour::kQuestion, "重量はいくらですか ?");
    SayAt(editor, 17, 8, item_colour::kField, "（キーボード入力はできません）");
    SayAt(editor, 19, 9, item_colour::kField, "現在は " + PlainNumberText(editor.Get(item::kWeight)));
    weight = ChooseWholeNumber(editor.game, 0, 99);
  }
  editor.Set(item::kWeight, weight);
}

void EditItemDifficulty(ItemEditor& editor) {
  ClearItemPrompt(editor);
  SayAt(editor, 13, 21, item_colour::kQuestion, "入手難易度はどのくらいですか ?");
  SayAt(editor, 50, 21, item_colour::kField,
        "現在は" + std::to_string(editor.Get(item::kAcquisitionDifficulty)));
  DrawDigitBoxRow(editor, 0, 9);
  const int difficulty =
      WaitForAnswer(
          editor.game, [](int x, int y) { return DigitBoxAt(x, y, 0, 9); },
          [](const std::string& key) { return DigitKey(key, 0, 9); })
          .value;
  editor.Set(item::kAcquisitionDifficulty, difficulty);
}

void ToggleItemKindProtection(ItemEditor& editor) {
  const int kind = editor.field_code - item_code::kFirstKind;
  // Any digit but 0 counts as protection and becomes 0.
  SetProtectsAgainstKind(editor.items(), editor.current_item, kind,
                         !ProtectsAgainstKind(editor.items(), editor.current_item, kind));
}

}  // namespace tavro
