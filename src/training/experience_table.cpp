// The experience table: what each class needs for levels 2-20, the step beyond, and the highest
// level reached before experience meets its cap.
#include <cstdint>
#include <string>

#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "platform/cp932.hpp"
#include "scenario/experience.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "training/class_eligibility.hpp"
#include "training/guild_activities.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace guild_colour;

constexpr int kSlotsPerPage = 8;
constexpr int kColumnWidth = 9;
constexpr int kFirstLevel = 2;
constexpr int kLastLevel = 20;
constexpr std::int64_t kExperienceCap = 1000000000;
constexpr std::int32_t kWidestShown = 99999999;  // beyond it a value fills its nine columns
constexpr int kNoCap = 999;
constexpr int kShownNameBytes = 8;

// The level cap, or 999 while level 1000 would still need less than the cap.
int LevelCap(std::int32_t last, std::int64_t step) {
  if (step * 980 + last < kExperienceCap) return kNoCap;
  return HighestLevelWithinCap(static_cast<Number>(last), static_cast<double>(step));
}

void ShowClassExperienceColumn(Game& game, int slot) {
  const auto& t = game.state.tables;
  if (!ClassSlotInUse(t, slot)) return;
  auto& screen = game.screen();
  const int x = (slot % kSlotsPerPage) * kColumnWidth + 8;
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, x + 1, 0, CutName(t.class_names.At(slot), kShownNameBytes));
  screen.SetTextColour(kYellowText);
  for (int n = kFirstLevel; n <= kLastLevel; ++n) {
    const std::int32_t need = ClassExperienceNeeded(t, slot, n);
    PrintAt(screen, x, n, need < kExperienceCap ? NumberField(need, kColumnWidth) : std::string("表示不能"));
  }
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 0, 21, "21以降");
  if (ClassExperienceNeeded(t, slot, kLastLevel - 1) > kWidestShown) screen.Print(" +");
  const std::int32_t last = ClassExperienceNeeded(t, slot, kLastLevel);
  // Taken beyond 32 bits: a file's growth factor may make two needs of opposite signs, whose
  // difference no 32-bit number holds.
  const std::int64_t step = std::int64_t{last} - ClassExperienceNeeded(t, slot, kLastLevel - 1);
  screen.SetTextColour(kYellowText);
  if (step > kWidestShown) {
    PrintAt(screen, x, 21, NumberField(static_cast<double>(step), kColumnWidth));
  } else {
    // "+" joined to the digits, the last digit in the column's last place.
    const std::string text = "+" + std::to_string(step);
    PrintAt(screen, x + kColumnWidth - static_cast<int>(text.size()), 21, text);
  }
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 0, 22, game.state.terms[term::kLevel] + "上限");
  screen.SetTextColour(kYellowText);
  PrintAt(screen, x + 6, 22, NumberField(LevelCap(last, step), 3));
}

void ShowPage(Game& game, int first_slot) {
  const auto& t = game.state.tables;
  bool any = false;
  for (int slot = first_slot; slot < first_slot + kSlotsPerPage && slot < kClassCount; ++slot) {
    any = any || ClassSlotInUse(t, slot);
  }
  if (!any) return;
  auto& screen = game.screen();
  screen.Clear();
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 0, 0, "LEVEL");
  for (int n = kFirstLevel; n <= kLastLevel; ++n) PrintAt(screen, 0, n, NumberField(n, 2));
  PrintAt(screen, 0, 21, "21以降");
  for (int slot = first_slot; slot < first_slot + kSlotsPerPage && slot < kClassCount; ++slot) {
    ShowClassExperienceColumn(game, slot);
  }
  WAT(game);
}

}  // namespace

void ShowExperienceTable(Game& game) {
  ShowPage(game, 0);
  ShowPage(game, kSlotsPerPage);
}

}  // namespace tavro
