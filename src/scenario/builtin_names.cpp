// The built-in name and sound tables and the start-up step that fills them.
#include "scenario/builtin_names.hpp"

#include "scenario/game.hpp"

namespace tavro {

namespace {

// Terms slots the derived names are built from.
constexpr int kTermSpells = 15;
constexpr int kTermMonsters = 19;
constexpr int kTermTown = 20;
constexpr int kTermLabyrinth = 22;
constexpr int kTermHitPoints = 25;
constexpr int kTermPetrified = 34;
constexpr int kTermSoul = 35;
constexpr int kTermArmourClass = 38;

}  // namespace

void FillNameTables(GameState& state) {
  auto& names = state.names;
  names.direction_names = {"北", "東", "南", "西"};
  names.alignment_names = {"", "Ｇ", "Ｎ", "Ｅ"};
  names.ability_names = {"体力", "健康", "知識", "信仰", "敏捷", "器用", "幸運", "魅力"};
  names.monster_kind_names = {"戦士", "魔術師", "聖職者", "盗賊", "巨人",
                              "神仏", "ドラゴン", "動物", "獣人", "アンデッド",
                              "悪魔", "魔物", "昆虫", "幻獣", "精霊"};
}

void FillDerivedNames(GameState& state) {
  auto& status = state.names.status_names;
  status = {};
  status[1] = "正常";
  status[2] = "眠り";
  status[3] = "麻痺";
  status[4] = "毒";
  status[6] = "死亡";
  status[8] = "消失";
  auto& miracle = state.names.miracle_effect_texts;
  miracle = {};
  miracle[3] = "全員の状態を正常に戻す";
  miracle[7] = "死者を一人生き返らせる";
  miracle[8] = "一人の年齢を若返らせる";
  RebuildDerivedNames(state);
}

void RebuildDerivedNames(GameState& state) {
  const auto& t = state.terms;
  auto& status = state.names.status_names;
  status[5] = t[kTermPetrified];
  status[7] = t[kTermSoul];
  status[9] = t[kTermLabyrinth] + "内";
  auto& miracle = state.names.miracle_effect_texts;
  miracle[1] = t[kTermMonsters] + "をすべて消滅させる";
  miracle[2] = "全員の" + t[kTermArmourClass] + "を２０低下させる";
  miracle[4] = "全員の" + t[kTermHitPoints] + "をもとに戻す";
  miracle[5] = "全員の" + t[kTermSpells] + "使用可能量を戻す";
  miracle[6] = t[kTermMonsters] + "の" + t[kTermSpells] + "を打ち消す";
  miracle[9] = "全員を" + t[kTermTown] + "に戻す";
  miracle[10] = "一人の" + t[kTermHitPoints] + "上限を上昇させる";
}

void FillSoundFileKinds(GameState& state) {
  state.names.sound_file_kinds = {"MID", "WAV", "MP3", "MIDI1", "WAVE1", "MP31", "SEQUENCER!", "", ""};
}

void FillBuiltInTables(Game& game) {
  GameState& state = game.state;
  FillNameTables(state);
  SetDefaultTerms(state);
  // The derived names are built from the Terms, so they come after the defaults.
  FillDerivedNames(state);
  FillSoundFileKinds(state);
  FillAttackPatterns(state.tables);
}

}  // namespace tavro
