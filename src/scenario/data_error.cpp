// The error raised for unusable values from data files.
#include "scenario/data_error.hpp"

namespace tavro {

DataError::DataError(std::string message, SourcePlace where)
    : GameError(err::kBadData, where), message_(std::move(message)) {}

void ThrowIndexError(int index, int first, int last, const char* what, SourcePlace where) {
  throw DataError(std::string(what) + " " + std::to_string(index) + " is outside " + std::to_string(first) +
                      "-" + std::to_string(last),
                  where);
}

}  // namespace tavro
