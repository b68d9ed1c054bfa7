// The floor files' layout, one list of items for the reader and the writer.
#include "data_files/floor_file.hpp"

#include "data_files/item_io.hpp"
#include "data_files/scramble.hpp"
#include "platform/cp932.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// The four scans of the layers: each layer of slot 1 follows its partner of slot 0.
enum class Scan { kXDownYUp, kBothDown, kXUpYDown, kBothUp };

// Visits every square of one layer, with x in the outer loop and y in the inner one. The scan only
// picks the direction of each: with kXDownYUp, x runs from kGridSize - 1 down to 0 and y from 0
// up.
template <class Io>
void Layer(Io& io, MapCells& cells, int layer, Scan scan) {
  const bool x_down = scan == Scan::kXDownYUp || scan == Scan::kBothDown;
  const bool y_down = scan == Scan::kBothDown || scan == Scan::kXUpYDown;
  for (int i = 0; i < kGridSize; ++i) {
    const int x = x_down ? kGridSize - 1 - i : i;
    for (int j = 0; j < kGridSize; ++j) {
      const int y = y_down ? kGridSize - 1 - j : j;
      io.Value(cells.Cell(x, y, layer));
    }
  }
}

// Message positions are 1-based (1 to kFloorMessageBytes), while messages count from 0.
template <class Io>
void Messages(Io& io, FloorMessageCodes& messages, int first, int last) {
  for (int m = first; m <= last; ++m) {
    for (int p = 1; p <= kFloorMessageBytes; ++p) io.Value(messages.At(m, p));
  }
}

// The tables arrive by value, but every member is a reference or pointer, so reads land in the
// caller's tables. Items 1-7 hold layers 0-3, the header words, the settings and messages 0-4.
// Items 8-12 hold layers 4-7 and messages 5-9.
template <class Io>
void Item(Io& io, FloorFileTables f, int item) {
  switch (item) {
    case 1: return Layer(io, f.cells, 1, Scan::kXDownYUp);
    case 2:
      // The three header words in array order: key, identity, floor number.
      for (Number& word : f.words) io.Value(word);
      return;
    case 3: return Layer(io, f.cells, 2, Scan::kBothDown);
    case 4: return Messages(io, f.messages, 0, 4);
    case 5: return Layer(io, f.cells, 3, Scan::kXUpYDown);
    case 6:
      for (int i = 0; i < 4; ++i) io.Value(f.settings[i]);
      return;
    case 7: return Layer(io, f.cells, 0, Scan::kBothUp);
    case 8: return Layer(io, f.cells, 5, Scan::kXDownYUp);
    case 9: return Layer(io, f.cells, 6, Scan::kBothDown);
    case 10: return Layer(io, f.cells, 7, Scan::kXUpYDown);
    case 11: return Layer(io, f.cells, 4, Scan::kBothUp);
    case 12: return Messages(io, f.messages, 5, 9);
  }
}

}  // namespace

std::string FloorFileName(const std::string& prefix, int floor, bool current_layout) {
  return prefix + "-" + HexFileNumber(floor) + (current_layout ? "F2.DAT" : "F.DAT");
}

void ReadFloorItem(FloorFileTables floor, ItemReader& reader, int item) {
  ItemsIn io{reader};
  Item(io, floor, item);
}

void WriteFloorItem(FloorFileTables floor, ItemWriter& writer, int item) {
  ItemsOut io{writer};
  Item(io, floor, item);
}

// Works on copies, so the caller's plain tables are never raised and nothing needs lowering
// afterwards.
Number WriteFloorFile(Game& game, int floor, const MapCells& cells, const FloorSettings& settings,
                      const FloorMessageCodes& messages) {
  MapCells raised_cells = cells;
  FloorSettings raised_settings = settings;
  FloorMessageCodes raised_messages = messages;
  const Number key = DrawScrambleKey(game.random());
  ScrambleFloor({raised_cells, raised_settings.data(), raised_messages}, key, ScrambleStep::kRaise);
  // The key goes out in the clear. The scenario identity and the floor number are raised under the
  // floor key, so a floor file is tied to its scenario and its slot.
  std::array<Number, 3> words = {
      key,
      Raise(game.state.tables.check_words[0], ScrambleOffset(Scrambled::kFloorIdentityWord, key)),
      Raise(static_cast<Number>(floor), ScrambleOffset(Scrambled::kFloorNumberWord, key)),
  };
  ItemWriter writer(kFloorFileLines);
  FloorFileTables tables{raised_cells, raised_settings.data(), raised_messages, words};
  for (int item = 1; item <= kFloorFileItems; ++item) WriteFloorItem(tables, writer, item);
  // Always written under the current-layout name.
  game.files().WriteText(FloorFileName(game.state.scenario_prefix, floor, true), writer.FileText());
  return key;
}

// Each byte becomes its unsigned value, so a cp932 lead byte like 0x82 is stored as 130, not -126.
// A short input is padded with 0: "AB" gives 65, 66, then zeros. A longer one stops at
// kFloorMessageBytes.
void SetFloorMessageBytes(FloorMessageCodes& messages, int message, std::string_view bytes) {
  for (int p = 1; p <= kFloorMessageBytes; ++p) {
    const std::size_t i = static_cast<std::size_t>(p - 1);
    messages.At(message, p) = i < bytes.size() ? static_cast<Number>(static_cast<unsigned char>(bytes[i])) : 0;
  }
}

void SetFloorMessageText(FloorMessageCodes& messages, int message, const std::string& text) {
  // The text is cut to the byte limit before conversion, so SetFloorMessageBytes gets no more
  // bytes than fit.
  SetFloorMessageBytes(messages, message, platform::ToCp932(platform::Cp932Cut(text, kFloorMessageBytes)));
}

}  // namespace tavro
