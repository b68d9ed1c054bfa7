// HYOJI7: the detailed party sheet, one framed band of two rows per member.
#include "common/party_sheet.hpp"

#include <cstdint>

#include "common/combat_values.hpp"
#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kGrey = 1;
constexpr int kWhite = 15;
constexpr int kYellowText = 6;
// Pixel height of one member's band: position p is framed from y = 54(p - 1), so position 2 is
// framed from y 54 to 88 while its text sits on rows 3 and 4.
constexpr int kBandHeight = 54;

// Spell-points mode prints the holy and magic current values as two 5-wide numbers. Otherwise each
// value is split into per-level charges, one digit per level and two columns apart: with a top
// holy level of 3, the digits land at columns 40, 42 and 44.
void DrawSpellResources(Game& game, int record, int row) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  const std::int32_t first = tables.purse.At(record, purse::kHolyCurrent);
  const std::int32_t second = tables.purse.At(record, purse::kMagicCurrent);
  if (SpellPointsMode(tables.settings)) {
    PrintAt(screen, 46, row, NumberField(first, 5));
    PrintAt(screen, 61, row, NumberField(second, 5));
    return;
  }
  const int first_top = TopSpellLevel(tables.settings, 0);
  const int second_top = TopSpellLevel(tables.settings, 1);
  for (int level = 1; level <= first_top; ++level) {
    PrintAt(screen, 40 + 2 * (level - 1), row, NumberField(ChargesAt(first, level), 1));
  }
  for (int level = 1; level <= second_top; ++level) {
    PrintAt(screen, 61 + 2 * (level - 1), row, NumberField(ChargesAt(second, level), 1));
  }
}

void DrawBand(Game& game, int position) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  const auto& records = tables.characters;
  const int record = MemberRecord(tables.party, position);
  const int upper = 3 * (position - 1);
  const int lower = upper + 1;
  const int top = kBandHeight * (position - 1);

  PrintAt(screen, 0, upper, NumberField(position, 1));
  // The outline runs from x 12 to 638 and 34 pixels down; the grey fill starts one pixel inside it
  // at the left, top and bottom.
  screen.Box(12, top, 638, top + 34, kWhite);
  // The fill reaches the outline's right edge.
  screen.FillBox(13, top + 1, 638, top + 33, kGrey);
  PrintAt(screen, 2, upper, tables.character_names.At(record));
  if (tables.settings.Get(setting::kAlignments) == 1) {
    const auto& names = game.state.names.alignment_names;
    const int alignment = records.Get(record, character_field::kAlignment);
    PrintAt(screen, 17, upper,
            names[static_cast<std::size_t>(
                CheckedIndex(alignment, 0, static_cast<int>(names.size()) - 1, "alignment"))]);
  }
  PrintAt(screen, 21, upper, tables.class_names.At(records.Get(record, character_field::kClass)));
  // Armour class is the battle value less the record's protection, taken in double so that the
  // difference of two ints cannot overflow.
  const double armour_class =
      static_cast<double>(game.state.battle_members.At(position - 1, battle_field::kArmourClass)) -
      records.Get(record, character_field::kProtection);
  PrintAt(screen, 36, upper, PlainNumberText(armour_class));
  PrintAt(screen, 42, upper, HitPointTrendMark(game, position));
  PrintAt(screen, 43, upper,
          NumberField(records.Get(record, character_field::kHitPoints), 4) + " /");
  PrintAt(screen, 49, upper, PlainNumberText(records.Get(record, character_field::kMaxHitPoints)));
  PrintAt(screen, 56, upper, NumberField(tables.purse.At(record, purse::kExperience), 10));
  PrintAt(screen, 69, upper, NumberField(tables.purse.At(record, purse::kGold), 10));

  // slot advances only for abilities in use, so the shown values pack leftward 3 columns apart:
  // with abilities 0 and 2 in use, they print at columns 13 and 16.
  int slot = 0;
  for (int a = 0; a < kAbilityCount; ++a) {
    if (tables.settings.Cell(setting::AbilityInUseField(a).cell) != 1) continue;
    PrintAt(screen, 13 + 3 * slot++, lower, NumberField(StoredAbility(records, record, a), 2));
  }
  DrawSpellResources(game, record, lower);
}

}  // namespace

void HYOJI7(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(kYellowText);
  screen.Clear();
  // CCHEC3 runs after the clear and before any band is drawn. Positions are 1-based, so each band
  // reads BattleMembers row position - 1.
  CCHEC3(game);
  const int size = PartySize(game.state.tables.party);
  for (int position = 1; position <= size; ++position) DrawBand(game, position);
}

}  // namespace tavro
