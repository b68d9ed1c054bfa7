// The vocabulary editor (group I of the settings menu): Terms 1-92 and the eight ability names
// on five pages of twenty rows.
#include <array>
#include <climits>
#include <string>

#include "scenario/game.hpp"
#include "settings_editor/settings_pages.hpp"

namespace tavro::settings_editor {

namespace {

constexpr int kPages = 5;
constexpr int kRowsPerPage = 20;
constexpr int kBack = -1;
// The four page buttons L, M, N, P answer kPageButton + 0-3.
constexpr int kPageButton = 100;
// A word has no length limit.
constexpr int kNoLimit = INT_MAX;

using PageLabels = std::array<const char*, kRowsPerPage>;

// The label of each row: the word's meaning.
constexpr std::array<PageLabels, kPages> kLabels = {{
    {"居酒屋", "商店", "宿屋", "神殿", "宮殿", "武器", "鎧", "兜", "楯", "籠手", "装身具", "持ち物", "靴",
     "冒険者ギルド", "呪文", "神聖呪文", "魔法呪文", "パーティ", "モンスター", "街"},
    {"体力", "健康", "知識", "信仰", "敏捷", "器用", "幸運", "魅力", "Ｄｕｎｇｅｏｎ", "迷宮", "盗賊技能", "クラス",
     "ＨＰ", "ＭＰ", "種族", "ブレスを吐いた", "宝箱", "能力値", "解呪（戦闘時）", "祈祷"},
    {"キャラクター", "石化", "霊魂", "レベル", "経験値", "ＡＣ", "蘇生", "アイテム", "装備", "鑑別",
     "どこで休みますか ?", "の回復のためにロビーで休息するだけ", "大部屋", "二人部屋", "個室", "特別室", "金",
     "所持金", "料金", "テレポート"},
    {"ＣＯＮＧＲＡＴＵＬＡＴＩＯＮ", "を領主に献上しますか ?", "探索を命じた品はまだ見つからんのか",
     "早く探して持って参れ", "良い知らせを待っておるぞ", "さらにレベル判定を受けますか ?", "買い物", "宿泊料",
     "解呪（寺院）", "特殊能力（アイテム）", "乗り物", "エレベーター", "落とし穴", "祭壇", "奉納しますか ?",
     " 捧げますか ?", "泉", "休息", "再開", "解散"},
    {"と遭遇した", "に不意討ちされた", "はまだ気づかない", "直接戦闘", "防御に徹する", "物陰に隠れる", "唱えた",
     "封じられ", "失われている", "の呪いを解いた", "睨みつけた", "盗んでいった", "仲間", "ダメージ", "罠(宝箱）",
     "全員倒れてしまった !", "岩の中にいる !!", "通れません ！", "Click Left Button", "   Hit Any Key   "},
}};

constexpr std::array<const char*, kPages> kHeadings = {"ページ　１", "ページ　２", "ページ　３", "ページ　４",
                                                       "ページ　５"};

// The text of row r (1-20) of page p (1-5): page 2 rows 1-8 are the ability names, every
// other row a Terms element (page 1 from 1, page 2 from 21, then 33, 53, 73).
std::string& Word(Game& game, int p, int r) {
  constexpr int kAbilityRows = 8;
  if (p == 2 && r <= kAbilityRows) return game.state.names.ability_names[static_cast<std::size_t>(r - 1)];
  const int element = p == 1 ? r : 20 * (p - 2) + 12 + r;
  return game.state.terms[static_cast<std::size_t>(element)];
}

// The pages the four buttons lead to: the other four in ascending order.
std::array<int, 4> OtherPages(int p) {
  std::array<int, 4> pages{};
  std::size_t i = 0;
  for (int q = 1; q <= kPages; ++q) {
    if (q != p) pages[i++] = q;
  }
  return pages;
}

void DrawPageLabels(Game& game, int p) {
  game.screen().Clear();
  PrintText(game, 0, 0, kTextWhite, kHeadings[static_cast<std::size_t>(p - 1)]);
  const int column = p <= 2 ? 10 : 4;
  for (int r = 1; r <= kRowsPerPage; ++r) {
    PrintText(game, column, r, kTextWhite, kLabels[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(r - 1)]);
  }
}

void DrawValues(Game& game, int p) {
  for (int r = 1; r <= kRowsPerPage; ++r) {
    PrintBlanks(game, 40, r, platform::Screen::kColumns - 40);
    DrawChoiceBox(game, 320, 18 * r, 620, 18 * r + 17);
    PrintText(game, 38, r, kTextYellow, KeyName(r - 1));
    PrintText(game, 42, r, kTextYellow, Word(game, p, r));
  }
}

// ChooseTermOrPage: a row 1-20, a page button kPageButton + 0-3, or kBack.
int ChooseTermOrPage(Game& game, int p) {
  PrintBlanks(game, 20, 22, 55);
  struct Button {
    int left;
    int top;
    int right;
    int bottom;
    int column;
  };
  static constexpr std::array<Button, 5> kButtons = {{{302, 394, 348, 413, 36},
                                                      {374, 386, 420, 424, 45},
                                                      {446, 386, 492, 424, 54},
                                                      {518, 386, 564, 424, 63},
                                                      {590, 386, 636, 424, 72}}};
  static constexpr std::array<char, 4> kButtonKeys = {'L', 'M', 'N', 'P'};
  const std::array<int, 4> pages = OtherPages(p);
  for (std::size_t b = 0; b < kButtons.size(); ++b) {
    const Button& button = kButtons[b];
    DrawChoiceBox(game, button.left, button.top, button.right, button.bottom);
    const std::string label = b == 0 ? std::string("0  戻る")
                                     : std::string(1, kButtonKeys[b - 1]) + " (" + std::to_string(pages[b - 1]) + ")へ";
    PrintText(game, button.column, 22, kTextYellow, label);
  }
  PrintText(game, 0, 23, kTextYellow, "(文字数を増減すると表示が乱れる場合があります)          ");
  PrintText(game, 8, 22, kTextWhite, "どれを変更しますか ?");
  const int chosen = WaitForChoice(game, [](const Answer& a) {
    if (!a.click) {
      if (a.Is("0") || a.IsLetter('O')) return kBack;
      for (std::size_t b = 0; b < kButtonKeys.size(); ++b) {
        if (a.IsLetter(kButtonKeys[b])) return kPageButton + static_cast<int>(b);
      }
      if (const int letter = a.LetterFrom('A', 'K'); letter >= 0) return 10 + letter;
      if (a.Digit() >= 1) return a.Digit();
      return kNoChoice;
    }
    if (a.y >= 386 && a.y <= 424) {
      // The back button answers over the page buttons' height, taller than its box.
      if (a.x >= kButtons[0].left && a.x <= kButtons[0].right) return kBack;
      for (std::size_t b = 1; b < kButtons.size(); ++b) {
        if (a.x >= kButtons[b].left && a.x <= kButtons[b].right) return kPageButton + static_cast<int>(b) - 1;
      }
    }
    if (a.x < 320 || a.y < 18 || a.y > 377) return kNoChoice;
    return a.y / 18;
  });
  Erase(game, 300, 18, 638, 424);
  return chosen;
}

void EditWord(Game& game, int p, int r) {
  for (int row = 1; row <= kRowsPerPage; ++row) PrintText(game, 38, row, kTextYellow, "    " + Word(game, p, row));
  PrintBlanks(game, 6, 22, 74);
  PrintBlanks(game, 0, 23, 78);
  PrintText(game, 18, 23, kTextYellow, "（「無入力で Hit Enter Key」で中止 ）");
  // An empty answer keeps the word; an empty word must be filled.
  AskName(game, 16, 22, "どのように変更しますか ?  ", Word(game, p, r), kNoLimit);
}

}  // namespace

void EditVocabulary(Game& game) {
  int p = 1;
  for (;;) {
    DrawPageLabels(game, p);
    for (;;) {
      DrawValues(game, p);
      const int chosen = ChooseTermOrPage(game, p);
      if (chosen == kBack) return;
      if (chosen >= kPageButton) {
        p = OtherPages(p)[static_cast<std::size_t>(chosen - kPageButton)];
        break;
      }
      EditWord(game, p, chosen);
    }
  }
}

}  // namespace tavro::settings_editor
