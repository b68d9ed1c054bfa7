// The folder's sequential text files: case-tolerant names, cp932 with CR LF, whole-file saves.
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/cp932.hpp"
#include "platform/error.hpp"

namespace tavro::platform {
namespace {

namespace fs = std::filesystem;

// How much more a read asks for when a file turns out longer than it said.
constexpr std::size_t kReadStep = 64 * 1024;

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char ca = a[i], cb = b[i];
    if (ca >= 'a' && ca <= 'z') ca = static_cast<char>(ca - 'a' + 'A');
    if (cb >= 'a' && cb <= 'z') cb = static_cast<char>(cb - 'a' + 'A');
    if (ca != cb) return false;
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

}  // namespace

fs::path Files::Resolve(const std::string& name) const {
  fs::path path = folder_ / name;
  std::error_code ec;
  if (fs::exists(fs::symlink_status(path, ec))) return path;
  // Scenario files are named in upper case on a case-blind system; a copy may come in any case.
  fs::path parent = path.parent_path();
  std::string wanted = path.filename().string();
  for (fs::directory_iterator it(parent.empty() ? fs::path(".") : parent, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (SameIgnoringAsciiCase(it->path().filename().string(), wanted)) return it->path();
  }
  return path;
}

bool Files::Exists(const std::string& name) const {
  std::error_code ec;
  fs::path path = Resolve(name);
  return fs::exists(path, ec) && !fs::is_directory(path, ec);
}

std::string Files::ReadBytes(const std::string& name) const {
  const fs::path path = Resolve(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A name that does not lead to a file is a missing file; one that cannot be opened is not.
    struct stat info {};
    throw GameError(::stat(path.c_str(), &info) != 0 ? err::kFileNotFound : err::kDriveNotReady);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    throw GameError(S_ISDIR(info.st_mode) ? err::kFileNotFound : err::kDriveNotReady);
  }
  // A file comes in one read of the size it gives; one that gives 0 is read to its end.
  const auto expected = static_cast<std::size_t>(info.st_size);
  std::string bytes(expected, '\0');
  std::size_t done = 0;
  while (expected == 0 || done < expected) {
    if (done == bytes.size()) bytes.resize(done + kReadStep);
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      throw GameError(err::kDriveNotReady);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(done);
  return bytes;
}

std::string Files::ReadText(const std::string& name) const {
  std::string text = ReadBytes(name);
  if (text.find('\0') != std::string::npos) std::erase(text, '\0');
  // CR and LF never stand inside a cp932 character, so a whole file converts at once.
  if (!IsAscii(text)) text = FromCp932(text);
  return text;
}

std::vector<std::string> Files::ReadLines(const std::string& name) const {
  const std::string text = ReadText(name);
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
  std::string converted;
  if (!IsAscii(text)) {
    converted = ToCp932(text);
    text = converted;
  }

  fs::path target = Resolve(name);
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  static std::random_device entropy;
  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = folder / ("." + target.filename().string() + "." + std::to_string(entropy() % 1000000) + ".tmp");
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
}

void Files::Delete(const std::string& name) const {
  fs::path path = Resolve(name);
  if (::unlink(path.c_str()) != 0) {
    throw GameError(errno == ENOENT ? err::kFileNotFound : WriteErrorNumber(errno));
  }
}

}  // namespace tavro::platform
