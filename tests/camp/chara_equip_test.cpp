// Equipping: the hands, the rule bits of alignment, sex and race, curses that stick, and the
// weight limit.
#include <algorithm>

#include "chara_fixture.hpp"

namespace tavro::test {
namespace {

class CharaEquipTest : public CharaTest {
 protected:
  // One member, record 0, two hands (races not used); items 2-7 of the given types.
  void Build(const std::string& script, const std::vector<std::pair<int, int>>& slots) {
    Start(script);
    Party(1);
    tables().settings.Set(setting::kNoRaces, 1);
    int slot = 1;
    for (const auto& [type, held] : slots) {
      const int item = slot + 1;
      Item(item, type);
      Slot(0, slot, slot_code::Make(item, held, true));
      ++slot;
    }
  }
  int Held(int slot) { return slot_code::Held(SlotOf(0, slot)); }
  std::size_t Count(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(t.lines().begin(), t.lines().end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }
};

TEST_F(CharaEquipTest, HandsLimitWeaponsAndShieldsAndTheNumberEquipsWhatWasDrawnUnderIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> slots;  // type, held
    const char* choices;
    std::vector<int> held;
  };
  using namespace item_type;
  const Case cases[] = {
      {"a large weapon takes both hands: the shield comes off unoffered",
       {{kLargeWeapon, 0}, {kWeapon, 1}, {kShield, 1}}, "1", {1, 0, 0}},
      {"one hand left: the large shield comes off, the shield is offered as 1",
       {{kWeapon, 0}, {kLargeShield, 1}, {kShield, 0}}, "11", {1, 0, 1}},
      {"0 leaves every offered item of the kind off", {{kWeapon, 1}, {kArmour, 1}, {kShoes, 1}}, "000",
       {0, 0, 0}},
      {"the second of three armours", {{kArmour, 0}, {kArmour, 1}, {kArmour, 0}},
       "2", {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(std::string("4") + c.choices + "0", c.slots);
    OpenOn(1);
    EXPECT_TRUE(Done());
    for (std::size_t s = 0; s < c.held.size(); ++s) EXPECT_EQ(Held(static_cast<int>(s) + 1), c.held[s]) << s;
  }
  EXPECT_TRUE(t.Wrote(14, 16, 6, "1"));
  EXPECT_TRUE(t.Wrote(11, 17, 7, Term(7) + " はどれを使用しますか ?"));
  EXPECT_TRUE(t.Wrote(11, 54, 6, "0    何も使用しない"));
}

TEST_F(CharaEquipTest, LargeItemsAreMarkedOnlyUnderTheirTrueName) {
  Build("400", {{item_type::kLargeWeapon, 0}, {item_type::kLargeWeapon, 0}});
  Slot(0, 2, slot_code::Make(3, 0, false));
  OpenOn(1);
  EXPECT_TRUE(t.Wrote(12, 30, 6, "保持力 2 "));
  EXPECT_TRUE(t.Wrote(14, 19, 6, "I2"));
  EXPECT_TRUE(t.Wrote(14, 39, 6, "(大型)"));
  EXPECT_TRUE(t.Wrote(16, 19, 6, "U3?"));
  EXPECT_FALSE(t.Wrote(16, 39, 6, "(大型)"));
}

TEST_F(CharaEquipTest, RestrictionsRefuseOrCurseByTheirRuleBits) {
  struct Case {
    const char* what;
    int sexes, alignments, alignment_code, sex_code, outcome;
    bool offered, cursed;
  };
  // The member is male (sex 0) and evil (alignment 3); restriction 1 bars neutral and evil,
  // sex code 2 is for women only.
  const Case cases[] = {
      {"alignment barred, bit 1 set: not offered", 0, 1, 1, 0, 1, false, false},
      {"alignment barred, bit 1 clear: offered, curses", 0, 1, 1, 0, 0, true, true},
      {"alignments not used: offered, no curse", 0, 0, 1, 0, 1, true, false},
      {"sex barred, bit 2 clear: not offered", 1, 0, 0, 2, 0, false, false},
      {"sex barred, bit 2 set: offered, curses", 1, 0, 0, 2, 2, true, true},
      {"sexes not used: offered, no curse", 0, 0, 0, 2, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.offered ? "410" : "40", {{item_type::kArmour, 0}});
    tables().settings.Set(setting::kSexes, c.sexes);
    tables().settings.Set(setting::kAlignments, c.alignments);
    tables().characters.Set(0, character_field::kAlignment, 3);
    tables().items.Set(2, item::kAlignmentRestriction, c.alignment_code);
    tables().items.Set(2, item::kSexRestriction, c.sex_code);
    tables().items.Set(2, item::kEquipRestrictionOutcome, c.outcome);
    OpenOn(1);
    EXPECT_TRUE(Done());
    EXPECT_EQ(Held(1), c.offered ? 1 : 0);
    EXPECT_EQ(t.Wrote(11, 19, 3, "アイテム (I2) は呪われている !"), c.cursed);
  }
}

TEST_F(CharaEquipTest, ACursedItemStaysOnAndEndsItsPassFromThenOn) {
  // Put on a cursed accessory, then open equipping again: the pass of accessories ends at it
  // with the message, and an earlier spare accessory has been taken off by then.
  Build("42" "4" "0", {{item_type::kAccessory, 1}, {item_type::kAccessory, 0}});
  tables().items.Set(3, item::kCursed, 1);
  OpenOn(1);
  EXPECT_TRUE(Done());
  EXPECT_EQ(Held(1), 0);
  EXPECT_EQ(Held(2), 1);
  EXPECT_EQ(Count("アイテム (I3) は呪われている !"), 2u);
}

TEST_F(CharaEquipTest, TheWeightLimitAllowsItsOwnValueAndRepeatsThePassesAbove) {
  struct Case {
    int weight;
    const char* script;
    int held;
    bool message;
  };
  // Limit: ability 0 (10) x factor 1.
  const Case cases[] = {{10, "410", 1, false}, {11, "41" "0" "0", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    Build(c.script, {{item_type::kArmour, 0}});
    tables().settings.Cell(55) = 1;
    tables().settings.Cell(70) = 1;
    tables().items.Set(2, item::kWeight, c.weight);
    OpenOn(1);
    EXPECT_TRUE(Done());
    EXPECT_EQ(Held(1), c.held);
    EXPECT_EQ(t.WroteAnywhere("装備が重すぎます"), c.message);
  }
}

TEST_F(CharaEquipTest, StuckItemsOverTheLimitEndAtTheMenuAfterTheMessage) {
  // A cursed armour of weight 11 over a limit of 10: the passes cannot take it off, so after
  // the curse message (a key) and the weight message (a key) the menu is back; "0" leaves.
  Build("4" "x" "x" "0", {{item_type::kArmour, 2}});
  control(ca::kMessageWait) = 10000;
  tables().settings.Cell(55) = 1;
  tables().settings.Cell(70) = 1;
  tables().items.Set(2, item::kWeight, 11);
  EXPECT_NO_THROW(OpenOn(1));
  EXPECT_TRUE(Done());
  EXPECT_EQ(Held(1), 2);
  EXPECT_TRUE(t.WroteAnywhere("装備が重すぎます"));
}

}  // namespace
}  // namespace tavro::test
