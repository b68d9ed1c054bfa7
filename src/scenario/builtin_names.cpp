// The built-in name and sound tables and the start-up step that fills them.
#include "scenario/builtin_names.hpp"

#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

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
  status[5] = t[term::kPetrified];
  status[7] = t[term::kSoul];
  status[9] = t[term::kLabyrinth] + "内";
  auto& miracle = state.names.miracle_effect_texts;
  miracle[1] = t[term::kMonster] + "をすべて消滅させる";
  miracle[2] = "全員の" + t[term::kArmourClass] + "を２０低下させる";
  miracle[4] = "全員の" + t[term::kHitPoints] + "をもとに戻す";
  miracle[5] = "全員の" + t[term::kSpell] + "使用可能量を戻す";
  miracle[6] = t[term::kMonster] + "の" + t[term::kSpell] + "を打ち消す";
  miracle[9] = "全員を" + t[term::kTown] + "に戻す";
  miracle[10] = "一人の" + t[term::kHitPoints] + "上限を上昇させる";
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
