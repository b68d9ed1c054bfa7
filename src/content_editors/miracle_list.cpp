// MIRACL2: the list of the 38 miracles that the spell editor and the item editor offer.
#include "content_editors/miracle_list.hpp"

#include <cctype>

#include "common/grid_text.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/spells.hpp"

namespace tavro {

namespace {

constexpr int kOffered = 6;
constexpr int kUnavailable = 2;
constexpr int kRightColumn = 40;
constexpr int kLastLeftRow = 17;
constexpr int kLastRightRow = 19;
constexpr int kLeftColumnEndX = 320;
constexpr int kRowHeight = 18;

const char* SkillNote(int slot) {
  if (slot <= 3) return " (スキル１つ)";
  if (slot <= 9) return " (スキル２つ)";
  if (slot <= 13) return " (スキル３つ)";
  return " (スキル４つ)";
}

void Line(platform::Screen& screen, int column, int row, int colour, const std::string& text) {
  screen.SetTextColour(colour);
  PrintAt(screen, column, row, text);
}

}  // namespace

void MIRACL2(Game& game) {
  auto& screen = game.screen();
  const ScenarioTables& tables = game.state.tables;
  const auto& texts = game.state.names.miracle_effect_texts;
  const bool offers_all = game.control(ca::kMiracleListMark) >= kMiracleListOffersAll;

  for (int n = 1; n <= 9; ++n) {
    const bool red = !offers_all && MiracleActsOnBattle(n);
    Line(screen, 0, n - 1, red ? kUnavailable : kOffered,
         std::string(1, MiracleKey(n)) + "   " + texts[static_cast<std::size_t>(n)]);
  }
  Line(screen, 0, 9, kOffered, "A   " + texts[10]);

  // The list marks red exactly the effects that a miracle spell's draw never gives.
  const auto colour_of = [&tables](int code) {
    return MiracleUsable(tables, code) ? kOffered : kUnavailable;
  };
  for (int k = 0; k < 8; ++k) {
    const int code = miracle::kFirstAbility + k;
    Line(screen, 0, k + 10, colour_of(code),
         std::string(1, MiracleKey(code)) + "   一人の" +
             game.state.names.ability_names[static_cast<std::size_t>(k)] + "度を増加させる");
  }

  for (int c = 0; c < kClassCount; ++c) {
    const int code = miracle::kFirstClass + c;
    Line(screen, kRightColumn, c, colour_of(code),
         std::string(1, MiracleKey(code)) + "   " + tables.class_names.At(c) + "になる" +
             SkillNote(c));
  }
  static const char* const kGroupLines[3] = {"Y   スキル１つのクラスになる",
                                             "Z   スキル２つのクラスになる",
                                             "^   スキル３つのクラスになる"};
  for (int g = 0; g < 3; ++g) {
    Line(screen, kRightColumn, 15 + g, colour_of(miracle::kOneSkillClass + g), kGroupLines[g]);
  }
  Line(screen, kRightColumn, 18, kOffered, "@   本人を死亡させる");
  Line(screen, kRightColumn, 19, kOffered, "\\   本人を消失させる");

  if (tables.settings.Get(setting::kSpellLineages) == 1) {
    screen.DrawText(40, 364, 1, 1, 7, "呪文に系統がある場合はクラスは変更できません");
  }
}

int MiracleAtClick(int x, int y) {
  if (y < 0) return 0;
  const int row = y / kRowHeight;
  if (x <= kLeftColumnEndX) return row <= kLastLeftRow ? row + 1 : 0;
  return row <= kLastRightRow ? row + miracle::kFirstClass : 0;
}

int MiracleOfKey(const std::string& key) {
  if (key.size() != 1) return -1;
  const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  if (k == '0') return 0;
  for (int code = 1; code <= kMiracleCount; ++code) {
    if (MiracleKey(code) == k) return code;
  }
  return -1;
}

}  // namespace tavro
