// The second school's spells outside battle: floating and invisibility for a number of steps,
// and the party located on the map, once or while it walks.
#include "magic/spell_effects.hpp"
#include "scenario/control_array.hpp"
#include "view/views.hpp"

namespace tavro {

namespace {

constexpr int kFloating = 1;
constexpr int kInvisible = 2;
constexpr int kNoStepLimit = 999;
constexpr int kOneLook = 0;

}  // namespace

void CastSpecialMovement(Game& game, const Cast& cast) {
  const int movement = SpellParameter(game, cast, 3);
  if (movement != kFloating && movement != kInvisible) return;
  const int steps = SpellParameter(game, cast, 5);
  auto& party = game.state.tables.party;
  const bool floating = movement == kFloating;
  party.Set(floating ? party_field::kFloating : party_field::kInvisible, SpellParameter(game, cast, 4) + 1);
  party.Set(floating ? party_field::kFloatingSteps : party_field::kInvisibleSteps,
            steps == 0 ? kNoStepLimit : steps);
}

void CastLocate(Game& game, const Cast& cast) {
  game.control(ca::kMapMode) = static_cast<Number>(SpellParameter(game, cast, 4));
  const Number locating = game.state.tables.floor_settings[floor_setting::kLocating];
  if (locating == 0) game.control(ca::kMapSpellDetail) = static_cast<Number>(SpellParameter(game, cast, 3));
  if (game.control(ca::kMapMode) != kOneLook) return;
  // One look now, always as in normal play.
  const Number test_play = game.control(ca::kTestPlay);
  game.control(ca::kTestPlay) = 0;
  XMAP(game);
  game.control(ca::kTestPlay) = test_play;
  game.control(ca::kMapSpellDetail) = 0;
}

}  // namespace tavro
