// The error raised when a scenario or character file holds a value that cannot be used:
// an index or a code outside the table or code set it names.
#pragma once

#include <string>

#include "platform/error.hpp"

namespace tavro {

namespace err {
// A number or code from a data file that names no row or no code (the classic
// "subscript out of range" number, so the unrecoverable-error screen shows it as such).
inline constexpr int kBadData = 9;
}  // namespace err

// A GameError with err::kBadData that says which table and which value were wrong.
class DataError : public GameError {
 public:
  DataError(std::string message, SourcePlace where = SourcePlace::Here());
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Raises the DataError of an index outside first-last.
[[noreturn]] void ThrowIndexError(int index, int first, int last, const char* what, SourcePlace where);

// Returns index when first <= index <= last; otherwise raises a DataError naming what.
// Every table access goes through here, so the test stays inline and the error does not.
inline int CheckedIndex(int index, int first, int last, const char* what,
                        SourcePlace where = SourcePlace::Here()) {
  if (index < first || index > last) [[unlikely]] ThrowIndexError(index, first, last, what, where);
  return index;
}

}  // namespace tavro
