// The tavern: the two lists, adding under the good-and-evil rule, removing, and the keys of
// the waiting list.
#include "town/tavern.hpp"

#include <gtest/gtest.h>

#include "../common/transcript.hpp"
#include "scenario/terms.hpp"
#include "town/tavern_parts.hpp"
#include "town_fixture.hpp"

namespace tavro::test {
namespace {

constexpr int kGood = 1;
constexpr int kNeutral = 2;
constexpr int kEvil = 3;

class TavernTest : public ::testing::Test {
 protected:
  void Start(const std::string& script) {
    g = std::make_unique<TownGame>(script);
    t.Listen(g->screen());
    g->tables().settings.Set(setting::kAlignments, 1);
  }
  void Waiting(int record, int alignment, int status = status::kWell) {
    g->AddWaiting(record, status);
    g->tables().characters.Set(record, character_field::kAlignment, alignment);
    g->tables().character_names.At(record) = "W" + std::to_string(record);
  }
  std::vector<int> Party() {
    std::vector<int> records;
    for (int p = 1; p <= PartySize(g->tables().party); ++p) {
      records.push_back(MemberRecord(g->tables().party, p));
    }
    return records;
  }

  std::unique_ptr<TownGame> g;
  Transcript t;
};

TEST_F(TavernTest, MembersJoinUnderTheGoodAndEvilRuleAndLeaveForTheWaitingList) {
  // Add: the evil W1 is refused beside the good member, the neutral W2 joins. Remove member 1
  // (the good one); add W1 (now second on the list), who is welcome now. Remove, but go back
  // with "0"; out.
  Start("11{Shot refused}2" "21" "12" "20{Shot cancelled}0");
  g->AddMember(1, 0);
  g->tables().characters.Set(0, character_field::kAlignment, kGood);
  g->tables().characters.Cell(0, 2) = 2001;  // left on floor 2 once: the removal clears it
  g->tables().characters.Cell(0, 3) = 505;
  Waiting(1, kEvil);
  Waiting(2, kNeutral);
  Waiting(3, kGood, 1001);  // poisoned: not listed
  Waiting(4, kGood);
  EXPECT_EQ(EnterTavern(*g->game), Place::kEnterTown);
  EXPECT_EQ(Party(), (std::vector<int>{2, 1}));
  EXPECT_EQ(g->tables().characters.Cell(0, 2), 1);
  EXPECT_EQ(g->tables().characters.Cell(0, 3), 0);
  EXPECT_TRUE(g->headless.input().ScriptUsedUp());

  const auto& terms = g->state().terms;
  // The first full draw: W1, W2 and W4 wait on rows 1-3, NAME0 is member 1 on row 4.
  EXPECT_TRUE(t.Wrote(1, 2, 6, "W1"));
  EXPECT_TRUE(t.Wrote(2, 24, 6, "Ｎ"));
  EXPECT_TRUE(t.Wrote(3, 2, 6, "W4"));
  EXPECT_TRUE(t.Wrote(3, 27, 6, "LV.  1"));
  EXPECT_FALSE(t.WroteAnywhere("W3"));
  EXPECT_TRUE(t.Wrote(4, 47, 6, "NAME0"));
  EXPECT_TRUE(t.Wrote(4, 68, 6, "  10 / "));
  EXPECT_TRUE(t.Wrote(22, 19, 6, "誰を" + terms[term::kParty] + "に加えますか ?"));
  EXPECT_TRUE(t.Wrote(22, 18, 7, "誰を" + terms[term::kParty] + "からはずしますか ?"));
  EXPECT_EQ(g->MediaLog().front(), "OPEN -PUB.MID MIDI1");
  EXPECT_EQ(g->MediaLog().back(), "CLOSE MIDI1");
}

TEST_F(TavernTest, AlignmentsMixWhenTheScenarioAllowsOrIgnoresThem) {
  struct Case {
    int alignments, mixed;
    std::vector<int> party;
  };
  const Case cases[] = {{1, 0, {0}}, {1, 1, {0, 1}}, {0, 0, {0, 1}}};
  for (const Case& c : cases) {
    // W1 is asked for; "0" then cancels the dialog shown again after a refusal, and the
    // script ends in the menu, or leaves the tavern after a welcome.
    Start("110");
    g->tables().settings.Set(setting::kAlignments, c.alignments);
    g->tables().settings.Set(setting::kMixedAlignments, c.mixed);
    g->AddMember(1, 0);
    g->tables().characters.Set(0, character_field::kAlignment, kEvil);
    Waiting(1, kGood);
    try {
      EXPECT_EQ(EnterTavern(*g->game), Place::kEnterTown);
    } catch (const platform::HeadlessScriptEnd&) {
      EXPECT_EQ(c.party.size(), 1u);
    }
    EXPECT_EQ(Party(), c.party) << c.alignments << c.mixed;
  }
}

TEST_F(TavernTest, LettersPickTheWaitingListFromTheTenth) {
  // The only member is removed without a prompt by "2" alone. Then twelve wait before it:
  // "L" is no key, "b" is the eleventh.
  Start("2" "1Lb" "0");
  g->AddMember(1, 15);
  for (int r = 0; r < 12; ++r) Waiting(r, kNeutral);
  EXPECT_EQ(EnterTavern(*g->game), Place::kEnterTown);
  // Record 15 rejoined the waiting list as the thirteenth, so the eleventh is record 10.
  EXPECT_EQ(Party(), std::vector<int>{10});
  EXPECT_TRUE(t.Wrote(11, 0, 6, "B"));
  EXPECT_TRUE(t.Wrote(13, 0, 6, "D"));
  EXPECT_FALSE(t.WroteAnywhere("からはずしますか"));
}

TEST_F(TavernTest, NobodyToListAndNoPartyLeavesAtOnce) {
  Start("");
  Waiting(0, kGood, 1001);
  EXPECT_EQ(EnterTavern(*g->game), Place::kEnterTown);
  EXPECT_EQ(g->MediaLog(),
            (std::vector<std::string>{"OPEN -PUB.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1"}));
}

TEST_F(TavernTest, TheWaitingListSkipsTheUnwellTheLeftAndTheMembers) {
  Start("");
  Waiting(0, kGood);
  Waiting(1, kGood, 11);
  Waiting(2, kGood);
  g->tables().characters.Set(2, character_field::kFloor, 3);
  Waiting(3, kGood);
  g->AddMember(1, 4);
  Waiting(5, kGood);
  EXPECT_EQ(JoinableRecord(g->tables(), 1), 0);
  EXPECT_EQ(JoinableRecord(g->tables(), 2), 3);
  EXPECT_EQ(JoinableRecord(g->tables(), 3), 5);
  EXPECT_EQ(JoinableRecord(g->tables(), 4), -1);
  EXPECT_EQ(ListJoinableCharacters(*g->game), 3);
  EXPECT_TRUE(t.Wrote(2, 0, 6, "2"));
  EXPECT_TRUE(t.Wrote(2, 2, 6, "W3"));
  EXPECT_EQ(EraseJoinableCharacters(*g->game), 3);
  EXPECT_TRUE(t.Wrote(2, 0, 6, "  W3"));
}

}  // namespace
}  // namespace tavro::test
