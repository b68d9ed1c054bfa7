// ITBR, GDD and GTAK: a broken item's new slot, and the party's gold shared and pooled.
#include "common/party_gold.hpp"

#include "common/item_breakage.hpp"
#include "procedure_test.hpp"

namespace tavro {
namespace {

using test::ProcedureTest;

class PartyRulesTest : public ProcedureTest {
 protected:
  // A party of the given purses, members in records 2, 4, 6, ...
  Game& StartWithPurses(const std::vector<std::int32_t>& gold) {
    // Party cell 0 holds the member count, and cells 1 to n hold each member's record plus one.
    // Purses {a, b, c} go to records 2, 4 and 6, stored as 3, 5 and 7.
    Game& game = Start();
    auto& t = game.state.tables;
    t.party.Cell(0) = static_cast<Number>(gold.size());
    for (std::size_t i = 0; i < gold.size(); ++i) {
      const int record = 2 + 2 * static_cast<int>(i);
      t.party.Cell(static_cast<int>(i) + 1) = static_cast<Number>(record + 1);
      t.purse.At(record, purse::kGold) = gold[i];
    }
    return game;
  }
  std::vector<std::int32_t> Purses() {
    std::vector<std::int32_t> out;
    const auto& t = game_->state.tables;
    for (int i = 1; i <= ToInteger(t.party.Cell(0)); ++i) {
      // Subtracts 1 from the stored party value to get the record whose purse is read.
      out.push_back(t.purse.At(ToInteger(t.party.Cell(i)) - 1, purse::kGold));
    }
    return out;
  }
};

// Control 1 picks character record 7 and control 11 its item slot 3. Item 5 lists item 1 as its
// after-break item, so the slot's item 5 becomes item 1. A nonzero settings cell 54 makes the
// result 10001 even from 2005.
TEST_F(PartyRulesTest, BrokenItemBecomesItsAfterBreakItemCarried) {
  struct Case {
    Number before;
    int identification_off;
    Number after;
  };
  const Case cases[] = {
      {11005, 0, 10001},  // identified and equipped: identified, carried
      {2005, 0, 1},       // unidentified and cursed: the curse is gone
      {2005, 1, 10001},   // without identification the result is always identified
      {5, 0, 1},
  };
  for (const Case& c : cases) {
    Game& game = Start();
    auto& t = game.state.tables;
    t.items.Cell(5, 13) = 120;  // after-break item 1, weight 20
    t.settings.Cell(54) = static_cast<Number>(c.identification_off);
    t.characters.Cell(7, character_field::ItemSlot(3).cell) = c.before;
    t.characters.Cell(7, character_field::ItemSlot(4).cell) = 1006;
    game.control(1) = 7;
    game.control(11) = 3;
    ITBR(game);
    EXPECT_EQ(t.characters.Cell(7, character_field::ItemSlot(3).cell), c.after) << c.before;
    // The neighbouring slot 4 is never changed.
    EXPECT_EQ(t.characters.Cell(7, character_field::ItemSlot(4).cell), 1006);
  }
}

// GDD splits the total evenly and gives the remainder, one coin each, to the first members. {0, 0,
// 0, 11}: 11 / 4 = 2 remainder 3, so 3, 3, 3, 2. The eight-purse case totals 7,999,999,999, past
// 32 bits. That gives 999,999,999 each with remainder 7, so the first seven get 1,000,000,000.
TEST_F(PartyRulesTest, SharingGivesTheRemainderToTheFirstMembers) {
  struct Case {
    std::vector<std::int32_t> before, after;
  };
  const Case cases[] = {
      {{10, 0, 0}, {4, 3, 3}},
      {{5, 5}, {5, 5}},
      {{0, 0, 0, 11}, {3, 3, 3, 2}},
      {{1000000000, 1000000000, 1000000000, 1000000000, 1000000000, 1000000000, 1000000000,
        1000000000},
       {1000000000, 1000000000, 1000000000, 1000000000, 1000000000, 1000000000, 1000000000,
        1000000000}},
      {{999999999, 1000000000, 1000000000, 1000000000, 1000000000, 1000000000, 1000000000,
        1000000000},
       {1000000000, 1000000000, 1000000000, 1000000000, 1000000000, 1000000000, 1000000000,
        999999999}},
      {{7}, {7}},
  };
  for (const Case& c : cases) {
    GDD(StartWithPurses(c.before));
    EXPECT_EQ(Purses(), c.after) << c.before.size();
  }
}

TEST_F(PartyRulesTest, SharingWithAnEmptyPartyChangesNothing) {
  // The member choice still offers sharing after the last member has retired.
  Game& game = StartWithPurses({});
  // Record 2 has a purse but is no longer a member, so its 75 must stay.
  game.state.tables.purse.At(2, purse::kGold) = 75;
  GDD(game);
  EXPECT_EQ(game.state.tables.purse.At(2, purse::kGold), 75);
  EXPECT_EQ(PartySize(game.state.tables.party), 0);
}

// Control 1 holds the receiver's record: position 3 is record 2 + 2·2 = 6. {12, 3, 5} pools into
// 20 at position 3. A sum of exactly 1,000,000,000 is allowed. 1,200,000,000 leaves every purse as
// it was, and so does eight purses of 1,000,000,000 each.
TEST_F(PartyRulesTest, PoolingFillsTheReceiverUnlessThePurseCapIsPassed) {
  struct Case {
    std::vector<std::int32_t> before;
    int receiver_position;
    std::vector<std::int32_t> after;
  };
  const Case cases[] = {
      {{600000000, 400000000}, 2, {0, 1000000000}},
      {{600000000, 600000000}, 1, {600000000, 600000000}},
      {{1000000000, 1000000000, 1000000000, 1000000000, 1000000000, 1000000000, 1000000000,
        1000000000},
       1,
       {1000000000, 1000000000, 1000000000, 1000000000, 1000000000, 1000000000, 1000000000,
        1000000000}},
      {{12, 3, 5}, 3, {0, 0, 20}},
      {{42}, 1, {42}},
  };
  for (const Case& c : cases) {
    Game& game = StartWithPurses(c.before);
    game.control(1) = static_cast<Number>(2 + 2 * (c.receiver_position - 1));
    GTAK(game);
    EXPECT_EQ(Purses(), c.after) << c.before.size() << " " << c.before[0];
  }
}

}  // namespace
}  // namespace tavro
