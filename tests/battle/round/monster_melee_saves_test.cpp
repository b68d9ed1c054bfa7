// The saves against a monster's poison, paralysis and petrification: the roll r x K x 3 is
// two products in single precision, and a saving value on the whole number it lands near
// decides whether the condition lands.
#include <gtest/gtest.h>

#include "round_fixture.hpp"

namespace tavro::test {
namespace {

class MonsterMeleeSaveTest : public RoundTest {
 protected:
  // Monster 7 (level 1) at group 0 strikes member 1 (record 0, 10 hit points) with one attack
  // of 1; armour affects the hit chance only; reference ability 10, so K = 25.
  void Begin() {
    RoundTest::Begin();
    state().terms[term::kPetrified] = "石化";
    PlaceGroup(0, 7, 1, 20);
    NoGroupsFrom(1);
    tables().monsters.Set(7, monster::kLevel, 1);
    Attack(7, 1, 0, 0, 1);
    Order(1, member_command::kFight, 0);
    tables().settings.Cell(38) = 1;
  }
  // The saving value 2 x ability 1 + ability 6.
  void Save(int ability1, int ability6) {
    rows().At(0, battle_field::kAbilities + 1) = static_cast<Number>(ability1);
    rows().At(0, battle_field::kAbilities + 6) = static_cast<Number>(ability6);
  }
};

TEST_F(MonsterMeleeSaveTest, TheConditionRollIsTwoProducts) {
  struct Case {
    MonsterField attack;
    int ability1, ability6;  // the save 2 x ability 1 + ability 6
    int k;                   // the condition's draw, k / 2^24
    int status;              // the member's StatusCode after the blow
  };
  const Case cases[] = {
      // r x 25 x 3 is 13 exactly; r x 75 would be 13.000001 and land.
      {monster::kPoisonAttack, 4, 5, 2908051, status::kWell},
      // r x 25 x 3 is 45.0000038; r x 75 would be 45 and not land.
      {monster::kParalyzeAttack, 20, 5, 10066330, status::Paralyse(status::kWell)},
      // r x 25 x 3 is 50.0000038 against a save of 50; r x 75 would be 50.
      {monster::kPetrifyAttack, 20, 10, 11184811, status::Petrify(status::kWell)},
      // r x 25 x 3 is 74 exactly; r x 75 would be 74.0000076.
      {monster::kPetrifyAttack, 30, 14, 16553521, status::kWell},
      // Away from a whole number both ways agree: 37.5 beats 37 and not 38.
      {monster::kPoisonAttack, 16, 5, 8388608, status::Poison(status::kWell)},
      {monster::kPoisonAttack, 16, 6, 8388608, status::kWell},
  };
  for (const Case& c : cases) {
    Begin();
    tables().monsters.Set(7, c.attack, 1);
    Save(c.ability1, c.ability6);
    // The hit roll 1, the critical's two draws, the drain's, then the three conditions' in
    // turn; each condition draws whether or not the monster has it.
    const Number r = c.k * 0x1p-24f;
    random().ReplaceScript({0.001f, 0.5f, 0.5f, 0.5f, r, r, r}, 0.5f);
    MonsterMelee(battle(), 0, 0, 1);
    EXPECT_EQ(Status(0), c.status) << c.k << " " << 2 * c.ability1 + c.ability6;
    EXPECT_EQ(Hp(0), 9);
  }
}

}  // namespace
}  // namespace tavro::test
