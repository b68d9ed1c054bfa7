// The square events' fixture: a party on the labyrinth's test floor, a transcript of every
// text written, and the files a square reads.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../platform/solid_bmp.hpp"
#include "labyrinth/square_events.hpp"
#include "labyrinth_test.hpp"

namespace tavro::test {

class SquareEventTest : public LabyrinthTest {
 protected:
  // Starts the game and records every grid text as "row column colour text" and every plane
  // text as "@ x y mx my colour text".
  Game& StartEvent(const std::string& script = "") {
    std::filesystem::create_directories(ShotFolder());
    Game& g = Start(script);
    transcript_.clear();
    screen().SetTextListener([this](const std::string& line) { transcript_.push_back(line); });
    return g;
  }

  bool Wrote(int row, int column, int colour, const std::string& text) const {
    return HasLine(std::to_string(row) + " " + std::to_string(column) + " " +
                   std::to_string(colour) + " " + text);
  }
  bool WroteAnywhere(const std::string& text) const {
    for (const std::string& l : transcript_) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
  bool Drew(int x, int y, int colour, const std::string& text, int mx = 1) const {
    return HasLine("@ " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(mx) +
                   " 1 " + std::to_string(colour) + " " + text);
  }
  bool HasLine(const std::string& line) const {
    for (const std::string& l : transcript_) {
      if (l == line) return true;
    }
    return false;
  }

  platform::Random& random() { return run_->headless.random(); }
  std::int32_t& Gold(int record) { return tables().purse.At(record, purse::kGold); }
  Number& ItemField(int record, int slot) {
    return tables().characters.Cell(record, character_field::ItemSlot(slot).cell);
  }
  int Status(int record) { return tables().characters.Get(record, character_field::kStatus); }
  int HitPoints(int record) { return tables().characters.Get(record, character_field::kHitPoints); }

  // A text file in the game's folder, as cp932 lines ended by CR LF.
  void WriteTextFile(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(ShotFolder() / name, std::ios::binary);
    for (const std::string& line : lines) out << platform::ToCp932(line) << "\r\n";
  }
  // A 24-bit BMP of one colour (0xRRGGBB) in the game's folder.
  void WriteBmp(const std::string& name, int width, int height, std::uint32_t rgb) {
    std::ofstream(ShotFolder() / name, std::ios::binary) << platform::testing::SolidBmpBytes(width, height, rgb);
  }

  std::vector<std::string> transcript_;
};

}  // namespace tavro::test
