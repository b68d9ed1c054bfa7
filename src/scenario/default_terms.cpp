// The default game vocabulary, Terms 13-92, and the words of a new scenario.
#include <array>
#include <string_view>

#include "scenario/builtin_names.hpp"
#include "scenario/state.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// Element i holds the term numbered term::kFirstDefault + i, so the trailing number on each entry
// is the term it fills. For example, element 0 is term 13 and the last entry is term 92.
constexpr std::array<std::string_view, kTermCount - term::kFirstDefault> kDefaultTerms = {
    "靴",  // 13
    "冒険者ギルド",  // 14
    "呪文",  // 15
    "神聖呪文",  // 16
    "魔法呪文",  // 17
    "パーティ",  // 18
    "モンスター",  // 19
    "街",  // 20
    "Ｄｕｎｇｅｏｎ",  // 21
    "迷宮",  // 22
    "盗賊技能",  // 23
    "クラス",  // 24
    "ＨＰ",  // 25
    "ＭＰ",  // 26
    "種族",  // 27
    "ブレスを吐いた",  // 28
    "宝箱",  // 29
    "能力値",  // 30
    "解呪",  // 31
    "祈祷",  // 32
    "キャラクター",  // 33
    "石化",  // 34
    "霊魂",  // 35
    "レベル",  // 36
    "経験値",  // 37
    "ＡＣ",  // 38
    "蘇生",  // 39
    "アイテム",  // 40
    "装備",  // 41
    "鑑別",  // 42
    "どこで休みますか ?",  // 43
    "の回復のためにロビーで休息するだけ",  // 44
    "大部屋",  // 45
    "二人部屋",  // 46
    "個室",  // 47
    "特別室",  // 48
    "金",  // 49
    "所持金",  // 50
    "料金",  // 51
    "テレポート",  // 52
    "ＣＯＮＧＲＡＴＵＬＡＴＩＯＮ",  // 53
    "を領主に献上しますか ?",  // 54
    "探索を命じた品はまだ見つからんのか",  // 55
    "早く探して持って参れ",  // 56
    "良い知らせを待っておるぞ",  // 57
    "さらにレベル判定を受けますか ?",  // 58
    "買い物",  // 59
    "宿泊料",  // 60
    "解呪",  // 61
    "特殊能力",  // 62
    "乗り物",  // 63
    "エレベーター",  // 64
    "落とし穴だ !",  // 65
    "祭壇",  // 66
    "奉納しますか ?",  // 67
    "捧げますか ?",  // 68
    "泉",  // 69
    "休息",  // 70
    "再開",  // 71
    "解散",  // 72
    "と遭遇した",  // 73
    "に不意討ちされた",  // 74
    "はまだ気づかない",  // 75
    "直接戦闘",  // 76
    "防御に徹する",  // 77
    "物陰に隠れる",  // 78
    "唱えた",  // 79
    "封じられ",  // 80
    "失われている",  // 81
    "の呪いを解いた",  // 82
    "睨みつけた",  // 83
    "盗んでいった",  // 84
    "仲間",  // 85
    "ダメージ",  // 86
    "罠",  // 87
    "全員倒れてしまった !",  // 88
    "岩の中にいる !!",  // 89
    "通れません ！",  // 90
    "Click Left Button",  // 91
    "Hit Any Key   ",  // 92
};

// Terms 1-13 of a new scenario, by hand or built.
constexpr std::array<std::string_view, 13> kNewScenarioWords = {
    "居酒屋", "商店", "宿屋", "神殿", "宮殿", "武器", "鎧", "兜", "楯", "小手", "装身具", "持ち物", "靴",
};

}  // namespace

// Overwrites only the 13 terms starting at term::kTavern; every other term keeps its current text.
// As the comments number them, the last of these words is term 13, which kDefaultTerms also sets
// to the same word. That term therefore ends the same whichever of the two setters runs last.
void SetNewScenarioWords(GameState& state) {
  for (std::size_t i = 0; i < kNewScenarioWords.size(); ++i) {
    // Since i runs from 0 to 12, the words land in kTavern through kTavern + 12, in table order.
    state.terms[term::kTavern + i] = kNewScenarioWords[i];
  }
}

// Replaces every term from term::kFirstDefault through term::kFirstDefault + kDefaultTerms.size()
// - 1. Terms below kFirstDefault are left as they were.
void SetDefaultTerms(GameState& state) {
  for (std::size_t i = 0; i < kDefaultTerms.size(); ++i) {
    state.terms[term::kFirstDefault + i] = kDefaultTerms[i];
  }
}

}  // namespace tavro
