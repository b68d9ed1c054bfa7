// The one error type of the program, and the ways a run ends early.
#pragma once

#include <source_location>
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

// An error that an error trap may catch: it carries the error number and where it arose.
class GameError : public std::runtime_error {
 public:
  explicit GameError(int number, std::source_location where = std::source_location::current());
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
