// Cutting and padding names by cp932 bytes.
#include "scenario/name_table.hpp"

#include "platform/cp932.hpp"

namespace tavro {

std::string CutName(std::string_view text, int bytes) { return platform::Cp932Cut(text, bytes); }

std::string PadName(std::string_view text, int bytes) {
  std::string name = CutName(text, bytes);
  // A cut that dropped a lone lead byte leaves one byte to fill.
  const int length = platform::Cp932Length(name);
  if (length < bytes) name.append(static_cast<std::size_t>(bytes - length), ' ');
  return name;
}

std::string ShownFloorMessage(std::string bytes) {
  for (char& c : bytes) {
    if (c == '\0') c = ' ';
  }
  return platform::FromCp932(bytes);
}

}  // namespace tavro
