// The character menu: which entries each member is offered, the member choice and the ways
// out, and the contract with the callers (elements 1 and 11).
#include <functional>

#include "chara_fixture.hpp"
#include "scenario/classes.hpp"

namespace tavro::test {
namespace {

// The third argument that t.Wrote checks for a label: kOff and kOn are the colours an entry is
// drawn in. kHidden is 0 and is never passed to t.Wrote; it only marks an entry whose label must
// appear nowhere.
constexpr int kOff = 2;     // unavailable: red, no box
constexpr int kOn = 6;      // available: yellow in its box
constexpr int kHidden = 0;  // entry 8 not written at all

struct Label {
  int column, row;
  const char* text;
};
// The eight entries in menu order, each with the column and row its label is written at. Index e
// in the test matches Case::entries[e], so entry 1 is kLabels[0].
constexpr Label kLabels[] = {
    {1, 21, "1  呪文を唱える"},   {25, 21, "2  金を渡す"},          {48, 21, "3  アイテムを渡す"},
    {1, 22, "4  アイテムの装備"}, {25, 22, "5  アイテムを使う"},    {48, 22, "6  アイテムの特殊能力を使う"},
    {1, 23, "7  アイテムを捨てる"}, {25, 23, "8  アイテムの鑑別"},
};

// Build reaches the tables through g, so each test calls it only after Start has made the game.
class CharaMenuTest : public CharaTest {
 protected:
  // Member 1 (record 0): a well caster of both schools with gold, spell maxima and two items.
  void Build(int members) {
    Party(members);
    auto& c = tables().classes;
    c.Set(0, class_field::kHolySkill, 1);
    c.Set(0, class_field::kMagicSkill, 1);
    Gold(0) = 50;
    tables().purse.At(0, purse::kHolyMaximum) = 1;
    // Item 2 is a weapon in both slots. Slot 1 is held 0 (not worn) and slot 2 is held 1 (worn),
    // so by default member 1 has one item it may give and one it wears.
    Item(2, item_type::kWeapon);
    Slot(0, 1, slot_code::Make(2, 0, true));
    Slot(0, 2, slot_code::Make(2, 1, true));
  }
};

TEST_F(CharaMenuTest, OffersEachEntryByTheMembersStateAndTheScenarioRules) {
  struct Case {
    const char* what;
    int members;
    std::function<void(CharaMenuTest&)> change;
    std::array<int, 8> entries;
  };
  // Each entries array gives the expected colour of entries 1 to 8. Status 1001 still allows every
  // entry, while status 11 and status 20000 turn off entries 1, 5, 6 and 8. For the receiver only
  // the last slot counts: filling slot 8 alone makes the other member full and turns off entry 3,
  // while filling slot 7 alone leaves entry 3 on. Settings cell 67 at 20000 hides entry 8; at
  // 10000 it turns entry 8 off for a class with combat or thief skill.
  const Case cases[] = {
      {"well, three members", 3, [](CharaMenuTest&) {}, {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn}},
      {"poisoned may still act", 3,
       [](CharaMenuTest& f) { f.tables().characters.Set(0, character_field::kStatus, 1001); },
       {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn}},
      {"asleep: no casting, using or identifying", 3,
       [](CharaMenuTest& f) { f.tables().characters.Set(0, character_field::kStatus, 11); },
       {kOff, kOn, kOn, kOn, kOff, kOff, kOn, kOff}},
      {"dead", 3, [](CharaMenuTest& f) { f.tables().characters.Set(0, character_field::kStatus, 20000); },
       {kOff, kOn, kOn, kOn, kOff, kOff, kOn, kOff}},
      {"no items: identifying stays", 3,
       [](CharaMenuTest& f) {
         // With both slots empty, entries 3 to 7 go off but entry 8 stays on.
         f.Slot(0, 1, 0);
         f.Slot(0, 2, 0);
       },
       {kOn, kOn, kOff, kOff, kOff, kOff, kOff, kOn}},
      {"only equipped items: nothing to give", 3, [](CharaMenuTest& f) { f.Slot(0, 1, slot_code::Make(2, 2, true)); },
       {kOn, kOn, kOff, kOn, kOn, kOn, kOn, kOn}},
      {"no gold, no spell maxima", 3,
       [](CharaMenuTest& f) {
         f.Gold(0) = 0;
         f.tables().purse.At(0, purse::kHolyMaximum) = 0;
       },
       {kOff, kOff, kOn, kOn, kOn, kOn, kOn, kOn}},
      {"party of one", 1, [](CharaMenuTest&) {}, {kOn, kOff, kOff, kOn, kOn, kOn, kOn, kOn}},
      {"party of two, the other member full", 2,
       [](CharaMenuTest& f) { f.Slot(1, 8, slot_code::Make(2, 0, true)); },
       {kOn, kOn, kOff, kOn, kOn, kOn, kOn, kOn}},
      {"party of two, the other member's last slot free", 2,
       [](CharaMenuTest& f) { f.Slot(1, 7, slot_code::Make(2, 0, true)); },
       {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn}},
      {"no unidentified names", 3, [](CharaMenuTest& f) { f.tables().settings.Set(setting::kItemUnidentifiedOff, 1); },
       {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kHidden}},
      {"nobody identifies", 3, [](CharaMenuTest& f) { f.tables().settings.Cell(67) = 20000; },
       {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kHidden}},
      {"pure casters only, a fighter", 3,
       [](CharaMenuTest& f) {
         f.tables().settings.Cell(67) = 10000;
         f.tables().classes.Set(0, class_field::kCombatSkill, 1);
       },
       {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOff}},
      {"pure casters only, a thief", 3,
       [](CharaMenuTest& f) {
         f.tables().settings.Cell(67) = 10000;
         f.tables().classes.Set(0, class_field::kThiefSkill, 1);
       },
       {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOff}},
      {"pure casters only, a pure caster", 3, [](CharaMenuTest& f) { f.tables().settings.Cell(67) = 10000; },
       {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOn}},
      {"one school only", 3, [](CharaMenuTest& f) { f.tables().classes.Set(0, class_field::kHolySkill, 0); },
       {kOn, kOn, kOn, kOn, kOn, kOn, kOn, kOff}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A click in entry 8's rectangle (with every item identified it asks nothing and the
    // menu returns), then "0".
    Start("{Click 300 425}0");
    Build(c.members);
    c.change(*this);
    // The click on entry 8 must change no slot in any case, including those where entry 8 is off
    // or hidden.
    const std::vector<Number> before = Slots(0);
    OpenOn(1);
    EXPECT_TRUE(Done());
    for (int e = 0; e < 8; ++e) {
      const Label& l = kLabels[e];
      SCOPED_TRACE(l.text);
      // A hidden label is checked against the whole transcript. Every other label must appear at
      // its exact row, column and colour.
      if (c.entries[static_cast<std::size_t>(e)] == kHidden) {
        EXPECT_FALSE(t.WroteAnywhere(l.text));
      } else {
        EXPECT_TRUE(t.Wrote(l.row, l.column, c.entries[static_cast<std::size_t>(e)], l.text));
      }
    }
    EXPECT_EQ(Slots(0), before);
  }
}

TEST_F(CharaMenuTest, RefusedEntriesIgnoreTheirKeys) {
  // A dead member: "5", "6" and "8" are refused without a message, "0" leaves.
  Start("5680");
  Build(3);
  tables().characters.Set(0, character_field::kStatus, 20000);
  OpenOn(1);
  EXPECT_TRUE(Done());
  // Had key 5 been taken, the item prompt ending in this text would have been written; its absence
  // shows the keys were dropped.
  EXPECT_FALSE(t.WroteAnywhere("を使いますか ?"));
}

// A preselect of 0 starts at the member choice, and 3000 is position 3 encoded as position × 1000,
// as OpenOn does. The shown field is the record of the last member shown. For example, position 3
// is record 2, and a run that never shows a member keeps the 9 set below.
TEST_F(CharaMenuTest, MemberChoiceByKeyAndClickAndTheWaysOut) {
  struct Case {
    const char* what;
    int members;
    Number preselect;
    const char* script;
    int shown;              // element 1 afterwards
    const char* back_label;  // the "0" entry's label
  };
  const Case cases[] = {
      {"a click below the member boxes leaves at once", 3, 0, "{Click 20 413}", 9, nullptr},
      {"between two member boxes nothing; member 2 by click", 3, 0, "{Click 300 40}{Click 300 88}00", 1,
       "0  キャラクター選択に戻る"},
      {"member 3 by key, back to the choice, member 1, leave", 3, 0, "3010{Click 600 431}", 0,
       "0  キャラクター選択に戻る"},
      {"a party of one is shown at once; its 0 leaves", 1, 0, "0", 0, "0  戻る"},
      {"a preselected member: 0 leaves at once", 3, 3000, "0", 2, "0  戻る"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.script);
    Build(c.members);
    // The value 9 tells "no member shown" apart from record 0. The 1234 must come back as 0, so
    // every way out of CHARA resets the spell outcome.
    control(ca::kCurrentCharacter) = 9;
    control(ca::kPreselectedMember) = c.preselect;
    control(ca::kSpellOutcome) = 1234;
    CHARA(game());
    EXPECT_TRUE(Done());
    EXPECT_EQ(control(ca::kCurrentCharacter), c.shown);
    EXPECT_EQ(control(ca::kSpellOutcome), 0);
    if (c.back_label != nullptr) {
      // The sheet reached through a member choice offers a return to that choice. A party of one
      // or a preselected member offers a plain "戻る".
      EXPECT_TRUE(t.Wrote(23, 48, kOn, c.back_label));
    }
  }
}

}  // namespace
}  // namespace tavro::test
