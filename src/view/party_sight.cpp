// The party's sight: effects ended with their caster, view depth, secret doors and indicators.
#include "view/party_sight.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace tavro::view {

// Members are numbered from 1 to PartySize. Each member who is not able ends every effect whose
// caster is that member's record.
void EndEffectsOfFallenCasters(ScenarioTables& tables, bool the_second_light_too) {
  PartyState& party = tables.party;
  const int size = PartySize(party);
  for (int i = 1; i <= size; ++i) {
    const int record = MemberRecord(party, i);
    if (status::Able(tables.characters.Get(record, character_field::kStatus))) continue;
    // An effect without a caster (below 1000, none included) counts as cast by record 0.
    if (EffectCaster(party.Get(party_field::kLight)) == record) {
      party.Set(party_field::kLight, 0);
      // The second light ends only when the flag asks for it. XMAP2 passes false, so its timed
      // light outlives the fallen caster.
      if (the_second_light_too) party.Set(party_field::kTimedLight, 0);
    }
    if (EffectCaster(party.Get(party_field::kProtection)) == record) {
      party.Set(party_field::kProtection, 0);
      // Ending protection also zeroes each member's own protection field, able members included.
      for (int j = 1; j <= size; ++j) {
        tables.characters.Set(MemberRecord(party, j), character_field::kProtection, 0);
      }
    }
    if (EffectCaster(party.Get(party_field::kIdentification)) == record) {
      party.Set(party_field::kIdentification, 0);
    }
  }
}

int LightKind(const ScenarioTables& tables) {
  return UnlimitedLight(tables.party.Get(party_field::kLight)).kind;
}

bool SecretDoorsShown(const ScenarioTables& tables) {
  // Either light alone is enough to show secret doors.
  return LightKind(tables) > 2 || tables.party.Get(party_field::kTimedLight) > 29999;
}

int SightDepth(const ScenarioTables& tables, int night_vision) {
  const int range = std::max(UnlimitedLight(tables.party.Get(party_field::kLight)).reach,
                             TimedLight(tables.party.Get(party_field::kTimedLight)).reach);
  // With no light reach, night vision 0 gives max(1, 0) = 1. Night vision 4 gives 5, which is
  // clamped to 3.
  return std::clamp(std::max(1 + night_vision, range), 1, 3);
}

void PrintEffectIndicators(Game& game, int row, int first_column, int column_step) {
  const PartyState& party = game.state.tables.party;
  // The light indicator is on for either light: a stored first light, or a timed light with steps
  // left.
  const std::array<bool, 5> active{
      party.Get(party_field::kLight) > 0 ||
          TimedLight(party.Get(party_field::kTimedLight)).steps > 0,
      party.Get(party_field::kProtection) > 0,
      party.Get(party_field::kIdentification) > 0,
      party.Get(party_field::kFloating) > 0,
      party.Get(party_field::kInvisible) > 0,
  };
  static constexpr std::array<std::string_view, 5> kLabels{"照明", "防御", "識別", "浮遊", "透明"};
  platform::Screen& screen = game.screen();
  screen.SetTextColour(6);
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    // With XMAP's call (row 1, column 49, step 6), the labels start at columns 49, 55, 61, 67 and
    // 73.
    screen.Locate(first_column + static_cast<int>(i) * column_step, row);
    // Blanks overwrite a label left from an earlier drawing at the same place.
    screen.Print(active[i] ? kLabels[i] : "    ");
  }
}

}  // namespace tavro::view
