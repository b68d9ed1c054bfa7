// The dialogs of a monster's corrosion of armour and weapons, and of its breath.
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"

namespace tavro {

namespace {

// Every box spans x 172-376; the boxes' tops are 54 apart (158, 212, 266, and 320 for the rate
// menu's back box).
constexpr int kBoxLeft = 172;
constexpr int kBoxRight = 376;
constexpr int kLabelColumn = 20;

// The stored mode is 0-2; the mode screen shows it as choice 1-3.
int Mode(MonsterEditor& editor) { return editor.Get(monster::kCorrosion); }

// The mode screen: choices 1-3 store CorrosionMode 0-2; no way back.
void AskCorrosionMode(MonsterEditor& editor) {
  auto& screen = editor.screen();
  screen.Clear();
  PrintInColour(editor, 14, 3, kPromptColour, "モンスターの腐食能力はどれにしますか ?");
  PrintInColour(editor, 16, 5, kSheetColour, "（直接攻撃時のキャラクターの防具の腐食）");
  DrawFramedBox(screen, kBoxLeft, 158, kBoxRight, 184);
  DrawFramedBox(screen, kBoxLeft, 212, kBoxRight, 238);
  DrawFramedBox(screen, kBoxLeft, 266, kBoxRight, 292);
  PrintAt(screen, kLabelColumn, 9, "1 　なし");
  PrintAt(screen, kLabelColumn, 12, "2 　攻撃成功時のみ腐食");
  PrintAt(screen, kLabelColumn, 15, "3 　攻撃失敗の場合も腐食");
  PrintAt(screen, 22, 19, "現在は " + PlainNumberText(Mode(editor) + 1));
  const int choice = WaitForAnswer(
      editor.game,
      [](int x, int y) -> std::optional<int> {
        // The gaps between the boxes count for the nearer box.
        if (x < kBoxLeft || x > kBoxRight || y < 158 || y > 292) return std::nullopt;
        // The splits at y 198 and 252 sit midway in the gaps (184-212 and 238-266); for example, y
        // 200 gives choice 2.
        return y < 198 ? 1 : (y > 252 ? 3 : 2);
      },
      [](const std::string& key) { return DigitKey(key, 1, 3); }).value;
  // Choice 1-3 is stored as mode 0-2.
  editor.Set(monster::kCorrosion, choice - 1);
}

// A chance of the rate menu: the number in three positions.
std::string RateText(int chance) { return NumberField(chance, 3) + " %"; }

enum class RateItem { kBack, kOnHit, kOnMiss, kWeapon };

// The rate menu, redrawn from the table on each entry. The chance on a miss counts only in
// mode 2; in mode 1 it is shown in red and cannot be chosen.
RateItem ChooseRateItem(MonsterEditor& editor) {
  auto& screen = editor.screen();
  // Only the on-hit mode leaves the chance on a miss unused; the menu is never reached in the none
  // mode.
  const bool on_miss_used = Mode(editor) != static_cast<int>(CorrosionMode::kOnHit);
  screen.Clear();
  PrintInColour(editor, 16, 3, kPromptColour, "どれを変更しますか ?");
  screen.SetTextColour(kSheetColour);
  DrawFramedBox(screen, kBoxLeft, 158, kBoxRight, 184);
  PrintAt(screen, kLabelColumn, 9,
          "1 　攻撃成功時の腐食率　　　　　　　現在は " + RateText(editor.Get(monster::kCorrodeOnHit)));
  // Item 2's box is drawn only when it can be chosen.
  if (on_miss_used) DrawFramedBox(screen, kBoxLeft, 212, kBoxRight, 238);
  PrintInColour(editor, kLabelColumn, 12, on_miss_used ? kSheetColour : kLockedColour,
                "2 　攻撃失敗時の腐食率　　　　　　　現在は " + RateText(editor.Get(monster::kCorrodeOnMiss)));
  DrawFramedBox(screen, kBoxLeft, 266, kBoxRight, 292);
  PrintInColour(editor, kLabelColumn, 15, kSheetColour,
                "3 　被攻撃時の腐食率　　　　　　　　現在は " + RateText(editor.Get(monster::kWeaponCorrosion)));
  DrawFramedBox(screen, kBoxLeft, 320, kBoxRight, 346);
  PrintAt(screen, kLabelColumn, 18, "0 　戻る");
  // Clicks and keys both pass through this filter, so item 2 gives no answer in the on-hit mode.
  const auto offered = [on_miss_used](std::optional<int> chosen) -> std::optional<int> {
    if (chosen == 2 && !on_miss_used) return std::nullopt;
    return chosen;
  };
  const int item = WaitForAnswer(
      editor.game,
      [&](int x, int y) -> std::optional<int> {
        if (x < kBoxLeft || x > kBoxRight || y < 158 || y > 346) return std::nullopt;
        // The split at y 306 is midway between 292 and 320; for example, y 300 gives item 3, and y
        // 310 gives 0 (back).
        return offered(y > 306 ? 0 : (y > 252 ? 3 : (y < 198 ? 1 : 2)));
      },
      [&](const std::string& key) { return offered(DigitKey(key, 0, 3)); }).value;
  // The answers 0-3 follow the enum's order, kBack to kWeapon.
  return static_cast<RateItem>(item);
}

// An armour chance 1-100 from the number chooser's grid (clicks only, whichever way the field
// was chosen).
void AskArmourRate(MonsterEditor& editor, const char* prompt, MonsterField field) {
  editor.screen().Clear();
  PrintInColour(editor, 14, 3, kPromptColour, prompt);
  PrintInColour(editor, kLabelColumn, 5, kSheetColour,
                "現在は " + PlainNumberText(editor.Get(field)) + " %");
  // An armour chance cannot be 0; the weapon's chance below may be.
  editor.Set(field, ChooseWholeNumber(editor.game, 1, 100));
}

void AskWeaponRate(MonsterEditor& editor) {
  editor.screen().Clear();
  PrintInColour(editor, 14, 3, kPromptColour, "モンスターが直接攻撃を受けた際の腐食率はどれにしますか ?");
  PrintInColour(editor, 16, 5, kSheetColour, "（直接攻撃を成功させたキャラクターの武器の腐食）");
  PrintAt(editor.screen(), kLabelColumn, 7,
          "現在は " + PlainNumberText(editor.Get(monster::kWeaponCorrosion)) + " %");
  // The range is 0-100; 0 is allowed here.
  editor.Set(monster::kWeaponCorrosion, ChooseWholeNumber(editor.game, 0, 100));
}

constexpr int kBreathBoxes = 6;

std::optional<int> BreathAt(int x, int y) {
  if (y < 396) return std::nullopt;
  for (int k = 0; k < kBreathBoxes; ++k) {
    // Box k is drawn over x 50 + 96k to 110 + 96k, and the strict bounds accept exactly those x;
    // for example, k 2 takes x 242-302. Only the top bound of y is tested.
    if (x > 96 * k + 49 && x < 96 * k + 111) return k;
  }
  return std::nullopt;
}

// The keys 0-5 match the box labels.
std::optional<int> BreathOfKey(const std::string& key) { return DigitKey(key, 0, kBreathBoxes - 1); }

}  // namespace

void EditMonsterCorrosion(MonsterEditor& editor) {
  AskCorrosionMode(editor);
  // Without corrosion of armour only the weapon's chance is asked; the armour chances stay.
  if (Mode(editor) == static_cast<int>(CorrosionMode::kNone)) {
    AskWeaponRate(editor);
    return;
  }
  for (;;) {
    // The menu is redrawn after each dialog with the new values; only "0 戻る" leaves the loop.
    switch (ChooseRateItem(editor)) {
      case RateItem::kBack:
        return;
      case RateItem::kOnHit:
        AskArmourRate(editor, "攻撃成功時の腐食率はどれにしますか ?", monster::kCorrodeOnHit);
        break;
      case RateItem::kOnMiss:
        AskArmourRate(editor, "攻撃失敗時の腐食率はどれにしますか ?", monster::kCorrodeOnMiss);
        break;
      case RateItem::kWeapon:
        AskWeaponRate(editor);
        break;
    }
  }
}

void EditMonsterBreath(MonsterEditor& editor) {
  auto& screen = editor.screen();
  ClearMonsterPromptRows(editor);
  // Row 21 is blanked as well, since the question is written there instead of on the usual prompt
  // row.
  PrintBlanksAt(screen, 0, 21, 78);
  for (int k = 0; k < kBreathBoxes; ++k) DrawFramedBox(screen, 50 + 96 * k, 396, 110 + 96 * k, 431);
  screen.DrawText(40, 404, 1, 1, kLabelColour,
                  "0  なし     1  FIRE     2  COLD     3 POISON    4  STONE    5  DRAIN");
  PrintInColour(editor, kMonsterQuestionColumn, 21, kPromptColour, "モンスターのブレスはどれにしますか ?");
  // The breath is stored as the box index, 0 (none) to 5.
  editor.Set(monster::kBreath, WaitForAnswer(editor.game, BreathAt, BreathOfKey).value);
}

}  // namespace tavro
