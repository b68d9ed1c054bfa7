// Every text a test's screen writes, as "row column colour text" for the grid and
// "@ x y mx my colour text" for the plane, with the checks that read it.
#pragma once

#include <string>
#include <vector>

#include "platform/screen.hpp"

namespace tavro::test {

class Transcript {
 public:
  // Starts recording the screen's texts afresh.
  void Listen(platform::Screen& screen) {
    lines_.clear();
    screen.SetTextListener([this](const std::string& line) { lines_.push_back(line); });
  }
  void Clear() { lines_.clear(); }

  bool Wrote(int row, int column, int colour, const std::string& text) const {
    return HasLine(std::to_string(row) + " " + std::to_string(column) + " " +
                   std::to_string(colour) + " " + text);
  }
  bool WroteAnywhere(const std::string& text) const {
    for (const std::string& l : lines_) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
  bool Drew(int x, int y, int colour, const std::string& text, int mx = 1) const {
    return HasLine("@ " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(mx) +
                   " 1 " + std::to_string(colour) + " " + text);
  }
  bool HasLine(const std::string& line) const {
    for (const std::string& l : lines_) {
      if (l == line) return true;
    }
    return false;
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace tavro::test
