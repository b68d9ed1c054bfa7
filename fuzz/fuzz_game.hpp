// The headless platform and the game that a fuzz target runs every input on. Its files are
// held in memory, so that a whole load runs on each input without touching the disk, and its
// key script is empty unless a target hands it one: once the script is used up, the next wait
// for a key ends the run (platform::HeadlessScriptEnd) without a shot, so that no input can
// make a target wait.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.hpp"
#include "platform/platform.hpp"
#include "scenario/game.hpp"

namespace tavro::fuzz {

inline std::string InputBytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The input service of the fuzz platform: a headless input made afresh for each script, so
// that neither keys nor a pending wait, a click handler or a click enabled by one run reaches
// the next.
class ScriptedInput : public platform::Input {
 public:
  explicit ScriptedInput(platform::HeadlessPlatform& headless) : headless_(headless) { Script({}); }

  void Script(std::vector<platform::ScriptItem> items) {
    input_.emplace(headless_.screen(), headless_.clock(), headless_.random(), std::filesystem::path(),
                   std::move(items));
  }
  platform::HeadlessInput& Current() { return *input_; }

  std::string PollKey() override { return input_->PollKey(); }
  void DropTypedKeys() override { input_->DropTypedKeys(); }
  void StartTextInput() override { input_->StartTextInput(); }
  void StopTextInput() override { input_->StopTextInput(); }
  void SetTextCaret(int x, int y, int width, int height) override { input_->SetTextCaret(x, y, width, height); }
  std::string Composition() const override { return input_->Composition(); }
  void SetClickHandler(ClickHandler handler) override { input_->SetClickHandler(std::move(handler)); }
  void EnableClick(bool enabled) override { input_->EnableClick(enabled); }
  bool ClickEnabled() const override { return input_->ClickEnabled(); }
  int IdleWhileWaiting(int hundredths) override { return input_->IdleWhileWaiting(hundredths); }
  void PumpEvents() override { input_->PumpEvents(); }

 private:
  platform::HeadlessPlatform& headless_;
  std::optional<platform::HeadlessInput> input_;
};

// Made once: a new screen and game state for every input would cost more than most inputs'
// runs (a fresh allocation is a megabyte of new pages under the sanitizers). Instead each
// input starts from a snapshot of everything a run can see: the game state, the files, the
// screen, the clock, the generator and the music log. The input service holds nothing a run
// can see once its script is used up, and Script makes it afresh.
class FuzzGame {
 public:
  struct Snapshot {
    GameState state;
    platform::Screen screen;
    platform::HeadlessClock clock;
    platform::Random random;
    platform::HeadlessMedia media;
    platform::Files::Held files;
  };

  static FuzzGame& Instance() {
    static FuzzGame instance;
    return instance;
  }

  // The game as the program starts it, on these files.
  Game& Start(platform::Files::Held files) {
    Restore(new_);
    headless_.files().HoldInMemory(std::move(files));
    return game_;
  }
  // The game as it was when the snapshot was taken, with one more file held (or one replaced).
  Game& Resume(const Snapshot& snapshot, const std::string& name, std::string bytes) {
    Restore(snapshot);
    platform::Files::Held files = snapshot.files;
    files.insert_or_assign(name, std::move(bytes));
    headless_.files().HoldInMemory(std::move(files));
    return game_;
  }
  Snapshot Take() {
    return {game_.state,          headless_.screen(), headless_.clock(),
            headless_.random(),   headless_.media(),  headless_.files().HeldFiles()};
  }
  platform::Files& files() { return headless_.files(); }
  platform::Screen& screen() { return headless_.screen(); }
  // The services the game runs on, for a run of the whole program on them.
  platform::Platform& platform() { return platform_; }

  // The key script of the runs from now on, from its start.
  void Script(std::vector<platform::ScriptItem> items) { input_.Script(std::move(items)); }
  bool ScriptUsedUp() { return input_.Current().ScriptUsedUp(); }

 private:
  FuzzGame()
      : headless_(platform::HeadlessPlatform::Options{.shot_folder = {}}),
        input_(headless_),
        platform_{headless_.screen(), input_,           headless_.clock(),
                  headless_.media(),  headless_.files(), headless_.random()},
        game_(platform_),
        new_(TakeHoldingNoFiles()) {}

  Snapshot TakeHoldingNoFiles() {
    headless_.files().HoldInMemory();
    return Take();
  }

  // Everything but the files, which each caller hands over as it needs them.
  void Restore(const Snapshot& snapshot) {
    game_.state = snapshot.state;
    headless_.screen() = snapshot.screen;
    headless_.clock() = snapshot.clock;
    headless_.random() = snapshot.random;
    headless_.media() = snapshot.media;
  }

  platform::HeadlessPlatform headless_;
  ScriptedInput input_;
  platform::Platform platform_;
  Game game_;
  const Snapshot new_;
};

}  // namespace tavro::fuzz
