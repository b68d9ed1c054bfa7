// The SDL backend's event delivery, on SDL's window-less dummy video driver.
#include "platform/sdl.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/error.hpp"
#include "platform/headless.hpp"

namespace tavro::platform {
namespace {

class SdlTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }

  // A new window: after a close the run is over, and SDL keeps the rest of that pump's events.
  void Open() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);  // no sound device: the music stays silent
    sdl_.reset();
    sdl_ = std::make_unique<SdlPlatform>(".", InstalledFont());
    input().SetClickHandler([this](int x, int y) { clicks_.push_back({x, y}); });
  }

  Input& input() { return sdl_->platform().input; }

  static void PushClick(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }

  static void PushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
  }

  static void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  std::unique_ptr<SdlPlatform> sdl_;
  std::vector<std::pair<int, int>> clicks_;
};

TEST_F(SdlTest, ClosingTheWindowEndsEveryCallThatDeliversEvents) {
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"idle", [&] { input().IdleWhileWaiting(); }},
      {"poll", [&] { input().PollKey(); }},
      {"pump", [&] { input().PumpEvents(); }},
      {"sleep", [&] { sdl_->platform().clock.Sleep(1); }},
  };
  for (const auto& [name, call] : calls) {
    Open();
    PushQuit();
    EXPECT_THROW(call(), WindowClosed) << name;
  }
}

TEST_F(SdlTest, OneClickPerEnablingAndTheKeyOfTheSamePollStillComes) {
  input().EnableClick(true);
  PushText("a");
  PushClick(100, 200);
  PushClick(300, 50);
  EXPECT_EQ(input().PollKey(), "a");
  EXPECT_EQ(clicks_, (std::vector<std::pair<int, int>>{{100, 200}}));
  EXPECT_FALSE(input().ClickEnabled());
}

TEST_F(SdlTest, AClickOffThePlaneIsNoClickOnIt) {
  input().EnableClick(true);
  PushClick(320, 500);  // in a bar below the plane of a stretched window
  PushClick(-4, 10);
  input().PumpEvents();
  EXPECT_TRUE(clicks_.empty());
  EXPECT_TRUE(input().ClickEnabled()) << "the wait still takes the next click";
  PushClick(639, 431);
  input().PumpEvents();
  EXPECT_EQ(clicks_, (std::vector<std::pair<int, int>>{{639, 431}}));
}

}  // namespace
}  // namespace tavro::platform
