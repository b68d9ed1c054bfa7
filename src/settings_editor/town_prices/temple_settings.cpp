// The temple's fees and base chances for each condition and the uncursing fee (group H of the
// settings menu).
#include <array>
#include <string>

#include "common/click_box.hpp"
#include "scenario/game.hpp"
#include "settings_editor/settings_pages.hpp"
#include "settings_editor/town_prices/percent_choice.hpp"

namespace tavro::settings_editor {

namespace {

constexpr int kConditions = 5;
// The uncursing fee's box, which ChooseTempleItem checks before the table area.
constexpr ClickBox kUncurseBox{360, 282, 568, 312};
constexpr ClickBox kBackBox{408, 354, 472, 384};
constexpr std::array<const char*, kConditions> kConditionTexts = {
    "毒からの回復", "麻痺からの回復", "石化からの回復", "死亡からの復活", "霊魂からの復活"};
// Each condition's element keeps its fee in digits 0-3 and its base chance, offset so that a
// stored 0 is the usual chance, in digits 4 and up.
constexpr std::array<SettingField, kConditions> kFees = {
    setting::kPoisonCureFee, setting::kParalysisCureFee, setting::kPetrifyCureFee,
    setting::kRaiseFee, setting::kSoulRaiseFee};
// Indexed the same way as kFees and kConditionTexts: index i is condition i + 1.
constexpr std::array<SettingField, kConditions> kBases = {
    setting::kPoisonCureChance, setting::kParalysisCureChance, setting::kPetrifyCureChance,
    setting::kRaiseChance, setting::kSoulRaiseChance};

// These codes share the item numbering of ChooseTempleItem: 0 is back, 1-5 are fees, 6 is the
// uncursing fee and 7-11 are bases.
constexpr int kBack = 0;
constexpr int kUncurseItem = 6;

// Condition 1 sits on text row 5 and condition 5 on row 13, one blank row apart.
int ConditionRow(int k) { return 2 * k + 3; }

// Without the key the "6" is replaced by a blank of the same width. Reprinting the line therefore
// overwrites the key that was shown before.
std::string UncurseLine(const Game& game, bool with_key) {
  return std::string("アイテムの解呪料金  ") + (with_key ? "6" : " ") + "   アイテム価格の " +
         PlainNumberText(game.state.tables.settings.Get(setting::kUncursePercent)) + " ％";
}

// The key labels follow ChooseTempleItem's numbering. Fees of conditions 1-5 take keys 1-5 in
// column 42. Bases take 7, 8 and 9 in column 61, then "A" (item 10) and "B" (item 11) in column
// 62.
void PrintValues(Game& game, bool with_keys) {
  const auto& settings = game.state.tables.settings;
  for (int k = 1; k <= kConditions; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const int row = ConditionRow(k);
    if (with_keys) {
      PrintText(game, 42, row, kTextYellow, PlainNumberText(k));
      if (k <= 3) {
        PrintText(game, 61, row, kTextYellow, PlainNumberText(k + 6));
      } else {
        PrintText(game, 62, row, kTextYellow, k == 4 ? "A" : "B");
      }
    }
    PrintText(game, 47, row, kTextYellow, NumberField(settings.Get(kFees[i]), 4));
    PrintText(game, 67, row, kTextYellow, NumberField(settings.Get(kBases[i]), 3));
  }
  PrintText(game, 23, 16, kTextYellow, UncurseLine(game, with_keys));
}

// Redrawn in full on every pass of EditTempleSettings, because ClearForDialog and the dialogs
// erase parts of it.
void DrawTempleTable(Game& game) {
  game.screen().Clear();
  PrintText(game, 9, 1, kTextYellow, "神殿");
  PrintText(game, 41, 2, kTextYellow, "状態の回復の費用　回復成功率の基本値");
  PrintText(game, 41, 3, kTextYellow, "(１レベルあたり)（健康度修正最大２０）");
  for (int k = 1; k <= kConditions; ++k) {
    PrintText(game, 23, ConditionRow(k), kTextYellow, kConditionTexts[static_cast<std::size_t>(k - 1)]);
    DrawChoiceBox(game, 360, 36 * k + 48, 424, 36 * k + 78);
    DrawChoiceBox(game, 510, 36 * k + 48, 574, 36 * k + 78);
  }
  DrawChoiceBox(game, kUncurseBox);
  PrintValues(game, true);
  DrawChoiceBox(game, kBackBox);
  PrintText(game, 49, 20, kTextYellow, "0   戻る");
  PrintText(game, 24, 20, kTextWhite, "どれを変更しますか ?");
}

// Items 1-5 the fees, 6 the uncursing fee, 7-11 the bases of conditions 1-5.
int ChooseTempleItem(Game& game) {
  // Keys: "0" goes back and any digit 1-9 is returned as is, so 7-9 pick the bases of conditions
  // 1-3. The letters A and B stand for 10 and 11.
  for (;;) {
    const Answer a = WaitAnswer(game);
    if (!a.click) {
      if (a.Is("0")) return kBack;
      if (a.Digit() >= 1) return a.Digit();
      if (a.IsLetter('A')) return 10;
      if (a.IsLetter('B')) return 11;
      continue;
    }
    // The back and uncursing boxes lie outside the table area, so they are tested before the
    // bounds check below.
    if (kBackBox.Contains(a.x, a.y)) return kBack;
    if (kUncurseBox.Contains(a.x, a.y)) return kUncurseItem;
    // Clicks outside the two columns of condition boxes are ignored.
    if (a.x < 360 || a.x > 574 || a.y < 84 || a.y > 258) continue;
    for (int k = 1; k <= kConditions; ++k) {
      // Anywhere on the row counts, between the boxes too.
      if (36 * k + 47 < a.y && a.y < 36 * k + 79) return a.x < 467 ? k : k + 6;
    }
  }
}

// Removes the boxes and key labels and reprints the values without keys. This keeps the table
// readable while a dialog asks.
void ClearForDialog(Game& game) {
  for (int k = 1; k <= kConditions; ++k) {
    Erase(game, 360, 36 * k + 48, 424, 36 * k + 78);
    Erase(game, 510, 36 * k + 48, 574, 36 * k + 78);
    PrintBlanks(game, 42, ConditionRow(k), 3);
    PrintBlanks(game, 61, ConditionRow(k), 3);
  }
  Erase(game, kUncurseBox.x1, kUncurseBox.y1, kUncurseBox.x2, kUncurseBox.y2);
  // This area is wider than kBackBox, so the box is erased together with its edges.
  Erase(game, 402, 354, 482, 384);
  PrintValues(game, false);
}

// Fees and bases: always typed; the whole part, asked again until it is in range.
void AskFeeOrBase(Game& game, int item) {
  // Item 6 never arrives here, since EditTempleSettings routes it to ChooseUncurseFee. For
  // example, item 9 maps to kBases[2], the petrification base, with a limit of 100; a fee allows
  // up to 5000.
  const bool fee = item <= kConditions;
  const auto i = static_cast<std::size_t>(fee ? item - 1 : item - 7);
  const int highest = fee ? 5000 : 100;
  for (;;) {
    PrintBlanks(game, 19, 20, 58);
    PrintText(game, 31, 22, kTextYellow, InputRange(0, highest));
    PrintText(game, 19, 20, kTextWhite,
              fee ? "状態の回復の費用はいくらにしますか ?" : "回復成功率の基本値はいくらにしますか ?");
    // The fraction of the reply is dropped. An out-of-range whole part blanks the prompt row and
    // asks again.
    const Number value = WholePart(ReadValue(game).value);
    if (!InRange(value, 0, static_cast<Number>(highest))) continue;
    // Each keeps the other's digits of the same element.
    game.state.tables.settings.Set(fee ? kFees[i] : kBases[i], static_cast<int>(value));
    return;
  }
}

// Draws its own chooser lower on the screen, at y 347-377 and 401-431. It uses split 389, which
// lies between those rows.
void ChooseUncurseFee(Game& game) {
  PrintBlanks(game, 19, 20, 58);
  PrintText(game, 19, 18, kTextWhite, "アイテムの解呪料金はアイテム価格の何％にしますか ?");
  for (int v = 0; v <= 5; ++v) {
    DrawChoiceBox(game, 80 * v + 110, 347, 80 * v + 162, 377);
    DrawLabel(game, 80 * v + 90, 353, kPixelYellow, JoinedNumberText(v));
    DrawLabel(game, 80 * v + 118, 353, kPixelYellow, JoinedNumberText(10 * v));
  }
  for (int v = 6; v <= 10; ++v) {
    const int k = v - 6;
    DrawChoiceBox(game, 80 * k + 110, 401, 80 * k + 162, 431);
    if (v == 10) {
      DrawLabel(game, 416, 407, kPixelYellow, "A");
    } else {
      DrawLabel(game, 80 * k + 90, 407, kPixelYellow, JoinedNumberText(v));
    }
    DrawLabel(game, 80 * k + 118, 407, kPixelYellow, JoinedNumberText(10 * v));
  }
  for (;;) {
    const Answer a = WaitAnswer(game);
    // The chooser has no lower limit on y.
    if (a.click && (a.x < 110 || a.x > 562 || a.y < 347)) continue;
    const int v = PercentChoice(a, 389);
    if (v == kNoPercent) continue;
    // Stored as ten times the tenth, the same way AskPercent stores its value.
    game.state.tables.settings.Set(setting::kUncursePercent, 10 * v);
    return;
  }
}

}  // namespace

// Returns only when back is chosen; after every dialog the table is drawn again with its keys.
void EditTempleSettings(Game& game) {
  for (;;) {
    DrawTempleTable(game);
    const int item = ChooseTempleItem(game);
    if (item == kBack) return;
    ClearForDialog(game);
    if (item == kUncurseItem) {
      ChooseUncurseFee(game);
    } else {
      AskFeeOrBase(game, item);
    }
  }
}

}  // namespace tavro::settings_editor
