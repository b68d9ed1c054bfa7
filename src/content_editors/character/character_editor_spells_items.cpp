// A character's spell points of either school, the spells it knows and the items in its
// slots, set freely: no class, level, school or lineage rule applies.
#include <algorithm>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/list_pages.hpp"
#include "content_editors/character/character_editor_state.hpp"
#include "scenario/spells.hpp"

namespace tavro {

namespace {

constexpr int kPageCount = 3;
constexpr int kSpellsListed = 80;
constexpr int kListBottom = 359;
constexpr ClickBox kBackBox{494, 386, 562, 423};
constexpr ClickBox kEmptySlotBox{110, 384, 162, 425};

bool SpellInUse(const CharacterEditor& e, int spell) {
  return e.game.state.tables.spells.Get(spell, spell::kInUse) != 0;
}

void DrawKnownSpellsPage(CharacterEditor& e) {
  auto& screen = e.screen();
  const ScenarioTables& t = e.tables();
  screen.Clear();
  for (int s = 1; s <= kSpellsListed; ++s) {
    if (!SpellInUse(e, s)) continue;
    const int c = (s - 1) / 20;
    const int r = (s - 1) % 20;
    DrawFramedBox(screen, 160 * c + 4, 18 * r, 160 * c + 156, 18 * r + 17);
    SayAt(e, 20 * c + 1, r,
          SpellKnown(t.characters, e.record, s) ? character_colour::kField : character_colour::kUnknownSpell,
          t.spell_names.At(s));
  }
  DrawFramedBox(screen, kBackBox);
  SayAt(e, 64, 22, character_colour::kField, "戻る");
  PrintAt(screen, 21, 23, "（キーボード入力はできません）");
  SayAt(e, 21, 22, character_colour::kQuestion, "どの呪文の記憶を変更しますか ?");
}

ClickPoint WaitClick(CharacterEditor& e) {
  WaitKeyOrClick(e.game, WaitFor::kClickOnly);
  return {ToInteger(e.game.control(ca::kClickX)), ToInteger(e.game.control(ca::kClickY))};
}

}  // namespace

void FillSpellPoints(CharacterEditor& editor) {
  const bool holy = editor.field_code == character_code::kHolyPoints;
  SayAt(editor, 23, 21, character_colour::kQuestion, "ＭＰを増加させますか ?");
  if (!AskYesOrNo(editor.game, YesNoKeys::kLettersSignsAndDigits)) return;
  const SystemSettings& settings = editor.tables().settings;
  const int levels = TopSpellLevel(settings, holy ? 0 : 1);
  std::int32_t full = 0;
  if (settings.Get(setting::kSpellPayment) == 2) {
    full = 9 * levels * (levels + 1) / 2;
  } else {
    // Nine charges at every level from 1 to the school's highest.
    for (int level = 0; level < levels; ++level) full = full * 10 + 9;
  }
  editor.Purse(holy ? purse::kHolyCurrent : purse::kMagicCurrent) = full;
  editor.Purse(holy ? purse::kHolyMaximum : purse::kMagicMaximum) = full;
}

void EditKnownSpells(CharacterEditor& editor) {
  for (;;) {
    DrawKnownSpellsPage(editor);
    int spell = 0;
    while (spell == 0) {
      const ClickPoint p = WaitClick(editor);
      if (kBackBox.Contains(p.x, p.y)) return;
      if (p.y < 0 || p.y > kListBottom) continue;
      // Whole strips of 160 units: a click beside a box counts for its column.
      const int candidate = p.y / 18 + 1 + 20 * std::min(p.x / 160, 3);
      if (p.x >= 0 && SpellInUse(editor, candidate)) spell = candidate;
    }
    // Any digit but 0 counts as known and becomes 0, so a file's stray digit never borrows.
    const int digit = KnownSpellDigit(editor.records(), editor.record, spell);
    SetSpellKnown(editor.records(), editor.record, spell, digit == 0);
  }
}

void ChooseSlotItem(CharacterEditor& editor) {
  auto& screen = editor.screen();
  const int slot = editor.field_code - character_code::kFirstSlot + 1;
  Number& code = editor.Field(character_field::ItemSlot(slot).cell);
  screen.Clear();
  editor.game.control(ca::kListPage) = 0;
  DrawFramedBox(screen, 496, 384, 636, 425);
  SayAt(editor, 63, 22, character_colour::kField, "次のページを見る");
  DrawFramedBox(screen, kEmptySlotBox);
  SayAt(editor, 15, 22, character_colour::kField, "無し");
  for (;;) {
    // Item 1 is drawn as on every list page and can be chosen like any other.
    IHYOJI(editor.game);
    PrintAt(screen, 25, 23, character_colour::kField, "（キーボード入力はできません）");
    for (;;) {
      const ClickPoint p = WaitClick(editor);
      if (kEmptySlotBox.Contains(p.x, p.y)) {
        // Emptying a slot moves no other slot.
        code = 0;
        return;
      }
      if (p.x > 495 && p.y > 383 && p.y < 426) {
        const int page = ToInteger(editor.game.control(ca::kListPage));
        editor.game.control(ca::kListPage) = static_cast<Number>((page + 1) % kPageCount);
        break;
      }
      if (const auto entry = ListEntryAt(p.x, p.y)) {
        const int item = kListPageEntries * ToInteger(editor.game.control(ca::kListPage)) + *entry + 1;
        // Identified, neither equipped nor cursed.
        code = slot_code::Make(item, slot_code::kCarried, true);
        return;
      }
    }
  }
}

}  // namespace tavro
