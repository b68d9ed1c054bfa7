// Each test's own folder for the files and shots of its games.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace tavro::test {

// The folders of a test program's run: one made for the run in the system's temporary folder,
// and in it one for each test that asks for one, removed when the test ends. A failing test
// keeps its folder, named below its failure, for its shots to be looked at; the run's folder
// goes when no test kept one.
class TestFolders : public ::testing::EmptyTestEventListener {
 public:
  static TestFolders& Instance() {
    // The listener list owns it, and calls it at the end of every test from now on.
    static TestFolders* const folders = [] {
      auto* listener = new TestFolders;
      ::testing::UnitTest::GetInstance()->listeners().Append(listener);
      return listener;
    }();
    return *folders;
  }

  // The running test's folder, made on its first call.
  const std::filesystem::path& Current() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (info == nullptr) throw std::logic_error("a test's folder asked for outside a test");
    if (info == test_) return current_;
    if (run_.empty()) {
      std::string pattern = (std::filesystem::temp_directory_path() / "tavro-tests-XXXXXX").string();
      if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
      run_ = pattern;
    }
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    test_ = info;
    current_ = run_ / name;
    std::filesystem::create_directories(current_);
    return current_;
  }

  void OnTestEnd(const ::testing::TestInfo& info) override {
    if (&info != test_) return;
    if (info.result()->Failed()) {
      std::cout << "The shots and files of " << info.test_suite_name() << "." << info.name() << " are kept in "
                << current_.string() << "\n";
      kept_ = true;
    } else {
      std::filesystem::remove_all(current_);
    }
    test_ = nullptr;
    current_.clear();
  }
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    if (!kept_ && !run_.empty()) std::filesystem::remove_all(run_);
  }

 private:
  TestFolders() = default;

  std::filesystem::path run_;
  const ::testing::TestInfo* test_ = nullptr;
  std::filesystem::path current_;
  bool kept_ = false;
};

// The running test's folder for the game's files and its shots.
inline std::filesystem::path ShotFolder() { return TestFolders::Instance().Current(); }

}  // namespace tavro::test
