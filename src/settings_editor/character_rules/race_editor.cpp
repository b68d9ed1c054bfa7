// Races in use and each race's name, base values, life span, night vision and holding power
// (group 8 of the settings menu).
#include <string>

#include "common/click_box.hpp"
#include "scenario/game.hpp"
#include "settings_editor/character_rules/ability_rules.hpp"
#include "settings_editor/settings_pages.hpp"
#include "settings_editor/yes_no_page.hpp"

namespace tavro::settings_editor {

namespace {

// Lets the author turn races on or off and edit each race's row of the race table: name, base
// value per ability, life span, night vision and holding power. EditRaces asks the yes/no
// question, then loops ChooseRace and EditRace. EditRace redraws the menu after every item and
// dispatches to the item editors, which write into the races table and reprint the changed row.
// chosen_by_key in EditorState is set by the latest menu answer and picks a click grid or a typed
// number in the value dialogs. Yellow marks live fields and red the rest.
constexpr int kBackToRaces = -1;
constexpr ClickBox kAbilityBackBox{490, 371, 638, 397};

struct RaceEditor {
  Game& game;
  EditorState& state;
  int race = 0;
};

ScenarioTables& Tables(RaceEditor& editor) { return editor.game.state.tables; }

bool RaceInUse(const ScenarioTables& tables, int race) {
  return tables.races.Get(race, race_field::kInUse) != 0;
}
// Aging is off only when the setting is exactly 1; any other value counts as aging.
bool CharactersAge(const ScenarioTables& tables) {
  return tables.settings.Get(setting::kNoAging) != 1;
}
// Race 0 sits on text row 4 and race 7 on row 18, with a blank row between races.
int RaceRow(int race) { return 2 * race + 4; }

void PrintRaceName(Game& game, int race) {
  const auto& tables = game.state.tables;
  PrintText(game, 8, RaceRow(race), TextColourOf(RaceInUse(tables, race)), tables.race_names.At(race));
}

// Ability i's base value goes to column 5*i+18 (ability 1 at 23). It is yellow only when both the
// race and that ability are in use; the life span also needs aging.
void PrintRaceRow(Game& game, int race) {
  const auto& tables = game.state.tables;
  const int row = RaceRow(race);
  const bool in_use = RaceInUse(tables, race);
  PrintRaceName(game, race);
  for (int i = 1; i <= kAbilityCount; ++i) {
    const bool yellow = in_use && AbilityInUse(tables.settings, i - 1);
    PrintText(game, 5 * i + 18, row, TextColourOf(yellow),
              NumberField(tables.races.Get(race, race_field::BaseAbility(i - 1)), 2));
  }
  PrintText(game, 65, row, TextColourOf(in_use && CharactersAge(tables)),
            NumberField(tables.races.Get(race, race_field::kLifeSpan), 3));
  PrintText(game, 72, row, TextColourOf(in_use),
            NumberField(tables.races.Get(race, race_field::kNightVision), 1));
  PrintText(game, 78, row, TextColourOf(in_use),
            NumberField(tables.races.Get(race, race_field::kHoldingPower), 1));
}

// ShowRaceTable: the eight races; the ability words of the header are fixed.
void ShowRaceTable(Game& game) {
  game.screen().Clear();
  PrintText(game, 11, 2, kTextYellow,
            "名称       体力 健康 知識 信仰 敏捷 器用 幸運 魅力   寿命  暗視　保持");
  if (!CharactersAge(game.state.tables)) PrintText(game, 64, 2, kTextRed, "寿命");
  for (int r = 0; r < kRaceCount; ++r) PrintRaceRow(game, r);
}

// ChooseRace: a race 0-7, or kBackToRaces for the settings menu.
int ChooseRace(Game& game) {
  ShowRaceTable(game);
  // There is one box more than there are races: the last one, below the races, is the way back
  // beside the " 0 戻る" label.
  for (int r = 0; r <= kRaceCount; ++r) {
    DrawChoiceBox(game, 48, 36 * r + 66, 160, 36 * r + 96);
    if (r < kRaceCount) {
      PrintText(game, 5, RaceRow(r), kTextYellow, JoinedNumberText(r + 1));
      PrintRaceName(game, r);
    }
  }
  PrintText(game, 5, 20, kTextYellow, " 0   戻る");
  PrintText(game, 29, 21, kTextWhite, "どの種族を変更しますか ?  ");
  for (;;) {
    const Answer a = WaitAnswer(game);
    if (a.Is("0")) return kBackToRaces;
    if (a.Digit() >= 1 && a.Digit() <= kRaceCount) return a.Digit() - 1;
    // A click outside the box column, or in a 5-pixel gap between boxes (y 97-101 after box 0),
    // matches no box, and the wait starts again.
    if (!a.ClickIn({48, 66, 160, 384})) continue;
    for (int r = 0; r <= kRaceCount; ++r) {
      if (a.y >= 36 * r + 66 && a.y <= 36 * r + 96) return r == kRaceCount ? kBackToRaces : r;
    }
  }
}

// The numbering matches the keys 0-6, so KeyedRaceItem can return the digit itself.
enum RaceItem { kItemBack = 0, kItemUse, kItemName, kItemBaseValues, kItemLifeSpan, kItemNightVision, kItemHolding };
// It equals kNoChoice, so WaitForChoice ignores an answer that picks no item.
constexpr int kNoItem = kNoChoice;

void DrawRaceMenu(RaceEditor& editor) {
  Game& game = editor.game;
  const auto& tables = Tables(editor);
  for (int row = 20; row <= 23; ++row) PrintBlanks(game, 4, row, 76);
  Erase(game, 0, 371, 639, 431);
  // The choice boxes of the race choice go; the names come back in their colours.
  for (int r = 0; r <= kRaceCount; ++r) Erase(game, 48, 36 * r + 66, 160, 36 * r + 96);
  for (int r = 0; r < kRaceCount; ++r) {
    PrintBlanks(game, 5, RaceRow(r), 3);
    PrintRaceName(game, r);
  }
  const bool in_use = RaceInUse(tables, editor.race);
  const bool ages = CharactersAge(tables);
  PrintText(game, 14, 21, kTextYellow, tables.race_names.At(editor.race));
  PrintText(game, 29, 21, kTextWhite, "どれを変更しますか ?");
  DrawChoiceBox(game, 12, 399, 124, 429);
  DrawChoiceBox(game, 136, 399, 228, 429);
  // Item k's box spans x 80k+80 to 80k+148 (item 2 at 240-308, item 6 at 560-628), the same spans
  // ClickedRaceItem tests. No life span box is drawn while aging is off.
  for (int k = 2; k <= 6; ++k) {
    if (k == kItemLifeSpan && !ages) continue;
    DrawChoiceBox(game, 80 * k + 80, 399, 80 * k + 148, 429);
  }
  PrintText(game, 0, 22, kTextYellow, "0 戻る");
  PrintText(game, 16, 22, kTextYellow, "1 使用不使用");
  PrintText(game, 29, 22, TextColourOf(in_use), "2 名称    3 能力値  4 寿命    5 暗視    6 保持");
  if (!ages) PrintText(game, 49, 22, kTextRed, "4 寿命");
}

// Back and the in-use switch work on any race; items 2-6 need the race in use, and life span also
// needs aging. Any x below 130 means back; other gaps give kNoItem.
int ClickedRaceItem(bool in_use, bool ages, const Answer& a) {
  if (a.x < 12 || a.x > 628 || a.y < 399 || a.y > 429) return kNoItem;
  if (a.x < 130) return kItemBack;
  if (a.x >= 136 && a.x <= 228) return kItemUse;
  if (!in_use) return kNoItem;
  if (a.x >= 240 && a.x <= 308) return kItemName;
  if (a.x >= 320 && a.x <= 388) return kItemBaseValues;
  if (a.x >= 400 && a.x <= 468) return ages ? kItemLifeSpan : kNoItem;
  if (a.x >= 480 && a.x <= 548) return kItemNightVision;
  if (a.x >= 560) return kItemHolding;
  return kNoItem;
}

// A non-digit's Digit() is -1, below kItemBack, so it gives kNoItem. Key 4 without aging, and keys
// 2-6 on a race not in use, are ignored too.
int KeyedRaceItem(bool in_use, bool ages, const Answer& a) {
  const int item = a.Digit();
  if (item < kItemBack || item > kItemHolding) return kNoItem;
  if (item == kItemLifeSpan && !ages) return kNoItem;
  if (item >= kItemName && !in_use) return kNoItem;
  return item;
}

// Item 2: an empty reply keeps the name, unless there is none yet.
void EditRaceName(RaceEditor& editor) {
  Game& game = editor.game;
  auto& names = Tables(editor).race_names;
  PrintText(game, 23, 23, kTextYellow, "１０字（全角５字）以内");
  AskName(game, 23, 21, "新しい名称は ?   ", names.At(editor.race), kRaceNameBytes);
  // The old name is blanked over the full name width first, so a shorter new name leaves no
  // trailing characters.
  PrintBlanks(game, 8, RaceRow(editor.race), kRaceNameBytes);
  PrintRaceName(game, editor.race);
}

constexpr int kAbilityBack = -1;
// Marks a typed out-of-range reply that names no usable ability, so the ability dialog opens
// again.
constexpr int kAskAbility = -2;

// Step 7.1: an ability 0-7 in use, or kAbilityBack for the race menu.
int ChooseBaseValueAbility(RaceEditor& editor) {
  Game& game = editor.game;
  const auto& tables = Tables(editor);
  Erase(game, 0, 396, 639, 431);
  PrintBlanks(game, 21, 21, 59);
  for (int a = 0; a < kAbilityCount; ++a) {
    DrawChoiceBox(game, 80 * a + 10, 399, 80 * a + 78, 429);
    DrawLabel(game, 80 * a + 2, 406, PixelColourOf(AbilityInUse(tables.settings, a)),
              std::to_string(a + 1) + " " + game.state.names.ability_names[static_cast<std::size_t>(a)]);
  }
  DrawChoiceBox(game, kAbilityBackBox);
  DrawLabel(game, 482, 376, kPixelYellow, "0   戻る");
  PrintText(game, 21, 21, kTextWhite, "どの能力値を変更しますか ?");
  for (;;) {
    const Answer a = WaitAnswer(game);
    int ability = -1;
    // chosen_by_key records the hand of every answer, even one that chooses nothing.
    // EditRaceBaseValues then shows a click grid after a click and a typed entry after a key.
    if (a.click) {
      editor.state.chosen_by_key = 0;
      if (a.ClickIn(kAbilityBackBox)) return kAbilityBack;
      if (a.y < 399 || a.y > 429) continue;
      for (int b = 0; b < kAbilityCount; ++b) {
        if (a.x >= 80 * b + 10 && a.x <= 80 * b + 78) ability = b;
      }
    } else {
      editor.state.chosen_by_key = 1;
      if (a.Is("0") || a.IsLetter('O')) return kAbilityBack;
      if (a.Digit() >= 1 && a.Digit() <= 8) ability = a.Digit() - 1;
    }
    if (ability >= 0 && AbilityInUse(tables.settings, ability)) return ability;
  }
}

int BaseValueCeiling(const ScenarioTables& tables) {
  const int normal = tables.settings.Get(setting::kNormalAbilityMaximum);
  // A race-based normal maximum caps base values at 20. Otherwise the normal maximum itself
  // applies: a maximum of 15 allows 1-15.
  return RaceBasedMaximum(normal) ? 20 : normal;
}

int ClickBaseValue(Game& game, int ceiling, const std::string& ability_name) {
  // At most the two rows there is room for.
  for (int n = 1; n <= ceiling && n <= 30; ++n) {
    // Fifteen boxes per row: value n sits in column (n-1)%15 and row (n-1)/15. So 1 is at x 54, y
    // 396 and 16 at x 54, y 414; values past 30 get no box.
    const int x = 36 * ((n - 1) % 15) + 54;
    const int y = 396 + 18 * ((n - 1) / 15);
    DrawChoiceBox(game, x, y, x + 30, y + 17);
    DrawLabel(game, x + 3, y + 1, kPixelYellow, JoinedNumberText(n));
  }
  PrintText(game, 21, 21, kTextWhite, "種族固有の" + ability_name + "度はいくつにしますか ?");
  for (;;) {
    const Answer a = WaitClick(game);
    if (!a.ClickIn({54, 396, 588, 431})) continue;
    for (int c = 0; c < 15; ++c) {
      if (a.x < 36 * c + 54 || a.x > 36 * c + 84) continue;
      // The lower row starts at y 414; column c gives c+1 above it and c+16 on it. A value past
      // the ceiling has no box and is refused: column 12 with a ceiling of 12 gives 13, and the
      // wait goes on.
      const int n = a.y > 413 ? c + 16 : c + 1;
      if (n <= ceiling) return n;
    }
  }
}

// Step 7: one ability after another until "0"; each value keeps the bonus-point maximum and
// the hidden modifiers in step with it.
void EditRaceBaseValues(RaceEditor& editor) {
  Game& game = editor.game;
  auto& tables = Tables(editor);
  int ability = ChooseBaseValueAbility(editor);
  while (ability != kAbilityBack) {
    Erase(game, 0, 371, 639, 431);
    PrintBlanks(game, 0, 21, 80);
    const int ceiling = BaseValueCeiling(tables);
    const std::string& name = game.state.names.ability_names[static_cast<std::size_t>(ability)];
    int value = 0;
    if (editor.state.chosen_by_key == 0) {
      // A normal maximum below 1, which only a hand-edited file holds, leaves no value to
      // click, and the click grid has no way back: ask for the ability again, as a typed
      // reply that no value can answer does.
      if (ceiling < 1) {
        ability = ChooseBaseValueAbility(editor);
        continue;
      }
      value = ClickBaseValue(game, ceiling, name);
    } else {
      PrintText(game, 27, 23, kTextYellow, "Input 1 - " + PlainNumberText(ceiling));
      PrintText(game, 21, 21, kTextWhite, "種族固有の" + name + "度はいくつにしますか ?    ");
      const TypedValue typed = ReadValueAt(game, 59, 21);
      // Only the whole part counts, so "7.9" sets 7.
      const Number whole = WholePart(typed.value);
      if (!InRange(whole, 1, static_cast<Number>(ceiling))) {
        // A reply out of range answers the ability choice instead.
        PrintBlanks(game, 0, 23, 80);
        if (typed.text == "0" || typed.text == "O" || typed.text == "o") return;
        // An out-of-range digit 1-8 switches straight to that ability when it is in use: with a
        // ceiling of 5, typing 7 moves to ability 6. Anything else reopens the ability dialog,
        // negatives and an overflowing reply's infinity included.
        const int typed_ability = InRange(whole, 1, 8) ? static_cast<int>(whole) - 1 : kAskAbility;
        ability = typed_ability != kAskAbility && AbilityInUse(tables.settings, typed_ability)
                      ? typed_ability
                      : ChooseBaseValueAbility(editor);
        continue;
      }
      value = static_cast<int>(whole);
    }
    // The value is stored before the bonus-point clamp and the hidden-modifier reset, which are
    // given the tables holding it.
    tables.races.Set(editor.race, race_field::BaseAbility(ability), value);
    PrintText(game, 5 * (ability + 1) + 18, RaceRow(editor.race), kTextYellow, NumberField(value, 2));
    PrintBlanks(game, 0, 23, 80);
    ClampBonusPointMaximum(tables);
    const int special = tables.settings.Get(setting::kSpecialAbilityMaximum);
    // Only a race-based special maximum of 50 or more clears the hidden modifiers, passing the
    // part above 50: a maximum of 53 passes 3.
    if (RaceBasedMaximum(special) && special >= 50) ClearHiddenModifiersRaceBased(tables, special - 50);
    ability = ChooseBaseValueAbility(editor);
  }
}

// Item 4, by the hand of the race menu: 30-180 years.
void EditLifeSpan(RaceEditor& editor) {
  Game& game = editor.game;
  int years = 0;
  if (editor.state.chosen_by_key == 0) {
    for (int j = 0; j <= 30; ++j) {
      // There are 31 boxes for 30-180 in steps of 5, 17 per row: 110 ends the first row, 115
      // starts the second at x 18, and 180 sits at x 486.
      const int x = 36 * (j % 17) + 18;
      const int y = 396 + 18 * (j / 17);
      DrawChoiceBox(game, x, y, x + 30, y + 17);
      DrawLabel(game, x + 3, y + 1, kPixelYellow, JoinedNumberText(5 * j + 30));
    }
    PrintText(game, 21, 21, kTextWhite, "寿命はいくつにしますか ?");
    while (years == 0) {
      const Answer a = WaitClick(game);
      if (!a.ClickIn({18, 396, 624, 431})) continue;
      for (int c = 0; c < 17; ++c) {
        if (a.x < 36 * c + 18 || a.x > 36 * c + 48) continue;
        // In the lower row column c is 5c+115, so column 13 gives 180. Columns 14-16 have no box
        // and give values above 180, which are refused. years stays 0, which no box offers, until
        // a valid click.
        const int chosen = a.y < 414 ? 5 * c + 30 : 5 * c + 115;
        if (chosen <= 180) years = chosen;
      }
    }
  } else {
    PrintText(game, 29, 23, kTextYellow, InputRange(30, 180));
    for (;;) {
      PrintText(game, 25, 21, kTextWhite, "寿命はいくつにしますか ?  ");
      // The whole years: digits 0-2 hold no fraction that play would read otherwise.
      const Number whole = WholePart(ReadValue(game).value);
      if (InRange(whole, 30, 180)) {
        years = static_cast<int>(whole);
        break;
      }
      PrintBlanks(game, 25, 21, 55);
    }
  }
  Tables(editor).races.Set(editor.race, race_field::kLifeSpan, years);
  PrintRaceRow(game, editor.race);
  Erase(game, 0, 396, 639, 431);
}

// Items 5 and 6: a small value by key or click whatever the hand; the boxes stand 40 apart.
int ChooseSmallValue(Game& game, const char* question, int highest) {
  PrintText(game, 21, 21, kTextWhite, question);
  for (int b = 0; b <= highest; ++b) {
    DrawChoiceBox(game, 40 * b + 252, 399, 40 * b + 284, 429);
    DrawLabel(game, 40 * b + 260, 406, kPixelYellow, std::to_string(b), 2, 1);
  }
  for (;;) {
    const Answer a = WaitAnswer(game);
    if (a.Digit() >= 0 && a.Digit() <= highest) return a.Digit();
    if (!a.ClickIn({252, 399, 40 * highest + 284, 429})) continue;
    // A click in a gap goes to a neighbouring box: box b takes x up to 40b+287, so with highest 4,
    // x 300 gives 1. The three night vision boxes split at fixed x 288 and 328.
    if (highest == 2) return a.x < 288 ? 0 : (a.x > 328 ? 2 : 1);
    for (int b = 0; b < highest; ++b) {
      if (a.x < 40 * b + 288) return b;
    }
    return highest;
  }
}

// Each pass redraws the menu and rereads in_use and aging, so an item's change shows in the next
// menu. The lambda records the hand of each answer in chosen_by_key for the value dialogs.
void EditRace(RaceEditor& editor) {
  Game& game = editor.game;
  auto& tables = Tables(editor);
  for (;;) {
    DrawRaceMenu(editor);
    const bool in_use = RaceInUse(tables, editor.race);
    const bool ages = CharactersAge(tables);
    const int item = WaitForChoice(game, [&editor, in_use, ages](const Answer& a) {
      editor.state.chosen_by_key = a.click ? 0 : 1;
      return a.click ? ClickedRaceItem(in_use, ages, a) : KeyedRaceItem(in_use, ages, a);
    });
    if (item == kItemBack) return;
    for (int row = 20; row <= 23; ++row) PrintBlanks(game, 0, row, 80);
    Erase(game, 0, 399, 639, 429);
    if (item != kItemUse) PrintText(game, 5, 21, kTextYellow, tables.race_names.At(editor.race));
    switch (item) {
      case kItemUse:
        if (in_use) {
          // Switched off: base values, night vision and the reserved fields cleared, life span
          // 80 and holding power 2.
          WriteBlankRace(tables, editor.race);
          // Returns to the race list at once; ChooseRace redraws the table with the cleared row.
          return;
        }
        tables.races.Set(editor.race, race_field::kInUse, 1);
        ShowRaceTable(game);
        break;
      case kItemName: EditRaceName(editor); break;
      case kItemBaseValues: EditRaceBaseValues(editor); break;
      case kItemLifeSpan: EditLifeSpan(editor); break;
      case kItemNightVision:
        tables.races.Set(editor.race, race_field::kNightVision,
                         ChooseSmallValue(game, "暗視能力はいくつにしますか ?", 2));
        PrintRaceRow(game, editor.race);
        break;
      case kItemHolding:
        tables.races.Set(editor.race, race_field::kHoldingPower,
                         ChooseSmallValue(game, "保持能力はいくつにしますか ?", 4));
        PrintRaceRow(game, editor.race);
        break;
      default: break;
    }
  }
}

}  // namespace

void EditRaces(Game& game, EditorState& state) {
  auto& tables = game.state.tables;
  auto& settings = tables.settings;
  YesNoPage page;
  page.question = "種族を使用しますか ?";
  page.now_yes = settings.Get(setting::kNoRaces) == 0;
  page.first_no_x = 320;
  // A no answer is refused, with the refusal text, while either ability maximum is race-based.
  page.no_refused = RaceBasedMaximum(settings.Get(setting::kNormalAbilityMaximum)) ||
                    RaceBasedMaximum(settings.Get(setting::kSpecialAbilityMaximum));
  page.refusal = "最大能力値に種族の基本値基準を採用しているときは不使用にできません";
  if (AskYesNoPage(game, page) == YesNo::kNo) {
    settings.Set(setting::kNoRaces, 1);
    // With races off, each race goes through ResetLifeSpanAndHolding and the race editor is not
    // opened.
    for (int r = 0; r < kRaceCount; ++r) ResetLifeSpanAndHolding(tables.races, r);
    return;
  }
  settings.Set(setting::kNoRaces, 0);
  RaceEditor editor{game, state};
  for (;;) {
    const int race = ChooseRace(game);
    if (race == kBackToRaces) return;
    editor.race = race;
    EditRace(editor);
  }
}

}  // namespace tavro::settings_editor
