// The per-floor encounter tables (group 4 of the settings menu): for each floor the most
// monster groups and the monster range of the three encounter categories, and the two
// attack-variety levels.
#include <algorithm>
#include <array>
#include <string>

#include "common/click_box.hpp"
#include "common/list_pages.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "settings_editor/settings_pages.hpp"

namespace tavro::settings_editor {

namespace {

// One table page holds fifteen floors, so floor = 15 × table_page + row + 1; row 0 of page 1 is
// floor 16.
constexpr int kFloorsPerPage = 15;
constexpr int kCategories = 3;
// The monster list shows 6 columns of 20 cells. A picked index is therefore 120 × list page + 20 ×
// column + row, and with kListPages 3 it runs from 0 to 359.
constexpr int kMonstersPerPage = 120;
constexpr int kListPages = 3;
constexpr int kMostGroups = 4;
constexpr int kAttackLevels = 5;
// This is the highest number a typed monster may take. Stored values are one lower (0-359), which
// matches the index range of the three list pages.
constexpr int kHighestMonster = 360;

// Answers of the menus: the three items or categories, and the fourth box ("back").
constexpr int kFourthBox = 4;
// ChooseEncounterCategory returns this for the key "0" and kFourthBox for a click on the fourth
// box. EditGroupCounts leaves before its first-cell fix-up on kKeyZero but after it on kFourthBox.
constexpr int kKeyZero = 0;

constexpr std::array<const char*, kCategories> kCategoryHeaders = {
    "カテゴリー １    (通路に出現するワンダリングモンスター)",
    "カテゴリー ２    (部屋に出現するワンダリングモンスター)",
    "カテゴリー ３    (部屋に初めて入ると出現するモンスター)"};

// ChooseFloor reads the page and flips table_page. EditFloorEncounters stores the chosen floor
// here, and the draw and edit functions read both fields.
struct Page {
  int table_page = 0;  // EncounterTablePage: 0 floors 1-15, 1 floors 16-30
  int floor = 1;       // the chosen floor, 1-30
};

// The depth, read within 1-30 whatever the file holds.
int Depth(const Game& game) {
  // A stored depth outside the range is clamped to 1..kFloorCountMax. A stored 0 therefore still
  // draws one row, and a depth above the maximum never indexes past the table.
  return std::clamp(game.state.tables.settings.Get(setting::kFloors), 1, kFloorCountMax);
}

FloorEncounters& Encounters(Game& game) { return game.state.tables.floor_encounters; }

// The count shown for a category: categories 2 and 3 take category 1's when theirs is 0.
int ShownGroups(const FloorEncounters& e, int row, int category) {
  // The fallback applies to display only; the stored 0 is kept. For example, category 3 holding 0
  // while category 1 holds 2 shows 2, but category 1 holding 0 shows 0.
  const int own = e.Get(row, encounter::MostGroups(category));
  return own == 0 && category > 1 ? e.Get(row, encounter::MostGroups(1)) : own;
}

std::string RangeText(const FloorEncounters& e, int row, int category) {
  // Monster indices are stored zero-based and shown one-based: a stored 0 and 119 print as 1 and
  // 120.
  return NumberField(e.Get(row, encounter::FirstMonster(category)) + 1, 3) + "  ～ " +
         NumberField(e.Get(row, encounter::LastMonster(category)) + 1, 3);
}

// The floors of a table page: rows 0 up to this count are in use.
int FloorsOnPage(const Game& game, const Page& page) {
  // With depth 20, page 0 uses 15 rows and page 1 uses 5. With depth 10, page 1 clamps -5 up to 0
  // and shows no rows.
  return std::clamp(Depth(game) - kFloorsPerPage * page.table_page, 0, kFloorsPerPage);
}

void ShowEncounterTable(Game& game, const Page& page) {
  const ScenarioTables& t = game.state.tables;
  game.screen().Clear();
  PrintText(game, 30, 0, kTextYellow, "出現モンスター" + WholeNumberText(page.table_page));
  PrintText(game, 2, 1, kTextWhite,
            "階数　　カテゴリー１　　  　カテゴリー２　　　  カテゴリー３　    攻撃パターン");
  PrintText(game, 7, 2, kTextWhite, "グループ数　 範囲   グループ数　 範囲　 グループ数　 範囲     通常　固定");
  for (int r = 0; r < FloorsOnPage(game, page); ++r) {
    const int floor = kFloorsPerPage * page.table_page + r + 1;
    const int row = floor - 1;
    const int line = r + 3;
    PrintText(game, 3, line, kTextYellow, NumberField(floor, 2));
    for (int c = 1; c <= kCategories; ++c) {
      // The columns step by 20 per category: category 1 puts its count at 10 and its range at 15,
      // and category 3 uses 50 and 55.
      PrintText(game, 20 * c - 10, line, kTextYellow, WholeNumberText(ShownGroups(t.floor_encounters, row, c)));
      PrintText(game, 20 * c - 5, line, kTextYellow, RangeText(t.floor_encounters, row, c));
    }
    // Both attack levels are looked up by the one-based floor, not by the zero-based row used for
    // the encounter cells.
    PrintText(game, 71, line, kTextYellow,
              NumberField(NormalAttackLevel(t, floor), 1) + "     " + NumberField(FixedAttackLevel(t, floor), 1));
  }
}

void ShowEncounterFloorLabel(Game& game, const Page& page) {
  // This wipes text rows 20-23 and the pixel band below y 386 before the floor label goes on row
  // 21, so earlier prompts and boxes do not stay behind it.
  for (int row = 20; row <= 23; ++row) PrintBlanks(game, 0, row, 77);
  Erase(game, 0, 386, 630, 431);
  PrintText(game, 1, 21, kTextYellow, "地下" + WholeNumberText(page.floor) + "階");
}

// The floor choice: a floor 1-30, or 0 to leave the page.
int ChooseFloor(Game& game, Page& page) {
  for (;;) {
    // The next-page box and the Z key are offered only when the depth exceeds one page of fifteen
    // floors.
    const bool two_pages = Depth(game) > kFloorsPerPage;
    if (two_pages) {
      DrawChoiceBox(game, 22, 366, 200, 431);
      DrawLabel(game, 10, 390, kPixelYellow, "Z   次ページを見る");
    }
    DrawChoiceBox(game, 312, 366, 600, 431);
    DrawLabel(game, 300, 390, kPixelYellow, "0         ＭＥＮＵに戻る");
    const int rows = FloorsOnPage(game, page);
    for (int r = 0; r < rows; ++r) {
      // Each row's box spans 18 pixels (18r + 54 to 18r + 71), which lines up with text row r + 3.
      DrawChoiceBox(game, 12, 18 * r + 54, 52, 18 * r + 71);
      PrintText(game, 0, r + 3, kTextYellow, KeyName(r));
      PrintText(game, 3, r + 3, kTextYellow, NumberField(kFloorsPerPage * page.table_page + r + 1, 2));
    }
    PrintText(game, 19, 19, kTextWhite, "地下何階を変更しますか ?");
    bool turn = false;
    for (;;) {
      const Answer a = WaitAnswer(game);
      int r = kNoChoice;
      if (a.click) {
        // A click anywhere right of x 311 and below y 365 leaves with 0, the same as the key "0"
        // or "O".
        if (a.x > 311 && a.x < 601 && a.y > 365) return 0;
        if (a.x > 21 && a.x < 201 && a.y > 365 && two_pages) {
          turn = true;
          break;
        }
        // The y range 54-323 covers exactly fifteen rows (18 × 14 + 71 = 323). Clicks right of the
        // number boxes are ignored.
        if (a.y < 54 || a.y > 323 || a.x > 52) continue;
        for (int k = 0; k < kFloorsPerPage && r == kNoChoice; ++k) {
          // Only the first matching row is taken. For example, y 60 satisfies 53 < 60 < 72, giving
          // row 0.
          if (18 * k + 53 < a.y && a.y < 18 * k + 72) r = k;
        }
      } else {
        if (a.IsLetter('Z') && two_pages) {
          turn = true;
          break;
        }
        if (a.Is("0") || a.IsLetter('O')) return 0;
        // Digits 1-9 select rows 0-8, and letters A-F then select rows 9-14.
        if (a.Digit() >= 1) r = a.Digit() - 1;
        if (const int letter = a.LetterFrom('A', 'F'); letter >= 0) r = 9 + letter;
      }
      if (r == kNoChoice) continue;
      const int index = r + kFloorsPerPage * page.table_page;
      // A row past the depth is ignored rather than rejected. For example, key 3 on page 1 gives
      // index 17 (floor 18), which is skipped when the depth is 17 or less.
      if (index > Depth(game) - 1) continue;
      return index + 1;
    }
    if (turn) {
      // The table page toggles between 0 and 1. The table is redrawn here, and the outer loop then
      // redraws the boxes for the new page.
      page.table_page = 1 - page.table_page;
      ShowEncounterTable(game, page);
    }
  }
}

// The fourth of four boxes (136k - 28, top)-(136k + 76, bottom), k 1-4, answered by a click
// from y click_top down, or a key.
int BoxOfFour(const Answer& a, int click_top) {
  // Clicks outside x 108-620 or above click_top give no choice. The four boxes span x 108-212,
  // 244-348, 380-484 and 516-620.
  if (!a.click || a.x < 108 || a.x > 620 || a.y < click_top) return kNoChoice;
  for (int k = 1; k <= 4; ++k) {
    // For example, x 300 satisfies 243 < 300 < 349 for k = 2. A click in a gap between boxes
    // returns kNoChoice.
    if (136 * k - 29 < a.x && a.x < 136 * k + 77) return k;
  }
  return kNoChoice;
}

void DrawFourBoxes(Game& game, int top, int bottom) {
  for (int k = 1; k <= 4; ++k) DrawChoiceBox(game, 136 * k - 28, top, 136 * k + 76, bottom);
}

// The item menu of a floor: 1 the counts, 2 the ranges, 3 the attack variety, 4 back.
int ChooseEncounterItem(Game& game, const Page& page) {
  ShowEncounterTable(game, page);
  ShowEncounterFloorLabel(game, page);
  PrintBlanks(game, 10, 19, 70);
  PrintText(game, 21, 19, kTextWhite, "どれを変更しますか ?");
  DrawFourBoxes(game, 377, 431);
  PrintText(game, 12, 22, kTextYellow, "1 グループ数     2 範囲           3 攻撃パターン   0 戻る");
  // The key "0" maps to the fourth box, keys 1-3 map directly, and clicks are tested from y 377,
  // the boxes' top.
  const int chosen = WaitForChoice(game, [](const Answer& a) {
    if (a.Is("0")) return kFourthBox;
    if (a.Digit() >= 1 && a.Digit() <= 3) return a.Digit();
    return BoxOfFour(a, 377);
  });
  Erase(game, 100, 377, 630, 431);
  return chosen;
}

// ChooseEncounterCategory: a category 1-3, kFourthBox, or kKeyZero for the key "0"; records
// the hand.
int ChooseEncounterCategory(Game& game, EditorState& state) {
  PrintBlanks(game, 10, 19, 70);
  // The monster list page is reset here, so EditRanges' list always opens on its first page.
  game.control(ca::kListPage) = 0;
  PrintText(game, 27, 20, kTextWhite, "どこを変更しますか ?");
  DrawFourBoxes(game, 381, 426);
  PrintText(game, 12, 22, kTextYellow, "1 カテゴリー１   2 カテゴリー２   3 カテゴリー３   0 戻る");
  for (;;) {
    const Answer a = WaitAnswer(game);
    int chosen = kNoChoice;
    if (a.click) {
      // The hand is recorded for every answer, including ignored ones. EditRanges reads it to
      // choose between typing and picking.
      state.chosen_by_key = 0;
      chosen = BoxOfFour(a, 380);
    } else {
      state.chosen_by_key = 1;
      // The key "0" returns at once without erasing the box area, whereas a click on the fourth
      // box erases it before returning.
      if (a.Is("0")) return kKeyZero;
      if (a.Digit() >= 1 && a.Digit() <= 3) chosen = a.Digit();
    }
    if (chosen == kNoChoice) continue;
    Erase(game, 90, 377, 630, 431);
    return chosen;
  }
}

// A value v (1 to count) from boxes (56v + 137, 395)-(56v + 190, 431), by key or click.
int ChooseFromDigitBoxes(Game& game, int count) {
  for (int v = 1; v <= count; ++v) {
    // Box v covers x 56v + 137 to 56v + 190: v 1 spans 193-246, and v 4 spans 361-414.
    DrawChoiceBox(game, 56 * v + 137, 395, 56 * v + 190, 431);
    DrawLabel(game, 56 * v + 148, 396, kPixelYellow, std::to_string(v), 4, 2);
  }
  return WaitForChoice(game, [count](const Answer& a) {
    // A digit key in range is accepted before any click test. Clicks above y 395 or between boxes
    // give no choice.
    if (a.Digit() >= 1 && a.Digit() <= count) return a.Digit();
    if (!a.click || a.y < 395) return kNoChoice;
    for (int v = 1; v <= count; ++v) {
      if (56 * v + 136 < a.x && a.x < 56 * v + 191) return v;
    }
    return kNoChoice;
  });
}

void EditGroupCounts(Game& game, EditorState& state, const Page& page) {
  const int row = page.floor - 1;
  for (;;) {
    ShowEncounterFloorLabel(game, page);
    PrintText(game, 15, 20, kTextWhite, "グループ数");
    const int category = ChooseEncounterCategory(game, state);
    if (category == kKeyZero) return;
    // A floor without counts gets one group in every category, even when the fourth box
    // leaves at once.
    Number& first_field = Encounters(game).Cell(row, 0);
    // first_field refers to the table cell itself, so the assignment changes the stored encounters
    // directly.
    if (first_field < 1) first_field = 1;
    if (category == kFourthBox) return;
    PrintText(game, 17, 19, kTextYellow, kCategoryHeaders[static_cast<std::size_t>(category - 1)]);
    // The current value shown is ShownGroups, so an empty category 2 or 3 displays category 1's
    // count.
    PrintText(game, 63, 22, kTextYellow, "現在 " + WholeNumberText(ShownGroups(Encounters(game), row, category)));
    PrintBlanks(game, 10, 20, 70);
    PrintText(game, 21, 20, kTextWhite, "出現するモンスターは最大何グループですか ?");
    // The chosen 1-4 is stored, the table is redrawn, and the loop then asks for another category
    // on the same floor.
    Encounters(game).Set(row, encounter::MostGroups(category), ChooseFromDigitBoxes(game, kMostGroups));
    ShowEncounterTable(game, page);
  }
}

// PickMonsterCell: the monster list's index 120 p + i of a clicked cell; the box under the
// list turns its page.
int PickMonsterCell(Game& game) {
  for (;;) {
    const Answer a = WaitClick(game);
    if (a.x < 140 && a.y > 397) {
      // Each click on the box under the list advances the page 0 → 1 → 2 → 0, calls MHYOJI, and
      // then waits again.
      game.control(ca::kListPage) = static_cast<Number>((ToInteger(game.control(ca::kListPage)) + 1) % kListPages);
      MHYOJI(game);
      continue;
    }
    // Twenty rows of 18 pixels end at y 359, so any lower click outside the page box is ignored.
    if (a.y > 359) continue;
    for (int c = 0; c < 6; ++c) {
      for (int r = 0; r < 20; ++r) {
        // Cell (c, r) covers x 106c + 26 to 106c + 109 and y 18r to 18r + 17. For example, c 2 and
        // r 5 on list page 1 give 120 + 40 + 5 = 165.
        if (ClickBox{106 * c + 26, 18 * r, 106 * c + 109, 18 * r + 17}.Contains(a.x, a.y)) {
          return kMonstersPerPage * ToInteger(game.control(ca::kListPage)) + 20 * c + r;
        }
      }
    }
  }
}

// A typed monster number from lowest, its whole part, asked again until it is in range.
int TypeMonster(Game& game, int lowest) {
  for (;;) {
    PrintBlanks(game, 57, 22, 23);
    PrintText(game, 50, 23, kTextYellow, "Input" + WholeNumberText(lowest) + "- 360");
    // The fraction is dropped before the range test: 12.7 becomes 12, and anything outside
    // lowest-360 prompts again.
    const Number monster = WholePart(ReadValueAt(game, 57, 22).value);
    if (InRange(monster, static_cast<Number>(lowest), kHighestMonster)) return static_cast<int>(monster);
  }
}

void EditRanges(Game& game, EditorState& state, const Page& page) {
  const int row = page.floor - 1;
  for (;;) {
    ShowEncounterTable(game, page);
    ShowEncounterFloorLabel(game, page);
    PrintText(game, 17, 20, kTextWhite, "出現範囲");
    const int category = ChooseEncounterCategory(game, state);
    if (category == kKeyZero || category == kFourthBox) return;
    // The hand recorded by ChooseEncounterCategory decides whether both ends are typed or both are
    // picked from the list.
    const bool typed = state.chosen_by_key == 1;
    const EncounterField first_field = encounter::FirstMonster(category);
    const EncounterField last_field = encounter::LastMonster(category);
    MHYOJI(game);
    ShowEncounterFloorLabel(game, page);
    DrawChoiceBox(game, 1, 398, 139, 432);
    DrawLabel(game, 6, 406, kPixelYellow, "次のページを見る");
    PrintText(game, 23, 21, kTextYellow, kCategoryHeaders[static_cast<std::size_t>(category - 1)]);
    PrintText(game, 25, 23, kTextYellow,
              "現在 " + WholeNumberText(Encounters(game).Get(row, first_field) + 1) + " - " +
                  WholeNumberText(Encounters(game).Get(row, last_field) + 1));

    PrintText(game, 21, 22, kTextWhite, "出現するモンスターは何番からですか ?");
    if (typed) {
      // A typed number from 1 to 360 is stored one lower, as an index from 0 to 359.
      Encounters(game).Set(row, first_field, TypeMonster(game, 1) - 1);
    } else {
      if (category == 1) PrintText(game, 48, 23, kTextYellow, "（キーボード入力はできません）");
      Encounters(game).Set(row, first_field, PickMonsterCell(game));
    }

    PrintText(game, 21, 22, kTextWhite, "出現するモンスターは何番までですか ?");
    const int first = Encounters(game).Get(row, first_field);
    if (typed) {
      // The typed lower bound is the stored first plus 1, its one-based number. For example,
      // stored first 10 (shown 11) requires 11-360, which is stored as 10-359, so last is never
      // below first.
      Encounters(game).Set(row, last_field, TypeMonster(game, first + 1) - 1);
    } else {
      int last = PickMonsterCell(game);
      while (last < first) last = PickMonsterCell(game);
      Encounters(game).Set(row, last_field, last);
    }
  }
}

void EditAttackVariety(Game& game, const Page& page) {
  ShowEncounterFloorLabel(game, page);
  PrintText(game, 15, 19, kTextWhite, "通常モンスターの攻撃パターンは何番にしますか ?");
  PrintText(game, 15, 20, kTextYellow, "（各カテゴリーからランダムに選択されて出現するモンスター）");
  DrawLabel(game, 150, 402, kPixelYellow, "単調");
  DrawLabel(game, 480, 402, kPixelYellow, "多様");
  const int normal = ChooseFromDigitBoxes(game, kAttackLevels);
  PrintText(game, 15, 19, kTextWhite, "固定");
  PrintText(game, 15, 20, kTextYellow, "（マップエディターで指定した種類が出現するモンスター）");
  const int fixed = ChooseFromDigitBoxes(game, kAttackLevels);
  // Both levels, each 1-5, are stored for the one-based floor.
  SetAttackLevels(game.state.tables, page.floor, normal, fixed);
  PrintBlanks(game, 15, 20, 65);
  PrintBlanks(game, 15, 22, 65);
  Erase(game, 130, 395, 620, 431);
}

}  // namespace

void EditFloorEncounters(Game& game, EditorState& state) {
  Page page;
  // The table is drawn once here. ChooseFloor redraws it only when turning pages, and
  // ChooseEncounterItem redraws it on each entry.
  ShowEncounterTable(game, page);
  for (;;) {
    page.floor = ChooseFloor(game, page);
    // ChooseFloor returns 0 for the back box, "0" or "O", which ends the encounter editor.
    if (page.floor == 0) return;
    for (bool on_floor = true; on_floor;) {
      // Items 1-3 edit the floor and return to this menu. Any other answer, in practice the fourth
      // box or "0", leaves the floor.
      switch (ChooseEncounterItem(game, page)) {
        case 1:
          EditGroupCounts(game, state, page);
          break;
        case 2:
          EditRanges(game, state, page);
          break;
        case 3:
          EditAttackVariety(game, page);
          break;
        default:
          // This clears the floor label, its menu line and the box band, so the floor chooser
          // redraws on a clean lower screen.
          ShowEncounterFloorLabel(game, page);
          PrintBlanks(game, 1, 21, 60);
          Erase(game, 100, 377, 630, 431);
          on_floor = false;
          break;
      }
    }
  }
}

}  // namespace tavro::settings_editor
