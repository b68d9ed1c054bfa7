// The castle's level judgement: one level per judgement with its hit points, then the ability
// step, the new spells and the question of another judgement; or the shortfall notice.
#include <algorithm>
#include <cstdint>
#include <string>

#include "common/grid_text.hpp"
#include "common/level_experience.hpp"
#include "magic/ability_pairs.hpp"
#include "magic/spell_draws.hpp"
#include "magic/spell_learning.hpp"
#include "scenario/classes.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "scenario/treasure.hpp"
#include "town/castle_parts.hpp"
#include "town/town_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace town_colour;

constexpr int kTopLevel = 999;
constexpr int kMostHitPoints = 9999;
constexpr int kHealthAbility = 1;
constexpr int kDaysPerYear = 365;
constexpr int kAdultAge = 15;
// The all-dice method rolls again while the new maximum does not pass the old one; a class
// whose dice cannot reach past it would roll for ever, so the rolling stops after this many
// passes and the maximum rises by one.
constexpr int kMostRerolls = 1000;

const std::string& Name(const Game& game, int record) {
  return game.state.tables.character_names.At(record);
}

bool PartyOfOne(const Game& game) { return PartySize(game.state.tables.party) == 1; }

JudgementEnd Done(const Game& game) {
  return PartyOfOne(game) ? JudgementEnd::kLeaveCastle : JudgementEnd::kChooseVisitor;
}

void GainHitPoints(Game& game, const Judgement& j) {
  ScenarioTables& tables = game.state.tables;
  const int old_maximum = tables.characters.Get(j.record, character_field::kMaxHitPoints);
  const std::int64_t rolled = RollMaximumHitPoints(game, j.record, j.candidate_level);
  // Only a roll that would raise a maximum of 9999 is lost unseen; a roll of the one-die
  // method that keeps or lowers it is applied and shown like any other.
  if (old_maximum == kMostHitPoints && rolled > kMostHitPoints) return;
  // A sum below the 32-bit range is the number error.
  const int maximum = StoreInteger(static_cast<double>(std::min<std::int64_t>(rolled, kMostHitPoints)));
  auto& screen = game.screen();
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 49, 6, NumberText(static_cast<Number>(maximum)));
  PrintAt(screen, 23, 6,
          game.state.terms[term::kHitPoints] + "が " +
              NumberText(Checked(static_cast<double>(maximum) - old_maximum)) + " 上昇した");
  tables.characters.Set(j.record, character_field::kMaxHitPoints, maximum);
  // The hit points move with the maximum. A file's hit points and old maximum may lie nearly
  // the whole 32-bit range apart: the sum is taken beyond it, and hit points it cannot hold
  // are the number error.
  const int hit_points = tables.characters.Get(j.record, character_field::kHitPoints);
  tables.characters.Set(j.record, character_field::kHitPoints,
                        StoreInteger(static_cast<double>(std::int64_t{hit_points} - old_maximum + maximum)));
}

void ShowExperienceShortfall(Game& game, Judgement& j) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  const auto& terms = game.state.terms;
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 29, 4, Name(game, j.record));
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 37, 6, tables.class_names.At(tables.characters.Get(j.record, character_field::kClass)));
  PrintAt(screen, 37, 7,
          "LEVEL  " + NumberText(static_cast<Number>(
                          tables.characters.Get(j.record, character_field::kLevel))));
  // Taken beyond 32 bits: a file's experience may lie so far below the need that no 32-bit
  // number holds the difference; it shows with all its digits.
  const double shortfall = static_cast<double>(j.needed_experience) - j.current_experience;
  PrintAt(screen, 19, 9,
          "次の" + terms[term::kLevel] + "になるには " + terms[term::kExperience] + "が " +
              PlainNumberText(shortfall, Precision::kDisplay) + " 不足です");
  j.level_short = true;
}

void LearnNewSpells(Game& game, const Judgement& j) {
  NCHEC(game);
  game.control(ca::kLearnLevel) = static_cast<Number>(j.candidate_level);
  game.control(ca::kRecountOnly) = 0;
  SPM(game);
}

bool AskForFurtherJudgement(Game& game, const Judgement& j) {
  game.screen().SetTextColour(kWhiteText);
  PrintAt(game.screen(), 23, 21, Name(game, j.record) + " は" + game.state.terms[term::kFurtherJudgement]);
  return AskYesNo(game, {{220, 400, 288, 428}, {308, 400, 376, 428}, 405, !j.level_short});
}

}  // namespace

std::int64_t RollMaximumHitPoints(Game& game, int record, int candidate_level) {
  const ScenarioTables& tables = game.state.tables;
  const int old_maximum = tables.characters.Get(record, character_field::kMaxHitPoints);
  const int health = StoredAbility(tables.characters, record, kHealthAbility);
  const int modifier = LevelUpHitPointModifier(tables, health);
  const HitPointDice dice =
      ClassHitPointDice(tables.classes, tables.characters.Get(record, character_field::kClass));
  // Summed beyond 32 bits: the old maximum and the modifier are whole numbers of a file, and
  // only the cut at 9999 brings a large sum back.
  std::int64_t maximum = 0;
  if (tables.settings.Get(setting::kHitPointsReroll) == 1) {
    const Number reference = game.control(ca::kReferenceAbility);
    for (int pass = 1;; ++pass) {
      maximum = dice.constant +
                ToInteger(Int(static_cast<double>(RandomTimes(game, dice.initial_faces)) + 0.999f));
      for (int level = 2; level <= candidate_level; ++level) {
        maximum += RollDie(game, dice.increase_faces) + std::int64_t{modifier};
      }
      // The health test draws on every pass, whether or not the other terms hold.
      const bool healthy = health * 2 > RandomTimes(game, Checked(static_cast<double>(reference) * 5));
      if (!(maximum <= old_maximum && healthy && modifier == 0) || pass == kMostRerolls) break;
    }
    if (maximum <= old_maximum) maximum = std::int64_t{old_maximum} + 1;
  } else {
    // One die per level: a negative modifier may leave the maximum where it was, or lower it.
    maximum = std::int64_t{old_maximum} + RollDie(game, dice.increase_faces) + modifier;
  }
  return maximum;
}

AgeAndLifeSpan ComputeAgeAndLifeSpan(const Game& game, int record) {
  const ScenarioTables& tables = game.state.tables;
  const int race = tables.characters.Get(record, character_field::kRace);
  return {tables.characters.Get(record, character_field::kAgeDays),
          (LifeSpan(tables, race) - kAdultAge) * kDaysPerYear};
}

JudgementEnd JudgeLevel(Game& game, int position) {
  ScenarioTables& tables = game.state.tables;
  auto& screen = game.screen();
  for (;;) {
    Judgement j;
    j.position = position;
    j.record = ToInteger(game.control(ca::kCurrentCharacter));
    j.current_experience = tables.purse.At(j.record, purse::kExperience);
    j.candidate_level = tables.characters.Get(j.record, character_field::kLevel) + 1;
    if (j.candidate_level > kTopLevel) return Done(game);
    LVCALC(game);
    j.needed_experience = game.state.exp_pool[exp_pool::kNextLevel];
    screen.Clear();
    if (j.needed_experience > j.current_experience) {
      ShowExperienceShortfall(game, j);
    } else {
      screen.SetTextColour(kWhiteText);
      PrintAt(screen, 19, 3,
              Name(game, j.record) + " は " + NumberText(static_cast<Number>(j.candidate_level)) +
                  " " + game.state.terms[term::kLevel] + "になった");
      tables.characters.Set(j.record, character_field::kLevel, j.candidate_level);
      GainHitPoints(game, j);
      if (ChangeAbilities(game, j) == AbilityStepEnd::kLostInDrift) return Done(game);
      LearnNewSpells(game, j);
    }
    if (!AskForFurtherJudgement(game, j)) return Done(game);
  }
}

}  // namespace tavro
