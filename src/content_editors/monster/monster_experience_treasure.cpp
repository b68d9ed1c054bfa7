// The dialogs of a monster's experience, its two treasure ranks and the escape flag.
#include <string>

#include "common/grid_text.hpp"
#include "content_editors/monster/monster_dialog_parts.hpp"
#include "content_editors/monster/monster_dialogs.hpp"

namespace tavro {

namespace {

constexpr int kHighestExperience = 60000;
constexpr int kHighestRank = 30;

}  // namespace

void EditMonsterExperience(MonsterEditor& editor) {
  for (;;) {
    const TypedEntry entry = AskOnPromptRows(editor, kMonsterHintColumn, "Input  0 - 60000",
                                             "モンスターを倒すと得られる経験値はいくつにしますか ?  ");
    // Rounded as a value stored into a table: a half to the even neighbour.
    const auto value = entry.Single();
    // The raw value is pre-checked to -1..60001 before rounding. After rounding, -0.5 becomes 0
    // and 60000.5 becomes 60000, and both are accepted; -1 and 60001 pass this check but are
    // refused below.
    if (!value || *value < -1 || *value > kHighestExperience + 1) continue;
    const int experience = StoreInteger(*value);
    if (experience < 0 || experience > kHighestExperience) continue;
    editor.Set(monster::kExperience, experience);
    return;
  }
}

void EditTreasureRank(MonsterEditor& editor) {
  // Field 39 is the wandering rank and field 40 the guard rank; EditMonsterTreasureRank is entered
  // for no other field.
  const bool wandering = editor.field_number == 39;
  const MonsterField field = wandering ? monster::kWanderingTreasureRank : monster::kGuardTreasureRank;
  const int column = wandering ? 4 : 6;
  editor.screen().Clear();
  PrintInColour(editor, column, 7, kPromptColour,
                wandering ? "ワンダリングモンスターを倒すと得られる宝のランクはいくつにしますか ?"
                          : "部屋を守るモンスターを倒すと得られる宝のランクはいくつにしますか ?");
  PrintInColour(editor, kMonsterQuestionColumn, 9, kSheetColour,
                "現在は " + PlainNumberText(editor.Get(field)));
  PrintAt(editor.screen(), kMonsterQuestionColumn, 20, "１～１５　宝箱無し　　１６～３０　宝箱有り");
  // The chooser's result is written as it comes: nothing here offers a way out without storing a
  // rank of 1-30.
  editor.Set(field, ChooseWholeNumber(editor.game, 1, kHighestRank, editor.entry_by_key, 74, 7));
}

// ToggleMonsterFlag's return value is not needed here, because the record screen redraws the flag
// afterwards.
void ToggleMonsterEscape(MonsterEditor& editor) { ToggleMonsterFlag(editor, monster::kNoEscape); }

}  // namespace tavro
