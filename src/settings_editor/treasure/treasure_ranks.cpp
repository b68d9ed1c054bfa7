// The thirty treasure ranks: gold rolls, multiplier, chest items and allowed chest traps
// (group D of the settings menu).
#include <array>
#include <string>

#include "common/click_box.hpp"
#include "scenario/game.hpp"
#include "settings_editor/settings_pages.hpp"
#include "settings_editor/treasure/treasure_item_range.hpp"

namespace tavro::settings_editor {

namespace {

// Kept apart from the rank rows 0-29.
constexpr int kBack = -1;
constexpr int kFirstChestRow = 15;  // ranks 16-30 bring a chest
constexpr int kSummaryColumn = 2;
constexpr int kTrapNameColumn = 53;
constexpr int kTrapAnswerColumn = 73;
constexpr int kNoTrapRow = 17;
constexpr ClickBox kBackBox{430, 26, 594, 99};

// Compares the zero-based row, so ranks 16-30 (rows 15-29) have a chest.
bool HasChest(int row) { return row >= kFirstChestRow; }

// ChooseTreasureRank: a rank row 0-29 by the hand the page was entered with, or kBack.
int ChooseTreasureRank(Game& game, const EditorState& state) {
  // When the rank page was last left by a key, the rank is typed. Otherwise a grid of 30 boxes is
  // shown and only clicks are taken.
  game.screen().Clear();
  PrintText(game, 15, 21, kTextYellow, "1 - 15 は　Ｇｏｌｄ　のみ　　　　　（宝箱無し）");
  PrintText(game, 15, 22, kTextYellow, "16 - 30 は　Ｇｏｌｄ　と　ＩＴＥＭ　（宝箱有り）");
  if (state.chosen_by_key == 1) {
    PrintText(game, 19, 12, kTextYellow, "Input 0 - 30    0 で戻る");
    for (;;) {
      PrintBlanks(game, 11, 10, 69);
      PrintText(game, 11, 10, kTextWhite, "どのランクの宝物を変更しますか ?  ");
      // A reply that is no number counts as 0, which leads back.
      const Number rank = WholePart(ReadValue(game).value);
      // A reply of 0 goes back and 1-30 give row rank - 1, so 16 gives row 15, the first chest
      // rank. Any other value asks again.
      if (rank == 0) return kBack;
      if (InRange(rank, 1, 30)) return static_cast<int>(rank) - 1;
    }
  }
  DrawChoiceBox(game, kBackBox);
  DrawLabel(game, 480, 54, kPixelYellow, "戻る");
  for (int r = 0; r < kTreasureRankCount; ++r) {
    // Five boxes per line. For example, r = 17 sits at x 144 + 64·2 = 272 and y 120 + 36·3 = 228,
    // and is labelled 18.
    const int x = 144 + 64 * (r % 5);
    const int y = 120 + 36 * (r / 5);
    DrawChoiceBox(game, x, y, x + 48, y + 30);
    DrawLabel(game, x + 12, y + 7, kPixelYellow, JoinedNumberText(r + 1));
  }
  PrintText(game, 11, 2, kTextWhite, "どのランクの宝物を変更しますか ?");
  PrintText(game, 11, 3, kTextYellow, "（キーボード入力はできません）");
  for (;;) {
    const Answer a = WaitClick(game);
    if (a.ClickIn(kBackBox)) return kBack;
    for (int r = 0; r < kTreasureRankCount; ++r) {
      const int x = 144 + 64 * (r % 5);
      const int y = 120 + 36 * (r / 5);
      if (a.ClickIn({x, y, x + 48, y + 30})) return r;
    }
  }
}

// Fixed-width number text, used so the columns of the summary line up.
std::string Places(int value, int places) { return NumberField(value, places); }

void PrintGoldRoll(Game& game, int row, int term) {
  const auto& ranks = game.state.tables.treasure_ranks;
  static constexpr const char* kTitles[] = {"Ｇｏｌｄ １ 出現確率  ", "Ｇｏｌｄ ２ 出現確率  ",
                                             "Ｇｏｌｄ ３ 出現確率  "};
  const int line = 2 * term;
  PrintText(game, kSummaryColumn, line, kTextYellow,
            kTitles[term - 1] + Places(ranks.Get(row, treasure::GoldChance(term)), 3) + " %");
  PrintText(game, kSummaryColumn, line + 1, kTextYellow,
            "出現数     " + Places(ranks.Get(row, treasure::GoldFaces(term)), 2) + " 面ダイス " +
                Places(ranks.Get(row, treasure::GoldDice(term)), 2) + " 個 ＋ " +
                Places(ranks.Get(row, treasure::GoldConstant(term)), 2));
}

// ShowRankSummary: the value lines of the rank.
void ShowRankSummary(Game& game, int row) {
  const auto& tables = game.state.tables;
  const auto& ranks = tables.treasure_ranks;
  for (int line = 2; line <= 14; ++line) PrintBlanks(game, kSummaryColumn, line, 48);
  for (int term = 1; term <= 3; ++term) PrintGoldRoll(game, row, term);
  PrintText(game, kSummaryColumn, 8, kTextYellow,
            "Ｇｏｌｄ 倍数          " + Places(ranks.Get(row, treasure::kMultiplierFaces), 2) +
                " 面ダイス " + Places(ranks.Get(row, treasure::kMultiplierDice), 2) + " 個 ＋ " +
                Places(ranks.Get(row, treasure::kMultiplierBase), 2));
  PrintText(game, kSummaryColumn, 10, kTextYellow,
            "アイテム出現確率      " + Places(ranks.Get(row, treasure::kFirstItemChance), 3) + " %");
  if (!HasChest(row)) return;
  // Overwrites the middle of the item chance line so it reads as the first item's chance on chest
  // ranks.
  PrintText(game, 10, 10, kTextYellow, " １ 出現確率");
  // The second and third item chances live in chest_traps at row - 15. Rank 20 (row 19), for
  // example, reads trap row 4.
  const int trap_row = row - kFirstChestRow;
  const auto& traps = tables.chest_traps;
  PrintText(game, kSummaryColumn, 11, kTextYellow,
            "アイテム ２ 出現確率  " + Places(traps.Get(trap_row, chest_trap::kSecondItemChance), 3) + " %");
  PrintText(game, kSummaryColumn, 12, kTextYellow,
            "アイテム ３ 出現確率  " + Places(traps.Get(trap_row, chest_trap::kThirdItemChance), 3) + " %");
  const int lowest = ranks.Get(row, treasure::kFirstChestItem);
  const int range = ranks.Get(row, treasure::kChestItemRange);
  PrintText(game, kSummaryColumn, 13, kTextYellow, "最低アイテムＮｏ.     " + Places(lowest, 3));
  // The range covers `range` items starting at the lowest. Lowest 100 with range 10 prints "100 -
  // 109".
  PrintText(game, kSummaryColumn, 14, kTextYellow,
            "アイテム範囲           " + Places(range, 2) + "( " + std::to_string(lowest) + " - " +
                std::to_string(lowest + range - 1) + " )");
}

// Only a stored 1 counts as adopted.
bool Adopted(const Game& game, int kind) {
  return game.state.tables.chest_traps.Get(kind, chest_trap::kAdopted) == 1;
}

// ShowRankTraps: the trap column of a rank with a chest, with its boxes and keys.
void ShowRankTraps(Game& game, int row) {
  const auto& tables = game.state.tables;
  Erase(game, 418, 36, 568, 323);
  for (int t = 0; t < kTrapKindCount; ++t) {
    const bool adopted = Adopted(game, t);
    PrintBlanks(game, 51, t + 2, 29);
    if (adopted) {
      DrawChoiceBox(game, 418, 36 + 18 * t, 568, 53 + 18 * t);
      PrintText(game, 51, t + 2, kTextYellow, KeyName(t));
    }
    PrintText(game, kTrapNameColumn, t + 2, TextColourOf(adopted), tables.trap_names.At(t));
    // Unadopted kinds show 不採用 instead of the rank's flag. "No " is padded to three characters so
    // it overwrites a previous "Yes".
    const char* answer = !adopted ? "不採用"
                         : tables.treasure_ranks.Get(row, treasure::TrapAllowed(t)) == 1 ? "Yes"
                                                                                          : "No ";
    PrintText(game, kTrapAnswerColumn, t + 2, kTextYellow, answer);
  }
  // The no-trap box sits one row below the last trap kind, on text row kNoTrapRow with key "G".
  DrawChoiceBox(game, 418, 306, 568, 323);
  PrintText(game, 51, kNoTrapRow, kTextYellow, "G");
  PrintText(game, 54, kNoTrapRow, kTextYellow, "罠無し");
  PrintText(game, kTrapAnswerColumn, kNoTrapRow, kTextYellow,
            tables.treasure_ranks.Get(row, treasure::kNoTrapAllowed) == 1 ? "Yes" : "No ");
}

// The boxes of the left column: key letter, top and bottom.
struct DialogBox {
  char key;
  int top;
  int bottom;
};
// H, I, J and O are two text rows high. K and L leave a gap at y 162-179, where a click picks
// nothing.
constexpr std::array<DialogBox, 8> kDialogBoxes = {{
    {'H', 36, 71}, {'I', 72, 107}, {'J', 108, 143}, {'K', 144, 161},
    {'L', 180, 197}, {'M', 198, 215}, {'N', 216, 233}, {'O', 234, 269},
}};
// Index 4 is L. Chestless ranks show only H-K, and ChooseOnRankPage refuses L-O for them.
constexpr int kChestDialogsFrom = 4;  // L-O only for ranks 16-30

void ShowTreasureRankPage(Game& game, int row) {
  game.screen().Clear();
  PrintText(game, 2, 0, kTextYellow, "宝物ランク　" + std::to_string(row + 1));
  const int boxes = HasChest(row) ? 8 : kChestDialogsFrom;
  for (int i = 0; i < boxes; ++i) {
    const DialogBox& box = kDialogBoxes[static_cast<std::size_t>(i)];
    DrawChoiceBox(game, 10, box.top, 184, box.bottom);
    // The key letter goes on text row (top + 1) / 18, so H lands on row 2 and O on row 13.
    PrintText(game, 0, (box.top + 1) / 18, kTextYellow, std::string(1, box.key));
  }
  ShowRankSummary(game, row);
  if (HasChest(row)) ShowRankTraps(game, row);
  DrawChoiceBox(game, 432, 350, 592, 423);
  PrintText(game, 53, 21, kTextYellow, "0         戻る");
  PrintText(game, 2, 20, kTextWhite, "どれを変更しますか ?");
}

// A choice on the rank page: a dialog key 'H'-'O', a trap kind 0-14, kNoTrap, or kBack.
constexpr int kDialogBase = 100;
// Marks an answer that chose nothing. It differs from kBack, the trap kinds and the dialog codes
// from kDialogBase up.
constexpr int kNothing = -2;

// Records in state whether this answer came by key. ChooseTreasureRank reads that to decide
// whether the next rank is typed or clicked.
int ChooseOnRankPage(Game& game, EditorState& state, int row) {
  const bool chest = HasChest(row);
  for (;;) {
    const Answer a = WaitAnswer(game);
    state.chosen_by_key = a.click ? 0 : 1;
    int choice = kNothing;
    if (!a.click) {
      if (a.Is("0")) return kBack;
      // Later tests overwrite `choice`, so each key yields at most one of these codes.
      if (const int d = a.LetterFrom('H', 'O'); d >= 0) choice = kDialogBase + d;
      if (a.Digit() >= 1) choice = a.Digit() - 1;
      if (const int t = a.LetterFrom('A', 'F'); t >= 0) choice = 9 + t;
      if (a.IsLetter('G')) choice = kNoTrap;
    } else {
      if (a.ClickIn({432, 350, 592, 432})) return kBack;
      // Clicks between the two columns, above the first box or right of the trap column are
      // ignored.
      if ((a.x >= 185 && a.x <= 417) || a.y < 36 || a.x > 568) continue;
      if (a.x <= 184) {
        for (std::size_t i = 0; i < kDialogBoxes.size(); ++i) {
          if (a.y >= kDialogBoxes[i].top && a.y <= kDialogBoxes[i].bottom) choice = kDialogBase + static_cast<int>(i);
        }
      } else {
        for (int v = 0; v <= kNoTrap; ++v) {
          if (a.y >= 36 + 18 * v && a.y <= 53 + 18 * v) choice = v;
        }
      }
    }
    if (choice == kNothing) continue;
    if (choice >= kDialogBase) {
      // After the filters below, chestless ranks can pick only H-K. Chest ranks can pick any
      // dialog, any adopted kind, and the no-trap row whatever the adoption flags.
      if (choice - kDialogBase >= kChestDialogsFrom && !chest) continue;
      return choice;
    }
    if (!chest) continue;
    if (choice < kNoTrap && !Adopted(game, choice)) continue;
    return choice;
  }
}

// A typed value of a dialog: the whole part of the reply, asked again until it is in range.
int AskValue(Game& game, const std::string& question, const char* hint, int highest) {
  // The hint line, when given, stays on row 23 while the question on row 21 is blanked and asked
  // again until the whole part is in range.
  if (hint != nullptr) {
    PrintBlanks(game, 19, 23, 61);
    PrintText(game, 19, 23, kTextYellow, hint);
  }
  for (;;) {
    PrintBlanks(game, 11, 21, 69);
    PrintText(game, 11, 21, kTextWhite, question);
    const Number value = WholePart(ReadValue(game).value);
    if (InRange(value, 0, static_cast<Number>(highest))) return static_cast<int>(value);
  }
}

// The chance is 0-100, and faces, dice and constant are each 0-90.
void EditGoldRoll(Game& game, int row, int term) {
  auto& ranks = game.state.tables.treasure_ranks;
  const std::string gold = "Ｇｏｌｄ" + PlainNumberText(term);
  const int chance = AskValue(game, gold + "の出現確率はいくらですか ?", "Input  0 - 100", 100);
  ranks.Set(row, treasure::GoldChance(term), chance);
  if (chance == 0) {
    // A roll that never succeeds keeps no dice and no constant.
    ranks.Set(row, treasure::GoldFaces(term), 0);
    ranks.Set(row, treasure::GoldDice(term), 0);
    ranks.Set(row, treasure::GoldConstant(term), 0);
    return;
  }
  // Faces and dice are stored only after both are answered.
  const int faces = AskValue(game, gold + "の出現数決定には何面ダイスを用いますか ?", "Input  0 - 90 ", 90);
  const int dice = AskValue(game, "何個用いますか ?  ", nullptr, 90);
  ranks.Set(row, treasure::GoldFaces(term), faces);
  ranks.Set(row, treasure::GoldDice(term), dice);
  ranks.Set(row, treasure::GoldConstant(term), AskValue(game, "定数はいくつにしますか ?  ", nullptr, 90));
}

// Faces and dice are 0-30 and the base constant is 0-9. Dice and base are cleared before their
// questions and then written with the answers.
void EditMultiplier(Game& game, int row) {
  auto& ranks = game.state.tables.treasure_ranks;
  const int faces = AskValue(game, "全体の倍数決定には何面ダイスを用いますか ?  ", "Input  0 - 30", 30);
  ranks.Set(row, treasure::kMultiplierFaces, faces);
  ranks.Set(row, treasure::kMultiplierDice, 0);
  ranks.Set(row, treasure::kMultiplierBase, 0);
  ranks.Set(row, treasure::kMultiplierDice, AskValue(game, "何個用いますか ?  ", nullptr, 30));
  ranks.Set(row, treasure::kMultiplierBase,
            AskValue(game, "基本定数はいくつにしますか ?  ", "Input  0 - 9  ", 9));
}

// Only chest ranks reach items 2 and 3, since L-N are refused for chestless ranks. Rank 16 (row
// 15) writes them to trap row 0.
void EditItemChance(Game& game, int row, int item) {
  auto& tables = game.state.tables;
  const int chance = AskValue(game, PlainNumberText(item) + "番目のアイテムの出現確率はいくらですか ?",
                              "Input 0 - 100", 100);
  // The second and third chances keep digit 0 of their trap cells: the trap's own.
  if (item == 1) {
    tables.treasure_ranks.Set(row, treasure::kFirstItemChance, chance);
  } else {
    tables.chest_traps.Set(row - kFirstChestRow,
                           item == 2 ? chest_trap::kSecondItemChance : chest_trap::kThirdItemChance, chance);
  }
}

// A trap choice flips one allow flag and redraws only the trap column. A dialog clears the boxes,
// runs, and then the whole page is redrawn.
void EditRank(Game& game, EditorState& state, int row) {
  auto& ranks = game.state.tables.treasure_ranks;
  ShowTreasureRankPage(game, row);
  for (;;) {
    const int choice = ChooseOnRankPage(game, state, row);
    if (choice == kBack) return;
    // Dialog codes start at kDialogBase and kBack has already returned, so anything up to kNoTrap
    // is a trap kind or the no-trap row.
    if (choice <= kNoTrap) {
      const TreasureField field = choice == kNoTrap ? treasure::kNoTrapAllowed : treasure::TrapAllowed(choice);
      ranks.Set(row, field, FlippedSwitch(ranks.Get(row, field)));
      ShowRankTraps(game, row);
      continue;
    }
    // The boxes, the back box and the prompt go; the summary stays.
    Erase(game, 0, 36, 639, 431);
    PrintBlanks(game, 2, 20, 20);
    PrintBlanks(game, 53, 21, 14);
    // Blanks the key letters in column 0 of the dialog boxes and in column 51 of the trap rows,
    // since their boxes were erased.
    for (int line = 2; line <= kNoTrapRow; ++line) PrintBlanks(game, 0, line, 2);
    for (int line = 2; line <= kNoTrapRow; ++line) PrintBlanks(game, 51, line, 2);
    ShowRankSummary(game, row);
    // For example, choice kDialogBase + 4 gives 'L', which asks the first item's chance.
    const char key = static_cast<char>('H' + choice - kDialogBase);
    if (key >= 'H' && key <= 'J') EditGoldRoll(game, row, key - 'H' + 1);
    if (key == 'K') EditMultiplier(game, row);
    if (key >= 'L' && key <= 'N') EditItemChance(game, row, key - 'L' + 1);
    if (key == 'O') ChooseItemRange(game, row);
    ShowTreasureRankPage(game, row);
  }
}

}  // namespace

// state carries chosen_by_key from the rank page back here, so leaving a rank by key makes the
// next rank choice typed.
void EditTreasureRanks(Game& game, EditorState& state) {
  for (;;) {
    const int row = ChooseTreasureRank(game, state);
    if (row == kBack) return;
    EditRank(game, state, row);
  }
}

}  // namespace tavro::settings_editor
