// The check that keeps the layers of src/: the table of which folder may include which, read
// from the map beside the code, against every include of the tree.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tavro::test {

// Each folder of src/ (its first path component; "." for the files directly in src/) and the
// folders its files may include besides their own.
using LayerTable = std::map<std::string, std::set<std::string>>;

// The rows of the map's table "| folder | holds | may use |": folders in backticks, the
// folders it may use in backticks separated by commas, "-" for none. Problems with the table
// itself (a row without a folder, a folder named twice) go to `problems`.
LayerTable ReadLayerTable(const std::filesystem::path& map, std::vector<std::string>& problems);

// What breaks the table: a folder of the tree without a row, a row without a folder, a use of
// a folder without a row, a cycle among the uses; then every quoted include of a .cpp or .hpp
// file that reaches a folder its own may not use. One line each, naming the file and line.
std::vector<std::string> CheckLayers(const LayerTable& table, const std::filesystem::path& source_root);

}  // namespace tavro::test
