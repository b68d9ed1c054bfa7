// make-test-scenario DIR PREFIX FLOORS [OVERLAY]: writes a complete test scenario into DIR.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>

#include "platform/error.hpp"
#include "platform/headless.hpp"
#include "scenario/game.hpp"
#include "test_scenario.hpp"

int main(int argc, char** argv) {
  // Exit code 2 marks wrong usage, and 1 marks any failure after that.
  if (argc < 4 || argc > 5) {
    std::cerr << "usage: make-test-scenario DIR PREFIX FLOORS [OVERLAY]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code made;
  // The error_code overload reports failure instead of throwing, and a folder that already exists
  // is no error.
  std::filesystem::create_directories(folder, made);
  if (made) {
    std::cerr << "make-test-scenario: cannot make the folder " << folder.string() << ": " << made.message() << "\n";
    return 1;
  }
  try {
    tavro::platform::HeadlessPlatform::Options options;
    options.folder = folder;
    tavro::platform::HeadlessPlatform headless(options);
    // Seeding from std::random_device means repeated runs need not write the same files.
    headless.random().Seed(std::random_device{}());
    auto game = std::make_unique<tavro::Game>(headless.platform());
    // std::stoi throws when FLOORS is not a number, and the std::exception handler below reports
    // it.
    auto scenario = tavro::test::BuildTestScenario(*game, argv[2], std::stoi(argv[3]));
    if (argc == 5) {
      std::ifstream in(argv[4], std::ios::binary);
      if (!in) throw std::runtime_error(std::string("cannot read ") + argv[4]);
      // The overlay file is read whole, in binary, and applied after the base scenario is built.
      tavro::test::ApplyOverlay(*game, scenario, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // This inner handler names the folder, so write failures are told apart from build or overlay
    // errors.
    try {
      tavro::test::WriteTestScenario(*game, scenario);
    } catch (const tavro::GameError& e) {
      std::cerr << "make-test-scenario: cannot write the scenario into " << folder.string() << " (error "
                << e.number() << ")\n";
      return 1;
    }
  } catch (const tavro::GameError& e) {
    std::cerr << "make-test-scenario: error " << e.number() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "make-test-scenario: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
