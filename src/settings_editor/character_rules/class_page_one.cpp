// The class editor's page one: its table, its menu, and the use, name, required abilities
// and sex limit dialogs.
#include <string>

#include "scenario/game.hpp"
#include "settings_editor/character_rules/class_editor.hpp"

namespace tavro::settings_editor {

namespace {

// Text columns of the table's last fields. Each sex mark column falls under one half of the
// heading that PrintSexHeadings prints at column 71, since each full-width character takes two
// columns.
constexpr int kLevelTwoColumn = 57;
constexpr int kFactorColumn = 62;
constexpr int kMaleMarkColumn = 71;
constexpr int kFemaleMarkColumn = 75;

// Ability a (1-8) stands at column 3a + 28.
int AbilityColumn(int a) { return 3 * a + 28; }

// Sex limits count as in use only when the setting is exactly 1; every sex heading, mark and menu
// item on this page depends on this.
bool SexesInUse(const Game& game) { return game.state.tables.settings.Get(setting::kSexes) == 1; }

// Converts the 1-based ability number used on screen to the 0-based index the settings table
// takes.
bool AbilityUsed(const Game& game, int a) { return AbilityInUse(game.state.tables.settings, a - 1); }

// A minimum of 0 or less shows as an asterisk. The figure is yellow only when both the ability and
// the class are in use; any other case takes the colour TextColourOf(false) returns.
void PrintAbilityMinimum(Game& game, int slot, int a) {
  const auto& tables = game.state.tables;
  const Number minimum = ClassAbilityMinimum(tables.classes, slot, a - 1);
  const bool yellow = AbilityUsed(game, a) && ClassInUse(tables, slot);
  PrintText(game, AbilityColumn(a), ClassRow(slot), TextColourOf(yellow),
            minimum > 0 ? NumberField(minimum, 2) : "＊");
}

// Full-width characters take two columns each, so 男 sits at columns 71 and 72 and 女 at 75 and 76,
// matching the mark columns.
void PrintSexHeadings(Game& game) {
  PrintText(game, 72, 1, kTextWhite, "性別");
  PrintText(game, 71, 3, kTextWhite, "男  女");
}

// The fixed two-row abbreviations of the ability columns, not the scenario's names.
void PrintHeadings(Game& game) {
  static constexpr const char* kTop[] = {"体", "健", "知", "信", "敏", "器", "幸", "魅"};
  static constexpr const char* kBottom[] = {"力", "康", "識", "仰", "捷", "用", "運", "力"};
  PrintText(game, 20, 0, kTextWhite, LineOf({{16, "必要能力値"}, {38, "レベル"}}));
  PrintText(game, 20, 1, kTextWhite, LineOf({{38, "アップ"}}));
  for (int a = 1; a <= 8; ++a) {
    PrintText(game, AbilityColumn(a), 2, kTextWhite, kTop[a - 1]);
    PrintText(game, AbilityColumn(a), 3, kTextWhite, kBottom[a - 1]);
  }
  PrintText(game, 20, 3, kTextWhite, "名称");
  PrintText(game, 56, 3, kTextWhite, "基準値");
  PrintText(game, 63, 3, kTextWhite, "係数");
  if (SexesInUse(game)) PrintSexHeadings(game);
}

// A row whose level is 0 is skipped, so only rows with a positive level count as holding the
// class.
bool HeldByACharacter(const Game& game, int slot) {
  const auto& characters = game.state.tables.characters;
  for (int r = 0; r < kCharacterCount; ++r) {
    if (characters.Get(r, character_field::kClass) == slot &&
        characters.Get(r, character_field::kLevel) > 0) {
      return true;
    }
  }
  return false;
}

// Item 1: switching a class off is refused while a character, dead or lost included, has it.
void ToggleClassUse(ClassEditor& editor) {
  Game& game = editor.game;
  auto& classes = game.state.tables.classes;
  ClearClassMessageArea(game);
  // Only switching a class off can be refused; switching it on is never checked.
  if (ClassInUse(game.state.tables, editor.slot) && HeldByACharacter(game, editor.slot)) {
    PrintText(game, 9, 22, kTextMagenta,
              "そのクラスのキャラクターが存在するので不使用にはできません");
    Pause(game, 100);
    return;
  }
  // The whole table is redrawn because the in-use flag sets the colour of every field in the
  // class's row.
  classes.Set(editor.slot, class_field::kInUse, FlippedSwitch(classes.Get(editor.slot, class_field::kInUse)));
  DrawClassPageOneTable(editor);
}

// Item 2: an empty reply keeps the name, unless there is none yet.
void EditClassName(ClassEditor& editor) {
  Game& game = editor.game;
  auto& names = game.state.tables.class_names;
  ClearClassMessageArea(game);
  PrintText(game, 19, 23, kTextYellow, "１２字（全角６字）以内");
  AskName(game, 11, 21, "新しい名称は ?", names.At(editor.slot), kClassNameBytes);
  // Blanks the 12 name columns first, so a shorter new name leaves none of the old one behind.
  PrintBlanks(game, 17, ClassRow(editor.slot), 12);
  PrintClassName(game, editor.slot);
}

constexpr int kNoAbility = -1;
constexpr int kAbilityBack = 0;

// Returns 1-8 for an ability that is in use, or kAbilityBack. It records in chosen_by_key whether
// the answer came by key or by click, so that the value dialog uses the same way of input.
int ChooseRequiredAbility(ClassEditor& editor) {
  Game& game = editor.game;
  for (;;) {
    const Answer a = WaitAnswer(game);
    int ability = kNoAbility;
    if (a.click) {
      editor.state.chosen_by_key = 0;
      // Clicks above the button rows or left of the first box are ignored.
      if (a.y < 379 || a.x < 128) continue;
      if (a.x > 543 && a.y > 378 && a.y < 405) return kAbilityBack;
      for (int b = 1; b <= 4; ++b) {
        // Box b-1 spans x 104b+24 to 104b+104. For example, a click at x 300 and y 420 falls in b
        // = 2 and, being in the lower row, gives ability 6.
        if (104 * b + 24 < a.x && a.x < 104 * b + 105) ability = a.y > 404 ? b + 4 : b;
      }
    } else {
      editor.state.chosen_by_key = 1;
      if (a.Is("0")) return kAbilityBack;
      if (a.Digit() >= 1 && a.Digit() <= 8) ability = a.Digit();
    }
    // An ability that is switched off in the settings is ignored and the wait goes on.
    if (ability != kNoAbility && AbilityUsed(game, ability)) return ability;
  }
}

// Asks again until the typed value lies between 1 and 40.
Number TypeRequiredAbility(Game& game, const std::string& question) {
  for (;;) {
    PrintText(game, 17, 22, kTextYellow, InputRange(1, 40));
    PrintText(game, 10, 21, kTextWhite, question);
    PrintBlanks(game, 53, 21, 26);
    const Number value = ReadValueAt(game, 53, 21).value;
    // Kept as typed, a fraction included: play compares a whole ability value with it.
    if (InRange(value, 1, 40)) return value;
  }
}

// Draws 40 boxes, 20 per row, 32 pixels apart. For example, value 25 has i = 24, so x = 128 and y
// = 414.
Number ClickRequiredAbility(Game& game, const std::string& question) {
  PrintText(game, 9, 20, kTextWhite, question);
  for (int v = 1; v <= 40; ++v) {
    const int i = v - 1;
    const int x = (i % 20) * 32;
    const int y = 18 * (i / 20) + 396;
    DrawChoiceBox(game, x, y, x + 30, y + 17);
    DrawLabel(game, x + 3, y + 1, kPixelYellow, JoinedNumberText(v));
  }
  for (;;) {
    const Answer a = WaitClick(game);
    // Clicks above the boxes are ignored. A click right of the last box matches no j and is
    // ignored too.
    if (a.y < 396) continue;
    for (int j = 0; j < 20; ++j) {
      // Clicks below y 413 read the second row. For example, x 130 and y 415 give j = 4 and value
      // 25.
      if (32 * j - 1 < a.x && a.x < 32 * j + 31) return static_cast<Number>(a.y > 413 ? j + 21 : j + 1);
    }
  }
}

// Item 3: one ability after another until "0".
void EditRequiredAbilities(ClassEditor& editor) {
  Game& game = editor.game;
  for (;;) {
    ClearClassMessageArea(game);
    PrintText(game, 17, 20, kTextWhite, "どの能力値を変更しますか ?");
    PrintEditingLine(game, 50, 20, editor.slot);
    for (int b = 0; b < 4; ++b) {
      DrawChoiceBox(game, 104 * b + 128, 379, 104 * b + 208, 404);
      DrawChoiceBox(game, 104 * b + 128, 406, 104 * b + 208, 431);
    }
    DrawChoiceBox(game, 544, 379, 624, 404);
    DrawLabel(game, 112, 383, kPixelYellow,
              "1   体力度   2   健康度   3   知識度   4   信仰度   0    戻る");
    DrawLabel(game, 112, 410, kPixelYellow, "5   敏捷度   6   器用度   7   幸運度   8   魅力度");
    // Choosing "0" is the only way out of this loop.
    const int a = ChooseRequiredAbility(editor);
    if (a == kAbilityBack) return;
    Erase(game, 112, 379, 630, 431);
    const std::string question =
        "いくつ以上の" + game.state.names.ability_names[static_cast<std::size_t>(a - 1)] +
        "度を必要としますか　?";
    // Uses the same way of input, key or click, that picked the ability.
    const Number value = editor.state.chosen_by_key == 1 ? TypeRequiredAbility(game, question)
                                                         : ClickRequiredAbility(game, question);
    SetClassAbilityMinimum(game.state.tables.classes, editor.slot, a - 1, value);
    PrintBlanks(game, 15, 20, 38);
    Erase(game, 0, 389, 639, 431);
    // Only the edited cell is reprinted, always in yellow, rather than the whole table.
    PrintText(game, AbilityColumn(a), ClassRow(editor.slot), kTextYellow, NumberField(value, 2));
  }
}

// Item 6: ClassSexLimit 0 none, 1 female only, 2 male only.
void EditClassSexLimit(ClassEditor& editor) {
  Game& game = editor.game;
  ShowClassQuestion(game, editor.slot, "選択可能な性別は ?");
  // The boxes span x 144-240, 264-360 and 384-480, in the order none, male only, female only.
  for (int b = 0; b < 3; ++b) DrawChoiceBox(game, 120 * b + 144, 390, 120 * b + 240, 420);
  PrintText(game, 16, 22, kTextYellow, "1   制限なし   2   男性のみ   3   女性のみ");
  int limit = -1;
  while (limit < 0) {
    const Answer a = WaitAnswer(game);
    if (a.click) {
      // The right box is drawn to x 480, but only its left half answers.
      if (a.y < 390 || a.y > 420 || a.x < 144 || a.x > 432) continue;
      // The middle box gives 2 (male only) and anything right of 372 gives 1 (female only). This
      // matches keys "2" and "3" and the marks that PrintClassSexMarks prints.
      limit = a.x < 252 ? 0 : (a.x > 372 ? 1 : 2);
    } else if (a.Is("1")) {
      limit = 0;
    } else if (a.Is("2")) {
      limit = 2;
    } else if (a.Is("3")) {
      limit = 1;
    }
  }
  SetSexLimit(game.state.tables.classes, editor.slot, limit);
  // Only this class's marks are redrawn, in the colour its in-use flag gives.
  PrintClassSexMarks(game, editor.slot, TextColourOf(ClassInUse(game.state.tables, editor.slot)));
}

// The values double as the digits typed and the labels shown in the menu.
enum PageOneItem { kItemBack = 0, kItemUse, kItemName, kItemAbilities, kItemLevelTwo, kItemFactor, kItemSex };
constexpr int kNoItem = kNoChoice;

void DrawPageOneMenu(ClassEditor& editor) {
  Game& game = editor.game;
  const bool in_use = ClassInUse(game.state.tables, editor.slot);
  ClearClassMessageArea(game);
  PrintText(game, 10, 20, kTextWhite, "どれを変更しますか ?");
  PrintEditingLine(game, 40, 20, editor.slot);
  DrawChoiceBox(game, 12, 379, 172, 404);
  // Item 1 and the back box are always boxed. The other items get boxes only while the class is in
  // use, and their labels take the colour PixelColourOf(false) returns when it is not.
  DrawChoiceBox(game, 492, 379, 636, 431);
  if (in_use) {
    DrawChoiceBox(game, 188, 379, 332, 404);
    DrawChoiceBox(game, 348, 379, 476, 404);
    DrawChoiceBox(game, 12, 406, 172, 431);
    DrawChoiceBox(game, 188, 406, 332, 431);
    if (SexesInUse(game)) DrawChoiceBox(game, 348, 406, 476, 431);
  }
  const int colour = PixelColourOf(in_use);
  DrawLabel(game, 2, 383, kPixelYellow, "1 使用不使用");
  DrawLabel(game, 178, 383, colour, LineOf({{0, "2 名称"}, {20, "3 必要能力値"}}));
  DrawLabel(game, 2, 410, colour, LineOf({{0, "4 レベルアップ基準値"}, {22, "5 レベルアップ係数"}}));
  if (SexesInUse(game)) DrawLabel(game, 338, 410, colour, "6 性別");
  DrawLabel(game, 482, 396, kPixelYellow, "0 クラス選択に戻る");
}

int ClickedPageOneItem(const Game& game, bool in_use, const Answer& a) {
  // The tests run in order. The item 1 and back boxes are checked before the in-use test, so those
  // two always answer. A y of exactly 405 lies between the rows and selects nothing.
  if (a.y < 379) return kNoItem;
  if (a.x > 11 && a.x < 173 && a.y < 405) return kItemUse;
  if (a.x > 491) return kItemBack;
  if (!in_use) return kNoItem;
  if (a.x > 187 && a.x < 333 && a.y < 405) return kItemName;
  if (a.x > 347 && a.x < 477 && a.y < 405) return kItemAbilities;
  if (a.x > 11 && a.x < 173 && a.y > 405) return kItemLevelTwo;
  if (a.x > 187 && a.x < 333 && a.y > 405) return kItemFactor;
  if (a.x > 347 && a.x < 477 && a.y > 405 && SexesInUse(game)) return kItemSex;
  return kNoItem;
}

int KeyedPageOneItem(const Game& game, bool in_use, const Answer& a) {
  // "0" and the letter O both go back.
  if (a.Is("0") || a.IsLetter('O')) return kItemBack;
  const int item = a.Digit();
  if (item < kItemUse || item > kItemSex) return kNoItem;
  if (item == kItemSex && !SexesInUse(game)) return kNoItem;
  // While the class is not in use, only item 1 and going back are accepted.
  if (item > kItemUse && !in_use) return kNoItem;
  return item;
}

}  // namespace

// With limit 0 both marks print, with 1 only the female mark and with 2 only the male mark. Both
// cells are blanked first so that a cleared mark disappears.
void PrintClassSexMarks(Game& game, int slot, int colour) {
  const int limit = game.state.tables.classes.Get(slot, class_field::kSexLimit);
  PrintBlanks(game, kMaleMarkColumn, ClassRow(slot), 2);
  PrintBlanks(game, kFemaleMarkColumn, ClassRow(slot), 2);
  if (limit != 1) PrintText(game, kMaleMarkColumn, ClassRow(slot), colour, "Ｏ");
  if (limit < 2) PrintText(game, kFemaleMarkColumn, ClassRow(slot), colour, "Ｏ");
}

void PrintAllClassSexMarks(Game& game) {
  PrintSexHeadings(game);
  // Every mark is yellow here, whatever the class's in-use flag.
  for (int c = 0; c < kClassCount; ++c) PrintClassSexMarks(game, c, kTextYellow);
}

void DrawClassPageOneTable(ClassEditor& editor) {
  Game& game = editor.game;
  const auto& tables = game.state.tables;
  // Clears the table area from column 18 on, rows 0 to 20, before the headings are printed.
  for (int row = 0; row <= 20; ++row) PrintBlanks(game, 18, row, 62);
  PrintHeadings(game);
  for (int c = 0; c < kClassCount; ++c) {
    const int row = ClassRow(c);
    const bool in_use = ClassInUse(tables, c);
    PrintBlanks(game, 15, row, 63);
    Erase(game, 130, 18 * c + 72, 238, 18 * c + 89);
    // Key names and class boxes are shown only while a class is being chosen, not while one is
    // being edited.
    if (!editor.editing) {
      PrintText(game, 15, row, kTextYellow, KeyName(c));
      DrawChoiceBox(game, 130, 18 * c + 72, 238, 18 * c + 89);
    }
    PrintClassName(game, c);
    for (int a = 1; a <= 8; ++a) PrintAbilityMinimum(game, c, a);
    const int colour = TextColourOf(in_use);
    PrintText(game, kLevelTwoColumn, row, colour,
              NumberField(tables.classes.Get(c, class_field::kLevelTwoExperience), 4));
    PrintText(game, kFactorColumn, row, colour,
              PlainNumberText(tables.class_exp_factor[static_cast<std::size_t>(c)]));
    // Marks are drawn only when sex limits are in use, in the class's in-use colour.
    if (SexesInUse(game)) PrintClassSexMarks(game, c, colour);
  }
}

void ShowClassPageOneMenu(ClassEditor& editor) {
  Game& game = editor.game;
  for (;;) {
    DrawPageOneMenu(editor);
    // Read again on each pass because item 1 may have just switched the class on or off, which
    // changes what the menu offers.
    const bool in_use = ClassInUse(game.state.tables, editor.slot);
    const int item = WaitForChoice(game, [&game, in_use](const Answer& a) {
      return a.click ? ClickedPageOneItem(game, in_use, a) : KeyedPageOneItem(game, in_use, a);
    });
    switch (item) {
      case kItemBack: return;
      case kItemUse: ToggleClassUse(editor); break;
      case kItemName: EditClassName(editor); break;
      case kItemAbilities: EditRequiredAbilities(editor); break;
      case kItemLevelTwo: EditLevelTwoExperience(editor); break;
      case kItemFactor: EditGrowthFactor(editor); break;
      case kItemSex: EditClassSexLimit(editor); break;
      default: break;
    }
  }
}

}  // namespace tavro::settings_editor
