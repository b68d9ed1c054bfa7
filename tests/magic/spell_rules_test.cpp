// The rules the spell effects share: a member's resistance from items and its own share, the
// two level margins, and the kill credit's count that never goes below 0.
#include "magic/spell_rules.hpp"

#include "spell_test.hpp"

namespace tavro::test {
namespace {

constexpr int kSword = 90;
constexpr int kRing = 91;

class SpellRulesTest : public SpellTest {
 protected:
  Cast MemberCast(int caster) {
    Cast cast;
    cast.spell = kSpell;
    cast.caster = caster;
    return cast;
  }
  Cast MonsterCast(int group) {
    Cast cast;
    cast.spell = kSpell;
    cast.by_member = false;
    cast.group = group;
    return cast;
  }
};

TEST_F(SpellRulesTest, AMembersResistanceCountsItsItemsAndItsOwnShare) {
  struct Case {
    std::string name;
    int type, held;
    bool needs_equipping, blocks;
    int stored;  // the item's stored resistance value
    int status;
    int expected;
  };
  // The member's own share (BattleMembers field 19) is 7.
  const Case cases[] = {
      {"stored 0 means 50 %", item_type::kCarried, 0, false, false, 0, status::kWell, 57},
      {"stored 60 means 10 %", item_type::kCarried, 0, false, false, 60, 1001, 17},
      {"asleep: items only", item_type::kCarried, 0, false, false, 60, 11, 10},
      {"a sword in the pack, needing its hand", item_type::kWeapon, 0, true, false, 60, status::kWell, 7},
      {"a sword in the pack", item_type::kWeapon, 0, false, false, 60, status::kWell, 17},
      {"a sword in hand", item_type::kWeapon, 1, true, false, 60, status::kWell, 17},
      {"blocks the spell, carried", item_type::kCarried, 0, false, true, 60, status::kWell, 20007},
      {"blocks, but needs its hand", item_type::kWeapon, 0, true, true, 60, status::kWell, 7},
  };
  for (const Case& c : cases) {
    Build();
    MakeItem(tables(), kSword, c.type);
    auto& items = tables().items;
    items.Set(kSword, item::kSpellResistance, 1);
    items.Cell(kSword, 17) = static_cast<Number>(c.stored * 100);
    items.Set(kSword, item::kCarryEffects, c.needs_equipping ? 4 : 0);
    if (c.blocks) SetItemSpellBlock(tables(), kSword, kSpell);
    run().GiveItem(2, 3, kSword, c.held);
    // A second item with no resistance flag adds nothing.
    MakeItem(tables(), kRing, item_type::kAccessory);
    items.Cell(kRing, 17) = 9900;
    run().GiveItem(2, 1, kRing, 1);
    SetStatus(2, c.status);
    Row(3, battle_field::kSpellResistance) = 7;
    EXPECT_EQ(SumMemberSpellResistance(game(), MemberCast(0), 3, 2), c.expected) << c.name;
  }
}

TEST_F(SpellRulesTest, LevelMarginsNeverFallBelowZero) {
  Build();
  tables().monsters.Set(5, monster::kLevel, 3);
  tables().characters.Set(1, character_field::kLevel, 7);
  EXPECT_EQ(ComputeMonsterLevelMargin(game(), MemberCast(1), 0), 0);
  tables().characters.Set(1, character_field::kLevel, 2);
  EXPECT_EQ(ComputeMonsterLevelMargin(game(), MemberCast(1), 0), 4);

  // A member of level 5 with ability 0 of 14 against a level-4 kind: 3 x 6 + 8 = 26; the floor
  // flag stored above the ability changes nothing.
  tables().monsters.Set(7, monster::kLevel, 4);
  tables().characters.Set(2, character_field::kLevel, 5);
  tables().characters.Cell(2, 10) = 11410;
  EXPECT_EQ(ComputeMemberLevelMargin(game(), MonsterCast(1), 2), 26);
  tables().characters.Set(2, character_field::kLevel, 1);
  EXPECT_EQ(ComputeMemberLevelMargin(game(), MonsterCast(1), 2), 2);
  tables().characters.Cell(2, 10) = 11010;
  EXPECT_EQ(ComputeMemberLevelMargin(game(), MonsterCast(1), 2), 0);
}

TEST_F(SpellRulesTest, AKillCreditStopsTheCountAtZero) {
  Build();
  tables().monsters.Set(7, monster::kExperience, 12);
  game().state.group_counts.Cell(1) = 1;
  CreditMonsterKill(game(), 1, 3);
  CreditMonsterKill(game(), 1, 3);
  EXPECT_EQ(game().state.group_counts.Cell(1), 0);
  EXPECT_EQ(game().state.group_kills.Cell(1), 702);
  EXPECT_EQ(game().state.exp_pool[exp_pool::kBattleWinnings], 24);
  EXPECT_EQ(tables().characters.Get(3, character_field::kKills), 2);
}

}  // namespace
}  // namespace tavro::test
