// Character creation's class: the list of slots, and the values drawn once a class is taken.
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/ability_pairs.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "training/class_eligibility.hpp"
#include "training/creation.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace guild_colour;

// The back button, drawn by DrawClassList and erased by ChooseClass on a back-out.
constexpr ClickBox kBackBox{408, 390, 472, 420};
constexpr int kDaysPerYear = 365;

// Slot s's band starts at pixel 18s + 36, text row s + 2, where its key and name are printed.
int BandTop(int slot) { return 18 * slot + 36; }

void DrawClassList(Game& game, const Creation& c) {
  auto& screen = game.screen();
  const auto& t = game.state.tables;
  BlankRow(game, 30, 22, 49);
  for (int row = 8; row <= 23; ++row) BlankRow(game, 16, row, 17);
  for (int row : {18, 20}) BlankRow(game, 45, row, 30);
  for (int slot = 0; slot < kClassCount; ++slot) {
    if (!ClassSlotInUse(t, slot)) continue;
    const bool open = CheckClassEligibility(t, c.record, slot) == eligibility::kOpen;
    if (open) DrawFramedBox(screen, 328, BandTop(slot), 440, BandTop(slot) + 17);
    screen.SetTextColour(open ? kYellowText : kRedText);
    PrintAt(screen, 39, slot + 2, ListKey(slot));
    PrintAt(screen, 42, slot + 2, t.class_names.At(slot));
  }
  // Clears the distribution's UP/DOWN buttons, plus the finish and abandon boxes at x 332-620,
  // before the class list takes over.
  EraseArea(game, 152, 138, 288, 420);
  EraseArea(game, 332, 390, 620, 420);
  DrawFramedBox(screen, kBackBox);
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 49, 22, "0   戻る");
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 45, 20, "どの" + game.state.terms[term::kClass] + "にしますか ?    ");
}

}  // namespace

int ChooseClass(Game& game, const Creation& c) {
  DrawClassList(game, c);
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    int slot = -1;
    if (answer.click) {
      const ClickAt click = LastClick(game);
      // Back is marked with kClassCount. The list area ends at y 305, above the back box, so a
      // list hit never overrides it.
      if (click.Within(kBackBox)) slot = kClassCount;
      for (int s = 0; s < kClassCount && click.Within({328, 36, 440, 305}); ++s) {
        if (click.y >= BandTop(s) && click.y <= BandTop(s) + 17) slot = s;
      }
    } else {
      slot = answer.key == "0" ? kClassCount : ClassSlotOfKey(answer.key);
    }
    // A back-out erases the button and the key column (column 39, rows 2-16) and returns -1.
    if (slot == kClassCount) {
      EraseArea(game, kBackBox.x1, kBackBox.y1, kBackBox.x2, kBackBox.y2);
      for (int row = 2; row <= 16; ++row) BlankRow(game, 39, row, 1);
      return -1;
    }
    // A barred or unused slot is ignored and the wait goes on.
    if (slot >= 0 && CheckClassEligibility(game.state.tables, c.record, slot) == eligibility::kOpen) return slot;
  }
}

void GiveStartingValues(Game& game, const Creation& c, int slot) {
  auto& t = game.state.tables;
  auto& characters = t.characters;
  characters.Set(c.record, character_field::kClass, slot);
  const HitPointDice dice = ClassHitPointDice(t.classes, slot);
  // Hit points run from constant + 1 up to constant + faces; constant 2 with 8 faces gives 3-10,
  // stored as both maximum and current.
  const int hit_points = dice.constant + DrawBelow(game, dice.initial_faces) + 1;
  characters.Set(c.record, character_field::kMaxHitPoints, hit_points);
  characters.Set(c.record, character_field::kHitPoints, hit_points);
  // Gold lies from the least value up to least + spread - 1.
  t.purse.At(c.record, purse::kGold) =
      DrawBelow(game, t.settings.Get(setting::kStartingGoldSpread)) + t.settings.Get(setting::kStartingGoldLeast);
  characters.Set(c.record, character_field::kLevel, 1);
  characters.Set(c.record, character_field::kFloor, 0);
  int days = 0;
  // Age is three draws of 0-364 days summed, giving 0-1092 days, with values near the middle most
  // likely.
  for (int d = 0; d < 3; ++d) days += DrawBelow(game, kDaysPerYear);
  characters.Set(c.record, character_field::kAgeDays, days);
  // The record is put in kCurrentCharacter right before NCHEC, the same pairing
  // ReturnToBaseAbilities uses.
  game.control(ca::kCurrentCharacter) = static_cast<Number>(c.record);
  NCHEC(game);
}

}  // namespace tavro
