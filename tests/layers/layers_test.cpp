// The layers of src/: every include of the tree against the map's table, and the check itself
// against small trees with the faults it must find.
#include <gtest/gtest.h>

#include <fstream>

#include "../platform/temp_folder.hpp"
#include "layer_check.hpp"

namespace tavro::test {
namespace {

namespace fs = std::filesystem;
using platform::testing::TempFolder;

// Ends every problem with a newline, so a failing expectation prints one problem per line.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(Layers, EveryIncludeOfTheTreeKeepsToTheMap) {
  const fs::path source_root = TAVRO_SOURCE_DIR;
  std::vector<std::string> problems;
  const LayerTable table = ReadLayerTable(source_root / "MAP.md", problems);
  // Asserted so the include check never runs against a table that failed to read.
  ASSERT_TRUE(problems.empty()) << Joined(problems);
  // A table that parses to fewer than ten rows fails here instead of passing with little to check.
  ASSERT_GE(table.size(), 10u);
  const std::vector<std::string> found = CheckLayers(table, source_root);
  EXPECT_TRUE(found.empty()) << Joined(found);
}

// A tree of three folders, low below middle below high, and the files a case adds.
class LayerCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table sits below a heading and a blank line, so the reader must find it by its own
    // heading row. The tree written below keeps to it: c.cpp includes downward and from its own
    // folder, and main.cpp is in ".".
    Write("MAP.md",
          "# Map\n\n| folder | holds | may use |\n|---|---|---|\n"
          "| `low` | the bottom | - |\n| `middle` | above it | `low` |\n| `high` | the top | `middle`, `low` |\n"
          "| `.` | the programs | `high`, `middle`, `low` |\n");
    // An angle-bracket include, which the check does not look at.
    Write("low/a.hpp", "#pragma once\n#include <string>\n");
    Write("middle/b.hpp", "#pragma once\n#include \"low/a.hpp\"\n");
    Write("high/c.cpp", "#include \"middle/b.hpp\"\n#include \"low/a.hpp\"\n#include \"high/d.hpp\"\n");
    Write("high/d.hpp", "#pragma once\n");
    Write("main.cpp", "#include \"high/d.hpp\"\n");
  }

  // Creates the parent folders first, so a case can add "middle/deep/f.hpp". The temporary stream
  // closes at the end of the statement, so the text is on disk before Check reads it.
  void Write(const std::string& name, const std::string& text) {
    const fs::path path = folder.path() / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  // Table problems come first and CheckLayers runs even when there are some. A case's expected
  // line may therefore be in either list.
  std::vector<std::string> Check() {
    std::vector<std::string> problems;
    const LayerTable table = ReadLayerTable(folder.path() / "MAP.md", problems);
    const std::vector<std::string> found = CheckLayers(table, folder.path());
    problems.insert(problems.end(), found.begin(), found.end());
    return problems;
  }

  TempFolder folder;
};

// The second Check call only builds the failure message.
TEST_F(LayerCheckTest, ATreeThatKeepsItsLayersPasses) { EXPECT_TRUE(Check().empty()) << Joined(Check()); }

TEST_F(LayerCheckTest, EachFaultIsNamedWhereItIs) {
  const struct {
    const char* what;
    const char* file;
    const char* text;
    const char* expected;
  } cases[] = {
      {"an include that runs upward", "low/e.cpp", "// e\n#include \"middle/b.hpp\"\n",
       "src/low/e.cpp:2 includes middle/b.hpp: low may not use middle"},
      {"an upward include from a subfolder", "middle/deep/f.hpp", "#include \"high/d.hpp\"\n",
       "src/middle/deep/f.hpp:1 includes high/d.hpp: middle may not use high"},
      {"an upward include by a relative name", "low/deep/k.cpp", "#include \"../../middle/b.hpp\"\n",
       "src/low/deep/k.cpp:1 includes middle/b.hpp: low may not use middle"},
      {"a folder the table lacks", "stray/g.cpp", "\n", "src/stray has no row in the table"},
      {"a cycle in the table", "MAP.md",
       "| folder | holds | may use |\n|-|-|-|\n| `low` | x | `high` |\n| `middle` | x | `low` |\n"
       "| `high` | x | `middle` |\n| `.` | x | `high` |\n",
       "the table has a cycle: high -> middle -> low -> high"},
      {"a row for a folder that is not there", "MAP.md",
       "| folder | holds | may use |\n|-|-|-|\n| `low` | x | - |\n| `middle` | x | `low` |\n"
       "| `high` | x | `middle`, `low` |\n| `gone` | x | - |\n| `.` | x | `high` |\n",
       "the table names gone, which src/ does not hold"},
  };
  for (const auto& c : cases) {
    // SetUp rewrites the base tree each round. A case file named "MAP.md" overwrites the good map.
    SetUp();
    Write(c.file, c.text);
    const std::vector<std::string> problems = Check();
    // A case passes if its line is among the problems, whatever else is reported with it.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end())
        << c.what << ":\n" << Joined(problems);
    // Wiping and recreating the folder leaves no file of this case in the next case's tree.
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
  }
}

TEST_F(LayerCheckTest, ANameBesideTheFileAndSystemHeadersStayInTheFolder) {
  // The <middle/b.hpp> include is ignored. "a.hpp" does not exist from the root, so it resolves
  // beside low/h.cpp to low/a.hpp. "../a.hpp" from low/deep also reaches low/a.hpp, so both stay
  // in "low".
  Write("low/h.cpp", "#include <middle/b.hpp>\n#include \"a.hpp\"\n");
  Write("low/deep/i.cpp", "#include \"../a.hpp\"\n");
  EXPECT_TRUE(Check().empty()) << Joined(Check());
}

}  // namespace
}  // namespace tavro::test
