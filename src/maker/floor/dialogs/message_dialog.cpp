// The message dialog: a floor message, a message file or a riddle, with the editing of the
// floor's message texts.
#include <cmath>
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/typed_reply.hpp"
#include "common/wait.hpp"
#include "maker/floor/dialogs/destination_dialogs.hpp"
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "maker/floor/item_picker.hpp"
#include "maker/floor/side_panel.hpp"
#include "platform/cp932.hpp"
#include "scenario/game.hpp"
#include "scenario/name_table.hpp"

namespace tavro {

namespace {

constexpr std::size_t kMessageBytes = 28;
constexpr int kFileChoice = 11;  // the eleventh box: a message file instead of a message
constexpr double kLastMessageFile = 300;

// The digit a cell keeps for message 1-10: the tenth is 0.
int MessageDigit(int message) { return message % kFloorMessageCount; }

std::string& FloorMessage(Game& game, int message) {
  return game.state.maker.floor_messages[static_cast<std::size_t>(message - 1)];
}

// The ten messages, and for a message square the eleventh box: the message 1-10 or
// kFileChoice.
int ChooseMessage(Game& game, const char* prompt, bool offer_file) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  PrintAt(screen, 47, 0, 7, prompt);
  screen.SetTextColour(6);
  for (int v = 1; v <= kFloorMessageCount; ++v) {
    DrawFramedBox(screen, 392, 36 * v - 8, 632, 36 * v + 22);
    const std::string key = v == kFloorMessageCount ? "A" : std::to_string(v);
    PrintAt(screen, 47, 2 * v, key + "  " + ShownFloorMessage(FloorMessage(game, v)));
  }
  if (offer_file) {
    DrawFramedBox(screen, 392, 388, 636, 418);
    PrintAt(screen, 47, 22, "B  外部ファイル使用");
  }
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (input.click) {
      const int x = ToInteger(game.control(ca::kClickX));
      const int y = ToInteger(game.control(ca::kClickY));
      if (x < 392 || x > 632 || y < 28 || y > (offer_file ? 418 : 382)) continue;
      for (int v = 1; v <= kFloorMessageCount; ++v) {
        if (y >= 36 * v - 8 && y <= 36 * v + 22) return v;
      }
      if (y >= 388) return kFileChoice;
      continue;
    }
    const char key = KeyUpper(input.key);
    if (key >= '1' && key <= '9') return key - '0';
    if (key == 'A') return kFloorMessageCount;
    if (key == 'B' && offer_file) return kFileChoice;
  }
}

// Shows a message's text and takes a new one: Enter keeps a text that is not empty; any
// other line is padded with blanks and cut to 28 bytes, even inside a double-byte character.
void EditMessageText(Game& game, int message, bool answer) {
  auto& screen = game.screen();
  std::string& text = FloorMessage(game, message);
  ClearSidePanel(game);
  screen.SetTextColour(7);
  if (answer) {
    PrintAt(screen, 51, 17, "文章の内容は何ですか ?");
  } else {
    PrintAt(screen, 49, 17, "メッセージの内容は何ですか ?");
  }
  PrintAt(screen, 47, 23, ShownFloorMessage(text));
  PrintAt(screen, 51, 19, 6, "２８字（全角１４字）以内");
  if (!text.empty()) PrintAt(screen, 49, 20, "変更しない時は Hit Return Key");
  screen.Locate(47, 22);
  std::string typed = platform::ToCp932(ReadTypedReply(game));
  if (!text.empty() && typed.empty()) return;
  typed.resize(kMessageBytes, ' ');
  text = typed;
}

// The message file's number, 1-300; a fraction is cut to its whole part.
int AskMessageFile(Game& game) {
  auto& screen = game.screen();
  for (;;) {
    ClearSidePanel(game);
    screen.SetTextColour(6);
    PrintAt(screen, 53, 16, "Input 1 - 300");
    PrintAt(screen, 47, 13, "何番のファイルを表示しますか ?");
    screen.Locate(59, 14);
    const double number = std::floor(ReadTypedReplyNumber(game));
    if (number >= 1 && number <= kLastMessageFile) return static_cast<int>(number);
  }
}

MakerPlace FinishWithFacings(Game& game) {
  ClearSidePanel(game);
  WriteSlotParameter(game, 1, ChooseFacingSet(game) - 1);
  ClearSlotParameter(game, 2);
  ClearSlotParameter(game, 3);
  return MakerPlace::kReturnToFeatureEditor;
}

MakerPlace EditMessageSquare(Game& game) {
  const int message = ChooseMessage(game, "どのメッセージを表示しますか ?", true);
  if (message == kFileChoice) {
    SlotLayer(game, 0) = static_cast<Number>(AskMessageFile(game) * 100 + feature::kMessageFile);
  } else {
    EditMessageText(game, message, false);
    SlotLayer(game, 0) = static_cast<Number>(MessageDigit(message) * 100 + feature::kMessage);
  }
  return FinishWithFacings(game);
}

// A riddle's slot: layer 0 right x, question digit, code; layer 1 right y, answer digit; layers
// 2 and 3 the wrong square's x and y.
MakerPlace EditRiddleSquare(Game& game) {
  auto& screen = game.screen();
  const int question = ChooseMessage(game, "どのメッセージを表示しますか ?", false);
  EditMessageText(game, question, false);
  SlotLayer(game, 0) = static_cast<Number>(MessageDigit(question) * 100 + feature::kRiddle);
  const int answer = ChooseMessage(game, "質問の答は何番の文章にしますか ?", false);
  WriteSlotParameter(game, 1, MessageDigit(answer));
  EditMessageText(game, answer, true);
  ClearSidePanel(game);
  screen.SetTextColour(6);
  PrintAt(screen, 47, 5, "この階の中でしか設定できません");
  PrintAt(screen, 47, 1, "答が正解のときのワープ先");
  const int right_y = ChooseSquareNorth(game);
  SlotLayer(game, 1) = static_cast<Number>(Mod(SlotLayer(game, 1), 1000) + 1000 * right_y);
  const int right_x = ChooseSquareEast(game);
  SlotLayer(game, 0) = static_cast<Number>(Mod(SlotLayer(game, 0), 1000) + 1000 * right_x);
  PrintAt(screen, 47, 1, 6, "答が違ったときのワープ先");
  WriteSlotParameter(game, 3, ChooseSquareNorth(game));
  const int wrong_x = ChooseSquareEast(game);
  screen.FillBox(372, 125, 639, 431, 0);
  WriteSlotParameter(game, 2, wrong_x);
  return MakerPlace::kReturnToFeatureEditor;
}

}  // namespace

MakerPlace RunMessageDialog(Game& game) {
  if (SlotLayer(game, 0) == feature::kRiddle) return EditRiddleSquare(game);
  return EditMessageSquare(game);
}

}  // namespace tavro
