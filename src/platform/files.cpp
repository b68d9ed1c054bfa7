// The folder's sequential text files: case-tolerant names, cp932 with CR LF, whole-file saves.
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

#include "platform/cp932.hpp"
#include "platform/error.hpp"

namespace tavro::platform {
namespace {

namespace fs = std::filesystem;

// How much more a read asks for when a file gives no size.
constexpr std::size_t kReadStep = 64 * 1024;
// The most a read asks for at once when the reader needs only so many lines: a reader that
// takes a few thousand lines never holds more of a huge file than this.
constexpr std::size_t kCountedReadStep = 1024 * 1024;
// Digits of the number in a save's temporary name.
constexpr std::size_t kTemporaryDigits = 6;

// Closes a descriptor on every way out.
struct Descriptor {
  explicit Descriptor(int opened) : fd(opened) {}
  ~Descriptor() { ::close(fd); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd;
};

// ".NAME.NNNNNN.tmp": where a save of NAME is written before it takes NAME's place.
std::string TemporaryName(const std::string& name, unsigned number) {
  return "." + name + "." + std::to_string(number % 1000000) + ".tmp";
}

// A name that TemporaryName gives for `name`.
bool IsTemporaryOf(std::string_view entry, std::string_view name) {
  constexpr std::string_view kEnd = ".tmp";
  if (entry.size() < name.size() + 3 + kEnd.size() || entry[0] != '.' || entry.substr(1, name.size()) != name) {
    return false;
  }
  entry.remove_prefix(1 + name.size());
  if (entry[0] != '.' || !entry.ends_with(kEnd)) return false;
  const std::string_view digits = entry.substr(1, entry.size() - 1 - kEnd.size());
  return !digits.empty() && digits.size() <= kTemporaryDigits &&
         std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Removes the regular files a save of `name` that was stopped halfway left in the folder.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (IsTemporaryOf(it->path().filename().string(), name) &&
        it->symlink_status(kind).type() == fs::file_type::regular) {
      ::unlink(it->path().c_str());
    }
  }
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

int WriteErrorNumber(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return err::kDiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return err::kWriteProtected;
    default:
      return err::kDriveNotReady;
  }
}

// Writes all bytes to a descriptor; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// `parent` / `wanted`, or an entry of `parent` whose name differs from `wanted` only in case.
fs::path ResolvePart(const fs::path& parent, const std::string& wanted) {
  fs::path path = parent / wanted;
  std::error_code ec;
  if (fs::exists(fs::symlink_status(path, ec))) return path;
  // Scenario files are named in upper case on a case-blind system; a copy may come in any case.
  for (fs::directory_iterator it(parent.empty() ? fs::path(".") : parent, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (SameIgnoringAsciiCase(it->path().filename().string(), wanted)) return it->path();
  }
  return path;
}

// A name that starts with a drive ("D:\RPGBGM\3-CITY.MID"), as the music folders are named.
bool NamesDrive(const std::string& name) {
  const char d = name.size() >= 3 ? name[0] : '\0';
  return ((d >= 'A' && d <= 'Z') || (d >= 'a' && d <= 'z')) && name[1] == ':' && name[2] == '\\';
}

}  // namespace

bool LessIgnoringAsciiCase::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(AsciiUpper(x)) < static_cast<unsigned char>(AsciiUpper(y));
  });
}

fs::path Files::Resolve(const std::string& name) const {
  if (!NamesDrive(name)) {
    const fs::path path = folder_ / name;
    return ResolvePart(path.parent_path(), path.filename().string());
  }
  // There are no drives here: every drive stands for the root of the file system, and each
  // part between the "\" is matched regardless of case.
  fs::path path = "/";
  std::size_t start = 3;
  while (start <= name.size()) {
    std::size_t end = name.find('\\', start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (!part.empty()) path = ResolvePart(path, part);
    start = end + 1;
  }
  return path;
}

void Files::HoldInMemory(Held files) { held_ = std::move(files); }

bool Files::Exists(const std::string& name) const {
  if (held_) return held_->contains(name);
  std::error_code ec;
  return fs::is_regular_file(Resolve(name), ec);
}

void Files::FailNext(Access access, const std::string& name, int error_number) const {
  planned_failures_[{access, name}] = error_number;
}

void Files::RaisePlannedFailure(Access access, const std::string& name) const {
  const auto planned = planned_failures_.find({access, name});
  if (planned == planned_failures_.end()) return;
  const int error_number = planned->second;
  planned_failures_.erase(planned);
  throw GameError(error_number);
}

bool Files::Readable(const std::string& name) const {
  if (held_) return held_->contains(name);
  const fs::path path = Resolve(name);
  std::error_code ec;
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), R_OK) == 0;
}

namespace {

// The line feeds of a text, eight bytes at a time: a data file's lines are counted as it is
// read, and it is all short lines.
std::size_t CountLineFeeds(std::string_view text) {
  constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;
  constexpr std::uint64_t kFeeds = 0x0A0A0A0A0A0A0A0A;
  constexpr std::uint64_t kByteOnes = 0x0101010101010101;
  constexpr int kTopByte = 56;
  constexpr int kHighBit = 7;
  std::size_t count = 0;
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    const std::uint64_t zeroed = word ^ kFeeds;  // a zero byte where a line feed stood
    // The high bit of each byte that is zero, and nothing else: the low seven bits added to
    // 0x7F never carry into the next byte.
    const std::uint64_t feeds = ~(((zeroed & kLowBits) + kLowBits) | zeroed | kLowBits);
    // One 1 per line feed in the low bit of its byte; the product sums them in the top byte.
    count += ((feeds >> kHighBit) * kByteOnes) >> kTopByte;
  }
  for (; at < text.size(); ++at) count += text[at] == '\n' ? 1 : 0;
  return count;
}

// Counts the line feeds of bytes[from, to) on top of the `lines` counted before them. When
// they make up `limit`, cuts `bytes` after the line feed that does and returns true. Most
// reads hold fewer lines than the limit: counted at once, and only the read that reaches the
// last line is walked to find where it ends.
bool CutAfterLines(std::string& bytes, std::size_t from, std::size_t to, std::size_t& lines, std::size_t limit) {
  const std::size_t found = CountLineFeeds(std::string_view(bytes).substr(from, to - from));
  if (lines + found < limit) {
    lines += found;
    return false;
  }
  for (std::size_t at = from;; ++at) {
    if (bytes[at] == '\n' && ++lines == limit) {
      bytes.resize(at + 1);
      return true;
    }
  }
}

// OpenRegularFile, keeping what fstat told of the file.
int OpenRegular(const fs::path& path, struct stat& info) {
  // Non-blocking, so that a pipe does not wait for a writer before its kind is known.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A name that leads to no regular file is a missing file; one that cannot be opened is not.
    const bool regular = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    throw GameError(regular ? err::kDriveNotReady : err::kFileNotFound);
  }
  const bool known = ::fstat(fd, &info) == 0;
  if (!known || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw GameError(known ? err::kFileNotFound : err::kDriveNotReady);
  }
  return fd;
}

}  // namespace

int OpenRegularFile(const fs::path& path) {
  struct stat info {};
  return OpenRegular(path, info);
}

std::string ReadRegularFile(const fs::path& path, const ReadLimit& limit) {
  struct stat info {};
  const Descriptor file(OpenRegular(path, info));
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > limit.bytes) throw GameError(limit.too_large);
  const bool counting = limit.lines != ReadLimit::kAny;
  // A file comes in one read of the size it gives (in steps when its lines are counted); one
  // that gives 0 is read to its end.
  std::string bytes;
  std::size_t done = 0;
  std::size_t lines = 0;
  while (size == 0 || done < size) {
    if (done == bytes.size()) {
      std::size_t step = done < size ? size - done : kReadStep;
      if (counting) step = std::min(step, kCountedReadStep);
      bytes.resize(done + step);
    }
    const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw GameError(err::kDriveNotReady);
    if (n == 0) break;
    const std::size_t end = done + static_cast<std::size_t>(n);
    if (counting && CutAfterLines(bytes, done, end, lines, limit.lines)) return bytes;
    done = end;
    if (done > limit.bytes) throw GameError(limit.too_large);
  }
  bytes.resize(done);
  return bytes;
}

std::string Files::ReadBytes(const std::string& name, const ReadLimit& limit) const {
  RaisePlannedFailure(Access::kRead, name);
  if (!held_) return ReadRegularFile(Resolve(name), limit);
  const auto held = held_->find(name);
  if (held == held_->end()) throw GameError(err::kFileNotFound);
  if (held->second.size() > limit.bytes) throw GameError(limit.too_large);
  std::string bytes = held->second;
  std::size_t lines = 0;
  if (limit.lines != ReadLimit::kAny) CutAfterLines(bytes, 0, bytes.size(), lines, limit.lines);
  return bytes;
}

std::string Files::ReadText(const std::string& name, const ReadLimit& limit) const {
  std::string text = ReadBytes(name, limit);
  if (text.find('\0') != std::string::npos) std::erase(text, '\0');
  // CR and LF never stand inside a cp932 character, so a whole file converts at once.
  if (!IsAscii(text)) text = FromCp932(text);
  return text;
}

std::vector<std::string> Files::ReadLines(const std::string& name, const ReadLimit& limit) const {
  const std::string text = ReadText(name, limit);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) lines.emplace_back(LineAt(text, start, start));
  return lines;
}

void Files::WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) text.append(line).append("\r\n");
  WriteText(name, text);
}

void Files::WriteText(const std::string& name, std::string_view text) const {
  RaisePlannedFailure(Access::kWrite, name);
  std::string converted;
  if (!IsAscii(text)) {
    converted = ToCp932(text);
    text = converted;
  }
  if (held_) {
    (*held_)[name] = text;
    return;
  }

  fs::path target = Resolve(name);
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  static std::random_device entropy;
  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = folder / TemporaryName(target.filename().string(), entropy());
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw GameError(WriteErrorNumber(errno));

  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    throw GameError(WriteErrorNumber(error));
  }
  if (swept_.insert(target).second) RemoveStaleTemporaries(folder, target.filename().string());
}

void Files::Delete(const std::string& name) const {
  if (held_) {
    if (held_->erase(name) == 0) throw GameError(err::kFileNotFound);
    return;
  }
  fs::path path = Resolve(name);
  if (::unlink(path.c_str()) != 0) {
    throw GameError(errno == ENOENT ? err::kFileNotFound : WriteErrorNumber(errno));
  }
}

}  // namespace tavro::platform
