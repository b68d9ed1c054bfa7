// The maker's floor files: ReadFloorFile and SaveFloorFile.
#include "places/maker_floor_file.hpp"

#include <array>
#include <string>
#include <utility>

#include "data_files/floor_file.hpp"
#include "data_files/scramble.hpp"
#include "data_files/value_line.hpp"
#include "places/maker_load.hpp"
#include "platform/error.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kLastByteCode = 255;
constexpr int kOneSecond = 100;

// A floor file's contents, read and lowered apart from the working floor, which takes them
// only once they prove to be this floor's.
struct ReadFloor {
  MapCells cells;
  FloorSettings settings{};
  FloorMessageCodes messages;
  std::array<Number, 3> words{};  // key, identity word, floor-number word
  FloorFileTables Tables() { return {cells, settings.data(), messages, words}; }
};

// Items 1-7, and 8-12 from a current-layout file; a file that ends early stops the reading
// there (the maker's recovery point at the floor file's end) and leaves the rest 0.
void ReadItems(ReadFloor& floor, std::string text, bool current_layout) {
  ItemReader reader = ItemReader::FromText(std::move(text));
  const int last = current_layout ? kFloorFileItems : kOldFloorFileItems;
  try {
    for (int item = 1; item <= last; ++item) ReadFloorItem(floor.Tables(), reader, item);
  } catch (const GameError& error) {
    if (error.number() != err::kReadPastEnd) throw;
  }
}

// DescrambleFloorMap: the layers, settings and codes lowered with the file's key (layers 0-3
// and the settings always, the rest unless 0), and the two check words.
void Descramble(ReadFloor& floor) {
  const Number key = floor.words[0];
  floor.words[1] = Lower(floor.words[1], ScrambleOffset(Scrambled::kFloorIdentityWord, key), ZeroRule::kLowerAlways);
  floor.words[2] = Lower(floor.words[2], ScrambleOffset(Scrambled::kFloorNumberWord, key), ZeroRule::kLowerAlways);
  ScrambleFloor({floor.cells, floor.settings.data(), floor.messages}, key, ScrambleStep::kLowerByRule);
}

// Every code is a byte: a whole number 0-255.
bool CodesAreBytes(const FloorMessageCodes& messages) {
  for (int m = 0; m < kFloorMessageCount; ++m) {
    for (int p = 1; p <= kFloorMessageBytes; ++p) {
      const Number code = messages.At(m, p);
      if (code < 0 || code > kLastByteCode || code != Int(code)) return false;
    }
  }
  return true;
}

bool ShowFloorMismatch(Game& game) {
  game.screen().Locate(29, 15);
  game.screen().Print("  ＤＡＴＡが違います  ");
  game.clock().Sleep(kOneSecond);
  return false;
}

}  // namespace

bool ReadFloorFile(Game& game) {
  GameState& state = game.state;
  MakerState& maker = state.maker;
  const int floor = maker.edit_floor;
  maker.editor_file_attempt = file_attempt::kCurrentFloorName;
  state.editor[ep::kFileStage] = file_step::kReadingFloorFile;
  maker.file_name = FloorFileName(state.scenario_prefix, floor, true);
  std::string text;
  try {
    text = game.files().ReadText(maker.file_name, DataFileLimit(kFloorFileLines));
  } catch (const GameError& error) {
    if (error.number() != err::kFileNotFound) throw;
    // The maker's recovery point for a floor without its current-layout file: the previous
    // name. When that is missing too, the error goes on to the maker's trap.
    maker.editor_file_attempt = file_attempt::kPreviousFloorName;
    maker.file_name = FloorFileName(state.scenario_prefix, floor, false);
    text = game.files().ReadText(maker.file_name, DataFileLimit(kFloorFileLines));
  }
  ReadFloor read;
  try {
    ReadItems(read, std::move(text), maker.editor_file_attempt == file_attempt::kCurrentFloorName);
    Descramble(read);
  } catch (const GameError& error) {
    if (FileServiceError(error.number())) throw;
    return ShowFloorMismatch(game);
  }
  if (!CodesAreBytes(read.messages)) return ShowFloorMismatch(game);
  if (read.words[1] != state.tables.check_words[0] || read.words[2] != static_cast<Number>(floor)) {
    return ShowFloorMismatch(game);
  }
  state.tables.map_cells = read.cells;
  state.tables.floor_settings = read.settings;
  state.tables.floor_messages = read.messages;
  for (int m = 0; m < kFloorMessageCount; ++m) {
    std::string& text = maker.floor_messages[static_cast<std::size_t>(m)];
    text.clear();
    for (int p = 1; p <= kFloorMessageBytes; ++p) {
      text.push_back(static_cast<char>(static_cast<unsigned char>(ToInteger(read.messages.At(m, p)))));
    }
  }
  maker.floor_key = read.words[0];
  return true;
}

void SaveFloorFile(Game& game) {
  GameState& state = game.state;
  ScenarioTables& t = state.tables;
  state.editor[ep::kFileStage] = file_step::kWritingFloorFile;
  const int floor = ToInteger(state.editor[ep::kArgument]);
  for (int m = 0; m < kFloorMessageCount; ++m) {
    SetFloorMessageBytes(t.floor_messages, m, state.maker.floor_messages[static_cast<std::size_t>(m)]);
  }
  state.maker.file_name = FloorFileName(state.scenario_prefix, floor, true);
  state.maker.floor_key = WriteFloorFile(game, floor, t.map_cells, t.floor_settings, t.floor_messages);
  // The floor store of play no longer holds this floor as its file does.
  game.control(ca::kFloorsCurrent) = 0;
}

}  // namespace tavro
