// Discarding and identifying: the packed slots, the refusal of worn items, the chance bands
// of an identification and where its curse lands.
#include "chara_fixture.hpp"
#include "scenario/classes.hpp"

namespace tavro::test {
namespace {

class CharaIdentifyTest : public CharaTest {
 protected:
  // A well member of both schools, ability 2 at 10, level 1, in a party of one.
  void Build(const std::string& script) {
    Start(script);
    Party(1);
    tables().classes.Set(0, class_field::kHolySkill, 1);
    tables().classes.Set(0, class_field::kMagicSkill, 1);
    for (int i = 2; i <= 6; ++i) Item(i, item_type::kWeapon);
  }
};

TEST_F(CharaIdentifyTest, DiscardingPacksTheSlotsAndRefusesWornItems) {
  // Slot 1 is worn: refused with the message; slot 2 of five goes; then "0" leaves.
  Build("71" "2" "0");
  Slot(0, 1, slot_code::Make(2, 1, true));
  for (int s = 2; s <= 5; ++s) Slot(0, s, slot_code::Make(s + 1, 0, true));
  OpenOn(1);
  EXPECT_TRUE(Done());
  EXPECT_EQ(Slots(0), (std::vector<Number>{slot_code::Make(2, 1, true), slot_code::Make(4, 0, true),
                                           slot_code::Make(5, 0, true), slot_code::Make(6, 0, true), 0, 0, 0, 0}));
  EXPECT_TRUE(t.Wrote(11, 14, 3, "装備しているアイテムは捨てられません"));
  EXPECT_TRUE(t.Wrote(11, 21, 7, "どのアイテムを捨てますか ?"));
}

TEST_F(CharaIdentifyTest, TheDrawFallsInTheSuccessFailureOrCurseBand) {
  struct Case {
    const char* what;
    float draw;
    Number reference;
    bool cursed;
    int type;
    Number after;
    const char* message;
  };
  // Chance 50 + 2 x INT((10 x 2 - R) x 10 / R) + 1: 71 for R = 10. An equipped, unidentified
  // item 2 in slot 1.
  const Case cases[] = {
      {"below the chance: identified, still worn", 0.70f, 10, true, item_type::kWeapon, 11002, nullptr},
      {"below the chance + 20: failure", 0.90f, 10, true, item_type::kWeapon, 1002, "    鑑別の試みは失敗した    "},
      {"above it: the curse", 0.915f, 10, true, item_type::kWeapon, 12002, "  アイテムの呪いにかかった  "},
      {"above 95: no curse without a cursed item", 0.96f, 10, false, item_type::kWeapon, 1002,
       "    鑑別の試みは失敗した    "},
      {"a cursed item of type 6 never curses", 0.96f, 10, true, item_type::kCarried, 1002,
       "    鑑別の試みは失敗した    "},
      {"no reference value: the ability counts 0 (chance 51)", 0.50f, 0, true, item_type::kWeapon, 11002, nullptr},
      {"no reference value: 52 fails", 0.52f, 0, true, item_type::kWeapon, 1002, "    鑑別の試みは失敗した    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build("81" "0");
    control(ca::kReferenceAbility) = c.reference;
    tables().items.Set(2, item::kType, c.type);
    tables().items.Set(2, item::kCursed, c.cursed ? 1 : 0);
    Slot(0, 1, slot_code::Make(2, 1, false));
    Draws({c.draw});
    OpenOn(1);
    EXPECT_TRUE(Done());
    EXPECT_EQ(SlotOf(0, 1), c.after);
    if (c.message != nullptr) {
      EXPECT_TRUE(t.Wrote(11, 21, 7, c.message));
    }
    EXPECT_TRUE(t.Wrote(14, 19, 6, "U2?"));
  }
}

TEST_F(CharaIdentifyTest, TheCurseTakesOffOnlyTheFirstItemOfItsType) {
  // Slots: a worn large weapon, a worn weapon, the cursed unknown weapon, a later worn weapon.
  // Only unidentified items are listed: the cursed one is number 1.
  Build("81" "0");
  Item(5, item_type::kLargeWeapon);
  tables().items.Set(2, item::kCursed, 1);
  Slot(0, 1, slot_code::Make(5, 1, true));
  Slot(0, 2, slot_code::Make(3, 1, true));
  Slot(0, 3, slot_code::Make(2, 0, false));
  Slot(0, 4, slot_code::Make(4, 1, true));
  Draws({0.99f});
  OpenOn(1);
  EXPECT_TRUE(Done());
  EXPECT_EQ(Slots(0), (std::vector<Number>{11005, 10003, 12002, 11004, 0, 0, 0, 0}));
}

TEST_F(CharaIdentifyTest, WithNothingUnidentifiedNothingIsAsked) {
  Build("8" "0");
  Slot(0, 1, slot_code::Make(2, 0, true));
  OpenOn(1);
  EXPECT_TRUE(Done());
  EXPECT_FALSE(t.WroteAnywhere("鑑別しますか ?"));
}

}  // namespace
}  // namespace tavro::test
