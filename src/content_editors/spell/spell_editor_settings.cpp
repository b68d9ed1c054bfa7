// The spell settings pages: the family's highest level, and the restriction, lineage, cost
// and place in the order of one spell.
#include <array>
#include <cmath>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/spell/spell_editor_screens.hpp"

namespace tavro {

namespace {

// A second, in the clock's hundredths.
constexpr int kRefusalPause = 100;
constexpr int kRefusalText = 3;

}  // namespace

SpellPlace SpellEditor::ChooseHighestSpellLevel() {
  const SettingField top = state_.family == 0 ? setting::kHolySpellTop : setting::kMagicSpellTop;
  const int first = state_.family * 40 + 1;
  for (;;) {
    ClearSpellPromptBand();
    Say(65, 22, kFieldText, "現在は " + PlainNumberText(settings().Cell(top.cell)));
    Say(19, 22, kQuestionText, "呪文レベルは最高いくつにしますか ?");
    for (int v = 1; v <= 9; ++v) {
      DrawFramedBox(screen(), 40 * v + 152, 414, 40 * v + 184, 431);
      screen().DrawText(40 * v + 144, 414, 2, 1, kFieldDrawing, JoinedNumberText(v));
    }
    const int level = WaitForAnswer(
        game_,
        [](int x, int y) -> std::optional<int> {
          if (x < 192 || x > 544 || y < 414) return std::nullopt;
          for (int n = 1; n <= 9; ++n) {
            if (40 * n + 151 < x && x < 40 * n + 185) return n;
          }
          return std::nullopt;
        },
        [](const std::string& key) { return DigitKey(key, 1, 9); }).value;

    // Spells not in use count too: switching one on must not leave it above the highest level.
    bool higher = false;
    for (int s = first; s < first + 40; ++s) higher = higher || spells().Get(s, spell::kLevel) > level;
    if (higher) {
      ClearSpellPromptBand();
      Say(19, 22, kRefusalText, "それより高レベルの呪文があるため変更できません");
      game_.clock().Sleep(kRefusalPause);
      continue;
    }
    Say(57, 20, kQuestionText, "最高" + PlainNumberText(level) + "レベル");
    tables().settings.Set(top, level);
    return SpellPlace::kChooseSpell;
  }
}

SpellPlace SpellEditor::ChooseSpellRestriction() {
  static constexpr std::array<const char*, 7> kCurrent = {
      "共通", "キャラクターのみ", "固定モンスターのみ", "普通モンスターのみ",
      "キャラクターと固定モンスター", "キャラクターと普通モンスター", "モンスターのみ"};
  static constexpr std::array<const char*, 7> kChoices = {
      "1 共通に使用する", "2 キャラクターのみ使用", "3 固定モンスターのみ使用",
      "4 普通モンスターのみ使用", "5 キャラ・固定のみ使用", "6 キャラ・普通のみ使用",
      "7 モンスターのみ使用"};
  ClearSpellSidePanel();
  ClearSpellPromptBand();
  PrintSpellNumber(5, 22);
  Say(14, 23, kFieldText, "現在は ");
  const int current = spells().Get(Spell(), spell::kRestriction);
  if (current >= 0 && current <= 6) PrintAt(screen(), 20, 23, kCurrent[static_cast<std::size_t>(current)]);
  for (int n = 1; n <= 7; ++n) DrawFramedBox(screen(), 433, 54 * n + 8, 625, 54 * n + 46);
  Say(12, 22, kQuestionText, "使用制限はどれにしますか ?");
  for (int n = 1; n <= 7; ++n) Say(53, 3 * n + 1, kFieldText, kChoices[static_cast<std::size_t>(n - 1)]);
  const int choice = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 433 || x > 625) return std::nullopt;
        for (int n = 1; n <= 7; ++n) {
          if (54 * n + 7 < y && y < 54 * n + 47) return n;
        }
        return std::nullopt;
      },
      [](const std::string& key) { return DigitKey(key, 1, 7); }).value;
  spells().Set(Spell(), spell::kRestriction, choice - 1);
  Say(44, ListRow(Spell()), kFieldText, NumberField(choice, 1));
  return SpellPlace::kShowList;
}

SpellPlace SpellEditor::ChooseSpellLineage() {
  ClearSpellPromptBand();
  PrintSpellNumber(5, 21);
  Say(63, 22, kFieldText, "現在は " + PlainNumberText(spells().Get(Spell(), spell::kLineage)));
  for (int n = 1; n <= 3; ++n) {
    DrawFramedBox(screen(), 64 * n + 128, 413, 64 * n + 160, 431);
    screen().DrawText(64 * n + 108, 414, 1, 1, kFieldDrawing, JoinedNumberText(n));
    screen().DrawText(64 * n + 120, 414, 2, 1, kFieldDrawing, JoinedNumberText(n));
  }
  DrawFramedBox(screen(), 400, 413, 560, 431);
  Say(48, 23, kFieldText, "0  すべての系統に共通");
  Say(20, 21, kQuestionText, "呪文の系統はどれにしますか ?");
  const int lineage = WaitForAnswer(
      game_,
      [](int x, int y) -> std::optional<int> {
        if (x < 192 || x > 560 || y < 413) return std::nullopt;
        if (x > 399) return 0;
        for (int n = 1; n <= 3; ++n) {
          if (64 * n + 127 < x && x < 64 * n + 161) return n;
        }
        return std::nullopt;
      },
      [](const std::string& key) -> std::optional<int> {
        if (key == "0") return 0;
        return DigitKey(key, 1, 3);
      }).value;
  spells().Set(Spell(), spell::kLineage, lineage);
  Say(46, ListRow(Spell()), kFieldText, NumberField(lineage, 1));
  PrintBlanksAt(screen(), 20, 21, 50);
  return SpellPlace::kChangeMenu;
}

SpellPlace SpellEditor::EnterSpellPointCost() {
  ClearSpellSidePanel();
  ClearSpellPromptBand();
  PrintSpellNumber(5, 22);
  Say(14, 23, kFieldText, "現在は " + PlainNumberText(spells().Get(Spell(), spell::kCost)));
  Say(12, 22, kQuestionText, "必要ＭＰはいくつにしますか ?");
  const Number cost = AskValue(ValueGrid::kLarge, 1, 30);
  spells().Set(Spell(), spell::kCost, ToInteger(cost));
  return SpellPlace::kShowList;
}

SpellPlace SpellEditor::MoveSpellInOrder() {
  const int first = state_.family * 40 + 1;
  // The places run up to the last record set up before the first that never was.
  int last = first + 39;
  for (int s = first; s <= first + 39; ++s) {
    if (spells().Cell(s, spell::kLevel.cell) == 0) {
      last = s - 1;
      break;
    }
  }
  // With the family's first record never set up no place fits, and the question could not be
  // left: the spell stays where it is.
  if (last < first) return SpellPlace::kChangeMenu;

  ClearSpellPromptBand();
  Say(31, 23, kFieldText, "Input" + PlainNumberText(first) + "-" + PlainNumberText(last));
  const int current = Spell();
  int place = 0;
  for (;;) {
    Say(27, 22, kQuestionText, "何番目の呪文にしますか ?  ");
    // A place is a row number: a fraction would name two rows at once.
    const std::optional<double> typed = ReadWholeNumber();
    if (!typed) continue;
    // Its own number is the page's only way back, so it is heard before the range: a spell
    // past the last set-up record (the change menu lets it be chosen) would otherwise have
    // to move a never-set-up record into the order to leave the page.
    if (*typed == current) return SpellPlace::kChangeMenu;
    if (*typed < first || *typed > last) continue;
    place = static_cast<int>(*typed);
    break;
  }

  SpellTable& table = spells();
  auto& names = game_.state.tables.spell_names;
  const auto kept_row = table.Row(current);
  const std::string kept_name = names.At(current);
  const int step = place > current ? 1 : -1;
  for (int s = current; s != place; s += step) {
    table.Row(s) = table.Row(s + step);
    names.At(s) = names.At(s + step);
  }
  table.Row(place) = kept_row;
  names.At(place) = kept_name;

  state_.page_first_spell = (place - 1) / 20 * 20 + 1;
  state_.page_last_spell = state_.page_first_spell + 19;
  state_.chosen_spell = place;
  return SpellPlace::kShowList;
}

}  // namespace tavro
