// CHARA: the entry, the member choice, the menu of eight actions with their availability, and
// the ways out.
#include "camp/chara.hpp"

#include <array>
#include <string>

#include "camp/chara_parts.hpp"
#include "common/character_sheet.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/party_sheet.hpp"
#include "common/wait.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/settings.hpp"
#include "scenario/terms.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace chara_colour;

constexpr int kPreselectionUnit = 1000;
constexpr int kMemberChoiceBottom = 413;  // a click this low leaves the member choice
// Identification rule of SystemSettings 67: 1 only pure casters, 2 nobody.
constexpr int kPureCastersIdentify = 1;
constexpr int kNobodyIdentifies = 2;

enum Entry { kCast = 1, kGiveGold, kGiveItem, kEquip, kUseItem, kUsePower, kDiscard, kIdentify };

struct MenuEntry {
  int column, row;
  int x1, y1, x2, y2;  // the framed box
  int click_y2;        // the click rectangle's bottom; the bottom row has none
};
constexpr int kNoBottom = 100000;
constexpr std::array<MenuEntry, 9> kEntries{{
    {48, 23, 396, 413, 636, 430, kNoBottom},  // 0
    {1, 21, 20, 377, 188, 394, 394},
    {25, 21, 212, 377, 372, 394, 394},
    {48, 21, 396, 377, 636, 394, 394},
    {1, 22, 20, 395, 188, 412, 412},
    {25, 22, 212, 395, 372, 412, 412},
    {48, 22, 396, 395, 636, 412, 412},
    {1, 23, 20, 413, 188, 430, kNoBottom},
    {25, 23, 212, 413, 372, 430, kNoBottom},
}};

// Why each entry is or is not offered to the member shown, as the menu counts it.
struct Availability {
  bool identify_hidden = false;
  std::array<bool, 9> available{};
};

Availability WorkOutAvailability(const CharaVisit& visit) {
  const Game& game = visit.game;
  const auto& t = game.state.tables;
  const int record = CurrentRecord(game);
  const int size = PartySize(t.party);
  const int slots = SlotCount(game);
  int filled = 0;
  int held = 0;
  for (int slot = 1; slot <= slots; ++slot) {
    const Number v = SlotValue(game, record, slot);
    if (v <= 0) continue;
    ++filled;
    if (slot_code::Held(v) > 0) ++held;
  }
  const bool carries = slot_code::Item(SlotValue(game, record, 1)) != 0;
  const bool able = status::Able(t.characters.Get(record, character_field::kStatus));
  const int class_slot = t.characters.Get(record, character_field::kClass);
  const int identifiers = t.settings.Get(setting::kIdentifiers);

  // In a party of two the other member must have room for an item.
  bool receiver_has_room = true;
  if (size == 2) {
    const int other = MemberRecord(t.party, 3 - visit.position);
    receiver_has_room = slot_code::Item(SlotValue(game, other, slots)) == 0;
  }

  Availability a;
  a.identify_hidden = t.settings.Get(setting::kItemUnidentifiedOff) == 1 || identifiers >= kNobodyIdentifies;
  const bool both_schools = t.classes.Get(class_slot, class_field::kMagicSkill) != 0 &&
                            t.classes.Get(class_slot, class_field::kHolySkill) != 0;
  const bool fights_or_steals = t.classes.Get(class_slot, class_field::kCombatSkill) != 0 ||
                                t.classes.Get(class_slot, class_field::kThiefSkill) == 1;
  a.available[0] = true;
  a.available[kCast] = able && (t.purse.At(record, purse::kHolyMaximum) != 0 ||
                                t.purse.At(record, purse::kMagicMaximum) != 0);
  a.available[kGiveGold] = t.purse.At(record, purse::kGold) != 0 && size > 1;
  a.available[kGiveItem] = carries && size > 1 && held < filled && receiver_has_room;
  a.available[kEquip] = carries;
  a.available[kUseItem] = carries && able;
  a.available[kUsePower] = carries && able;
  a.available[kDiscard] = carries;
  a.available[kIdentify] = !a.identify_hidden && both_schools && able &&
                           !(identifiers == kPureCastersIdentify && fights_or_steals);
  return a;
}

std::string EntryLabel(const Game& game, const CharaVisit& visit, int entry) {
  const auto& terms = game.state.terms;
  const auto term = [&terms](int element) { return terms[static_cast<std::size_t>(element)]; };
  switch (entry) {
    case kCast: return "1  " + term(term::kSpell) + "を唱える";
    case kGiveGold: return "2  " + term(term::kMoney) + "を渡す";
    case kGiveItem: return "3  " + term(term::kItem) + "を渡す";
    case kEquip: return "4  " + term(term::kItem) + "の" + term(term::kEquip);
    case kUseItem: return "5  " + term(term::kItem) + "を使う";
    case kUsePower: return "6  " + term(term::kItem) + "の" + term(term::kSpecialPower) + "を使う";
    case kDiscard: return "7  " + term(term::kItem) + "を捨てる";
    case kIdentify: return "8  " + term(term::kItem) + "の" + term(term::kIdentify);
    default: break;
  }
  if (!visit.preselected && PartySize(game.state.tables.party) > 1) {
    return "0  " + term(term::kCharacter) + "選択に戻る";
  }
  return "0  戻る";
}

void DrawMenu(CharaVisit& visit, const Availability& a) {
  Game& game = visit.game;
  auto& screen = game.screen();
  for (int entry = 1; entry <= 9; ++entry) {
    const int e = entry % 9;  // entry 0 last, as it sits bottom right
    if (e == kIdentify && a.identify_hidden) continue;
    const MenuEntry& m = kEntries[static_cast<std::size_t>(e)];
    if (a.available[static_cast<std::size_t>(e)]) DrawFramedBox(screen, m.x1, m.y1, m.x2, m.y2);
    PrintAt(screen, m.column, m.row, a.available[static_cast<std::size_t>(e)] ? kYellowText : kRedText,
            EntryLabel(game, visit, e));
  }
}

// The entry a key or a click names, or -1.
int ChosenEntry(const Game& game, const WaitOutcome& input, const Availability& a) {
  if (!input.click) {
    const std::string& key = input.key;
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '8') return key[0] - '0';
    return -1;
  }
  const ClickAt click = LastClick(game);
  for (int e = 0; e <= kIdentify; ++e) {
    if (e == kIdentify && a.identify_hidden) continue;
    const MenuEntry& m = kEntries[static_cast<std::size_t>(e)];
    if (click.Within({m.x1, m.y1, m.x2, m.click_y2})) return e;
  }
  return -1;
}

// ChooseMemberToView's prompt and wait: the party position, or 0 to leave.
int ChooseMemberToView(Game& game) {
  auto& screen = game.screen();
  PrintAt(screen, 22, 23, kWhiteText, "誰を見ますか ?");
  DrawFramedBox(screen, 396, 413, 636, 430);
  PrintAt(screen, 48, 23, kYellowText, "0   戻る");
  const int size = PartySize(game.state.tables.party);
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (!input.click) {
      if (input.key == "0") return 0;
      const int p = KeyValue(input.key);
      if (p >= 1 && p <= size) return p;
      continue;
    }
    const ClickAt click = LastClick(game);
    if (click.y >= kMemberChoiceBottom) return 0;
    for (int p = 1; p <= size; ++p) {
      if (click.y >= 54 * p - 54 && click.y <= 54 * p - 20) return p;
    }
  }
}

void ShowMember(CharaVisit& visit, int position) {
  Game& game = visit.game;
  visit.position = position;
  game.control(ca::kCurrentCharacter) = static_cast<Number>(MemberRecord(game.state.tables.party, position));
  LOOK(game);
}

// The viewed position follows the member shown when an action has moved it up the party (a
// spell that sends the party home takes the unwell out of it), so that the other member of a
// party of two is found by where the member stands now.
void FollowShownMember(CharaVisit& visit) {
  const auto& party = visit.game.state.tables.party;
  const int record = CurrentRecord(visit.game);
  for (int p = 1; p <= PartySize(party); ++p) {
    if (MemberRecord(party, p) == record) {
      visit.position = p;
      return;
    }
  }
}

enum class MenuEnd { kBackToMembers, kLeave };

// ShowCharacterMenu and the actions, until "0" or a way out of casting.
MenuEnd RunMenu(CharaVisit& visit) {
  Game& game = visit.game;
  auto& screen = game.screen();
  for (;;) {
    game.input().DropTypedKeys();
    BlankRows(screen, 21, 23, 0, 79);
    FollowShownMember(visit);
    const Availability a = WorkOutAvailability(visit);
    DrawMenu(visit, a);
    int entry = -1;
    while (entry < 0) {
      entry = ChosenEntry(game, WaitKeyOrClick(game), a);
      if (entry > 0 && !a.available[static_cast<std::size_t>(entry)]) entry = -1;
      if (entry == kIdentify && a.identify_hidden) entry = -1;
    }
    if (entry == 0) return visit.preselected ? MenuEnd::kLeave : MenuEnd::kBackToMembers;
    screen.FillBox(16, 377, 638, 430, kBlack);
    if (entry != kCast) {
      BlankRows(screen, 9, 23, 0, 79);
      PrintBlanksAt(screen, 79, 21, 1);
    }
    switch (entry) {
      case kCast:
        if (CastOutsideBattle(visit) == ActionEnd::kLeaveChara) return MenuEnd::kLeave;
        break;
      case kGiveGold: HandOverGold(visit); break;
      case kGiveItem: HandOverItem(visit); break;
      case kEquip: EquipItems(visit); break;
      case kUseItem:
      case kUsePower: UseItem(visit, entry); break;
      case kDiscard: DiscardItem(visit); break;
      default: IdentifyItem(visit); break;
    }
  }
}

}  // namespace

void CHARA(Game& game) {
  game.control(ca::kSpellOutcome) = 0;
  CharaVisit visit{game};
  int position = 0;
  if (game.control(ca::kPreselectedMember) > 999) {
    visit.preselected = true;
    position = static_cast<int>(Int(game.control(ca::kPreselectedMember) / kPreselectionUnit));
  } else if (PartySize(game.state.tables.party) == 1) {
    position = 1;
  } else {
    HYOJI7(game);
    position = ChooseMemberToView(game);
  }
  while (position > 0) {
    ShowMember(visit, position);
    if (RunMenu(visit) == MenuEnd::kLeave) return;
    HYOJI7(game);
    // An action may have shrunk the party (a spell that sends it home takes the unwell out
    // of it): the size is the party's as it stands now.
    if (PartySize(game.state.tables.party) == 1) return;
    position = ChooseMemberToView(game);
  }
}

}  // namespace tavro
