// Character creation's last steps: the lineage of each school the class casts, and the first
// spells by the creation's own trial.
#include <algorithm>
#include <array>
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "training/creation.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace guild_colour;

constexpr int kCommonButton = 4;
constexpr int kCommonOnlyCode = 7;  // LineageChoice: common spells only
constexpr int kHolyCommonOnly = 3;  // lineage digit 3: the first school keeps to common spells
constexpr int kMagicCommonOnly = 4;  // added to digit 3: the second school keeps to them
constexpr int kFirstSpellStock = 2;
constexpr int kSpellsPerSchool = 40;

struct School {
  int index;  // 0 first, 1 second
  int first_spell;
  int ability;  // the ability that helps learning
  ClassField lineage_choice;
  ClassField start_level;
  int current, maximum;
  int term;
  int blank_column;  // where the question's rows are blanked from
};
constexpr std::array<School, 2> kSchools = {{
    {0, 1, 3, class_field::kHolyLineageChoice, class_field::kHolyStartLevel, purse::kHolyCurrent,
     purse::kHolyMaximum, term::kHolySpells, 15},
    {1, 1 + kSpellsPerSchool, 2, class_field::kMagicLineageChoice, class_field::kMagicStartLevel,
     purse::kMagicCurrent, purse::kMagicMaximum, term::kMagicSpells, 0},
}};

// The class slots have fixed skills: the creation goes on by the slot's number.
bool SlotCasts(int slot, const School& school) {
  const int skills = kClassSkillValue[static_cast<std::size_t>(slot)];
  return (school.index == 0 ? skills / 1000 : skills / 100) % 10 != 0;
}

struct LineageButton {
  int x1, x2;
  int column;   // the digit on the text grid
  int digit_x;  // the digit drawn magnified
};
constexpr std::array<LineageButton, 3> kButtons = {{
    {148, 212, 17, 174}, {244, 308, 29, 272}, {340, 404, 41, 366}}};
constexpr int kButtonY1 = 390, kButtonY2 = 420;
constexpr int kButtonDigitY = 396;

bool ButtonOffered(int code, int button) {
  if (button == kCommonButton) return code == kCommonOnlyCode;
  return (LineagesOffered(code) >> button & 1) != 0;
}

void DrawLineageButtons(Game& game, int code) {
  auto& screen = game.screen();
  EraseArea(game, 148, kButtonY1, 500, kButtonY2);
  for (int b = 1; b <= 3; ++b) {
    const LineageButton& button = kButtons[static_cast<std::size_t>(b - 1)];
    const bool offered = ButtonOffered(code, b);
    if (offered) DrawFramedBox(screen, button.x1, kButtonY1, button.x2, kButtonY2);
    screen.SetTextColour(offered ? kYellowText : kRedText);
    PrintAt(screen, button.column, 22, std::to_string(b));
    screen.DrawText(button.digit_x, kButtonDigitY, 2, 1, kYellow, std::to_string(b));
  }
  const bool common = ButtonOffered(code, kCommonButton);
  if (common) DrawFramedBox(screen, 436, kButtonY1, 500, kButtonY2);
  screen.DrawText(428, kButtonDigitY, 1, 1, common ? kYellow : kRed, "4  共通");
}

int ClickedButton(const ClickAt& click) {
  if (!click.Within({148, kButtonY1, 500, kButtonY2})) return 0;
  if (click.x > 435) return kCommonButton;
  if (click.x < 213) return 1;
  for (int b = 2; b <= 3; ++b) {
    const LineageButton& button = kButtons[static_cast<std::size_t>(b - 1)];
    if (click.x >= button.x1 && click.x <= button.x2) return b;
  }
  return 0;
}

int AskLineage(Game& game, int code) {
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    const int button = answer.click ? ClickedButton(LastClick(game)) : KeyValue(answer.key);
    if (button >= 1 && button <= kCommonButton && ButtonOffered(code, button)) return button;
  }
}

void ChooseLineage(Game& game, const Creation& c, int slot, const School& school) {
  auto& t = game.state.tables;
  BlankRowsFrom(game, school.blank_column, 20, 23);
  const int code = t.classes.Get(slot, school.lineage_choice);
  DrawLineageButtons(game, code);
  game.screen().SetTextColour(kWhiteText);
  PrintAt(game.screen(), 19, 20,
          "使用できる" + game.state.terms[static_cast<std::size_t>(school.term)] + "の系統はどれにしますか ?");
  const int answer = AskLineage(game, code);
  auto& characters = t.characters;
  if (school.index == 0) {
    characters.Set(c.record, character_field::kLineageDigit3, answer - 1);
  } else if (answer == kCommonButton) {
    characters.Set(c.record, character_field::kLineageDigit3,
                   characters.Get(c.record, character_field::kLineageDigit3) + kMagicCommonOnly);
  } else {
    characters.Set(c.record, character_field::kLineageDigit4, answer - 1);
  }
}

// Whether a spell's lineage keeps it from the character in this school.
bool OutsideLineage(const Game& game, const Creation& c, const School& school, int spell) {
  const auto& t = game.state.tables;
  const int lineage = t.spells.Get(spell, spell::kLineage);
  if (t.settings.Get(setting::kSpellLineages) == 0 || lineage == 0) return false;
  const int d3 = t.characters.Get(c.record, character_field::kLineageDigit3);
  if (school.index == 0) return d3 == kHolyCommonOnly || lineage - 1 != d3;
  return d3 > kHolyCommonOnly || lineage - 1 != t.characters.Get(c.record, character_field::kLineageDigit4);
}

// The creation's own trial: every level-1 spell of the school that fits the lineage counts
// and has one chance; the chance and the monsters-only mark are not looked at first (a spell
// of level digit 0 is tried as level 1). The stock is the count, at most 2.
int TryFirstSpells(Game& game, const Creation& c, const School& school) {
  auto& t = game.state.tables;
  const int bonus = (StoredAbility(t.characters, c.record, school.ability) - 10) * 2;
  int count = 0;
  for (int s = school.first_spell; s < school.first_spell + kSpellsPerSchool; ++s) {
    if (t.spells.Get(s, spell::kInUse) == 0 || t.spells.Get(s, spell::kLevel) > 1) continue;
    if (OutsideLineage(game, c, school, s)) continue;
    ++count;
    if (ScaledDraw(game, 100) <= t.spells.Get(s, spell::kLearnRate) + bonus) SetSpellKnown(t.characters, c.record, s, true);
  }
  return std::min(count, kFirstSpellStock);
}

}  // namespace

void GiveLineagesAndFirstSpells(Game& game, const Creation& c, int slot) {
  auto& t = game.state.tables;
  for (const School& school : kSchools) {
    if (!SlotCasts(slot, school)) continue;
    if (t.settings.Get(setting::kSpellLineages) != 0) ChooseLineage(game, c, slot, school);
    if (t.classes.Get(slot, school.start_level) > 1) continue;
    const int stock = TryFirstSpells(game, c, school);
    t.purse.At(c.record, school.current) = stock;
    t.purse.At(c.record, school.maximum) = stock;
  }
}

}  // namespace tavro
