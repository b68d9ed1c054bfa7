// SPR: the first screen with both lists and the school buttons, the school pages of twenty
// rows, and the book's words for every effect and restriction.
#include "magic/spell_book.hpp"

#include <vector>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_grid.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/name_table.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// Rows per page of a school and per column block of the first screen's lists; WriteList starts a
// new 20-column block after every 20 entries, and ShowSchoolPages waits after every 20 rows.
constexpr int kRowsPerPage = 20;
constexpr int kBlack = 0;
constexpr int kWhite = 7;
constexpr int kYellow = 6;
constexpr int kCyan = 5;
constexpr int kLabelColour = 13;
// Names on the first screen are cut to this many bytes so that each entry stays inside its
// 20-column slot beside its number.
constexpr int kNameBytes = 18;
constexpr const char* kInBattle = "(戦闘中)";
constexpr const char* kOutsideBattle = "(非戦闘時)";

// Who may cast, by SpellRestriction; 2, 3 and 6 are never listed.
std::string RestrictionMark(int restriction) {
  // Any value outside 0-5, negatives included, gets the default mark.
  switch (restriction) {
    case 0: return "共通";
    case 1: return "キャ";
    case 2: return "固定";
    case 3: return "普通";
    case 4: return "キ固";
    case 5: return "キ普";
    default: return "モン";
  }
}

// Entries are numbered from 1; entry i goes to column first_column + (i / 20) x 20, row i MOD 20.
// For example, the 25th spell of the second list (i = 24) lands at column 60, row 4.
void WriteList(Game& game, int school, int first_column) {
  auto& screen = game.screen();
  const std::vector<int> list = CharacterSpellList(game.state.tables, school);
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    screen.Locate(first_column + i / kRowsPerPage * 20, i % kRowsPerPage);
    screen.SetTextColour(kWhite);
    screen.Print(NumberField(i + 1, 2));
    screen.SetTextColour(kYellow);
    screen.Print(CutName(game.state.tables.spell_names.At(list[static_cast<std::size_t>(i)]), kNameBytes));
  }
}

void DrawFirstScreen(Game& game) {
  auto& screen = game.screen();
  const auto& terms = game.state.terms;
  screen.Clear();
  WriteList(game, spell_school::kFirst, 0);
  WriteList(game, spell_school::kSecond, 40);
  screen.SetTextColour(kWhite);
  PrintAt(screen, 25, 21, "どちらの" + terms[term::kSpell] + " ?");
  // The three boxes span x 170-286, 324-440 and 478-594, y 400-430; AskSchool's click test uses
  // the same numbers, so moving a box means changing both.
  for (const int left : {170, 324, 478}) DrawFramedBox(screen, left, 400, left + 116, 430);
  screen.DrawText(156, 406, 1, 1, kLabelColour, "1");
  screen.DrawText(196, 406, 1, 1, kLabelColour, terms[term::kHolySpells]);
  screen.DrawText(310, 406, 1, 1, kLabelColour, "2");
  screen.DrawText(350, 406, 1, 1, kLabelColour, terms[term::kMagicSpells]);
  screen.DrawText(464, 406, 1, 1, kLabelColour, "0");
  screen.DrawText(520, 406, 1, 1, kLabelColour, "戻る");
}

// The school to read, or spell_school::kBack to leave.
int AskSchool(Game& game) {
  // Loops until a usable answer comes; other keys and clicks outside the band x 170-594, y 400-430
  // are ignored.
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      // The click position is read from the ControlArray, not from the wait's outcome.
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      if (x < 170 || x > 594 || y < 400 || y > 430) continue;
      // Inside the band, x 170-286 is the first box; the gaps 287-323 and 441-477 fall through to
      // the continue below (x 300 picks nothing).
      if (x < 287) return spell_school::kFirst;
      if (x > 477) return spell_school::kBack;
      if (x >= 324 && x <= 440) return spell_school::kSecond;
      continue;  // between the boxes
    }
    if (input.key == "0") return spell_school::kBack;
    if (input.key == "1") return spell_school::kFirst;
    if (input.key == "2") return spell_school::kSecond;
  }
}

// Only the value 1 shows the lineage column; any other value hides it.
bool Lineages(const Game& game) { return game.state.tables.settings.Get(setting::kSpellLineages) == 1; }

void ShowSpellBookRow(Game& game, int number, int spell, int row) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  const auto& spells = tables.spells;
  // Spells above 40 belong to the second school, the same split SPL uses.
  const int school = spell > 40 ? 1 : 0;
  screen.SetTextColour(kWhite);
  PrintAt(screen, 0, row, NumberField(number, 2) + " ");
  screen.SetTextColour(kYellow);
  screen.Print(tables.spell_names.At(spell));
  PrintAt(screen, 23, row, std::to_string(spells.Get(spell, spell::kLevel)));
  // SpellTable field 5 (kParameter3) is handed over; only the first school's effect 3 reads it.
  const SpellEffectWords words = DescribeSpellEffect(
      game, school, spells.Get(spell, spell::kEffect), spells.Get(spell, spell::kParameter3));
  PrintAt(screen, 27, row, words.description + words.suffix);
  if (Lineages(game)) {
    const int lineage = spells.Get(spell, spell::kLineage);
    // Lineage 0 is shown as the common word, any other lineage as its number.
    PrintAt(screen, 59, row, lineage == 0 ? std::string("共通") : PlainNumberText(lineage));
  }
  // The cost column appears only in spell points mode.
  if (SpellPointsMode(tables.settings)) PrintAt(screen, 69, row, NumberField(spells.Get(spell, spell::kCost), 3));
  PrintAt(screen, 76, row, RestrictionMark(spells.Get(spell, spell::kRestriction)));
}

// Row 0 holds the headings, and rows 1-20 hold the spells of one page.
void ShowSchoolPages(Game& game, int school) {
  auto& screen = game.screen();
  const auto& terms = game.state.terms;
  screen.Clear();
  screen.SetTextColour(kWhite);
  PrintAt(screen, 20, 0, terms[term::kLevel]);
  if (Lineages(game)) PrintAt(screen, 59, 0, "系統");
  if (SpellPointsMode(game.state.tables.settings)) PrintAt(screen, 67, 0, "必要" + terms[term::kSpellPoints]);
  PrintAt(screen, 76, 0, "TYPE");
  screen.SetTextColour(kCyan);
  PrintAt(screen, 0, 0, terms[school == 0 ? term::kHolySpells : term::kMagicSpells]);
  const std::vector<int> list = CharacterSpellList(game.state.tables, school);
  int on_page = 0;
  for (int n = 0; n < static_cast<int>(list.size()); ++n) {
    // Spell n goes to row n MOD 20 + 1, so the 21st spell (n = 20) opens the next page on row 1.
    ShowSpellBookRow(game, n + 1, list[static_cast<std::size_t>(n)], n % kRowsPerPage + 1);
    if (++on_page < kRowsPerPage) continue;
    WAT(game);
    // Rows 1-22 are blanked across 80 columns, which keeps the headings on row 0.
    for (int row = 1; row <= 22; ++row) PrintBlanksAt(screen, 0, row, 80);
    on_page = 0;
  }
  // This waits once more only for a part page. With 45 spells the waits come after 20, 40 and 45;
  // with 40 spells only after 20 and 40. An empty list returns at once with no wait.
  if (on_page > 0) WAT(game);
}

}  // namespace

// School 0 takes the first table, and any other school value takes the second. The suffix says
// where the effect works and is empty when it works everywhere.
SpellEffectWords DescribeSpellEffect(const Game& game, int school, int effect, int field5) {
  const auto& terms = game.state.terms;
  const auto t = [&terms](int element) -> const std::string& {
    return terms[static_cast<std::size_t>(element)];
  };
  // An effect outside 1-18 reads as the first one, in either school.
  if (effect < 1 || effect > 18) return {t(term::kHitPoints) + "の回復", ""};
  if (school == 0) {
    switch (effect) {
      case 1: return {t(term::kHitPoints) + "の回復", ""};
      case 2: return {"状態の回復", ""};
      // The in-battle suffix is shown only when field 5 equals 1.
      case 3: return {"味方の" + t(term::kArmourClass) + "を下げる", field5 == 1 ? kInBattle : ""};
      case 4: return {"味方の" + t(term::kAbilityValues) + "を増す(一回の戦闘)", ""};
      case 5: return {"攻撃の命中率を増す", kInBattle};
      case 6: return {"敵に" + t(term::kDamage) + "を与える", kInBattle};
      case 7: return {"敵の" + t(term::kHitPoints) + "を奪って回復", kInBattle};
      case 8: return {"敵を麻痺させる", kInBattle};
      case 9: return {"敵を死亡させる", kInBattle};
      case 10: return {"敵の" + t(term::kSpell) + "能力を無くす", kInBattle};
      case 11: return {"敵の" + t(term::kSpell) + "の残りを奪う", kInBattle};
      case 12: return {"敵の" + t(term::kSpell) + "抵抗力を減す", kInBattle};
      case 13: return {"敵の正体を知る", ""};
      case 14: return {t(term::kTown) + "に" + t(term::kTeleport) + "で戻る", ""};
      case 15: return {"奇跡を起こす", ""};
      case 16: return {t(term::kLabyrinth) + "内を明るくする", ""};
      case 17: return {t(term::kTrap) + "の種類を判別する", kOutsideBattle};
      default: return {"失った" + t(term::kLevel) + "の回復", kOutsideBattle};
    }
  }
  // Any school other than 0 arrives here, with an effect already known to be 1-18.
  switch (effect) {
    case 1: return {"火炎で" + t(term::kDamage) + "を与える", kInBattle};
    case 2: return {"吹雪で" + t(term::kDamage) + "を与える", kInBattle};
    case 3: return {"爆発・電撃で" + t(term::kDamage), kInBattle};
    case 4: return {t(term::kAbilityValues) + "の放射で" + t(term::kDamage), kInBattle};
    case 5: return {"敵を確実に消滅させる", kInBattle};
    case 6: return {"敵を死亡させる", kInBattle};
    case 7: return {"敵の状態を変える", kInBattle};
    case 8: return {"敵の特殊能力を無くす", kInBattle};
    case 9: return {"敵の" + t(term::kArmourClass) + "を増加させる", kInBattle};
    case 10: return {"味方の" + t(term::kArmourClass) + "を減少する", kInBattle};
    case 11: return {"味方の" + t(term::kAbilityValues) + "を増す(一回の戦闘)", ""};
    case 12: return {"味方の武器の力を増す", kInBattle};
    case 13: return {"敵の" + t(term::kSpell) + "から守る", kInBattle};
    case 14: return {t(term::kTeleport) + "する", ""};
    case 15: return {"奇跡を起こす", ""};
    case 16: return {"特殊な移動をする", kOutsideBattle};
    case 17: return {"位置を確認する", kOutsideBattle};
    default: return {t(term::kChest) + "の" + t(term::kTrap) + "を解除する", kOutsideBattle};
  }
}

// The first screen is redrawn after each school's pages.
void SPR(Game& game) {
  for (;;) {
    DrawFirstScreen(game);
    const int school = AskSchool(game);
    if (school == spell_school::kBack) {
      // On leaving, the button band is blacked out from the first label at x 156 across the three
      // boxes.
      game.screen().FillBox(156, 400, 593, 430, kBlack);
      return;
    }
    ShowSchoolPages(game, school);
  }
}

}  // namespace tavro
