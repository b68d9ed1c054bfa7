// The program's error type.
#include "platform/error.hpp"

namespace tavro {

GameError::GameError(int number, std::source_location where)
    : std::runtime_error("error " + std::to_string(number)),
      number_(number),
      line_(static_cast<int>(where.line())),
      file_(where.file_name()) {}

}  // namespace tavro
