// The services the program runs on, handed to it as one bundle.
#pragma once

#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/input.hpp"
#include "platform/media.hpp"
#include "platform/random.hpp"
#include "platform/screen.hpp"

namespace tavro::platform {

struct Platform {
  Screen& screen;
  Input& input;
  Clock& clock;
  Media& media;
  Files& files;
  Random& random;
};

}  // namespace tavro::platform
