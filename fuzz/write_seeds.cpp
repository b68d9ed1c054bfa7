// fuzz-seeds DIR: the seeds that the scenario's files do not give: pictures and message files.
#include <fstream>
#include <iostream>
#include <string>

#include "platform/cp932.hpp"
#include "solid_bmp.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz-seeds DIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  const auto write = [&dir](const std::string& name, const std::string& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
  };
  using tavro::platform::testing::SolidBmpBytes;
  write("solid-1x1.bmp", SolidBmpBytes(1, 1, 0x102030));
  write("solid-5x3.bmp", SolidBmpBytes(5, 3, 0xFFFFFF));
  std::string lines;
  for (int row = 1; row <= 21; ++row) lines += "行" + std::to_string(row) + " MESSAGE\r\n";
  write("message-21-lines.dat", tavro::platform::ToCp932(lines));
  write("message-short.dat", tavro::platform::ToCp932("ひとこと\r\nLAST"));
  return 0;
}
