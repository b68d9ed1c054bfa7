// The maker's floor files: a floor saved and read back, its messages as bytes, both file names,
// and files that do not belong to the floor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data_files/floor_file.hpp"
#include "data_files/value_line.hpp"
#include "maker_fixture.hpp"
#include "places/maker_floor_file.hpp"
#include "platform/cp932.hpp"
#include "platform/error.hpp"

namespace tavro {
namespace {

struct FloorRun : test::MakerRun {
  FloorRun() {
    game->state.scenario_prefix = "F";
    tables().check_words[0] = 123456;  // ScenarioIdentity
  }
  // A busy floor: both feature slots, walls, room states and settings.
  void FillFloor() {
    MapCells& cells = tables().map_cells;
    for (int x = 0; x < kGridSize; ++x) {
      for (int y = 0; y < kGridSize; ++y) {
        for (int layer = 0; layer < kLayerCount; ++layer) {
          cells.Cell(x, y, layer) = static_cast<Number>((x * 31 + y * 17 + layer * 7) % 2000);
        }
      }
    }
    tables().floor_settings = {1, 2, 1, 6};
  }
  void Save(int floor) {
    game->state.editor[ep::kArgument] = static_cast<Number>(floor);
    SaveFloorFile(*game);
  }
  bool Read(int floor) {
    game->state.maker.edit_floor = floor;
    return ReadFloorFile(*game);
  }
  std::string& Message(int m) { return game->state.maker.floor_messages[static_cast<std::size_t>(m)]; }
};

TEST(MakerFloorFile, ASavedFloorReadsBackElementForElementWhateverItsKey) {
  FloorRun run;
  run.FillFloor();
  const std::string ten = "0123456789";
  const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
  // A double-byte character over bytes 28 and 29 leaves its first byte.
  const std::string straddling = std::string(27, 'x') + platform::ToCp932("あ");
  for (std::string& message : run.game->state.maker.floor_messages) message = "";
  run.Message(0) = ten;
  run.Message(4) = thirty;
  run.Message(9) = straddling;
  const MapCells cells = run.tables().map_cells;
  run.Save(12);
  EXPECT_TRUE(run.Exists("F-CF2.DAT"));
  EXPECT_EQ(run.game->state.editor[ep::kFileStage], 2);
  // The working floor stays plain after the save.
  EXPECT_EQ(run.tables().map_cells.cells, cells.cells);
  const Number first_key = run.game->state.maker.floor_key;
  run.tables().map_cells = {};
  run.tables().floor_settings = {};
  ASSERT_TRUE(run.Read(12));
  EXPECT_EQ(run.tables().map_cells.cells, cells.cells);
  EXPECT_EQ(run.tables().floor_settings, (FloorSettings{1, 2, 1, 6}));
  EXPECT_EQ(run.game->state.maker.editor_file_attempt, 99);
  // Every message comes back as 28 bytes: the bytes it had, then 0.
  EXPECT_EQ(run.Message(0), ten + std::string(18, '\0'));
  EXPECT_EQ(run.Message(4), thirty.substr(0, 28));
  EXPECT_EQ(run.Message(9), straddling.substr(0, 28));
  EXPECT_EQ(static_cast<unsigned char>(run.Message(9)[27]), 0x82);
  EXPECT_EQ(run.Message(1), std::string(28, '\0'));
  EXPECT_EQ(run.tables().floor_messages.At(0, 11), 0);
  // Saved again, the same codes; under a key of its own.
  const FloorMessageCodes codes = run.tables().floor_messages;
  run.Save(12);
  EXPECT_NE(run.game->state.maker.floor_key, first_key);
  EXPECT_EQ(run.tables().floor_messages.codes, codes.codes);
  ASSERT_TRUE(run.Read(12));
  EXPECT_EQ(run.Message(0), ten + std::string(18, '\0'));
}

TEST(MakerFloorFile, APreviousLayoutFileIsReadWhenTheCurrentOneIsMissing) {
  FloorRun run;
  run.FillFloor();
  for (std::string& message : run.game->state.maker.floor_messages) message = "M";
  const MapCells cells = run.tables().map_cells;
  run.Save(3);
  // The previous layout: items 1-7 only, under "F.DAT".
  std::vector<std::string> lines = run.Lines("F-3F2.DAT");
  lines.resize(4 * 400 + 3 + 5 * 28 + 4);  // layers 1, 2, 3 and 0, the words, messages 0-4, settings
  run.game->files().WriteLines("F-3F.DAT", lines);
  std::filesystem::remove(run.folder / "F-3F2.DAT");
  run.tables().map_cells = {};
  ASSERT_TRUE(run.Read(3));
  EXPECT_EQ(run.game->state.maker.editor_file_attempt, 2);
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      for (int layer = 0; layer < 4; ++layer) ASSERT_EQ(run.tables().map_cells.Cell(x, y, layer), cells.Cell(x, y, layer));
      for (int layer = 4; layer < kLayerCount; ++layer) ASSERT_EQ(run.tables().map_cells.Cell(x, y, layer), 0);
    }
  }
  EXPECT_EQ(run.Message(4), "M" + std::string(27, '\0'));
  EXPECT_EQ(run.Message(5), std::string(28, '\0'));
  // Its next save writes the current layout.
  run.Save(3);
  EXPECT_TRUE(run.Exists("F-3F2.DAT"));
  ASSERT_TRUE(run.Read(3));
  EXPECT_EQ(run.game->state.maker.editor_file_attempt, 99);
  // Without either name the maker's trap takes the missing file.
  run.game->state.maker.edit_floor = 4;
  try {
    ReadFloorFile(*run.game);
    ADD_FAILURE() << "no error";
  } catch (const GameError& error) {
    EXPECT_EQ(error.number(), err::kFileNotFound);
    EXPECT_EQ(run.game->state.maker.editor_file_attempt, 2);
  }
}

TEST(MakerFloorFile, AFileThatIsNotThisFloorsLeavesTheWorkingFloorAsItWas) {
  const struct {
    const char* what;
    std::function<void(FloorRun&)> spoil;
  } cases[] = {
      {"another floor's file", [](FloorRun& run) {
         std::filesystem::copy_file(run.folder / "F-2F2.DAT", run.folder / "F-1F2.DAT",
                                    std::filesystem::copy_options::overwrite_existing);
       }},
      {"another scenario's file", [](FloorRun& run) { run.tables().check_words[0] = 654321; }},
      {"a number that is no number", [](FloorRun& run) {
         std::vector<std::string> lines = run.Lines("F-1F2.DAT");
         lines[10] = "abc";
         run.game->files().WriteLines("F-1F2.DAT", lines);
       }},
      {"a message code beyond a byte", [](FloorRun& run) {
         // Message 0, position 1 (item 4, after layers 1 and 2 and the three words) stored
         // 256 above its own value: it lowers to a code of 256 or more.
         std::vector<std::string> lines = run.Lines("F-1F2.DAT");
         const std::size_t line = 400 + 3 + 400;
         lines[line] = NumberText(std::stof(lines[line]) + 256);
         run.game->files().WriteLines("F-1F2.DAT", lines);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FloorRun run;
    run.FillFloor();
    run.Save(2);
    run.Save(1);
    c.spoil(run);
    MapCells held;
    held.Cell(3, 4, 5) = 77;
    run.tables().map_cells = held;
    run.Message(0) = "KEPT";
    EXPECT_FALSE(run.Read(1));
    EXPECT_TRUE(run.Wrote(29, 15, "  ＤＡＴＡが違います  "));
    EXPECT_EQ(run.tables().map_cells.cells, held.cells);
    EXPECT_EQ(run.Message(0), "KEPT");
  }
}

}  // namespace
}  // namespace tavro
