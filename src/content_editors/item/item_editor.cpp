// ITEM: the item editor's shell: the full redraw with its field boxes and menu, the choice by
// click or key with the four keyboard sub-menus, the locks, and the dispatch of each
// ItemFieldCode to its field page.
#include "content_editors/item/item_editor.hpp"

#include <cctype>
#include <optional>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "content_editors/item/item_editor_pages.hpp"

namespace tavro {

namespace {

// What a choice on the editor's screen asks for.
struct ShellChoice {
  // kRedraw is the default kind, so a choice built without a kind only makes ITEM redraw; only
  // kField uses code, as an ItemFieldCode.
  enum class Kind { kLeave, kNext, kPrevious, kChoose, kDataCopy, kCarryEffects, kRedraw, kField };
  Kind kind = Kind::kRedraw;
  int code = 0;
};
using Kind = ShellChoice::Kind;

ShellChoice FieldChoice(int code) { return {Kind::kField, code}; }

// The three columns of field boxes: a click's x picks the column, its row the code.
constexpr int kLeftBoxX1 = 10, kLeftBoxX2 = 102;
constexpr int kMiddleBoxX1 = 258, kMiddleBoxX2 = 350;
constexpr int kRightBoxX1 = 490, kRightBoxX2 = 591;
// The boxes are one text cell high and drawn at kRowHeight * row, so y / kRowHeight gives back the
// row a click is in.
constexpr int kRowHeight = platform::Screen::kCellHeight;

constexpr ClickBox kLeaveBox{140, 0, 244, 17};
constexpr ClickBox kNextBox{10, 18, 118, 35};
constexpr ClickBox kChooseBox{140, 18, 244, 35};
constexpr ClickBox kPreviousBox{10, 36, 118, 53};
constexpr ClickBox kDataCopyBox{140, 36, 244, 53};

// The corrosion box, middle column row 23, is left out for types that corrosion does not apply to,
// matching the lock on kCorrosion.
bool TypeWithoutCorrosionBox(int type) { return !CorrosionApplies(type); }

void DrawFieldBox(ItemEditor& e, int x1, int x2, int row) {
  DrawFramedBox(e.screen(), x1, kRowHeight * row, x2, kRowHeight * row + 17);
}

void DrawFieldBoxes(ItemEditor& e) {
  const ScenarioTables& t = e.tables();
  const bool unidentified_off = e.Setting(setting::kItemUnidentifiedOff) == 1;
  // The broken item shows only the left column's rows 3 and 4, the two names, matching the codes
  // ChoiceAtClick and ChoiceOfKey still accept for it.
  if (e.current_item == kBrokenItem) {
    DrawFieldBox(e, kLeftBoxX1, kLeftBoxX2, 3);
    if (e.Setting(setting::kItemUnidentifiedOff) == 0) DrawFieldBox(e, kLeftBoxX1, kLeftBoxX2, 4);
    return;
  }
  const int type = e.Type();
  // Left column row r is code r - 2, so rows 3-23 are codes 1-21; rows 7-21 belong to class slots
  // 0-14.
  for (int r = 3; r <= 23; ++r) {
    if (r == 4 && unidentified_off) continue;
    if (r >= 7 && r <= 21 && !ClassSlotInUse(t, r - 7)) continue;
    if (r == 22 && e.Setting(setting::kAlignments) == 0) continue;
    if (r == 23 && e.Setting(setting::kSexes) == 0) continue;
    DrawFieldBox(e, kLeftBoxX1, kLeftBoxX2, r);
  }
  for (int r = 0; r <= 23; ++r) {
    // Middle rows 0-7 are the race boxes, one per race in use, and all of them go when races are
    // switched off.
    if (r <= 7 && (e.Setting(setting::kNoRaces) == 1 || !RaceInUse(t, r))) continue;
    if (r == 23 && TypeWithoutCorrosionBox(type)) continue;
    DrawFieldBox(e, kMiddleBoxX1, kMiddleBoxX2, r);
  }
  for (int r = 0; r <= 23; ++r) {
    // Right row 0 is the range box, shown only for weapon types with the range setting on; row 1
    // is weight.
    if (r == 0 && (e.Setting(setting::kWeaponRange) == 0 || !WeaponType(type))) continue;
    if (r == 1 && e.Setting(setting::kItemWeight) == 0) continue;
    DrawFieldBox(e, kRightBoxX1, kRightBoxX2, r);
  }
}

void DrawMenu(ItemEditor& e) {
  auto& screen = e.screen();
  screen.SetTextColour(item_colour::kField);
  for (const ClickBox& box : {kLeaveBox, kNextBox, kChooseBox, kPreviousBox}) {
    DrawFramedBox(screen, box);
  }
  PrintAt(screen, 16, 0, "0  MENUに戻る");
  PrintAt(screen, 0, 1, "1  次のITEMへ   3  ITEMの選択");
  PrintAt(screen, 0, 2, "2  前のITEMへ");
  // The broken item can be neither copied, nor deleted, nor pushed down.
  if (e.current_item == kBrokenItem) {
    // The black fill hides the box and its label, but a click or key there still gives kDataCopy,
    // which WaitItemEditorChoice refuses.
    screen.FillBox(kDataCopyBox.x1, kDataCopyBox.y1, kDataCopyBox.x2, kDataCopyBox.y2, item_colour::kBlack);
  } else {
    DrawFramedBox(screen, kDataCopyBox);
    PrintAt(screen, 16, 2, "4  DataCopy等");
  }
}

// The full redraw: field boxes, the sheet over them, and the menu.
void ShowItemEditorScreen(ItemEditor& e) {
  e.screen().Clear();
  DrawFieldBoxes(e);
  DrawItemSheet(e);
  DrawMenu(e);
}

std::optional<ShellChoice> ChoiceAtClick(ItemEditor& e, ClickPoint p) {
  // The whole strip left of x 245 in the top row leaves, wider than kLeaveBox itself.
  if (p.x <= 244 && p.y <= 17) return ShellChoice{Kind::kLeave};
  // No box marks it: from the monster kinds' Yes/No column to the right edge.
  if (p.x >= 608 && p.y >= 161) return ShellChoice{Kind::kCarryEffects};
  if (kNextBox.Contains(p.x, p.y)) return ShellChoice{Kind::kNext};
  if (kPreviousBox.Contains(p.x, p.y)) return ShellChoice{Kind::kPrevious};
  if (kChooseBox.Contains(p.x, p.y)) return ShellChoice{Kind::kChoose};
  if (kDataCopyBox.Contains(p.x, p.y)) return ShellChoice{Kind::kDataCopy};
  const int row = p.y / kRowHeight;
  // The explicit y < 0 test is needed because integer division turns -5 / kRowHeight into row 0.
  if (p.y < 0 || row > 23) return std::nullopt;
  if (p.x >= kLeftBoxX1 && p.x <= kLeftBoxX2) {
    // Rows 0-2 give codes below 1 and are dropped, as the menu lies there; for the broken item
    // only the two name codes pass.
    const int code = row - 2;
    if (code >= 1 && (e.current_item != kBrokenItem || code <= item_code::kUnidentifiedName)) {
      return FieldChoice(code);
    }
    return std::nullopt;
  }
  // The middle and right columns have no menu above them, so their row 0 counts: middle row r is
  // code r + 22, right row r is r + 46.
  if (p.x >= kMiddleBoxX1 && p.x <= kMiddleBoxX2) return FieldChoice(row + 22);
  if (p.x >= kRightBoxX1 && p.x <= kRightBoxX2) return FieldChoice(row + 46);
  // A click in the gaps between the columns selects nothing and the wait goes on.
  return std::nullopt;
}

// The sub-menus take keys only and offer no way back; a key that selects nothing is dropped.
std::string WaitSubMenuKey(ItemEditor& e) { return WaitKeyOrClick(e.game, WaitFor::kKeyOnly).key; }

void PrintEntry(ItemEditor& e, int column, int row, int colour, char key, const std::string& name) {
  SayAt(e, column, row, colour, std::string(1, key) + " " + name);
}

// Index 0-8 gives "1"-"9" and 9 gives "A", matching DigitOrLetterKey, where "A" gives 10, that is
// index 9.
char EntryKey(int index) { return index < 9 ? static_cast<char>('1' + index) : static_cast<char>('A' + index - 9); }

int ClassSubMenu(ItemEditor& e) {
  const ScenarioTables& t = e.tables();
  ClearItemPrompt(e);
  SayAt(e, 21, 20, item_colour::kQuestion, "どれを変更しますか ?");
  bool any_in_use = false;
  for (int s = 0; s < kClassCount; ++s) {
    const bool in_use = ClassSlotInUse(t, s);
    any_in_use = any_in_use || in_use;
    // Five entries a row, 16 columns apart, from row 21; slots not in use are greyed but still
    // listed.
    PrintEntry(e, (s % 5) * 16, 21 + s / 5, in_use ? item_colour::kField : item_colour::kGreyed,
               EntryKey(s), t.class_names.At(s));
  }
  e.screen().SetTextColour(item_colour::kField);
  for (;;) {
    const auto key = DigitOrLetterKey(WaitSubMenuKey(e), kClassCount);
    if (!key) continue;
    // With no slot in use nothing could be chosen: every slot is taken, and the lock then
    // refuses it and redraws the editor.
    if (!any_in_use || ClassSlotInUse(t, *key - 1)) return item_code::kFirstClass + *key - 1;
  }
}

int RaceSubMenu(ItemEditor& e) {
  const ScenarioTables& t = e.tables();
  ClearItemPrompt(e);
  SayAt(e, 21, 21, item_colour::kQuestion, "どれを変更しますか ?");
  bool any_in_use = false;
  for (int r = 0; r < kRaceCount; ++r) {
    const bool in_use = RaceInUse(t, r);
    any_in_use = any_in_use || in_use;
    // Four entries a row from column 6 and row 22; the answer is read by DigitKey, digits 1 to
    // kRaceCount.
    PrintEntry(e, (r % 4) * 16 + 6, 22 + r / 4, in_use ? item_colour::kField : item_colour::kGreyed,
               EntryKey(r), t.race_names.At(r));
  }
  e.screen().SetTextColour(item_colour::kField);
  for (;;) {
    const auto key = DigitKey(WaitSubMenuKey(e), 1, kRaceCount);
    if (!key) continue;
    if (!any_in_use || RaceInUse(t, *key - 1)) return item_code::kFirstRace + *key - 1;
  }
}

int ResistanceSubMenu(ItemEditor& e) {
  ClearItemPrompt(e);
  SayAt(e, 26, 21, item_colour::kQuestion, "どれを変更しますか ?");
  SayAt(e, 6, 22, item_colour::kField,
        "1  呪文　       2  火炎         3　吹雪         4  毒　         5  石化");
  SayAt(e, 6, 23, item_colour::kField, "6  ＤＲＡＩＮ   7　麻痺　　　　 8　クリティカル 9  腐食");
  for (;;) {
    if (const auto key = DigitKey(WaitSubMenuKey(e), 1, 9)) {
      e.entry_by_key = true;
      // Every entry counts here: keys 1-9 give codes 37-45 in the printed order, the ninth being
      // corrosion, which LockOf still checks.
      return *key + 36;
    }
  }
}

int MonsterKindSubMenu(ItemEditor& e) {
  ClearItemPrompt(e);
  SayAt(e, 21, 20, item_colour::kQuestion, "どれを変更しますか ?");
  for (int k = 0; k < kMonsterKindCount; ++k) {
    PrintEntry(e, (k % 5) * 16 + 2, 21 + k / 5, item_colour::kField, EntryKey(k),
               e.game.state.names.monster_kind_names[static_cast<std::size_t>(k)]);
  }
  for (;;) {
    if (const auto key = DigitOrLetterKey(WaitSubMenuKey(e), kMonsterKindCount)) {
      // Key 1 gives kFirstKind; all monster kinds are offered, with no in-use test and no lock.
      return item_code::kFirstKind + *key - 1;
    }
  }
}

std::optional<ShellChoice> ChoiceOfKey(ItemEditor& e, const std::string& key) {
  if (key.size() != 1) return std::nullopt;
  // Letters count in either case; "v" and "V" both give kCarryEffects.
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  switch (c) {
    case '0': return ShellChoice{Kind::kLeave};
    case '1': return ShellChoice{Kind::kNext};
    case '2': return ShellChoice{Kind::kPrevious};
    case '3': return ShellChoice{Kind::kChoose};
    case '4': return ShellChoice{Kind::kDataCopy};
    case '5': return FieldChoice(item_code::kName);
    case '6': return FieldChoice(item_code::kUnidentifiedName);
    default: break;
  }
  // For the broken item every key past "6" selects nothing, before any sub-menu is drawn.
  if (e.current_item == kBrokenItem) return std::nullopt;
  if (c == '7') return FieldChoice(item_code::kType);
  if (c == '8') return FieldChoice(item_code::kPrice);
  // A sub-menu draws over the editor and waits for its own key before the choice is returned; its
  // code still goes through LockOf.
  if (c == '9') return FieldChoice(ClassSubMenu(e));
  if (c == 'A') return FieldChoice(item_code::kAlignment);
  if (c == 'B') return FieldChoice(item_code::kSex);
  if (c == 'C') {
    // With races switched off "C" selects nothing, and the race sub-menu is not drawn.
    if (e.Setting(setting::kNoRaces) == 1) return std::nullopt;
    return FieldChoice(RaceSubMenu(e));
  }
  // "D"-"J" give the seven codes from kDamage and "L"-"T" the nine from kRange, in letter order.
  if (c >= 'D' && c <= 'J') return FieldChoice(item_code::kDamage + (c - 'D'));
  if (c == 'K') return FieldChoice(ResistanceSubMenu(e));
  if (c >= 'L' && c <= 'T') return FieldChoice(item_code::kRange + (c - 'L'));
  if (c == 'U') return FieldChoice(MonsterKindSubMenu(e));
  if (c == 'V') return ShellChoice{Kind::kCarryEffects};
  return std::nullopt;
}

// How a lock refuses a code: the bare wait, or the wait after a click and the redraw after a
// key (a sub-menu is on the screen).
enum class Lock { kNone, kWait, kByEntryMode };

// The first matching test decides; only codes that a sub-menu can give get kByEntryMode, since
// after a key the sub-menu covers the editor.
Lock LockOf(const ItemEditor& e, int code) {
  const ScenarioTables& t = e.game.state.tables;
  // The broken item keeps only its two names: every code from kType up is refused.
  if (e.current_item == kBrokenItem && code >= item_code::kType) return Lock::kWait;
  if (code == item_code::kUnidentifiedName && e.Setting(setting::kItemUnidentifiedOff) == 1) {
    return Lock::kWait;
  }
  if (code >= item_code::kFirstClass && code <= item_code::kLastClass &&
      !ClassSlotInUse(t, code - item_code::kFirstClass)) {
    return Lock::kByEntryMode;
  }
  if (code == item_code::kAlignment && e.Setting(setting::kAlignments) == 0) return Lock::kWait;
  if (code == item_code::kSex && e.Setting(setting::kSexes) == 0) return Lock::kWait;
  if (code >= item_code::kFirstRace && code <= item_code::kLastRace &&
      (e.Setting(setting::kNoRaces) == 1 || !RaceInUse(t, code - item_code::kFirstRace))) {
    return Lock::kByEntryMode;
  }
  if (code == item_code::kCorrosion && !CorrosionApplies(e.Type())) return Lock::kByEntryMode;
  if (code == item_code::kRange && e.Setting(setting::kWeaponRange) == 0) return Lock::kWait;
  if (code == item_code::kWeight && e.Setting(setting::kItemWeight) == 0) return Lock::kWait;
  return Lock::kNone;
}

// The choice wait: a refused choice, and a key or click that selects nothing, waits again
// with the screen as it is.
ShellChoice WaitItemEditorChoice(ItemEditor& e) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(e.game);
    // Set before any refusal, so the field pages and the lock see how the last input came.
    e.entry_by_key = !input.click;
    const ClickPoint p{ToInteger(e.game.control(ca::kClickX)), ToInteger(e.game.control(ca::kClickY))};
    const std::optional<ShellChoice> choice = input.click ? ChoiceAtClick(e, p) : ChoiceOfKey(e, input.key);
    if (!choice) continue;
    // A DataCopy choice on the broken item redraws the menu and waits again.
    if (choice->kind == Kind::kDataCopy && e.current_item == kBrokenItem) {
      DrawMenu(e);
      continue;
    }
    if (choice->kind == Kind::kField) {
      // Set before the lock, so a refused code stays in field_code until the next choice.
      e.field_code = choice->code;
      switch (LockOf(e, choice->code)) {
        case Lock::kNone: break;
        case Lock::kWait: continue;
        case Lock::kByEntryMode:
          // After a click the editor's screen is intact and the wait goes on; after a key a
          // sub-menu covers it, so ITEM redraws everything.
          if (!e.entry_by_key) continue;
          return ShellChoice{Kind::kRedraw};
      }
    }
    return *choice;
  }
}

// The fields whose page works over the editor's screen as it stands; every other page starts
// on a cleared window with the sheet alone.
bool KeepsEditorScreen(int code) {
  using namespace item_code;
  return (code >= kFirstClass && code <= kLastClass) || code == kDamage ||
         (code >= kUseBreak && code <= kAfterBreak) || code == kRange || code == kWeight ||
         code == kCriticalHit || code == kCurse || code >= kFirstKind;
}

using FieldPage = void (*)(ItemEditor&);
FieldPage PageOf(int code) {
  using namespace item_code;
  // The code ranges are checked before the switch, so each class, race, resistance and monster
  // kind code reaches one shared page.
  if (code >= kFirstClass && code <= kLastClass) return ToggleClassEquip;
  if (code >= kFirstRace && code <= kLastRace) return ToggleRaceEquip;
  if (code >= kFirstResistance && code <= kParalysis) return ToggleResistance;
  if (code >= kFirstKind) return ToggleItemKindProtection;
  switch (code) {
    case kName:
    case kUnidentifiedName: return EditItemName;
    case kType: return EditItemType;
    case kPrice: return EditItemPrice;
    case kAlignment: return EditAlignmentRestriction;
    case kSex: return EditSexRestriction;
    case kDamage: return EditDamageDice;
    case kAbilityChange: return EditAbilityChange;
    case kUseSpell: return EditItemUseSpell;
    case kUseBreak: return EditItemUseBreak;
    case kMiracle: return EditItemMiracle;
    case kMiracleBreak: return EditItemMiracleBreak;
    case kAfterBreak: return EditItemAfterBreak;
    case kSpellProtection: return EditSpellProtection;
    case kCriticalProtection: return ToggleCriticalProtection;
    case kCorrosion: return ToggleCorrosionProtection;
    case kRange: return ToggleItemRange;
    case kWeight: return EditItemWeight;
    case kStock: return EditInitialStock;
    case kArmourClass: return EditArmourClassChange;
    case kAttacks: return EditItemAttacks;
    case kCriticalHit: return EditItemCritical;
    case kHitPointsPerStep: return EditItemHpPerStep;
    case kCurse: return ToggleItemCurse;
    case kDifficulty: return EditItemDifficulty;
    default: return nullptr;
  }
}

void RunField(ItemEditor& e) {
  // Pages outside KeepsEditorScreen start on a cleared window with the sheet alone, drawn here
  // before the page runs.
  if (!KeepsEditorScreen(e.field_code)) {
    e.screen().Clear();
    DrawItemSheet(e);
  }
  PageOf(e.field_code)(e);
}

}  // namespace

void ITEM(Game& game) {
  ItemEditor editor{game};
  // Cancelling the first choice leaves at once, with nothing of the editor drawn.
  if (!ChooseItem(editor)) return;
  // Every choice ends in the full redraw; leaving is the only way out.
  for (;;) {
    ShowItemEditorScreen(editor);
    const ShellChoice choice = WaitItemEditorChoice(editor);
    switch (choice.kind) {
      case Kind::kLeave:
        return;
      case Kind::kNext:
        // Next after kLastItem goes to kBrokenItem and previous from kBrokenItem to kLastItem, so
        // the broken item joins the cycle next to the last item.
        editor.current_item = editor.current_item == kLastItem ? kBrokenItem : editor.current_item + 1;
        break;
      case Kind::kPrevious:
        editor.current_item = editor.current_item == kBrokenItem ? kLastItem : editor.current_item - 1;
        break;
      case Kind::kChoose:
        // Cancelling a later choice also leaves the editor rather than going back to the current
        // item.
        if (!ChooseItem(editor)) return;
        break;
      case Kind::kDataCopy:
        ItemDataCopy(editor);
        break;
      case Kind::kCarryEffects:
        EditCarryEffects(editor);
        break;
      case Kind::kField:
        RunField(editor);
        break;
      case Kind::kRedraw:
        break;
    }
  }
}

}  // namespace tavro
