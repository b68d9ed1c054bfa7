// Music: files opened under an alias, played and closed. Every failure is silent.
#pragma once

#include <string>

namespace tavro::platform {

class Media {
 public:
  virtual ~Media() = default;
  // The file name and the alias are separate values: nothing typed can become a command.
  virtual void Open(const std::string& file, const std::string& alias) = 0;
  virtual void Play(const std::string& alias) = 0;
  virtual void Close(const std::string& alias) = 0;
};

}  // namespace tavro::platform
