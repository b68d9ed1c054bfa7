// WND: the scenario's chest traps with what each of them does.
#include "common/chest_trap_list.hpp"

#include <array>
#include <variant>
#include <vector>

#include "common/wait.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kTrapKinds = 15;
constexpr int kFirstRow = 3;
constexpr int kNameColumn = 9;
constexpr int kEffectColumn = 39;

// A piece of a sentence: a fixed text or the number of a Terms element.
using Piece = std::variant<const char*, int>;

// Each kind's sentence, joined without blanks; the words a scenario may change are Terms.
const std::array<std::vector<Piece>, kTrapKinds> kEffectSentences = {{
    {term::kTrap, "の解除を試みた者が", "毒に侵される"},
    {term::kTrap, "の解除を試みた者が", term::kDamage, "を受ける"},
    {"全員が少しの", term::kDamage, "を受ける"},
    {"何人かが", "毒に侵される"},
    {"何人かが", term::kDamage, "を受ける"},
    {term::kMonster, "を呼び寄せる"},
    {term::kMagicSpells, "の使い手が麻痺･", term::kPetrified, "する"},
    {term::kHolySpells, "の使い手が麻痺･", term::kPetrified, "する"},
    {term::kThiefSkill, "の使い手が麻痺･", term::kPetrified, "する"},
    {"どこか別の場所へ", term::kTeleport, "される"},
    {"何人かが", term::kItem, "を失う"},
    {"何人かが", term::kSpell, "の残りが減少する"},
    {"何人かの年齢が増加する"},
    {"誰か１人の", term::kAbilityValues, "が減少する"},
    {"誰か１人が", term::kSoul, "となる"},
}};

bool Adopted(const Game& game, int kind) {
  return Mod(game.state.tables.chest_traps.Cell(kind, 0), 10) == 1;
}

}  // namespace

std::string ChestTrapEffect(const Game& game, int kind) {
  std::string sentence;
  for (const Piece& piece : kEffectSentences.at(static_cast<std::size_t>(kind))) {
    if (const int* element = std::get_if<int>(&piece)) {
      sentence += game.state.terms[static_cast<std::size_t>(*element)];
    } else {
      sentence += std::get<const char*>(piece);
    }
  }
  return sentence;
}

void WND(Game& game) {
  auto& screen = game.screen();
  screen.Clear();
  int row = kFirstRow;
  for (int kind = 0; kind < kTrapKinds; ++kind) {
    if (!Adopted(game, kind)) continue;
    screen.Locate(kNameColumn, row++);
    screen.Print(game.state.tables.trap_names.At(kind));
  }
  row = kFirstRow;
  for (int kind = 0; kind < kTrapKinds; ++kind) {
    if (!Adopted(game, kind)) continue;
    screen.Locate(kEffectColumn, row++);
    screen.Print(ChestTrapEffect(game, kind));
  }
  WAT(game);
}

}  // namespace tavro
