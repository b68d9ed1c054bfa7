// What an item does when it is used: the spell it casts, the miracle of its special ability,
// the chance that each use breaks it, and the item a broken item turns into.
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/item/item_editor_pages.hpp"
#include "content_editors/miracle_list.hpp"
#include "scenario/spells.hpp"

namespace tavro {

namespace {

// Spells 1-80 fill four columns of 20, and choice 81 opens the carry-effect page instead. Y 359 is
// the last pixel row of the 20 list rows of 18 pixels.
constexpr int kSpellsListed = 80;
constexpr int kCarryEffectsSpell = 81;
constexpr int kListBottom = 359;
constexpr ClickBox kNoSpellBox{432, 370, 496, 404};

// Only an in-use value of exactly 1 makes a spell selectable.
bool SpellInUse(const ItemEditor& e, int spell) {
  return e.game.state.tables.spells.Get(spell, spell::kInUse) == 1;
}

void ListSpells(ItemEditor& e) {
  const auto& names = e.tables().spell_names;
  e.screen().Clear();
  for (int s = 1; s <= kSpellsListed; ++s) {
    // Spell s goes to column (s - 1) / 20 and row (s - 1) % 20: s = 45 lands in column 2, row 4,
    // with its box at x 324-476, y 72-89.
    const int c = (s - 1) / 20;
    const int r = (s - 1) % 20;
    // A spell not in use is greyed and gets no box; in mouse mode it moves one text column right
    // to line up with the boxed names.
    if (!SpellInUse(e, s)) {
      SayAt(e, e.entry_by_key ? 20 * c : 20 * c + 1, r, item_colour::kGreyed, names.At(s));
    } else if (e.entry_by_key) {
      SayAt(e, 20 * c, r, item_colour::kField, NumberField(s, 2) + " " + CutName(names.At(s), 16));
    } else {
      DrawFramedBox(e.screen(), 160 * c + 4, 18 * r, 160 * c + 156, 18 * r + 17);
      SayAt(e, 20 * c + 1, r, item_colour::kField, names.At(s));
    }
  }
  const int current = e.Get(item::kSpellOnUse);
  SayAt(e, 13, 23, item_colour::kField, "現在は " + (current == 0 ? std::string("なし") : names.At(current)));
}

// The spell list by typing: 0 none, 1-80 a spell in use, 81 the carry-effect page.
int TypeUseSpell(ItemEditor& e) {
  // Asks again until a whole number 0-81 is typed. For a spell 1-80 not in use, the typed answer
  // is blanked and the question repeats; 0 and 81 are always accepted.
  for (;;) {
    SayAt(e, 13, 22, item_colour::kField, "Input 0 - 81         0  なし     81  装備状況による効果の有無");
    SayAt(e, 11, 21, item_colour::kQuestion, "使用するとどの呪文が唱えられますか ?  ");
    const auto spell = ReadTypedEntry(e.game).WholeWithin(0, kCarryEffectsSpell);
    if (!spell) continue;
    if (*spell >= 1 && *spell <= kSpellsListed && !SpellInUse(e, *spell)) {
      PrintBlanksAt(e.screen(), 48, 21, 10);
      continue;
    }
    return *spell;
  }
}

// The spell list by mouse: the "なし" box, a spell in use, or the carry-effect box.
int ClickUseSpell(ItemEditor& e) {
  DrawFramedBox(e.screen(), 432, 407, 638, 430);
  e.screen().DrawText(440, 410, 1, 1, item_colour::kDrawnLabel, "装備状況による効果の有無");
  DrawFramedBox(e.screen(), kNoSpellBox);
  SayAt(e, 56, 21, item_colour::kField, "なし");
  SayAt(e, 13, 22, item_colour::kField, "（キーボード入力はできません）");
  SayAt(e, 11, 21, item_colour::kQuestion, "使用するとどの呪文が唱えられますか ?");
  for (;;) {
    WaitKeyOrClick(e.game, WaitFor::kClickOnly);
    const int x = ToInteger(e.game.control(ca::kClickX));
    const int y = ToInteger(e.game.control(ca::kClickY));
    // Any click at x 432 or more and y 407 or more is the carry-effect choice. It is tested first,
    // and the なし box above it, at y 370-404, cannot overlap it.
    if (x >= 432 && y >= 407) return kCarryEffectsSpell;
    if (kNoSpellBox.Contains(x, y)) return 0;
    if (y < 0 || y > kListBottom) continue;
    // The row comes from y and each column is tried by x: y 100 and x 170 give row 5, column 1, so
    // spell 26, taken only if in use. Clicks between columns or on unused spells wait again.
    const int r = y / 18;
    for (int c = 0; c < 4; ++c) {
      if (x < 160 * c + 4 || x > 160 * c + 156) continue;
      const int spell = r + 1 + 20 * c;
      if (SpellInUse(e, spell)) return spell;
    }
  }
}

// One routine for both break chances: the spell's (column 11) and the miracle's (column 12).
void EditBreakChance(ItemEditor& e, ItemField chance, const char* question, int question_column,
                     int note_column) {
  // By keyboard the prompt repeats until a whole number 0-100 is typed; by mouse the screen is
  // cleared and ChooseWholeNumber gives the value. Either way the result replaces the stored
  // chance.
  int value = 0;
  if (e.entry_by_key) {
    for (;;) {
      ClearItemPrompt(e);
      SayAt(e, 19, 23, item_colour::kField, "Input 0 - 100");
      SayAt(e, 11, 21, item_colour::kQuestion, std::string(question) + "  ");
      if (const auto typed = ReadTypedEntry(e.game).WholeWithin(0, 100)) {
        value = *typed;
        break;
      }
    }
  } else {
    e.screen().Clear();
    SayAt(e, question_column, 7, item_colour::kQuestion, question);
    SayAt(e, note_column, 8, item_colour::kField, "（キーボード入力はできません）");
    SayAt(e, 19, 9, item_colour::kField, "現在は " + PlainNumberText(e.Get(chance)));
    value = ChooseWholeNumber(e.game, 0, 100);
  }
  e.Set(chance, value);
}

// Which miracles an item may carry under the scenario's settings.
enum class MiracleOffer { kOffered, kRefused, kRedrawPage };

// Checks slots first to last inclusive and stops at the first one in use.
bool AnyClassInUse(const ItemEditor& e, int first, int last) {
  for (int slot = first; slot <= last; ++slot) {
    if (ClassSlotInUse(e.game.state.tables, slot)) return true;
  }
  return false;
}

constexpr ClickBox kNoMiracleBox{432, 388, 496, 422};
constexpr ClickBox kCarryEffectsMiracleBox{20, 334, 296, 359};

// The class slots of the skill groups of miracles 34-36.
constexpr int kGroupFirst[3] = {0, 4, 10};
// Group 0 covers slots 0-3, group 1 slots 4-9 and group 2 slots 10-13.
constexpr int kGroupLast[3] = {3, 9, 13};

// Miracle 0 is always offered. Ability miracles need their ability in use. Class miracles are
// refused when the spell-lineages setting is 1, and a one-class miracle needs its slot in use. A
// skill-group miracle with no slot of its group in use yields kRedrawPage, not kRefused. Other
// allowed numbers up to kMiracleCount are offered.
MiracleOffer OfferOfMiracle(const ItemEditor& e, int m) {
  if (m == 0) return MiracleOffer::kOffered;
  if (m > kMiracleCount || !MiracleAllowedForItem(m)) return MiracleOffer::kRefused;
  if (m >= miracle::kFirstAbility && m < miracle::kFirstClass) {
    return AbilityInUse(e.settings(), m - miracle::kFirstAbility) ? MiracleOffer::kOffered
                                                                  : MiracleOffer::kRefused;
  }
  if (m >= miracle::kFirstClass && m <= miracle::kThreeSkillClass) {
    if (e.Setting(setting::kSpellLineages) == 1) return MiracleOffer::kRefused;
    if (m < miracle::kOneSkillClass) {
      return AnyClassInUse(e, m - miracle::kFirstClass, m - miracle::kFirstClass) ? MiracleOffer::kOffered
                                                                                    : MiracleOffer::kRefused;
    }
    const int group = m - miracle::kOneSkillClass;
    return AnyClassInUse(e, kGroupFirst[group], kGroupLast[group]) ? MiracleOffer::kOffered
                                                                   : MiracleOffer::kRedrawPage;
  }
  return MiracleOffer::kOffered;
}

void DrawMiraclePage(ItemEditor& e) {
  auto& screen = e.screen();
  screen.Clear();
  for (int r = 0; r < 20; ++r) {
    const int m = r + 1;
    // Left-column boxes go on rows 2-17 except row 5; from row 10 on, a box also needs that row's
    // ability in use.
    const bool left = r >= 2 && r <= 17 && r != 5 &&
                      (r < 10 || AbilityInUse(e.settings(), m - miracle::kFirstAbility));
    if (left) DrawFramedBox(screen, 20, 18 * r, 296, 18 * r + 17);
    // The right column lists miracles from kFirstClass on; those at or after kUserDies are always
    // boxed, and the rest only when offered.
    const int right = r + miracle::kFirstClass;
    if (right >= miracle::kUserDies || OfferOfMiracle(e, right) == MiracleOffer::kOffered) {
      DrawFramedBox(screen, 340, 18 * r, 616, 18 * r + 17);
    }
  }
  MIRACL2(e.game);
  // Effects 8, 10 and 11-18 act on one person: "本" makes their texts name the item's user.
  SayAt(e, 4, 7, item_colour::kField, "本");
  for (int r = 9; r <= 17; ++r) {
    const bool greyed = r >= 10 && !AbilityInUse(e.settings(), r - 10);
    SayAt(e, 4, r, greyed ? item_colour::kGreyed : item_colour::kField, "本");
  }
  SayAt(e, 11, 22, item_colour::kQuestion, "特殊能力を使うとどの奇跡が行えますか ?");
  DrawFramedBox(screen, kNoMiracleBox);
  SayAt(e, 52, 22, item_colour::kField, "0   なし");
  DrawFramedBox(screen, kCarryEffectsMiracleBox);
  screen.DrawText(0, 338, 1, 1, item_colour::kDrawnLabel, "/   装備状況による効果の有無");
  const int current = e.Get(item::kMiracle);
  std::string key = "なし";
  // Miracles 1 to kMiracleCount show their key character, a larger stored number shows as itself,
  // and 0 or below shows なし.
  if (current >= 1 && current <= kMiracleCount) key = std::string(1, MiracleKey(current));
  if (current > kMiracleCount) key = PlainNumberText(current);
  PrintAt(screen, 68, 22, "現在は " + key);
}

// The key reader passes on only values of 0 or above, so a key never yields this value by chance.
constexpr int kCarryEffectsMiracle = -2;

}  // namespace

void EditItemUseSpell(ItemEditor& editor) {
  for (;;) {
    ListSpells(editor);
    // The entry mode chooses typing or clicking; the carry-effect choice opens that page and then
    // redraws the list.
    const int spell = editor.entry_by_key ? TypeUseSpell(editor) : ClickUseSpell(editor);
    if (spell == kCarryEffectsSpell) {
      // The list comes back in the entry mode the carry-effect page leaves.
      EditCarryEffects(editor);
      continue;
    }
    editor.Set(item::kSpellOnUse, spell);
    return;
  }
}

void EditItemUseBreak(ItemEditor& editor) {
  EditBreakChance(editor, item::kUseBreakChance, "使用時に壊れる確率はいくつですか ?", 15, 17);
}

void EditItemMiracleBreak(ItemEditor& editor) {
  EditBreakChance(editor, item::kMiracleBreakChance, "特殊能力使用時に壊れる確率はいくつですか ?", 11, 15);
}

void EditItemMiracle(ItemEditor& editor) {
  for (;;) {
    // The outer loop redraws the page. A refused choice waits again on the same page, while
    // kRedrawPage and a return from the carry-effect page draw it anew; only an offered choice is
    // stored.
    DrawMiraclePage(editor);
    for (;;) {
      const int chosen = WaitForAnswer(
                             editor.game,
                             [](int x, int y) -> std::optional<int> {
                               if (kCarryEffectsMiracleBox.Contains(x, y)) return kCarryEffectsMiracle;
                               if (kNoMiracleBox.Contains(x, y)) return 0;
                               const int m = MiracleAtClick(x, y);
                               if (m == 0) return std::nullopt;
                               return m;
                             },
                             [](const std::string& key) -> std::optional<int> {
                               if (key == "/") return kCarryEffectsMiracle;
                               const int m = MiracleOfKey(key);
                               if (m < 0) return std::nullopt;
                               return m;
                             })
                             .value;
      if (chosen == kCarryEffectsMiracle) {
        EditCarryEffects(editor);
        break;
      }
      const MiracleOffer offer = OfferOfMiracle(editor, chosen);
      if (offer == MiracleOffer::kRefused) continue;
      if (offer == MiracleOffer::kRedrawPage) break;
      editor.Set(item::kMiracle, chosen);
      return;
    }
  }
}

void EditItemAfterBreak(ItemEditor& editor) {
  // The list starts on its first page; the page shown last stays the editor's list page.
  editor.list_page = 0;
  // A cancelled pick returns nothing and leaves the stored after-break item unchanged.
  const auto item = PickItemOnListPages(editor, ListBack::kCancel, 15, [&editor] {
    SayAt(editor, 13, 22, item_colour::kQuestion, "破壊後にはどのアイテムになりますか ?");
  });
  if (item) editor.Set(item::kAfterBreakItem, *item);
}

}  // namespace tavro
