// The second school's spells outside battle: floating and invisibility, the map spell, and the
// disarm spell that does nothing from the camp.
#include "spell_test.hpp"

namespace tavro::test {
namespace {

// Effect codes given to MakeSpell: 16 serves both floating and invisibility, 17 the map and 18 the
// disarm.
constexpr int kSpecialMove = 16;
constexpr int kLocate = 17;
constexpr int kDisarm = 18;

class MovementSpellTest : public SpellTest {
 protected:
  // Reads a party element by its plain number through party_field::Whole, so the cases can name
  // elements 16 to 20 directly.
  int Party(int element) { return tables().party.Get(party_field::Whole(element)); }
  // Writes the floor's locating setting, which decides whether the map spell may take its detail.
  void LocatingRule(int rule) {
    tables().floor_settings[static_cast<std::size_t>(floor_setting::kLocating)] = static_cast<Number>(rule);
  }
};

TEST_F(MovementSpellTest, FloatingAndInvisibilityTakeTheirClassAndSteps) {
  struct Case {
    int kind, class_minus_one, steps;
    int element_16, element_17, element_19, element_20;
  };
  // The party starts at 6, 7, 60, 70. Kind 1 sets element 16 to class_minus_one + 1 and element 19
  // to the steps. Kind 2 does the same for elements 17 and 20. Steps of 0 give 999, and kinds 0
  // and 3 leave all four untouched.
  for (const Case c : {Case{1, 0, 50, 1, 7, 50, 70}, Case{2, 2, 0, 6, 3, 60, 999}, Case{1, 1, 0, 2, 7, 999, 70},
                       Case{0, 1, 10, 6, 7, 60, 70}, Case{3, 1, 10, 6, 7, 60, 70}}) {
    Build();
    MakeSpell(kMagicSpell, kSpecialMove, c.kind, c.class_minus_one, c.steps);
    tables().party.Set(party_field::kFloating, 6);
    tables().party.Set(party_field::kInvisible, 7);
    tables().party.Set(party_field::kFloatingSteps, 60);
    tables().party.Set(party_field::kInvisibleSteps, 70);
    Outside(kMagicSpell, 1, 0);
    EXPECT_EQ(Party(16), c.element_16) << c.kind;
    EXPECT_EQ(Party(17), c.element_17) << c.kind;
    EXPECT_EQ(Party(19), c.element_19) << c.kind;
    EXPECT_EQ(Party(20), c.element_20) << c.kind;
    EXPECT_EQ(Waits(), 1) << "nothing is shown";
  }
}

TEST_F(MovementSpellTest, TheseSpellsDoNothingInBattleOrAsExtensionRows) {
  // 100 + kMagicSpell is the in-battle code; 95 is an extension row. Spell 95 is made too, so that
  // a refusal cannot come from an empty row.
  for (const int code : {100 + kMagicSpell, 95}) {
    Build();
    MakeSpell(kMagicSpell, kSpecialMove, 1, 0, 50);
    MakeSpell(95, kSpecialMove, 1, 0, 50);
    CastSpell(code, 100);
    EXPECT_EQ(Party(16), 0) << code;
    EXPECT_EQ(Party(19), 0) << code;
  }
  Build();
  MakeSpell(kMagicSpell, kDisarm, 0, 0, 0);
  // Disarm returns the code unchanged and shows nothing past the casting message.
  EXPECT_EQ(Outside(kMagicSpell, 1, 0), kMagicSpell);
  EXPECT_EQ(Waits(), 1);
}

TEST_F(MovementSpellTest, AMapKeptWhileWalkingShowsNothingNow) {
  struct Case {
    int rule;
    int detail_after;
  };
  // The detail is taken only where the floor allows locating magic.
  for (const Case c : {Case{0, 3}, Case{1, 9}, Case{2, 9}}) {
    Build();
    MakeSpell(kMagicSpell, kLocate, 3, 2, 0);
    LocatingRule(c.rule);
    // The preset 9 shows whether the spell wrote the detail at all.
    control(ca::kMapSpellDetail) = 9;
    Outside(kMagicSpell, 1, 0);
    EXPECT_EQ(control(ca::kMapMode), 2) << c.rule;
    EXPECT_EQ(control(ca::kMapSpellDetail), c.detail_after) << c.rule;
    EXPECT_EQ(Waits(), 1);
  }
}

TEST_F(MovementSpellTest, OneLookDrawsTheMapOnceAsInNormalPlay) {
  // The script shoots the drawn map and presses a key to leave it.
  Build("{Shot map}k");
  MakeSpell(kMagicSpell, kLocate, 1, 0, 0);
  LocatingRule(0);
  // Test play is set beforehand to check that the map restores it afterwards.
  control(ca::kTestPlay) = 1;
  Outside(kMagicSpell, 1, 0);
  EXPECT_EQ(control(ca::kTestPlay), 1) << "put back after the map";
  EXPECT_EQ(control(ca::kMapSpellDetail), 0);
  EXPECT_EQ(control(ca::kMapMode), 0);
  // Detail 1 shows the position only.
  bool shows_position = false;
  // Any row of the shot holding the marker counts as showing the position.
  for (const std::string& row : ShotRows("map")) shows_position |= row.find("東") != std::string::npos;
  EXPECT_TRUE(shows_position);

  // Where the floor allows no locating magic the spell is spent and nothing is shown.
  Build();
  MakeSpell(kMagicSpell, kLocate, 3, 0, 0);
  LocatingRule(2);
  Outside(kMagicSpell, 1, 0);
  // The detail stays 0 instead of taking the spell's 3.
  EXPECT_EQ(control(ca::kMapSpellDetail), 0);
}

}  // namespace
}  // namespace tavro::test
