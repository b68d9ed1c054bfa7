// SPS and SPK: the school question, the spell grid in its three widths and colours, the grid's
// label keys and the lookup of a picked position.
#include "magic/spell_grid.hpp"

#include <cctype>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/name_table.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// Each school holds 40 consecutive spell numbers, and school s starts at 1 + 40 × s, so school 0
// is 1-40 and school 1 is 41-80.
constexpr int kSpellsPerSchool = 40;
constexpr int kBlack = 0;
constexpr int kQuestionColour = 15;
constexpr int kLabelColour = 13;
constexpr int kAfterGridColour = 6;
// These are the labels of positions 36-40, after "1"-"9" and "A"-"Z". SpellGridLabel and
// SpellGridPosition both index this string, which keeps the two functions inverse.
constexpr char kLastLabels[] = "+-*/=";

// The colours of one grid entry. label is set as the text colour before PrintAt writes the key
// label, and name is passed to DrawText for the spell's name.
struct EntryColours {
  int label;  // text colour
  int name;   // drawing colour
};
constexpr EntryColours kNotLearned{1, 3};
constexpr EntryColours kCannotPay{2, 5};
constexpr EntryColours kCanPay{6, 13};
constexpr int kLearnedNumberColour = 4;
constexpr int kUnlearnedNumberColour = 1;

// Reads the caster's current holdings for the school: purse element kHolyCurrent for school 0, and
// kMagicCurrent for any other value.
int Current(const Game& game, int caster, int school) {
  return game.state.tables.purse.At(caster, school == 0 ? purse::kHolyCurrent : purse::kMagicCurrent);
}

// In points mode the cost must not exceed the current points, so a cost of 5 with 5 points passes.
// Otherwise the current value holds charges as level digits, and at least one charge at the
// spell's level is needed.
bool CanPay(const Game& game, int caster, int school, int spell) {
  const auto& tables = game.state.tables;
  const int current = Current(game, caster, school);
  if (SpellPointsMode(tables.settings)) return tables.spells.Get(spell, spell::kCost) <= current;
  return ChargesAt(current, tables.spells.Get(spell, spell::kLevel)) >= 1;
}

// The school the player takes, or spell_school::kBack; the count test follows.
int AskSchool(Game& game, int y) {
  // Loops until an answer is valid, ignoring other keys and any click outside the button strip.
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int cy = ToInteger(game.control(ca::kClickY));
      // The strip spans x 170-594 and the button row from y+24 to y+52. Inside it, x below 305
      // picks the first school, x above 460 goes back, and anything between picks the second
      // school, including the gaps between boxes. For example, x=300 gives first and x=470 gives
      // back.
      if (x < 170 || x > 594 || cy < y + 24 || cy > y + 52) continue;
      if (x < 305) return spell_school::kFirst;
      if (x > 460) return spell_school::kBack;
      return spell_school::kSecond;
    }
    if (input.key == "1") return spell_school::kFirst;
    if (input.key == "2") return spell_school::kSecond;
    if (input.key == "0") return spell_school::kBack;
  }
}

// Draws three 116-pixel boxes starting at x 170, 324 and 478. Each number key sits 12 pixels left
// of its box and each caption sits inside it, on the rows AskSchool tests.
void DrawSchoolButtons(Game& game, int y, int question_y) {
  auto& screen = game.screen();
  const auto& terms = game.state.terms;
  screen.DrawText(184, question_y, 1, 1, kQuestionColour, "どちらの" + terms[term::kSpell] + "を唱えますか ?");
  for (const int left : {170, 324, 478}) DrawFramedBox(screen, left, y + 24, left + 116, y + 52);
  screen.DrawText(158, y + 29, 1, 1, kLabelColour, "1");
  screen.DrawText(196, y + 29, 1, 1, kLabelColour, terms[term::kHolySpells]);
  screen.DrawText(312, y + 29, 1, 1, kLabelColour, "2");
  screen.DrawText(350, y + 29, 1, 1, kLabelColour, terms[term::kMagicSpells]);
  screen.DrawText(466, y + 29, 1, 1, kLabelColour, "0");
  screen.DrawText(504, y + 29, 1, 1, kLabelColour, "戻る");
}

// Lays out the school's CharacterSpellList in blocks of eight rows. Columns are in character cells
// and rows are text rows; pixel positions are 8 × column and 18 × row.
void DrawGrid(Game& game, int caster, int school, int first_row) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  const int count = ToInteger(game.control(ca::kFirstSchoolSpells + school));
  // Narrower columns for fuller schools: three, four or five blocks of eight.
  const int width = count > 32 ? 12 : count > 24 ? 16 : 18;
  // Gives the column pitch in character cells: 24 for width 18, otherwise width + 4. For example,
  // 30 spells give width 16 and pitch 20, so the blocks start at columns 0, 20, 40 and 60.
  const int pitch = width == 18 ? 24 : width + 4;
  const bool points = SpellPointsMode(tables.settings);
  const std::vector<int> list = CharacterSpellList(tables, school);
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const int spell = list[static_cast<std::size_t>(i)];
    // Entry i goes to block i / 8 and row i % 8. The first entry lands on text row first_row - 1,
    // and i=10 lands in the second block, two rows lower.
    const int column = i / 8 * pitch;
    const int row = i % 8 + first_row - 1;
    const bool learned = SpellKnown(tables.characters, caster, spell);
    screen.SetTextColour(learned ? kLearnedNumberColour : kUnlearnedNumberColour);
    // After the name, points mode shows the cost and charges mode shows the level, two digits wide
    // and coloured by whether the caster knows the spell.
    PrintAt(screen, column + width + 2, row,
            NumberField(tables.spells.Get(spell, points ? spell::kCost : spell::kLevel), 2));
    const bool castable = learned && CanPay(game, caster, school, spell);
    // An unlearned spell always uses kNotLearned, even when the purse could pay for it.
    const EntryColours colours = !learned ? kNotLearned : castable ? kCanPay : kCannotPay;
    if (castable) {
      // Only a castable entry gets a frame. It runs from 8 × column + 10 to past the name's width
      // and is 16 pixels tall within the entry's 18-pixel row.
      DrawFramedBox(screen, 8 * column + 10, 18 * row, 8 * column + 8 * width + 15, 18 * row + 16);
    }
    screen.DrawText(8 * column + 14, 18 * row, 1, 1, colours.name,
                    CutName(tables.spell_names.At(spell), width));
    screen.SetTextColour(colours.label);
    // The label names position i+1, so the first entry shows "1" and the tenth shows "A". SPK maps
    // that same position back through the same list.
    PrintAt(screen, column, row, SpellGridLabel(i + 1));
  }
  screen.SetTextColour(kAfterGridColour);
  game.control(ca::kSpellSchool) = static_cast<Number>(school);
  game.control(ca::kSpellGridEntries) = static_cast<Number>(list.size());
}

}  // namespace

// The outer loop runs over levels and the inner loop over spell numbers, so entries come ordered
// by level 1-9 and then by number. A spell whose level lies outside 1-9 never appears.
std::vector<int> CharacterSpellList(const ScenarioTables& tables, int school) {
  std::vector<int> list;
  const int first = 1 + school * kSpellsPerSchool;
  for (int level = 1; level <= 9; ++level) {
    for (int s = first; s < first + kSpellsPerSchool; ++s) {
      const auto& spells = tables.spells;
      if (spells.Get(s, spell::kInUse) == 0 || spells.Get(s, spell::kLearnRate) == 0) continue;
      if (spells.Get(s, spell::kLevel) != level) continue;
      if (!ListedForCharacters(spells.Get(s, spell::kRestriction))) continue;
      list.push_back(s);
    }
  }
  return list;
}

std::string SpellGridLabel(int position) {
  // Positions 10-35 become 'A'-'Z' by adding 55 ('A' is 65), so 10 gives "A" and 35 gives "Z".
  // Positions outside 1-40 get an empty label.
  if (position >= 1 && position <= 9) return std::string(1, static_cast<char>('0' + position));
  if (position >= 10 && position <= 35) return std::string(1, static_cast<char>(position + 55));
  if (position >= 36 && position <= 40) return std::string(1, kLastLabels[position - 36]);
  return "";
}

int SpellGridPosition(const std::string& key) {
  // Only a one-character key names a position. Uppercasing lets 'a' select position 10 as 'A'
  // does. '0' and other keys fall through to 0.
  if (key.size() != 1) return 0;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 55;
  for (int i = 0; i < 5; ++i) {
    if (c == kLastLabels[i]) return 36 + i;
  }
  return 0;
}

void SPS(Game& game) {
  const auto& purse = game.state.tables.purse;
  const int caster = ToInteger(game.control(ca::kCurrentCharacter));
  const int y = ToInteger(game.control(ca::kSpellSchoolRow));
  const int first_row = ToInteger(game.control(ca::kSpellGridRow));
  int school = spell_school::kFirst;
  // With buttons, the question sits 12 pixels above y when y is at most 300. When the school is
  // forced, it is y, which only bounds the FillBox below.
  int question_y = y > 300 ? y : y - 12;
  // If the holy maximum is 0, the second school is forced, even when the magic maximum is also 0.
  // Otherwise, if the magic maximum is 0, the first school is kept. Only when both maxima are
  // nonzero are the buttons drawn and the player asked.
  if (purse.At(caster, purse::kHolyMaximum) == 0) {
    school = spell_school::kSecond;
    question_y = y;
  } else if (purse.At(caster, purse::kMagicMaximum) == 0) {
    question_y = y;
  } else {
    DrawSchoolButtons(game, y, question_y);
    school = AskSchool(game, y);
  }
  for (;;) {
    // Going back writes the same two elements DrawGrid fills, so a following SPK sees kBack and
    // leaves spell 0.
    if (school == spell_school::kBack) {
      game.control(ca::kSpellSchool) = spell_school::kBack;
      game.control(ca::kSpellGridEntries) = 0;
      return;
    }
    // Blanks text rows first_row-2 to first_row+6, which covers the eight grid rows, and clears
    // the question and buttons before the grid or a re-ask.
    for (int row = first_row - 2; row <= first_row + 6; ++row) PrintBlanksAt(game.screen(), 0, row, 79);
    game.screen().FillBox(158, question_y, 594, y + 52, kBlack);
    // A school without spells is refused: the player is asked again, buttons or not.
    if (ToInteger(game.control(ca::kFirstSchoolSpells + school)) != 0) break;
    school = AskSchool(game, y);
  }
  DrawGrid(game, caster, school, first_row);
}

// Clears element kSpellNumber first, so every early return below leaves 0.
void SPK(Game& game) {
  const auto& tables = game.state.tables;
  const int caster = ToInteger(game.control(ca::kCurrentCharacter));
  const int school = ToInteger(game.control(ca::kSpellSchool));
  const int position = ToInteger(game.control(ca::kSpellChoice));
  game.control(ca::kSpellNumber) = 0;
  // Any school but the first or second, kBack included, yields 0.
  if (school != spell_school::kFirst && school != spell_school::kSecond) return;
  const std::vector<int> list = CharacterSpellList(tables, school);
  // The position is 1-based into the list DrawGrid drew. The 0 that SpellGridPosition gives for a
  // stray key, or any position past the end, yields 0.
  if (position < 1 || position > static_cast<int>(list.size())) return;
  const int spell = list[static_cast<std::size_t>(position - 1)];
  if (!SpellKnown(tables.characters, caster, spell) || !CanPay(game, caster, school, spell)) return;
  // Odd memory values are the ones SPU charges a level for.
  if (tables.spells.Get(spell, spell::kMemory) % 2 == 1) {
    // A level-costing spell needs the level at which the class gains the spell's level, the
    // school's interval taken as stored.
    const int class_slot = tables.characters.Get(caster, character_field::kClass);
    // Whole fields of the class: the sum is taken beyond 32 bits.
    const double needed = static_cast<double>(SpellStartLevel(tables.classes, class_slot, school)) +
                          static_cast<double>(tables.spells.Get(spell, spell::kLevel) - 1) *
                              SpellInterval(tables.classes, class_slot, school);
    // For example, start 5, interval 2 and spell level 3 need 5 + 2 × 2 = 9, so a level-8 caster
    // gets 0.
    if (tables.characters.Get(caster, character_field::kLevel) < needed) return;
  }
  game.control(ca::kSpellNumber) = static_cast<Number>(spell);
}

}  // namespace tavro
