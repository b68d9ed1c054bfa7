// The check that keeps the game's constants in single precision.
#include "constant_check.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tavro::test {
namespace {

namespace fs = std::filesystem;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// A preprocessing number starting at `at`: digits, letters, points, digit separators, and a
// sign right after an exponent letter.
std::size_t NumberEnd(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size()) {
    const char c = text[end];
    if ((c == '+' || c == '-') && std::string_view("eEpP").find(text[end - 1]) != std::string_view::npos) {
      ++end;
    } else if (IsWordChar(c) || c == '.' || c == '\'') {
      ++end;
    } else {
      break;
    }
  }
  return end;
}

bool HeldBySingle(double value) { return static_cast<double>(static_cast<float>(value)) == value; }

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Whether the text before a whole number puts it into single precision: a cast to Number or
// float, or the start of a Number or float it initialises ("Number k = ", "float k{").
bool MadeSingle(std::string_view before) {
  before = WithoutTrailingBlanks(before);
  if (before.ends_with("static_cast<Number>(") || before.ends_with("static_cast<float>(")) return true;
  if (!before.ends_with('=') && !before.ends_with('{')) return false;
  before = WithoutTrailingBlanks(before.substr(0, before.size() - 1));
  while (!before.empty() && IsWordChar(before.back())) before.remove_suffix(1);  // the name
  before = WithoutTrailingBlanks(before);
  for (const std::string_view type : {"Number", "float"}) {
    if (before.ends_with(type) &&
        (before.size() == type.size() || !IsWordChar(before[before.size() - type.size() - 1]))) {
      return true;
    }
  }
  return false;
}

// Whether a number token fails the check. A floating constant with a fraction must be a
// single-precision value or be written as one (f). A whole number that single precision cannot
// hold (999999999) must not be made single at all: as a float it is another number
// (1000000000), and a limit compared in it lets that number through.
bool Inexact(std::string token, std::string_view before) {
  token.erase(std::remove(token.begin(), token.end(), '\''), token.end());
  if (token.size() > 1 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) return false;
  const bool floating = token.find('.') != std::string::npos || token.find_first_of("eE") != std::string::npos;
  const bool single = token.back() == 'f' || token.back() == 'F';
  const double value = std::strtod(token.c_str(), nullptr);
  if (value == std::floor(value)) return !HeldBySingle(value) && (single || MadeSingle(before));
  return floating && !single && !HeldBySingle(value);
}

}  // namespace

std::vector<std::string> InexactConstants(std::string_view text) {
  std::vector<std::string> found;
  int line = 1;
  std::size_t i = 0;
  auto skip_quoted = [&](char quote) {
    for (++i; i < text.size() && text[i] != quote; ++i) {
      if (text[i] == '\\') ++i;
      if (i < text.size() && text[i] == '\n') ++line;
    }
    ++i;
  };
  while (i < text.size()) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '/' && next == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '/' && next == '*') {
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t stop = end == std::string_view::npos ? text.size() : end + 2;
      line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i),
                                          text.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
      i = stop;
    } else if (c == '"' || c == '\'') {  // a digit separator never gets here: numbers are read whole
      skip_quoted(c);
    } else if (IsWordChar(c) && !IsDigit(c)) {
      while (i < text.size() && IsWordChar(text[i])) ++i;  // a name, digits and all
    } else if (IsDigit(c) || (c == '.' && IsDigit(next))) {
      const std::size_t end = NumberEnd(text, i);
      const std::string token(text.substr(i, end - i));
      const std::size_t newline = text.rfind('\n', i);
      const std::size_t line_start = newline == std::string_view::npos ? 0 : newline + 1;
      if (Inexact(token, text.substr(line_start, i - line_start))) {
        found.push_back(std::to_string(line) + ": " + token);
      }
      i = end;
    } else {
      ++i;
    }
  }
  return found;
}

std::vector<std::string> InexactConstantsOfTree(const fs::path& source_root, const std::set<std::string>& skipped) {
  std::vector<std::string> found;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(source_root)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".hpp")) continue;
    files.push_back(path);
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const fs::path relative = path.lexically_relative(source_root);
    bool skip = false;
    for (fs::path part = relative; !part.empty(); part = part.parent_path()) {
      skip = skip || skipped.count(part.generic_string()) > 0;
    }
    if (skip) continue;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    for (const std::string& item : InexactConstants(text.str())) {
      found.push_back("src/" + relative.generic_string() + ":" + item);
    }
  }
  return found;
}

}  // namespace tavro::test
