// What the party can see: the effects that end with their caster, how deep the view reaches,
// whether secret doors show, and the row of effect indicators.
#pragma once

#include "scenario/game.hpp"

namespace tavro::view {

// Ends the light, protection and identification effects whose caster can no longer act (and,
// with the_second_light_too, the second light with the light).
void EndEffectsOfFallenCasters(ScenarioTables& tables, bool the_second_light_too);

// The light effect's LightKind.
int LightKind(const ScenarioTables& tables);

// Secret doors are drawn as doors under a light of kind 3 or more, or a second light above
// 29999.
bool SecretDoorsShown(const ScenarioTables& tables);

// The deepest depth (1-3) the party sees with this night vision and the ranges of its lights.
int SightDepth(const ScenarioTables& tables, int night_vision);

// The labels "照明" "防御" "識別" "浮遊" "透明" on a text row in text colour 6, each replaced by
// four blanks while its effect is off.
void PrintEffectIndicators(Game& game, int row, int first_column, int column_step);

}  // namespace tavro::view
