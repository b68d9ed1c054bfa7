// Character creation's first questions: the record, the name, the alignment, the sex and the
// race.
#include <string>
#include <vector>

#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/typed_reply.hpp"
#include "common/wait.hpp"
#include "magic/sex_modifiers.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "training/creation.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace guild_colour;

constexpr int kLastPreparedField = 39;
constexpr int kAbilityPairField = 10;
constexpr Number kFloorFlagOnly = 10000;
constexpr Number kFlagAbove = 9999;
constexpr int kSexes = 2;

// Fields 1-39 cleared for the new character; fields 40-50 are left alone. Field 10 keeps the
// record slot's floor flag, which belongs to the slot and not to the character.
void PrepareRecord(Game& game, const Creation& c) {
  auto& t = game.state.tables;
  auto& row = t.characters.Row(c.record);
  // Field 10 is read before the clearing loop zeroes it. Any value above 9999 counts as the flag:
  // 10523 becomes 10000 and 523 becomes 0.
  const bool flag = row[kAbilityPairField] > kFlagAbove;
  for (int field = 1; field <= kLastPreparedField; ++field) row[static_cast<std::size_t>(field)] = 0;
  t.characters.Set(c.record, character_field::kAgeDays, 0);
  row[kAbilityPairField] = flag ? kFloorFlagOnly : 0;
  // Every purse element from experience through the magic maximum is zeroed, so a school that
  // later gets no first spells keeps 0 stock.
  for (int e = purse::kExperience; e <= purse::kMagicMaximum; ++e) t.purse.At(c.record, e) = 0;
  t.characters.Set(c.record, character_field::kStatus, status::kWell);
}

// The name typed by the player, or the provisional one; "" abandons.
std::string AskName(Game& game, const Creation& c) {
  // The provisional name is the record counted from 1, so record 4 is named "5". It is never empty
  // and so never abandons.
  if (c.provisional_name) return JoinedNumberText(c.record + 1);
  auto& screen = game.screen();
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 23, 12, "１２字（全角６字）以内");
  PrintAt(screen, 17, 16, "付けたい名前を入力したら「Ｅｎｔｅｒ」キーを押してください");
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 19, 9, "名前は何にしますか ?  ");
  // An empty reply stays empty after the cut, and AskIdentity then abandons the creation.
  return CutName(ReadTypedReply(game), kCharacterNameBytes);
}

// One answer of a question whose boxes are stacked: a key "1"-"count" or a click inside
// x1-x2 and one of the y bands.
struct AnswerBand {
  int y1, y2;
};
// Returns the answer counted from 1. A key outside 1 to the number of bands, or a click outside
// every band, is ignored and the wait repeats. Bands are tried in order and the first hit wins.
int AskByBands(Game& game, int x1, int x2, const std::vector<AnswerBand>& bands) {
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    const int count = static_cast<int>(bands.size());
    if (!answer.click) {
      const int value = KeyValue(answer.key);
      if (value >= 1 && value <= count) return value;
      continue;
    }
    const ClickAt click = LastClick(game);
    for (int b = 0; b < count; ++b) {
      const AnswerBand& band = bands[static_cast<std::size_t>(b)];
      if (click.Within({x1, band.y1, x2, band.y2})) return b + 1;
    }
  }
}

void AskAlignment(Game& game, const Creation& c) {
  auto& screen = game.screen();
  // Blanks the name prompt's row and the two hint rows AskName printed (rows 12 and 16).
  for (int row : {9, 12, 16}) BlankRow(game, 0, row, platform::Screen::kColumns);
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 23, 9, "性格は何にしますか ?");
  static const char* const kWords[] = {"善", "中立", "悪"};
  screen.SetTextColour(kYellowText);
  for (int a = 0; a < 3; ++a) {
    // Boxes are 50 px tall and 54 px apart: a=0 gives 218-268, a=1 gives 272-322, a=2 gives
    // 326-376. These are the bands passed to AskByBands below, and text rows 13, 16 and 19 sit
    // inside them.
    DrawFramedBox(screen, 200, 218 + 54 * a, 328, 268 + 54 * a);
    PrintAt(screen, 23, 13 + 3 * a, std::to_string(a + 1));
    PrintAt(screen, 31, 13 + 3 * a, kWords[a]);
  }
  const int alignment = AskByBands(game, 200, 328, {{218, 268}, {272, 322}, {326, 376}});
  // The alignment is stored as answered, 1 to 3, and used unchanged as the index into
  // alignment_names.
  game.state.tables.characters.Set(c.record, character_field::kAlignment, alignment);
  PrintAt(screen, 9, 3, game.state.names.alignment_names[static_cast<std::size_t>(alignment)]);
}

void ClearModifiers(Game& game) {
  // One work band element per ability, from kWorkBandFirst onward.
  for (int k = 0; k < kAbilityCount; ++k) game.control(ca::kWorkBandFirst + k) = 0;
}

void AskSex(Game& game, Creation& c) {
  auto& screen = game.screen();
  const auto& settings = game.state.tables.settings;
  BlankRowsFrom(game, 19, 9, 19);
  // Removes the wider alignment boxes (x 200-328) before the narrower sex boxes are drawn in the
  // same rows.
  EraseArea(game, 200, 218, 328, 376);
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 27, 9, "性別は何にしますか ?");
  static const char* const kWords[] = {"男性", "女性"};
  screen.SetTextColour(kYellowText);
  for (int s = 0; s < kSexes; ++s) {
    DrawFramedBox(screen, 208, 218 + 54 * s, 320, 268 + 54 * s);
    PrintAt(screen, 24, 13 + 3 * s, std::to_string(s + 1));
    PrintAt(screen, 31, 13 + 3 * s, kWords[s]);
  }
  for (int k = 0; k < kAbilityCount; ++k) {
    if (!AbilityInUse(settings, k)) continue;
    PrintAt(screen, 41 + 5 * k, 11, game.state.names.ability_names[static_cast<std::size_t>(k)]);
    // Ability k takes column 41+5k for its name. Each sex's modifier is printed one column to the
    // right, on that sex's text row.
    for (int s = 0; s < kSexes; ++s) PrintAt(screen, 42 + 5 * k, 13 + 3 * s, NumberText(SexModifier(settings, s, k)));
  }
  // AskByBands answers 1 or 2, so sex is 0 or 1, which also indexes kWords.
  const int sex = AskByBands(game, 208, 320, {{218, 268}, {272, 322}}) - 1;
  game.state.tables.characters.Set(c.record, character_field::kSex, sex);
  PrintAt(screen, 9, 4, kWords[sex]);
  // The band is zeroed and the current character set before SEI runs, then read back as the
  // modifiers. An element SEI leaves untouched reads as 0. Abilities not in use keep their default
  // 0 in c.modifier.
  ClearModifiers(game);
  game.control(ca::kCurrentCharacter) = static_cast<Number>(c.record);
  SEI(game);
  for (int k = 0; k < kAbilityCount; ++k) {
    if (AbilityInUse(settings, k)) c.modifier[static_cast<std::size_t>(k)] = ToInteger(game.control(ca::kWorkBandFirst + k));
  }
}

// The race list and its answer; false when the scenario has no race in use to offer.
bool AskRace(Game& game, Creation& c) {
  auto& screen = game.screen();
  const auto& t = game.state.tables;
  screen.SetTextColour(kYellowText);
  for (int k = 0; k < kAbilityCount; ++k) {
    if (AbilityInUse(t.settings, k)) PrintAt(screen, 25 + 5 * k, 6, game.state.names.ability_names[static_cast<std::size_t>(k)]);
  }
  PrintAt(screen, 69, 6, "寿命  暗視");
  std::vector<int> races;
  std::vector<AnswerBand> bands;
  // n counts only the races in use, so boxes and rows stay packed. Race n's band is 138+36n to
  // 168+36n, and its text row is 8+2n.
  for (int race = 0; race < kRaceCount; ++race) {
    if (t.races.Get(race, race_field::kInUse) == 0) continue;
    const int n = static_cast<int>(races.size());
    races.push_back(race);
    bands.push_back({36 * n + 138, 36 * n + 168});
    DrawFramedBox(screen, 24, 36 * n + 138, 184, 36 * n + 168);
    const int row = 8 + 2 * n;
    PrintAt(screen, 1, row, std::to_string(n + 1) + "  " + t.race_names.At(race));
    for (int k = 0; k < kAbilityCount; ++k) {
      if (!AbilityInUse(t.settings, k)) continue;
      // Summed in single precision: a file's base may lie at either end of the 32-bit range.
      const Number value = Checked(static_cast<double>(t.races.Get(race, race_field::BaseAbility(k))) +
                                   c.modifier[static_cast<std::size_t>(k)]);
      PrintAt(screen, 26 + 5 * k, row, NumberField(value, 2));
    }
    PrintAt(screen, 70, row,
            NumberField(t.races.Get(race, race_field::kLifeSpan), 3) + "    " +
                NumberText(t.races.Get(race, race_field::kNightVision)));
  }
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 2, 5, game.state.terms[term::kRace] + "は何にしますか ?");
  // Without a race in use the question could never be answered.
  if (races.empty()) return false;
  // The 1-based answer is mapped back through races. With races 0 and 2 in use, answer 2 gives
  // race 2.
  c.race = races[static_cast<std::size_t>(AskByBands(game, 24, 184, bands) - 1)];
  game.state.tables.characters.Set(c.record, character_field::kRace, c.race);
  return true;
}

}  // namespace

bool AskIdentity(Game& game, Creation& c) {
  auto& screen = game.screen();
  auto& t = game.state.tables;
  screen.Clear();
  PrepareRecord(game, c);
  screen.SetTextColour(kYellowText);
  // The header shows the record counted from 1.
  PrintAt(screen, 10, 0, game.state.terms[term::kCharacter] + "　" + NumberText(c.record + 1));

  const std::string name = AskName(game, c);
  if (name.empty()) return false;
  t.character_names.At(c.record) = name;
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 2, 2, "Name   " + name);

  // With alignments off, nothing writes the alignment here.
  if (t.settings.Get(setting::kAlignments) != 0) AskAlignment(game, c);
  if (t.settings.Get(setting::kSexes) == 0) {
    // Without sexes only the work band is zeroed; c.modifier keeps its zero default.
    ClearModifiers(game);
  } else {
    AskSex(game, c);
  }
  c.abilities_in_use = 0;
  // A, the count of abilities in use, is kept for the bonus-point draw on the races path.
  for (int k = 0; k < kAbilityCount; ++k) c.abilities_in_use += AbilityInUse(t.settings, k) ? 1 : 0;
  BlankRowsFrom(game, 3, 7, 19);
  EraseArea(game, 200, 218, 328, 376);
  // On the rolled path no race is asked and c.race stays 0.
  if (!RacesInUse(t.settings)) return true;
  return AskRace(game, c);
}

}  // namespace tavro
