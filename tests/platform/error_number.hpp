// For tests: the number of the GameError that an action raises.
#pragma once

#include <functional>

#include "platform/error.hpp"

namespace tavro {

// The error number the action raised, or 0 when it raised none.
inline int ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const GameError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace tavro
