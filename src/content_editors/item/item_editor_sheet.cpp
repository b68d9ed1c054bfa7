// The item sheet: every field of the current item on its row of three columns, with the key
// and label the shell's click map relies on, and the carry digits of its effects.
#include <string>

#include "common/grid_text.hpp"
#include "content_editors/item/item_editor_pages.hpp"

namespace tavro {

namespace {

// Text columns of the sheet: the label and value columns of the left, middle and right thirds, and
// column 58 for a resistance row's carry digit, just past its third value place at 53-57.
constexpr int kLeftLabel = 0;
constexpr int kLeftValue = 14;
constexpr int kMiddleLabel = 31;
constexpr int kMiddleValue = 45;
constexpr int kRightLabel = 60;
constexpr int kRightValue = 75;
constexpr int kCarryColumn = 58;
// Byte lengths names are cut to: 14 for the use spell and the after-break item, 10 for class
// names, the blocked spell and a type word that takes the (大型) suffix, 16 for any other type word.
constexpr int kNameBytesOnSheet = 14;
constexpr int kShortNameBytes = 10;
constexpr int kTypeWordBytes = 16;
// A starting stock at or above this prints as 無限 instead of a number: 8999 prints as 8999, while
// 9000 and above do not print as numbers.
constexpr int kUnlimitedStock = 9000;

// Shown instead of every equip value (classes, alignment, sex, races) when the item's type is
// kCarried.
const std::string kNotEquipped = "装備非対象品";

// Starts a row: its colour (greyed or not) and its label at a column.
void Label(ItemEditor& e, int column, int row, const std::string& label, bool greyed = false) {
  SayAt(e, column, row, greyed ? item_colour::kGreyed : item_colour::kField, label);
}
// Prints with no colour of its own, so a value takes the colour left set, normally that of its
// row's Label: a greyed label greys its value as well.
void ValueAt(ItemEditor& e, int column, int row, const std::string& value) {
  PrintAt(e.screen(), column, row, value);
}

std::string Percent3(int value) { return NumberField(value, 3) + "%"; }

// The word of type t as the sheet names it (types 8 and 9 borrow the words of 0 and 3).
std::string TypeWord(const ItemEditor& e, int type) {
  const auto& terms = e.game.state.terms;
  // A type below 0 (only a file holds one, a negative column giving negative digits) names
  // no word.
  if (type < 0) return "";
  // The large types cut the borrowed word to 10 bytes to leave room for the suffix; terms[6] and
  // terms[9] are the words of types 0 and 3.
  if (type == item_type::kLargeWeapon) return CutName(terms[6], kShortNameBytes) + "(大型)";
  if (type == item_type::kLargeShield) return CutName(terms[9], kShortNameBytes) + "(大型)";
  // Any other type reads terms from index 6 on: type 2 reads terms[8].
  return CutName(terms[static_cast<std::size_t>(6 + type)], kTypeWordBytes);
}

// The outcome words of the tens digit of column 16: the alignment bit reads the other way
// round from the sex and race bits.
std::string OutcomeWord(bool curses) { return curses ? "装備で呪" : "装備不可"; }
// Outcome 5, for example, has bits 0 and 2 set: alignment reads 装備不可, sex (bit 1 clear) reads
// 装備不可, and race reads 装備で呪.
std::string AlignmentOutcome(int outcome) { return OutcomeWord((outcome & 1) == 0); }
std::string SexOutcome(int outcome) { return OutcomeWord((outcome & 2) != 0); }
std::string RaceOutcome(int outcome) { return OutcomeWord((outcome & 4) != 0); }

void DrawLeftColumn(ItemEditor& e) {
  const ScenarioTables& t = e.tables();
  const int type = e.Type();
  // A kCarried item has no equip rules to show, so each class, alignment and sex value becomes
  // kNotEquipped.
  const bool not_equipped = type == item_type::kCarried;

  Label(e, kLeftLabel, 5, "7 ＴＹＰＥ　 ");
  ValueAt(e, 15, 5, TypeWord(e, type));
  Label(e, kLeftLabel, 6, "8 価格        ");
  ValueAt(e, kLeftValue, 6, NumberField(ItemPrice(t.items, e.current_item), 8));

  for (int s = 0; s < kClassCount; ++s) {
    // Class slot s sits on row 7 + s; its label greys when the scenario does not use the slot, but
    // its value is still printed.
    const int row = 7 + s;
    Label(e, kLeftLabel, row, "9 " + CutName(t.class_names.At(s), kShortNameBytes),
          !ClassSlotInUse(t, s));
    std::string value = kNotEquipped;
    if (!not_equipped) {
      // A slot digit of 0 means the class may equip the item; any other digit reads as refused.
      value = ClassEquipDigit(t.items, e.current_item, s) == 0 ? "装備可" : "装備不可";
    }
    ValueAt(e, kLeftValue, row, value);
  }

  const int outcome = e.Get(item::kEquipRestrictionOutcome);
  static const char* const kAlignmentWords[] = {"制限なし", "善以外",   "中立以外", "悪以外",
                                                "善中以外", "悪中以外", "善悪以外"};
  // The label greys unless the alignments setting is exactly 1; the value is drawn either way.
  Label(e, kLeftLabel, 22, "A 性格　  　  ", e.Setting(setting::kAlignments) != 1);
  if (not_equipped) {
    ValueAt(e, kLeftValue, 22, kNotEquipped);
  } else if (const int code = e.Get(item::kAlignmentRestriction); code >= 0 && code <= 6) {
    // A code beyond the table, below it as well as above (only a file holds one), shows
    // nothing.
    ValueAt(e, kLeftValue, 22,
            std::string(kAlignmentWords[code]) + (code == 0 ? "" : AlignmentOutcome(outcome)));
  }

  static const char* const kSexWords[] = {"制限なし", "男性以外", "女性以外"};
  // As with alignment: greyed unless the sexes setting is 1, codes 0-2 name a word, and code 0
  // gets no outcome word.
  Label(e, kLeftLabel, 23, "B 性別　  　  ", e.Setting(setting::kSexes) != 1);
  if (not_equipped) {
    ValueAt(e, kLeftValue, 23, kNotEquipped);
  } else if (const int code = e.Get(item::kSexRestriction); code >= 0 && code <= 2) {
    ValueAt(e, kLeftValue, 23, std::string(kSexWords[code]) + (code == 0 ? "" : SexOutcome(outcome)));
  }
}

// A resistance row whose switch is on: up to three values in fixed places and the carry digit.
struct ResistanceRow {
  int row;
  const char* label;
  // Whether the resistance switch is on; an off row shows only its label and なし, with no carry
  // digit.
  bool on;
  std::string first;   // columns 45-48
  std::string second;  // columns 49-52
  std::string third;   // columns 53-57
  // The CarryEffect number of the row's carry digit; the rows pass 3 to 9, from fire to critical.
  int bit;
};

// Both kinds of off row start their なし at column 50: column 46 plus four blanks, or column 45 plus
// five.
void DrawResistanceRow(ItemEditor& e, const ResistanceRow& r) {
  Label(e, kMiddleLabel, r.row, r.label);
  if (!r.on) {
    if (r.row == 22) {
      ValueAt(e, 46, r.row, "    なし");
    } else {
      ValueAt(e, kMiddleValue, r.row, "     なし");
    }
    return;
  }
  // The critical row has only its third value: seven blanks from column 46 put it at column 53,
  // the third place of the other rows.
  if (r.row == 22) {
    ValueAt(e, 46, r.row, std::string(7, ' ') + r.third);
  } else {
    ValueAt(e, kMiddleValue, r.row, r.first + r.second + r.third);
  }
  // The cursor is moved to column 58 first because ShowCarryEffectDigit prints wherever the cursor
  // stands, and the value texts need not end there.
  e.screen().Locate(kCarryColumn, r.row);
  ShowCarryEffectDigit(e, r.bit);
}

// A spell damage amount: centred on 40, negative when its sign digit is set.
std::string AmountInBrackets(ItemEditor& e, ItemField amount) {
  // Only the stored amount goes between the brackets; the minus sign, when the raises field is
  // set, is written over it later by DrawMiddleColumn.
  return "(" + NumberField(e.Get(amount), 3) + ")";
}

void DrawMiddleColumn(ItemEditor& e) {
  const ScenarioTables& t = e.tables();
  const int type = e.Type();

  // Bit r set means race r may not equip the item, and its row shows the outcome word: race_bits 5
  // refuses races 0 and 2.
  const int race_bits = e.Get(item::kRaceEquipBits);
  const int outcome = e.Get(item::kEquipRestrictionOutcome);
  for (int r = 0; r < kRaceCount; ++r) {
    Label(e, kMiddleLabel, r, "C " + t.race_names.At(r),
          !RaceInUse(t, r) || e.Setting(setting::kNoRaces) != 0);
    std::string value = kNotEquipped;
    if (type != item_type::kCarried) value = (race_bits >> r & 1) == 0 ? "装備可" : RaceOutcome(outcome);
    ValueAt(e, kMiddleValue, r, value);
  }

  Label(e, kMiddleLabel, 8, "D ダメージ    ");
  ValueAt(e, kMiddleValue, 8,
          NumberField(e.Get(item::kDamageDice), 2) + " D " + NumberField(e.Get(item::kDamageFaces), 2) +
              " + " + NumberField(e.Get(item::kDamageConstant), 2));

  Label(e, kMiddleLabel, 9, "E 追加能力値　");
  // An ability change of 0 means none; any other value prints the ability's name with 度, then the
  // change itself.
  if (e.Get(item::kAbilityChange) == 0) {
    ValueAt(e, kMiddleValue, 9, " なし");
  } else {
    // An ability digit of 8 or 9, or below 0, names no ability: the name is left out.
    const int ability = e.Get(item::kChangedAbility);
    const std::string name = ability >= 0 && ability < kAbilityCount
                                 ? e.game.state.names.ability_names[static_cast<std::size_t>(ability)]
                                 : "";
    ValueAt(e, kMiddleValue, 9, name + "度 " + PlainNumberText(e.Get(item::kAbilityChange)));
  }

  Label(e, kMiddleLabel, 10, "F 呪文　      ");
  // Spell 0 means none; otherwise the name is cut to 14 bytes, and the carry digit prints at the
  // cursor straight after it, wherever the name ends.
  if (const int spell = e.Get(item::kSpellOnUse); spell == 0) {
    ValueAt(e, kMiddleValue, 10, " なし");
  } else {
    ValueAt(e, kMiddleValue, 10, CutName(t.spell_names.At(spell), kNameBytesOnSheet));
    ShowCarryEffectDigit(e, static_cast<int>(CarryEffect::kSpellOnUse));
  }
  Label(e, kMiddleLabel, 11, "G 破壊率　　  ");
  ValueAt(e, kMiddleValue, 11, PlainNumberText(e.Get(item::kUseBreakChance)) + " %");
  Label(e, kMiddleLabel, 12, "H 奇跡　      ");
  if (const int miracle = e.Get(item::kMiracle); miracle == 0) {
    ValueAt(e, kMiddleValue, 12, " なし");
  } else {
    ValueAt(e, kMiddleValue, 12, PlainNumberText(miracle));
    ShowCarryEffectDigit(e, static_cast<int>(CarryEffect::kMiracle));
  }
  Label(e, kMiddleLabel, 13, "I 破壊率　　  ");
  ValueAt(e, kMiddleValue, 13, PlainNumberText(e.Get(item::kMiracleBreakChance)) + " %");
  Label(e, kMiddleLabel, 14, "J 破壊後      ");
  // An after-break item outside 1-360 (only a file holds one) shows nothing.
  if (const int after = e.Get(item::kAfterBreakItem); after >= 1 && after <= kLastItem) {
    ValueAt(e, kMiddleValue, 14, CutName(t.item_names.At(after, 0), kNameBytesOnSheet));
  }

  Label(e, kMiddleLabel, 15, "K 呪文　　　  ");
  // Only a spell-resistance value of exactly 1 shows the nullify chance; any other value shows 0%.
  // The blocked spell's name follows, and the row's carry digit is shown even when neither is set.
  std::string protection =
      e.Get(item::kSpellResistance) == 1 ? Percent3(e.Get(item::kSpellNullifyChance)) : "  0%";
  const int blocked = ItemSpellBlock(t, e.current_item);
  protection += blocked == 0 ? "   なし" : CutName(t.spell_names.At(blocked), kShortNameBytes);
  ValueAt(e, kMiddleValue, 15, protection);
  ShowCarryEffectDigit(e, static_cast<int>(CarryEffect::kSpellResist));

  // Four blanks hold the place of a value a row lacks, so its later values stay in their columns.
  const std::string blank4(4, ' ');
  const ResistanceRow rows[] = {
      {16, "K 火炎　　　  ", e.Get(item::kFireResistance) != 0, Percent3(e.Get(item::kFireBreathChance)),
       Percent3(e.Get(item::kFireSpellChance)), AmountInBrackets(e, item::kFireSpellReduction), 3},
      {17, "K 吹雪　　　  ", e.Get(item::kColdResistance) != 0, Percent3(e.Get(item::kColdBreathChance)),
       Percent3(e.Get(item::kColdSpellChance)), AmountInBrackets(e, item::kColdSpellReduction), 4},
      {18, "K 毒　　　　  ", e.Get(item::kPoisonResistance) != 0,
       Percent3(e.Get(item::kPoisonBreathChance)), blank4, Percent3(e.Get(item::kPoisonMeleeNullify)) + " ", 5},
      {19, "K 石化　　　  ", e.Get(item::kPetrifyResistance) != 0,
       Percent3(e.Get(item::kPetrifyBreathChance)), Percent3(e.Get(item::kPetrifySpellNullify)),
       Percent3(e.Get(item::kPetrifyMeleeNullify)) + " ", 6},
      {20, "K ＤＲＡＩＮ  ", e.Get(item::kDrainResistance) != 0, Percent3(e.Get(item::kDrainBreathChance)),
       blank4, Percent3(e.Get(item::kDrainMeleeNullify)) + " ", 7},
      {21, "K 麻痺        ", e.Get(item::kParalysisResistance) != 0, blank4,
       Percent3(e.Get(item::kParalysisSpellNullify)), Percent3(e.Get(item::kParalysisMeleeNullify)) + " ", 8},
      {22, "K CRITICAL     ", e.Get(item::kCriticalResistance) != 0, "", "",
       Percent3(e.Get(item::kCriticalNullify)) + " ", 9},
  };
  for (const ResistanceRow& row : rows) DrawResistanceRow(e, row);
  // A negative spell damage amount: its sign over the first number place, after the row.
  if (rows[0].on && e.Get(item::kFireSpellRaises) != 0) ValueAt(e, 54, 16, "-");
  if (rows[1].on && e.Get(item::kColdSpellRaises) != 0) ValueAt(e, 54, 17, "-");

  // The label greys for types other than weapons and armour; the value then prints at the cursor
  // the label left, with no Locate.
  const bool corrosion_applies = CorrosionApplies(type);
  Label(e, kMiddleLabel, 23, "K 腐食　　　   ", !corrosion_applies);
  if (!corrosion_applies) {
    e.screen().Print("　非対象品");
  } else if (e.Get(item::kCorrosionResistant) == 0) {
    e.screen().Print("    なし");
  } else {
    e.screen().Print(std::string(7, ' ') + Percent3(ItemCorrosionResistance(t, e.current_item)));
  }
}

void DrawDrawnWords(ItemEditor& e) {
  auto& screen = e.screen();
  static const char* const kResist[] = {"R", "E", "S", "I", "S", "T"};
  for (int i = 0; i < 6; ++i) {
    // The letters of RESIST are drawn one under another at x 352, 29 pixels apart, from y 270 to y
    // 415.
    screen.DrawText(352, 270 + 29 * i, 1, 1, item_colour::kDrawnLabel, kResist[i]);
  }
  // The bracket is drawn over the number's sign blank.
  screen.DrawText(360, 387, 1, 1, item_colour::kDrawnBreathAmount,
                  JoinedNumberText(e.Get(item::kBreathReduction)) + ")");
  screen.DrawText(360, 387, 1, 1, item_colour::kDrawnBreathAmount, "(");
}

void DrawRightColumn(ItemEditor& e) {
  const ScenarioTables& t = e.tables();
  const int type = e.Type();

  // Greyed unless the weapon-range setting is 1. Non-weapon types show なし; weapons show 近距離 when
  // kFarReach is 0 and 遠距離 for any other value.
  Label(e, kRightLabel, 0, "L 攻撃距離    ", e.Setting(setting::kWeaponRange) != 1);
  std::string range = "なし";
  if (WeaponType(type)) range = e.Get(item::kFarReach) == 0 ? "近距離" : "遠距離";
  ValueAt(e, 74, 0, range);
  Label(e, kRightLabel, 1, "M 重量         ", e.Setting(setting::kItemWeight) != 1);
  ValueAt(e, kRightValue, 1, PlainNumberText(e.Get(item::kWeight)));
  Label(e, kRightLabel, 2, "N 初期在庫  　 ");
  const Number stock = t.initial_shop_stock.Cell(e.current_item);
  ValueAt(e, kRightValue, 2, stock < kUnlimitedStock ? PlainNumberText(stock) : "無限");
  Label(e, kRightLabel, 3, "O ＡＣ　　　   ");
  ValueAt(e, kRightValue, 3, PlainNumberText(e.Get(item::kArmourClassChange)));
  Label(e, kRightLabel, 4, "P 増加攻撃数　 ");
  ValueAt(e, kRightValue, 4, PlainNumberText(e.Get(item::kAttackCountChange)));
  Label(e, kRightLabel, 5, "Q クリティカル ");
  if (e.Get(item::kCriticalHit) == 0) {
    ValueAt(e, kRightValue, 5, " No");
  } else {
    // The frequency gets a blank on each side, and the carry digit follows it directly; a
    // critical-hit field of 0 shows No and no digit.
    ValueAt(e, kRightValue, 5, " " + std::to_string(CriticalHitFrequency(t.items, e.current_item)) + " ");
    ShowCarryEffectDigit(e, static_cast<int>(CarryEffect::kCriticalHit));
  }
  Label(e, kRightLabel, 6, "R ＨＰ回復  　 ");
  ValueAt(e, kRightValue, 6, PlainNumberText(e.Get(item::kHitPointsPerStep)));
  ShowCarryEffectDigit(e, static_cast<int>(CarryEffect::kHitPointsPerStep));
  Label(e, kRightLabel, 7, "S 呪い         ");
  ValueAt(e, kRightValue, 7, e.Get(item::kCursed) == 0 ? "なし" : "あり");
  Label(e, kRightLabel, 8, "T 入手難易度   ");
  ValueAt(e, kRightValue, 8, PlainNumberText(e.Get(item::kAcquisitionDifficulty)));
  // Monster kind k sits on row 9 + k, with Yes or No at column 76, just right of the PROTECT
  // letters in column 74.
  for (int k = 0; k < kMonsterKindCount; ++k) {
    Label(e, kRightLabel, 9 + k, "U " + e.game.state.names.monster_kind_names[static_cast<std::size_t>(k)]);
    ValueAt(e, 76, 9 + k, ProtectsAgainstKind(t.items, e.current_item, k) ? "Yes" : "No");
  }

  // ValueAt has no colour, so kField is set for the PROTECT letters, which go down column 74 on
  // every other row from 9 to 21; the carry digit goes under them at row 23.
  e.screen().SetTextColour(item_colour::kField);
  static const char* const kProtect[] = {"P", "R", "O", "T", "E", "C", "T"};
  for (int i = 0; i < 7; ++i) ValueAt(e, 74, 9 + 2 * i, kProtect[i]);
  e.screen().Locate(74, 23);
  ShowCarryEffectDigit(e, static_cast<int>(CarryEffect::kProtect));
}

}  // namespace

// Prints 1 or 0 at the current cursor in the carry-digit colour, then sets kField back so the next
// uncoloured print, such as a ValueAt, is not drawn in the digit's colour.
void ShowCarryEffectDigit(ItemEditor& editor, int bit) {
  const bool carried = WorksWhenCarried(editor.items(), editor.current_item, static_cast<CarryEffect>(bit));
  editor.screen().SetTextColour(item_colour::kCarryDigit);
  editor.screen().Print(carried ? "1" : "0");
  editor.screen().SetTextColour(item_colour::kField);
}

// The header and both name rows are drawn for every item; for the broken item they are all. The
// last colour reset leaves kField for whatever prints after the sheet.
void DrawItemSheet(ItemEditor& editor) {
  const ScenarioTables& t = editor.tables();
  SayAt(editor, 0, 0, item_colour::kQuestion, "Item  No " + NumberField(editor.current_item, 3));
  Label(editor, kLeftLabel, 3, "5 名称        ");
  ValueAt(editor, kLeftValue, 3, t.item_names.At(editor.current_item, 0));
  // The unidentified-name label greys when the kItemUnidentifiedOff setting is not 0.
  Label(editor, kLeftLabel, 4, "6 不確定名    ", editor.Setting(setting::kItemUnidentifiedOff) != 0);
  ValueAt(editor, kLeftValue, 4, t.item_names.At(editor.current_item, 1));
  // The broken item is its number and its two names.
  if (editor.current_item == kBrokenItem) return;

  DrawLeftColumn(editor);
  DrawMiddleColumn(editor);
  DrawDrawnWords(editor);
  DrawRightColumn(editor);
  editor.screen().SetTextColour(item_colour::kField);
}

}  // namespace tavro
