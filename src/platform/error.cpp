// The program's error type.
#include "platform/error.hpp"

namespace tavro {

GameError::GameError(int number, SourcePlace where)
    : std::runtime_error("error " + std::to_string(number)),
      number_(number),
      line_(where.line),
      file_(where.file) {}

}  // namespace tavro
