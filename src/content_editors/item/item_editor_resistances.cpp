// An item's resistances to six kinds of harm: the switch of each kind and its page of breath,
// spell, gaze and special-attack values, for the current item or for items 1-120 at once.
#include <optional>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/number_chooser.hpp"
#include "content_editors/item/item_editor_pages.hpp"

namespace tavro {

namespace {

// The fields of one kind of harm; a kind without a value leaves it empty.
struct ResistanceKind {
  // The kind's name, used in the page title and in every question.
  const char* word;
  ItemField switch_field;
  // Each optional field that is empty makes its choice greyed on the page, through Offered.
  std::optional<ItemField> breath_chance;
  std::optional<ItemField> spell_chance;
  std::optional<ItemField> spell_amount;
  std::optional<ItemField> amount_sign;
  std::optional<ItemField> gaze_nullify;
  std::optional<ItemField> nullify_scope;
  std::optional<ItemField> melee_nullify;
};

// The code must be one of the six resistance field codes. Its distance from
// item_code::kFirstResistance indexes the entries in the order fire, cold, poison, petrify, drain
// and paralysis.
const ResistanceKind& KindOf(int code) {
  using namespace item;
  static const ResistanceKind kKinds[] = {
      {"火炎", kFireResistance, kFireBreathChance, kFireSpellChance, kFireSpellReduction, kFireSpellRaises,
       std::nullopt, std::nullopt, std::nullopt},
      {"吹雪", kColdResistance, kColdBreathChance, kColdSpellChance, kColdSpellReduction, kColdSpellRaises,
       std::nullopt, std::nullopt, std::nullopt},
      {"毒", kPoisonResistance, kPoisonBreathChance, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, kPoisonMeleeNullify},
      {"石化", kPetrifyResistance, kPetrifyBreathChance, std::nullopt, std::nullopt, std::nullopt,
       kPetrifySpellNullify, kPetrifyNullifyScope, kPetrifyMeleeNullify},
      {"ＤＲＡＩＮ", kDrainResistance, kDrainBreathChance, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt, kDrainMeleeNullify},
      {"麻痺", kParalysisResistance, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       kParalysisSpellNullify, kParalysisNullifyScope, kParalysisMeleeNullify},
  };
  return kKinds[code - item_code::kFirstResistance];
}

// Each value is both the digit key and the box of that choice. Back is drawn in the seventh,
// lowest box.
enum Choice { kBack = 0, kBreathChance = 1, kBreathAmount = 2, kSpellOrGaze = 3, kSpellAmount = 4,
              kMelee = 5, kCarryEffects = 6 };

// The breath amount is offered wherever a breath chance exists, even though it is stored in the
// single shared field item::kBreathReduction. For paralysis, choices 1 and 2 are therefore both
// greyed. Back and the carry-effect page are always offered.
bool Offered(const ResistanceKind& kind, int choice) {
  switch (choice) {
    case kBreathChance:
    case kBreathAmount: return kind.breath_chance.has_value();
    case kSpellOrGaze: return kind.spell_chance.has_value() || kind.gaze_nullify.has_value();
    case kSpellAmount: return kind.spell_amount.has_value();
    case kMelee: return kind.melee_nullify.has_value();
    default: return true;
  }
}

// Writes a value into the current item, or into every item from first to 120.
void Store(ItemEditor& e, ItemField field, int value, bool all_items, int first = kBrokenItem) {
  if (!all_items) {
    e.Set(field, value);
    return;
  }
  // In all-items mode the value is written through the item table for every item from first to
  // kLastAllItemsItem, not only the current one.
  for (int item = first; item <= kLastAllItemsItem; ++item) e.items().Set(item, field, value);
}

// The typed form of the pages whose line stands on their own row: "Input  1 - 100" at column
// 29 and the number at column 62, asked again until it lies in 1-100.
int TypePercent(ItemEditor& e, int row) {
  for (;;) {
    PrintAt(e.screen(), 29, row, "Input  1 - 100");
    e.screen().Locate(62, row);
    if (const auto value = ReadTypedEntry(e.game).WholeWithin(1, 100)) return *value;
  }
}

void DrawPage(ItemEditor& e, const ResistanceKind& kind, int code) {
  e.screen().Clear();
  SayAt(e, 4, 0, item_colour::kField, std::string(kind.word) + "レジスト");
  SayAt(e, 30, 1, item_colour::kQuestion, "どれを変更しますか ?");
  // Fire, cold, poison and drain label choice 3 as a damage-reduction chance. Petrify and
  // paralysis label it as a spell and gaze nullification chance. Poison and drain have neither
  // field, so their choice 3 is greyed anyway.
  const bool spell_kind = code == item_code::kFire || code == item_code::kCold || code == item_code::kPoison ||
                          code == item_code::kDrain;
  const char* const labels[] = {"0              戻る",
                                "1   ブレスのダメージ減少確率",
                                "2   ブレスのダメージの減少度",
                                spell_kind ? "3   呪文のダメージ減少確率" : "3   呪文およびゲイズの無効化確率",
                                "4   呪文のダメージの減少度",
                                "5   直接攻撃時の特殊攻撃無効化率",
                                "6   装備状況による効果の有無"};
  for (int choice = 1; choice <= 7; ++choice) {
    // With choice running 1-7, choice 7 maps to c=0, so back sits on the last row. The row is
    // 1+3*choice, and the box spans 54*choice+8 to 54*choice+46. For choice 7 that is row 22 and y
    // 386-424, which AskChoice tests against.
    const int c = choice % 7;  // choices 1-6, then 0 on the last row
    const int row = 1 + 3 * choice;
    const bool offered = Offered(kind, c);
    if (offered) DrawFramedBox(e.screen(), 180, 54 * choice + 8, 460, 54 * choice + 46);
    SayAt(e, 21, row, offered ? item_colour::kField : item_colour::kGreyed, labels[c]);
    // Back and the carry-effect choice show no current value.
    if (!offered || c == kBack || c == kCarryEffects) continue;
    int value = 0;
    switch (c) {
      case kBreathChance: value = e.Get(*kind.breath_chance); break;
      case kBreathAmount: value = e.Get(item::kBreathReduction); break;
      case kSpellOrGaze: value = e.Get(kind.spell_chance ? *kind.spell_chance : *kind.gaze_nullify); break;
      case kSpellAmount: value = e.Get(*kind.spell_amount); break;
      case kMelee: value = e.Get(*kind.melee_nullify); break;
      default: break;
    }
    PrintAt(e.screen(), 64, row, "現在は " + NumberField(value, 3) + " %");
    // A negative amount: its sign over the first of the three number places.
    if (c == kSpellAmount && e.Get(*kind.amount_sign) != 0) PrintAt(e.screen(), 71, row, "-");
  }
}

Answer AskChoice(ItemEditor& e, const ResistanceKind& kind) {
  // Filters both clicks and keys, so a greyed choice is ignored and the wait goes on.
  const auto offered = [&kind](std::optional<int> c) -> std::optional<int> {
    if (!c || !Offered(kind, *c)) return std::nullopt;
    return c;
  };
  return WaitForAnswer(
      e.game,
      [&](int x, int y) -> std::optional<int> {
        // Only the box column x 180-460 between y 62 and 424 counts.
        if (x < 180 || x > 460 || y < 62 || y > 424) return std::nullopt;
        if (y >= 386) return kBack;
        // This is the box of choice 6, y 332-370.
        if (y >= 332 && y <= 370) return kCarryEffects;
        // Box k covers 54k+8 to 54k+46; for example, k=3 covers y 170-208. A click in a gap
        // between boxes matches nothing.
        for (int k = 1; k <= 5; ++k) {
          if (y >= 54 * k + 8 && y <= 54 * k + 46) return offered(k);
        }
        return std::nullopt;
      },
      [&](const std::string& key) { return offered(DigitKey(key, 0, kCarryEffects)); });
}

void EditBreathChance(ItemEditor& e, const ResistanceKind& kind, bool typed) {
  e.screen().Clear();
  SayAt(e, 10, 2, item_colour::kQuestion,
        std::string(kind.word) + "属性のブレスのダメージを減少する確率はどれくらいですか ?");
  SayAt(e, 25, 5, item_colour::kField,
        "現在は " + PlainNumberText(e.Get(*kind.breath_chance)) + "% の確率でダメージを軽減します");
  const ItemValueChoice choice =
      typed ? ItemValueChoice{TypePercent(e, 3), false} : ChooseValueWithAllItems(e, 1, 100, false);
  // The broken item keeps its breath chances.
  Store(e, *kind.breath_chance, choice.value, choice.all_items, kBrokenItem + 1);
}

void EditBreathAmount(ItemEditor& e, bool typed) {
  e.screen().Clear();
  SayAt(e, 15, 2, item_colour::kQuestion, "ブレスのダメージをどれだけ減らしますか ?");
  SayAt(e, 25, 4, item_colour::kField,
        "現在は " + PlainNumberText(e.Get(item::kBreathReduction)) + "% のダメージを減らします");
  PrintAt(e.screen(), 20, 6, "（ダメージ減少量の設定はすべての属性のブレスに共通です）");
  // ChooseValueWithAllItems asks by typed entry at column 62, row 4 when typed is set, and
  // otherwise by the grid with the all-items box.
  const ItemValueChoice choice = ChooseValueWithAllItems(e, 1, 100, typed, 62, 4);
  Store(e, item::kBreathReduction, choice.value, choice.all_items);
}

void EditSpellChance(ItemEditor& e, const ResistanceKind& kind, bool typed) {
  e.screen().Clear();
  SayAt(e, 15, 2, item_colour::kQuestion, std::string(kind.word) + "呪文のダメージを減少する確率はどれくらいですか ?");
  SayAt(e, 25, 5, item_colour::kField,
        "現在は " + PlainNumberText(e.Get(*kind.spell_chance)) + "% の確率でダメージを軽減します");
  const ItemValueChoice choice = ChooseValueWithAllItems(e, 1, 100, typed, 62, 7);
  Store(e, *kind.spell_chance, choice.value, choice.all_items);
}

// Scope 1 covers spells only, 2 covers gazes only, and 0 covers both.
const char* ScopeWord(int scope) {
  switch (scope) {
    case 0: return "両方";
    case 1: return "呪文";
    case 2: return "ゲイズ";
    default: return "";  // a scope beyond the code set (only a file holds one) shows nothing
  }
}

void ShowGazeAllItemsLabel(ItemEditor& e, bool all_items) {
  PrintAt(e.screen(), 20, 5,
          all_items ? "一括設定キャンセル" : "全アイテム一括設定　　（すべてのアイテムを同じ数値にします）");
}

void DrawScopeBoxes(ItemEditor& e, const ResistanceKind& kind) {
  // The three boxes, from left to right, are spells only, gazes only and both. Their x ranges
  // decide the scope set on a click further down.
  DrawFramedBox(e.screen(), 70, 152, 218, 190);
  DrawFramedBox(e.screen(), 230, 152, 378, 190);
  DrawFramedBox(e.screen(), 390, 152, 538, 190);
  PrintAt(e.screen(), 10, 9, "呪文のみ無効化");
  PrintAt(e.screen(), 30, 9, "ゲイズのみ無効化");
  PrintAt(e.screen(), 50, 9, "両方とも無効化");
  SayAt(e, 68, 9, item_colour::kField, std::string("現在は") + ScopeWord(e.Get(*kind.nullify_scope)));
}

// The spell and gaze nullification chance with, by mouse, what it covers.
void EditGazeNullify(ItemEditor& e, const ResistanceKind& kind, bool typed) {
  constexpr ClickBox kAllItemsBox{150, 85, 314, 112};
  // The outer loop redraws the whole question after a scope click, and the all-items mode starts
  // again switched off.
  for (;;) {
    e.screen().Clear();
    SayAt(e, 10, 1, item_colour::kQuestion,
          std::string("モンスターの") + kind.word + "の呪文およびゲイズを無効化する確率はいくつですか ?");
    SayAt(e, 15, 3, item_colour::kField,
          "現在は" + PlainNumberText(e.Get(*kind.gaze_nullify)) + "% の確率で" + kind.word +
              "の呪文およびゲイズを無効化します");
    if (typed) {
      // A typed answer sets only the current item's chance and leaves its scope as it is.
      e.Set(*kind.gaze_nullify, TypePercent(e, 3));
      return;
    }
    bool all_items = false;
    DrawNumberGrid(e.game, 1, 100);
    DrawFramedBox(e.screen(), kAllItemsBox);
    ShowGazeAllItemsLabel(e, all_items);
    DrawScopeBoxes(e, kind);
    for (;;) {
      WaitKeyOrClick(e.game, WaitFor::kClickOnly);
      const ClickPoint p{ToInteger(e.game.control(ca::kClickX)), ToInteger(e.game.control(ca::kClickY))};
      if (kAllItemsBox.Contains(p.x, p.y)) {
        // The old label is blanked over 60 columns first, because the two labels differ in length.
        PrintBlanksAt(e.screen(), 20, 5, 60);
        all_items = !all_items;
        ShowGazeAllItemsLabel(e, all_items);
        DrawScopeBoxes(e, kind);
        continue;
      }
      if (ClickBox{70, 152, 538, 190}.Contains(p.x, p.y)) {
        // The scope is the current item's at once; the question starts again, mode off.
        e.Set(*kind.nullify_scope, p.x < 224 ? 1 : (p.x > 384 ? 0 : 2));
        break;
      }
      const auto value = NumberGridValueAt(p.x, p.y);
      // Clicks outside the grid, or on values outside 1-100, are ignored.
      if (!value || *value < 1 || *value > 100) continue;
      Store(e, *kind.gaze_nullify, *value, all_items);
      // Every item takes the current item's scope as well.
      if (all_items) Store(e, *kind.nullify_scope, e.Get(*kind.nullify_scope), true);
      return;
    }
  }
}

// The spell damage amount, mouse only: -20 to -1 or 1 to 100.
void EditSpellAmount(ItemEditor& e, const ResistanceKind& kind) {
  e.screen().Clear();
  SayAt(e, 15, 1, item_colour::kQuestion, std::string(kind.word) + "呪文のダメージをどれだけ減らしますか ?");
  const int amount = e.Get(*kind.spell_amount);
  // The amount is stored as a magnitude with a separate sign flag.
  const bool negative = e.Get(*kind.amount_sign) != 0;
  SayAt(e, 25, 3, item_colour::kField,
        "現在は " + (negative ? " -" + NumberField(amount, 2) + "% " : PlainNumberText(amount) + "% ") +
            "のダメージを減らします");
  // The grid offers -20 to -1 above 1-100, with the all-items box. The edit is mouse only,
  // whatever way the choice was made.
  const ItemValueChoice choice = ChooseSignedValue(e, {20, 1, 100, true});
  // A pick of -15 stores amount 15 with sign 1; a pick of 40 stores 40 with sign 0.
  Store(e, *kind.spell_amount, choice.value < 0 ? -choice.value : choice.value, choice.all_items);
  Store(e, *kind.amount_sign, choice.value < 0 ? 1 : 0, choice.all_items);
}

void EditMeleeNullify(ItemEditor& e, const ResistanceKind& kind, bool typed) {
  e.screen().Clear();
  SayAt(e, 10, 2, item_colour::kQuestion,
        std::string("モンスターの特殊攻撃の") + kind.word + "を無効化する確率はどれくらいですか ?");
  SayAt(e, 25, 5, item_colour::kField,
        "現在は " + PlainNumberText(e.Get(*kind.melee_nullify)) + "% の確率で無効化します");
  // ChooseValueWithAllItems asks by typed entry at row 6 when typed is set, and otherwise by the
  // grid with the all-items box.
  const ItemValueChoice choice = ChooseValueWithAllItems(e, 1, 100, typed, 62, 6);
  Store(e, *kind.melee_nullify, choice.value, choice.all_items);
}

}  // namespace

void ToggleResistance(ItemEditor& editor) {
  const ResistanceKind& kind = KindOf(editor.field_code);
  editor.Set(kind.switch_field, FlippedSwitch(editor.Get(kind.switch_field)));
  // Switched off, every value stays for the next time the kind is switched on.
  if (editor.Get(kind.switch_field) == 0) return;
  for (;;) {
    // The page is redrawn on each pass, because every edit routine clears the screen.
    DrawPage(editor, kind, editor.field_code);
    // An answer given by key makes the chosen edit ask by typed entry, wherever that edit offers
    // one.
    const Answer choice = AskChoice(editor, kind);
    switch (choice.value) {
      case kBack: return;
      case kBreathChance: EditBreathChance(editor, kind, choice.by_key); break;
      case kBreathAmount: EditBreathAmount(editor, choice.by_key); break;
      case kSpellOrGaze:
        // Fire and cold edit a damage-reduction chance; petrify and paralysis edit a nullification
        // chance with its scope.
        if (kind.spell_chance) {
          EditSpellChance(editor, kind, choice.by_key);
        } else {
          EditGazeNullify(editor, kind, choice.by_key);
        }
        break;
      // The spell amount is always chosen by mouse, so by_key is not passed on.
      case kSpellAmount: EditSpellAmount(editor, kind); break;
      case kMelee: EditMeleeNullify(editor, kind, choice.by_key); break;
      case kCarryEffects: EditCarryEffects(editor); break;
      default: break;
    }
  }
}

}  // namespace tavro
