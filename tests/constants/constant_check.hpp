// The check that keeps the game's constants in single precision: a floating constant of the
// source whose value a single-precision number cannot hold (0.999, 1.3) makes a formula
// differ from the game's at rare inputs, where 0.999f and 1.3f do not; a whole-number limit
// beyond 2^24 that it cannot hold (999999999) must stay whole, or a float compared with it
// passes the number it rounds to.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::test {

// The floating constants of one source text that have a fraction and no single-precision
// value equal to them, without an f suffix, and the whole numbers without such a value that
// the text makes single (an f suffix, a cast to Number or float, the value of a Number or
// float it declares); comments, strings and characters are passed over.
// One line each: "LINE: CONSTANT".
std::vector<std::string> InexactConstants(std::string_view text);

// The same for every .cpp and .hpp file under source_root, but those whose path relative to it
// is in `skipped` (a file, or a folder and all it holds). One line each: "src/FILE:LINE: CONSTANT".
std::vector<std::string> InexactConstantsOfTree(const std::filesystem::path& source_root,
                                                const std::set<std::string>& skipped);

}  // namespace tavro::test
