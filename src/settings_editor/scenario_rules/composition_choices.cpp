// The choice dialogs of the first composition page: the boxes drawn below the summary (keys
// 6, 7, 9, F, I, J and the over-weight rule of B) and the full-screen lists (K, M, N, P).
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "scenario/game.hpp"
#include "settings_editor/scenario_rules/composition.hpp"

namespace tavro::settings_editor {

namespace {

bool CharacterExists(const Game& game) { return RosterHasCharacter(game.state.tables.characters); }

// Key 6: one box per member of the largest party. A party size outside 1-8 from a file still
// gives boxes that fit the window and can be answered.
void ChooseFrontRow(Game& game) {
  SystemSettings& s = game.state.tables.settings;
  const int members = std::clamp(s.Get(setting::kPartySize), 1, kMostMembers);
  PrintText(game, 1, 23, kTextWhite,
            s.Get(setting::kWeaponRange) == 0 ? "直接攻撃が可能なキャラクターは前から何人目までですか ?"
                                              : "射程近距離の武器で攻撃が可能なのは前から何人目までですか ?");
  for (int k = 1; k <= members; ++k) {
    DrawChoiceBox(game, 20 * k + 460, 397, 20 * k + 479, 429);
    DrawLabel(game, 20 * k + 462, 404, kPixelYellow, std::to_string(k), 2, 1);
  }
  s.Set(setting::kFrontRow, WaitForChoice(game, [members](const Answer& a) {
          if (a.Digit() >= 1 && a.Digit() <= members) return a.Digit();
          if (!a.click || a.x < 480 || a.y < 395) return kNoChoice;
          for (int k = 1; k <= members; ++k) {
            if (a.x >= 20 * k + 460 && a.x <= 20 * k + 479) return k;
          }
          return kNoChoice;
        }));
}

// Key 7.
void ChooseGroupsInReach(Game& game) {
  PrintText(game, 1, 23, kTextWhite, "射程近距離の武器で攻撃可能なモンスターは何グループまでですか ?");
  constexpr int kMostGroups = 4;
  for (int k = 1; k <= kMostGroups; ++k) {
    DrawChoiceBox(game, 22 * k + 520, 397, 22 * k + 539, 429);
    DrawLabel(game, 22 * k + 523, 404, kPixelYellow, std::to_string(k), 2, 1);
  }
  game.state.tables.settings.Set(setting::kShortRangeReach, WaitForChoice(game, [](const Answer& a) {
                                   if (a.Digit() >= 1 && a.Digit() <= kMostGroups) return a.Digit();
                                   if (!a.click || a.x < 480 || a.y < 395) return kNoChoice;
                                   for (int k = 1; k <= kMostGroups; ++k) {
                                     if (a.x >= 22 * k + 520 && a.x <= 22 * k + 539) return k;
                                   }
                                   return kNoChoice;
                                 }));
}

// Key 9: 6, 8 or 10 items; never fewer than now while a character exists.
void ChooseItemSlots(Game& game) {
  SystemSettings& s = game.state.tables.settings;
  struct SlotBox {
    int left;
    int count;
    char key;
  };
  static constexpr std::array<SlotBox, 3> kBoxes = {{{332, 6, 'A'}, {420, 8, 'B'}, {508, 10, 'C'}}};
  for (;;) {
    PrintText(game, 4, 23, kTextWhite, "アイテムはいくつまで持てますか ?");
    for (const SlotBox& box : kBoxes) {
      DrawChoiceBox(game, box.left, 395, box.left + 60, 431);
      DrawLabel(game, box.left - 11, 406, kPixelYellow, std::string(1, box.key));
      DrawLabel(game, box.count < 10 ? box.left + 14 : box.left - 2, 397, kPixelYellow, std::to_string(box.count), 4, 2);
    }
    const int count = WaitForChoice(game, [](const Answer& a) {
      for (const SlotBox& box : kBoxes) {
        if (a.IsLetter(box.key)) return box.count;
        if (a.ClickIn({box.left, 395, box.left + 60, 431})) return box.count;
      }
      return kNoChoice;
    });
    if (CharacterExists(game) && count < s.Get(setting::kItemSlots)) {
      Erase(game, 321, 395, 568, 431);
      PrintBlanks(game, 0, 23, platform::Screen::kColumns);
      ShowRefusal(game, 10, 23, "キャラクターが存在しているときは少なくはできません");
      continue;
    }
    s.Set(setting::kItemSlots, count);
    return;
  }
}

// The second step of key B: what happens beyond the weight limit.
void ChooseOverweightRule(Game& game) {
  PrintText(game, 4, 20, kTextWhite, "重量制限を越える場合は ?");
  DrawChoiceBox(game, 332, 357, 450, 379);
  DrawLabel(game, 321, 360, kPixelYellow, "1  越えられない");
  DrawChoiceBox(game, 494, 357, 612, 379);
  DrawLabel(game, 483, 360, kPixelYellow, "2  敏捷度が低下");
  game.state.tables.settings.Set(setting::kOverweightRule, WaitForChoice(game, [](const Answer& a) {
                                   if (a.Is("1") || a.Is("2")) return a.Digit();
                                   if (a.click && a.x >= 332 && a.y >= 356 && a.y <= 380) return a.x < 472 ? 1 : 2;
                                   return kNoChoice;
                                 }));
}

// A Yes and a No box side by side at y 397-429 with "Yes    No" on them. A click from y 397 down
// and x yes_left to click_right answers: yes left of split.
YesNo AskYesNoBoxes(Game& game, int yes_left, int no_right, int split, int click_right) {
  DrawChoiceBox(game, yes_left, 397, yes_left + 44, 429);
  DrawChoiceBox(game, no_right - 44, 397, no_right, 429);
  DrawLabel(game, yes_left + 10, 405, kPixelYellow, "Yes    No");
  for (;;) {
    const Answer a = WaitAnswer(game);
    if (a.ClickIn({yes_left, 397, click_right, platform::Screen::kHeight - 1})) {
      return a.x < split ? YesNo::kYes : YesNo::kNo;
    }
    if (const YesNo answer = YesNoKey(a); answer != YesNo::kNeither) return answer;
  }
}

// Key F: refused at once while a character exists.
void ChooseLineages(Game& game) {
  if (CharacterExists(game)) {
    ShowRefusal(game, 21, 23, "キャラクターが存在しているときは変更できません");
    return;
  }
  PrintText(game, 1, 23, kTextWhite, "神聖呪文および魔法呪文はそれぞれいくつかの系統に分かれていますか ?");
  // The No box nearly reaches the window's right edge; the click test has no right bound.
  const YesNo answer = AskYesNoBoxes(game, 542, 638, 590, platform::Screen::kWidth - 1);
  game.state.tables.settings.Set(setting::kSpellLineages, answer == YesNo::kYes ? 1 : 0);
}

// Key I: chosen by the player, or at random with or without the class's influence.
void ChooseLevelUpAbilities(Game& game) {
  SystemSettings& s = game.state.tables.settings;
  constexpr int kRandomByClass = 0, kRandomAlone = 1, kChosen = 2;
  PrintText(game, 2, 23, kTextWhite, "レベルアップ時に変化する能力値は ?");
  DrawChoiceBox(game, 326, 397, 410, 429);
  DrawChoiceBox(game, 454, 397, 538, 429);
  DrawLabel(game, 312, 405, kPixelYellow, "1  ランダム     2 自由選択制");
  const int way = WaitForChoice(game, [](const Answer& a) {
    if (a.Is("1") || a.Is("2")) return a.Digit();
    if (a.click && a.x >= 326 && a.x <= 538 && a.y >= 397) return a.x > 432 ? 2 : 1;
    return kNoChoice;
  });
  if (way == 2) {
    s.Set(setting::kLevelUpAbilities, kChosen);
    return;
  }
  PrintBlanks(game, 2, 23, platform::Screen::kColumns - 2);
  Erase(game, 312, 397, 538, 429);
  PrintText(game, 2, 23, kTextWhite, "変化する能力値はキャラクターのクラスに影響されますか ?");
  s.Set(setting::kLevelUpAbilities, AskYesNoBoxes(game, 462, 558, 510, 558) == YesNo::kYes ? kRandomByClass : kRandomAlone);
}

// Key J: switches the monsters' or the items' unidentified names.
void ChooseUnidentifiedNames(Game& game) {
  SystemSettings& s = game.state.tables.settings;
  Erase(game, 332, 413, 576, 431);
  PrintText(game, 4, 23, kTextWhite, "どちらを変更しますか ?");
  DrawChoiceBox(game, 332, 413, 438, 431);
  DrawLabel(game, 321, 414, kPixelYellow, "1  モンスター");
  DrawChoiceBox(game, 470, 413, 576, 431);
  DrawLabel(game, 459, 414, kPixelYellow, "2   アイテム");
  const int which = WaitForChoice(game, [](const Answer& a) {
    if (a.Is("1") || a.Is("2")) return a.Digit();
    if (a.ClickIn({332, 413, 576, platform::Screen::kHeight - 1})) return a.x > 454 ? 2 : 1;
    return kNoChoice;
  });
  const SettingField field = which == 1 ? setting::kMonsterUnidentifiedOff : setting::kItemUnidentifiedOff;
  ComplementSetting(s, field);
}

// A full-screen list: boxes in a column whose y bands a click chooses from, the keys "1" up
// to the number of bands.
struct ChoiceList {
  const char* question;
  int question_column;
  int question_row;
  int left;
  int right;
  std::vector<int> band_tops;  // each band runs 37 pixels down from its top
  int least_y;                 // clicks above it are ignored
  int boxes_drawn;             // the first boxes_drawn bands have a box
};

constexpr int kBandHeight = 37;

int ChooseFromList(Game& game, const ChoiceList& list) {
  for (int k = 0; k < list.boxes_drawn; ++k) {
    const int top = list.band_tops[static_cast<std::size_t>(k)];
    DrawChoiceBox(game, list.left, top, list.right, top + kBandHeight);
  }
  const int bands = static_cast<int>(list.band_tops.size());
  return WaitForChoice(game, [&list, bands](const Answer& a) {
    if (a.Digit() >= 1 && a.Digit() <= bands) return a.Digit();
    if (!a.click || a.x < list.left || a.x > list.right || a.y < list.least_y) return kNoChoice;
    for (int k = 0; k < bands; ++k) {
      const int top = list.band_tops[static_cast<std::size_t>(k)];
      if (a.y >= top && a.y <= top + kBandHeight) return k + 1;
    }
    return kNoChoice;
  });
}

void PrintChoices(Game& game, int column, int first_row, int row_step, std::initializer_list<const char*> texts,
                  int shown) {
  int row = first_row;
  for (const char* text : texts) {
    if (shown-- <= 0) break;
    PrintText(game, column, row, kTextYellow, text);
    row += row_step;
  }
}

// The classes a choice admits, by their skills: the n-th name at column 61 + 9 INT(n / per),
// row first_row + n MOD per; red while the slot is not in use.
void ListClasses(Game& game, int first_row, int per_column, const std::function<bool(int)>& admits) {
  const ScenarioTables& t = game.state.tables;
  constexpr int kClassNameShown = 8;
  int n = 0;
  for (int slot = 0; slot < kClassCount; ++slot) {
    if (!admits(slot)) continue;
    const bool in_use = t.classes.Get(slot, class_field::kInUse) != 0;
    PrintText(game, 61 + 9 * (n / per_column), first_row + n % per_column, TextColourOf(in_use),
              CutName(t.class_names.At(slot), kClassNameShown));
    ++n;
  }
}

bool HasSkill(const Game& game, int slot, ClassField skill) {
  return game.state.tables.classes.Get(slot, skill) != 0;
}

constexpr int kThiefOnlySlot = 3;
constexpr int kSpellsOnlySlot = 7;  // the class with both spell schools and nothing else

// Key K.
void ChooseUndeadDispel(Game& game) {
  SystemSettings& s = game.state.tables.settings;
  game.screen().Clear();
  const ChoiceList list{"アンデッドモンスターの解呪はどうしますか ?", 18, 4, 172, 480, {134, 206, 278}, 67, 3};
  PrintText(game, list.question_column, list.question_row, kTextWhite, list.question);
  PrintChoices(game, 20, 8, 4,
               {"1  神聖呪文使用可能クラスのみが可", "2  神聖呪文使用可能なキャラクターは可", "3  すべてのクラスが不可"}, 3);
  PrintText(game, 36, 20, kTextYellow, "現在は" + WholeNumberText(s.Get(setting::kUndeadDispel) + 1));
  s.Set(setting::kUndeadDispel, ChooseFromList(game, list) - 1);
}

// Key M. The third way is drawn only while its class is in use, yet can always be chosen.
void ChooseIdentifying(Game& game) {
  SystemSettings& s = game.state.tables.settings;
  const bool third = game.state.tables.classes.Get(kSpellsOnlySlot, class_field::kInUse) != 0;
  game.screen().Clear();
  const ChoiceList list{"不確定アイテムの鑑別はどうしますか ?", 22, 3, 156, 480, {134, 206, 278}, 134, third ? 3 : 2};
  PrintText(game, list.question_column, list.question_row, kTextWhite, list.question);
  PrintChoices(game, 18, 8, 4,
               {"1  すべてのクラスが不可", "2  魔法呪文と神聖呪文を持つクラスが可", "3  魔法呪文および神聖呪文のみのクラスが可"},
               third ? 3 : 2);
  ListClasses(game, 11, 2, [&game](int slot) {
    return HasSkill(game, slot, class_field::kHolySkill) && HasSkill(game, slot, class_field::kMagicSkill);
  });
  ListClasses(game, 16, 1, [](int slot) { return slot == kSpellsOnlySlot; });
  // The stored code is (choice + 1) MOD 3: choice 1 stores 2, choice 2 stores 0, choice 3 stores 1.
  static constexpr std::array<int, 3> kChoiceOfCode = {2, 3, 1};
  const int stored = s.Get(setting::kIdentifiers);
  const bool known = stored >= 0 && stored < static_cast<int>(kChoiceOfCode.size());
  PrintText(game, 34, 20, kTextYellow, "現在は" + (known ? WholeNumberText(kChoiceOfCode[static_cast<std::size_t>(stored)]) : ""));
  s.Set(setting::kIdentifiers, (ChooseFromList(game, list) + 1) % 3);
}

// Key N.
void ChooseRearAttacks(Game& game) {
  SystemSettings& s = game.state.tables.settings;
  game.screen().Clear();
  const ChoiceList list{"後衛の直接攻撃はどうしますか ?", 26, 1, 172, 480, {62, 134, 206, 278, 350}, 67, 5};
  PrintText(game, list.question_column, list.question_row, kTextWhite, list.question);
  PrintChoices(game, 20, 4, 4,
               {"1  すべてのクラスが不可", "2  盗賊技能のみを持つクラスが可", "3  盗賊技能と戦闘技能を持つクラスが可",
                "4  盗賊のみおよび盗賊と戦闘のクラスが可", "5  盗賊技能を持つクラスのすべてが可"},
               5);
  const auto fighter_thief = [&game](int slot) {
    return HasSkill(game, slot, class_field::kCombatSkill) && HasSkill(game, slot, class_field::kThiefSkill);
  };
  ListClasses(game, 8, 1, [](int slot) { return slot == kThiefOnlySlot; });
  ListClasses(game, 11, 2, fighter_thief);
  ListClasses(game, 15, 3, [&fighter_thief](int slot) { return fighter_thief(slot) || slot == kThiefOnlySlot; });
  ListClasses(game, 19, 4, [&game](int slot) { return HasSkill(game, slot, class_field::kThiefSkill); });
  PrintText(game, 36, 23, kTextYellow, "現在は" + WholeNumberText(s.Get(setting::kThiefBackRowAttack) + 1));
  s.Set(setting::kThiefBackRowAttack, ChooseFromList(game, list) - 1);
}

// Key P.
void ChooseWalkingMap(Game& game) {
  game.screen().Clear();
  const ChoiceList list{"迷宮内移動時のＭＡＰ簡易表示はどうしますか ?", 18, 1, 172, 480, {62, 116, 170, 224, 278, 332}, 67, 6};
  PrintText(game, list.question_column, list.question_row, kTextWhite, list.question);
  PrintChoices(game, 20, 4, 3,
               {"1  無し", "2  座標（現在位置の座標のみを常時表示）", "3  一部（既に歩いた部分のみ表示する）",
                "4  全体（その階のＭＡＰ全部を表示する）", "5  詳細（階段・エレベータの位置を表示）",
                "6  完全（ワープ・罠などの位置も表示）"},
               6);
  PrintText(game, 36, 22, kTextYellow, "現在は");
  PrintText(game, 43, 22, kTextYellow, MapDisplayModeText(MapDisplayMode(game.state.tables)));
  static constexpr std::array<int, 6> kModes = {0, 5, 1, 2, 3, 4};
  SetMapDisplayMode(game.state.tables, kModes[static_cast<std::size_t>(ChooseFromList(game, list) - 1)]);
}

}  // namespace

void RunCompositionChoice(Game& game, char key) {
  switch (key) {
    case '6': ChooseFrontRow(game); return;
    case '7': ChooseGroupsInReach(game); return;
    case '9': ChooseItemSlots(game); return;
    case 'B': ChooseOverweightRule(game); return;
    case 'F': ChooseLineages(game); return;
    case 'I': ChooseLevelUpAbilities(game); return;
    case 'J': ChooseUnidentifiedNames(game); return;
    case 'K': ChooseUndeadDispel(game); return;
    case 'M': ChooseIdentifying(game); return;
    case 'N': ChooseRearAttacks(game); return;
    case 'P': ChooseWalkingMap(game); return;
    default: return;
  }
}

}  // namespace tavro::settings_editor
