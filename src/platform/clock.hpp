// Time: sleeping in hundredths of a second, and the seconds that seed the generator.
#pragma once

namespace tavro::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Sleeps; delivers pending events on the way. The headless clock costs no real time.
  virtual void Sleep(int hundredths) = 0;
  // The seconds (0-59) of the time of day.
  virtual int SecondsOfMinute() = 0;
};

}  // namespace tavro::platform
