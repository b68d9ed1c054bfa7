// tavro-headless: runs the program on the headless platform with a key script.
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "platform/error.hpp"
#include "platform/headless.hpp"
#include "program.hpp"

namespace {

constexpr const char* kUsage =
    "usage: tavro-headless [--seed N] [--keys SCRIPT | --keys-text STRING] [--out DIR] [--transcript FILE]"
    " [--media-log FILE]";

// The program drew the script's constant draw on and on without looking at its input: a
// loop that draws until two draws differ, which only other draws end.
int EndlessConstantDraws(float value) {
  // std::to_chars writes the shortest text that reads back as the same float, which fits easily in
  // 32 characters.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  std::cerr << "tavro-headless: the program drew the constant draw {Draws " << std::string(text, end) << "*} "
            << tavro::platform::Random::kConstantDrawsWithoutInput
            << " times with no wait or poll for input between; it draws until a draw differs, which a constant"
               " never does\n";
  return tavro::kExitEndlessConstantDraws;
}

// Every argument error prints its reason, then the usage line, and ends with kExitBadArguments.
int BadArguments(const std::string& why) {
  std::cerr << "tavro-headless: " << why << "\n" << kUsage << "\n";
  return tavro::kExitBadArguments;
}

}  // namespace

int main(int argc, char** argv) {
  using tavro::platform::HeadlessPlatform;
  HeadlessPlatform::Options options;
  std::optional<std::string> transcript_path;
  std::optional<std::string> media_log_path;
  // Every option takes a value, so arguments are read in pairs; a lone last argument is reported
  // as "--seed needs a value" when it starts with "--", otherwise as an unknown argument.
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (i + 1 >= argc) return BadArguments(option.rfind("--", 0) == 0 ? option + " needs a value" : "unknown argument " + option);
    std::string value = argv[++i];
    if (option == "--seed") {
      // The whole value must parse: "12x" stops short of the end and is rejected.
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.seconds_of_minute);
      if (error != std::errc() || end != value.data() + value.size()) return BadArguments("--seed needs a number");
    } else if (option == "--keys") {
      // The script is read whole, in binary mode, so its bytes reach the platform unchanged.
      std::ifstream in(value, std::ios::binary);
      if (!in) return BadArguments("cannot read the script " + value);
      options.script.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else if (option == "--keys-text") {
      // A later --keys or --keys-text replaces an earlier one; for any repeated option, the last
      // value wins.
      options.script = value;
    } else if (option == "--out") {
      options.shot_folder = value;
    } else if (option == "--transcript") {
      transcript_path = value;
    } else if (option == "--media-log") {
      media_log_path = value;
    } else {
      return BadArguments("unknown argument " + option);
    }
  }

  std::unique_ptr<HeadlessPlatform> headless;
  // An invalid_argument from the platform counts as a bad-argument exit, and a runtime_error as a
  // fatal one with a font hint.
  try {
    headless = std::make_unique<HeadlessPlatform>(options);
  } catch (const std::invalid_argument& e) {
    return BadArguments(e.what());
  } catch (const std::runtime_error& e) {
    std::cerr << "tavro-headless: " << e.what() << "\ninstall the Debian package unifont\n";
    return tavro::kExitFatalError;
  }

  // Both streams live in main until it returns, outliving RunProgram, so the listeners' captured
  // references stay valid while the program runs.
  std::ofstream transcript;
  if (transcript_path) {
    transcript.open(*transcript_path, std::ios::binary);
    if (!transcript) return BadArguments("cannot write the transcript " + *transcript_path);
    headless->screen().SetTextListener([&transcript](const std::string& line) { transcript << line << '\n'; });
  }
  std::ofstream media_log;
  if (media_log_path) {
    media_log.open(*media_log_path, std::ios::binary);
    if (!media_log) return BadArguments("cannot write the media log " + *media_log_path);
    headless->media().SetListener([&media_log](const std::string& line) { media_log << line << '\n'; });
  }

  // The specific catches come before std::exception, so each is matched first even if it derives
  // from it.
  try {
    return tavro::RunProgram(headless->platform());
  } catch (const tavro::platform::HeadlessScriptEnd&) {
    // Reaching the end of the key script counts as a normal finish with code 0.
    return 0;
  } catch (const tavro::ProgramExit& exit) {
    return exit.code;
  } catch (const tavro::platform::EndlessConstantDraws& stuck) {
    return EndlessConstantDraws(stuck.value);
  } catch (const std::exception& e) {
    std::cerr << "tavro-headless: " << e.what() << "\n";
    return tavro::kExitFatalError;
  }
}
