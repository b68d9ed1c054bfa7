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
  // Clearing the array first leaves status codes 0 and every unlisted entry empty. Entries 5, 7
  // and 9 are left for RebuildDerivedNames, called at the end.
  status = {};
  status[1] = "正常";
  status[2] = "眠り";
  status[3] = "麻痺";
  status[4] = "毒";
  status[6] = "死亡";
  status[8] = "消失";
  auto& miracle = state.names.miracle_effect_texts;
  miracle = {};
  // Effects 3, 7 and 8 use no Terms, so they are filled only here. The Term-built effects come
  // from RebuildDerivedNames below, which also runs again after a scenario is read.
  for (const int effect : {3, 7, 8}) miracle[static_cast<std::size_t>(effect)] = MiracleEffectText(state, effect);
  RebuildDerivedNames(state);
}

// Builds the text from the current Terms, so the result follows whatever vocabulary is loaded. Any
// effect outside 1-10 gives an empty text.
std::string MiracleEffectText(const GameState& state, int effect) {
  const auto& t = state.terms;
  switch (effect) {
    case 1: return t[term::kMonster] + "をすべて消滅させる";
    case 2: return "全員の" + t[term::kArmourClass] + "を２０低下させる";
    case 3: return "全員の状態を正常に戻す";
    case 4: return "全員の" + t[term::kHitPoints] + "をもとに戻す";
    case 5: return "全員の" + t[term::kSpell] + "使用可能量を戻す";
    case 6: return t[term::kMonster] + "の" + t[term::kSpell] + "を打ち消す";
    case 7: return "死者を一人生き返らせる";
    case 8: return "一人の年齢を若返らせる";
    case 9: return "全員を" + t[term::kTown] + "に戻す";
    case 10: return "一人の" + t[term::kHitPoints] + "上限を上昇させる";
    default: return "";
  }
}

// Rewrites only the entries built from Terms: StatusNames 5, 7 and 9 and MiracleEffectTexts 1, 2,
// 4, 5, 6, 9 and 10. The fixed entries from FillDerivedNames are kept, so that function must have
// run first for the tables to be complete.
void RebuildDerivedNames(GameState& state) {
  const auto& t = state.terms;
  auto& status = state.names.status_names;
  status[5] = t[term::kPetrified];
  status[7] = t[term::kSoul];
  status[9] = t[term::kLabyrinth] + "内";
  auto& miracle = state.names.miracle_effect_texts;
  for (const int effect : {1, 2, 4, 5, 6, 9, 10}) {
    miracle[static_cast<std::size_t>(effect)] = MiracleEffectText(state, effect);
  }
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
  // Attack patterns live in the scenario tables rather than in the name tables, but they are
  // filled in the same start-up pass.
  FillAttackPatterns(state.tables);
}

}  // namespace tavro
