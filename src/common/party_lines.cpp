// HYOJI, HYOJI1 and HYOJI6: the party as text lines, and the layout of one member's line.
#include "common/party_lines.hpp"

#include "common/combat_values.hpp"
#include "common/grid_text.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

namespace ml = member_line;

// HYOJI blanks 79 columns per line, HYOJI6 blanks 75 and HYOJI1 clears 8 before a death name. A
// floor-facing value of 100 or more marks the labyrinth. HYOJI1 always starts at row 15.
constexpr int kLineBlanks = 79;
constexpr int kNameRowBlanks = 75;
constexpr int kConditionBlanks = 8;
constexpr int kLabyrinthFloorFacing = 100;
constexpr int kRefreshBaseRow = 15;

// A death condition is written alone. Otherwise a poisoned member's poison name moves the next
// name to column 73. Petrified, meaning any status from kPetrified up, returns before the poison
// mark. Well is written only when the status equals kWell exactly.
void WriteHyojiCondition(Game& game, int status, int row) {
  auto& screen = game.screen();
  if (const int name = DeathConditionName(status); name != 0) {
    PrintAt(screen, ml::kCondition, row, StatusName(game, name));
    return;
  }
  int column = ml::kCondition;
  if (status::Poisoned(status)) {
    PrintAt(screen, ml::kCondition, row, StatusName(game, status_name::kPoisoned));
    column = ml::kSecondCondition;
  }
  if (status >= status::kPetrified) {
    PrintAt(screen, column, row, StatusName(game, status_name::kPetrified));
    return;
  }
  if (status::Paralysed(status)) {
    PrintAt(screen, column, row, StatusName(game, status_name::kParalysed));
  } else if (status == status::kWell) {
    PrintAt(screen, ml::kCondition, row, StatusName(game, status_name::kWell));
  }
  // A member who is only asleep shows no condition name.
  PrintAt(screen, ml::kPoisonMark, row, status::Poisoned(status) ? "-" : " ");
}

}  // namespace

// Positions start at 1, and the party table maps each position to its character record.
int MemberStatus(const Game& game, int position) {
  const auto& tables = game.state.tables;
  return tables.characters.Get(MemberRecord(tables.party, position), character_field::kStatus);
}

const std::string& StatusName(const Game& game, int element) {
  return game.state.names.status_names[static_cast<std::size_t>(element)];
}

// 0 means "none" because none of the three death names uses element 0.
int DeathConditionName(int status) {
  switch (status) {
    case status::kLost: return status_name::kLost;
    case status::kSoul: return status_name::kSoul;
    case status::kDead: return status_name::kDead;
    default: return 0;
  }
}

std::string HitPointTrendMark(const Game& game, int position) {
  // battle_members rows count from 0, so position k reads row k - 1.
  const Number step = game.state.battle_members.At(position - 1, battle_field::kStepHitPoints);
  // Poison is tested first, so a poisoned member shows "-" even while the step is positive.
  if (status::Poisoned(MemberStatus(game, position)) || step < 0) return "-";
  if (step > 0) return "+";
  return " ";
}

const std::string& AlignmentMark(const Game& game, int alignment) {
  const auto& names = game.state.names.alignment_names;
  return names[static_cast<std::size_t>(
      CheckedIndex(alignment, 0, static_cast<int>(names.size()) - 1, "alignment"))];
}

void WriteMemberLine(Game& game, int position, int row) {
  const auto& tables = game.state.tables;
  const auto& records = tables.characters;
  const int record = MemberRecord(tables.party, position);
  auto& screen = game.screen();

  PrintAt(screen, ml::kName, row, tables.character_names.At(record));
  // The alignment mark appears only when the setting is exactly 1.
  if (tables.settings.Get(setting::kAlignments) == 1) {
    PrintAt(screen, ml::kAlignment, row,
            AlignmentMark(game, records.Get(record, character_field::kAlignment)));
  }
  PrintAt(screen, ml::kClass, row,
          tables.class_names.At(records.Get(record, character_field::kClass)));
  // The shown armour class is the battle row's value minus the record's protection, worked in
  // double. For example, 10 - 3 shows 7.
  const double armour_class =
      static_cast<double>(game.state.battle_members.At(position - 1, battle_field::kArmourClass)) -
      records.Get(record, character_field::kProtection);
  PrintAt(screen, ml::kArmourClass, row, PlainNumberText(armour_class));
  PrintAt(screen, ml::kMark, row, HitPointTrendMark(game, position));
  // Hit points take a 4-wide field plus " /". That is 55 + 4 + 2 = 61, the column where the
  // maximum starts.
  PrintAt(screen, ml::kHitPoints, row,
          NumberField(records.Get(record, character_field::kHitPoints), 4) + " /");
  PrintAt(screen, ml::kMaxHitPoints, row,
          PlainNumberText(records.Get(record, character_field::kMaxHitPoints)));
}

void HYOJI(Game& game) {
  CCHEC3(game);
  auto& screen = game.screen();
  screen.SetTextColour(ml::kColour);
  const auto& party = game.state.tables.party;
  const int base_row = ToInteger(game.control(ca::kPartyListRow));
  // The floor-facing test is made once, before the loop, and decides whether every member's
  // condition is written.
  const bool in_labyrinth = party.Get(party_field::kFloorFacing) >= kLabyrinthFloorFacing;
  const int size = PartySize(party);
  for (int position = 1; position <= size; ++position) {
    const int row = base_row + position;
    // The row is blanked first, so nothing from an earlier, longer line stays on it.
    PrintBlanksAt(screen, 0, row, kLineBlanks);
    WriteMemberLine(game, position, row);
    if (in_labyrinth) WriteHyojiCondition(game, MemberStatus(game, position), row);
  }
}

void HYOJI1(Game& game) {
  // Only kPicturesFirst skips the refresh. The fixed row 15 + k matches HYOJI only while the
  // kPartyListRow element is 15.
  if (game.control(ca::kDisplayMode) == display_mode::kPicturesFirst) return;
  auto& screen = game.screen();
  screen.SetTextColour(ml::kColour);
  const auto& tables = game.state.tables;
  const int size = PartySize(tables.party);
  for (int position = 1; position <= size; ++position) {
    const int record = MemberRecord(tables.party, position);
    const int status = MemberStatus(game, position);
    const int row = kRefreshBaseRow + position;
    PrintAt(screen, ml::kMark, row, HitPointTrendMark(game, position));
    // The four hit-point columns are blanked first, so a shorter new number leaves no old digits
    // behind.
    PrintBlanksAt(screen, ml::kHitPoints, row, 4);
    PrintAt(screen, ml::kHitPoints, row,
            NumberField(tables.characters.Get(record, character_field::kHitPoints), 4));
    // At kDead or above, the 8 condition columns are cleared. A status there that is none of the
    // three death conditions is left blank.
    if (status >= status::kDead) {
      PrintBlanksAt(screen, ml::kCondition, row, kConditionBlanks);
      if (const int name = DeathConditionName(status); name != 0) {
        PrintAt(screen, ml::kCondition, row, StatusName(game, name));
      }
    }
  }
}

void HYOJI6(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(ml::kColour);
  const auto& tables = game.state.tables;
  const int base_row = ToInteger(game.control(ca::kPartyListRow));
  const int size = PartySize(tables.party);
  for (int position = 1; position <= size; ++position) {
    // Names go on every second row. The pixel top is the text row times the cell height.
    const int row = base_row + 2 * position;
    const int top = row * platform::Screen::kCellHeight;
    // Colour 0 clears x 86-210, from 5 pixels above the row's top to 22 below, before the row is
    // blanked and the name printed.
    screen.FillBox(86, top - 5, 210, top + 22, 0);
    PrintBlanksAt(screen, 0, row, kNameRowBlanks);
    PrintAt(screen, ml::kName, row,
            tables.character_names.At(MemberRecord(tables.party, position)));
  }
}

}  // namespace tavro
