// The camp's gold sharing: even shares rounded half away from zero, the last member taking
// what is left, never below zero, and the refusal above the limit.
#include "camp/camp_parts.hpp"
#include "camp_fixture.hpp"

namespace tavro::test {
namespace {

TEST_F(CampTest, GoldIsSharedEvenlyAndTheSumIsKept) {
  struct Case {
    std::vector<std::int32_t> before, after;
  };
  const Case cases[] = {
      {{10, 0, 0}, {3, 3, 4}},
      {{0, 11}, {6, 5}},
      {{35, 0, 0, 0}, {9, 9, 9, 8}},
      {{0, 0, 0}, {0, 0, 0}},
      // Shares rounded up would leave the last purse below zero: each is capped at what is left.
      {{5, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 0, 0, 0}},
      {{0, 0, 0, 0, 0, 0, 0, 12}, {2, 2, 2, 2, 2, 2, 0, 0}},
      // Above eight times the limit of a share: nothing changes.
      {{1000000000, 999999999}, {1000000000, 999999999}},
      {{999999999, 999999999}, {999999999, 999999999}},
  };
  for (const Case& c : cases) {
    Start();
    const int n = static_cast<int>(c.before.size());
    for (int p = 1; p <= n; ++p) {
      g->AddMember(p, p + 3, 10, 10, p == 2 ? status::kDead : status::kWell);  // the dead share too
      g->tables().purse.At(p + 3, purse::kGold) = c.before[static_cast<std::size_t>(p - 1)];
    }
    ShareGoldInCamp(*g->game);
    std::vector<std::int32_t> after;
    for (int p = 1; p <= n; ++p) after.push_back(g->tables().purse.At(p + 3, purse::kGold));
    EXPECT_EQ(after, c.after) << c.before.front();
  }
}

TEST_F(CampTest, GoldSharingFromTheMenuStartsTheCampAgain) {
  Start("9");
  g->AddMember(2, 1);
  g->tables().purse.At(0, purse::kGold) = 7;
  CampExit exit{};
  EXPECT_FALSE(Camp(exit));
  EXPECT_EQ(g->tables().purse.At(0, purse::kGold), 4);
  EXPECT_EQ(g->tables().purse.At(1, purse::kGold), 3);
  EXPECT_EQ(g->MediaLog().size(), 4u);
}

}  // namespace
}  // namespace tavro::test
