// The first difficulty page (group 3 of the settings menu): the summary of 25 settings, the
// choice of one and the dispatch to its dialog.
#include <string>

#include "scenario/game.hpp"
#include "settings_editor/scenario_rules/difficulty.hpp"
#include "settings_editor/settings_pages.hpp"

namespace tavro::settings_editor {

namespace {

namespace item = difficulty_item;

// The summary boxes span x 12-308, and each row is 18 pixels high: row r runs from y 18r to
// 18r+17.
constexpr int kBoxLeft = 12;
constexpr int kBoxRight = 308;
// Clicks on the right end of the boxes choose nothing.
constexpr int kClickRight = 300;
constexpr int kValueColumn = 40;
// Rows 18-23 belong to items J, K, L, M, N and P; row 6 to item 7.
constexpr int kFirstCouplingRow = 18;
constexpr int kDispelRow = 6;
constexpr int kBonusRow = 23;

// Each of these three switches counts as set only at the exact value 1.
bool ClassChangeBarred(const SystemSettings& s) { return s.Get(setting::kNoClassChange) == 1; }
bool RacesUnused(const SystemSettings& s) { return s.Get(setting::kNoRaces) == 1; }
bool NoAging(const SystemSettings& s) { return s.Get(setting::kNoAging) == 1; }

// The item of each summary row is row + 1.
int ItemOfRow(int row) { return row + 1; }

// For example, row 6 (item 7) spans y 108-125.
void DrawRowBox(Game& game, int row) {
  DrawChoiceBox(game, kBoxLeft, 18 * row, kBoxRight, 18 * row + 17);
}

// Nonnegative rates print as numbers and -2 as no monsters at all. Any other negative, such as the
// -1 the dialog stores, prints as map-placed monsters only.
std::string EncounterRateText(int rate) {
  if (rate >= 0) return WholeNumberText(rate);
  if (rate == -2) return "モンスターは出現しません（無戦闘モード）";
  return "マップ上で指定したモンスターのみ出現";
}

// A reward is kept in tens of thousands. A stored 12 prints as 12 in a three-wide field followed
// by four zeros, that is 120000; zero and below print just "  0".
std::string RewardText(int tens_of_thousands) {
  return tens_of_thousands > 0 ? NumberField(tens_of_thousands, 3) + "0000" : "  0";
}

// One summary row: its label at column 0 and its value at column 40.
void PrintRow(Game& game, int row, int colour, std::string_view label, std::string_view value) {
  PrintText(game, 0, row, colour, label);
  PrintText(game, kValueColumn, row, colour, value);
}

// Rows 0-17 are always yellow. From row 18 on, each row's colour comes from TextColourOf applied
// to its item's availability.
void PrintSummaryTexts(Game& game) {
  const ScenarioTables& t = game.state.tables;
  const SystemSettings& s = t.settings;
  const int y = kTextYellow;
  PrintRow(game, 0, y, "1 ワンダリングモンスターの出現頻度", EncounterRateText(s.Get(setting::kEncounterRate)));
  PrintRow(game, 1, y, "2 モンスターとの交渉成功率", WholeNumberText(s.Get(setting::kNegotiationChance)) + " ％");
  PrintText(game, 61, 1, y, "奇襲を行う側の割合");
  const int share = s.Get(setting::kSurprisePartyShare);
  PrintRow(game, 2, y, "3 奇襲の発生率の基本値", WholeNumberText(s.Get(setting::kSurpriseBase)) + " ％");
  PrintText(game, 50, 2, y, "(パーティ " + WholeNumberText(share) + ":" + WholeNumberText(10 - share) + " モンスター)");
  PrintRow(game, 3, y, "4 戦闘の際に奇襲になった場合",
           std::string("いずれの側も呪文が使え") + (s.Get(setting::kSurpriseNoSpells) == 1 ? "ない" : "る  "));
  PrintRow(game, 4, y, "5 戦闘の際に奇襲になった場合",
           std::string("パーティーはアイテムが使え") + (s.Get(setting::kSurpriseNoItems) == 1 ? "ない" : "る  "));
  PrintRow(game, 5, y, "6 戦闘の際に奇襲になった場合",
           std::string("モンスターはブレスが使え") + (s.Get(setting::kSurpriseNoBreath) == 1 ? "ない" : "る　"));
  const int dispel = s.Get(setting::kDispelExperience);
  PrintRow(game, kDispelRow, y, "7 モンスターを解呪した場合",
           std::string("経験値を") + (dispel == 0 ? "得られない" : dispel == 1 ? "得られる  " : ""));
  PrintRow(game, 7, y, "8 モンスターのブレスの威力", "モンスターのＨＰの " + WholeNumberText(s.Get(setting::kBreathPower)) + " ％");
  PrintRow(game, 8, y, "9 落とし穴に落ちた時のダメージ",
           "キャラクターの本来のＨＰの " + WholeNumberText(s.Get(setting::kPitDamage)) + " ％");
  PrintRow(game, 9, y, "A 毒のダメージ（１歩につき）",
           "キャラクターの本来のＨＰの " + WholeNumberText(s.Get(setting::kPoisonDamage)) + " ％");
  const int least = s.Get(setting::kStartingGoldLeast);
  PrintRow(game, 10, y, "B キャラクター作成時の所持金",
           WholeNumberText(least) + " ～ " + WholeNumberText(least + s.Get(setting::kStartingGoldSpread)));
  PrintRow(game, 11, y, "C レベルアップ時の能力値増加の程度", WholeNumberText(s.Get(setting::kAbilityRiseEase)));
  PrintRow(game, 12, y, "D レベルアップ時の攻撃回数の増加",
           WholeNumberText(s.Get(setting::kAttackGainInterval)) + "レベルごとに増加");
  PrintText(game, 64, 12, y, "最大" + WholeNumberText(s.Get(setting::kMostAttacks)) + "回まで");
  const int weight = InitiativeWeight(s);
  PrintRow(game, 13, y, "E 攻撃順位決定時の乱数の重み", weight == kRandomInitiativeWeight ? "ランダム" : WholeNumberText(weight));
  // The row's value is 38 spaces at column 40, so the two values printed next replace whatever
  // stood there before.
  PrintRow(game, 14, y, "F 戦闘盗賊の両技能を持つクラス", std::string(38, ' '));
  const int step = s.Get(setting::kUnarmouredStep);
  PrintText(game, kValueColumn, 14, y, step == 0 ? "レベルアップでＡＣ不変" : WholeNumberText(step) + "レベルごとにＡＣ低下");
  const int critical = s.Get(setting::kFighterThiefCritical);
  PrintText(game, 65, 14, y, critical == 0 ? "クリティカル無" : "クリティカル " + std::to_string(critical));
  PrintText(game, 0, 15, y, "G 罠の判別・解除の難易度 罠の作動確率");
  PrintText(game, kValueColumn, 15, y, WholeNumberText(s.Get(setting::kTrapIdentifyDifficulty)));
  PrintText(game, 52, 15, y, WholeNumberText(s.Get(setting::kTrapDisarmDifficulty)));
  PrintText(game, 68, 15, y, PlainNumberText(FailedDisarmTrapChance(t)) + "％");
  PrintText(game, 0, 16, y, "H 逃走方向　逃走成功率眠り回復率基本値");
  PrintText(game, kValueColumn, 16, y, s.Get(setting::kEscapeToRandomSquare) == 0 ? "元の座標" : "ランダム");
  const int escape = s.Get(setting::kEscapeBase);
  PrintText(game, 49, 16, y, escape > 0 ? WholeNumberText(escape) + "％" : "0 ％(逃走選択不可)");
  const int recovery = s.Get(setting::kSleepRecovery);
  // 0 and 9 are the named ends, and values between show as tenfold percentages: 4 shows as 40％.
  PrintText(game, 68, 16, y,
            recovery == 0 ? "自然回復不能" : recovery == 9 ? "自動的に回復" : WholeNumberText(recovery * 10) + "％");
  PrintText(game, 0, 17, y, "I シナリオクリア時に得られる経験値・金");
  PrintText(game, kValueColumn, 17, y, RewardText(s.Get(setting::kQuestExperience)));
  PrintText(game, 56, 17, y, RewardText(s.Get(setting::kQuestGold)));

  const bool barred = ClassChangeBarred(s);
  // Row 18 asks about item 19 (J), and row 23 about item 24 (P).
  const auto colour = [&t](int row) { return TextColourOf(DifficultyItemAvailable(t, ItemOfRow(row))); };
  PrintRow(game, 18, colour(18), "J クラス変更後の経験値",
           "変更前の経験値の " + WholeNumberText(s.Get(setting::kClassChangeExperience)) + " ％");
  PrintRow(game, 19, colour(19), "K クラス変更後の能力値",
           std::string("種族本来の値に戻") +
               (s.Get(setting::kClassChangeResetsAbilities) == 1 ? "る    " : "らない"));
  const int spells = s.Get(setting::kClassChangeSpells);
  PrintRow(game, 20, colour(20), "L クラス変更後", std::string("以前覚えた呪文は使え") + (spells > 0 ? "る  " : "ない"));
  // The fewer-uses half says nothing while spells are lost: it is drawn in black.
  PrintText(game, 68, 20, barred ? kTextRed : spells == 0 ? kBlack : kTextYellow,
            std::string("使用回数") + (spells == 1 ? "減  " : "不変"));
  // With class change barred, the label drops the class-change part and the change-aging value
  // below is not printed.
  PrintRow(game, 21, colour(21), barred ? "M 蘇生時の年齢増加" : "M 蘇生時・クラス変更時の年齢増加",
           "神殿" + WholeNumberText(s.Get(setting::kTempleRevivalAging)) + "年     " + "呪文" +
               WholeNumberText(s.Get(setting::kSpellRevivalAging)) + "年");
  // Digits 0-1 of element 63 reading 10 stay as they are: the row shows digit 0.
  if (!barred) PrintText(game, 68, 21, colour(21), "変更" + WholeNumberText(s.Get(setting::kClassChangeAging)) + "年");
  PrintRow(game, 22, colour(22), "N 街から迷宮に降りる際の年齢増加", WholeNumberText(DescentAging(t)) + " 日");
  PrintRow(game, kBonusRow, colour(kBonusRow), "P ボーナスポイントの得やすさ", WholeNumberText(s.Get(setting::kBonusEase)));
}

// Draws the summary, then the back-to-menu box at the bottom right and the Q box at the top right
// with its state. A kLevelOneRuleOff of 0 shows 有 and anything else shows 無.
void DrawPage(Game& game) {
  DrawDifficultySummary(game);
  DrawChoiceBox(game, 462, 414, 630, 431);
  DrawLabel(game, 450, 415, kPixelYellow, "0 ＭＥＮＵに戻る");
  DrawChoiceBox(game, 462, 1, 600, 18);
  DrawLabel(game, 450, 2, kPixelYellow, "Q  レベル１特例");
  DrawLabel(game, 610, 2, kPixelYellow,
            game.state.tables.settings.Get(setting::kLevelOneRuleOff) == 0 ? "有" : "無");
  PrintText(game, 58, 22, kTextWhite, "どれを変更しますか ?");
}

// An item 1-25 by key or click, or kBackToMenu; records the hand.
int ChooseItem(Game& game, EditorState& state) {
  // Loops until a usable choice. An unavailable item or a miss is dropped without notice, and the
  // next answer is awaited.
  for (;;) {
    const Answer a = WaitAnswer(game);
    int chosen = kNoChoice;
    if (a.click) {
      state.chosen_by_key = 0;
      // Clicks right of x 461 go to the two side boxes: above y 19 they choose item Q, and below y
      // 413 they go back to the menu. Every other click is mapped by SummaryItemOfClick with
      // kClickRight as its limit.
      if (a.y < 19 && a.x > 461) {
        chosen = item::kLevelOneRule;
      } else if (a.y > 413 && a.x > 461) {
        return kBackToMenu;
      } else {
        chosen = SummaryItemOfClick(a, kClickRight);
      }
    } else {
      // chosen_by_key records the hand: 0 for a click, 1 for a key. The dialogs receive this
      // state, for example through Ask.
      state.chosen_by_key = 1;
      // Q is tested before SummaryItemOfKey is consulted. A back-to-menu key leaves at once,
      // before any availability check.
      chosen = a.IsLetter('Q') ? item::kLevelOneRule : SummaryItemOfKey(a);
      if (chosen == kBackToMenu) return kBackToMenu;
    }
    if (chosen != kNoChoice && DifficultyItemAvailable(game.state.tables, chosen)) return chosen;
  }
}

// The items whose dialog is drawn over the summary texts, without the boxes.
bool KeepsSummary(int chosen) {
  // Returns false for items 3-7, B and J, and true for every other number, including ones the
  // switch does not list.
  switch (chosen) {
    case item::kSurprise:
    case item::kSurpriseSpells:
    case item::kSurpriseItems:
    case item::kSurpriseBreath:
    case item::kDispelExperience:
    case item::kStartingGold:
    case item::kChangeExperience:
      return false;
    default:
      return true;
  }
}

}  // namespace

// Item 7 is available only while kUndeadDispel is at most 1. J and L need class change allowed, K
// also needs races in use, M and N need aging, and P needs races. Every other number, including
// out-of-range ones, counts as available.
bool DifficultyItemAvailable(const ScenarioTables& tables, int chosen) {
  const SystemSettings& s = tables.settings;
  switch (chosen) {
    case item::kDispelExperience:
      return s.Get(setting::kUndeadDispel) <= 1;  // some class may dispel
    case item::kChangeExperience:
    case item::kChangeSpells:
      return !ClassChangeBarred(s);
    case item::kChangeAbilities:
      return !ClassChangeBarred(s) && !RacesUnused(s);
    case item::kAging:
    case item::kDescentAging:
      return !NoAging(s);
    case item::kBonusEase:
      return !RacesUnused(s);
    default:
      return true;
  }
}

void DrawDifficultySummary(Game& game) {
  const ScenarioTables& t = game.state.tables;
  game.screen().Clear();
  // Rows 0-17 always get boxes. The dispel row's box is then painted over in black when item 7 is
  // unavailable.
  for (int row = 0; row < kFirstCouplingRow; ++row) DrawRowBox(game, row);
  if (!DifficultyItemAvailable(t, item::kDispelExperience)) {
    game.screen().FillBox(kBoxLeft, 18 * kDispelRow, kBoxRight, 18 * kDispelRow + 17, kBlack);
  }
  // Rows 18-22 get a box only when their item is available; row 23 is left to
  // ReprintDifficultySummary.
  for (int row = kFirstCouplingRow; row < kBonusRow; ++row) {
    if (DifficultyItemAvailable(t, ItemOfRow(row))) DrawRowBox(game, row);
  }
  ReprintDifficultySummary(game);
}

void ReprintDifficultySummary(Game& game) {
  // The row 23 box is drawn only when item P is available, matching how rows 18-22 are handled in
  // DrawDifficultySummary.
  if (DifficultyItemAvailable(game.state.tables, ItemOfRow(kBonusRow))) DrawRowBox(game, kBonusRow);
  PrintSummaryTexts(game);
}

void ShowDifficultyPageOne(Game& game, EditorState& state) {
  // The whole page is redrawn after every dialog, so the summary shows the values just written.
  for (;;) {
    DrawPage(game);
    const int chosen = ChooseItem(game, state);
    if (chosen == kBackToMenu) return;
    // For items where KeepsSummary is true, the two bottom text rows and the box column up to x
    // 308 are wiped and the texts reprinted before the dialog runs. The text colour is then set to
    // yellow.
    if (KeepsSummary(chosen)) {
      PrintBlanks(game, 0, 22, platform::Screen::kColumns);
      PrintBlanks(game, 0, 23, platform::Screen::kColumns);
      Erase(game, 0, 0, kBoxRight, platform::Screen::kHeight - 1);
      ReprintDifficultySummary(game);
      game.screen().SetTextColour(kTextYellow);
    }
    // Item G has its own menu, which takes the mutable state; every other item goes to
    // RunDifficultyDialog.
    if (chosen == item::kChestTraps) {
      EditChestTrapDifficulty(game, state);
    } else {
      RunDifficultyDialog(game, state, chosen);
    }
  }
}

}  // namespace tavro::settings_editor
