// KIKAN: the party's return from the labyrinth to town.
#include "common/return_to_town.hpp"

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

constexpr int kFirstPlaceElement = 9;
constexpr int kLastPlaceElement = 20;
constexpr int kCurableAtMost = 2000;  // any mix of well, asleep, paralysed and poisoned
constexpr int kPoisonCureElement = 20;
constexpr int kParalysisCureElement = 21;

// The first member who is not exactly well, or 0.
int FirstUnwell(const ScenarioTables& tables) {
  for (int position = 1; position <= PartySize(tables.party); ++position) {
    const int record = MemberRecord(tables.party, position);
    if (tables.characters.Get(record, character_field::kStatus) != status::kWell) return position;
  }
  return 0;
}

}  // namespace

void KIKAN(Game& game) {
  ScenarioTables& tables = game.state.tables;
  PartyState& party = tables.party;
  CharacterRecords& records = tables.characters;
  for (int element = kFirstPlaceElement; element <= kLastPlaceElement; ++element)
    party.Cell(element) = 0;

  // The temple's cures are free when their whole setting is 0.
  const bool poison_free = tables.settings.Cell(kPoisonCureElement) == 0;
  const bool paralysis_free = tables.settings.Cell(kParalysisCureElement) == 0;
  const int size = PartySize(party);
  for (int position = 1; position <= size; ++position) {
    const int record = MemberRecord(party, position);
    records.Set(record, character_field::kFloor, 0);
    records.Cell(record, character_field::kLeftPlace.cell) = 0;
    records.Set(record, character_field::kProtection, 0);
    int status = records.Get(record, character_field::kStatus);
    if (status <= kCurableAtMost) {
      if (poison_free) status = Mod(status, 1000);
      // A file's condition near the 32-bit floor cures to below it: the number error.
      if (paralysis_free) status = ToInteger(static_cast<double>(Int(Divide(status, 1000))) * 1000 + 1);
      records.Set(record, character_field::kStatus, status);
    }
  }

  for (int position = FirstUnwell(tables); position != 0; position = FirstUnwell(tables)) {
    const int last = PartySize(party);
    for (int j = position; j < last; ++j) party.Cell(j) = party.Cell(j + 1);
    party.Cell(last) = 0;
    party.Set(party_field::kSize, last - 1);
  }
  game.control(ca::kMapMode) = 0;
}

}  // namespace tavro
