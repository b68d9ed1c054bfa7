// The spell editor's shared routines: clearing its areas, its two number grids and the
// effect lists of both families.
#include <cmath>
#include <limits>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/typed_reply.hpp"
#include "content_editors/spell/spell_editor_screens.hpp"

namespace tavro {

namespace {

// The prompt band (text rows 21-23) and the side panel (columns 47-79 of rows 1-20).
constexpr int kBandTop = 378;
constexpr int kPanelLeft = 387;
constexpr int kPanelColumn = 47;

// Where a value's box stands and how a click finds it, for each grid.
struct GridShape {
  int columns;       // values a row
  int pitch_x;       // from one box to the next
  int pitch_y;
  int box_width;     // outline width and height less one
  int box_height;
  int text_x;        // the value's text, from the box column's origin
  int text_y;
  int magnification;
  int bottom;        // the lowest y of a click
  int row_origin;    // rows are counted from this y
  int input_column;  // the typed form's "Input " line on row 23
  int line_column;   // and its typed line on row 22
};

constexpr GridShape kSmallGrid{7, 36, 26, 30, 24, 391, 33, 1, 418, 29, 30, 70};
constexpr GridShape kLargeGrid{4, 64, 48, 54, 42, 387, 34, 2, 408, 27, 40, 60};
constexpr int kGridLeft = 392;
constexpr int kGridTop = 30;
constexpr int kGridRight = 638;

int TextShift(const GridShape& grid, int value) {
  if (grid.magnification == 1) return value < 10 ? 4 : (value == 100 ? -4 : 0);
  return value < 10 ? 8 : 0;
}

void DrawGrid(platform::Screen& screen, const GridShape& grid, int lowest, int highest) {
  for (int v = lowest; v <= highest; ++v) {
    const int c = v % grid.columns;
    const int r = v / grid.columns;
    const int x = kGridLeft + grid.pitch_x * c;
    const int y = kGridTop + grid.pitch_y * r;
    DrawFramedBox(screen, x, y, x + grid.box_width, y + grid.box_height);
    screen.DrawText(grid.text_x + grid.pitch_x * c + TextShift(grid, v), grid.text_y + grid.pitch_y * r,
                    grid.magnification, grid.magnification, kFieldDrawing, JoinedNumberText(v));
  }
}

// The value of the box a click falls in; a value keeps its place whatever the range, so the
// places before the lowest value are empty.
std::optional<int> ValueAt(const GridShape& grid, int x, int y) {
  if (x < kGridLeft || x > kGridRight || y < kGridTop || y > grid.bottom) return std::nullopt;
  const int r = (y - grid.row_origin) / grid.pitch_y;
  for (int c = 0; c < grid.columns; ++c) {
    const int left = kGridLeft - 1 + grid.pitch_x * c;
    if (left < x && x < left + grid.box_width + 2) return grid.columns * r + c;
  }
  return std::nullopt;
}

}  // namespace

void SpellEditor::ClearSpellPromptBand() {
  screen().FillBox(0, kBandTop, platform::Screen::kWidth - 1, platform::Screen::kHeight - 1, 0);
  for (int row = 21; row <= 23; ++row) PrintBlanksAt(screen(), 0, row, 79);
  screen().SetTextColour(kFieldText);
}

void SpellEditor::ClearSpellSidePanel() {
  for (int row = 1; row <= 20; ++row) PrintBlanksAt(screen(), kPanelColumn, row, 33);
  screen().FillBox(kPanelLeft, 18, platform::Screen::kWidth - 1, kBandTop - 1, 0);
}

void SpellEditor::ChooseSpellValueSmallGrid(TypedFraction fraction) {
  ChooseSpellValue(ValueGrid::kSmall, fraction);
}

void SpellEditor::ChooseSpellValueLargeGrid(TypedFraction fraction) {
  ChooseSpellValue(ValueGrid::kLarge, fraction);
}

void SpellEditor::ChooseSpellValue(ValueGrid which, TypedFraction fraction) {
  const GridShape& grid = which == ValueGrid::kSmall ? kSmallGrid : kLargeGrid;
  auto& editor = game_.state.editor;
  const int lowest = ToInteger(editor[ep::kChooserMinimum]);
  const int highest = ToInteger(editor[ep::kChooserMaximum]);
  if (!state_.input_by_key) {
    DrawGrid(screen(), grid, lowest, highest);
    for (;;) {
      WaitKeyOrClick(game_, WaitFor::kClickOnly);
      const auto v = ValueAt(grid, ToInteger(game_.control(ca::kClickX)),
                             ToInteger(game_.control(ca::kClickY)));
      if (v && *v >= lowest && *v <= highest) {
        editor[ep::kChooserResult] = static_cast<Number>(*v);
        return;
      }
    }
  }
  for (;;) {
    Say(grid.input_column, 23, kFieldText,
        "Input " + PlainNumberText(lowest) + "-" + PlainNumberText(highest));
    screen().Locate(grid.line_column, 22);
    double typed = ReadTypedReplyNumber(game_);
    // A number too large for single precision is as much out of range as any other.
    if (!(std::fabs(typed) <= std::numeric_limits<Number>::max())) continue;
    // Most values land in packed digits or whole fields: a fraction is cut off before the
    // range test, so that it can never spill into the digits beside them.
    if (fraction == TypedFraction::kWholePart) typed = std::floor(typed);
    const auto value = static_cast<Number>(typed);
    if (value >= static_cast<Number>(lowest) && value <= static_cast<Number>(highest)) {
      editor[ep::kChooserResult] = value;
      return;
    }
  }
}

Number SpellEditor::AskValue(ValueGrid grid, int lowest, int highest, TypedFraction fraction) {
  auto& editor = game_.state.editor;
  editor[ep::kChooserMinimum] = static_cast<Number>(lowest);
  editor[ep::kChooserMaximum] = static_cast<Number>(highest);
  ChooseSpellValue(grid, fraction);
  return editor[ep::kChooserResult];
}

std::optional<double> SpellEditor::ReadWholeNumber() {
  const double typed = ReadTypedReplyNumber(game_);
  if (!(std::fabs(typed) <= std::numeric_limits<Number>::max())) return std::nullopt;
  return std::floor(static_cast<double>(static_cast<Number>(typed)));
}

namespace {

constexpr const char* kHolyEffectNames[18] = {
    "ＨＰの回復",
    "状態の回復",
    "味方のＡＣを下げる",
    "味方の能力値を増す(戦闘中)",
    "攻撃の命中率を増す(戦闘中)",
    "敵にダメージを与える(戦闘中)",
    "敵のＨＰを奪って回復(戦闘中)",
    "敵を麻痺させる(戦闘中)",
    "敵を死亡させる(戦闘中)",
    "敵の呪文能力を無くす(戦闘中)",
    "敵の呪文の残りを奪う(戦闘中)",
    "敵の呪文抵抗力を減す(戦闘中)",
    "モンスターの正体を知る",
    "街にテレポートで戻る",
    "奇跡を起こす",
    "迷宮内を明るくする",
    "罠の種類を判別する(非戦闘時)",
    "失ったレベルの回復(非戦闘時)",
};

constexpr const char* kMagicEffectNames[18] = {
    "火炎でダメージ与える(戦闘中)",
    "吹雪でダメージ与える(戦闘中)",
    "爆発・電撃でダメージ(戦闘中)",
    "能力値放射でダメージ(戦闘中)",
    "敵を確実に消滅させる(戦闘中)",
    "敵を死亡させる(戦闘中)",
    "敵の状態を変える(戦闘中)",
    "敵の特殊能力を無くす(戦闘中)",
    "敵のＡＣを増加させる(戦闘中)",
    "味方のＡＣを減少する(戦闘中)",
    "味方の能力値を増す(戦闘中)",
    "味方の武器の力を増す(戦闘中)",
    "敵の呪文から守る(戦闘中)",
    "テレポートする",
    "奇跡を起こす",
    "特殊な移動をする(非戦闘時)",
    "位置を確認する(非戦闘時)",
    "宝箱の罠を解除する(非戦闘時)",
};

constexpr int kEffectNameColumn = 50;
constexpr int kEffectCodeColumn = 78;

}  // namespace

// Holy effect 13 names the monsters' true names: without unidentified names it has no use,
// and both its number and its label are red.
void SpellEditor::ShowHolyEffectList() {
  const bool identify_useless = settings().Get(setting::kMonsterUnidentifiedOff) != 0;
  const auto colour = [&](int code, int usual) {
    return code == static_cast<int>(HolyEffect::kIdentifyMonsters) && identify_useless ? kLockedText
                                                                                       : usual;
  };
  for (int code = 1; code <= 18; ++code) {
    Say(kEffectCodeColumn, code, colour(code, kQuestionText), NumberField(code, 2));
  }
  for (int code = 1; code <= 18; ++code) {
    Say(kEffectNameColumn, code, colour(code, kFieldText), kHolyEffectNames[code - 1]);
  }
  Say(57, 20, kQuestionText,
      "最高" + PlainNumberText(settings().Cell(setting::kHolySpellTop.cell)) + "レベル");
  screen().SetTextColour(kFieldText);
}

void SpellEditor::ShowMagicEffectList() {
  for (int code = 1; code <= 18; ++code) Say(kEffectCodeColumn, code, kQuestionText, NumberField(code, 2));
  for (int code = 1; code <= 18; ++code) Say(kEffectNameColumn, code, kFieldText, kMagicEffectNames[code - 1]);
  Say(57, 20, kQuestionText,
      "最高" + PlainNumberText(settings().Cell(setting::kMagicSpellTop.cell)) + "レベル");
  screen().SetTextColour(kFieldText);
}

void SpellEditor::ShowFamilyEffectList() {
  if (state_.family == 1) {
    ShowMagicEffectList();
  } else {
    ShowHolyEffectList();
  }
}

}  // namespace tavro
