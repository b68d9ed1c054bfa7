// The class editor's page two: hit-point dice, spell levels and lineages, and the alignments
// that may take a class.
#include <array>
#include <string>

#include "common/wait.hpp"
#include "scenario/game.hpp"
#include "settings_editor/character_rules/class_editor.hpp"

namespace tavro::settings_editor {

namespace {

// In each two-element array, index 0 is the holy school and index 1 the magic school. The
// alignment columns are good, neutral and evil, in that order.
constexpr int kHitPointColumn = 33;
constexpr std::array<int, 2> kStartColumn = {49, 58};
constexpr std::array<int, 2> kIntervalColumn = {52, 61};
constexpr std::array<int, 2> kLineageColumn = {54, 63};
constexpr std::array<int, 3> kAlignmentColumn = {68, 73, 78};

bool LineagesInUse(const Game& game) {
  return game.state.tables.settings.Get(setting::kSpellLineages) == 1;
}
bool AlignmentsInUse(const Game& game) {
  return game.state.tables.settings.Get(setting::kAlignments) == 1;
}

// The slots without spells, without holy spells and without magic spells: the dialogs go by
// the slot numbers.
bool SlotHasNoSpells(int slot) { return slot == 0 || slot == 3 || slot == 6; }
// School 0 is holy and school 1 is magic. The menus use these fixed slot lists, while the table
// uses the class's skill flags through TableHasSchool.
bool SlotHasSchool(int slot, int school) {
  if (SlotHasNoSpells(slot)) return false;
  if (school == 0) return !(slot == 2 || slot == 5 || slot == 9 || slot == 12);
  return !(slot == 1 || slot == 4 || slot == 8 || slot == 11);
}

bool TableHasSchool(const Game& game, int slot, int school) {
  // Reads the class's holy or magic skill flag. The table prints spell levels and lineages only
  // where this is true.
  return ClassHasSkill(game.state.tables.classes, slot, school == 0 ? Skill::kHoly : Skill::kMagic);
}

int Colour(const Game& game, int slot) { return TextColourOf(ClassInUse(game.state.tables, slot)); }

void PrintHitPoints(Game& game, int slot) {
  // Prints initial faces, constant and increase faces in that order, each in a two-wide field.
  const HitPointDice dice = ClassHitPointDice(game.state.tables.classes, slot);
  PrintText(game, kHitPointColumn, ClassRow(slot), Colour(game, slot),
            "D" + NumberField(dice.initial_faces, 2) + " + " + NumberField(dice.constant, 2) +
                "   D" + NumberField(dice.increase_faces, 2));
}

void ShowLineageLimits(Game& game, int slot) {
  static constexpr std::array<const char*, 8> kShown = {"ALL", " 1 ", " 2 ", " 3 ",
                                                        "1,2", "1,3", "2,3", "共 "};
  const auto& classes = game.state.tables.classes;
  for (int school = 0; school < 2; ++school) {
    // Schools the class lacks according to its skill flags show no lineage.
    if (!TableHasSchool(game, slot, school)) continue;
    const int code = classes.Get(slot, school == 0 ? class_field::kHolyLineageChoice
                                                   : class_field::kMagicLineageChoice);
    // A code outside the table (a damaged file) prints nothing.
    if (code < 0 || code > 7) continue;
    PrintText(game, kLineageColumn[static_cast<std::size_t>(school)], ClassRow(slot),
              Colour(game, slot), kShown[static_cast<std::size_t>(code)]);
  }
}

void PrintSpellLevels(Game& game, int slot, int school) {
  const auto i = static_cast<std::size_t>(school);
  const auto& classes = game.state.tables.classes;
  PrintText(game, kStartColumn[i], ClassRow(slot), Colour(game, slot),
            PlainNumberText(SpellStartLevel(classes, slot, school)));
  PrintText(game, kIntervalColumn[i], ClassRow(slot), Colour(game, slot),
            PlainNumberText(SpellInterval(classes, slot, school)));
}

// A bar value of 0 means the alignment may take the class and earns a mark. The cell is blanked
// first, so a newly barred alignment loses its mark.
void PrintAlignmentMarks(Game& game, int slot) {
  const auto& classes = game.state.tables.classes;
  for (int alignment = 1; alignment <= 3; ++alignment) {
    const int column = kAlignmentColumn[static_cast<std::size_t>(alignment - 1)];
    PrintBlanks(game, column, ClassRow(slot), 2);
    if (classes.Get(slot, class_field::BarsAlignment(alignment)) == 0) {
      PrintText(game, column, ClassRow(slot), Colour(game, slot), "Ｏ");
    }
  }
}

void PrintHeadings(Game& game) {
  PrintText(game, kHitPointColumn, 0, kTextWhite, LineOf({{0, "ＨＰ"}, {20, "呪文"}}));
  PrintText(game, kHitPointColumn, 1, kTextWhite,
            LineOf({{0, "初期値"}, {9, "増加値"}, {16, "神聖"}, {25, "魔法"}}));
  // The "LV" headings sit one column right of the start level columns, 49 and 58.
  PrintText(game, 50, 2, kTextGreen, "LV");
  PrintText(game, 59, 2, kTextGreen, "LV");
  if (LineagesInUse(game)) {
    PrintText(game, 53, 2, kTextWhite, "系統");
    PrintText(game, 62, 2, kTextWhite, "系統");
  }
  if (AlignmentsInUse(game)) {
    PrintText(game, 66, 0, kTextWhite, "選択可能な性格");
    PrintText(game, 68, 2, kTextWhite, "善　中立　悪");
  }
}

// ChooseLevelDigit: a level 1-9 by key or click.
int ChooseLevelDigit(Game& game) {
  for (int v = 1; v <= 9; ++v) {
    // Box v spans x 64v+5 to 64v+60. For example, a click at x 200 falls in v = 3.
    DrawChoiceBox(game, 64 * v + 5, 385, 64 * v + 60, 430);
    DrawLabel(game, 64 * v + 18, 390, kPixelYellow, std::to_string(v), 4, 2);
  }
  for (;;) {
    const Answer a = WaitAnswer(game);
    if (a.click) {
      // Clicks above the boxes, or between them, are ignored.
      if (a.y < 385) continue;
      for (int v = 1; v <= 9; ++v) {
        if (64 * v + 4 < a.x && a.x < 64 * v + 61) return v;
      }
    } else if (a.Digit() >= 1) {
      return a.Digit();
    }
  }
}

// ChooseLineageLimit: a LineageLimit code 0-7; there is no way back without an answer.
int ChooseLineageLimit(Game& game) {
  ClearClassMessageArea(game);
  PrintText(game, 15, 20, kTextWhite, "選択可能な呪文の系統は ?");
  // Box b spans x 144b+80 to 144b+192 in each row; the upper row holds codes 0-3 and the lower row
  // codes 4-7.
  for (int b = 0; b < 4; ++b) {
    DrawChoiceBox(game, 144 * b + 80, 379, 144 * b + 192, 404);
    DrawChoiceBox(game, 144 * b + 80, 406, 144 * b + 192, 431);
  }
  DrawLabel(game, 64, 383, kPixelYellow,
            "0  制限なし       1  １のみ         2  ２のみ         3  ３のみ");
  DrawLabel(game, 64, 410, kPixelYellow,
            "4  １と２のみ     5  １と３のみ     6  ２と３のみ     7  共通呪文のみ");
  for (;;) {
    const Answer a = WaitAnswer(game);
    if (a.click) {
      if (a.y < 379 || a.x < 80 || a.x > 624) continue;
      for (int b = 0; b < 4; ++b) {
        // For example, x 300 and y 420 give b = 1 in the lower row, so code 5. Clicks in the gaps
        // between boxes match no b and are ignored.
        if (144 * b + 79 < a.x && a.x < 144 * b + 193) return a.y > 404 ? b + 4 : b;
      }
    } else if (a.Digit() >= 0 && a.Digit() <= 7) {
      return a.Digit();
    }
  }
}

// One entry per spell menu item. The school is 0 for holy and 1 for magic, and interval selects
// the interval field instead of the start level.
struct SpellItem {
  int school;
  bool interval;
  const char* question;
};
// Indexed by menu item minus 1, so items 1-2 are holy and items 3-4 are magic.
constexpr std::array<SpellItem, 4> kSpellItems = {{
    {0, false, "神聖呪文を覚え始めるキャラクターレベルは ?"},
    {0, true, "何レベルごとに次の段階の呪文を覚えていきますか ?"},
    {1, false, "魔法呪文を覚え始めるキャラクターレベルは ?"},
    {1, true, "何レベルごとに次の段階の呪文を覚えていきますか ?"},
}};

void DrawSpellMenu(Game& game, int slot) {
  ClearClassMessageArea(game);
  PrintText(game, 4, 20, kTextWhite, "どれを変更しますか ?");
  DrawChoiceBox(game, 330, 360, 639, 382);
  DrawLabel(game, 321, 362, kPixelYellow, "0  戻る");
  static constexpr const char* kLabels[] = {
      "神聖呪文を覚え始めるキャラクターレベル", "次の段階の神聖呪文を覚えるレベルの間隔",
      "魔法呪文を覚え始めるキャラクターレベル", "次の段階の魔法呪文を覚えるレベルの間隔"};
  for (int item = 1; item <= 4; ++item) {
    // Holy items take the left half and magic items the right half. Odd items take the upper row
    // and even items the lower. A school the slot lacks gets no box and a label in the colour
    // PixelColourOf(false) returns.
    const int school = item <= 2 ? 0 : 1;
    const int left = school == 0 ? 0 : 321;
    const int top = item % 2 == 1 ? 384 : 408;
    const bool offered = SlotHasSchool(slot, school);
    if (offered) DrawChoiceBox(game, left + 9, top, left + 318, top + 22);
    const int colour = PixelColourOf(offered);
    DrawLabel(game, left, top + 2, colour, std::to_string(item));
    DrawLabel(game, left + 12, top + 2, colour, kLabels[item - 1]);
  }
}

int ChooseSpellItem(Game& game, int slot) {
  for (;;) {
    const Answer a = WaitAnswer(game);
    int item = -1;
    if (a.click) {
      // The back box is checked first because it sits above the item rows.
      if (a.y > 359 && a.y < 383 && a.x > 329) return 0;
      if (a.y < 384) continue;
      // Any click below y 383 maps to an item by half and row. For example, x 400 and y 420 give 3
      // + 1 = 4.
      item = (a.x < 325 ? 1 : 3) + (a.y > 407 ? 1 : 0);
    } else if (a.Digit() >= 0 && a.Digit() <= 4) {
      item = a.Digit();
    }
    if (item == 0) return 0;
    // An item whose school the slot lacks is ignored and the wait goes on.
    if (item > 0 && SlotHasSchool(slot, item <= 2 ? 0 : 1)) return item;
  }
}

void ShowClassSpellMenu(ClassEditor& editor) {
  Game& game = editor.game;
  auto& classes = game.state.tables.classes;
  const int slot = editor.slot;
  // Slots 0, 3 and 6 leave at once, even though the page two menu still lets item 2 be chosen for
  // them.
  if (SlotHasNoSpells(slot)) return;
  for (;;) {
    DrawSpellMenu(game, slot);
    const int item = ChooseSpellItem(game, slot);
    if (item == 0) return;
    const SpellItem& spell = kSpellItems[static_cast<std::size_t>(item - 1)];
    ClearClassMessageArea(game);
    PrintText(game, 4, 20, kTextWhite, spell.question);
    const int level = ChooseLevelDigit(game);
    const ClassField field = spell.school == 0
                                 ? (spell.interval ? class_field::kHolyInterval : class_field::kHolyStartLevel)
                                 : (spell.interval ? class_field::kMagicInterval : class_field::kMagicStartLevel);
    // The chosen level, 1 to 9, is written to the table before it is shown.
    classes.Set(slot, field, level);
    const auto i = static_cast<std::size_t>(spell.school);
    PrintText(game, spell.interval ? kIntervalColumn[i] : kStartColumn[i], ClassRow(slot),
              kTextYellow, PlainNumberText(level));
    // The lineage limit is asked only after an interval has been set, and only when lineages are
    // in use. ChooseLineageLimit offers no way back.
    if (spell.interval && LineagesInUse(game)) {
      SetLineageChoice(classes, slot, spell.school, ChooseLineageLimit(game));
      ShowLineageLimits(game, slot);
    }
  }
}

// The excluded alignments of each choice: good, neutral, evil (1 = may not take the class).
constexpr std::array<std::array<int, 3>, 7> kAlignmentBars = {{
    {0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0},
}};

void EditClassAlignments(ClassEditor& editor) {
  Game& game = editor.game;
  ShowClassQuestion(game, editor.slot, "選択可能な性格は ?");
  // The upper row holds choices 0-3 and the lower row choices 4-6, each box spanning x 144b+51 to
  // 144b+173.
  for (int b = 0; b < 4; ++b) DrawChoiceBox(game, 144 * b + 51, 379, 144 * b + 173, 404);
  for (int b = 0; b < 3; ++b) DrawChoiceBox(game, 144 * b + 51, 406, 144 * b + 173, 431);
  DrawLabel(game, 40, 383, kPixelYellow,
            "0  制限なし       1  善のみ         2  中立のみ       3  悪のみ");
  DrawLabel(game, 40, 410, kPixelYellow, "4  善と中立のみ   5  悪と中立のみ   6  善と悪のみ");
  int choice = -1;
  while (choice < 0) {
    const Answer a = WaitAnswer(game);
    if (a.click) {
      if (a.y < 379) continue;
      for (int v = 1; v <= 4; ++v) {
        // Box v-1 spans x 144v-93 to 144v+29. For example, x 200 and y 420 give v = 2 and choice
        // 5.
        if (144 * v - 94 < a.x && a.x < 144 * v + 30) choice = a.y > 404 ? v + 3 : v - 1;
      }
      // The lower row's fourth place has no box.
      if (choice == 7) choice = -1;
    } else if (a.Is("0") || a.IsLetter('O')) {
      choice = 0;
    } else if (a.Digit() >= 1 && a.Digit() <= 6) {
      choice = a.Digit();
    }
  }
  // All three bar values are written for the chosen row, so any earlier restriction is replaced.
  for (int alignment = 1; alignment <= 3; ++alignment) {
    game.state.tables.classes.Set(
        editor.slot, class_field::BarsAlignment(alignment),
        kAlignmentBars[static_cast<std::size_t>(choice)][static_cast<std::size_t>(alignment - 1)]);
  }
  PrintAlignmentMarks(game, editor.slot);
}

// ChooseHitDieValue: 0-20; keys "A"-"K" give 10-20 and every other key its digit's value.
int ChooseHitDieValue(Game& game) {
  Erase(game, 2, 385, 638, 430);
  for (int j = 0; j <= 10; ++j) {
    DrawChoiceBox(game, 58 * j + 2, 374, 58 * j + 58, 401);
    DrawLabel(game, 58 * j + 16, 380, kPixelYellow, JoinedNumberText(j));
  }
  for (int j = 0; j <= 9; ++j) {
    DrawChoiceBox(game, 58 * j + 2, 403, 58 * j + 58, 430);
    DrawLabel(game, 58 * j + 16, 409, kPixelYellow, JoinedNumberText(11 + j));
  }
  PrintText(game, 62, 19, kTextYellow, "(10 は Hit A key)");
  for (;;) {
    const Answer a = WaitAnswer(game);
    if (!a.click) {
      const int letter = a.LetterFrom('A', 'K');
      // Any key returns at once, so the dialog has no way back. For example, "C" gives 12.
      return letter >= 0 ? 10 + letter : KeyValue(a.key);
    }
    if (a.y < 374) continue;
    for (int j = 0; j <= 10; ++j) {
      if (58 * j + 1 < a.x && a.x < 58 * j + 59) {
        // For example, x 100 and y 410 give j = 1 and value 12. The lower row's eleventh place
        // would give 21, so it is refused.
        const int value = a.y > 401 ? j + 11 : j;
        if (value <= 20) return value;
      }
    }
  }
}

void EditClassHitPoints(ClassEditor& editor) {
  Game& game = editor.game;
  ClearClassMessageArea(game);
  PrintText(game, 3, 19, kTextYellow, game.state.tables.class_names.At(editor.slot));
  static constexpr const char* kQuestions[] = {"ＨＰ初期値決定には何面ダイスを用いますか ?",
                                               "基本定数はいくつにしますか ?",
                                               "ＨＰ増加値決定には何面ダイスを用いますか ?"};
  // All three answers are gathered before anything is written, so the table changes only once the
  // last question is answered.
  std::array<int, 3> answers{};
  for (int q = 0; q < 3; ++q) {
    PrintBlanks(game, 18, 19, 44);
    PrintText(game, 18, 19, kTextWhite, kQuestions[q]);
    answers[static_cast<std::size_t>(q)] = ChooseHitDieValue(game);
  }
  SetClassHitPointDice(game.state.tables.classes, editor.slot, {answers[0], answers[1], answers[2]});
  PrintHitPoints(game, editor.slot);
}

enum PageTwoItem { kItemBack = 0, kItemHitPoints, kItemSpells, kItemAlignments };
constexpr int kNoItem = kNoChoice;

void DrawPageTwoMenu(ClassEditor& editor) {
  Game& game = editor.game;
  ClearClassMessageArea(game);
  PrintText(game, 7, 20, kTextWhite, "どれを変更しますか ?");
  PrintEditingLine(game, 34, 20, editor.slot);
  DrawChoiceBox(game, 84, 390, 188, 420);
  PrintText(game, 9, 22, kTextYellow, "1     ＨＰ");
  // A slot without spells still shows item 2, with no box and in the colour TextColourOf(false)
  // returns. The alignments item is hidden entirely when alignments are not in use.
  const bool spells = !SlotHasNoSpells(editor.slot);
  if (spells) DrawChoiceBox(game, 212, 390, 316, 420);
  PrintText(game, 25, 22, TextColourOf(spells), "2     呪文");
  if (AlignmentsInUse(game)) {
    DrawChoiceBox(game, 340, 390, 448, 420);
    PrintText(game, 41, 22, kTextYellow, "3     性格");
  }
  DrawChoiceBox(game, 468, 390, 572, 420);
  PrintText(game, 57, 22, kTextYellow, "0     戻る");
}

int ClickedPageTwoItem(const Game& game, const Answer& a) {
  // Only clicks inside the band of boxes count; the later tests assume this.
  if (a.y < 390 || a.y > 420 || a.x < 84 || a.x > 572) return kNoItem;
  if (a.x > 467) return kItemBack;
  if (a.x < 189) return kItemHitPoints;
  // Returned even for a slot without spells, where ShowClassSpellMenu then returns at once.
  if (a.x > 211 && a.x < 317) return kItemSpells;
  if (a.x > 339 && a.x < 449 && AlignmentsInUse(game)) return kItemAlignments;
  return kNoItem;
}

int KeyedPageTwoItem(const Game& game, const Answer& a) {
  const int item = a.Digit();
  // Digits 0-3 are accepted, with 3 refused when alignments are not in use.
  if (item < kItemBack || item > kItemAlignments) return kNoItem;
  if (item == kItemAlignments && !AlignmentsInUse(game)) return kNoItem;
  return item;
}

}  // namespace

void DrawClassPageTwoTable(ClassEditor& editor) {
  Game& game = editor.game;
  // Clears columns 30 to 79, rows 0 to 19, before the headings are printed.
  for (int row = 0; row <= 19; ++row) PrintBlanks(game, 30, row, 50);
  for (int c = 0; c < kClassCount; ++c) {
    const int row = ClassRow(c);
    const bool in_use = ClassInUse(game.state.tables, c);
    PrintBlanks(game, 15, row, 1);
    Erase(game, 130, 18 * c + 72, 238, 18 * c + 89);
    // Unlike page one, only classes in use get a key name and a box.
    if (in_use && !editor.editing) {
      PrintText(game, 15, row, kTextYellow, KeyName(c));
      DrawChoiceBox(game, 130, 18 * c + 72, 238, 18 * c + 89);
    }
    PrintClassName(game, c);
  }
  PrintHeadings(game);
  for (int c = 0; c < kClassCount; ++c) {
    PrintHitPoints(game, c);
    for (int school = 0; school < 2; ++school) {
      // Spell levels follow the class's skill flags, not the fixed slot lists that the spell menu
      // uses.
      if (TableHasSchool(game, c, school)) PrintSpellLevels(game, c, school);
    }
    if (AlignmentsInUse(game)) PrintAlignmentMarks(game, c);
    if (LineagesInUse(game)) ShowLineageLimits(game, c);
  }
}

void ShowClassPageTwoMenu(ClassEditor& editor) {
  Game& game = editor.game;
  for (;;) {
    DrawPageTwoMenu(editor);
    const int item = WaitForChoice(game, [&game](const Answer& a) {
      return a.click ? ClickedPageTwoItem(game, a) : KeyedPageTwoItem(game, a);
    });
    switch (item) {
      case kItemBack: return;
      case kItemHitPoints: EditClassHitPoints(editor); break;
      case kItemSpells: ShowClassSpellMenu(editor); break;
      case kItemAlignments: EditClassAlignments(editor); break;
      default: break;
    }
  }
}

}  // namespace tavro::settings_editor
