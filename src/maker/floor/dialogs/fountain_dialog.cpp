// The fountain dialog: what a fountain does to a character who steps in.
#include <array>
#include <string_view>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "maker/floor/dialogs/dialog_parts.hpp"
#include "maker/floor/dialogs/feature_dialogs.hpp"
#include "maker/floor/side_panel.hpp"
#include "scenario/game.hpp"
#include "scenario/settings.hpp"

namespace tavro {

namespace {

// FountainEffect codes that the dialog treats apart.
constexpr int kClassEffect = 9;
// Code 10, the age change, is not among these and takes the same direction and amount screens as
// the abilities 1-8.
constexpr int kAlignmentEffect = 11;
constexpr int kHitPointsEffect = 12;
constexpr int kSpellPointsEffect = 13;
constexpr int kStatusEffect = 14;
// ChooseMode returns 1 for "決まった変化をする" and 2 for "ランダムに変化する"; any mode but 1 leaves the target
// layer cleared.
constexpr int kFixedMode = 1;
constexpr int kOfferedColour = 6;
constexpr int kRefusedColour = 2;

// The layers of the fountain within its slot.
constexpr int kEffectLayer = 0;
constexpr int kAmountLayer = 1;
constexpr int kDirectionLayer = 2;
constexpr int kTargetLayer = 3;

struct Click {
  int x = 0;
  int y = 0;
};

// One input: a click, or a key as typed.
struct Input {
  bool click = false;
  Click at;
  std::string key;
};

// The click coordinates are read from the controls only on a click; a key leaves `at` at (0, 0).
Input Wait(Game& game) {
  const WaitOutcome input = WaitKeyOrClick(game);
  if (!input.click) return {false, {}, input.key};
  return {true, {ToInteger(game.control(ca::kClickX)), ToInteger(game.control(ca::kClickY))}, {}};
}

int Setting(Game& game, int element) { return ToInteger(game.state.tables.settings.Cell(element)); }

bool ClassInUse(Game& game, int slot) { return game.state.tables.classes.Get(slot, class_field::kInUse) == 1; }

// Whether the first screen offers an effect; classes_in_use is 0 while spells belong to schools.
bool EffectOffered(Game& game, int code, int classes_in_use) {
  // Ability effects 1-8 are switched by settings elements 4-11: code 3, for example, reads element
  // 6.
  if (code >= 1 && code <= 8) return Setting(game, 3 + code) != 0;
  // When setting 72 is 1, ChooseEffect leaves classes_in_use at 0, but the setting test alone
  // already refuses the class change.
  if (code == kClassEffect) return Setting(game, 72) != 1 && classes_in_use >= 2;
  if (code == kAlignmentEffect) return Setting(game, 3) != 0;
  // Codes 10, 12, 13 and 14 are always offered.
  return true;
}

// Codes 1-8 take their ability's name; 9-14 index kFixedTexts at code - 9, so 12 gives index 3, "C
// ＨＰが回復する".
std::string EffectText(Game& game, int code) {
  static constexpr std::array<std::string_view, 6> kFixedTexts = {
      "9  クラスが変化する", "A  年齢が変化する", "B  性格が変化する",
      "C  ＨＰが回復する",   "D  ＭＰが回復する", "E  状態が変化する"};
  if (code <= 8) {
    return std::to_string(code) + "  " + game.state.names.ability_names[static_cast<std::size_t>(code - 1)] +
           "度が変化する";
  }
  return std::string(kFixedTexts[static_cast<std::size_t>(code - kClassEffect)]);
}

int ChooseEffect(Game& game) {
  auto& screen = game.screen();
  int classes_in_use = 0;
  // Classes are counted only when setting 72 is not 1, so EffectOffered sees 0 in that case.
  if (Setting(game, 72) != 1) {
    for (int slot = 0; slot < kClassCount; ++slot) classes_in_use += ClassInUse(game, slot) ? 1 : 0;
  }
  ClearSidePanel(game);
  screen.SetTextColour(7);
  PrintAt(screen, 47, 3, "泉に入ると何が起きますか ?");
  // Effect k sits on text row k + 5, with its box spanning y 18k + 90 to 18k + 107; refused
  // effects are shown in the other colour and get no box.
  for (int k = 1; k <= 14; ++k) {
    const bool offered = EffectOffered(game, k, classes_in_use);
    screen.SetTextColour(offered ? kOfferedColour : kRefusedColour);
    PrintAt(screen, 47, k + 5, EffectText(game, k));
    if (offered) DrawFramedBox(screen, 392, 18 * k + 90, 536, 18 * k + 107);
  }
  if (Setting(game, 72) == 1) {
    screen.SetTextColour(kOfferedColour);
    PrintAt(screen, 49, 22, "呪文に系統がある場合は");
    PrintAt(screen, 47, 23, "クラスは変更できません");
  }
  for (;;) {
    const Input input = Wait(game);
    int code = 0;
    if (input.click) {
      // The band y 108-359 spans boxes 1 to 14, and (y - 90) / 18 picks the box: y 108 gives 1 and
      // y 359 gives 14.
      if (input.at.x < 392 || input.at.x > 536 || input.at.y < 108 || input.at.y > 359) continue;
      code = (input.at.y - 90) / 18;
    } else if (input.key.size() == 1) {
      const char k = input.key[0];
      // Keys 1-9 give codes 1-9 and A-E (in either case) give 10-14; any other key leaves code 0,
      // which is never returned.
      if (k >= '1' && k <= '9') code = k - '0';
      if (k >= 'A' && k <= 'E') code = 10 + (k - 'A');
      if (k >= 'a' && k <= 'e') code = 10 + (k - 'a');
    }
    // A refused effect, by click or key, just waits for the next input.
    if (code != 0 && EffectOffered(game, code, classes_in_use)) return code;
  }
}

// A screen of boxes one under another: choice s of first..last at box (392, 36s + 66) to
// (right, 36s + 96), chosen by its digit key or a click inside the boxes' band.
int ChooseStackedBox(Game& game, int count, int right, int band_bottom) {
  for (;;) {
    const Input input = Wait(game);
    if (input.click) {
      // Box s spans y 36s + 66 to 36s + 96, so a click at y 150 picks box 2, and one in the gaps
      // of y 36s + 97 to 36s + 101 picks nothing.
      if (input.at.x < 392 || input.at.x > right || input.at.y < 102 || input.at.y > band_bottom) continue;
      for (int s = 1; s <= count; ++s) {
        if (input.at.y > 36 * s + 65 && input.at.y < 36 * s + 97) return s;
      }
      continue;
    }
    const int n = KeyValue(input.key);
    if (input.key.size() == 1 && n >= 1 && n <= count) return n;
  }
}

// labels must hold at least count entries; label s goes on text row 2s + 4, level with box s.
void DrawStackedBoxes(Game& game, const std::string_view* labels, int count, int right) {
  auto& screen = game.screen();
  for (int s = 1; s <= count; ++s) {
    DrawFramedBox(screen, 392, 36 * s + 66, right, 36 * s + 96);
    PrintAt(screen, 47, 2 * s + 4, labels[s - 1]);
  }
}

// Returns 1 to increase, 2 to decrease and 3 to change at random; 204 is the bottom of box 3 (36 *
// 3 + 96).
int ChooseDirection(Game& game) {
  static constexpr std::string_view kLabels[] = {"1  常に増加する", "2  常に減少する", "3  ランダムに変化する"};
  ClearSidePanel(game);
  PrintAt(game.screen(), 47, 3, "どのように変化しますか ?");
  DrawStackedBoxes(game, kLabels, 3, 552);
  return ChooseStackedBox(game, 3, 552, 204);
}

// Amount box j (0-9), three a row.
ClickBox AmountBoxOf(int j) {
  // Box 4, for example, is column 1 of row 1: {473, 185, 528, 240}; box 9, the amount 10, is alone
  // on row 3 at {393, 305, 448, 360}.
  const int c = j % 3;
  const int r = j / 3;
  return {393 + 80 * c, 125 + 60 * r, 448 + 80 * c, 180 + 60 * r};
}

int ChooseAmount(Game& game) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  PrintAt(screen, 47, 3, "いくつ変化しますか ?");
  for (int j = 0; j <= 9; ++j) {
    const ClickBox box = AmountBoxOf(j);
    DrawFramedBox(screen, box);
    // Boxes 0-8 get their label at a fixed offset inside the box; the two-digit 10 is drawn at a
    // fixed spot of its own.
    if (j <= 8) {
      screen.DrawText(box.x1 + 6, box.y1 + 12, 2, 2, 13, JoinedNumberText(j + 1));
    } else {
      screen.DrawText(391, 317, 2, 2, 13, JoinedNumberText(j + 1));
    }
  }
  for (;;) {
    const Input input = Wait(game);
    if (input.click) {
      // 608 is the right edge of the third column (448 + 2 * 80); a click in a gap between boxes
      // is ignored.
      if (input.at.x < 393 || input.at.x > 608 || input.at.y < 125 || input.at.y > 360) continue;
      for (int j = 0; j <= 9; ++j) {
        if (AmountBoxOf(j).Contains(input.at.x, input.at.y)) return j + 1;
      }
      continue;
    }
    // Only its box gives 10; no box gives 0.
    if (input.key.size() == 1 && input.key[0] >= '0' && input.key[0] <= '9') return input.key[0] - '0';
  }
}

int ChooseMode(Game& game) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  DrawFramedBox(screen, 392, 102, 552, 132);
  DrawFramedBox(screen, 392, 138, 552, 168);
  PrintAt(screen, 47, 6, "1  決まった変化をする");
  PrintAt(screen, 47, 8, "2  ランダムに変化する");
  PrintAt(screen, 47, 3, "どのように変化しますか ?");
  for (;;) {
    const Input input = Wait(game);
    if (input.click) {
      if (input.at.x < 392 || input.at.x > 552 || input.at.y < 102 || input.at.y > 168) continue;
      // The boxes span y 102-132 and 138-168; any click in the band above y 135, gap included,
      // picks 1.
      return input.at.y < 135 ? 1 : 2;
    }
    if (input.key == "1" || input.key == "2") return input.key[0] - '0';
  }
}

// The status list (six choices) or the alignment list (three).
int ChooseTarget(Game& game, int code) {
  static constexpr std::string_view kStatuses[] = {"1  正常になる", "2  麻痺する", "3  毒をうける",
                                                   "4  石化する",   "5  死亡する", "6  霊魂になる"};
  static constexpr std::string_view kAlignments[] = {"1  善になる", "2  中立になる", "3  悪になる"};
  ClearSidePanel(game);
  const bool status = code == kStatusEffect;
  DrawStackedBoxes(game, status ? kStatuses : kAlignments, status ? 6 : 3, 488);
  PrintAt(game.screen(), 45, 3, "どう変化しますか ?");
  for (;;) {
    // The click band always covers six boxes (312 = 36 * 6 + 96), so for the alignments, code 11,
    // the test s <= code - 8 turns back choices 4-6; the status code 14 accepts all six.
    const int s = ChooseStackedBox(game, 6, 488, 312);
    if (s <= code - 8) return s;
  }
}

// Returns the class's 0-based slot; classes not in use are shown in the refused colour without a
// box and can't be chosen.
int ChooseFountainClass(Game& game) {
  auto& screen = game.screen();
  ClearSidePanel(game);
  for (int v = 0; v < kClassCount; ++v) {
    // Slots 0-8 are labelled 1-9, and slots from 9 on A, B and so on.
    const std::string key = v <= 8 ? std::to_string(v + 1) : std::string(1, static_cast<char>('A' + v - 9));
    const bool in_use = ClassInUse(game, v);
    screen.SetTextColour(in_use ? kOfferedColour : kRefusedColour);
    PrintAt(screen, 47, v + 6, key + "  " + game.state.tables.class_names.At(v));
    if (in_use) DrawFramedBox(screen, 392, 18 * v + 108, 552, 18 * v + 125);
  }
  screen.SetTextColour(7);
  PrintAt(screen, 47, 3, "どのクラスに変化しますか ?");
  for (;;) {
    const Input input = Wait(game);
    int slot = -1;
    if (input.click) {
      if (input.at.x < 392 || input.at.x > 552 || input.at.y < 108 || input.at.y > 377) continue;
      // Rows are 18 pixels from y 108, so y 377 gives slot 14; the slot < kClassCount test turns
      // back slots beyond the table.
      slot = (input.at.y - 108) / 18;
    } else if (input.key.size() == 1) {
      const char k = input.key[0];
      if (k >= '1' && k <= '9') slot = k - '1';
      if (k >= 'A' && k <= 'F') slot = 9 + (k - 'A');
      if (k >= 'a' && k <= 'f') slot = 9 + (k - 'a');
    }
    if (slot >= 0 && slot < kClassCount && ClassInUse(game, slot)) return slot;
  }
}

}  // namespace

// The effect code is written first; the layers then follow the branch: 12 and 13 clear layers 1-3;
// 9, 11 and 14 clear the amount and store the mode, then a fixed target (a class's 0-based slot,
// or the 1-based list number) or a cleared one; the rest store direction 1-3 and the amount, with
// the target cleared.
MakerPlace EditFountainSquare(Game& game) {
  const int code = ChooseEffect(game);
  SlotLayer(game, kEffectLayer) = static_cast<Number>(code * 100 + feature::kFountain);
  if (code == kHitPointsEffect || code == kSpellPointsEffect) {
    for (int k = 1; k <= 3; ++k) ClearSlotParameter(game, k);
  } else if (code == kClassEffect || code == kAlignmentEffect || code == kStatusEffect) {
    ClearSlotParameter(game, kAmountLayer);
    const int mode = ChooseMode(game);
    WriteSlotParameter(game, kDirectionLayer, mode);
    if (mode != kFixedMode) {
      ClearSlotParameter(game, kTargetLayer);
    } else {
      WriteSlotParameter(game, kTargetLayer, code == kClassEffect ? ChooseFountainClass(game) : ChooseTarget(game, code));
    }
  } else {
    WriteSlotParameter(game, kDirectionLayer, ChooseDirection(game));
    ClearSlotParameter(game, kTargetLayer);
    WriteSlotParameter(game, kAmountLayer, ChooseAmount(game));
  }
  return MakerPlace::kReturnToFeatureEditor;
}

}  // namespace tavro
