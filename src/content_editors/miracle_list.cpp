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
// The left column (miracles 1-18) ends at text row 17; the right column starts at text column 40
// and holds the class, group and death lines on rows 0-19.
constexpr int kRightColumn = 40;
constexpr int kLastLeftRow = 17;
constexpr int kLastRightRow = 19;
constexpr int kLeftColumnEndX = 320;
constexpr int kRowHeight = 18;

// The class slots of the one-, two- and three-skill groups (slot 14 belongs to none).
constexpr int kGroupFirstSlot[3] = {0, 4, 10};
constexpr int kGroupLastSlot[3] = {3, 9, 13};

// The slot ranges match kGroupFirstSlot and kGroupLastSlot; slot 14, and any higher slot, gets the
// four-skill note.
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
  // Below the threshold, the miracles 1-9 that act on a battle are drawn red; every other line
  // keeps its own rule.
  const bool offers_all = game.control(ca::kMiracleListMark) >= kMiracleListOffersAll;

  for (int n = 1; n <= 9; ++n) {
    const bool red = !offers_all && MiracleActsOnBattle(n);
    Line(screen, 0, n - 1, red ? kUnavailable : kOffered,
         std::string(1, MiracleKey(n)) + "   " + texts[static_cast<std::size_t>(n)]);
  }
  // Miracle 10, key "A", is always offered.
  Line(screen, 0, 9, kOffered, "A   " + texts[10]);

  for (int k = 0; k < 8; ++k) {
    // Rows 10-17 hold the eight ability miracles, each red when the settings do not use that
    // ability.
    const int colour = AbilityInUse(tables.settings, k) ? kOffered : kUnavailable;
    Line(screen, 0, k + 10, colour,
         std::string(1, MiracleKey(miracle::kFirstAbility + k)) + "   一人の" +
             game.state.names.ability_names[static_cast<std::size_t>(k)] + "度を増加させる");
  }

  // With spell lineages set, no class is offered, so every class line and every group line is red.
  const bool lineages = tables.settings.Get(setting::kSpellLineages) == 1;
  bool group_offered[3] = {false, false, false};
  for (int c = 0; c < kClassCount; ++c) {
    const bool offered = !lineages && tables.classes.Get(c, class_field::kInUse) != 0;
    if (offered) {
      for (int g = 0; g < 3; ++g) {
        // A class in use lights its group's line; for example, class 5 in use makes the two-skill
        // "Z" line offered.
        if (c >= kGroupFirstSlot[g] && c <= kGroupLastSlot[g]) group_offered[g] = true;
      }
    }
    Line(screen, kRightColumn, c, offered ? kOffered : kUnavailable,
         std::string(1, MiracleKey(miracle::kFirstClass + c)) + "   " + tables.class_names.At(c) +
             "になる" + SkillNote(c));
  }
  static const char* const kGroupLines[3] = {"Y   スキル１つのクラスになる",
                                             "Z   スキル２つのクラスになる",
                                             "^   スキル３つのクラスになる"};
  for (int g = 0; g < 3; ++g) {
    Line(screen, kRightColumn, 15 + g, group_offered[g] ? kOffered : kUnavailable, kGroupLines[g]);
  }
  Line(screen, kRightColumn, 18, kOffered, "@   本人を死亡させる");
  Line(screen, kRightColumn, 19, kOffered, "\\   本人を消失させる");

  if (lineages) screen.DrawText(40, 364, 1, 1, 7, "呪文に系統がある場合はクラスは変更できません");
}

int MiracleAtClick(int x, int y) {
  // A negative y is refused before dividing, because -5 / 18 truncates to row 0.
  if (y < 0) return 0;
  const int row = y / kRowHeight;
  // For example, (100, 40) gives row 2 and miracle 3, while (400, 40) gives kFirstClass + 2.
  if (x <= kLeftColumnEndX) return row <= kLastLeftRow ? row + 1 : 0;
  return row <= kLastRightRow ? row + miracle::kFirstClass : 0;
}

int MiracleOfKey(const std::string& key) {
  if (key.size() != 1) return -1;
  // Upper-casing lets a lower-case letter match its key; the search returns the first code whose
  // key matches.
  const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  if (k == '0') return 0;
  for (int code = 1; code <= kMiracleCount; ++code) {
    if (MiracleKey(code) == k) return code;
  }
  return -1;
}

}  // namespace tavro
