// SETUMEI: the two pages that explain the scenario's ground rules and its classes.
#include "common/rules_screen.hpp"

#include <array>
#include <string>

#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "platform/cp932.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kRedText = 2;
constexpr int kGreenText = 4;
constexpr int kYellowText = 6;
constexpr int kWhiteText = 7;

constexpr int kLabelColumn = 21;
constexpr int kValueColumn = 41;

// The heads of the class table, written for the default words; a changed word is written
// over its column afterwards.
constexpr std::array<const char*, 4> kHeaderLines = {
    "    　　    戦  神　魔　盗　　　    必要",
    "            闘　聖　法　賊",
    "名称        技　呪　呪　技    体 健 知 信 敏 器 幸 魅",
    "  　        能  文　文  能  　力 康 識 仰 捷 用 運 力",
};
constexpr int kHeaderColumn = 5;
constexpr int kHeaderFirstRow = 2;

// Defaults for the eight ability heads. A scenario name equal to its default is left as the header
// line drew it.
constexpr std::array<const char*, 8> kDefaultAbilityNames = {"体力", "健康", "知識", "信仰",
                                                             "敏捷", "器用", "幸運", "魅力"};

int Setting(const Game& game, int element) {
  return ToInteger(game.state.tables.settings.Cell(element));
}

// UnitsDigit and TensDigit read one decimal digit of a setting: a value of 27 gives units 7 and
// tens 2.
int UnitsDigit(const Game& game, int element) { return Mod(Setting(game, element), 10); }

int TensDigit(const Game& game, int element) { return Mod(Int(Setting(game, element) / 10.0), 10); }

std::string Plain(double value) { return PlainNumberText(value); }

// The rules lines run on odd rows 1 to 21, with the label at column 21 and the value at column 41.
// The front/rear split on row 5 is printed at its own column.
void DrawRulesPage(Game& game) {
  auto& screen = game.screen();
  const auto& t = game.state.terms;
  screen.Clear();
  screen.SetTextColour(kYellowText);
  auto line = [&](int row, const std::string& label, const std::string& value) {
    PrintAt(screen, kLabelColumn, row, label);
    PrintAt(screen, kValueColumn, row, value);
  };

  line(1, "地下" + t[term::kLabyrinth], "地下" + Plain(Setting(game, 28)) + "階まで");
  line(3, t[term::kParty] + "の人数", Plain(Setting(game, 30)) + " 人");
  // The rear count is setting 30 less setting 31, taken in double so the difference cannot
  // overflow: 6 members with 3 in front gives 3 behind.
  PrintAt(screen, 27, 5,
          "( 前衛 " + Plain(Setting(game, 31)) + " 人      後衛 " +
              Plain(static_cast<double>(Setting(game, 30)) - Setting(game, 31)) + " 人 )");
  // Setting 3 at 0 turns alignments off. Otherwise setting 32 at 1 allows mixing, printed at
  // column 55, past the longer label.
  if (Setting(game, 3) == 0) {
    line(7, "善悪の性格", "使いません");
  } else {
    PrintAt(screen, kLabelColumn, 7, "善悪の性格の" + t[term::kCharacter] + "の混在");
    PrintAt(screen, 55, 7, Setting(game, 32) == 1 ? "可能" : "不可能");
  }
  // A maximum below 40 is a fixed cap. From 40 up it reads as the race's own values plus maximum −
  // 50, so 53 shows as ＋3.
  const int maximum = Setting(game, 13);
  line(9, t[term::kAbilityValues],
       maximum < 40 ? Plain(maximum) + " まで"
                    : t[term::kRace] + "固有の" + t[term::kAbilityValues] + " ＋" +
                          Plain(maximum - 50) + " まで");
  line(11, t[term::kArmourClass],
       Setting(game, 38) == 1 ? "命中率に影響" : t[term::kDamage] + "に影響");
  line(13, "武器の射程", Setting(game, 40) == 1 ? "あり" : "なし");
  line(15, t[term::kItem] + "の重量", UnitsDigit(game, 55) == 1 ? "あり" : "なし");
  line(17, t[term::kClass] + "の変更", Setting(game, 36) == 0 ? "可能" : "不可能");
  line(19, t[term::kSpell] + "の種類",
       std::string("系統に分かれて") + (Setting(game, 72) == 1 ? "いる" : "いない"));
  // A tens digit of setting 63 above 1 makes dispelling impossible. Otherwise the units digit of
  // setting 66 says whether experience is gained.
  line(21, t[term::kMonster] + "の" + t[term::kDispel],
       TensDigit(game, 63) > 1
           ? std::string("不可能")
           : t[term::kExperience] + "を" + (UnitsDigit(game, 66) == 0 ? "得られない" : "得られる"));
}

// Bytes from..from+count of a text counted in cp932; a cut inside a double-byte character
// shows as "?".
std::string BytePiece(const std::string& text, int from, int count) {
  // Converting first makes from and count byte offsets. A start past the end gives empty text, and
  // substr clips a count that runs over.
  const std::string bytes = platform::ToCp932(text);
  if (from >= static_cast<int>(bytes.size())) return {};
  return platform::FromCp932(
      bytes.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count)));
}

// Each skill head word that differs from its default is written downward in 2-byte pieces at the
// head's column, one piece per header row 2-5; an 8-byte word fills all four rows.
void DrawChangedHeads(Game& game) {
  auto& screen = game.screen();
  const auto& t = game.state.terms;
  struct SkillHead {
    int term;
    const char* usual;
    int column;
  };
  constexpr std::array<SkillHead, 3> kSkillHeads = {{{term::kHolySpells, "神聖呪文", 21},
                                                     {term::kMagicSpells, "魔法呪文", 25},
                                                     {term::kThiefSkill, "盗賊技能", 29}}};
  for (const SkillHead& head : kSkillHeads) {
    const std::string& word = t[head.term];
    if (word == head.usual) continue;
    for (int piece = 0; piece < 4; ++piece) {
      PrintAt(screen, head.column, kHeaderFirstRow + piece, BytePiece(word, 2 * piece, 2));
    }
  }
  const auto& ability_names = game.state.names.ability_names;
  // A changed ability name is split into its first two bytes on row 4 and the next two on row 5.
  // Both go at column 32 + 3k, the same column DrawClassRow uses for that ability's minimum.
  for (int k = 1; k <= 8; ++k) {
    const std::string& name = ability_names[static_cast<std::size_t>(k - 1)];
    if (name == kDefaultAbilityNames[static_cast<std::size_t>(k - 1)]) continue;
    PrintAt(screen, 32 + 3 * k, 4, BytePiece(name, 0, 2));
    PrintAt(screen, 32 + 3 * k, 5, BytePiece(name, 2, 2));
  }
}

// Choices 1-3 show their own digit, 4-6 a pair of digits and 7 a single mark. Any other value
// gives empty text, so the caller keeps the plain mark.
std::string LineageText(int choice) {
  switch (choice) {
    case 0: return "ALL";
    case 1:
    case 2:
    case 3: return Plain(choice);
    case 4: return "1,2";
    case 5: return "1,3";
    case 6: return "2,3";
    case 7: return "共";
    default: return {};
  }
}

void DrawClassRow(Game& game, int slot, int n) {
  auto& screen = game.screen();
  const ScenarioTables& tables = game.state.tables;
  // n is the 1-based list number, so the first listed class sits on row 7, below the lineage label
  // on row 6.
  const int row = 6 + n;
  const Number skills = tables.classes.Cell(slot, 0);
  const bool lineages = Setting(game, 72) == 1;
  // Skill s is digit 4 - s of field 0: combat, holy spells, magic spells, thief skill.
  for (int s = 0; s < 4; ++s) {
    if (DigitField(skills, 4 - s, 1) != 1) continue;
    const int column = 17 + 4 * s;
    PrintAt(screen, column, row, "Ｏ");
    if (lineages && (s == 1 || s == 2)) {
      // The lineage choice is field 9 (holy) or field 10 (magic) divided by 100 and truncated: 512
      // gives 5, printed as "1,3" over the mark.
      const int choice = ToInteger(Int(tables.classes.Cell(slot, s == 1 ? 9 : 10) / 100.0));
      const std::string text = LineageText(choice);
      if (!text.empty()) PrintAt(screen, column, row, text);
    }
  }
  PrintAt(screen, 0, row, NumberField(n, 2));
  PrintAt(screen, 4, row, tables.class_names.At(slot));
  for (int k = 1; k <= 8; ++k) {
    // Ability k's minimum is yellow when setting 3 + k is 1 and red otherwise. A minimum of 0 or
    // below prints as ＊.
    screen.SetTextColour(Setting(game, 3 + k) == 1 ? kYellowText : kRedText);
    const Number minimum = tables.classes.Cell(slot, k);
    PrintAt(screen, 32 + 3 * k, row, minimum > 0 ? NumberField(minimum, 2) : std::string("＊"));
  }
  screen.SetTextColour(kYellowText);
  if (Setting(game, 3) != 0) {
    for (int a = 1; a <= 3; ++a) {
      // Fields 9-11 pack more than one value. A units digit of 0 marks the alignment columns 61,
      // 65 and 69, while the hundreds carry the lineage and sex limits.
      if (Mod(tables.classes.Cell(slot, 8 + a), 10) == 0) PrintAt(screen, 57 + 4 * a, row, "Ｏ");
    }
  }
  if (Setting(game, 34) != 0) {
    // A sex limit of 0 marks both columns, 1 marks only column 78, and 2 or more marks only column
    // 74.
    const int sex_limit = ToInteger(Int(tables.classes.Cell(slot, 11) / 100.0));
    if (sex_limit != 1) PrintAt(screen, 74, row, "Ｏ");
    if (sex_limit < 2) PrintAt(screen, 78, row, "Ｏ");
  }
}

void DrawClassPage(Game& game) {
  auto& screen = game.screen();
  const auto& t = game.state.terms;
  screen.Clear();
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 1, 0, "選択可能な" + t[term::kClass]);
  screen.SetTextColour(kYellowText);
  for (std::size_t i = 0; i < kHeaderLines.size(); ++i) {
    std::string text = kHeaderLines[i];
    if (i == 0) text += t[term::kAbilityValues];
    PrintAt(screen, kHeaderColumn, kHeaderFirstRow + static_cast<int>(i), text);
  }
  DrawChangedHeads(game);
  if (Setting(game, 72) == 1) {
    screen.SetTextColour(kGreenText);
    PrintAt(screen, 22, 6, "系統");
    screen.SetTextColour(kYellowText);
  }
  const bool alignments = Setting(game, 3) == 1;
  const bool sexes = Setting(game, 34) == 1;
  if (alignments || sexes) PrintAt(screen, 63, 2, t[term::kClass] + "選択可能な");
  if (alignments) {
    PrintAt(screen, 64, 3, "性格");
    PrintAt(screen, 61, 5, "善 中立 悪");
  }
  if (sexes) {
    PrintAt(screen, 75, 3, "性別");
    PrintAt(screen, 74, 5, "男　女");
  }
  int listed = 0;
  for (int slot = 0; slot < kClassCount; ++slot) {
    // Classes whose field 0 has a units digit of 0 are skipped. listed counts only the shown
    // classes, so their rows stay consecutive.
    if (Mod(game.state.tables.classes.Cell(slot, 0), 10) == 0) continue;
    DrawClassRow(game, slot, ++listed);
  }
}

}  // namespace

void SETUMEI(Game& game) {
  DrawRulesPage(game);
  WAT(game);
  DrawClassPage(game);
  WAT(game);
}

}  // namespace tavro
