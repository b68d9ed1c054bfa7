// KIKAN: the party's place and effects end, the temple's free cures, the unwell leave.
#include "common/return_to_town.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_fixture.hpp"

namespace tavro {
namespace {

struct Return : test::CommonGame {
  // Each member has 5 of 10 hit points, field 2 at 3012, a non-zero field 3 and protection 4, and
  // the checks expect KIKAN to reset the last three.
  Return(const std::vector<int>& statuses, int poison_cure, int paralysis_cure) {
    for (std::size_t i = 0; i < statuses.size(); ++i) {
      const int record = 10 + static_cast<int>(i);
      AddMember(static_cast<int>(i) + 1, record, 5, 10, statuses[i]);
      tables().characters.Cell(record, 2) = 3012;
      tables().characters.Cell(record, 3) = 20507;
      tables().characters.Set(record, character_field::kProtection, 4);
    }
    // Settings 20 and 21 decide the free cures: in the cases below, a 5 in either keeps that
    // condition.
    tables().settings.Cell(20) = static_cast<Number>(poison_cure);
    tables().settings.Cell(21) = static_cast<Number>(paralysis_cure);
    // Each party element from 9 to 30 holds its own index, so the checks can tell cleared elements
    // from kept ones.
    for (int element = 9; element <= 30; ++element)
      tables().party.Cell(element) = static_cast<Number>(element);
    control(ca::kMapMode) = 2;
  }
  std::vector<int> Records() {
    std::vector<int> records;
    for (int k = 1; k <= PartySize(tables().party); ++k)
      records.push_back(MemberRecord(tables().party, k));
    return records;
  }
};

struct CureCase {
  int status;
  int poison_cure;
  int paralysis_cure;
  int status_after;
  bool stays;
};

TEST(KIKAN, CuresWhatTheTempleCuresForNothingAndSendsTheUnwellOut) {
  const std::vector<CureCase> cases = {
      {1101, 0, 0, 1, true},       {11, 0, 0, 1, true},         {1011, 5, 0, 1001, false},
      {101, 0, 5, 101, false},     {1001, 0, 30005, 1, true},   {1, 7, 7, 1, true},
      {10001, 0, 0, 10001, false}, {20000, 0, 0, 20000, false}, {25000, 0, 0, 25000, false},
  };
  for (const CureCase& c : cases) {
    Return r({c.status}, c.poison_cure, c.paralysis_cure);
    KIKAN(*r.game);
    EXPECT_EQ(r.Status(10), c.status_after) << c.status;
    EXPECT_EQ(PartySize(r.tables().party), c.stays ? 1 : 0) << c.status;
    // Every member is in town, whatever its condition.
    EXPECT_EQ(r.tables().characters.Cell(10, 2), 12) << c.status;
    EXPECT_EQ(r.tables().characters.Cell(10, 3), 0) << c.status;
    EXPECT_EQ(r.tables().characters.Get(10, character_field::kProtection), 0) << c.status;
  }
}

TEST(KIKAN, TheWellKeepTheirOrder) {
  Return r({1, 20000, 1, 1001}, 5, 0);
  KIKAN(*r.game);
  // Records 10 and 12 stay in their order. Record 11 (20000) leaves, and so does record 13, still
  // poisoned because setting 20 is 5, and elements 3 and 4 are zeroed.
  EXPECT_EQ(r.Records(), (std::vector<int>{10, 12}));
  EXPECT_EQ(r.tables().party.Cell(3), 0);
  EXPECT_EQ(r.tables().party.Cell(4), 0);
}

TEST(KIKAN, ClearsThePlaceAndEffectsEvenWithAnEmptyParty) {
  for (const std::vector<int>& statuses : {std::vector<int>{}, std::vector<int>{1}}) {
    Return r(statuses, 0, 0);
    KIKAN(*r.game);
    for (int element = 9; element <= 20; ++element)
      EXPECT_EQ(r.tables().party.Cell(element), 0) << element;
    for (int element = 21; element <= 30; ++element)
      EXPECT_EQ(r.tables().party.Cell(element), element);
    EXPECT_EQ(r.control(ca::kMapMode), 0);
  }
}

}  // namespace
}  // namespace tavro
