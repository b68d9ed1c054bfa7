// GDD and GTAK: sharing the party's gold evenly, and pooling it into one purse.
#include "common/party_gold.hpp"

#include <cstdint>

#include "scenario/control_array.hpp"
#include "scenario/game.hpp"

namespace tavro {

namespace {

std::int32_t& MemberGold(ScenarioTables& tables, int position) {
  return tables.purse.At(MemberRecord(tables.party, position), purse::kGold);
}

// INT(a / n): the floor, so that a remainder is never negative.
std::int32_t FloorDivide(std::int32_t a, std::int32_t n) {
  const std::int32_t q = a / n;
  return (a % n != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

void GDD(Game& game) {
  ScenarioTables& tables = game.state.tables;
  const int n = PartySize(tables.party);
  if (n < 1) return;
  // Each purse is split before anything is added. The quotients are summed, and n x q formed,
  // in 64 bits: a hand-edited file's purses below 0 can take either below 32 bits. Every share
  // lies between the smallest and the largest purse, so it fits 32 bits again.
  std::int64_t quotients = 0;
  std::int32_t rests = 0;  // each rest is 0 to n - 1
  for (int j = 1; j <= n; ++j) {
    const std::int32_t gold = MemberGold(tables, j);
    const std::int32_t q = FloorDivide(gold, n);
    quotients += q;
    rests += static_cast<std::int32_t>(gold - std::int64_t{n} * q);
  }
  const std::int32_t c = FloorDivide(rests, n);
  const auto share = static_cast<std::int32_t>(quotients + c);
  const std::int32_t extra = rests - n * c;
  for (int j = 1; j <= n; ++j) MemberGold(tables, j) = share + (j <= extra ? 1 : 0);
}

void GTAK(Game& game) {
  ScenarioTables& tables = game.state.tables;
  const int n = PartySize(tables.party);
  std::int64_t total = 0;
  for (int j = 1; j <= n; ++j) total += MemberGold(tables, j);
  if (total > purse::kMostGoldOrExperience) return;
  // Purses below 0 can pool to less than a purse holds: the number error, not a wrapped sum.
  const std::int32_t pooled = StoreInteger(static_cast<double>(total));
  for (int j = 1; j <= n; ++j) MemberGold(tables, j) = 0;
  const int receiver = ToInteger(game.control(ca::kCurrentCharacter));
  tables.purse.At(receiver, purse::kGold) = pooled;
}

}  // namespace tavro
