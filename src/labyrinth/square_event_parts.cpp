// What the square events share: the active slot's parameters, the member choice with its
// refusal line, and the Terms they take their words from.
#include "labyrinth/square_event_parts.hpp"

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/wait.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

// Member buttons stand 30 pixels apart between rows 218 and 241; ButtonLeft gives 201 for member 1
// and 231 for member 2, each box 28 pixels wide.
constexpr int kButtonPitch = 30;
constexpr int kButtonTop = 218;
constexpr int kButtonBottom = 241;
constexpr ClickBox kBackBox{390, 186, 438, 211};
// The back box takes clicks from four pixels below its outline's top.
constexpr ClickBox kBackClickArea{kBackBox.x1, kBackBox.y1 + 4, kBackBox.x2, kBackBox.y2};
constexpr int kQuestionY = 190;

constexpr int kFacingSetsOffered = 15;  // masks 0-14; any larger one lets every facing pass

int ButtonLeft(int position) { return kButtonPitch * position + 171; }

}  // namespace

// The labyrinth's scalars hold the party's square and active slot as the arrival processing left
// them.
const LabyrinthScalars& SquareHere(const Game& game) { return game.state.labyrinth; }

// The parameter is read from the map cell of the party's square for the active slot, so it follows
// whatever square and slot the arrival processing last stored.
int SlotParameter(const Game& game, int parameter) {
  const LabyrinthScalars& here = SquareHere(game);
  return FeatureParameter(game.state.tables.map_cells, here.party_x, here.party_y,
                          here.active_slot, parameter);
}

bool MatchFacingMask(const Game& game) {
  const int facing = Mod(game.state.tables.party.Cell(party_field::kFloorFacing.cell), 100);
  const int mask = SlotParameter(game, 2);
  return mask >= kFacingSetsOffered || FacingInSet(mask, facing);
}

void DrawMemberButtons(Game& game) {
  auto& screen = game.screen();
  const int members = PartySize(game.state.tables.party);
  for (int i = 1; i <= members; ++i) {
    DrawFramedBox(screen, ButtonLeft(i), kButtonTop, ButtonLeft(i) + 28, kButtonBottom);
    // Each number is drawn at 30·i+178, seven pixels inside its box, at y 221.
    screen.DrawText(kButtonPitch * i + 178, 221, 2, 1, square_colour::kYellowDrawn,
                    std::to_string(i));
  }
}

void DrawBackBoxAndQuestion(Game& game, const std::string& question, int question_x) {
  auto& screen = game.screen();
  DrawFramedBox(screen, kBackBox);
  screen.DrawText(374, kQuestionY, 1, 1, square_colour::kYellowDrawn, "0  戻る");
  screen.DrawText(question_x, kQuestionY, 1, 1, square_colour::kWhiteDrawn, question);
}

int ChooseMemberOrBack(Game& game) {
  const int members = PartySize(game.state.tables.party);
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (!input.click) {
      // The key "0" is tested as text before KeyValue, so it always means back; keys outside 1 to
      // the party size are ignored.
      if (input.key == "0") return 0;
      const int value = KeyValue(input.key);
      if (value >= 1 && value <= members) return value;
      continue;
    }
    const int x = ToInteger(game.control(ca::kClickX));
    const int y = ToInteger(game.control(ca::kClickY));
    // The back area lies above the button band, so the two tests never compete.
    if (kBackClickArea.Contains(x, y)) return 0;
    // Clicks outside the band of all buttons wait again; with three members that band is x 201 to
    // 289.
    if (x < 201 || x > kButtonPitch * members + 199 || y < kButtonTop || y > kButtonBottom) continue;
    for (int m = 1; m <= members; ++m) {
      // Bounds are strict: member 1 takes x 201-229 and member 2 x 231-259, so x 230 matches none
      // and the wait goes on.
      if (x > kButtonPitch * m + 170 && x < kButtonPitch * m + 200) return m;
    }
  }
}

void RefuseMember(Game& game, const std::string& reason) {
  auto& screen = game.screen();
  // The band from x 210 over the back box's rows is blacked out before and after the reason, which
  // takes the question and back box away.
  screen.FillBox(210, kBackBox.y1, kBackBox.x2, kBackBox.y2, square_colour::kBlack);
  screen.DrawText(226, kQuestionY, 1, 1, 7, reason);
  TMWAIT(game);
  screen.FillBox(210, kBackBox.y1, kBackBox.x2, kBackBox.y2, square_colour::kBlack);
}

}  // namespace tavro
