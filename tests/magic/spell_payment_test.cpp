// SPU: the price in charges or points, the forgetting and the level cost, and the payments
// that would have taken what the caster did not have.
#include "magic/spell_payment.hpp"

#include "spell_test.hpp"

namespace tavro::test {
namespace {

class SpellPaymentTest : public SpellTest {
 protected:
  std::int32_t& Purse(int element) { return tables().purse.At(1, element); }
  void Pay(int spell) {
    control(ca::kCurrentCharacter) = 1;
    control(ca::kSpellToPay) = static_cast<Number>(spell);
    SPU(game());
  }
};

TEST_F(SpellPaymentTest, ThePriceAndTheMemoryRule) {
  struct Case {
    int mode, spell, level, cost, memory;
    std::int32_t current, after;
    bool forgotten;
    int level_after;
  };
  // The caster is of level 6 and knows the spell.
  const Case cases[] = {
      {1, 5, 3, 0, 0, 321, 221, false, 6},
      {1, 5, 1, 0, 0, 321, 320, false, 6},
      {0, 5, 2, 0, 0, 321, 311, false, 6},    // any mode but 2 is charges
      {1, 5, 4, 0, 0, 321, 321, false, 6},    // no charge of level 4: nothing borrowed from 5
      {2, 5, 1, 12, 0, 40, 28, false, 6},
      {2, 5, 1, 0, 2, 40, 40, true, 6},       // a free spell still follows its memory rule
      {2, 5, 1, 12, 0, 5, 0, false, 6},       // never below 0
      {1, 5, 1, 0, 3, 1, 0, true, 5},         // forgotten and a level lower in one payment
      {1, 5, 1, 0, 1, 1, 0, false, 5},
  };
  for (const Case& c : cases) {
    Build();
    tables().settings.Set(setting::kSpellPayment, c.mode);
    MakeSpell(c.spell, 1, 1, 1, 1, "SP", c.level);
    tables().spells.Set(c.spell, spell::kCost, c.cost);
    tables().spells.Set(c.spell, spell::kMemory, c.memory);
    SetSpellKnown(tables().characters, 1, c.spell, true);
    tables().characters.Cell(1, 2) = 2006;
    Purse(purse::kHolyCurrent) = c.current;
    Purse(purse::kMagicCurrent) = 777;
    Pay(c.spell);
    const std::string label = std::to_string(c.mode) + " " + std::to_string(c.level) + " " +
                              std::to_string(c.memory) + " " + std::to_string(c.current);
    EXPECT_EQ(Purse(purse::kHolyCurrent), c.after) << label;
    EXPECT_EQ(Purse(purse::kMagicCurrent), 777) << "a first-school spell leaves the second";
    EXPECT_EQ(SpellKnown(tables().characters, 1, c.spell), !c.forgotten) << label;
    EXPECT_EQ(tables().characters.Cell(1, 2), 2000 + c.level_after) << label;
  }
}

TEST_F(SpellPaymentTest, ALevelOneCasterOfALevelCostingSpellIsLost) {
  Build();
  MakeSpell(45, 1, 1, 1, 1, "SP", 1);
  tables().spells.Set(45, spell::kMemory, 1);
  tables().characters.Set(1, character_field::kLevel, 1);
  Purse(purse::kExperience) = 5000;
  Purse(purse::kHolyCurrent) = 9;
  Purse(purse::kMagicCurrent) = 9;
  tables().settings.Set(setting::kSpellPayment, 1);
  Pay(45);
  EXPECT_EQ(Purse(purse::kMagicCurrent), 8);
  EXPECT_EQ(Purse(purse::kHolyCurrent), 9);
  EXPECT_EQ(Status(1), status::kLost);
  EXPECT_EQ(Purse(purse::kExperience), 0);
  EXPECT_EQ(tables().characters.Get(1, character_field::kLevel), 0);
}

}  // namespace
}  // namespace tavro::test
