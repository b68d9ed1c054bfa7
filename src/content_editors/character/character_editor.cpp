// LOOK2: the character editor's main screen with its field boxes, the choice of a field by key
// or click, the refusals, the return to town and the dispatch to the field pages.
#include "content_editors/character/character_editor.hpp"

#include <cctype>
#include <optional>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/character/character_editor_state.hpp"

namespace tavro {

namespace {

constexpr int kLeftRows = 17;
constexpr int kRightRows = 16;
constexpr int kRowHeight = platform::Screen::kCellHeight;
constexpr ClickBox kLeaveBox{494, 386, 562, 423};

// The left row of a field that the scenario's settings switch off.
bool LeftRowOff(const CharacterEditor& e, int row) {
  if (row == character_code::kAlignment) return e.Setting(setting::kAlignments) == 0;
  if (row == character_code::kSex) return e.Setting(setting::kSexes) == 0;
  if (row == character_code::kRace) return e.Setting(setting::kNoRaces) == 1;
  if (row >= character_code::kFirstAbility && row <= character_code::kLastAbility) {
    return !AbilityInUse(e.game.state.tables.settings, row - character_code::kFirstAbility);
  }
  return false;
}

// A slot field (1-10) the shell offers: within the scenario's slots, and the slot before it
// (for slots 2-10) not empty.
bool SlotOffered(const CharacterEditor& e, int slot) {
  const ScenarioTables& t = e.game.state.tables;
  if (slot > ItemSlotCount(t.settings)) return false;
  return slot == 1 || t.characters.Cell(e.record, character_field::ItemSlot(slot - 1).cell) != 0;
}

bool InParty(const CharacterEditor& e) {
  const PartyState& party = e.game.state.tables.party;
  const int size = PartySize(party);
  for (int position = 1; position <= size; ++position) {
    if (party.Cell(position) == static_cast<Number>(e.record + 1)) return true;
  }
  return false;
}

void ShowCharacterEditorScreen(CharacterEditor& e) {
  auto& screen = e.screen();
  screen.Clear();
  e.registered = e.Field(0) != 0;
  screen.SetTextColour(character_colour::kField);
  for (int r = 1; r <= kLeftRows; ++r) {
    if (LeftRowOff(e, r)) continue;
    const char key = r <= 9 ? static_cast<char>('0' + r) : static_cast<char>('A' + r - 10);
    PrintAt(screen, 0, r, std::string(1, key));
    DrawFramedBox(screen, 12, kRowHeight * r, 84, kRowHeight * r + 17);
  }
  for (int r = 1; r <= kRightRows; ++r) {
    if (r >= 6 && r <= 15 && !SlotOffered(e, r - 5)) continue;
    PrintAt(screen, 39, r, std::string(1, static_cast<char>(r + 72)));
    DrawFramedBox(screen, 324, kRowHeight * r, 396, kRowHeight * r + 17);
  }
  // Left in the labyrinth (on a floor) and not with the party.
  if (e.Field(2) >= 1000 && !InParty(e)) {
    DrawFramedBox(screen, 324, 306, 396, 323);
    PrintAt(screen, 39, 17, character_colour::kField, "Y 街に戻す");
    e.return_offered = true;
  }
  DrawFramedBox(screen, kLeaveBox);
  PrintAt(screen, 60, 22, character_colour::kField, "0   戻る");
  DrawCharacterSheet(e);
  PrintAt(screen, 52, 16, character_colour::kField, "(能力値をＦＵＬＬにします)");
}

void AskWhichField(CharacterEditor& e) {
  PrintAt(e.screen(), 25, 22, character_colour::kQuestion, "どれを変更しますか ?");
}

// What a choice on the main screen asks for: leaving, or a field code.
struct Choice {
  bool leave = false;
  int code = 0;
};

std::optional<Choice> ChoiceAtClick(int x, int y) {
  if (kLeaveBox.Contains(x, y)) return Choice{true};
  if (y < 18 || y > 341 || x < 8 || (x > 88 && x < 320) || x > 400) return std::nullopt;
  const int row = y / kRowHeight;
  if (row > kLeftRows) return std::nullopt;
  return Choice{false, x <= 300 ? row : row + 18};
}

std::optional<Choice> ChoiceOfKey(const std::string& key) {
  if (key.size() != 1) return std::nullopt;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  if (c == '0') return Choice{true};
  if (c >= '1' && c <= '9') return Choice{false, c - '0'};
  if (c >= 'A' && c <= 'I') return Choice{false, character_code::kFirstAbility + (c - 'A')};
  if (c >= 'J' && c <= 'Y') return Choice{false, character_code::kGold + (c - 'J')};
  return std::nullopt;
}

bool Refused(const CharacterEditor& e, int code) {
  const ScenarioTables& t = e.game.state.tables;
  if (code > ItemSlotCount(t.settings) + character_code::kKnownSpells) return true;
  if (code == character_code::kRace && e.Setting(setting::kNoRaces) == 1) return true;
  if (code == character_code::kAlignment && e.Setting(setting::kAlignments) == 0) return true;
  if (code == character_code::kSex && e.Setting(setting::kSexes) == 0) return true;
  if (code >= character_code::kFirstAbility && code <= character_code::kLastAbility &&
      !AbilityInUse(t.settings, code - character_code::kFirstAbility)) {
    return true;
  }
  return code > character_code::kFirstSlot && t.characters.Cell(e.record, code - 11) == 0;
}

using FieldPage = void (*)(CharacterEditor&);
FieldPage PageOf(int code) {
  using namespace character_code;
  if (code >= kFirstAbility && code <= kLastAbility) return EditCharacterAbility;
  switch (code) {
    case kName: return EditCharacterName;
    case kClass: return EditCharacterClass;
    case kAlignment: return EditCharacterAlignment;
    case kSex: return EditCharacterSex;
    case kRace: return EditCharacterRace;
    case kLevel: return EditCharacterLevel;
    case kHitPoints: return EditCharacterHitPoints;
    case kAge: return EditCharacterAge;
    case kStatus: return EditCharacterStatus;
    case kExperienceByKey:
    case kExperience: return EditCharacterExperience;
    case kGold: return EditCharacterGold;
    case kHolyPoints:
    case kMagicPoints: return FillSpellPoints;
    default: return nullptr;
  }
}

// Waits on the main screen until a choice is taken: false to leave the editor. A refused
// field prints the question again and waits.
bool RunChoice(CharacterEditor& e) {
  for (;;) {
    AskWhichField(e);
    std::optional<Choice> choice;
    while (!choice) {
      const WaitOutcome input = WaitKeyOrClick(e.game);
      if (input.click) {
        choice = ChoiceAtClick(ToInteger(e.game.control(ca::kClickX)), ToInteger(e.game.control(ca::kClickY)));
      } else {
        choice = ChoiceOfKey(input.key);
      }
      if (choice && !choice->leave) e.entry_by_key = !input.click;
    }
    if (choice->leave) return false;
    const int code = choice->code;
    e.field_code = code;
    if (code == character_code::kReturnToTown) {
      // The floor is dropped and the level kept; the place where it was left stays.
      if (e.return_offered) e.Set(character_field::kFloor, 0);
      return true;
    }
    if (code == character_code::kFillAbilities) {
      FillAbilities(e);
      return true;
    }
    if (code == character_code::kKnownSpells) {
      EditKnownSpells(e);
      return true;
    }
    if (Refused(e, code)) continue;
    if (code >= character_code::kFirstSlot) {
      ChooseSlotItem(e);
      return true;
    }
    e.screen().Clear();
    DrawCharacterSheet(e);
    PageOf(code)(e);
    return true;
  }
}

}  // namespace

void SayAt(CharacterEditor& editor, int column, int row, int colour, const std::string& text) {
  PrintAt(editor.screen(), column, row, colour, text);
}

void LOOK2(Game& game) {
  CharacterEditor editor{game};
  editor.record = CheckedIndex(ToInteger(game.state.editor[ep::kArgument]), 0, kCharacterCount - 1,
                               "character record");
  // Every field page ends in the main screen again; leaving is the only way out.
  do {
    ShowCharacterEditorScreen(editor);
  } while (RunChoice(editor));
}

}  // namespace tavro
