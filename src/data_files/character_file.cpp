// The character file's layout, one list of items for the reader and the writer, and its saves.
#include "data_files/character_file.hpp"

#include "data_files/item_io.hpp"
#include "data_files/scramble.hpp"
#include "platform/error.hpp"
#include "platform/exit_codes.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Reads or writes fields first_field to last_field of every character record, record by record, so
// each record's fields stay together. Item 2 (fields 0-39) gives 40 values per record and item 8
// (fields 40-50) gives 11.
template <class Io>
void Records(Io& io, ScenarioTables& t, int first_field, int last_field) {
  for (int r = 0; r < kCharacterCount; ++r) {
    for (int f = first_field; f <= last_field; ++f) io.Value(t.characters.Cell(r, f));
  }
}

// Layers first_layer to last_layer (within 0-5) of every square: 1,200 items each time.
template <class Io>
void Visited(Io& io, ScenarioTables& t, int first_layer, int last_layer) {
  for (auto& column : t.visited.cells) {
    for (auto& layers : column) {
      for (int layer = first_layer; layer <= last_layer; ++layer) io.Value(layers[static_cast<std::size_t>(layer)]);
    }
  }
}

// The single ordered list of the file's items, run with ItemsIn to fill the tables or with
// ItemsOut to write them, so reader and writer can never disagree on element order. An item number
// outside 1-11 reads and writes nothing.
template <class Io>
void Item(Io& io, GameState& s, int item, CharacterFileWords& words) {
  ScenarioTables& t = s.tables;
  switch (item) {
    case 1:
      for (int r = 0; r < kCharacterCount; ++r) io.Text(t.character_names.At(r));
      return;
    case 2: return Records(io, t, 0, 39);
    case 3:
      for (int r = 0; r < kCharacterCount; ++r) {
        // Purse values go through Whole, as 32-bit integers rather than Numbers, matching the
        // whole-number scramble ScrambleCharacterTables gives the purse.
        for (int e = 0; e < 6; ++e) io.Whole(t.purse.At(r, e));
      }
      return;
    case 4:
      // The key is stored in the clear; identity and state_sum arrive already raised under that
      // key from SaveCharacterFile, and the loader lowers them before comparing.
      io.Value(words.key);
      io.Value(words.identity);
      io.Value(words.state_sum);
      return;
    case 5: return Visited(io, t, 0, 2);
    case 6:
      // PartyState elements 0-18 go here and 21-30 in item 9, so these items never carry elements
      // 19 and 20.
      for (int i = 0; i <= 18; ++i) io.Value(t.party.Cell(i));
      return;
    case 7:
      // Shop stock 0-120 here, then 121 to kLastItem in item 10.
      for (int i = 0; i <= 120; ++i) io.Value(t.shop_stock.At(i));
      return;
    case 8: return Records(io, t, 40, 50);
    case 9:
      for (int i = 21; i <= 30; ++i) io.Value(t.party.Cell(i));
      return;
    case 10:
      for (int i = 121; i <= kLastItem; ++i) io.Value(t.shop_stock.At(i));
      return;
    case 11: return Visited(io, t, 3, 5);
  }
}

}  // namespace

std::string CharacterFileName(const std::string& prefix, bool current_layout) {
  return prefix + (current_layout ? "-C2.DAT" : "-C.DAT");
}

// Reads one item into the live tables in the file's stored form; lowering happens later, in
// UnscrambleAndCheckLoadedFiles.
void ReadCharacterItem(GameState& state, ItemReader& reader, int item, CharacterFileWords& words) {
  ItemsIn io{reader};
  Item(io, state, item, words);
}

void WriteCharacterItem(GameState& state, ItemWriter& writer, int item, CharacterFileWords& words) {
  ItemsOut io{writer};
  Item(io, state, item, words);
}

// The order matters: the check digits and the state sum are worked out on plain values before the
// raise, because the loader compares them after lowering.
Number SaveCharacterFile(Game& game, MemberDigits member_digits) {
  GameState& state = game.state;
  ScenarioTables& t = state.tables;
  CharacterFileWords words;
  // Every save draws a new key, so two saves of the same tables give different files.
  words.key = DrawScrambleKey(game.random());
  for (int r = 0; r < kCharacterCount; ++r) {
    // With kZero every record's check digits are cleared; with kCheckSum each gets MemberCheckSum
    // of its own plain fields.
    const int digits = member_digits == MemberDigits::kCheckSum ? MemberCheckSum(t, r) : 0;
    t.characters.Set(r, character_field::kMemberCheckDigits, digits);
  }
  // Computed before the raise, on the plain visited map and shop stock.
  const Number sum = StateCheckSum(t);
  ScrambleCharacterTables(t, words.key, ScrambleStep::kRaise);
  // The scenario identity, raised under the character key; on load it must lower back to the
  // scenario file's identity or the pair is rejected.
  words.identity = Raise(t.check_words[0], ScrambleOffset(Scrambled::kCharacterIdentityWord, words.key));
  words.state_sum = Raise(sum, ScrambleOffset(Scrambled::kStateCheckSumWord, words.key));
  ItemWriter writer(kCharacterFileLines);
  for (int item = 1; item <= kCharacterFileItems; ++item) WriteCharacterItem(state, writer, item, words);
  // Memory is plain again before the file is written, so a failed write leaves it plain.
  ScrambleCharacterTables(t, words.key, ScrambleStep::kLowerEvery);
  // Always the current-layout name, whatever layout was loaded.
  game.files().WriteText(CharacterFileName(state.scenario_prefix, true), writer.FileText());
  return words.key;
}

void CHWRT(Game& game) {
  using namespace saved_option;
  ScenarioTables& t = game.state.tables;
  try {
    t.shop_stock.At(0) = game.control(ca::kMessageWait);
    // Packs three single-digit options into one element, one per decimal digit: pictures 1, option
    // digit 0 and display mode 2 give 1 + 0 + 200 = 201, which ConvertLoadedData takes apart with
    // DigitField.
    t.party.Cell(kPartyElement) =
        Checked(static_cast<double>(game.control(ca::kMonsterPictures)) +
                10.0 * game.control(ca::kOptionDigit) + 100.0 * game.control(ca::kDisplayMode));
    Number& music_off = t.characters.Cell(kMusicOffRecord, kRecordField);
    Number& music_kind = t.characters.Cell(kMusicKindRecord, kRecordField);
    music_off = Checked(music_off + static_cast<double>(kRecordFieldScale) * game.control(ca::kMusicOff));
    music_kind = Checked(music_kind + static_cast<double>(kRecordFieldScale) * game.control(ca::kMusicKind));
    SaveCharacterFile(game);
    // Cleared after the save, as ConvertLoadedData clears it after unpacking.
    t.party.Cell(kPartyElement) = 0;
    music_off = static_cast<Number>(Mod(music_off, kRecordFieldScale));
    music_kind = static_cast<Number>(Mod(music_kind, kRecordFieldScale));
  } catch (const GameError&) {
    // The save's own trap: the program ends at once, without a message.
    throw ProgramExit{kExitSaveFailed};
  }
}

}  // namespace tavro
