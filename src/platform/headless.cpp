// The headless backend: the script parser, the scripted input, virtual time and the media log.
#include "platform/headless.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "platform/cp932.hpp"

namespace tavro::platform {
namespace {

// Only a whole decimal int is accepted: "12x", an empty text or an out-of-range value throws,
// while a leading minus is allowed.
int ParseNumber(std::string_view text, std::string_view item) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw std::invalid_argument("bad number in script item {" + std::string(item) + "}");
  }
  return value;
}

// {Draws V1 V2 ... [V*]}: every value strictly inside (0, 1) once taken to single precision.
ScriptDraws ParseDraws(std::string_view rest, std::string_view item) {
  // Words are split at single spaces, and runs of spaces are skipped: "0.25  0.5*" gives values
  // {0.25, 0.5} with last_repeats set, and any word after a starred one throws.
  ScriptDraws draws;
  std::size_t i = 0;
  while (i < rest.size()) {
    if (rest[i] == ' ') {
      ++i;
      continue;
    }
    if (draws.last_repeats) throw std::invalid_argument("only the last draw may repeat in {" + std::string(item) + "}");
    const std::size_t end = std::min(rest.find(' ', i), rest.size());
    std::string_view word = rest.substr(i, end - i);
    i = end;
    // i always points at a non-space character here, so word is never empty at this point; a lone
    // "*" becomes empty and is refused below.
    if (word.back() == '*') {
      draws.last_repeats = true;
      word.remove_suffix(1);
    }
    double value = 0;
    auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The range is checked after narrowing to float, so a double such as 0.999999999 rounds to
    // 1.0f and is refused, because the generator gets floats.
    const auto draw = static_cast<float>(value);
    if (word.empty() || error != std::errc() || stop != word.data() + word.size() || !(draw > 0.0f && draw < 1.0f)) {
      throw std::invalid_argument("a draw must lie between 0 and 1 in {" + std::string(item) + "}");
    }
    draws.values.push_back(draw);
  }
  return draws;
}

ScriptItem ParseBraced(std::string_view item) {
  // Named keys must match the whole item, so "{Enter x}" falls through to the unknown-item error.
  static const std::pair<std::string_view, char> kNamedKeys[] = {
      {"Enter", key::kEnter}, {"Up", key::kUp},       {"Down", key::kDown}, {"Left", key::kLeft},
      {"Right", key::kRight}, {"Esc", key::kEscape}, {"Bs", key::kBackspace}};
  for (const auto& [name, code] : kNamedKeys) {
    if (item == name) return ScriptKey{std::string(1, code)};
  }
  auto space = item.find(' ');
  std::string_view word = item.substr(0, space);
  // An item with no space has an empty rest, so "{Line}" types Enter alone and "{Shot}" is refused
  // as unknown.
  std::string_view rest = space == std::string_view::npos ? std::string_view() : item.substr(space + 1);
  if (word == "Line") return ScriptLine{std::string(rest)};
  // A negative wait counts as zero.
  if (word == "Wait") return ScriptWait{std::max(ParseNumber(rest, item), 0)};
  if (word == "Shot" && !rest.empty()) return ScriptShot{std::string(rest)};
  if (word == "Draws") return ParseDraws(rest, item);
  if (word == "Click") {
    auto gap = rest.find(' ');
    if (gap == std::string_view::npos) throw std::invalid_argument("{Click X Y} needs two numbers");
    // The split is at the first space only, so "{Click 3 4 5}" throws because "4 5" is not a
    // number.
    return ScriptClick{ParseNumber(rest.substr(0, gap), item), ParseNumber(rest.substr(gap + 1), item)};
  }
  throw std::invalid_argument("unknown script item {" + std::string(item) + "}");
}

}  // namespace

// Braces do not nest: the first '}' closes the item, so a LINE text cannot hold '}', and a plain
// '{' always opens an item. Any other byte starts one UTF-8 character, and NextCodePoint advances
// i past it.
std::vector<ScriptItem> ParseScript(std::string_view script) {
  std::vector<ScriptItem> items;
  for (std::size_t i = 0; i < script.size();) {
    char c = script[i];
    if (c == '\r' || c == '\n') {
      ++i;
    } else if (c == '{') {
      auto close = script.find('}', i);
      if (close == std::string_view::npos) throw std::invalid_argument("script item without its closing }");
      items.push_back(ParseBraced(script.substr(i + 1, close - i - 1)));
      i = close + 1;
    } else {
      std::size_t start = i;
      NextCodePoint(script, i);
      items.push_back(ScriptKey{std::string(script.substr(start, i - start))});
    }
  }
  return items;
}

void HeadlessClock::Sleep(int hundredths) {
  // A zero or negative sleep leaves the virtual clock where it is.
  if (hundredths > 0) now_ += hundredths;
}

void HeadlessMedia::Open(const std::string& file, const std::string& alias) { Add("OPEN " + file + " " + alias); }
void HeadlessMedia::Play(const std::string& alias) { Add("PLAY " + alias); }
void HeadlessMedia::Close(const std::string& alias) { Add("CLOSE " + alias); }

// The listener sees the line before it is moved into the log.
void HeadlessMedia::Add(std::string line) {
  if (listener_) listener_(line);
  log_.push_back(std::move(line));
}

HeadlessInput::HeadlessInput(Screen& screen, HeadlessClock& clock, Random& random, std::filesystem::path shot_folder,
                             std::vector<ScriptItem> script)
    : screen_(screen),
      clock_(clock),
      random_(random),
      shot_folder_(std::move(shot_folder)),
      script_(script.begin(), script.end()) {}

std::string HeadlessInput::PollKey() {
  random_.NoteInputLooked();
  if (keys_.empty()) {
    // polls_without_wait_ is reset only by IdleWhileWaiting, so the 101st poll in a row with no
    // wait, and each one after it, is a pass; that pass can throw HeadlessScriptEnd from here.
    if (++polls_without_wait_ > kPollsBeforeRunningOn) HandOverNextItems();
    if (keys_.empty()) return {};
  }
  std::string next = std::move(keys_.front());
  keys_.pop_front();
  return text_input_ ? next : SingleKey(std::move(next));
}

// The limit is ignored: each call advances the clock by exactly one hundredth, runs one pass and
// reports 1.
int HeadlessInput::IdleWhileWaiting(int /*hundredths*/) {
  polls_without_wait_ = 0;
  random_.NoteInputLooked();
  clock_.Advance(1);
  HandOverNextItems();
  return 1;
}

void HeadlessInput::HandOverNextItems() {
  for (;;) {
    // A wait counts down one per pass, including the pass that takes it. {Wait 3} fills that pass
    // and two more, and the next item comes on the fourth; {Wait 0} goes straight on to the next
    // item in the same pass.
    if (waiting_ > 0) {
      --waiting_;
      return;
    }
    // Queued keys hold back every item, shots and waits included, until PollKey or DropTypedKeys
    // empties the queue.
    if (!keys_.empty()) return;
    if (script_.empty()) {
      TakeShot("end");
      throw HeadlessScriptEnd{};
    }
    ScriptItem item = std::move(script_.front());
    script_.pop_front();
    // Shots and draws do not end the pass, so one pass can take a shot, replace the draws and then
    // queue the key that follows them.
    if (auto* shot = std::get_if<ScriptShot>(&item)) {
      TakeShot(shot->name);
    } else if (auto* draws = std::get_if<ScriptDraws>(&item)) {
      std::optional<float> forever;
      if (draws->last_repeats) {
        forever = draws->values.back();
        draws->values.pop_back();
      }
      random_.ReplaceScript(draws->values, forever);
    } else if (auto* wait = std::get_if<ScriptWait>(&item)) {
      waiting_ = wait->hundredths;
    } else if (auto* k = std::get_if<ScriptKey>(&item)) {
      keys_.push_back(std::move(k->key));
      return;
    } else if (auto* line = std::get_if<ScriptLine>(&item)) {
      std::string_view text = line->text;
      for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        NextCodePoint(text, i);
        keys_.emplace_back(text.substr(start, i - start));
      }
      keys_.emplace_back(1, key::kEnter);
      return;
    } else if (auto* click = std::get_if<ScriptClick>(&item)) {
      // The click event turns itself off before the handler runs, so a later click is dropped
      // until the program enables it again; either way the item is used up.
      if (click_enabled_ && handler_) {
        click_enabled_ = false;
        handler_(click->x, click->y);
      }
      return;
    }
  }
}

void HeadlessInput::TakeShot(const std::string& name) {
  // With no shot folder no shot is written, not even the end shot, but the run still ends at the
  // end of the script.
  if (shot_folder_.empty()) return;
  std::filesystem::create_directories(shot_folder_);
  screen_.WritePng((shot_folder_ / (name + ".png")).string());
  std::ofstream text(shot_folder_ / (name + ".txt"), std::ios::binary);
  text << screen_.ShotText();
  if (!text) throw std::runtime_error("cannot write the shot " + name);
}

const Font& InstalledFont() {
  // A function-local static is built on the first call only; if Load throws, the next call tries
  // again.
  static const Font font = Font::Load(TAVRO_FONT_TABLE_PATH);
  return font;
}

// Members are built in declaration order, not in the order of this list, so random_ and media_ are
// already built when input_ and platform_ take references to them.
HeadlessPlatform::HeadlessPlatform(Options options)
    : screen_(InstalledFont()),
      clock_(options.seconds_of_minute),
      input_(screen_, clock_, random_, options.shot_folder, ParseScript(options.script)),
      files_(options.folder),
      platform_{screen_, input_, clock_, media_, files_, random_} {}

}  // namespace tavro::platform
