// The castle's random ability change: each ability in use, by the scenario's degree, may rise,
// stay or fall, swayed by the class's skills and by old age.
#include <string>

#include "common/grid_text.hpp"
#include "magic/spell_draws.hpp"
#include "scenario/classes.hpp"
#include "scenario/game.hpp"
#include "town/castle_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

constexpr int kClassSway = 10;
constexpr int kFallAbove = 95;
constexpr int kStayAbove = 65;

// The ability a skill sways: the first of the pair, or its partner in the same record field
// when the first is not in use.
struct Sway {
  Skill skill;
  int ability;
  int stand_in;
  int change;  // a lower roll favours a rise
};
// Only the first row whose skill the class has and whose ability matches applies.
constexpr Sway kSways[] = {
    {Skill::kThief, 5, 4, -kClassSway},  {Skill::kThief, 3, 2, +kClassSway},
    {Skill::kMagic, 2, 3, -kClassSway},  {Skill::kMagic, 0, 1, +kClassSway},
    {Skill::kHoly, 3, 2, -kClassSway},   {Skill::kHoly, 5, 4, +kClassSway},
    {Skill::kCombat, 0, 1, -kClassSway}, {Skill::kCombat, 2, 3, +kClassSway},
};

int ClassSway(const ScenarioTables& tables, int class_slot, int ability) {
  for (const Sway& sway : kSways) {
    if (!ClassHasSkill(tables.classes, class_slot, sway.skill)) continue;
    const int swayed = AbilityInUse(tables.settings, sway.ability) ? sway.ability : sway.stand_in;
    if (swayed == ability) return sway.change;
  }
  return 0;
}

// Past half the adult life, age pushes toward a fall: 25 just past the half, 50 at its end.
// A race whose life ends at 15 has no adult life to measure against, and no age term.
int AgeTerm(const Game& game, int record) {
  if (game.state.tables.settings.Get(setting::kNoAging) != 0) return 0;
  const AgeAndLifeSpan age = ComputeAgeAndLifeSpan(game, record);
  if (age.adult_life_days <= 0) return 0;
  if (!(age.age_days > Divide(age.adult_life_days, 2))) return 0;
  return ToInteger(Int(Divide(Checked(static_cast<double>(age.age_days) * 50), age.adult_life_days)));
}

}  // namespace

AbilityStepEnd DriftAbilities(Game& game, const Judgement& j) {
  ScenarioTables& tables = game.state.tables;
  auto& screen = game.screen();
  const int degree = tables.settings.Get(setting::kAbilityRiseEase);
  const bool class_sways = tables.settings.Get(setting::kLevelUpAbilities) == 0;
  const int class_slot = tables.characters.Get(j.record, character_field::kClass);
  int line = 0;
  for (int i = 0; i < kAbilityCount; ++i) {
    if (!AbilityInUse(tables.settings, i)) continue;
    if (RandomTimes(game, 10) >= degree) continue;
    // An ability looked at takes its row even when it does not change.
    ++line;
    int roll = ToInteger(Int(RandomTimes(game, 100))) + 1;
    if (class_sways) roll += ClassSway(tables, class_slot, i);
    roll += AgeTerm(game, j.record);
    const int value = StoredAbility(tables.characters, j.record, i);
    int step = 0;
    if (roll > kFallAbove) {
      step = -1;
    } else if (roll > kStayAbove || AbilityAtCap(game, j, i, value)) {
      continue;
    } else {
      step = 1;
    }
    // In the text colour in force: yellow after the hit-point line, white without it.
    PrintAt(screen, 25, 6 + line,
            game.state.names.ability_names[static_cast<std::size_t>(i)] +
                (step > 0 ? "度が増加した" : "度が減少した"));
    tables.characters.Set(j.record, character_field::Ability(i),
                          WithinAbilityRange(value + step));
    if (value + step < 1) {
      tables.characters.Set(j.record, character_field::kStatus, status::kLost);
      return AbilityStepEnd::kLostInDrift;
    }
  }
  return AbilityStepEnd::kLearnSpells;
}

}  // namespace tavro
