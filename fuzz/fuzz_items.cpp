// The data files' item reader on any text: items of each kind are read in turn until the
// reader raises its error (no data left, overflow, not a number).
#include <cstddef>
#include <cstdint>
#include <string>

#include "data_files/value_line.hpp"
#include "platform/error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte chooses the order of the kinds, so that each kind meets every place.
  const unsigned order = size > 0 ? data[0] : 0;
  auto reader = tavro::ItemReader::FromText(std::string(reinterpret_cast<const char*>(data), size));
  try {
    for (unsigned i = order;; ++i) {
      switch (i % 3) {
        case 0: reader.Text(); break;
        case 1: reader.Number(); break;
        default: reader.Whole(); break;
      }
    }
  } catch (const tavro::GameError&) {
  }
  return 0;
}
