// The one error type of the program, and the ways a run ends early.
#pragma once

#include <stdexcept>
#include <string>

namespace tavro {

// Error numbers the program traps on.
namespace err {
inline constexpr int kInvalidArgument = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kDivisionByZero = 11;
// A data-file item read as a number that is not one.
inline constexpr int kTypeMismatch = 13;
inline constexpr int kReadPastEnd = 54;
inline constexpr int kPictureMissing = 60;
inline constexpr int kFileNotFound = 63;
inline constexpr int kFileExists = 64;
inline constexpr int kDiskFull = 67;
inline constexpr int kDriveNotReady = 72;
inline constexpr int kWriteProtected = 73;
// A picture file that exists but is not a BMP the program can draw.
inline constexpr int kPictureUnreadable = 1003;
}  // namespace err

// Where an error arose: the file and line of the code that raised it. As a default argument,
// Here() takes the place of the call that leaves it out. The compiler built-ins stand in for
// std::source_location, which some supported standard libraries offer only to some compilers.
struct SourcePlace {
  static constexpr SourcePlace Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {file, line};
  }
  const char* file;
  int line;
};

// An error that an error trap may catch: it carries the error number and where it arose.
class GameError : public std::runtime_error {
 public:
  explicit GameError(int number, SourcePlace where = SourcePlace::Here());
  int number() const { return number_; }
  int line() const { return line_; }
  const char* file() const { return file_; }

 private:
  int number_;
  int line_;
  const char* file_;
};

// Thrown when the user closes the window: ends the program at once from any screen.
struct WindowClosed {};

// Thrown when the program ends itself; main returns the code.
struct ProgramExit {
  int code = 0;
};

}  // namespace tavro
