// One list of a data file's items serves its reader and its writer: these adaptors read each
// element into its table, or write it from there.
#pragma once

#include <cstdint>
#include <string>

#include "data_files/value_line.hpp"

namespace tavro {

struct ItemsIn {
  ItemReader& reader;
  void Text(std::string& s) { s = reader.Text(); }
  void Value(Number& n) { n = reader.Number(); }
  void Whole(std::int32_t& n) { n = reader.Whole(); }
};

struct ItemsOut {
  ItemWriter& writer;
  void Text(const std::string& s) { writer.Text(s); }
  void Value(Number n) { writer.Number(n); }
  void Whole(std::int32_t n) { writer.Whole(n); }
};

}  // namespace tavro
