// The built-in name tables, the default vocabulary and the names built from it.
#include <gtest/gtest.h>

#include "headless_game.hpp"
#include "scenario/builtin_names.hpp"
#include "scenario/terms.hpp"

namespace tavro {
namespace {

using testing::HeadlessGame;

// Slot 12 and the scenario name are set before the fill to show that it keeps them, while every
// slot from 13 up to kTermCount gets a non-empty default.
TEST(BuiltInTables, StartUpFillsDefaultsAndLeavesTheScenarioTerms) {
  HeadlessGame run("");
  GameState& state = run.state();
  state.terms[term::kScenarioName] = "前のシナリオ";
  state.terms[12] = "持ち物";
  FillBuiltInTables(*run.game);

  EXPECT_EQ(state.terms[term::kScenarioName], "前のシナリオ");
  EXPECT_EQ(state.terms[12], "持ち物");
  // Spot checks of the defaults, each slot paired with its expected text; slot 92 keeps its
  // trailing spaces.
  const std::pair<int, const char*> terms[] = {
      {13, "靴"}, {14, "冒険者ギルド"}, {21, "Ｄｕｎｇｅｏｎ"}, {28, "ブレスを吐いた"}, {43, "どこで休みますか ?"},
      {53, "ＣＯＮＧＲＡＴＵＬＡＴＩＯＮ"}, {88, "全員倒れてしまった !"}, {90, "通れません ！"},
      {91, "Click Left Button"}, {92, "Hit Any Key   "}};
  for (const auto& [slot, text] : terms) EXPECT_EQ(state.terms[slot], text) << "slot " << slot;
  for (int slot = 13; slot < kTermCount; ++slot) EXPECT_FALSE(state.terms[slot].empty()) << slot;

  const auto& names = state.names;
  EXPECT_EQ(names.direction_names, (std::array<std::string, 4>{"北", "東", "南", "西"}));
  // Entry 0 is empty here and in the status and miracle tables; status names start at 1 with 正常
  // and run to 9.
  EXPECT_EQ(names.alignment_names[0], "");
  EXPECT_EQ(names.alignment_names[3], "Ｅ");
  EXPECT_EQ(names.ability_names[0], "体力");
  EXPECT_EQ(names.ability_names[7], "魅力");
  EXPECT_EQ(names.monster_kind_names[9], "アンデッド");
  EXPECT_EQ(names.monster_kind_names[14], "精霊");
  EXPECT_EQ(names.status_names,
            (std::array<std::string, 10>{"", "正常", "眠り", "麻痺", "毒", "石化", "死亡", "霊魂", "消失", "迷宮内"}));
  EXPECT_EQ(names.miracle_effect_texts[0], "");
  EXPECT_EQ(names.miracle_effect_texts[1], "モンスターをすべて消滅させる");
  EXPECT_EQ(names.miracle_effect_texts[2], "全員のＡＣを２０低下させる");
  EXPECT_EQ(names.miracle_effect_texts[4], "全員のＨＰをもとに戻す");
  EXPECT_EQ(names.miracle_effect_texts[5], "全員の呪文使用可能量を戻す");
  EXPECT_EQ(names.miracle_effect_texts[6], "モンスターの呪文を打ち消す");
  EXPECT_EQ(names.miracle_effect_texts[9], "全員を街に戻す");
  EXPECT_EQ(names.miracle_effect_texts[10], "一人のＨＰ上限を上昇させる");
  // The last two of the nine sound-file kinds are empty.
  EXPECT_EQ(names.sound_file_kinds, (std::array<std::string, 9>{"MID", "WAV", "MP3", "MIDI1", "WAVE1", "MP31",
                                                                "SEQUENCER!", "", ""}));
}

// Only names built from terms follow them: status entries 5, 7 and 9, and the miracle texts that
// quote the monster, spell, armour class, town or hit-point terms.
TEST(BuiltInTables, ScenarioTermsRebuildOnlyTheDerivedNames) {
  HeadlessGame run("");
  GameState& state = run.state();
  FillBuiltInTables(*run.game);
  state.terms[term::kPetrified] = "石像化";
  state.terms[term::kSoul] = "魂";
  state.terms[term::kLabyrinth] = "地下牢";
  state.terms[term::kMonster] = "敵";
  state.terms[term::kSpell] = "魔法";
  state.terms[term::kTown] = "城下町";
  state.terms[term::kHitPoints] = "体力値";
  state.terms[term::kArmourClass] = "防御";
  RebuildDerivedNames(state);
  EXPECT_EQ(state.names.status_names[5], "石像化");
  EXPECT_EQ(state.names.status_names[7], "魂");
  // Entry 9 is the labyrinth term with 内 appended, so 地下牢 gives 地下牢内.
  EXPECT_EQ(state.names.status_names[9], "地下牢内");
  // Death and miracle text 3 name none of the changed terms, so they keep their defaults.
  EXPECT_EQ(state.names.status_names[6], "死亡");
  EXPECT_EQ(state.names.miracle_effect_texts[1], "敵をすべて消滅させる");
  EXPECT_EQ(state.names.miracle_effect_texts[2], "全員の防御を２０低下させる");
  EXPECT_EQ(state.names.miracle_effect_texts[6], "敵の魔法を打ち消す");
  EXPECT_EQ(state.names.miracle_effect_texts[9], "全員を城下町に戻す");
  EXPECT_EQ(state.names.miracle_effect_texts[10], "一人の体力値上限を上昇させる");
  EXPECT_EQ(state.names.miracle_effect_texts[3], "全員の状態を正常に戻す");
}

// A second FillBuiltInTables restores the click prompt, a directly edited ability name and a
// derived status name alike.
TEST(BuiltInTables, RestartRestoresTheDefaults) {
  HeadlessGame run("");
  GameState& state = run.state();
  FillBuiltInTables(*run.game);
  state.terms[term::kClickPrompt] = "クリック";
  state.terms[term::kPetrified] = "石像化";
  state.names.ability_names[2] = "知恵";
  // The rebuild puts 石像化 into status 5, so the last check shows the fill undoing derived names
  // too.
  RebuildDerivedNames(state);
  FillBuiltInTables(*run.game);
  EXPECT_EQ(state.terms[term::kClickPrompt], "Click Left Button");
  EXPECT_EQ(state.names.ability_names[2], "知識");
  EXPECT_EQ(state.names.status_names[5], "石化");
}

}  // namespace
}  // namespace tavro
