// The files of the current folder: sequential text files in cp932 with CR LF.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::platform {

class Files {
 public:
  explicit Files(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const std::filesystem::path& Folder() const { return folder_; }

  // The path of a name in the folder; when the exact name is absent, a file whose name
  // differs only in case. Names are UTF-8.
  std::filesystem::path Resolve(const std::string& name) const;
  bool Exists(const std::string& name) const;

  // A text file converted from cp932 to UTF-8, NUL bytes (padding) dropped, line ends kept.
  // A missing file raises 63.
  std::string ReadText(const std::string& name) const;
  // Its lines, line ends (CR LF or LF) removed; a last line without its line end still counts.
  std::vector<std::string> ReadLines(const std::string& name) const;
  // Raw bytes of a file (pictures); a missing file raises 63.
  std::string ReadBytes(const std::string& name) const;

  // Writes a UTF-8 text, whose lines end in CR LF, as cp932: first to a temporary name in
  // the same folder, then renamed over the old file, so a failed save leaves the old file
  // whole. Raises 67 (disk full), 73 (write protected) or 72 (any other failure).
  void WriteText(const std::string& name, std::string_view text) const;
  // The same from lines, each ended by CR LF.
  void WriteLines(const std::string& name, const std::vector<std::string>& lines) const;
  void Delete(const std::string& name) const;

 private:
  std::filesystem::path folder_;
};

// The line of a text that starts at `start`, without its line end (LF or CR LF); `next` is
// set to where the line after it starts (the text's size after the last line). Inline and a
// plain loop: data files have a hundred thousand lines of a few bytes each.
inline std::string_view LineAt(std::string_view text, std::size_t start, std::size_t& next) {
  std::size_t end = start;
  while (end < text.size() && text[end] != '\n') ++end;
  next = end < text.size() ? end + 1 : end;
  if (end > start && text[end - 1] == '\r') --end;
  return text.substr(start, end - start);
}

}  // namespace tavro::platform
