// The SDL backend's event delivery, on SDL's window-less dummy video driver.
#include "platform/sdl.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/error.hpp"
#include "platform/headless.hpp"
#include "platform/line_input.hpp"
#include "platform/sdl_keys.hpp"
#include "temp_folder.hpp"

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

  // Committed text, or with SDL_TEXTEDITING an input method's composition.
  static void PushText(const char* text, Uint32 type = SDL_TEXTINPUT) {
    SDL_Event event{};
    event.type = type;
    SDL_strlcpy(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, text, SDL_TEXTINPUTEVENT_TEXT_SIZE);
    SDL_PushEvent(&event);
  }

  static void PushKey(SDL_Keycode sym, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }

  // A composition too long for the plain event comes in the extended one, whose text the
  // receiver frees.
  static void PushLongEditing(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING_EXT;
    event.editExt.text = SDL_strdup(text.c_str());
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
      {"idle", [&] { input().IdleWhileWaiting(kNoTimeLimit); }},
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

// A wait with no time limit sleeps until input comes; the click pushed from another thread
// wakes it and reaches the handler.
TEST_F(SdlTest, AWaitWithoutALimitEndsWhenInputComes) {
  input().EnableClick(true);
  std::thread clicker([] {
    SDL_Delay(50);
    PushClick(10, 20);
  });
  while (clicks_.empty()) input().IdleWhileWaiting(kNoTimeLimit);
  clicker.join();
  EXPECT_EQ(clicks_, (std::vector<std::pair<int, int>>{{10, 20}}));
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

// Keys pressed with text input off, as a single-key wait gets them; the dummy driver has the
// US layout.
TEST_F(SdlTest, SingleKeysComeFromKeyPressesWhileTextInputIsOff) {
  EXPECT_FALSE(SDL_IsTextInputActive());
  PushKey(SDLK_a, KMOD_NONE);
  PushKey(SDLK_a, KMOD_LSHIFT);
  PushKey(SDLK_1, KMOD_NONE);
  PushKey(SDLK_EQUALS, KMOD_RSHIFT);
  PushKey(SDLK_KP_5, KMOD_NUM);
  PushKey(SDLK_KP_5, KMOD_NONE);  // Num Lock off: no digit
  PushKey(SDLK_y, KMOD_LCTRL);    // a shortcut types nothing
  PushKey(SDLK_RETURN, KMOD_NONE);
  PushText("６");                  // an input method's late commit
  std::vector<std::string> keys;
  for (std::string k = input().PollKey(); !k.empty(); k = input().PollKey()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "A", "1", "+", "5", "\r", "6"}));
}

TEST(SdlKeysTest, ShiftedCharactersFollowTheLayout) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    Uint16 mod;
    const char* us;
    const char* japanese;
  };
  const Case cases[] = {
      {SDLK_2, SDL_SCANCODE_2, KMOD_SHIFT, "@", "\""},
      {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, KMOD_SHIFT, ":", "+"},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, KMOD_SHIFT, "_", "="},
      {SDLK_CARET, SDL_SCANCODE_EQUALS, KMOD_NONE, "^", "^"},
      {SDLK_AT, SDL_SCANCODE_LEFTBRACKET, KMOD_NONE, "@", "@"},
      {SDLK_AT, SDL_SCANCODE_LEFTBRACKET, KMOD_SHIFT, "@", "`"},
      {SDLK_BACKSLASH, SDL_SCANCODE_INTERNATIONAL3, KMOD_SHIFT, "|", "|"},
      {SDLK_BACKSLASH, SDL_SCANCODE_INTERNATIONAL1, KMOD_SHIFT, "|", "_"},
      {SDLK_SLASH, SDL_SCANCODE_SLASH, KMOD_SHIFT, "?", "?"},
      {SDLK_q, SDL_SCANCODE_Q, KMOD_CAPS, "Q", "Q"},
      {SDLK_q, SDL_SCANCODE_Q, KMOD_CAPS | KMOD_SHIFT, "q", "q"},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, " ", " "},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, "+", "+"},
      {SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, "", ""},
      {SDLK_x, SDL_SCANCODE_X, KMOD_RALT, "", ""},
  };
  for (const Case& c : cases) {
    SDL_Keysym keysym{c.scancode, c.sym, c.mod, 0};
    EXPECT_EQ(PressedKeyText(keysym, KeyboardLayout::kUs), c.us) << SDL_GetKeyName(c.sym) << " " << c.mod;
    EXPECT_EQ(PressedKeyText(keysym, KeyboardLayout::kJapanese), c.japanese) << SDL_GetKeyName(c.sym) << " " << c.mod;
  }
}

// Feeds SDL events to the window one untimed-wait pass at a time and notes the typed line's
// row after each pass: the line editor runs on the real backend.
class SteppedInput : public Input {
 public:
  SteppedInput(Input& sdl, Screen& screen, int row) : sdl_(sdl), screen_(screen), row_(row) {}
  std::vector<std::function<void()>> steps;
  std::vector<std::string> rows;
  std::vector<bool> text_input_active;

  std::string PollKey() override { return sdl_.PollKey(); }
  void SetClickHandler(ClickHandler handler) override { sdl_.SetClickHandler(std::move(handler)); }
  void EnableClick(bool enabled) override { sdl_.EnableClick(enabled); }
  bool ClickEnabled() const override { return sdl_.ClickEnabled(); }
  void PumpEvents() override { sdl_.PumpEvents(); }
  void StartTextInput() override { sdl_.StartTextInput(); }
  void StopTextInput() override { sdl_.StopTextInput(); }
  void SetTextCaret(int x, int y, int width, int height) override { sdl_.SetTextCaret(x, y, width, height); }
  std::string Composition() const override { return sdl_.Composition(); }
  int IdleWhileWaiting(int /*hundredths*/) override {
    if (next_ > 0) {
      rows.push_back(screen_.GridRow(row_));
      text_input_active.push_back(SDL_IsTextInputActive() == SDL_TRUE);
    }
    if (next_ >= steps.size()) {
      ADD_FAILURE() << "the line did not end";
      throw WindowClosed{};
    }
    steps[next_++]();
    return 1;
  }

 private:
  Input& sdl_;
  Screen& screen_;
  int row_;
  std::size_t next_ = 0;
};

TEST_F(SdlTest, TheCompositionShowsAtTheCursorAndIsReplacedAsItChanges) {
  Screen& screen = sdl_->platform().screen;
  SteppedInput stepped(input(), screen, 3);
  const std::string long_composition = "あいうえおかきくけこさしすせそ";  // 45 bytes: the extended event
  stepped.steps = {
      [] { PushText("か", SDL_TEXTEDITING); },
      [] { PushText("かん", SDL_TEXTEDITING); },
      [] { PushText("漢", SDL_TEXTEDITING); },
      [] { PushText("漢"); },
      [&] { PushLongEditing(long_composition); },
      [] { PushText("", SDL_TEXTEDITING); },
      [] { PushText("字"); PushText("한"); PushKey(SDLK_RETURN, KMOD_NONE); },
  };
  screen.Locate(0, 3);
  screen.SetTextColour(5);
  screen.Print("> ");
  EXPECT_EQ(ReadTypedLine(screen, stepped), "漢字");
  EXPECT_EQ(stepped.rows,
            (std::vector<std::string>{"> か", "> かん", "> 漢", "> 漢", "> 漢" + long_composition, "> 漢"}));
  EXPECT_EQ(screen.GridRow(3), "> 漢字") << "the Hangul syllable is refused";
  EXPECT_EQ(stepped.text_input_active, std::vector<bool>(6, true));
  EXPECT_FALSE(SDL_IsTextInputActive());
  EXPECT_EQ(screen.GridColourAt(4, 3), 5) << "the composition and the echo take the line's colour";
}

// A key pressed before the line starts is read as a single key, not lost in the switch.
TEST_F(SdlTest, AKeyTypedAheadOfTheLineIsKept) {
  PushKey(SDLK_b, KMOD_NONE);
  input().StartTextInput();
  EXPECT_EQ(input().PollKey(), "b");
  input().StopTextInput();
}

// A damaged MIDI file plays as silence: the synthesiser finds the damage as it plays, in the
// sound thread, and its complaint stays off the terminal.
TEST(SdlMusicTest, ADamagedMidiFileStopsWithoutAWordOnTheTerminal) {
  testing::TempFolder folder;
  folder.Write("BAD.MID", std::string("MThd\0\0\0\6\0\1\0\2\1\xe0MTrk\0\0\0\x40garbage", 29));
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // a sound device that plays into nothing
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const std::filesystem::path captured = folder.path() / "stderr.txt";
  const int capture = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(capture, 0);
  dup2(capture, STDERR_FILENO);
  close(capture);
  {
    SdlPlatform sdl(folder.path(), InstalledFont());
    Media& media = sdl.platform().media;
    media.Open("BAD.MID", "MIDI1");
    media.Play("MIDI1");
    for (int i = 0; i < 1000 && Mix_PlayingMusic(); ++i) sdl.platform().clock.Sleep(1);
    EXPECT_FALSE(Mix_PlayingMusic()) << "the synthesiser gives up on the damaged track";
    media.Close("MIDI1");
  }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_EQ(folder.Read("stderr.txt"), "");
}

TEST(SdlDisplayTest, WithoutADisplayTheWindowIsRefusedAtOnce) {
  // The variables are put back afterwards for the other tests of this program.
  const char* names[] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  for (const char* name : names) {
    const char* value = std::getenv(name);
    saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    unsetenv(name);
  }
  setenv("SDL_AUDIODRIVER", "none", 1);
  try {
    SdlPlatform sdl(".", InstalledFont());
    ADD_FAILURE() << "a window opened on " << SDL_GetCurrentVideoDriver();
  } catch (const NoDisplayError& e) {
    EXPECT_NE(std::string(e.what()).find("DISPLAY"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("WAYLAND_DISPLAY"), std::string::npos) << e.what();
    EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  {
    SdlPlatform sdl(".", InstalledFont());
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "dummy") << "asked for by name, it is used";
  }
  for (const auto& [name, value] : saved) {
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }
}

}  // namespace
}  // namespace tavro::platform
