// The first scenario-composition page (group 1 of the settings menu): the summary of its 24
// settings, the switches, the number dialogs, the name, the goal item and the spell use.
#include <algorithm>
#include <string>

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "settings_editor/item_picker.hpp"
#include "settings_editor/scenario_rules/composition.hpp"
#include "settings_editor/settings_pages.hpp"

namespace tavro::settings_editor {

namespace {

// The DrawPage loop boxes items 1 to kRows, so this must equal the number of Item values.
constexpr int kRows = 24;
constexpr int kValueColumn = 39;
// The right pixel edge of the summary boxes. ChooseItem uses it as the click bound and
// ShowCompositionPageOne as the erase bound, so all three stay aligned.
constexpr int kBoxRight = 306;
// The name is cut to this many bytes by CutName. The prompt calls this 36 characters, or 18
// full-width ones.
constexpr int kNameBytes = 36;
// The item number the goal picker is told it may not return; EditGoalItem also refuses it itself.
constexpr int kBrokenItem = 1;
// kCharges and kPoints are the two values of setting::kSpellPayment that SwitchSpellUse moves
// between.
constexpr int kCharges = 1;
constexpr int kPoints = 2;

// The page's items 1-24: keys 1-9, A-N and P; item k sits on text row k - 1.
enum Item {
  // The values start at 1 and follow the key order. ChooseItem compares them with
  // SummaryItemOfKey's result, and RunItem's default case turns item k back into its key through
  // KeyName(k - 1). Reordering them would send a choice to the wrong dialog.
  kName = 1, kDepth, kGoalItem, kPartySize, kWeaponRange, kFrontRow, kGroupsInReach, kClassChange,
  kItemSlots, kItemWeight, kWeightLimit, kAging, kArmourClass, kSpellUse, kLineages, kGrowthStop,
  kHitPoints, kLevelUpAbilities, kUnidentifiedNames, kUndeadDispel, kMonsterPictures, kIdentifying,
  kRearAttacks, kWalkingMap,
};

// The items drawn without their box (and, but for key 8, printed in red).
bool Unboxed(const SystemSettings& s, int item) {
  // Only these six items can lose their box; every other item is always boxed and drawn yellow.
  switch (item) {
    case kGroupsInReach: return s.Get(setting::kWeaponRange) == 0;
    case kClassChange: return s.Get(setting::kSpellLineages) == 1;
    case kWeightLimit: return s.Get(setting::kItemWeight) != 1;
    case kLineages: return s.Get(setting::kNoClassChange) != 1;
    case kLevelUpAbilities: return s.Get(setting::kAbilityRiseEase) == 0;
    case kIdentifying: return s.Get(setting::kItemUnidentifiedOff) == 1;
    default: return false;
  }
}

// The items refused when chosen; the conditions differ a little from the boxes'.
bool Refused(const SystemSettings& s, int item) {
  // The conditions match Unboxed except for three items. kClassChange also needs kNoClassChange ==
  // 1, which PrintSummary forces whenever lineages are on. kWeightLimit and kLineages test for 0
  // where Unboxed tests for "not 1". So a stored 5 leaves such an item unboxed but still
  // choosable.
  switch (item) {
    case kGroupsInReach: return s.Get(setting::kWeaponRange) == 0;
    case kClassChange: return s.Get(setting::kNoClassChange) == 1 && s.Get(setting::kSpellLineages) == 1;
    case kWeightLimit: return s.Get(setting::kItemWeight) == 0;
    case kLineages: return s.Get(setting::kNoClassChange) == 0;
    case kLevelUpAbilities: return s.Get(setting::kAbilityRiseEase) == 0;
    case kIdentifying: return s.Get(setting::kItemUnidentifiedOff) == 1;
    default: return false;
  }
}

// A goal index outside 0 to kItemCount - 1 gives an empty name instead of a table read. The static
// string lets the returned reference outlive the call.
const std::string& ItemName(const ScenarioTables& t, int item) {
  static const std::string kNone;
  return item >= 0 && item < kItemCount ? t.item_names.At(item) : kNone;
}

// The code is the list choice minus one, as ChooseUndeadDispel stores it. Any code other than 0 or
// 1 shows the third text.
std::string UndeadDispelText(int code) {
  if (code == 0) return "神聖呪文使用可能クラスのみ可";
  if (code == 1) return "神聖呪文使用可能キャラクターは可";
  return "すべてのクラスで不可";
}

// The codes follow ChooseIdentifying's (choice + 1) MOD 3, so list choice 1 shows as code 2. Codes
// outside 0 to 2 print nothing.
std::string IdentifyingText(int code) {
  switch (code) {
    case 0: return "魔法呪文・神聖呪文使用可能クラスは可";
    case 1: return "魔法呪文・神聖呪文のみ使用可能クラスが可";
    case 2: return "キャラクターは鑑別不可（鑑別は商店のみ）";
    default: return "";
  }
}

// The code is ChooseRearAttacks' list choice minus one; codes outside 0 to 4 print nothing.
std::string RearAttackText(int code) {
  switch (code) {
    case 0: return "不可";
    case 1: return "盗賊技能のみを持つクラスが可";
    case 2: return "盗賊技能と戦闘技能の両方を持つクラスが可";
    case 3: return "盗賊のみと盗賊戦闘両技能のクラスが可";
    case 4: return "盗賊技能を持つクラスすべてが可";
    default: return "";
  }
}

void PrintRow(Game& game, int item, std::string_view label, std::string_view value) {
  // Item k prints on text row k - 1, beside its box. Key 8 keeps yellow even when it has no box;
  // the other unboxed items turn red.
  const bool red = item != kClassChange && Unboxed(game.state.tables.settings, item);
  const int colour = red ? kTextRed : kTextYellow;
  PrintText(game, 0, item - 1, colour, label);
  PrintText(game, kValueColumn, item - 1, colour, value);
}

// PrintSummary also writes a setting. With lineages on it sets kNoClassChange to 1, so every
// redraw reapplies that rule before any item is run.
void PrintSummary(Game& game) {
  ScenarioTables& t = game.state.tables;
  SystemSettings& s = t.settings;
  PrintRow(game, kName, "1 シナリオ名", game.state.terms[term::kScenarioName]);
  PrintRow(game, kDepth, "2 地下迷宮", WholeNumberText(s.Get(setting::kFloors)) + " 階まで");
  PrintRow(game, kGoalItem, "3 終了アイテム", ItemName(t, s.Get(setting::kQuestItem)));
  PrintRow(game, kPartySize, "4 パーティー人数", WholeNumberText(s.Get(setting::kPartySize)) + " 人");
  const bool range = s.Get(setting::kWeaponRange) == 1;
  PrintRow(game, kWeaponRange, "5 武器の射程",
           range ? "あり (モンスターのサイズを設定できます)  " : "なし (モンスターのサイズを設定できません)");
  PrintRow(game, kFrontRow, range ? "6 近距離武器で攻撃 " : "6 直接攻撃         ",
           "前から " + WholeNumberText(s.Get(setting::kFrontRow)) + "人目までのキャラクターが可能");
  PrintRow(game, kGroupsInReach, "7 近距離武器で攻撃",
           "前から " + WholeNumberText(s.Get(setting::kShortRangeReach)) + "グループまでのモンスターに可能");
  // Lineages and class change exclude each other: a scenario with lineages never allows it.
  if (s.Get(setting::kSpellLineages) == 1) s.Set(setting::kNoClassChange, 1);
  PrintRow(game, kClassChange, "8 クラス変更",
           s.Get(setting::kNoClassChange) == 0 ? "あり  (呪文に系統を設定できません)"
                                               : "なし  (呪文に系統を設定できます)　");
  PrintRow(game, kItemSlots, "9 アイテム所持数    ", WholeNumberText(s.Get(setting::kItemSlots)));
  PrintRow(game, kItemWeight, "A アイテムの重量", s.Get(setting::kItemWeight) == 1 ? "あり" : "なし");
  PrintRow(game, kWeightLimit, "B 装備可能な重量の限度", "体力度の" + NumberField(s.Get(setting::kCarryFactor), 2) + "倍");
  // The over-weight rule shares row B at column 54, in whatever text colour the screen holds at
  // this point.
  PrintText(game, 54, kWeightLimit - 1, game.screen().TextColour(),
            s.Get(setting::kOverweightRule) == 1 ? "制限を越えることは出来ない" : "制限を越えると敏捷度が低下");
  PrintRow(game, kAging, "C キャラクターの年齢", s.Get(setting::kNoAging) == 0 ? "あり" : "なし");
  PrintRow(game, kArmourClass, "D ＡＣ", s.Get(setting::kArmourClassEffect) == 1 ? "命中率に影響" : "ダメージに影響");
  PrintRow(game, kSpellUse, "E 呪文の使用可能量",
           s.Get(setting::kSpellPayment) == kCharges ? "回数制 (キャラクタ存在時の変更は復帰不可)"
                                                      : "ポイント制 (キャラクタ存在時には変更不可)");
  PrintRow(game, kLineages, "F 呪文の種類",
           std::string("系統に分かれて") + (s.Get(setting::kSpellLineages) == 0 ? "いない" : "いる"));
  // The setting stores one less than the level shown. Case kGrowthStop in RunItem adds and removes
  // the same 1.
  PrintRow(game, kGrowthStop, "G レベルアップに必要な経験値の増加",
           WholeNumberText(s.Get(setting::kExpGrowthLevels) + 1) + " レベルで停止");
  PrintRow(game, kHitPoints, "H レベルアップ時のＨＰの増加",
           s.Get(setting::kHitPointsReroll) == 0 ? "レベルごとに１つのサイの目分だけ増加"
                                                 : "そのたびにすべてのサイを振って決める");
  // Code 1 shows random without class, code 0 random with class, and any other code shows the free
  // choice. This follows ChooseLevelUpAbilities, which stores 0, 1 or 2.
  const int abilities = s.Get(setting::kLevelUpAbilities);
  PrintRow(game, kLevelUpAbilities, "I レベルアップ時に変化する能力値",
           abilities == 1 ? "ランダム(クラスに無関係)" : abilities == 0 ? "ランダム(クラスに関係する)" : "自由選択制");
  PrintRow(game, kUnidentifiedNames, "J 名称の不確定名",
           s.Get(setting::kMonsterUnidentifiedOff) == 0 ? "モンスター　使用" : "モンスター　不使用");
  PrintText(game, 62, kUnidentifiedNames - 1, kTextYellow,
            s.Get(setting::kItemUnidentifiedOff) == 0 ? "アイテム　使用" : "アイテム　不使用");
  PrintRow(game, kUndeadDispel, "K アンデッド系モンスターの解呪", UndeadDispelText(s.Get(setting::kUndeadDispel)));
  PrintRow(game, kMonsterPictures, "L モンスターのグラフィック", s.Get(setting::kMonsterPictures) == 1 ? "使用" : "不使用");
  PrintRow(game, kIdentifying, "M 不確定アイテムの鑑別", IdentifyingText(s.Get(setting::kIdentifiers)));
  PrintRow(game, kRearAttacks, "N 盗賊技能キャラクターの後衛攻撃", RearAttackText(s.Get(setting::kThiefBackRowAttack)));
  PrintRow(game, kWalkingMap, "P 迷宮内移動時のＭＡＰ簡易表示", MapDisplayModeText(MapDisplayMode(t)));
}

// The boxes are drawn before the text so the summary prints over them. Item k's box spans pixel
// rows 18(k - 1) to 18k - 1; for example, item 3 covers 36 to 53.
void DrawPage(Game& game) {
  SystemSettings& s = game.state.tables.settings;
  game.screen().Clear();
  // Abilities return to the race's values only where there are races.
  if (s.Get(setting::kNoRaces) == 1) s.Set(setting::kClassChangeResetsAbilities, 0);
  for (int item = 1; item <= kRows; ++item) {
    if (!Unboxed(s, item)) DrawChoiceBox(game, 12, 18 * (item - 1), kBoxRight, 18 * item - 1);
  }
  // The back box; ChooseItem's click test uses the same x range, 372 to 456, from y 414 down.
  DrawChoiceBox(game, 372, 414, 456, 431);
  DrawLabel(game, 360, 414, kPixelYellow, "0 戻る");
  PrintSummary(game);
  PrintText(game, 58, 23, kTextWhite, "どれを変更しますか ?");
}

// ChooseItem loops until it gets the back answer or an item that Refused lets through. Refused
// items, and answers that name nothing, are ignored without a message. kBackToMenu is never passed
// to Refused.
int ChooseItem(Game& game, EditorState& state) {
  for (;;) {
    const Answer a = WaitAnswer(game);
    int chosen = kNoChoice;
    if (a.click) {
      if (a.y >= 414 && a.x >= 372 && a.x <= 456) return kBackToMenu;
      chosen = SummaryItemOfClick(a, kBoxRight);
    } else {
      chosen = SummaryItemOfKey(a);
      if (chosen == kBackToMenu) return kBackToMenu;
    }
    if (chosen == kNoChoice || Refused(game.state.tables.settings, chosen)) continue;
    // The hand is recorded only once an item is accepted. EditGoalItem passes it on to the item
    // picker.
    state.chosen_by_key = a.click ? 0 : 1;
    return chosen;
  }
}

void EditName(Game& game) {
  PrintText(game, 14, 22, kTextWhite, "シナリオ名は何にしますか ?   ３６字（全角１８字）以内");
  // The answer is typed on row 23 from column 29.
  const std::string answer = ReadValueAt(game, 29, 23).text;
  // An empty answer keeps the name, whatever it is.
  if (!answer.empty()) game.state.terms[term::kScenarioName] = CutName(answer, kNameBytes);
}

// AskPageNumber clears the screen, puts the question on row 7 and the current value on row 9. It
// returns AskNumber's result within lowest to highest, typed at typed_column on row 7.
int AskPageNumber(Game& game, const EditorState& state, int column, const char* question, int current,
                  int lowest, int highest, int typed_column) {
  game.screen().Clear();
  PrintText(game, column, 7, kTextWhite, question);
  PrintText(game, 25, 9, kTextYellow, "現在は " + WholeNumberText(current));
  return AskNumber(game, state, lowest, highest, typed_column, 7);
}

// EditPartySize asks again until the size is at least the party's current member count.
void EditPartySize(Game& game, const EditorState& state) {
  SystemSettings& s = game.state.tables.settings;
  for (;;) {
    const int size = AskPageNumber(game, state, 15, "パーティーに参加できるのは何人までですか ?",
                                   s.Get(setting::kPartySize), 1, kMostMembers, 67);
    if (size < PartySize(game.state.tables.party)) {
      ShowRefusal(game, 0, 23, "現在のパーティーの人数より少なくはできません");
      continue;
    }
    s.Set(setting::kPartySize, size);
    // This keeps the front-row count within the new size; for example, a front row of 6 with size
    // 4 becomes 4.
    if (s.Get(setting::kFrontRow) > size) s.Set(setting::kFrontRow, size);
    return;
  }
}

void EditGoalItem(Game& game, const EditorState& state) {
  ScenarioTables& t = game.state.tables;
  const int goal = t.settings.Get(setting::kQuestItem);
  game.screen().Clear();
  PrintText(game, 15, 21, kTextWhite, "シナリオ終了の条件となるアイテムはどれですか ?");
  PrintText(game, 23, 22, kTextYellow, "現在は" + ItemName(t, goal) + " (" + WholeNumberText(goal) + ")");
  int picked = kBrokenItem;
  // The broken item can never be the goal: the picker is asked again until another comes.
  while (picked == kBrokenItem) {
    // The control array tells ISEN whether the page was entered by key. It also marks item 1 as
    // unselectable, and the pick is read back from kPickedItem.
    game.control(ca::kItemTyped) = static_cast<Number>(state.chosen_by_key == 1 ? 1 : 0);
    game.control(ca::kItemOneUnselectable) = 1;
    ISEN(game);
    picked = ToInteger(game.control(ca::kPickedItem));
  }
  t.settings.Set(setting::kQuestItem, picked);
}

// Spell points per school: the sum over the levels up to the school's highest of the level
// times its charges.
std::int32_t PointsOfCharges(std::int32_t charges, int top_level) {
  // For example, with a top level of 3 and 2, 1 and 1 charges at levels 1 to 3, the points are 1×2
  // + 2×1 + 3×1 = 7.
  std::int32_t points = 0;
  for (int level = 1; level <= top_level; ++level) points += level * ChargesAt(charges, level);
  return points;
}

// ConvertChargesToPoints rewrites each character record that has a spell maximum, school by
// school.
void ConvertChargesToPoints(ScenarioTables& t) {
  struct School {
    int current;
    int maximum;
    int index;
  };
  constexpr School kSchools[] = {{purse::kHolyCurrent, purse::kHolyMaximum, 0},
                                 {purse::kMagicCurrent, purse::kMagicMaximum, 1}};
  for (int record = 0; record < kCharacterCount; ++record) {
    if (t.purse.At(record, purse::kHolyMaximum) == 0 && t.purse.At(record, purse::kMagicMaximum) == 0) continue;
    for (const School& school : kSchools) {
      std::int32_t& maximum = t.purse.At(record, school.maximum);
      // A school with no maximum stays at zero. Converting it would also give 0 while still
      // calling TopSpellLevel.
      if (maximum == 0) continue;
      maximum = PointsOfCharges(maximum, TopSpellLevel(t.settings, school.index));
      std::int32_t& current = t.purse.At(record, school.current);
      // Current points are capped at the new maximum and never raised. Current charges above the
      // new point total are cut down.
      current = std::min(current, maximum);
    }
  }
}

// Going from points to charges is refused while any character exists, and it converts nothing.
// Going from charges to points is always allowed and rewrites every record's maximum.
void SwitchSpellUse(Game& game) {
  ScenarioTables& t = game.state.tables;
  SystemSettings& s = t.settings;
  constexpr int kKeptWithFewerUses = 1, kKept = 2;
  if (s.Get(setting::kSpellPayment) != kCharges) {
    if (RosterHasCharacter(t.characters)) {
      ShowRefusal(game, 15, 23, "キャラクターが存在しているときは回数制にはできません");
      return;
    }
    s.Set(setting::kSpellPayment, kCharges);
    return;
  }
  // Before switching to points, the class-change spell rule 1 is raised to 2 (kept).
  if (s.Get(setting::kClassChangeSpells) == kKeptWithFewerUses) s.Set(setting::kClassChangeSpells, kKept);
  s.Set(setting::kSpellPayment, kPoints);
  ConvertChargesToPoints(t);
}

void RunItem(Game& game, const EditorState& state, int item) {
  SystemSettings& s = game.state.tables.settings;
  switch (item) {
    case kName: EditName(game); return;
    case kDepth:
      // The depth is asked with the range 1 to kFloorCountMax, typed at column 51.
      s.Set(setting::kFloors, AskPageNumber(game, state, 23, "迷宮は地下何階までですか ?", s.Get(setting::kFloors),
                                            1, kFloorCountMax, 51));
      return;
    case kGoalItem: EditGoalItem(game, state); return;
    case kPartySize: EditPartySize(game, state); return;
    case kWeaponRange: ComplementSetting(s, setting::kWeaponRange); return;
    case kClassChange:
      ComplementSetting(s, setting::kNoClassChange);
      // Turning class change off also sets kClassChangeResetsAbilities to 1 and kClassChangeSpells
      // to 0.
      if (s.Get(setting::kNoClassChange) == 1) {
        s.Set(setting::kClassChangeResetsAbilities, 1);
        s.Set(setting::kClassChangeSpells, 0);
      }
      return;
    // Flipped, not 1 minus itself: a stored 5 would swing between 5 and -4 and never reach 1.
    case kItemWeight: FlipSetting(s, setting::kItemWeight); return;
    case kWeightLimit:
      // The carry factor is limited to 1 to 20. The over-weight rule dialog always follows it,
      // even when the factor is unchanged.
      s.Set(setting::kCarryFactor, AskPageNumber(game, state, 15, "装備可能なアイテムの重量は体力度の何倍までですか ?",
                                                 s.Get(setting::kCarryFactor), 1, 20, 67));
      RunCompositionChoice(game, 'B');
      return;
    case kAging: FlipSetting(s, setting::kNoAging); return;
    case kArmourClass: ComplementSetting(s, setting::kArmourClassEffect, 3); return;
    case kSpellUse: SwitchSpellUse(game); return;
    case kGrowthStop:
      // The current value is shown as stored + 1 and the answer is stored minus 1, with levels
      // limited to 5 to 20. For example, typing 10 stores 9.
      s.Set(setting::kExpGrowthLevels,
            AskPageNumber(game, state, 9, "レベルアップに必要な経験値の増加停止は何レベルですか ?",
                          s.Get(setting::kExpGrowthLevels) + 1, 5, 20, 65) - 1);
      return;
    case kHitPoints: FlipSetting(s, setting::kHitPointsReroll); return;
    case kMonsterPictures: ComplementSetting(s, setting::kMonsterPictures); return;
    case kWalkingMap: RunCompositionChoice(game, 'P'); return;
    // The remaining items (keys 6, 7, 9, F, I, J, K, M, N) run the dialogs of
    // RunCompositionChoice. KeyName(item - 1) gives the key; for example, kFrontRow, which is 6,
    // becomes '6'.
    default: RunCompositionChoice(game, KeyName(item - 1)[0]); return;
  }
}

}  // namespace

// The stored codes do not follow the list order: 5 is coordinates. ChooseWalkingMap maps its list
// through {0, 5, 1, 2, 3, 4}. Any code without a case, 4 included, shows as complete.
std::string MapDisplayModeText(int mode) {
  switch (mode) {
    case 0: return "無し";
    case 5: return "座標";
    case 1: return "一部";
    case 2: return "全体";
    case 3: return "詳細";
    default: return "完全";
  }
}

// Each pass rebuilds the whole page. After a choice, the box column and the back box are erased
// and the summary is reprinted without boxes. Rows 22 and 23 are also cleared for the dialog
// before the item runs.
void ShowCompositionPageOne(Game& game, EditorState& state) {
  for (;;) {
    DrawPage(game);
    const int item = ChooseItem(game, state);
    if (item == kBackToMenu) return;
    Erase(game, 0, 0, kBoxRight, platform::Screen::kHeight - 1);
    PrintSummary(game);
    Erase(game, 0, 414, 456, platform::Screen::kHeight - 1);
    PrintBlanks(game, 0, 22, platform::Screen::kColumns);
    PrintBlanks(game, 0, 23, platform::Screen::kColumns);
    RunItem(game, state, item);
  }
}

}  // namespace tavro::settings_editor
