// The target of an order: the member boxes and their choice, the group boxes with the reach
// of a fight, and the cursor that spreads single-target orders over a group.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "battle/orders/orders.hpp"
#include "scenario/items.hpp"
#include "scenario/spells.hpp"

namespace tavro::test {
namespace {

namespace mc = member_command;

constexpr int kLongWeapon = 40;
constexpr int kShortWeapon = 41;

class TargetChoiceTest : public BattleTest {
 protected:
  // A party of `size`; three groups (2, 3 and 4 monsters), the weapon-range rule off.
  void Begin(const std::string& script, int size = 3) {
    BattleTest::Begin(script);
    for (int p = 2; p <= size; ++p) AddMember(p, p - 1);
    for (int k = 7; k <= 9; ++k) MakeMonster(k, 3);
    PlaceGroup(0, 7, 2);
    PlaceGroup(1, 8, 3);
    PlaceGroup(2, 9, 4);
    NoGroupsFrom(3);
    MakeItem(tables(), kLongWeapon, item_type::kWeapon);
    tables().items.Set(kLongWeapon, item::kFarReach, 1);
    MakeItem(tables(), kShortWeapon, item_type::kWeapon);
  }
  void Order(int position, int command, int spell = 0) {
    values().order_position = position;
    rows().At(position - 1, battle_field::kCommand) = static_cast<Number>(command);
    rows().At(position - 1, battle_field::kSpell) = static_cast<Number>(spell);
  }
  int Target(int position) { return ToInteger(rows().At(position - 1, battle_field::kTarget)); }
  // A spell of the second school's one-monster (scope 1) or group (scope 2) effect.
  void MakeSpell(int spell, int scope) {
    tables().spells.Set(spell, spell::kInUse, 1);
    tables().spells.Set(spell, spell::kEffect, 1);
    tables().spells.Set(spell, spell::kParameter1, scope);
  }
};

TEST_F(TargetChoiceTest, TheMemberBoxesOfAPartyOfFive) {
  Begin("0{Enter}6{Click 200 150}{Click 352 144}", 5);
  tables().characters.Set(1, character_field::kStatus, status::kWell + 1000);
  rows().At(2, battle_field::kStepHitPoints) = -1;
  rows().At(3, battle_field::kStepHitPoints) = 2;
  Order(1, mc::kSpell, 1);
  EXPECT_EQ(ChooseTargetMember(battle()), BattleStep::kEndMemberOrder);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_TRUE(transcript.Wrote(6, 21, 7, "呪文の対象はだれにしますか ?"));
  EXPECT_TRUE(transcript.Drew(48, 150, 13, " 1  NAME0"));
  EXPECT_TRUE(transcript.Drew(48, 180, 13, " 2  NAME1"));
  EXPECT_TRUE(transcript.Drew(328, 150, 13, " 5  NAME4"));
  // Poisoned, or losing hit points to the items: "-"; gaining them: a blank.
  EXPECT_TRUE(transcript.Drew(200, 150, 13, " "));
  EXPECT_TRUE(transcript.Drew(200, 180, 13, "-"));
  EXPECT_TRUE(transcript.Drew(200, 210, 13, "-"));
  EXPECT_TRUE(transcript.Drew(200, 240, 13, " "));
  EXPECT_TRUE(transcript.Drew(208, 150, 13, " 10  /"));
  EXPECT_TRUE(transcript.Drew(256, 150, 13, " 10"));
  EXPECT_TRUE(transcript.Wrote(16, 77, 7, " 5"));
  EXPECT_EQ(Target(1), 4);  // the record of position 5
  EXPECT_EQ(screen().DrawingColourAt(352, 144), 0);
}

TEST_F(TargetChoiceTest, MemberKeysOfAPartyOfEight) {
  Begin("09{Enter}8", 8);
  Order(1, mc::kSpell, 1);
  EXPECT_EQ(ChooseTargetMember(battle()), BattleStep::kEndMemberOrder);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_EQ(Target(1), 7);
}

// Keys and clicks that name a group within reach; the others are passed over.
TEST_F(TargetChoiceTest, GroupsByKeyAndClick) {
  struct Case {
    std::string script;
    int group;
  };
  const Case cases[] = {
      {"{Enter}", 1},
      {"04x3", 3},
      {"{Click 183 150}{Click 331 150}{Click 200 170}{Click 184 175}", 2},
      {"{Click 330 238}", 3},
      {"{Click 300 260}2", 2},  // group 4's band, but no group 4
  };
  for (const Case& c : cases) {
    Begin(c.script);
    Order(2, mc::kFight);
    EXPECT_EQ(ChooseTargetGroup(battle()), BattleStep::kEndMemberOrder) << c.script;
    EXPECT_TRUE(input().ScriptUsedUp()) << c.script;
    EXPECT_EQ(Target(2), (c.group - 1) * 10) << c.script;
    EXPECT_TRUE(transcript.Wrote(17, 77, 7, " " + std::to_string(c.group))) << c.script;
    EXPECT_TRUE(transcript.Wrote(6, 19, 7, "どのモンスターグループを攻撃しますか ?")) << c.script;
    EXPECT_TRUE(transcript.Wrote(8, 21, 6, "1  MON7")) << c.script;
    EXPECT_TRUE(transcript.Wrote(12, 21, 6, "3  MON9")) << c.script;
  }
}

// The weapon-range rule limits a fight from behind the front rows or with a short weapon to
// the first groups; with one group reachable nothing is asked.
TEST_F(TargetChoiceTest, TheReachOfAFight) {
  struct Case {
    const char* what;
    int range_rule, reach, position, weapon, command;
    std::string script;
    int group;
    bool asked;
  };
  const Case cases[] = {
      {"short weapon in front, reach 2: 3 refused", 1, 2, 1, kShortWeapon, mc::kFight, "3{Click 200 220}2", 2, true},
      {"reach 1", 1, 1, 1, kShortWeapon, mc::kFight, "", 1, false},
      {"reach 0", 1, 0, 1, kShortWeapon, mc::kFight, "", 1, false},
      {"long weapon in front", 1, 1, 1, kLongWeapon, mc::kFight, "3", 3, true},
      {"long weapon behind the front", 1, 1, 2, kLongWeapon, mc::kFight, "", 1, false},
      {"rule off", 0, 1, 2, kShortWeapon, mc::kFight, "3", 3, true},
      {"dispel is never limited", 1, 1, 2, kShortWeapon, mc::kDispel, "3", 3, true},
  };
  for (const Case& c : cases) {
    Begin(c.script);
    tables().settings.Set(setting::kFrontRow, 1);
    tables().settings.Set(setting::kWeaponRange, c.range_rule);
    tables().settings.Set(setting::kShortRangeReach, c.reach);
    rows().At(c.position - 1, battle_field::kWeapon) = static_cast<Number>(c.weapon);
    Order(c.position, c.command);
    EXPECT_EQ(ChooseTargetGroup(battle()), BattleStep::kEndMemberOrder) << c.what;
    EXPECT_TRUE(input().ScriptUsedUp()) << c.what;
    EXPECT_EQ(Target(c.position) / 10 + 1, c.group) << c.what;
    EXPECT_EQ(transcript.WroteAnywhere("グループを"), c.asked) << c.what;
    // Every present group is boxed, also one out of reach.
    EXPECT_EQ(transcript.Wrote(12, 21, 6, "3  MON9"), c.asked) << c.what;
  }
  Begin("");
  Order(1, mc::kDispel);
  state().monster_group_kinds.Cell(1) = kNoGroup;
  EXPECT_EQ(ChooseTargetGroup(battle()), BattleStep::kEndMemberOrder);
  EXPECT_FALSE(transcript.WroteAnywhere("グループを"));
  EXPECT_EQ(Columns(screen(), 16, 77, 2), "  ");
}

// Fights and one-monster spells move the group's cursor on, wrapping at its count; dispels and
// group spells name the current monster and leave the cursor.
TEST_F(TargetChoiceTest, TheCursorSpreadsTheOrdersOverTheGroup) {
  Begin("1111111");
  MakeSpell(41, 1);
  MakeSpell(42, 2);
  const std::vector<std::pair<int, int>> orders = {
      {mc::kFight, 0}, {mc::kFight, 0}, {mc::kFight, 0}, {mc::kSpell, 42},
      {mc::kDispel, 0}, {14, 41}, {mc::kFight, 0}};
  std::vector<int> targets;
  for (const auto& [command, spell] : orders) {
    Order(1, command, spell);
    ChooseTargetGroup(battle());
    targets.push_back(Target(1));
  }
  EXPECT_EQ(targets, (std::vector<int>{0, 1, 0, 1, 1, 1, 0}));
  EXPECT_EQ(values().group_target_cursor[0], 1);
  EXPECT_EQ(values().group_target_cursor[1], 0);
}

TEST_F(TargetChoiceTest, TheDispelPrompt) {
  Begin("2");
  Order(1, mc::kDispel);
  ChooseTargetGroup(battle());
  EXPECT_TRUE(transcript.Wrote(6, 19, 7, "どのモンスターグループを解呪しますか ?"));
  EXPECT_EQ(Target(1), 10);
  EXPECT_EQ(values().group_target_cursor[1], 0);
}

}  // namespace
}  // namespace tavro::test
