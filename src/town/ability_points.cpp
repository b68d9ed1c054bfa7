// The castle's ability step: the points a level-up gives by age and degree, and the screen on
// which the player hands them out one per ability.
#include <algorithm>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/sex_modifiers.hpp"
#include "magic/spell_draws.hpp"
#include "scenario/classes.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "town/castle_parts.hpp"
#include "town/town_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace town_colour;

constexpr int kNoCapSetting = 40;
constexpr int kMostNegativePoints = -4;
constexpr int kEnd = -1;
constexpr int kNone = -2;
constexpr ClickBox kEndBox{160, 308, 208, 330};
// The old-age factor is a single-precision value like every other number, a little below
// 1.3: with the exact 1.3 a product that lands on a whole number would pass it.
constexpr Number kOldAgeFactor = 1.3f;

int AbilityMaximumSetting(const Game& game) {
  return game.state.tables.settings.Get(setting::kNormalAbilityMaximum);
}

int Race(const Game& game, const Judgement& j) {
  return game.state.tables.characters.Get(j.record, character_field::kRace);
}

int RaceBase(const Game& game, const Judgement& j, int ability) {
  return game.state.tables.races.Get(Race(game, j), race_field::BaseAbility(ability));
}

bool NoAging(const Game& game) { return game.state.tables.settings.Get(setting::kNoAging) == 1; }

// Number & (n / 2) and friends, each step in single precision.
Number Times(double a, double b) { return Checked(a * b); }
Number Minus(double a, double b) { return Checked(a - b); }
Number Plus(double a, double b) { return Checked(a + b); }

// The raw points before the clamps: young characters gain, from a third of the adult life on
// the points may turn negative.
int RawPoints(Game& game, const Judgement& j, int n) {
  const Number r = RandomTimes(game, n);  // R x n
  const auto young = [&] { return ToInteger(Int(r)); };
  if (NoAging(game)) return young();
  const AgeAndLifeSpan age = ComputeAgeAndLifeSpan(game, j.record);
  const double a = age.age_days;
  const double l = age.adult_life_days;
  const Number half_n = Divide(n, 2);
  if (a < Divide(l, 3)) return young();
  if (a > Divide(Times(l, 2), 3)) return ToInteger(Int(Minus(half_n, Times(r, kOldAgeFactor))));
  if (a > Divide(l, 2)) return ToInteger(Int(Minus(half_n, r)));
  return ToInteger(Int(Minus(r, Divide(n, 3))));
}

void DrawPlaces(Game& game, const Judgement& j) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  for (int i = 0; i < kAbilityCount; ++i) {
    if (!AbilityInUse(tables.settings, i)) continue;
    const int c = i / 4;
    const int r = i % 4;
    const int x = 160 + 154 * c;
    const int y = 212 + 24 * r;
    screen.FillBox(x, y, x + 64, y + 22, kBlack);
    if (game.control(ca::kWorkBandFirst + i) != 1) DrawFramedBox(screen, x, y, x + 64, y + 22);
    screen.DrawText(136 + 154 * c, 214 + 24 * r, 1, 1, kYellow, JoinedNumberText(i + 1));
    screen.DrawText(168 + 154 * c, 214 + 24 * r, 1, 1, kYellow,
                    game.state.names.ability_names[static_cast<std::size_t>(i)] + "度   " +
                        JoinedNumberText(StoredAbility(tables.characters, j.record, i)));
  }
}

void DrawEndBoxAndPrompt(Game& game, int points) {
  auto& screen = game.screen();
  if (points > 0) {
    DrawFramedBox(screen, kEndBox);
    screen.DrawText(144, 310, 1, 1, kYellow, "0  終了");
  }
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 23, 10, "どの" + game.state.terms[term::kAbilityValues] + "を上げますか ?");
  // Over the "上" of the default six-byte word: the player must lower.
  if (points < 0) PrintAt(screen, 35, 10, "下");
}

// An ability chosen by a key or a click (0-7), the end choice, or nothing.
int ReadPlaceChoice(Game& game, int points) {
  const WaitOutcome answer = WaitKeyOrClick(game);
  if (!answer.click) {
    if (answer.key == "0") return points > 0 ? kEnd : kNone;
    const int value = KeyValue(answer.key);
    return value >= 1 && value <= kAbilityCount ? value - 1 : kNone;
  }
  const ClickAt click = LastClick(game);
  if (!click.Within({160, 212, 378, 330})) return kNone;
  if (click.Within(kEndBox)) return points > 0 ? kEnd : kNone;
  for (int r = 0; r < 4; ++r) {
    if (click.y < 212 + 24 * r || click.y > 234 + 24 * r) continue;
    if (click.x <= 224) return r;
    if (click.x >= 314) return r + 4;
  }
  return kNone;
}

// The chosen ability, once a choice passes the refusals, or kEnd.
int ChooseAbility(Game& game, const Judgement& j, int points) {
  const auto& tables = game.state.tables;
  for (;;) {
    const int i = ReadPlaceChoice(game, points);
    if (i == kEnd) return kEnd;
    if (i == kNone || !AbilityInUse(tables.settings, i)) continue;
    if (game.control(ca::kWorkBandFirst + i) == 1) continue;
    if (points > 0 && AbilityAtCap(game, j, i, StoredAbility(tables.characters, j.record, i))) {
      continue;
    }
    return i;
  }
}

void ClearConfirmationBox(Game& game) {
  game.screen().FillBox(220, 400, 376, 428, kBlack);
  PrintBlanksAt(game.screen(), 23, 21, 24);
}

// The end question, offered while points are left to give.
bool ConfirmEnd(Game& game) {
  auto& screen = game.screen();
  screen.FillBox(144, 308, 208, 330, kBlack);
  PrintBlanksAt(screen, 20, 10, 40);
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 23, 21, "終ってよろしいですか ?  ");
  const bool yes = AskYesNo(game, {{220, 400, 288, 428}, {308, 400, 376, 428}, 405});
  ClearConfirmationBox(game);
  return yes;
}

}  // namespace

bool AbilityAtCap(const Game& game, const Judgement& judgement, int ability, int value) {
  const int setting = AbilityMaximumSetting(game);
  if (setting < kNoCapSetting) return value >= setting;
  if (setting > kNoCapSetting) {
    // A race's base may lie at either end of the 32-bit range: the cap is summed in single
    // precision, as the counting maxima are.
    return value >= Plus(RaceBase(game, judgement, ability), judgement.ability_cap_offset);
  }
  return false;
}

int ComputeAbilityPoints(Game& game, const Judgement& j) {
  const auto& tables = game.state.tables;
  if (tables.settings.Get(setting::kSexes) == 0) {
    for (int i = 0; i < kAbilityCount; ++i) game.control(ca::kWorkBandFirst + i) = 0;
  } else {
    SEI(game);
  }
  const int setting = AbilityMaximumSetting(game);
  int in_use = 0;
  int with_room = 0;
  for (int i = 0; i < kAbilityCount; ++i) {
    if (!AbilityInUse(tables.settings, i)) continue;
    ++in_use;
    // The sex modifier counts here, though the cap of a raise leaves it out.
    const Number counting_maximum =
        setting < kNoCapSetting
            ? static_cast<Number>(setting)
            : Plus(Plus(RaceBase(game, j, i), game.control(ca::kWorkBandFirst + i)), j.ability_cap_offset);
    if (counting_maximum > StoredAbility(tables.characters, j.record, i)) ++with_room;
  }
  const int fewest = -(in_use / 2);
  int points = std::max(RawPoints(game, j, in_use), fewest);
  const int degree = tables.settings.Get(setting::kAbilityRiseEase);
  points = ToInteger(Int(Divide(Times(points, degree + 2), 12)));
  points = std::max(std::min(points, with_room), kMostNegativePoints);
  // A degree of 1-10 never takes the points below the fewest; a file's larger degree (or a
  // negative one) could ask for more lowerings than there are abilities to lower, each at
  // most once, and the screen offers no end while points are owed.
  return std::max(points, fewest);
}

AbilityStepEnd ChangeAbilities(Game& game, Judgement& j) {
  const auto& settings = game.state.tables.settings;
  if (settings.Get(setting::kAbilityRiseEase) == 0) return AbilityStepEnd::kLearnSpells;
  j.ability_cap_offset = Minus(AbilityMaximumSetting(game), 50);
  if (settings.Get(setting::kLevelUpAbilities) < 2) return DriftAbilities(game, j);
  const int points = ComputeAbilityPoints(game, j);
  for (int i = 0; i < kAbilityCount; ++i) game.control(ca::kWorkBandFirst + i) = 0;
  DistributeAbilityPoints(game, j, points);
  return AbilityStepEnd::kLearnSpells;
}

void DistributeAbilityPoints(Game& game, const Judgement& j, int points) {
  auto& screen = game.screen();
  auto& characters = game.state.tables.characters;
  for (;;) {
    screen.SetTextColour(kYellowText);
    PrintAt(screen, 19, 8,
            game.state.terms[term::kAbilityValues] + "の上昇" + NumberText(static_cast<Number>(points)) +
                "ポイント");
    if (points == 0) {
      TMWAIT(game);
      return;
    }
    DrawPlaces(game, j);
    int i = kEnd;
    for (;;) {
      DrawEndBoxAndPrompt(game, points);
      i = ChooseAbility(game, j, points);
      if (i != kEnd) break;
      // The points left over are dropped; the header stays.
      if (ConfirmEnd(game)) return;
    }
    const int value = StoredAbility(characters, j.record, i);
    const int step = points > 0 ? 1 : -1;
    // Only the ability's own two digits change; a value below 0 is kept at 0 there, so that
    // the digits above, which hold other data, never lend to it.
    characters.Set(j.record, character_field::Ability(i), WithinAbilityRange(value + step));
    points -= step;
    game.control(ca::kWorkBandFirst + i) = 1;
    const int c = i / 4;
    const int r = i % 4;
    screen.FillBox(227 + 154 * c, 213 + 24 * r, 286 + 154 * c, 233 + 24 * r, kBlack);
    screen.DrawText(240 + 154 * c, 214 + 24 * r, 1, 1, kYellow, JoinedNumberText(value + step));
    if (value + step < 1) {
      characters.Set(j.record, character_field::kStatus, status::kLost);
      return;
    }
    if (points != 0) continue;
    PrintBlanksAt(screen, 19, 8, 30);
    PrintBlanksAt(screen, 20, 10, 40);
    screen.FillBox(144, 308, 208, 330, kBlack);
    return;
  }
}

}  // namespace tavro
