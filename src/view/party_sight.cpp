// The party's sight: effects ended with their caster, night vision, view depth and indicators.
#include "view/party_sight.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "view/view_tables.hpp"

namespace tavro::view {
namespace {

// Status codes with which a member can act: well, and well but poisoned.
constexpr int kWell = 1;
constexpr int kWellPoisoned = 1001;

int CasterOf(Number effect) { return ToInteger(Int(effect / 1000.0)); }

}  // namespace

int EndEffectsOfFallenCasters(GameState& state, bool the_second_light_too) {
  int night_vision = 0;
  const int size = ToInteger(Party(state, kPartySize));
  for (int i = 1; i <= size; ++i) {
    const int record = ToInteger(Party(state, i)) - 1;
    const Number status = CharacterField(state, record, kStatusField);
    if (status == kWell || status == kWellPoisoned) {
      const int race = DigitField(CharacterField(state, record, kIdentityField), 3, 1);
      night_vision = std::max(night_vision, ToInteger(RaceNightVision(state, race)));
      continue;
    }
    // An effect without a caster (below 1000, 0 included) counts as cast by record 0.
    if (CasterOf(Party(state, kLightEffect)) == record) {
      Party(state, kLightEffect) = 0;
      if (the_second_light_too) Party(state, kSecondLight) = 0;
    }
    if (CasterOf(Party(state, kProtectionEffect)) == record) {
      Party(state, kProtectionEffect) = 0;
      for (int j = 1; j <= size; ++j) {
        CharacterField(state, ToInteger(Party(state, j)) - 1, kProtectionBonusField) = 0;
      }
    }
    if (CasterOf(Party(state, kIdentifyEffect)) == record) Party(state, kIdentifyEffect) = 0;
  }
  return night_vision;
}

int LightKind(GameState& state) { return DigitField(Party(state, kLightEffect), 1, 1); }

bool SecretDoorsShown(GameState& state) {
  return LightKind(state) > 2 || Party(state, kSecondLight) > 29999;
}

int SightDepth(GameState& state, int night_vision) {
  const int range = std::max(Mod(Party(state, kLightEffect), 10),
                             DigitField(Party(state, kSecondLight), 3, 1));
  return std::clamp(std::max(1 + night_vision, range), 1, 3);
}

void PrintEffectIndicators(Game& game, int row, int first_column, int column_step) {
  GameState& state = game.state;
  const std::array<bool, 5> active{
      Party(state, kLightEffect) > 0 || Mod(Party(state, kSecondLight), 1000) > 0,
      Party(state, kProtectionEffect) > 0,
      Party(state, kIdentifyEffect) > 0,
      Party(state, kFloating) > 0,
      Party(state, kInvisible) > 0,
  };
  static constexpr std::array<std::string_view, 5> kLabels{"照明", "防御", "識別", "浮遊", "透明"};
  platform::Screen& screen = game.screen();
  screen.SetTextColour(6);
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    screen.Locate(first_column + static_cast<int>(i) * column_step, row);
    screen.Print(active[i] ? kLabels[i] : "    ");
  }
}

}  // namespace tavro::view
