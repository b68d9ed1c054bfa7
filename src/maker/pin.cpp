// The edit PIN.
#include "maker/pin.hpp"

#include <cmath>

#include "common/grid_text.hpp"
#include "common/number_chooser.hpp"
#include "common/typed_reply.hpp"
#include "places/maker_load.hpp"
#include "places/maker_save.hpp"
#include "platform/cp932.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kPinBytes = 8;
constexpr double kLargestPin = 99999999;
constexpr int kPromptColumn = 29;
constexpr int kPromptRow = 11;
constexpr int kOneSecond = 100;

std::optional<std::int32_t> ReadPin(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(7);
  PrintAt(screen, kPromptColumn, kPromptRow, "暗証番号は ?  ");
  return PinOfReply(ReadTypedReply(game));
}

}  // namespace

void ShowPinRules(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(6);
  PrintAt(screen, 29, 15, "８桁以下の正の整数です");
  PrintAt(screen, 23, 18, "設定しないときは０を入力して下さい");
  PrintAt(screen, 21, 21, "一度暗証番号を設定すると,その数字を忘れた場合");
  PrintAt(screen, 19, 23, "シナリオの修正はできなくなりますので注意して下さい");
}

std::optional<std::int32_t> PinOfReply(const std::string& item) {
  const double value = TypedNumber(platform::Cp932Cut(item, kPinBytes));
  if (!std::isfinite(value)) return std::nullopt;
  const double whole = std::nearbyint(value);  // halves to even, as a store into a whole number
  if (whole < 0 || whole > kLargestPin) return std::nullopt;
  return static_cast<std::int32_t>(whole);
}

std::int32_t AskPin(Game& game) {
  for (;;) {
    if (const std::optional<std::int32_t> pin = ReadPin(game)) return *pin;
    // A negative number or one of more than eight digits (an exponent form) is no PIN the
    // rules allow: the prompt is cleared and asked again.
    PrintBlanksAt(game.screen(), kPromptColumn, kPromptRow, 80 - kPromptColumn);
  }
}

MakerPlace FinishCharacterFileInEditor(Game& game) {
  return ReadingScenarioData(game, [&game] {
    GameState& state = game.state;
    const std::optional<std::int32_t> stored = LoadedScenarioPin(state);
    if (!stored) {
      // Without this a PIN typed for an earlier scenario would be saved with this one.
      state.scenario_pin = 0;
      return LowerAndCheckLoadedScenario(game);
    }
    game.screen().Clear();
    const std::optional<std::int32_t> typed = ReadPin(game);
    auto& screen = game.screen();
    if (typed && *typed == *stored) {
      state.scenario_pin = *typed;
      PrintAt(screen, 35, 15, "ＯＫ");
      return LowerAndCheckLoadedScenario(game);
    }
    // A reply that gives no PIN (a negative one, or beyond eight digits) is simply wrong.
    PrintAt(screen, 33, 15, "違います !");
    game.clock().Sleep(kOneSecond);
    return LeaveMakerForFirstMenu(game);
  });
}

MakerPlace ChangePin(Game& game) {
  game.screen().Clear();
  ShowPinRules(game);
  game.state.scenario_pin = AskPin(game);
  return MakerPlace::kSaveChangedPin;
}

MakerPlace SaveChangedPin(Game& game) {
  game.screen().Clear();
  game.screen().SetTextColour(7);
  ShowPleaseWait(game);
  SaveScenarioFiles(game);
  return MakerPlace::kShowEditorMainMenu;
}

}  // namespace tavro
