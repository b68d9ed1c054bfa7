// A game on a headless screen with small floors to look at, for the view tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless.hpp"
#include "scenario/game.hpp"
#include "view/view_tables.hpp"

namespace tavro::view {

inline constexpr int kBlack = 0;
inline constexpr int kGrey = 1;
inline constexpr int kMagenta = 7;
inline constexpr int kWhite = 15;

// A pixel and the palette index it must show.
struct Pixel {
  int x, y, colour;
};

// An input that answers every key poll at once and keeps the screen as it stood at the first
// poll, so that a map that waits and then clears can still be looked at.
class SnapshotInput : public platform::Input {
 public:
  explicit SnapshotInput(platform::Screen& screen) : screen_(screen) {}
  std::string PollKey() override;
  void SetClickHandler(ClickHandler) override {}
  void EnableClick(bool enabled) override { click_enabled_ = enabled; }
  bool ClickEnabled() const override { return click_enabled_; }
  int IdleWhileWaiting(int /*hundredths*/) override { return 1; }
  void PumpEvents() override {}

  int waits() const { return waits_; }
  void Reset() {
    waits_ = 0;
    at_wait_.reset();
  }
  const std::optional<platform::Screen>& at_wait() const { return at_wait_; }

 private:
  platform::Screen& screen_;
  std::optional<platform::Screen> at_wait_;
  int waits_ = 0;
  bool click_enabled_ = false;
};

class ViewTest : public ::testing::Test {
 protected:
  ViewTest();

  Game& game() { return *game_; }
  GameState& state() { return game_->state; }
  platform::Screen& screen() { return screen_; }
  ScenarioTables& tables() { return game_->state.tables; }

  // Floor building: every edge open and every square plain floor until set.
  void SetWest(int x, int y, int wall_code);
  void SetSouth(int x, int y, int wall_code);
  void SetFeature(int x, int y, int slot, int feature_code);
  void MarkVisited(int floor, int x, int y);
  // A corridor of walls running north at x = 5 from y = 2 to y = 5 (closed at both ends) and
  // one running east at y = 12 from x = 2 to x = 5 (closed at both ends).
  void BuildCorridors();

  // One able member (record 0) of a race without night vision; the party on floor 1.
  void PlaceParty(int x, int y, int facing, int floor = 1);

  // Checks each pixel's palette index; a failure names the picture and the pixel.
  static void ExpectPixels(const platform::Screen& shown, const std::vector<Pixel>& pixels,
                           const std::string& where);
  void ExpectPixels(const std::vector<Pixel>& pixels, const std::string& where) {
    ExpectPixels(screen_, pixels, where);
  }

  int ColourAt(int x, int y) { return screen_.DrawingColourAt(x, y); }
  static int ColourAt(const platform::Screen& screen, int x, int y) {
    return screen.DrawingColourAt(x, y);
  }

  platform::Screen screen_;
  SnapshotInput input_;
  platform::HeadlessClock clock_;
  platform::HeadlessMedia media_;
  platform::Files files_;
  platform::Random random_;
  platform::Platform platform_;
  std::unique_ptr<Game> game_;
};

}  // namespace tavro::view
