// The temple: revival and cure of roster characters for a fee, and the uncursing of items.
#include "town/temple.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/member_buttons.hpp"
#include "common/party_lines.hpp"
#include "common/wait.hpp"
#include "magic/spell_draws.hpp"
#include "scenario/control_array.hpp"
#include "scenario/game.hpp"
#include "scenario/terms.hpp"
#include "town/item_services.hpp"
#include "town/scene_music.hpp"
#include "town/town_parts.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

using namespace town_colour;

// The elements of TempleRates, one per condition.
constexpr int kPoisonElement = 20;
// Paralysis, petrification, death and soul follow poison as consecutive element numbers, which
// TempleRate switches on.
constexpr int kParalysisElement = 21;
constexpr int kPetrifiedElement = 22;
constexpr int kDeadElement = 23;
constexpr int kSoulElement = 24;
// TempleTreatment returns this when only sleep ails the patient; TempleRate's default case then
// gives it a sure rate.
constexpr int kSleepOnly = 0;
constexpr int kSureRate = 100;

// A status of 12000 or more is revived; below it, cured.
constexpr int kRevivedFrom = 12000;
// The ability index passed to StoredAbility as the patient's health.
constexpr int kHealthAbility = 1;
// A twentieth patient would fall below the grid's last row: it waits for a row to free.
constexpr int kMostListedPatients = 19;
// The back button of the patient list, next to the "0 戻る" label.
constexpr ClickBox kTreatBackBox{382, 43, 450, 83};
// Used as the back button of the payer choice in ChooseTemplePayer.
constexpr ClickBox kUncurseBackBox{392, 84, 440, 114};

// A status is poisoned when its DigitField(status, 3, 1) digit is 1.
bool Poisoned(int status) { return DigitField(status, 3, 1) == 1; }
// The paralysis mark is the digit that DigitField(status, 2, 1) reads.
bool Paralysed(int status) { return DigitField(status, 2, 1) == 1; }

int Level(const ScenarioTables& tables, int record) {
  return tables.characters.Get(record, character_field::kLevel);
}

// A roster character in town who needs the temple: from asleep up to a soul.
bool Patient(const ScenarioTables& tables, int record) {
  const int status = tables.characters.Get(record, character_field::kStatus);
  return status >= 2 && status <= status::kSoul &&
         tables.characters.Get(record, character_field::kFloor) == 0;
}

// Tested from the gravest condition down, in the same order as TempleTreatment and TempleFee.
// Below petrified, the poison and paralysis words are joined, and the result is empty when the
// patient is only asleep.
std::string ConditionWord(const Game& game, int status) {
  if (status == status::kSoul) return StatusName(game, status_name::kSoul);
  if (status == status::kDead) return StatusName(game, status_name::kDead);
  if (status >= status::kPetrified) return StatusName(game, status_name::kPetrified);
  std::string word;
  if (Poisoned(status)) word += StatusName(game, status_name::kPoisoned);
  if (Paralysed(status)) word += StatusName(game, status_name::kParalysed);
  return word;
}

// The values index kMenuBoxes, so the out box is element 0 even though it is drawn lowest.
enum MenuChoice { kOut = 0, kTreat = 1, kUncurse = 2, kNone = -1 };

constexpr ClickBox kMenuBoxes[] = {
    {260, 296, 372, 334}, {260, 188, 372, 226}, {260, 242, 372, 280}};

MenuChoice ShowTempleMenu(Game& game) {
  auto& screen = game.screen();
  const auto& terms = game.state.terms;
  // Runs each time the menu is shown, including after every return from treatment or uncursing.
  StartSceneMusic(game, scene::kTemple);
  DrawFacilityHall(game, kDarkRed, term::kTemple);
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 29, 7, "目的はどちらですか ?");
  for (const ClickBox& box : kMenuBoxes) DrawFramedBox(screen, box);
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 31, 11, "1   " + terms[term::kRevival] + "･回復");
  PrintAt(screen, 31, 14, "2   " + terms[term::kUncurse]);
  PrintAt(screen, 31, 17, "0   外に出る");
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    if (answer.click) {
      const ClickAt click = LastClick(game);
      // Relies on kMenuBoxes being in MenuChoice order.
      for (int choice = kOut; choice <= kUncurse; ++choice) {
        if (click.Within(kMenuBoxes[choice])) return static_cast<MenuChoice>(choice);
      }
      continue;
    }
    if (answer.key == "0") return kOut;
    if (answer.key == "1") return kTreat;
    if (answer.key == "2") return kUncurse;
  }
}

// The patient list; returns the chosen record, or nothing when the list is empty or left.
std::optional<int> ChooseTemplePatient(Game& game) {
  auto& screen = game.screen();
  const auto& tables = game.state.tables;
  screen.FillBox(20, 20, 619, 411, kBlack);
  // Blanks text rows 2-17 so that no old list text is left over.
  for (int row = 2; row <= 17; ++row) PrintBlanksAt(screen, 20, row, 50);
  std::array<int, kMostListedPatients> listed{};
  int count = 0;
  screen.SetTextColour(kYellowText);
  // Patients are listed in roster order, at most kMostListedPatients of them.
  for (int record = 0; record < kCharacterCount && count < kMostListedPatients; ++record) {
    if (!Patient(tables, record)) continue;
    listed[static_cast<std::size_t>(count++)] = record;
    const int n = count;
    // Patient n's box spans y 18n+72 to 18n+89, so patient 1 spans y 90-107; its text goes on row
    // n+4.
    DrawFramedBox(screen, 96, 18 * n + 72, 240, 18 * n + 89);
    const int row = n + 4;
    PrintAt(screen, 9, row, NumberField(n, 2));
    PrintAt(screen, 15, row, tables.character_names.At(record));
    PrintAt(screen, 45, row, "Level " + NumberText(static_cast<Number>(Level(tables, record))));
    PrintAt(screen, 59, row,
            ConditionWord(game, tables.characters.Get(record, character_field::kStatus)));
  }
  // With no patients, the back box and prompt are never drawn, and RunPatientList returns to the
  // menu.
  if (count == 0) return std::nullopt;
  DrawFramedBox(screen, kTreatBackBox);
  PrintAt(screen, 46, 3, "0   戻る");
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 20, 3, "だれを助けますか ?");
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    int n = 0;
    if (answer.click) {
      const ClickAt click = LastClick(game);
      if (click.Within(kTreatBackBox)) return std::nullopt;
      for (int k = 1; k <= count; ++k) {
        if (click.Within({96, 18 * k + 72, 240, 18 * k + 89})) n = k;
      }
    } else {
      if (answer.key == "0") return std::nullopt;
      // Keys other than "0" go through KeyValue, and only values from 1 to count are accepted
      // below.
      n = KeyValue(answer.key);
    }
    // listed maps the on-screen number back to its roster record.
    if (n >= 1 && n <= count) return listed[static_cast<std::size_t>(n - 1)];
  }
}

// The payer choice; returns whether a member paid the fee.
bool ChooseTemplePayer(Game& game, int patient, int fee) {
  auto& screen = game.screen();
  ScenarioTables& tables = game.state.tables;
  const auto& terms = game.state.terms;
  screen.Clear();
  HYOJI5(game);
  const int size = PartySize(tables.party);
  // Member i's number and gold go on text row 2i+6.
  for (int i = 1; i <= size; ++i) {
    const int row = 2 * i + 6;
    PrintBlanksAt(screen, 49, row, 30);
    PrintAt(screen, 9, row, NumberText(static_cast<Number>(i)));
    PrintAt(screen, 53, row,
            WholeNumberText(tables.purse.At(MemberRecord(tables.party, i), purse::kGold)));
  }
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 23, 1, tables.character_names.At(patient));
  const int status = tables.characters.Get(patient, character_field::kStatus);
  // A status below kRevivedFrom is called a cure; any higher status uses the revival term.
  PrintAt(screen, 19, 2, status < kRevivedFrom ? std::string("回復") : terms[term::kRevival]);
  PrintAt(screen, 23, 2,
          "のための" + terms[term::kPrayer] + "料は " + WholeNumberText(fee) + " です");
  screen.SetTextColour(kWhiteText);
  PrintAt(screen, 10, 5, "だれが" + terms[term::kPrice] + "を支払いますか ?");
  DrawFramedBox(screen, kUncurseBackBox);
  screen.SetTextColour(kYellowText);
  PrintAt(screen, 47, 5, "0  戻る");
  for (;;) {
    const WaitOutcome answer = WaitKeyOrClick(game);
    int i = 0;
    if (answer.click) {
      const ClickAt click = LastClick(game);
      if (click.Within(kUncurseBackBox)) return false;
      for (int m = 1; m <= size; ++m) {
        // Member m's box spans y 36m+103 to 36m+130, so member 1 spans y 139-166.
        if (click.Within({86, 36 * m + 103, 218, 36 * m + 130})) i = m;
      }
    } else {
      if (answer.key == "0") return false;
      i = KeyValue(answer.key);
    }
    // Numbers outside the party keep the wait going.
    if (i < 1 || i > size) continue;
    auto& gold = tables.purse.At(MemberRecord(tables.party, i), purse::kGold);
    // A member who cannot pay is passed over without a word.
    if (fee > gold) continue;
    gold = PurseAfterPaying(gold, fee);
    return true;
  }
}

// Patients are treated until the list is empty or the player goes back to the menu.
void RunPatientList(Game& game) {
  for (;;) {
    const std::optional<int> patient = ChooseTemplePatient(game);
    if (!patient) return;
    // The fee is fixed before the payer is chosen. Backing out of the payer choice leaves the list
    // and returns to the temple menu.
    if (!ChooseTemplePayer(game, *patient, TempleFee(game.state.tables, *patient))) return;
    auto& screen = game.screen();
    screen.FillBox(86, 84, 540, 430, kBlack);
    for (int row = 1; row <= 22; ++row) PrintBlanksAt(screen, 5, row, 70);
    // The outcome is only shown by TreatTemplePatient's own message. On the next pass the list is
    // rebuilt, so a patient whose status still falls in Patient's range is listed again.
    TreatTemplePatient(game, *patient);
    screen.SetTextColour(kYellowText);
    TMWAIT(game);
  }
}

}  // namespace

// Checked from the gravest condition down, so a petrified status with the poison digit set still
// maps to the petrified element.
int TempleTreatment(int status) {
  if (status == status::kSoul) return kSoulElement;
  if (status == status::kDead) return kDeadElement;
  if (status >= status::kPetrified) return kPetrifiedElement;
  if (Poisoned(status)) return kPoisonElement;
  if (Paralysed(status)) return kParalysisElement;
  return kSleepOnly;
}

int TempleRate(const ScenarioTables& tables, int element) {
  const auto& s = tables.settings;
  switch (element) {
    case kPoisonElement: return s.Get(setting::kPoisonCureChance);
    case kParalysisElement: return s.Get(setting::kParalysisCureChance);
    case kPetrifiedElement: return s.Get(setting::kPetrifyCureChance);
    case kDeadElement: return s.Get(setting::kRaiseChance);
    case kSoulElement: return s.Get(setting::kSoulRaiseChance);
    // Reached by kSleepOnly, or by any element number outside 20-24.
    default: return kSureRate;  // sleep alone: no rate of its own, a sure cure
  }
}

// Death and soul each have a single fee. Lower conditions add up: a level-5 patient both poisoned
// and paralysed, with fees of 10 and 20, pays 50 + 100 = 150. Sleep alone costs 0, which any
// member can pay.
int TempleFee(const ScenarioTables& tables, int record) {
  const auto& s = tables.settings;
  const int status = tables.characters.Get(record, character_field::kStatus);
  const int level = Level(tables, record);
  if (status == status::kSoul) return s.Get(setting::kSoulRaiseFee) * level;
  if (status == status::kDead) return s.Get(setting::kRaiseFee) * level;
  int fee = 0;
  if (status >= status::kPetrified) fee += s.Get(setting::kPetrifyCureFee) * level;
  if (Poisoned(status)) fee += s.Get(setting::kPoisonCureFee) * level;
  if (Paralysed(status)) fee += s.Get(setting::kParalysisCureFee) * level;
  return fee;
}

// Computes (2 × health − reference) × 20 / reference and takes its whole part through Int. With a
// reference of 20, health 15 gives 10, health 20 gives 20 and health 0 gives −20.
int HealthModifier(const ScenarioTables& tables, int record, Number reference_ability) {
  // A reference ability of 0 or less would divide by nothing: health then counts for nothing.
  if (reference_ability <= 0) return 0;
  const double health = StoredAbility(tables.characters, record, kHealthAbility);
  const Number above_half = Checked(health * 2 - reference_ability);
  return ToInteger(Int(Divide(Checked(static_cast<double>(above_half) * 20), reference_ability)));
}

// The chance is HealthModifier plus TempleRate, and the treatment succeeds when the chance is
// above RandomTimes(game, 100).
bool TreatTemplePatient(Game& game, int record) {
  ScenarioTables& tables = game.state.tables;
  auto& characters = tables.characters;
  const int status = characters.Get(record, character_field::kStatus);
  const int element = TempleTreatment(status);
  const int chance = HealthModifier(tables, record, game.control(ca::kReferenceAbility)) +
                     TempleRate(tables, element);
  const bool success = chance > RandomTimes(game, 100);
  const std::string& name = tables.character_names.At(record);
  std::string message = name + " は回復した";
  if (status < kRevivedFrom) {
    if (success) {
      // A cured poison leaves the other marks; any other cure leaves the patient well.
      characters.Set(record, character_field::kStatus,
                     element == kPoisonElement ? status / 10000 * 10000 + status % 1000
                                               : status::kWell);
    } else {
      message = name + " は回復に失敗した !";
    }
  } else if (success) {
    // A revival restores full hit points along with a well status.
    characters.Set(record, character_field::kStatus, status::kWell);
    characters.Set(record, character_field::kHitPoints,
                   characters.Get(record, character_field::kMaxHitPoints));
    // Unless the no-aging setting is exactly 1, the character ages 365 days per year of the
    // setting; a setting of 2 adds 730 days.
    if (tables.settings.Get(setting::kNoAging) != 1) {
      AddAgeDays(characters, record, 365 * tables.settings.Get(setting::kTempleRevivalAging));
    }
  } else {
    // A failed revival turns a dead patient into a soul; any other status from kRevivedFrom up
    // becomes lost.
    characters.Set(record, character_field::kStatus,
                   status == status::kDead ? status::kSoul : status::kLost);
    message = name + " は" + game.state.terms[term::kRevival] + "に失敗した !";
  }
  // Cyan marks success and magenta failure.
  game.screen().SetTextColour(success ? kCyanText : kMagentaText);
  PrintAt(game.screen(), 23, 8, message);
  return success;
}

Place EnterTemple(Game& game) {
  for (;;) {
    switch (ShowTempleMenu(game)) {
      case kOut:
        StopSceneMusic(game);
        return Place::kEnterTown;
      case kTreat: RunPatientList(game); break;
      case kUncurse:
        // When uncursing ends in kTown, the temple returns to the town directly, not through the
        // kOut case.
        if (UncurseItems(game) == UncurseEnd::kTown) return Place::kEnterTown;
        break;
      case kNone: break;
    }
  }
}

}  // namespace tavro
