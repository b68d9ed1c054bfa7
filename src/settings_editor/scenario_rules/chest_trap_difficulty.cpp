// Item G of the first difficulty page: how hard chest traps are to identify and to disarm,
// with a preview of the success rates, and the chance that a failed disarming sets one off.
#include <array>
#include <string>

#include "scenario/game.hpp"
#include "settings_editor/scenario_rules/difficulty.hpp"

namespace tavro::settings_editor {

namespace {

constexpr int kBack = 0;
constexpr int kIdentify = 1;
constexpr int kTriggerChance = 3;

// The class with the thief skill alone, whose least dexterity (or agility) the preview uses.
constexpr int kThiefOnlySlot = 3;
constexpr int kAgility = 4;
constexpr int kDexterity = 5;
constexpr int kHighestTriggerDigit = 6;

int ChooseSetting(Game& game, EditorState& state) {
  const SystemSettings& s = game.state.tables.settings;
  game.screen().Clear();
  PrintText(game, 29, 3, kTextWhite, "どれにしますか ?");
  for (int k = 0; k <= 3; ++k) DrawChoiceBox(game, 190, 54 * k + 120, 424, 54 * k + 150);
  PrintText(game, 22, 7, kTextYellow,
            "1    罠の判別の難易度　　　　　　　現在は" + WholeNumberText(s.Get(setting::kTrapIdentifyDifficulty)));
  PrintText(game, 22, 10, kTextYellow,
            "2    罠の解除の難易度　　　　　　　現在は" + WholeNumberText(s.Get(setting::kTrapDisarmDifficulty)));
  PrintText(game, 22, 13, kTextYellow,
            "3    罠の作動確率　　　　　　　　　現在は" + PlainNumberText(FailedDisarmTrapChance(game.state.tables)) + "％");
  PrintText(game, 22, 16, kTextYellow, "0    戻る");
  for (;;) {
    const Answer a = WaitAnswer(game);
    if (a.click) {
      if (!a.ClickIn({190, 120, 424, 312})) continue;
      if (a.y > 281) return kBack;
      for (int j = kIdentify; j <= kTriggerChance; ++j) {
        if (a.y >= 54 * j + 66 && a.y <= 54 * j + 94) {
          state.chosen_by_key = 0;
          return j;
        }
      }
      continue;
    }
    if (a.Is("0")) return kBack;
    if (a.Digit() >= kIdentify && a.Digit() <= kTriggerChance) {
      state.chosen_by_key = 1;
      return a.Digit();
    }
  }
}

// The preview's rates for a level t, an ability A and a skill factor k, with the normal
// maximum N and the difficulty D.
Number IdentifyRate(Number ability, int factor, int difficulty, int level, int maximum) {
  // The identification rate is scaled by N; a file's N of 0 gives no scale, and the preview
  // shows rates of 0 rather than end the maker.
  if (maximum == 0) return 0;
  return Int(Divide(Checked((static_cast<double>(ability) * factor - (difficulty + 1) * level) * 2), maximum));
}
Number DisarmRate(Number ability, int factor, int difficulty, int level, int maximum) {
  return Int(Divide(Checked(static_cast<double>(ability) * factor * 100),
                    static_cast<double>(maximum) * 50 + (difficulty * 10 + 1) * level));
}

void ShowPreview(Game& game, int setting_chosen, int difficulty) {
  const ScenarioTables& t = game.state.tables;
  game.screen().Clear();
  PrintText(game, 34, 0, kTextWhite, setting_chosen == kIdentify ? "罠判別成功率" : "罠解除成功率");
  const int maximum = t.settings.Get(setting::kNormalAbilityMaximum);
  if (RaceBasedMaximum(maximum)) {
    PrintText(game, 30, 12, kTextYellow, "種族によって異なります");
    return;
  }
  Number least = ClassAbilityMinimum(t.classes, kThiefOnlySlot, kDexterity);
  if (least == 0) least = ClassAbilityMinimum(t.classes, kThiefOnlySlot, kAgility);
  PrintText(game, 11, 3, kTextWhite, "罠レベル　　１　　　　２　　　　３　　　　４　　　　５");
  PrintText(game, 0, 7, kTextWhite, "盗賊技能のみのクラス");
  PrintText(game, 0, 13, kTextWhite, "盗賊技能も持つクラス");
  PrintText(game, 0, 19, kTextWhite, "盗賊技能なしのクラス");
  struct PreviewRow {
    int row;
    bool at_least;  // an ability at its least (else at the maximum)
    int factor;
  };
  static constexpr std::array<PreviewRow, 6> kRows = {{
      {6, true, 50}, {8, false, 50}, {12, true, 45}, {14, false, 45}, {18, true, 10}, {20, false, 10}}};
  for (const PreviewRow& r : kRows) {
    const Number ability = r.at_least ? least : static_cast<Number>(maximum);
    for (int level = 1; level <= 5; ++level) {
      Number rate = setting_chosen == kIdentify ? IdentifyRate(ability, r.factor, difficulty, level, maximum)
                                                : DisarmRate(ability, r.factor, difficulty, level, maximum);
      // The thief-only rows show a rate below 0 as it comes; the others show 0.
      if (setting_chosen == kIdentify && r.row >= 12 && rate < 0) rate = 0;
      PrintText(game, 10 * level + 11, r.row, kTextYellow, NumberField(rate, 3) + "%");
    }
    if (r.row == 6) game.screen().Print("   能力値最小時");
    if (r.row == 8) game.screen().Print("   能力値最大時");
  }
}

void EditDifficulty(Game& game, const EditorState& state, int setting_chosen) {
  SystemSettings& s = game.state.tables.settings;
  const SettingField field =
      setting_chosen == kIdentify ? setting::kTrapIdentifyDifficulty : setting::kTrapDisarmDifficulty;
  game.screen().Clear();
  PrintText(game, 19, 5, kTextWhite, setting_chosen == kIdentify ? "罠の判別の難易度は ?" : "罠の解除の難易度は ?");
  PrintText(game, 17, 7, kTextYellow, "0 (難易度小)  -  99 (難易度大)");
  PrintText(game, 21, 9, kTextYellow, "現在は " + WholeNumberText(s.Get(field)));
  const int difficulty = AskNumber(game, state, 0, 99, 41, 5);
  ShowPreview(game, setting_chosen, difficulty);
  PrintText(game, 32, 23, kTextGreen, "Click Left Button");
  WaitAnswer(game);
  s.Set(field, difficulty);
}

void EditTriggerChance(Game& game) {
  game.screen().Clear();
  PrintText(game, 15, 2, kTextWhite, "罠の解除に失敗した際に罠の作動の幸運度判定を行う確率");
  PrintText(game, 27, 4, kTextYellow, "（選択した罠が正しかった場合）");
  PrintText(game, 11, 6, kTextYellow, "選択した罠が誤っていた場合は１００％の確率で幸運度判定を行います");
  DrawChoiceBox(game, 310, 150, 378, 174);
  DrawLabel(game, 296, 152, kPixelYellow, "0     0    ％");
  for (int j = 1; j <= kHighestTriggerDigit; ++j) {
    const int y = 30 * j + 150;
    const int percent = 1 << (j - 1);
    DrawChoiceBox(game, 310, y, 378, y + 24);
    DrawLabel(game, 288, y + 2, kPixelYellow, JoinedNumberText(j));
    // One blank more before the one-digit percentages, so that the numbers align.
    DrawLabel(game, 328, y + 2, kPixelYellow, (percent < 10 ? " " : "") + JoinedNumberText(percent));
    DrawLabel(game, 384, y + 2, kPixelYellow, "％");
  }
  const Number chance = FailedDisarmTrapChance(game.state.tables);
  PrintText(game, 33, 22, kTextYellow, chance == 0 ? "現在は　0　％" : "現在は " + PlainNumberText(chance) + " ％");
  const int digit = WaitForChoice(game, [](const Answer& a) {
    if (a.Digit() >= 0 && a.Digit() <= kHighestTriggerDigit) return a.Digit();
    if (!a.ClickIn({310, 150, 378, 354})) return kNoChoice;
    for (int j = 0; j <= kHighestTriggerDigit; ++j) {
      if (a.y >= 30 * j + 150 && a.y <= 30 * j + 174) return j;
    }
    return kNoChoice;
  });
  SetFailedDisarmTrapDigit(game.state.tables, digit);
}

}  // namespace

void EditChestTrapDifficulty(Game& game, EditorState& state) {
  for (;;) {
    const int chosen = ChooseSetting(game, state);
    if (chosen == kBack) return;
    if (chosen == kTriggerChance) {
      EditTriggerChance(game);
    } else {
      EditDifficulty(game, state, chosen);
    }
  }
}

}  // namespace tavro::settings_editor
