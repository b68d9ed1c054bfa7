// The folder's sequential text files: case-tolerant names, cp932 with CR LF, whole-file saves.
#include "platform/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/cp932.hpp"
#include "platform/error.hpp"

namespace tavro::platform {
namespace {

namespace fs = std::filesystem;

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
bool WriteAll(int fd, const std::string& bytes) {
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

std::string Files::ReadBytes(const std::string& name) const {
  RaisePlannedFailure(Access::kRead, name);
  fs::path path = Resolve(name);
  std::error_code ec;
  if (!fs::exists(path, ec)) throw GameError(err::kFileNotFound);
  if (fs::is_directory(path, ec)) throw GameError(err::kFileNotFound);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw GameError(err::kDriveNotReady);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw GameError(err::kDriveNotReady);
  return bytes;
}

std::vector<std::string> Files::ReadLines(const std::string& name) const {
  std::string bytes = ReadBytes(name);
  std::vector<std::string> lines;
  std::string line;
  bool open_line = false;
  for (char c : bytes) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(FromCp932(line));
      line.clear();
      open_line = false;
    } else if (c != '\0') {  // a NUL byte is padding, never part of an item
      line += c;
      open_line = true;
    }
  }
  if (open_line) {
    if (line.back() == '\r') line.pop_back();
    lines.push_back(FromCp932(line));
  }
  return lines;
}

void Files::WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
  RaisePlannedFailure(Access::kWrite, name);
  std::string bytes;
  for (const std::string& line : lines) bytes += ToCp932(line) + "\r\n";

  fs::path target = Resolve(name);
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::random_device entropy;
  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = folder / ("." + target.filename().string() + "." + std::to_string(entropy() % 1000000) + ".tmp");
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw GameError(WriteErrorNumber(errno));

  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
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
