// The files of the current folder: sequential text files in cp932 with CR LF.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::platform {

// How much of a file a reader takes: at most `lines` whole lines (the rest is left unread),
// and a file larger than `bytes` is refused with `too_large`.
struct ReadLimit {
  static constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();
  std::size_t lines = kAny;
  std::size_t bytes = kAny;
  int too_large = 0;
};

// Opens a regular file (links followed) for reading, without blocking on anything else: a
// name that leads to no regular file (a pipe, a device, a folder, a dangling link) raises 63
// as a missing file does; one that cannot be opened raises 72. The caller closes it.
int OpenRegularFile(const std::filesystem::path& path);
// The bytes of a regular file (OpenRegularFile); a failed read raises 72.
std::string ReadRegularFile(const std::filesystem::path& path, const ReadLimit& limit = {});

// Orders names as a folder tells them apart: regardless of ASCII case.
struct LessIgnoringAsciiCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

class Files {
 public:
  // Files held in memory: name -> bytes as a file holds them.
  using Held = std::map<std::string, std::string, LessIgnoringAsciiCase>;

  explicit Files(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const std::filesystem::path& Folder() const { return folder_; }

  // The path of a name in the folder; when the exact name is absent, a file whose name
  // differs only in case. Names are UTF-8. A name that starts with a drive, "X:\A\B", is
  // /A/B whatever the letter, each part matched in the same way.
  std::filesystem::path Resolve(const std::string& name) const;
  // A regular file (links followed) by that name.
  bool Exists(const std::string& name) const;
  // Exists, and this process may read it: decided without opening the file.
  bool Readable(const std::string& name) const;

  // A text file converted from cp932 to UTF-8, NUL bytes (padding) dropped, line ends kept.
  // A missing file raises 63 (see ReadRegularFile).
  std::string ReadText(const std::string& name, const ReadLimit& limit = {}) const;
  // Its lines, line ends (CR LF or LF) removed; a last line without its line end still counts.
  std::vector<std::string> ReadLines(const std::string& name, const ReadLimit& limit = {}) const;
  // Raw bytes of a file; a missing file raises 63.
  std::string ReadBytes(const std::string& name, const ReadLimit& limit = {}) const;

  // Writes a UTF-8 text, whose lines end in CR LF, as cp932: first to a temporary name in
  // the same folder, then renamed over the old file, so a failed save leaves the old file
  // whole. Raises 67 (disk full), 73 (write protected) or 72 (any other failure). The first
  // save of a file that succeeds removes the temporaries an interrupted save of it left;
  // later ones need not look again, since a failed save here removes its own.
  void WriteText(const std::string& name, std::string_view text) const;
  // The same from lines, each ended by CR LF.
  void WriteLines(const std::string& name, const std::vector<std::string>& lines) const;
  void Delete(const std::string& name) const;

  // From now on the files are held in memory, starting with `files`: reads, writes, deletes
  // and Exists or Readable use these alone and never touch the folder, with the same results
  // (limits, errors) as files on disk; Resolve still names the folder's path. The fuzz
  // targets run a whole load on each input so.
  void HoldInMemory(Held files = {});
  // The files held in memory: all of them, as written so far.
  const Held& HeldFiles() const { return *held_; }

  // For tests of the error traps: the next read (ReadLines, ReadText, ReadBytes) or write (WriteLines, WriteText)
  // of exactly this name raises the error number instead and touches no file; later ones
  // work again. Folder rights cannot stand in, since a run as root ignores them.
  enum class Access { kRead, kWrite };
  void FailNext(Access access, const std::string& name, int error_number) const;

 private:
  // Raises the error planned for this access of the name, once.
  void RaisePlannedFailure(Access access, const std::string& name) const;

  std::filesystem::path folder_;
  mutable std::optional<Held> held_;
  mutable std::map<std::pair<Access, std::string>, int> planned_failures_;
  // The files whose stale temporaries are gone.
  mutable std::set<std::filesystem::path> swept_;
};

// The line of a text that starts at `start`, without its line end (LF or CR LF); `next` is
// set to where the line after it starts (the text's size after the last line). Inline, and
// eight bytes at a time: data files have a hundred thousand lines of a few bytes each.
inline std::string_view LineAt(std::string_view text, std::size_t start, std::size_t& next) {
  constexpr std::uint64_t kByteOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  constexpr std::uint64_t kFeeds = 0x0A0A0A0A0A0A0A0A;
  constexpr int kBitsPerByte = 8;
  std::size_t end = start;
  for (; end + sizeof(std::uint64_t) <= text.size(); end += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + end, sizeof word);
    const std::uint64_t zeroed = word ^ kFeeds;  // a zero byte where a line feed stood
    // The lowest byte flagged here is the first zero byte (flags above it may be false).
    const std::uint64_t flags = (zeroed - kByteOnes) & ~zeroed & kHighBits;
    if (flags != 0) {
      end += static_cast<std::size_t>(std::countr_zero(flags) / kBitsPerByte);
      break;
    }
  }
  while (end < text.size() && text[end] != '\n') ++end;
  next = end < text.size() ? end + 1 : end;
  if (end > start && text[end - 1] == '\r') --end;
  return text.substr(start, end - start);
}

}  // namespace tavro::platform
