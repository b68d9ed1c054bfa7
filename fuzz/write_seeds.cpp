// fuzz-seeds DIR: each fuzz target's seeds, in DIR/TARGET (the target's name without
// "fuzz-"): the files of the scenarios that the load and the play targets hold, pictures and
// message files.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

#include "load_scenario.hpp"
#include "play_scenario.hpp"
#include "platform/cp932.hpp"
#include "solid_bmp.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz-seeds DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const auto write = [&dir](const std::string& target, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(dir / target);
    std::ofstream(dir / target / name, std::ios::binary) << bytes;
  };
  using tavro::fuzz::LoadFile;
  const auto& files = tavro::fuzz::LoadScenarioFiles();
  const std::string scenario = LoadFileName(LoadFile::kScenarioFile);
  const std::string characters = LoadFileName(LoadFile::kCharacterFile);
  const std::string floor = LoadFileName(LoadFile::kFloorFile);
  write("scenario-file", scenario, files.at(scenario));
  write("character-file", characters, files.at(characters));
  write("floor-file", floor, files.at(floor));
  const auto& play = tavro::fuzz::PlayScenarioFiles();
  const std::pair<LoadFile, const char*> play_targets[] = {{LoadFile::kScenarioFile, "play-scenario-file"},
                                                           {LoadFile::kCharacterFile, "play-character-file"},
                                                           {LoadFile::kFloorFile, "play-floor-file"}};
  for (const auto& [file, target] : play_targets) {
    const std::string name = LoadFileName(file, tavro::fuzz::kPlayPrefix);
    write(target, name, play.at(name));
  }
  // The item reader meets every kind of item in the first lines of a file: seeds of 4 KB keep
  // its inputs, and so each of its runs, short.
  for (const std::string& name : {characters, floor}) write("items", name, files.at(name).substr(0, 4096));

  using tavro::platform::testing::SolidBmpBytes;
  write("bmp", "solid-1x1.bmp", SolidBmpBytes(1, 1, 0x102030));
  write("bmp", "solid-5x3.bmp", SolidBmpBytes(5, 3, 0xFFFFFF));
  std::string lines;
  for (int row = 1; row <= 21; ++row) lines += "行" + std::to_string(row) + " MESSAGE\r\n";
  write("message-file", "message-21-lines.dat", tavro::platform::ToCp932(lines));
  write("message-file", "message-short.dat", tavro::platform::ToCp932("ひとこと\r\nLAST"));
  return 0;
}
