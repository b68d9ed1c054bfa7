// An item's protection against spells (a general chance and one spell blocked completely),
// against monsters' critical special attacks and against corrosion.
#include <string>
#include <vector>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/item/item_editor_pages.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kNameBytesOnPage = 14;
constexpr int kSchoolSpells = 40;
constexpr int kHighestSpellLevel = 9;
constexpr ClickBox kBackBox{484, 387, 556, 423};

enum class ProtectionChoice { kBack = 0, kChance = 1, kBlockedSpell = 2, kCarryEffects = 3 };

Answer AskProtectionChoice(ItemEditor& e) {
  const ScenarioTables& t = e.tables();
  e.screen().Clear();
  SayAt(e, 30, 5, item_colour::kQuestion, "どちらを変更しますか ?");
  for (const int y : {142, 214, 286, 358}) DrawFramedBox(e.screen(), 180, y, 460, y + 58);
  SayAt(e, 21, 9, item_colour::kField, "1   呪文全般の無効化確率");
  SayAt(e, 21, 13, item_colour::kField, "2   特定の呪文の完全無効化");
  SayAt(e, 21, 17, item_colour::kField, "3   装備状況による効果の有無");
  SayAt(e, 21, 21, item_colour::kField, "0   戻る");
  const bool on = e.Get(item::kSpellResistance) != 0;
  SayAt(e, 60, 9, item_colour::kField,
        "現在 " + (on ? PlainNumberText(e.Get(item::kSpellNullifyChance)) + "% " : std::string("0%")));
  const int blocked = ItemSpellBlock(t, e.current_item);
  SayAt(e, 60, 13, item_colour::kField,
        "現在 " + (blocked == 0 ? std::string("なし") : CutName(t.spell_names.At(blocked), kNameBytesOnPage)));
  return WaitForAnswer(
      e.game,
      [](int x, int y) -> std::optional<int> {
        if (x < 180 || x > 460) return std::nullopt;
        if (y >= 358 && y <= 416) return static_cast<int>(ProtectionChoice::kBack);
        if (y >= 286 && y <= 344) return static_cast<int>(ProtectionChoice::kCarryEffects);
        if (y < 142 || y > 272) return std::nullopt;
        // The gap between the first two boxes counts for the nearer one.
        return static_cast<int>(y <= 207 ? ProtectionChoice::kChance : ProtectionChoice::kBlockedSpell);
      },
      [](const std::string& key) { return DigitKey(key, 0, 3); });
}

void EditNullifyChance(ItemEditor& e, bool typed) {
  e.screen().Clear();
  SayAt(e, 15, 2, item_colour::kQuestion, "どのくらいの確率で呪文を無効化しますか ?");
  const int shown = e.Get(item::kSpellResistance) != 0 ? e.Get(item::kSpellNullifyChance) : 0;
  SayAt(e, 25, 4, item_colour::kField, "現在は " + PlainNumberText(shown) + "% ");
  const int chance = ChooseWholeNumber(e.game, 0, 100, typed, 62, 5);
  // 0 switches the protection off and keeps the chance for the next time it is switched on.
  if (chance == 0) {
    e.Set(item::kSpellResistance, 0);
    return;
  }
  e.Set(item::kSpellNullifyChance, chance);
  e.Set(item::kSpellResistance, 1);
}

// A spell of a school listed on the blocked-spell page, with the box a click picks it by.
struct ListedSpell {
  int spell;
  ClickBox box;
};

// The spells in use of both schools, level by level and in number order within a level: the
// first school in the left half, the second in the right.
std::vector<ListedSpell> ListBlockableSpells(ItemEditor& e) {
  const ScenarioTables& t = e.tables();
  std::vector<ListedSpell> listed;
  for (int school = 0; school < 2; ++school) {
    int n = 0;
    for (int level = 1; level <= kHighestSpellLevel; ++level) {
      for (int s = school * kSchoolSpells + 1; s <= (school + 1) * kSchoolSpells; ++s) {
        if (t.spells.Get(s, spell::kInUse) == 0 || t.spells.Get(s, spell::kLevel) != level) continue;
        const int x = 160 * (n / 20) + 320 * school;
        const int y = 18 * (n % 20) + 18;
        listed.push_back({s, {x + 4, y, x + 156, y + 17}});
        DrawFramedBox(e.screen(), x + 4, y, x + 156, y + 17);
        PrintAt(e.screen(), 20 * (n / 20) + 40 * school + 1, n % 20 + 1, t.spell_names.At(s));
        ++n;
      }
    }
  }
  return listed;
}

// The blocked spell, by mouse only: "なし" leaves the whole field (false); a spell goes back to
// the page of the two choices (true).
bool ChooseBlockedSpell(ItemEditor& e) {
  ScenarioTables& t = e.tables();
  e.screen().Clear();
  e.screen().SetTextColour(item_colour::kField);
  const std::vector<ListedSpell> listed = ListBlockableSpells(e);
  SayAt(e, 2, 22, item_colour::kQuestion,
        "どの" + e.game.state.terms[term::kSpell] + "を無効化しますか ?");
  DrawFramedBox(e.screen(), kBackBox);
  SayAt(e, 63, 22, item_colour::kField, "なし");
  PrintAt(e.screen(), 30, 22, "(キーボード入力はできません)");
  const int blocked = ItemSpellBlock(t, e.current_item);
  PrintAt(e.screen(), 10, 23, "現在は" + (blocked == 0 ? std::string("なし") : t.spell_names.At(blocked)));
  PrintAt(e.screen(), 33, 23, "（無効化率は１００％です）");
  for (;;) {
    WaitKeyOrClick(e.game, WaitFor::kClickOnly);
    const ClickPoint p{ToInteger(e.game.control(ca::kClickX)), ToInteger(e.game.control(ca::kClickY))};
    if (kBackBox.Contains(p.x, p.y)) {
      SetItemSpellBlock(t, e.current_item, 0);
      return false;
    }
    if (p.y < 18 || p.y > 378) continue;
    for (const ListedSpell& s : listed) {
      if (s.box.Contains(p.x, p.y)) {
        SetItemSpellBlock(t, e.current_item, s.spell);
        return true;
      }
    }
  }
}

// Flips a protection's switch; switched on, the chance is asked by SENTAK in the entry mode.
void ToggleProtection(ItemEditor& e, ItemField switch_field, int question_column, int question_row,
                      const char* question, int current_row, int current) {
  e.Set(switch_field, FlippedSwitch(e.Get(switch_field)));
  if (e.Get(switch_field) == 0) return;
  e.screen().Clear();
  SayAt(e, question_column, question_row, item_colour::kQuestion, question);
  SayAt(e, 25, current_row, item_colour::kField, "現在は " + PlainNumberText(current) + "% の確率で無効化します");
}

}  // namespace

void EditSpellProtection(ItemEditor& editor) {
  for (;;) {
    const Answer choice = AskProtectionChoice(editor);
    switch (static_cast<ProtectionChoice>(choice.value)) {
      case ProtectionChoice::kBack:
        return;
      case ProtectionChoice::kChance:
        EditNullifyChance(editor, choice.by_key);
        break;
      case ProtectionChoice::kBlockedSpell:
        if (!ChooseBlockedSpell(editor)) return;
        break;
      case ProtectionChoice::kCarryEffects:
        EditCarryEffects(editor);
        break;
    }
  }
}

void ToggleCriticalProtection(ItemEditor& editor) {
  ToggleProtection(editor, item::kCriticalResistance, 6, 2,
                   "モンスターの特殊攻撃のクリティカルを無効化する確率はどれくらいですか ?", 5,
                   editor.Get(item::kCriticalNullify));
  if (editor.Get(item::kCriticalResistance) == 0) return;
  editor.Set(item::kCriticalNullify, ChooseWholeNumber(editor.game, 1, 100, editor.entry_by_key, 62, 6));
}

void ToggleCorrosionProtection(ItemEditor& editor) {
  ToggleProtection(editor, item::kCorrosionResistant, 10, 4, "モンスターの腐食を無効化する確率はどれくらいですか ?",
                   9, ItemCorrosionResistance(editor.tables(), editor.current_item));
  if (editor.Get(item::kCorrosionResistant) == 0) return;
  SetItemCorrosionResistance(editor.tables(), editor.current_item,
                             ChooseWholeNumber(editor.game, 1, 100, editor.entry_by_key, 62, 6));
}

}  // namespace tavro
