// Character creation's abilities: the bonus points and their distribution on the races path,
// the rolled abilities without races, and the registration question.
#include <algorithm>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "training/class_eligibility.hpp"
#include "training/creation.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace guild_colour;

// The ability an Answer carries when its move names none, as for abandoning, finishing or a miss.
constexpr int kNoAbility = -1;
constexpr int kLowestRollBase = 4;  // 4 + three draws of 0-4
// The highest base RollOne can produce, 4 + 3 x 4. RollCanSucceed builds its best candidate from
// it.
constexpr int kHighestRollBase = 16;
// This box is both drawn and hit-tested: it is the abandon button under "0  登録取り止め", right of the
// finish box at x 332-468.
constexpr ClickBox kAbandonBox{500, 390, 620, 420};

int Modifier(const Creation& c, int k) { return c.modifier[static_cast<std::size_t>(k)]; }
int Value(const Game& game, const Creation& c, int k) { return StoredAbility(game.state.tables.characters, c.record, k); }
// Every stored ability passes through WithinAbilityRange, so a value computed past the range is
// clamped before it is written.
void SetValue(Game& game, const Creation& c, int k, int value) {
  game.state.tables.characters.Set(c.record, character_field::Ability(k), WithinAbilityRange(value));
}

// The start of an ability on the races path, and the lowest DOWN may take it to.
int Lowest(const Game& game, const Creation& c, int k) {
  return BaseAbilityWithModifier(game.state.tables, c.race, k, Modifier(c, k));
}
// The highest UP may take an ability to: the absolute maximum, or the race's base + the
// margin + the modifier.
int Highest(const Game& game, const Creation& c, int k) {
  // Capped at 99 whatever AbilityMaximum returns; the ability line shows the value in a
  // two-character NumberField.
  return std::min(AbilityMaximum(game.state.tables, c.race, k, false, Modifier(c, k)), 99);
}

// An ability's line: name, "度" and the value, at column 2 of row 2k + 8.
void ShowAbility(Game& game, const Creation& c, int k) {
  game.screen().SetTextColour(kYellowText);
  // Text row 2k + 8 puts ability 0 on row 8 and ability 3 on row 14, beside its UP/DOWN buttons at
  // pixel 36k + 138.
  PrintAt(game.screen(), 2, 2 * k + 8,
          game.state.names.ability_names[static_cast<std::size_t>(k)] + "度   " + NumberField(Value(game, c, k), 2));
}

void ShowAbilities(Game& game, const Creation& c) {
  for (int k = 0; k < kAbilityCount; ++k) {
    // Abilities the settings leave out get no line and no buttons, though StartDistribution still
    // writes their values.
    if (AbilityInUse(game.state.tables.settings, k)) ShowAbility(game, c, k);
  }
}

// The names of the slots in use at column 42, yellow when open to the character, else red.
void ShowClassNames(Game& game, const Creation& c) {
  const auto& t = game.state.tables;
  for (int slot = 0; slot < kClassCount; ++slot) {
    if (!ClassSlotInUse(t, slot)) continue;
    // The colour is recomputed from the stored abilities, so calling this after each moved point
    // recolours the list to match.
    const bool open = CheckClassEligibility(t, c.record, slot) == eligibility::kOpen;
    game.screen().SetTextColour(open ? kYellowText : kRedText);
    PrintAt(game.screen(), 42, slot + 2, t.class_names.At(slot));
  }
}

// The class list beside the distribution, with each slot's eight minima.
void ShowClassList(Game& game, const Creation& c) {
  const auto& t = game.state.tables;
  const ClassCandidate candidate = CandidateFromRecord(t, c.record);
  for (int slot = 0; slot < kClassCount; ++slot) {
    if (!ClassSlotInUse(t, slot)) continue;
    // Clears each used slot's pixel band from 18·slot + 36 to 18·slot + 53, which is text row slot
    // + 2, before the names are redrawn there.
    EraseArea(game, 328, 18 * slot + 36, 440, 18 * slot + 53);
  }
  ShowClassNames(game, c);
  for (int slot = 0; slot < kClassCount; ++slot) {
    if (!ClassSlotInUse(t, slot)) continue;
    // A slot's row of minima turns red when ClassBarsIdentity holds for the candidate built from
    // the record.
    game.screen().SetTextColour(ClassBarsIdentity(t, candidate, slot) ? kRedText : kYellowText);
    for (int j = 1; j <= kAbilityCount; ++j) {
      // Minimum j - 1 goes to column 54 + 3j: the first at column 57, the eighth at column 78.
      PrintAt(game.screen(), 54 + 3 * j, slot + 2, NumberField(t.classes.Get(slot, class_field::AbilityMinimum(j - 1)), 2));
    }
  }
}

void DrawDistributionScreen(Game& game, const Creation& c) {
  auto& screen = game.screen();
  const auto& terms = game.state.terms;
  BlankRowsFrom(game, 0, 5, 23);
  EraseArea(game, 24, 138, 184, 430);
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 9, 5, game.state.tables.race_names.At(c.race));
  screen.SetTextColour(kRedText);
  // This label is drawn red here; DrawButtons redraws it yellow once CanFinish holds.
  PrintAt(screen, 40, 22, "9  " + terms[term::kAbilityValues] + "変更終了");
  DrawFramedBox(screen, kAbandonBox);
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 61, 22, "0  登録取り止め");
  ShowAbilities(game, c);
  ShowClassList(game, c);
}

// UP needs a point left in the bonus and room below Highest. DOWN can go no lower than the
// starting value that StartDistribution set, so only points already placed can come back.
bool CanRaise(const Game& game, const Creation& c, int k) { return c.bonus >= 1 && Value(game, c, k) < Highest(game, c, k); }
bool CanLower(const Game& game, const Creation& c, int k) { return Value(game, c, k) > Lowest(game, c, k); }
// Finishing needs every point spent and at least one class open to the abilities as stored.
bool CanFinish(const Game& game, const Creation& c) { return c.bonus == 0 && AnyClassOpen(game.state.tables, c.record); }

void DrawButtons(Game& game, const Creation& c) {
  auto& screen = game.screen();
  const auto& terms = game.state.terms;
  for (int k = 0; k < kAbilityCount; ++k) {
    if (!AbilityInUse(game.state.tables.settings, k)) continue;
    // The button band of ability k: k = 0 spans pixels 138-168 and k = 2 spans 210-240.
    // ReadDistributionAnswer tests the same bands as 36b + 102 with b = k + 1.
    const int top = 36 * k + 138;
    EraseArea(game, 152, top, 296, top + 30);
    const bool up = CanRaise(game, c, k);
    if (up) DrawFramedBox(screen, 152, top, 200, top + 30);
    screen.SetTextColour(up ? kYellowText : kRedText);
    PrintAt(screen, 16, 2 * k + 8, NumberText(k + 1) + "  UP");
    const bool down = CanLower(game, c, k);
    if (down) DrawFramedBox(screen, 240, top, 288, top + 30);
    screen.SetTextColour(down ? kYellowText : kRedText);
    PrintAt(screen, 28, 2 * k + 8, std::string(1, static_cast<char>('A' + k)) + "  DOWN");
  }
  // The finish box is erased when finishing is barred, so its frame follows CanFinish after every
  // move.
  const bool finish = CanFinish(game, c);
  if (finish) {
    DrawFramedBox(screen, 332, 390, 468, 420);
  } else {
    EraseArea(game, 332, 390, 468, 420);
  }
  screen.SetTextColour(finish ? kYellowText : kRedText);
  PrintAt(screen, 40, 22, "9  " + terms[term::kAbilityValues] + "変更終了");
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 45, 18, "ボーナスポイント  " + NumberText(c.bonus));
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 45, 20, "どの" + terms[term::kAbilityValues] + "を変更しますか ?");
}

enum class Move { kNone, kAbandon, kFinish, kUp, kDown };
struct Answer {
  Move move = Move::kNone;
  int ability = kNoAbility;
};

Answer ReadDistributionAnswer(Game& game) {
  // A click is mapped by its position and a key by its text; anything else yields a kNone answer,
  // which the caller ignores.
  const WaitOutcome answer = WaitKeyOrClick(game);
  if (answer.click) {
    const ClickAt click = LastClick(game);
    if (click.Within(kAbandonBox)) return {Move::kAbandon};
    if (click.Within({332, 390, 466, 420})) return {Move::kFinish};
    if (!click.Within({152, 102, 288, 420})) return {};
    for (int b = 1; b <= kAbilityCount; ++b) {
      // Band b covers y 36b + 102 to 36b + 132, the band DrawButtons gives ability b - 1. An x
      // below 200 is the UP box and an x above 240 the DOWN box; the gap between them matches
      // nothing.
      if (click.y < 36 * b + 102 || click.y > 36 * b + 132) continue;
      if (click.x < 200) return {Move::kUp, b - 1};
      if (click.x > 240) return {Move::kDown, b - 1};
    }
    return {};
  }
  const std::string& key = answer.key;
  if (key == "0") return {Move::kAbandon};
  if (key == "9") return {Move::kFinish};
  // Key "3" gives UP on ability 2, and "c" or "C" gives DOWN on ability 2. Any other key, or a
  // longer one, is no move.
  if (key.size() != 1) return {};
  const char ch = key[0];
  if (ch >= '1' && ch <= '8') return {Move::kUp, ch - '1'};
  if (ch >= 'A' && ch <= 'H') return {Move::kDown, ch - 'A'};
  if (ch >= 'a' && ch <= 'h') return {Move::kDown, ch - 'a'};
  return {};
}

// Moves one point between B and an ability; false when the move is not allowed.
bool MovePoint(Game& game, Creation& c, const Answer& a) {
  // Ability indices from keys or clicks cover every ability, so one the settings leave out is
  // refused here rather than by the reader.
  if (!AbilityInUse(game.state.tables.settings, a.ability)) return false;
  const int value = Value(game, c, a.ability);
  // A point moves only through CanRaise or CanLower, so the bonus and the value change together
  // and the bonus never goes below zero.
  if (a.move == Move::kUp && CanRaise(game, c, a.ability)) {
    SetValue(game, c, a.ability, value + 1);
    c.bonus -= 1;
    return true;
  }
  if (a.move == Move::kDown && CanLower(game, c, a.ability)) {
    SetValue(game, c, a.ability, value - 1);
    c.bonus += 1;
    return true;
  }
  return false;
}

// One rolled ability: 4 + three draws of 0-4, drawn again while it would pass the maximum.
int RollOne(Game& game, const Creation& c, int k, int maximum) {
  // The loop ends only when some draw fits, which needs 4 + the modifier to be within the maximum;
  // RollCanSucceed checks that first.
  for (;;) {
    // Before the modifier a draw lies in 4-16. With modifier 2 and maximum 15, only bases up to 13
    // are kept, so the result lies in 6-15.
    int v = kLowestRollBase;
    for (int d = 0; d < 3; ++d) v += DrawBelow(game, 5);
    if (v + Modifier(c, k) <= maximum) return v + Modifier(c, k);
  }
}

// Whether rolling can ever end: every ability can be rolled within the maximum, and the best
// roll the maximum allows opens some class. Rolling again could never change either.
bool RollCanSucceed(const Game& game, const Creation& c, int maximum) {
  const auto& t = game.state.tables;
  ClassCandidate best = CandidateFromRecord(t, c.record);
  for (int k = 0; k < kAbilityCount; ++k) {
    // Here even the lowest roll would exceed the maximum, so RollOne would never return for this
    // ability.
    if (kLowestRollBase + Modifier(c, k) > maximum) return false;
    // Each ability takes the best roll the maximum lets through: 16 + the modifier, or the maximum
    // if that is lower.
    best.abilities[static_cast<std::size_t>(k)] =
        WithinAbilityRange(std::min(kHighestRollBase + Modifier(c, k), maximum));
  }
  for (int slot = 0; slot < kClassCount; ++slot) {
    if (ClassOpen(t, best, slot)) return true;
  }
  return false;
}

}  // namespace

int DrawBonusPoints(Game& game, int abilities_in_use) {
  auto& settings = game.state.tables.settings;
  // The settings are defaulted first, so the highest, fewest and ease values read next come from
  // the defaulted settings.
  ApplyBonusPointDefault(settings);
  const int a = abilities_in_use;
  const int hi = settings.Get(setting::kBonusHighest);
  const int lo = settings.Get(setting::kBonusFewest);
  int b = lo;
  // When fewest equals highest, no draw is made at all.
  if (b == hi) return b;
  const int c = a + 3;
  const int e = settings.Get(setting::kBonusEase);
  // Every draw a step names is made whenever the step is reached.
  for (int n = 0;; ++n) {
    const Number u1 = ScaledDraw(game, hi + 10 - e);
    const Number u2 = ScaledDraw(game, 20);
    if (u1 > hi - b && u2 > 2 * e - 10) break;
    if (ScaledDraw(game, 34 - 2 * e) > 2) {
      b += 1;
    } else if (ScaledDraw(game, 25 - e) > 5 - n && b > c + 2) {
      b += 2;
    } else {
      b += 3;
    }
  }
  // A late boost. With 6 abilities in use, c is 9 and b gains (9 + 1) / 2 = 5, but only while b +
  // 9 stays within hi.
  if (ScaledDraw(game, 100) > 100 - e && b + c < hi + 1) b += (c + 1) / 2;
  // Drawn before the test, so this draw is made whatever b is.
  const Number u6 = ScaledDraw(game, 10);
  // For 6 abilities the accepted band is 4-29. Outside it, when u6 passes 5, b is redrawn as 4 +
  // (0-5) / 2, that is 4-6.
  if ((b < a - 2 || b > 5 * a - 1) && u6 > 5) b = a - 2 + DrawBelow(game, a) / 2;
  // A floor tied to the ease: with 6 abilities and ease 5, a b below 5 becomes 6-9.
  if (b < a + e - 6) b = a + e + DrawBelow(game, 4) - 5;
  // Clamped last, with lo applied after hi, so lo wins if the settings put it above hi.
  b = std::min(b, hi);
  return std::max(b, lo);
}

void StartDistribution(Game& game, Creation& c) {
  c.bonus = DrawBonusPoints(game, c.abilities_in_use);
  // Every ability, in use or not, starts at its race base plus the modifier; this is the floor
  // DOWN returns to.
  for (int k = 0; k < kAbilityCount; ++k) SetValue(game, c, k, Lowest(game, c, k));
}

bool DistributeBonusPoints(Game& game, Creation& c) {
  DrawDistributionScreen(game, c);
  DrawButtons(game, c);
  // The loop runs until an abandon (false) or an accepted finish (true); a refused finish only
  // redraws the buttons.
  for (;;) {
    const Answer a = ReadDistributionAnswer(game);
    switch (a.move) {
      case Move::kAbandon:
        return false;
      case Move::kFinish:
        if (CanFinish(game, c)) return true;
        DrawButtons(game, c);
        break;
      case Move::kUp:
      case Move::kDown:
        if (!MovePoint(game, c, a)) break;
        game.screen().SetTextColour(kYellowText);
        // Only the number at column 11 is rewritten; the class names and buttons are then redrawn
        // to follow the new value.
        PrintAt(game.screen(), 11, 2 * a.ability + 8, NumberField(Value(game, c, a.ability), 2));
        ShowClassNames(game, c);
        DrawButtons(game, c);
        break;
      case Move::kNone:
        break;
    }
  }
}

bool RollAbilities(Game& game, Creation& c) {
  // There are no bonus points on this path, so anything reading the bonus sees zero.
  c.bonus = 0;
  const int maximum = game.state.tables.settings.Get(setting::kNormalAbilityMaximum);
  // Refused up front when no series of rolls could end, since the loop below and RollOne would
  // otherwise never stop.
  if (!RollCanSucceed(game, c, maximum)) return false;
  do {
    // Abilities are rolled in pairs, with both values drawn before either is stored.
    for (int even = 0; even < kAbilityCount; even += 2) {
      const int v = RollOne(game, c, even, maximum);
      const int w = RollOne(game, c, even + 1, maximum);
      SetValue(game, c, even, v);
      SetValue(game, c, even + 1, w);
    }
    ShowAbilities(game, c);
    ShowClassNames(game, c);
  } while (!AnyClassOpen(game.state.tables, c.record));
  return true;
}

bool AskRegistration(Game& game) {
  auto& screen = game.screen();
  BlankRowsFrom(game, 15, 18, 22);
  EraseArea(game, 200, 218, 328, 376);
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 21, 21, "この" + game.state.terms[term::kCharacter] + "を登録しますか ?");
  const bool yes = AskYesNo(game, {{220, 400, 288, 428}, {308, 400, 376, 428}, 405});
  // Only a yes clears the question and its two boxes; after a no they stay on the screen.
  if (yes) {
    BlankRow(game, 21, 21, 40);
    EraseArea(game, 220, 400, 376, 428);
  }
  return yes;
}

void AbandonCreation(Game& game, const Creation& c) {
  // Releases the record: its name is emptied and its status set to free.
  game.state.tables.character_names.At(c.record).clear();
  game.state.tables.characters.Set(c.record, character_field::kStatus, status::kFree);
}

}  // namespace tavro
