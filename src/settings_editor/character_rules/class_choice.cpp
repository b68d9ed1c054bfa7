// The class editor's entry: the fixed skills, the class choice shared by both pages and the
// parts of the class list that both pages draw.
#include <string>

#include "common/click_box.hpp"
#include "scenario/game.hpp"
#include "settings_editor/character_rules/class_editor.hpp"
#include "settings_editor/settings_pages.hpp"

namespace tavro::settings_editor {

namespace {

constexpr int kBack = -1;
constexpr int kSwitchPage = -2;
constexpr int kNoClass = -3;
constexpr ClickBox kBackBox{324, 390, 424, 420};

// The four skills, one column each, written top to bottom; digit 4 - j of field 0 is skill j.
void DrawClassSkills(Game& game) {
  // 戦闘技能, 神聖呪文, 魔法呪文 and 盗賊技能, one character a row.
  static constexpr const char* kSkillChars[4][4] = {
      {"戦", "闘", "技", "能"}, {"神", "聖", "呪", "文"}, {"魔", "法", "呪", "文"}, {"盗", "賊", "技", "能"}};
  const auto& classes = game.state.tables.classes;
  for (int j = 0; j < 4; ++j) {
    for (int r = 0; r < 4; ++r) PrintText(game, 4 * j, r, kTextWhite, kSkillChars[j][r]);
  }
  static constexpr Skill kSkills[] = {Skill::kCombat, Skill::kHoly, Skill::kMagic, Skill::kThief};
  for (int c = 0; c < kClassCount; ++c) {
    for (int j = 0; j < 4; ++j) {
      if (ClassHasSkill(classes, c, kSkills[j])) PrintText(game, 4 * j, ClassRow(c), kTextWhite, "Ｏ");
    }
  }
}

int ClickedClass(const Answer& a) {
  if (ClickBox{184, 390, 284, 420}.Contains(a.x, a.y)) return kSwitchPage;
  if (kBackBox.Contains(a.x, a.y)) return kBack;
  if (a.x < 146 || a.x > 254 || a.y < 72 || a.y > 341) return kNoClass;
  // The strip that answers lies 16 pixels right of the drawn boxes (x 130-238).
  for (int c = 0; c < kClassCount; ++c) {
    if (18 * c + 71 < a.y && a.y < 18 * c + 90) return c;
  }
  return kNoClass;
}

int KeyedClass(const Answer& a) {
  if (a.Is("0") || a.IsLetter('O')) return kBack;
  if (a.IsLetter('G')) return kSwitchPage;
  if (const int digit = a.Digit(); digit >= 1) return digit - 1;
  if (const int letter = a.LetterFrom('A', 'F'); letter >= 0) return 9 + letter;
  return kNoClass;
}

// The class choice: a class slot, or kBack. A page switch draws the choice anew.
int ChooseClass(ClassEditor& editor) {
  Game& game = editor.game;
  for (;;) {
    ClearClassMessageArea(game);
    editor.editing = false;
    DrawClassTable(editor);
    DrawChoiceBox(game, 184, 390, 288, 420);
    DrawChoiceBox(game, kBackBox);
    PrintText(game, 21, 22, kTextYellow,
              editor.state.class_page == 0 ? "G  クラス(2)へ    0     戻る"
                                           : "G  クラス(1)へ    0     戻る");
    PrintText(game, 20, 20, kTextWhite, "どのクラスを変更しますか ?");
    int chosen = kNoClass;
    while (chosen == kNoClass) {
      const Answer a = WaitAnswer(game);
      chosen = a.click ? ClickedClass(a) : KeyedClass(a);
      // Page two edits only classes in use.
      if (chosen >= 0 && editor.state.class_page == 1 && !ClassInUse(game.state.tables, chosen)) {
        chosen = kNoClass;
      }
    }
    if (chosen == kSwitchPage) {
      editor.state.class_page = 1 - editor.state.class_page;
      continue;
    }
    return chosen;
  }
}

// Once a class is chosen the list keeps only the names.
void ShowNamesOnly(Game& game) {
  for (int c = 0; c < kClassCount; ++c) {
    PrintBlanks(game, 15, ClassRow(c), 14);
    Erase(game, 130, 18 * c + 72, 238, 18 * c + 89);
    PrintClassName(game, c);
  }
}

}  // namespace

bool ClassInUse(const ScenarioTables& tables, int slot) {
  return tables.classes.Get(slot, class_field::kInUse) == 1;
}

void ClearClassMessageArea(Game& game) {
  for (int row = 19; row <= 23; ++row) PrintBlanks(game, 0, row, 79);
  Erase(game, 0, 360, 639, 431);
}

void PrintClassName(Game& game, int slot) {
  const auto& tables = game.state.tables;
  PrintText(game, 17, ClassRow(slot), TextColourOf(ClassInUse(tables, slot)),
            tables.class_names.At(slot));
}

void ShowClassQuestion(Game& game, int slot, const char* question) {
  ClearClassMessageArea(game);
  PrintText(game, 15, 20, kTextYellow, game.state.tables.class_names.At(slot));
  PrintText(game, 30, 20, kTextWhite, question);
}

void PrintEditingLine(Game& game, int column, int row, int slot) {
  PrintText(game, column, row, kTextYellow,
            "(現在 " + game.state.tables.class_names.At(slot) + " を変更中)");
}

void DrawClassTable(ClassEditor& editor) {
  if (editor.state.class_page == 0) {
    DrawClassPageOneTable(editor);
  } else {
    DrawClassPageTwoTable(editor);
  }
}

void EditClasses(Game& game, EditorState& state) {
  game.screen().Clear();
  DrawClassSkills(game);
  ClassEditor editor{game, state};
  for (;;) {
    const int slot = ChooseClass(editor);
    if (slot == kBack) return;
    editor.slot = slot;
    editor.editing = true;
    ShowNamesOnly(game);
    if (state.class_page == 0) {
      ShowClassPageOneMenu(editor);
    } else {
      ShowClassPageTwoMenu(editor);
    }
  }
}

}  // namespace tavro::settings_editor
