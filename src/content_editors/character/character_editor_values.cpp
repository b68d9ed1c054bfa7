// A character's level, hit points, age, status, abilities (one at a time, or all full),
// experience and gold, set freely: nothing else of the record follows a change.
#include <algorithm>
#include <string>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/character/character_editor_state.hpp"

namespace tavro {

namespace {

constexpr int kHighestPurseValue = 9999999;
constexpr int kDaysPerYear = 365;
constexpr int kFirstYear = 15;

// A typed value: the range line once, then the prompt and a line until the value is in range.
// The value is the whole part of the number, or for the purse the number rounded to the
// nearest whole one (an exact half to the even one).
enum class Rounding { kWholePart, kNearest };
struct TypedQuestion {
  const char* range;
  int range_row;
  const char* prompt;
  int prompt_row;
  int lowest;
  int highest;
  Rounding rounding = Rounding::kWholePart;
};

int AskTypedValue(CharacterEditor& e, const TypedQuestion& q) {
  PrintAt(e.screen(), 23, q.range_row, q.range);
  for (;;) {
    SayAt(e, 19, q.prompt_row, character_colour::kQuestion, q.prompt);
    const TypedEntry entry = ReadTypedEntry(e.game);
    const auto value = q.rounding == Rounding::kWholePart ? entry.WholeWithin(q.lowest, q.highest)
                                                          : entry.RoundedWithin(q.lowest, q.highest);
    if (value) return *value;
  }
}

// The limit of ability k under element 13 (normal) or 14 (special): the setting itself, or the
// race's base value and the margin when race-based. Kept to 1-99 so that the value fits its
// pair: above 99 it would spill into the next pair and the floor flag, and below 1 no value
// could be given.
int AbilityLimit(const CharacterEditor& e, int ability, bool special) {
  const ScenarioTables& t = e.game.state.tables;
  const int setting = t.settings.Get(special ? setting::kSpecialAbilityMaximum : setting::kNormalAbilityMaximum);
  const int race = e.Get(character_field::kRace);
  // A race beyond the table (only a file holds one) has no base values: they count as 0.
  const int limit = RaceBasedMaximum(setting) && race >= kRaceCount
                        ? setting - 50
                        : AbilityMaximum(t, race, ability, special, 0);
  return std::clamp(limit, 1, 99);
}

}  // namespace

void EditCharacterLevel(CharacterEditor& editor) {
  // The floor where the character was left stays with the level's thousands.
  editor.Set(character_field::kLevel,
             AskTypedValue(editor, {"Input  1 - 999", 22, "レベルをいくつにしますか ?  ", 20, 1, 999}));
}

void EditCharacterHitPoints(CharacterEditor& editor) {
  const int hit_points = AskTypedValue(editor, {"Input  1 - 9999", 22, "ＨＰをいくつにしますか ?  ", 20, 1, 9999});
  editor.Set(character_field::kHitPoints, hit_points);
  editor.Set(character_field::kMaxHitPoints, hit_points);
}

void EditCharacterAge(CharacterEditor& editor) {
  const int years = AskTypedValue(editor, {"Input  15 - 180", 22, "年齢を何才にしますか ?  ", 20, 15, 180});
  // The day count of the birthday itself, so that the sheet shows exactly the years given.
  editor.Set(character_field::kAgeDays, (years - kFirstYear) * kDaysPerYear);
}

void EditCharacterStatus(CharacterEditor& editor) {
  auto& screen = editor.screen();
  SayAt(editor, 25, 20, character_colour::kQuestion, "どちらにしますか ?");
  DrawFramedBox(screen, 148, 396, 544, 413);
  DrawFramedBox(screen, 148, 414, 544, 431);
  SayAt(editor, 17, 22, character_colour::kField, "1  キャラクターの状態を正常に戻す");
  PrintAt(screen, 17, 23, "2  このキャラクターを消失させる（削除可能にする）");
  const int choice = WaitForAnswer(
                         editor.game,
                         [](int x, int y) -> std::optional<int> {
                           if (x < 148 || x > 544 || y < 396) return std::nullopt;
                           return y < 414 ? 1 : 2;
                         },
                         [](const std::string& key) { return DigitKey(key, 1, 2); })
                         .value;
  if (choice == 2) {
    editor.Field(0) = status::kLost;
    return;
  }
  // Well again with what that needs; the floor, the place where it was left, the age, the
  // abilities, the items and the purse stay.
  if (editor.Get(character_field::kAlignment) == 0) editor.Set(character_field::kAlignment, 1);
  if (editor.Get(character_field::kLevel) < 1) editor.Set(character_field::kLevel, 1);
  if (editor.Field(5) < 1) editor.Field(5) = 1;
  if (editor.Field(4) != editor.Field(5)) editor.Field(4) = editor.Field(5);
  editor.Field(0) = status::kWell;
}

void EditCharacterAbility(CharacterEditor& editor) {
  const int ability = editor.field_code - character_code::kFirstAbility;
  const int current = StoredAbility(editor.records(), editor.record, ability);
  const int limit = AbilityLimit(editor, ability, true);
  int value = 0;
  if (!editor.entry_by_key) {
    editor.screen().Clear();
    SayAt(editor, 19, 5, character_colour::kQuestion, "能力値をいくつにしますか ?");
    SayAt(editor, 19, 7, character_colour::kField, "（キーボード入力はできません）");
    PrintAt(editor.screen(), 19, 9, "現在は " + PlainNumberText(current));
    value = ChooseWholeNumber(editor.game, 1, limit);
  } else {
    for (;;) {
      SayAt(editor, 23, 21, character_colour::kField, "Input 1 -" + PlainNumberText(limit));
      PrintAt(editor.screen(), 19, 23, "現在は " + PlainNumberText(current));
      SayAt(editor, 19, 19, character_colour::kQuestion, "能力値をいくつにしますか ?  ");
      if (const auto typed = ReadTypedEntry(editor.game).WholeWithin(1, limit)) {
        value = *typed;
        break;
      }
    }
  }
  // Only the ability's own pair changes.
  editor.Set(character_field::Ability(ability), value);
}

void FillAbilities(CharacterEditor& editor) {
  // Every ability, also those the scenario does not use, at its limit under element 13.
  for (int ability = 0; ability < kAbilityCount; ++ability) {
    editor.Set(character_field::Ability(ability), AbilityLimit(editor, ability, false));
  }
}

void EditCharacterExperience(CharacterEditor& editor) {
  editor.Purse(purse::kExperience) = AskTypedValue(
      editor, {"0 - 9999999", 23, "経験値をいくつにしますか ?  ", 21, 0, kHighestPurseValue, Rounding::kNearest});
}

void EditCharacterGold(CharacterEditor& editor) {
  editor.Purse(purse::kGold) = AskTypedValue(
      editor, {"0 - 9999999", 23, "所持金をいくらにしますか ?  ", 21, 0, kHighestPurseValue, Rounding::kNearest});
}

}  // namespace tavro
