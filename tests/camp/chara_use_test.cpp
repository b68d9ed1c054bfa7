// Using an item: the equipping rule, the places its spell may be used, the special power on
// its user, and the break roll with scripted draws.
#include "chara_fixture.hpp"

namespace tavro::test {
namespace {

// kHealsInFull goes into field 4 of spell 1. kReturnToTown is the effect code the refusal case
// expects to be turned down in town.
constexpr int kHealsInFull = 99;
constexpr int kReturnToTown = 14;

class CharaUseTest : public CharaTest {
 protected:
  // Member 1 (record 0, hurt: 4 of 10) carries item 2 in slot 1; item 3 is what it breaks into.
  void Build(const std::string& script, int type, int held) {
    Start(script);
    Party(2);
    Item(2, type);
    Item(3, item_type::kCarried);
    Spell(1, 0, 1, 1, 1, kHealsInFull);  // heals its caster in full
    tables().items.Set(2, item::kAfterBreakItem, 3);
    Slot(0, 1, slot_code::Make(2, held, true));
    tables().characters.Set(0, character_field::kHitPoints, 4);
  }
  // Item cell 11 packs the spell and the break chance as spell + 100 × chance. For example, spell
  // 1 with chance 100 gives 10001, and spell 0 leaves the item with no spell.
  void ItemSpell(int spell, int chance) { tables().items.Cell(2, 11) = static_cast<Number>(spell + 100 * chance); }
};

TEST_F(CharaUseTest, TheSpellWorksWhereItMayAndTheItemMayBreak) {
  struct Case {
    const char* what;
    int type, held, carry_bits, spell_effect, chance;
    float draw;
    int hp;
    Number slot;
  };
  using namespace item_type;
  // Slot codes here read as 10000 for identified, plus 1000 × held, plus the item number. So 10002
  // is item 2 kept, 10003 is the after-break item 3, and 12002 is item 2 still held as cursed.
  // Chance 0 keeps the item even with a draw of 0.01, and chance 100 breaks it even with 0.99.
  const Case cases[] = {
      {"a carried item needs no equipping; chance 0 never breaks", kCarried, 0, 0, 1, 0, 0.01f, 10, 10002},
      {"chance 100 always breaks into the after-break item", kCarried, 0, 0, 1, 100, 0.99f, 10, 10003},
      {"a cursed item counts as equipped", kArmour, 2, 0, 1, 0, 0.5f, 10, 12002},
      {"an unequipped armour works when its carry bit says so", kArmour, 0, 1, 1, 0, 0.5f, 10, 10002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build("51" "0", c.type, c.held);
    // Item cell 26 holds the carry bits. Bit 1 lets an unequipped armour be used.
    tables().items.Cell(2, 26) = static_cast<Number>(c.carry_bits);
    ItemSpell(1, c.chance);
    Draws({c.draw});
    OpenOn(1);
    EXPECT_TRUE(Done());
    // The break roll takes its draw in every case, even at chance 0 and 100.
    EXPECT_EQ(g->headless.random().ScriptedLeft(), 0u);
    EXPECT_EQ(g->HitPoints(0), c.hp);
    EXPECT_EQ(SlotOf(0, 1), c.slot);
    EXPECT_EQ(control(ca::kCurrentCharacter), 0);
  }
}

TEST_F(CharaUseTest, RefusalsAskAgain) {
  struct Case {
    const char* what;
    int type, effect, spell_on_item;
    bool message, labyrinth;
  };
  using namespace item_type;
  // Only the unequipped armour writes a message; the other refusals go straight back to the item
  // prompt. Effect 25 is refused even with the party in the labyrinth.
  const Case cases[] = {
      {"an unequipped armour without its carry bit", kArmour, 1, 1, true, false},
      {"an item without a spell", kCarried, 1, 0, false, false},
      {"the return to town is refused in town", kCarried, kReturnToTown, 1, false, false},
      {"an effect outside the table, in the labyrinth", kCarried, 25, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // After the refusal the item prompt is asked again, so one "0" leaves that prompt and the
    // other leaves the menu.
    Build("51" "0" "0", c.type, 0);
    Spell(1, 0, 1, c.effect, 1, kHealsInFull);
    ItemSpell(c.spell_on_item, 100);
    if (c.labyrinth) tables().party.Set(party_field::kFloorFacing, 100);
    OpenOn(1);
    EXPECT_TRUE(Done());
    EXPECT_EQ(g->HitPoints(0), 4);
    EXPECT_EQ(SlotOf(0, 1), slot_code::Make(2, 0, true));
    EXPECT_EQ(t.Wrote(11, 10, 3, "このアイテムは装備していないと使えません"), c.message);
    EXPECT_TRUE(t.Wrote(11, 21, 7, "どのアイテムを使いますか ?"));
  }
}

TEST_F(CharaUseTest, APowerWorksItsMiracleWithoutASpellCost) {
  // Miracle 4 heals everyone; the break chance is 0.
  Build("61" "0", item_type::kCarried, 0);
  // Item cell 12 holds the special power. A value of 4, below 100, is miracle 4 with break chance
  // 0.
  tables().items.Cell(2, 12) = 4;
  tables().characters.Set(1, character_field::kHitPoints, 2);
  Draws({0.5f});
  OpenOn(1);
  EXPECT_TRUE(Done());
  EXPECT_EQ(g->HitPoints(0), 10);
  EXPECT_EQ(g->HitPoints(1), 10);
  EXPECT_EQ(SlotOf(0, 1), 10002);
}

TEST_F(CharaUseTest, APowerOutsideTheMiraclesDoesNothingButTheBreakRollStillRuns) {
  Build("61" "0", item_type::kCarried, 0);
  // Power 45 with break chance 100: the power does nothing, yet the 0.5 draw still breaks item 2
  // into item 3, and the spell outcome stays 0.
  tables().items.Cell(2, 12) = 45 + 100 * 100;
  control(ca::kSpellOutcome) = 0;
  Draws({0.5f});
  OpenOn(1);
  EXPECT_TRUE(Done());
  EXPECT_EQ(SlotOf(0, 1), 10003);
  EXPECT_EQ(control(ca::kSpellOutcome), 0);
}

}  // namespace
}  // namespace tavro::test
