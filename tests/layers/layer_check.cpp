// The check that keeps the layers of src/.
#include "layer_check.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace tavro::test {
namespace {

namespace fs = std::filesystem;

// Strips spaces and tabs from both ends, so "  `low` \t" becomes "`low`"; a cell of blanks only
// gives "". The length is counted from the first kept character up to and including the last.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// The names in backticks of a table cell.
std::vector<std::string> QuotedNames(const std::string& cell) {
  std::vector<std::string> names;
  // Each backtick pair gives the text between the two backticks. Empty backticks do not match, and
  // a cell of "-" yields no names, so it becomes an empty set of uses.
  static const std::regex quoted("`([^`]+)`");
  for (auto it = std::sregex_iterator(cell.begin(), cell.end(), quoted); it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1]);
  }
  return names;
}

// Skips the row's opening '|' and splits the rest on '|'. getline yields no piece after a final
// '|', so "| a | b |" gives exactly "a" and "b", and cells.back() is the last real column.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line.substr(1));
  while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
  return cells;
}

// The folder of a path relative to src/: its first component, or "." for a file of src/ itself.
std::string FolderOf(const fs::path& relative) {
  // "high/c.cpp" gives "high"; "main.cpp" has a single component and gives ".".
  const auto first = relative.begin();
  return std::next(first) == relative.end() ? std::string(".") : first->string();
}

// Depth-first walk over the uses, marking each folder as unseen, on the current path, or done.
// State lookups through operator[] add used folders that have no row as unseen; they have nothing
// to walk.
void FindCycles(const LayerTable& table, std::vector<std::string>& problems) {
  std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    state[folder] = 1;
    path.push_back(folder);
    const auto row = table.find(folder);
    if (row != table.end()) {
      for (const std::string& used : row->second) {
        // Reaching a folder that is still on the path closes a cycle. The message runs from that
        // folder to the end of the path and then names it again. With low->high, middle->low,
        // high->middle and .->high, the walk from "." gives "high -> middle -> low -> high".
        if (state[used] == 1) {
          std::string cycle;
          for (auto at = std::find(path.begin(), path.end(), used); at != path.end(); ++at) cycle += *at + " -> ";
          problems.push_back("the table has a cycle: " + cycle + used);
        } else if (state[used] == 0) {
          visit(used);
        }
      }
    }
    // Marking the folder done, and not unseen, keeps later roots from walking it again or
    // reporting the same back edge twice.
    path.pop_back();
    state[folder] = 2;
  };
  // Every row is tried as a root, so cycles in parts of the table unreachable from other rows are
  // still found.
  for (const auto& [folder, uses] : table) {
    if (state[folder] == 0) visit(folder);
  }
}

}  // namespace

LayerTable ReadLayerTable(const fs::path& map, std::vector<std::string>& problems) {
  LayerTable table;
  std::ifstream in(map);
  if (!in) {
    problems.push_back("cannot read " + map.string());
    return table;
  }
  std::string line;
  int number = 0;
  bool in_table = false;
  // `number` counts every line of the file from 1, so messages point at the map's own line
  // numbers.
  while (std::getline(in, line)) {
    ++number;
    // Any line not starting with '|' ends the current table. A later table must then show a
    // matching heading again.
    if (line.empty() || line[0] != '|') {
      in_table = false;
      continue;
    }
    const std::vector<std::string> cells = Cells(line);
    if (!in_table) {  // the heading row, then the rule under it
      // Only a heading whose first cell is "folder" and last is "may use" opens the table. Rows of
      // other tables are each rechecked as a heading and skipped.
      in_table = cells.size() >= 3 && cells[0] == "folder" && cells.back() == "may use";
      continue;
    }
    // Skips the rule under the heading ("---", ":-:") and rows with an empty first cell.
    if (cells.empty() || cells[0].find_first_not_of("-: ") == std::string::npos) continue;
    const std::vector<std::string> folders = QuotedNames(cells[0]);
    if (folders.size() != 1) {
      problems.push_back(map.filename().string() + ":" + std::to_string(number) + ": a row names no one folder");
      continue;
    }
    // A repeated folder is reported, but its later row still replaces the earlier one below.
    if (table.count(folders[0]) != 0) {
      problems.push_back(map.filename().string() + ":" + std::to_string(number) + ": " + folders[0] + " has two rows");
    }
    const std::vector<std::string> uses = QuotedNames(cells.back());
    table[folders[0]] = std::set<std::string>(uses.begin(), uses.end());
  }
  if (table.empty()) problems.push_back(map.string() + " has no table of folders");
  return table;
}

std::vector<std::string> CheckLayers(const LayerTable& table, const fs::path& source_root) {
  std::vector<std::string> problems;
  std::set<std::string> folders{"."};
  // Only the top-level directories are folders. "." was seeded because files lying directly in
  // src/ never show up here as a directory.
  for (const fs::directory_entry& entry : fs::directory_iterator(source_root)) {
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  }
  for (const std::string& folder : folders) {
    if (table.count(folder) == 0) problems.push_back("src/" + folder + " has no row in the table");
  }
  for (const auto& [folder, uses] : table) {
    if (folders.count(folder) == 0) problems.push_back("the table names " + folder + ", which src/ does not hold");
    for (const std::string& used : uses) {
      if (table.count(used) == 0) problems.push_back(folder + " may use " + used + ", which has no row");
    }
  }
  FindCycles(table, problems);

  // Only quoted includes match; angle-bracket includes are never checked. The ^ anchor lets spaces
  // precede '#' but keeps "// #include" from matching.
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source_root)) {
    const fs::path& path = entry.path();
    if (entry.is_regular_file() && (path.extension() == ".cpp" || path.extension() == ".hpp")) files.push_back(path);
  }
  // Sorted so the problems come out in the same order whatever order the directory walk yields.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const fs::path relative = fs::relative(file, source_root);
    const std::string from = FolderOf(relative);
    // A folder without a row (already reported) may only include from itself.
    const auto row = table.find(from);
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      fs::path included = match[1].str();
      // A name found beside the including file is read from there, so "../" can leave the folder.
      if (fs::exists(file.parent_path() / included) && !fs::exists(source_root / included)) {
        included = fs::relative(fs::weakly_canonical(file.parent_path() / included), fs::weakly_canonical(source_root));
      }
      const std::string to = FolderOf(included);
      // Includes within the including file's own folder always pass.
      if (to == from || (row != table.end() && row->second.count(to) != 0)) continue;
      problems.push_back("src/" + relative.string() + ":" + std::to_string(number) + " includes " + included.string() +
                         ": " + from + " may not use " + to);
    }
  }
  return problems;
}

}  // namespace tavro::test
