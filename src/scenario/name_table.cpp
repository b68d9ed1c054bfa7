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
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == 0) {
      bytes[i] = ' ';
    } else if (platform::IsLeadByte(b)) {
      // A message cut after 28 bytes can end in the first half of a character.
      if (i + 1 < bytes.size() && platform::IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
        ++i;
      } else {
        bytes[i] = ' ';
      }
    }
  }
  return platform::FromCp932(bytes);
}

}  // namespace tavro
