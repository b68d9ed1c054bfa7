// The SDL2 backend: window, events, clock and SDL2_mixer music behind the platform interfaces.
#include "platform/sdl.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <deque>
#include <iostream>
#include <limits>
#include <map>
#include <stdexcept>

#include "platform/cp932.hpp"
#include "platform/error.hpp"
#include "platform/files.hpp"
#include "platform/sdl_keys.hpp"

namespace tavro::platform {
namespace {

// The patch set SDL2_mixer's MIDI player reads; the Debian package freepats puts it here.
constexpr const char* kMidiPatches = "/etc/timidity/freepats.cfg";
// At most one repaint per frame of a 60 Hz display.
constexpr Uint64 kFrameMilliseconds = 16;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Libraries that SDL loads (the sound library, a display protocol it tries first) write
// their own complaints to the standard error; this program says in one line what matters.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

// SDL falls back on a window-less driver when no display answers; the program would then
// wait for ever on a window no one sees. Such a driver is used only when SDL_VIDEODRIVER
// asks for it by name.
bool WindowlessDriverUnasked() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver == nullptr || (asked != nullptr && *asked != '\0')) return false;
  const std::string_view name(driver);
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

// The displays the environment names, as "NAME named by VARIABLE", or "" when it names none.
std::string NamedDisplays() {
  std::string named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = SDL_getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    if (!named.empty()) named += " nor ";
    named += std::string(value) + " named by " + variable;
  }
  return named;
}

[[noreturn]] void NoDisplay(const std::string& detail) {
  const std::string named = NamedDisplays();
  const std::string what = named.empty()
                               ? "needs a display to open its window: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)"
                               : "cannot open the display " + named;
  throw NoDisplayError(what + (detail.empty() ? std::string() : " (" + detail + ")"));
}

// The window, its event queue and the repaint of the screen into it.
class Window : public Input {
 public:
  explicit Window(Screen& screen) : screen_(screen), pixels_(Screen::kWidth * Screen::kHeight) {
    // An input method hands over its composition, however long, for the line to show.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    int started;
    {
      QuietStandardError quiet;
      started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) {
      const std::string why = SDL_GetError();
      SDL_Quit();
      NoDisplay(why);
    }
    if (WindowlessDriverUnasked()) {
      SDL_Quit();
      NoDisplay("");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    window_ = SDL_CreateWindow("tavro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::kWidth,
                               Screen::kHeight, SDL_WINDOW_RESIZABLE);
    if (!window_) Fail("SDL cannot open a window");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) Fail("SDL cannot draw into the window");
    SDL_RenderSetLogicalSize(renderer_, Screen::kWidth, Screen::kHeight);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Screen::kWidth,
                                 Screen::kHeight);
    if (!texture_) Fail("SDL cannot make the screen texture");
    // SDL starts with text input on; it belongs to typed lines alone.
    SDL_StopTextInput();
    // Nothing follows the pointer: its moves need not wake a wait.
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    Present();
  }

  ~Window() override {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  std::string PollKey() override {
    PumpEvents();
    if (keys_.empty()) return {};
    std::string next = std::move(keys_.front());
    keys_.pop_front();
    return text_input_ ? next : SingleKey(std::move(next));
  }

  // Events already queued are read under the mode they were typed in, so no key typed
  // ahead of the switch is lost or taken twice.
  void StartTextInput() override {
    PumpEvents();
    text_input_ = true;
    composition_.clear();
    SDL_StartTextInput();
    PlaceCandidates();
  }

  void StopTextInput() override {
    PumpEvents();
    SDL_StopTextInput();
    text_input_ = false;
    composition_.clear();
  }

  void SetTextCaret(int x, int y, int width, int height) override {
    caret_ = {x, y, width, height};
    if (text_input_) PlaceCandidates();
  }

  std::string Composition() const override { return composition_; }

  void SetClickHandler(ClickHandler handler) override { handler_ = std::move(handler); }
  void EnableClick(bool enabled) override { click_enabled_ = enabled; }
  bool ClickEnabled() const override { return click_enabled_; }

  int IdleWhileWaiting(int hundredths) override {
    const Uint64 start = SDL_GetTicks64();
    AwaitEvent(hundredths == kNoTimeLimit ? -1 : static_cast<Sint64>(std::max(hundredths, 0)) * 10);
    PumpEvents();
    // What is left of a hundredth counts in the next pass, so a wait woken often still counts
    // its time.
    const Uint64 spent = SDL_GetTicks64() - start + spent_remainder_;
    spent_remainder_ = spent % 10;
    return static_cast<int>(std::min<Uint64>(spent / 10, std::numeric_limits<int>::max()));
  }

  // Sleeps until an event is queued or `milliseconds` have gone by (negative: no limit),
  // waking in time for the repaint of a screen drawn on since the last one.
  void AwaitEvent(Sint64 milliseconds) {
    if (screen_.TakeDirty()) repaint_ = true;
    if (repaint_) {
      const Sint64 frame_due = static_cast<Sint64>(last_present_ + kFrameMilliseconds) - static_cast<Sint64>(SDL_GetTicks64());
      milliseconds = milliseconds < 0 ? std::max<Sint64>(frame_due, 0) : std::clamp<Sint64>(frame_due, 0, milliseconds);
    }
    if (milliseconds == 0) return;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<Sint64>(milliseconds, std::numeric_limits<int>::max())));
  }

  void PumpEvents() override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT:
          throw WindowClosed{};
        case SDL_TEXTINPUT:
          composition_.clear();
          QueueText(event.text.text);
          break;
        case SDL_TEXTEDITING:
          if (text_input_) composition_ = event.edit.text;
          break;
        case SDL_TEXTEDITING_EXT:
          if (text_input_) composition_ = event.editExt.text;
          SDL_free(event.editExt.text);
          break;
        case SDL_KEYDOWN:
          QueueKey(event.key.keysym);
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (event.button.button == SDL_BUTTON_LEFT) Click(event.button.x, event.button.y);
          break;
        case SDL_WINDOWEVENT:
          repaint_ = true;
          if (text_input_ && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) PlaceCandidates();
          break;
        default:
          break;
      }
    }
    if (screen_.TakeDirty()) repaint_ = true;
    const Uint64 now = SDL_GetTicks64();
    if (repaint_ && now - last_present_ >= kFrameMilliseconds) {
      Present();
      last_present_ = now;
    }
  }

 private:
  void QueueText(const char* text) {
    std::string_view typed(text);
    for (std::size_t i = 0; i < typed.size();) {
      std::size_t start = i;
      NextCodePoint(typed, i);
      keys_.emplace_back(typed.substr(start, i - start));
    }
  }

  void QueueKey(const SDL_Keysym& keysym) {
    static const std::pair<SDL_Keycode, char> kCodes[] = {
        {SDLK_RETURN, key::kEnter},        {SDLK_KP_ENTER, key::kEnter}, {SDLK_BACKSPACE, key::kBackspace},
        {SDLK_ESCAPE, key::kEscape},       {SDLK_RIGHT, key::kRight},     {SDLK_LEFT, key::kLeft},
        {SDLK_UP, key::kUp},               {SDLK_DOWN, key::kDown}};
    for (const auto& [code_sym, code] : kCodes) {
      if (keysym.sym == code_sym) {
        keys_.emplace_back(1, code);
        return;
      }
    }
    // In a typed line printable keys arrive as text input, through the input method.
    if (text_input_) return;
    std::string text = PressedKeyText(keysym, CurrentKeyboardLayout());
    if (!text.empty()) keys_.push_back(std::move(text));
  }

  // The candidate window opens beside the caret, in window coordinates of a scaled plane.
  void PlaceCandidates() {
    int left, top, right, bottom;
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(caret_.x), static_cast<float>(caret_.y), &left, &top);
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(caret_.x + caret_.w), static_cast<float>(caret_.y + caret_.h),
                              &right, &bottom);
    SDL_Rect rect{left, top, std::max(1, right - left), std::max(1, bottom - top)};
    SDL_SetTextInputRect(&rect);
  }

  // The renderer has already turned window coordinates into plane coordinates. A press in
  // the bars around the plane of a stretched window is on no box, not on the nearest edge.
  void Click(int x, int y) {
    if (!click_enabled_ || !handler_) return;
    if (x < 0 || y < 0 || x >= Screen::kWidth || y >= Screen::kHeight) return;
    click_enabled_ = false;
    handler_(x, y);
  }

  void Present() {
    std::vector<std::uint32_t> composite = screen_.Composite();
    std::transform(composite.begin(), composite.end(), pixels_.begin(),
                   [](std::uint32_t rgb) { return rgb | 0xFF000000u; });
    SDL_UpdateTexture(texture_, nullptr, pixels_.data(), Screen::kWidth * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    repaint_ = false;
  }

  Screen& screen_;
  std::vector<std::uint32_t> pixels_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::deque<std::string> keys_;
  ClickHandler handler_;
  bool click_enabled_ = false;
  bool text_input_ = false;
  std::string composition_;
  SDL_Rect caret_{0, 0, Screen::kCellWidth, Screen::kCellHeight};
  bool repaint_ = true;
  Uint64 last_present_ = 0;
  Uint64 spent_remainder_ = 0;
};

class SdlClock : public Clock {
 public:
  explicit SdlClock(Window& window) : window_(window) {}

  void Sleep(int hundredths) override {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::max(hundredths, 0)) * 10;
    for (;;) {
      window_.PumpEvents();
      const Uint64 now = SDL_GetTicks64();
      if (now >= end) return;
      window_.AwaitEvent(static_cast<Sint64>(end - now));
    }
  }

  int SecondsOfMinute() override {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::min(local.tm_sec, 59);  // a leap second counts as 59
  }

 private:
  Window& window_;
};

// Music through SDL2_mixer, one piece per alias. Without a sound device everything is a no-op,
// and a file that cannot be opened or played is ignored, as a failed media command is.
class SdlMedia : public Media {
 public:
  explicit SdlMedia(const Files& files) : files_(files) {
    // The MIDI synthesiser would write its complaints about a damaged file on the terminal,
    // from the sound thread as it plays; music that cannot be played is silent, as every
    // failed media command is.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
      fluid_set_log_function(level, nullptr, nullptr);
    }
    {
      QuietStandardError quiet;
      working_ = OpenSoundDevice();
    }
    if (!working_) std::cerr << "tavro: no sound device, so the music is off\n";
  }

  ~SdlMedia() override {
    if (!working_) return;
    Mix_HaltMusic();
    for (auto& [alias, music] : open_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
  }

  static bool OpenSoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MID | MIX_INIT_MP3);
    if (SDL_RWops* patches = SDL_RWFromFile(kMidiPatches, "r")) {
      SDL_RWclose(patches);
      Mix_SetTimidityCfg(kMidiPatches);
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0) return true;
    Mix_Quit();
    // The sound subsystem would go on looking for a device to appear, waking the program
    // ten times a second.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }

  void Open(const std::string& file, const std::string& alias) override {
    if (!working_ || open_.count(alias) != 0) return;  // an alias in use refuses a second file
    // Only a regular file reaches the decoder: a pipe under the music's name would stop play.
    int fd = -1;
    try {
      fd = OpenRegularFile(files_.Resolve(file));
    } catch (const GameError&) {
      return;  // no music, as for a missing file
    }
    FILE* stream = ::fdopen(fd, "rb");
    if (stream == nullptr) {
      ::close(fd);
      return;
    }
    SDL_RWops* source = SDL_RWFromFP(stream, SDL_TRUE);
    if (source == nullptr) {
      std::fclose(stream);
      return;
    }
    // A decoder may complain about a damaged file as it opens it.
    Mix_Music* music = nullptr;
    {
      QuietStandardError quiet;
      music = Mix_LoadMUS_RW(source, 1);
    }
    if (music != nullptr) open_[alias] = music;
  }

  void Play(const std::string& alias) override {
    auto found = open_.find(alias);
    if (found != open_.end()) Mix_PlayMusic(found->second, 1);
  }

  void Close(const std::string& alias) override {
    auto found = open_.find(alias);
    if (found == open_.end()) return;
    Mix_FreeMusic(found->second);  // stops it first when it is the one playing
    open_.erase(found);
  }

 private:
  const Files& files_;
  bool working_ = false;
  std::map<std::string, Mix_Music*> open_;
};

}  // namespace

struct SdlPlatform::Parts {
  Parts(std::filesystem::path folder, const Font& font)
      : screen(font),
        window(screen),
        clock(window),
        files(std::move(folder)),
        media(files),
        platform{screen, window, clock, media, files, random} {}

  Screen screen;
  Window window;
  SdlClock clock;
  Files files;
  SdlMedia media;
  Random random;
  Platform platform;
};

SdlPlatform::SdlPlatform(std::filesystem::path folder, const Font& font)
    : parts_(std::make_unique<Parts>(std::move(folder), font)) {}

SdlPlatform::~SdlPlatform() = default;

Platform& SdlPlatform::platform() { return parts_->platform; }

}  // namespace tavro::platform
