// The scenario file's layout, one list of items for the reader and the writer.
#include "data_files/scenario_file.hpp"

#include "data_files/item_io.hpp"
#include "data_files/scramble.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Items 1, 20, 28 and 44 store terms 0-12, 13-20, 21-32 and 33-92 in turn.
template <class Io>
void Terms(Io& io, GameState& s, int first, int last) {
  for (int i = first; i <= last; ++i) io.Text(s.terms[static_cast<std::size_t>(i)]);
}

// Two names per entry, written in turn, entry by entry.
template <class Io, class Names>
void NamePairs(Io& io, Names& names, int first, int last) {
  for (int i = first; i <= last; ++i) {
    io.Text(names.At(i, 0));
    io.Text(names.At(i, 1));
  }
}

template <class Io, class Names>
void Names1(Io& io, Names& names, int first, int last) {
  for (int i = first; i <= last; ++i) io.Text(names.At(i));
}

// Row-major: every chosen column of one row before the next row.
template <class Io, class Table>
void Cells(Io& io, Table& table, int row_first, int row_last, int col_first, int col_last) {
  for (int r = row_first; r <= row_last; ++r) {
    for (int c = col_first; c <= col_last; ++c) io.Value(table.Cell(r, c));
  }
}

template <class Io, class Record>
void Elements(Io& io, Record& record, int first, int last) {
  for (int i = first; i <= last; ++i) io.Value(record.Cell(i));
}

// The identity word is read into ScenarioIdentity and written from its raised copy.
template <class Io>
void Item(Io& io, GameState& s, int item, Number& identity_word) {
  ScenarioTables& t = s.tables;
  // Items 1-19 form the core that any layout holds; later items add columns and rows to the same
  // tables. For example, items 33 and 34 add item rows 121-360 and monster rows 120-359.
  switch (item) {
    case 1: return Terms(io, s, 0, 12);
    case 2: return Names1(io, t.spell_names, 1, 80);
    case 3: return Names1(io, t.race_names, 0, 7);
    case 4: return Names1(io, t.class_names, 0, 14);
    case 5: return Names1(io, t.trap_names, 0, 14);
    case 6: return NamePairs(io, t.item_names, 0, 120);
    case 7: return NamePairs(io, t.monster_names, 0, 119);
    case 8:
      // Per class: fields 0-17, then that class's factor parts in their file form.
      // ScrambleScenarioTables does not touch the parts.
      for (int k = 0; k < kClassCount; ++k) {
        for (int f = 0; f <= 17; ++f) io.Value(t.classes.Cell(k, f));
        for (Number& part : t.class_exp_factor_parts[static_cast<std::size_t>(k)]) io.Value(part);
      }
      return;
    case 9: return Cells(io, t.races, 0, 7, 0, 10);
    case 10: return Elements(io, t.settings, 0, 73);
    case 11: return Cells(io, t.floor_encounters, 0, 14, 0, 6);
    case 12: return Cells(io, t.chest_traps, 0, 14, 0, 1);
    case 13: return Cells(io, t.spells, 0, 80, 0, 5);
    case 14:
      io.Value(identity_word);
      // The PinWords, stored as they are in memory; SaveScenarioFile raises them in place before
      // the write.
      io.Value(t.check_words[1]);
      io.Value(t.check_words[2]);
      return;
    case 15: return Cells(io, t.treasure_ranks, 0, 29, 0, 11);
    case 16: return Cells(io, t.floor_access_rules, 0, 14, 0, 1);
    case 17: return Cells(io, t.items, 0, 120, 0, 15);
    case 18: return Cells(io, t.monsters, 0, 119, 0, 19);
    case 19: return Elements(io, t.initial_shop_stock, 0, 120);
    case 20: return Terms(io, s, 13, 20);
    case 21: return Cells(io, t.monsters, 0, 119, 20, 20);
    case 22: return Cells(io, t.items, 0, 120, 16, 16);
    case 23: return Cells(io, t.monsters, 0, 119, 21, 23);
    case 24: return Cells(io, t.items, 0, 120, 17, 19);
    case 25: return Cells(io, t.items, 0, 120, 20, 25);
    case 26: return Cells(io, t.monsters, 0, 119, 24, 25);
    case 27:
      for (std::string& name : s.names.ability_names) io.Text(name);
      return;
    case 28: return Terms(io, s, 21, 32);
    case 29: return Cells(io, t.items, 0, 120, 26, 26);
    case 30: return Elements(io, t.settings, 74, 99);
    case 31: return Cells(io, t.items, 0, 120, 27, 30);
    case 32: return Cells(io, t.monsters, 0, 119, 26, 30);
    case 33: return Cells(io, t.items, 121, 360, 0, 30);
    case 34: return Cells(io, t.monsters, 120, 359, 0, 30);
    case 35: return Cells(io, t.classes, 0, 14, 18, 20);
    case 36: return Cells(io, t.spells, 81, 100, 0, 5);
    case 37: return Cells(io, t.races, 0, 7, 11, 12);
    case 38: return Elements(io, t.initial_shop_stock, 121, 360);
    case 39: return Cells(io, t.floor_encounters, 15, 29, 0, 6);
    case 40: return Cells(io, t.floor_access_rules, 15, 29, 0, 1);
    case 41: return Names1(io, t.spell_names, 81, 100);
    case 42: return NamePairs(io, t.item_names, 121, 360);
    case 43: return NamePairs(io, t.monster_names, 120, 359);
    case 44: return Terms(io, s, 33, 92);
  }
}

}  // namespace

std::string ScenarioFileName(const std::string& prefix, bool current_layout) {
  return prefix + (current_layout ? "-S2.DAT" : "-S.DAT");
}

// The identity is read straight into check_words[0] still raised, and
// UnscrambleAndCheckLoadedFiles lowers it.
void ReadScenarioItem(GameState& state, ItemReader& reader, int item) {
  ItemsIn io{reader};
  Item(io, state, item, state.tables.check_words[0]);
}

// identity_word is passed separately, so the raised identity reaches the file while check_words[0]
// in memory stays plain.
void WriteScenarioItem(GameState& state, ItemWriter& writer, int item, Number identity_word) {
  ItemsOut io{writer};
  Item(io, state, item, identity_word);
}

void SaveScenarioFile(Game& game) {
  GameState& state = game.state;
  ScenarioTables& t = state.tables;
  const Number key = DrawScrambleKey(game.random());
  // The key sits in element 0. ApplyRecord raises SystemSettings only from element 1, so the key
  // is stored in the clear and the loader can read it back.
  t.settings.Cell(0) = key;
  FormPinWords(t, state.scenario_pin);
  // Called before the tables are raised; the parts come out already raised under the key and keep
  // that form after the save.
  FormClassExpFactorParts(t, key);
  // Each PinWord gets its own offset, with index w under the scenario check-word table.
  for (int w = 1; w <= 2; ++w) {
    t.check_words[static_cast<std::size_t>(w)] = Raise(
        t.check_words[static_cast<std::size_t>(w)], ScrambleOffset(Scrambled::kScenarioCheckWords, key, w));
  }
  ScrambleScenarioTables(t, key, ScrambleStep::kRaise);
  // The identity is raised into a local only; check_words[0] itself is never changed.
  const Number identity_word =
      Raise(t.check_words[0], ScrambleOffset(Scrambled::kScenarioCheckWords, key, 0));

  ItemWriter writer(kScenarioFileLines);
  for (int item = 1; item <= kScenarioFileItems; ++item) {
    WriteScenarioItem(state, writer, item, identity_word);
  }
  // Memory is plain again before the file is written, so a failed write leaves it plain.
  for (int w = 1; w <= 2; ++w) {
    t.check_words[static_cast<std::size_t>(w)] =
        Lower(t.check_words[static_cast<std::size_t>(w)],
              ScrambleOffset(Scrambled::kScenarioCheckWords, key, w), ZeroRule::kLowerAlways);
  }
  ScrambleScenarioTables(t, key, ScrambleStep::kLowerEvery);
  game.files().WriteText(ScenarioFileName(state.scenario_prefix, true), writer.FileText());
}

}  // namespace tavro
