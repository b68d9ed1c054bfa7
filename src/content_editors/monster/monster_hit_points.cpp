// The dialogs of a monster's hit-point dice, armour class, regeneration and spell evasion.
#include <optional>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/wait.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"

namespace tavro {

namespace {

constexpr int kLowestArmourClass = -60;
constexpr int kHighestArmourClass = 20;
// Typed in place of an armour class, and stored as the pair 0: the party's melee never hits.
constexpr int kNeverHitEntry = 99;
constexpr int kNeverHit = -70;
constexpr ClickBox kNeverHitBox{240, 156, 384, 184};

// One typed entry step, asked again until the whole part of the number lies in lowest-highest.
int AskWholeNumber(MonsterEditor& editor, const char* hint, const char* question, int lowest,
                   int highest) {
  for (;;) {
    const TypedEntry entry = AskOnPromptRows(editor, kMonsterHintColumn, hint, question);
    if (const auto value = entry.WholeWithin(lowest, highest)) return *value;
  }
}

// The armour class grid: box i for armour class i - 60, 17 boxes a row.
constexpr int kGridColumns = 17;
constexpr int kGridPitch = 36;
constexpr int kGridBoxes = 81;

void DrawArmourClassGrid(MonsterEditor& editor) {
  auto& screen = editor.screen();
  for (int i = 0; i < kGridBoxes; ++i) {
    const int x = 16 + kGridPitch * (i % kGridColumns);
    const int y = 202 + kGridPitch * (i / kGridColumns);
    DrawFramedBox(screen, x, y, x + 30, y + 24);
    const int ac = i + kLowestArmourClass;
    const int shift = ac <= -10 ? 4 : (ac < 0 ? 8 : (ac < 10 ? 4 : 0));
    screen.DrawText(x + shift, y + 3, 1, 1, kLabelColour, JoinedNumberText(ac));
  }
}

int ArmourClassByClick(MonsterEditor& editor) {
  auto& screen = editor.screen();
  screen.Clear();
  PrintInColour(editor, kMonsterQuestionColumn, 3, kPromptColour,
                "モンスターの ARMOR CLASS はいくつにしますか ?");
  DrawArmourClassGrid(editor);
  DrawFramedBox(screen, kNeverHitBox);
  PrintInColour(editor, 32, 9, kSheetColour, "攻撃は必ず失敗");
  screen.DrawText(340, 98, 1, 1, kLabelColour, "(キーボード入力はできません)");
  for (;;) {
    // Keys typed meanwhile are read and dropped, as in every other click-only wait, so
    // that none of them reaches the record screen afterwards.
    WaitKeyOrClick(editor.game, WaitFor::kClickOnly);
    const auto [x, y] = LastClick(editor);
    if (kNeverHitBox.Contains(x, y)) return kNeverHit;
    if (x < 16 || x > 622) continue;
    // The band of grid row r runs from 6 pixels above its boxes to the next row's band.
    const int row = static_cast<int>(Int(static_cast<Number>(y - 196) / kGridPitch));
    for (int c = 0; c < kGridColumns; ++c) {
      if (x > 16 + kGridPitch * c && x < 46 + kGridPitch * c) {
        const int i = kGridColumns * row + c;
        if (i >= 0 && i < kGridBoxes) return i + kLowestArmourClass;
      }
    }
  }
}

int ArmourClassByKey(MonsterEditor& editor) {
  for (;;) {
    const TypedEntry entry =
        AskOnPromptRows(editor, 17, "Input  -60  -  20    攻撃が必ず失敗するときは  99",
                        "モンスターの ARMOR CLASS はいくつにしますか ?  ");
    if (entry.WholeWithin(kNeverHitEntry, kNeverHitEntry)) return kNeverHit;
    if (const auto ac = entry.WholeWithin(kLowestArmourClass, kHighestArmourClass)) return *ac;
  }
}

// Regeneration and spell evasion: one dialog with two sets of values.
struct PercentDialog {
  const char* title;
  const char* hint;
  int highest;
  MonsterField field;
};

void EditSmallNumber(MonsterEditor& editor, const PercentDialog& d) {
  int value;
  if (editor.entry_by_key) {
    for (;;) {
      const TypedEntry entry =
          AskOnPromptRows(editor, kMonsterHintColumn, d.hint, std::string(d.title) + "  ");
      // 0 only from the entry "0": an empty line or a word, worth 0, is asked again.
      const auto typed = entry.text == "0" ? std::optional<int>(0) : entry.WholeWithin(1, d.highest);
      if (typed) {
        value = *typed;
        break;
      }
    }
  } else {
    editor.screen().Clear();
    PrintInColour(editor, kMonsterQuestionColumn, 7, kPromptColour, d.title);
    PrintInColour(editor, kMonsterQuestionColumn, 9, kSheetColour,
                  "現在は " + PlainNumberText(editor.Get(d.field)));
    value = ChooseWholeNumber(editor.game, 0, d.highest);
  }
  editor.Set(d.field, value);
}

}  // namespace

void EditHitPointDice(MonsterEditor& editor) {
  editor.Set(monster::kHitPointFaces,
             AskWholeNumber(editor, "Input  0 - 99", "モンスターのＨＰ決定には何面ダイスを用いますか ?  ", 0, 99));
  editor.Set(monster::kHitPointDice, AskWholeNumber(editor, "Input  0 - 300", "何個用いますか ?  ", 0, 300));
  editor.Set(monster::kHitPointBonus,
             AskWholeNumber(editor, "Input  0 - 99", "基本定数はいくつにしますか ?  ", 0, 99));
}

void EditArmourClass(MonsterEditor& editor) {
  editor.Set(monster::kArmourClass,
             editor.entry_by_key ? ArmourClassByKey(editor) : ArmourClassByClick(editor));
}

void EditRegeneration(MonsterEditor& editor) {
  EditSmallNumber(editor, {"モンスターのＨＰ回復力はいくつにしますか ?", "Input  0  -  99", 99,
                           monster::kRegeneration});
}

void EditSpellEvasion(MonsterEditor& editor) {
  EditSmallNumber(editor, {"モンスターの呪文回避率はいくつにしますか ?", "Input  0 - 100 (%)", 100,
                           monster::kSpellAvoidance});
}

}  // namespace tavro
