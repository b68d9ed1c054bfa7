// Floor texts, riddles and message files, each shown only for the facings its square allows.
#include <string>
#include <vector>

#include "common/grid_text.hpp"
#include "common/party_lines.hpp"
#include "common/typed_reply.hpp"
#include "common/wait.hpp"
#include "data_files/value_line.hpp"
#include "labyrinth/labyrinth_screen.hpp"
#include "labyrinth/square_event_parts.hpp"
#include "labyrinth/square_events.hpp"
#include "places/error_trap.hpp"
#include "platform/cp932.hpp"
#include "platform/error.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/name_table.hpp"

namespace tavro {

namespace {

constexpr int kBlank = 32;
constexpr int kMessageFileRows = 20;
// Far more than twenty lines of a screen can hold: a larger message file is taken as damaged.
constexpr std::size_t kLargestMessageFile = 1024 * 1024;
constexpr int kMessageFileColumn = 9;
constexpr int kMessageFilePromptRow = 22;
constexpr Number kLoadingMessageFile = 5;
constexpr int kPartyPanelRow = 15;

// The 28 bytes of the floor message that a message digit selects, blanks and zeros included.
std::string FloorMessageBytes(const Game& game, int digit) {
  const int message = MessageOfDigit(digit);
  std::string bytes;
  for (int position = 1; position <= kFloorMessageBytes; ++position) {
    bytes += static_cast<char>(ToInteger(game.state.tables.floor_messages.At(message, position)));
  }
  return bytes;
}

// The message's length for placing: up to its last byte that is not a blank.
int PlacedLength(const std::string& bytes) {
  const std::size_t last = bytes.find_last_not_of(static_cast<char>(kBlank));
  return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
}

// Right when every position where the expected answer is not a blank holds the same byte.
bool AnswerMatches(const std::string& expected, const std::string& typed) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] == static_cast<char>(kBlank)) continue;
    if (i >= typed.size() || typed[i] != expected[i]) return false;
  }
  return true;
}

LabyrinthNext AskRiddle(Game& game) {
  auto& screen = game.screen();
  auto& t = game.state.tables;
  const LabyrinthScalars& here = SquareHere(game);
  CloseMessageBox(game);
  OpenMessageBox(game);
  PrintAt(screen, 32, 9, "答は何ですか ?");
  screen.Locate(26, 11);
  // The answer stays inside the band the box's closing erases.
  const std::string typed = platform::ToCp932(ReadTypedReply(game, kMessageBandLastColumn));
  CloseMessageBox(game);
  OpenMessageBox(game);
  t.party.Cell(party_field::kPreviousSquare.cell) = t.party.Cell(party_field::kSquare.cell);
  const Riddle riddle = RiddleAt(t.map_cells, here.party_x, here.party_y, here.active_slot);
  const bool right = AnswerMatches(FloorMessageBytes(game, riddle.answer_digit), typed);
  PrintAt(screen, 36, 10, right ? "正解です" : "違います");
  const Square target = right ? riddle.right : riddle.wrong;
  t.party.Set(party_field::kSquare, SquareCode(target.x, target.y));
  TMWAIT(game);
  CloseMessageBox(game);
  return LabyrinthNext::kProcessSquareArrival;
}

void ReportMissingMessageFile(Game& game) {
  auto& screen = game.screen();
  screen.SetTextColour(square_colour::kMagentaText);
  PrintAt(screen, 31, 8, "MESSAGE DATA FILE");
  PrintAt(screen, 36, 10, game.state.main.file_command);
  PrintAt(screen, 35, 12, "NOT FOUND");
}

LabyrinthNext EndMessageFileText(Game& game, Number earlier_stage) {
  auto& screen = game.screen();
  auto& main = game.state.main;
  WaitAtPromptRow(game, kMessageFilePromptRow, square_colour::kGreenText);
  screen.Clear();
  screen.SetTextColour(square_colour::kYellowText);
  screen.Box(5, 17, 635, 413, square_colour::kWhiteDrawn);
  // The stage goes back before the redraw can leave for the party wipe, so that no later
  // error is taken for one of the message file's.
  main.load_stage = earlier_stage;
  if (!RedrawLabyrinthScreen(game)) return LabyrinthNext::kPartyWipe;
  if (game.control(ca::kDisplayMode) < 2) {
    game.control(ca::kPartyListRow) = kPartyPanelRow;
    HYOJI(game);
  }
  return LabyrinthNext::kFinishSquareEvents;
}

LabyrinthNext ShowMessageFile(Game& game) {
  auto& screen = game.screen();
  auto& main = game.state.main;
  const Number earlier_stage = main.load_stage;
  main.load_stage = kLoadingMessageFile;
  screen.SetTextColour(square_colour::kYellowText);
  try {
    main.file_command = HexFileNumber(SlotParameter(game, 1)) + "C.DAT";
    // One line more than is shown, and no message file beyond what a screen of text can be.
    const std::vector<std::string> lines = game.files().ReadLines(
        main.file_command,
        {.lines = kMessageFileRows + 1, .bytes = kLargestMessageFile, .too_large = err::kDriveNotReady});
    screen.Clear();
    for (int row = 1; row <= kMessageFileRows; ++row) {
      if (static_cast<std::size_t>(row) > lines.size()) throw GameError(err::kReadPastEnd);
      main.key_string = lines[static_cast<std::size_t>(row - 1)];
      PrintAt(screen, kMessageFileColumn, row, main.key_string);
    }
  } catch (const GameError& error) {
    if (main.installed_trap == ErrorTrap::kOff) throw;
    switch (MainErrorTrap(game.state, error.number(), main.installed_trap)) {
      case RecoveryPoint::kReportMissingMessageFile:
        ReportMissingMessageFile(game);
        break;
      case RecoveryPoint::kEndMessageFileText:
        break;
      default:
        throw;
    }
  }
  return EndMessageFileText(game, earlier_stage);
}

}  // namespace

LabyrinthNext ShowSquareText(Game& game) {
  auto& screen = game.screen();
  const int code = SquareHere(game).square_feature;
  if (code != feature::kRiddle && !MatchFacingMask(game)) return LabyrinthNext::kTestRandomEncounter;
  if (code == feature::kMessageFile) return ShowMessageFile(game);
  OpenMessageBox(game);
  const std::string message = FloorMessageBytes(game, Mod(SlotParameter(game, 1), 10));
  PrintAt(screen, 40 - (PlacedLength(message) + 1) / 2, 9, ShownFloorMessage(message));
  WaitAfterSquareMessage(game);
  if (code == feature::kRiddle) return AskRiddle(game);
  CloseMessageBox(game);
  return LabyrinthNext::kRedrawAndFinishSquareEvents;
}

}  // namespace tavro
