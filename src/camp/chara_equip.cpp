// Equipping: seven passes, one per kind of equipment, each taking the kind off and offering
// what the member may wear, under the hand, class, sex, race, alignment, curse and weight rules.
#include <array>
#include <string>
#include <vector>

#include "camp/chara_parts.hpp"
#include "common/combat_values.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/item_lists.hpp"
#include "common/wait.hpp"
#include "scenario/classes.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/items.hpp"
#include "scenario/settings.hpp"
#include "scenario/terms.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

using namespace chara_colour;

namespace {

constexpr int kAgilityRule = 2;  // over-weight lowers agility instead of being refused
constexpr int kGridRows = 5;
constexpr int kMostOffered = 10;

struct EquipStep {
  int type, large_type;  // large_type -1: the step has no large kind
  int kind_term;
  bool hands;
};
constexpr std::array<EquipStep, 7> kSteps{{
    {item_type::kWeapon, item_type::kLargeWeapon, 6, true},
    {item_type::kArmour, -1, 7, false},
    {item_type::kHelmet, -1, 8, false},
    {item_type::kShield, item_type::kLargeShield, 9, true},
    {item_type::kGauntlets, -1, 10, false},
    {item_type::kShoes, -1, term::kShoes, false},
    {item_type::kAccessory, -1, 11, false},
}};

// The restriction bits of RestrictionsBarring, in the order the passes test them.
constexpr std::array<int, 3> kRestrictions{1, 2, 4};

struct Offer {
  int slot;
  bool large;
};

// What a pass over one kind found: the items offered, or a stuck item that ends the pass.
struct PassList {
  std::vector<Offer> offered;
  Number stuck = 0;  // the slot code of the item that ended the pass, 0 when none
};

void SetHeld(Game& game, int record, int slot, int held) {
  SetSlotValue(game, record, slot, slot_code::WithHeld(SlotValue(game, record, slot), held));
}

bool CursesWearer(const ScenarioTables& t, int item) { return t.items.Get(item, item::kCursed) != 0; }

// Steps 2.1-2.9 of a pass: takes off what lacks a hand and what is offered; stops at an item
// stuck on the member.
PassList ListPass(Game& game, int record, const EquipStep& step, int free_hands) {
  const auto& t = game.state.tables;
  PassList list;
  for (int slot = 1; slot <= SlotCount(game); ++slot) {
    const Number v = SlotValue(game, record, slot);
    const int item = slot_code::Item(v);
    if (v < 1 || item == kBrokenItem) continue;
    const int type = t.items.Get(item, item::kType);
    if (type != step.type && type != step.large_type) continue;
    const bool large = type == step.large_type;
    if (step.hands && free_hands < (large ? 2 : 1)) {
      SetHeld(game, record, slot, slot_code::kCarried);
      continue;
    }
    const int held = slot_code::Held(v);
    if (held == slot_code::kCursed || (held == slot_code::kEquipped && CursesWearer(t, item))) {
      list.stuck = v;
      return list;
    }
    const int barring = RestrictionsBarring(t, record, item);
    const int refusing = RestrictionsRefusing(t, record, item);
    bool skip = false;
    for (const int bit : kRestrictions) {
      if ((barring & bit) == 0) continue;
      if ((refusing & bit) != 0) {
        skip = true;
        break;
      }
      if (held == slot_code::kEquipped) {
        list.stuck = v;
        return list;
      }
    }
    if (skip) continue;
    if (ClassBarredFromItem(t.items, item, t.characters.Get(record, character_field::kClass))) continue;
    list.offered.push_back({slot, large});
    SetHeld(game, record, slot, slot_code::kCarried);
  }
  return list;
}

void ShowCurse(Game& game, Number code) {
  auto& screen = game.screen();
  BlankRows(screen, 9, 23, 0, 79);
  screen.FillBox(140, 189, 606, 419, kBlack);
  PrintAt(screen, 19, 11, kMagentaText,
          game.state.terms[term::kItem] + " (" + SlotItemName(game, code, false) + ") は呪われている !");
  PauseOrWaitForInput(game);
  screen.SetTextColour(kYellowText);
  PrintBlanksAt(screen, 19, 11, 55);
}

int OfferX(int p) { return 140 + 192 * (p / kGridRows); }
int OfferY(int p) { return 243 + 36 * (p % kGridRows); }

void DrawOffer(Game& game, int record, int p, const Offer& offer) {
  auto& screen = game.screen();
  DrawFramedBox(screen, OfferX(p), OfferY(p), OfferX(p) + 164, OfferY(p) + 32);
  const int column = 16 + 24 * (p / kGridRows);
  const int row = 14 + 2 * (p % kGridRows);
  static constexpr std::array<const char*, 10> kLabels{"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};
  PrintAt(screen, column, row, kYellowText, kLabels[static_cast<std::size_t>(p)]);
  const Number v = SlotValue(game, record, offer.slot);
  const bool true_name =
      slot_code::Identified(v) || game.state.tables.settings.Get(setting::kItemUnidentifiedOff) == 1;
  PrintAt(screen, column + 3, row, SlotItemName(game, v));
  if (offer.large && true_name) PrintAt(screen, column + 23, row, "(大型)");
}

// The player's pick among n offers: 1-n, or 0 for none.
int ChooseOffer(Game& game, int n) {
  for (;;) {
    const WaitOutcome input = WaitKeyOrClick(game);
    if (!input.click) {
      const std::string& k = input.key;
      if (k == "0" || k == "O" || k == "o") return 0;
      if ((k == "A" || k == "a") && n == kMostOffered) return kMostOffered;
      const int value = KeyValue(k);
      if (value >= 1 && value <= n) return value;
      continue;
    }
    const ClickAt click = LastClick(game);
    if (click.x > 446 && click.x < 607 && click.y > 188 && click.y < 224) return 0;
    if (click.x < 140 || click.x > 496 || click.y < 243 || click.y > 419) continue;
    for (int p = 0; p < n; ++p) {
      if (click.Within({OfferX(p), OfferY(p), OfferX(p) + 164, OfferY(p) + 32})) return p + 1;
    }
  }
}

// The equipped mark of a slot on the sheet's item rows.
void MarkOnSheet(Game& game, int slot) {
  const int slots = SlotCount(game);
  const int i = slot - 1;
  int column = 0;
  int row = 0;
  if (slots == 10) {
    column = 16 * (i % 5);
    row = 7 + 2 * i / 10;
  } else {
    // The sheet's own arithmetic: MOD rounds its half-count divisor, so an odd count of slots
    // marks where the sheet put the item, and a count of one divides by one, not by zero.
    column = 6 + 18 * Mod(i, slots / 2.0);
    row = 7 + ToInteger(Int(2.0 * i / slots));
  }
  PrintAt(game.screen(), column, row, "*");
}

// One pass; lowers the free hands by what is put on.
void RunPass(Game& game, int record, const EquipStep& step, int& free_hands) {
  auto& screen = game.screen();
  const auto& t = game.state.tables;
  BlankRows(screen, 9, 23, 0, 79);
  screen.SetTextColour(kYellowText);
  screen.FillBox(140, 243, 496, 419, kBlack);
  if (step.hands) {
    PrintAt(screen, 30, 12, "保持力" + NumberText(static_cast<Number>(free_hands)));
  } else {
    PrintBlanksAt(screen, 30, 12, 10);
  }
  const PassList list = ListPass(game, record, step, free_hands);
  for (std::size_t p = 0; p < list.offered.size() && p < kMostOffered; ++p) {
    DrawOffer(game, record, static_cast<int>(p), list.offered[p]);
  }
  if (list.stuck != 0) {
    ShowCurse(game, list.stuck);
    return;
  }
  const int n = static_cast<int>(list.offered.size());
  if (n == 0) return;
  PrintAt(screen, 17, 11, kWhiteText,
          game.state.terms[static_cast<std::size_t>(step.kind_term)] + " はどれを使用しますか ?");
  DrawFramedBox(screen, 447, 189, 606, 223);
  PrintAt(screen, 54, 11, kYellowText, "0    何も使用しない");
  const int k = ChooseOffer(game, n);
  if (k == 0) return;
  const Offer& chosen = list.offered[static_cast<std::size_t>(k - 1)];
  SetHeld(game, record, chosen.slot, slot_code::kEquipped);
  if (step.hands) free_hands -= chosen.large ? 2 : 1;
  MarkOnSheet(game, chosen.slot);
  const Number v = SlotValue(game, record, chosen.slot);
  const int item = slot_code::Item(v);
  if (CursesWearer(t, item) || RestrictionsBarring(t, record, item) != 0) ShowCurse(game, v);
}

// The weight the passes cannot bring the member below: what stays on when every pass puts
// nothing on. The slots are left as they were.
int LeastReachableWeight(Game& game, int record) {
  std::vector<Number> saved;
  for (int slot = 1; slot <= SlotCount(game); ++slot) saved.push_back(SlotValue(game, record, slot));
  int free_hands = Hands(game.state.tables, game.state.tables.characters.Get(record, character_field::kRace));
  for (const EquipStep& step : kSteps) ListPass(game, record, step, free_hands);
  const int weight = EquippedWeight(game.state.tables, record);
  for (int slot = 1; slot <= SlotCount(game); ++slot) {
    SetSlotValue(game, record, slot, saved[static_cast<std::size_t>(slot - 1)]);
  }
  return weight;
}

}  // namespace

void EquipItems(CharaVisit& visit) {
  Game& game = visit.game;
  const auto& t = game.state.tables;
  const int record = CurrentRecord(game);
  for (;;) {
    int free_hands = Hands(t, t.characters.Get(record, character_field::kRace));
    for (const EquipStep& step : kSteps) RunPass(game, record, step, free_hands);
    CCHEC3(game);
    if (t.settings.Get(setting::kItemWeight) == 0 || t.settings.Get(setting::kOverweightRule) == kAgilityRule) break;
    const int limit = CarryingCapacity(t, record);
    if (EquippedWeight(t, record) <= limit) break;
    BlankRows(game.screen(), 9, 23, 0, 79);
    PrintAt(game.screen(), 29, 12, game.state.terms[term::kEquip] + "が重すぎます");
    TMWAIT(game);
    // Items stuck on the member may alone weigh more than the limit: no choice can mend
    // that, so the passes end here instead of repeating for ever.
    if (LeastReachableWeight(game, record) > limit) break;
  }
  ShowSheetAgain(game);
}

}  // namespace tavro
