// The files of the current folder: sequential text files in cp932 with CR LF.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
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

  // The lines of a text file, converted from cp932 to UTF-8, line ends (CR LF or LF)
  // removed; a last line without its line end still counts. A missing file raises 63.
  std::vector<std::string> ReadLines(const std::string& name) const;
  // Raw bytes of a file (pictures); a missing file raises 63.
  std::string ReadBytes(const std::string& name) const;

  // Writes the lines as cp932, each ended by CR LF: first to a temporary name in the same
  // folder, then renamed over the old file, so a failed save leaves the old file whole.
  // Raises 67 (disk full), 73 (write protected) or 72 (any other failure).
  void WriteLines(const std::string& name, const std::vector<std::string>& lines) const;
  void Delete(const std::string& name) const;

  // For tests of the error traps: the next read (ReadLines, ReadBytes) or write (WriteLines)
  // of exactly this name raises the error number instead and touches no file; later ones
  // work again. Folder rights cannot stand in, since a run as root ignores them.
  enum class Access { kRead, kWrite };
  void FailNext(Access access, const std::string& name, int error_number) const;

 private:
  // Raises the error planned for this access of the name, once.
  void RaisePlannedFailure(Access access, const std::string& name) const;

  std::filesystem::path folder_;
  mutable std::map<std::pair<Access, std::string>, int> planned_failures_;
};

}  // namespace tavro::platform
