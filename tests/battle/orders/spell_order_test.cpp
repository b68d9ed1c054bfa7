// The spell of a member's order: the points line, the grid's keys and clicks with their
// refusals, the cost warning, the order line and the way on to the target.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "battle/orders/orders.hpp"
#include "scenario/spells.hpp"

namespace tavro::test {
namespace {

namespace mc = member_command;

class SpellOrderTest : public BattleTest {
 protected:
  // One member with holy charges only (no school question), ordering his spell.
  void Begin(const std::string& script = "") {
    BattleTest::Begin(script);
    AddMember(2, 1);
    tables().settings.Set(setting::kSpellPayment, 1);
    tables().settings.Set(setting::kHolySpellTop, 3);
    tables().purse.At(0, purse::kHolyMaximum) = 321;
    tables().purse.At(0, purse::kHolyCurrent) = 321;
    values().order_position = 1;
    rows().At(0, battle_field::kCommand) = mc::kSpell;
    rows().At(0, battle_field::kTarget) = 99;
    MakeMonster(7, 3);
    PlaceGroup(0, 7, 3);
    NoGroupsFrom(1);
  }
  // Spell s of level 1 with an effect and scope; known to the member unless told.
  void MakeSpell(int s, int effect, int scope, bool known = true, int memory = 0) {
    auto& spells = tables().spells;
    spells.Set(s, spell::kInUse, 1);
    spells.Set(s, spell::kLearnRate, 50);
    spells.Set(s, spell::kLevel, 1);
    spells.Set(s, spell::kEffect, effect);
    spells.Set(s, spell::kParameter1, scope);
    spells.Set(s, spell::kMemory, memory);
    tables().spell_names.At(s) = "SPELL" + std::to_string(s);
    SetSpellKnown(tables().characters, 0, s, known);
    control(ca::kFirstSchoolSpells + SpellSchool(s)) += 1;
  }
  int Target() { return ToInteger(rows().At(0, battle_field::kTarget)); }
};

TEST_F(SpellOrderTest, ThePointsLineByPaymentMode) {
  struct Case {
    int mode;
    std::int32_t points;
    std::vector<std::tuple<int, int, std::string>> texts;  // column, colour, text on row 6
    const char* hint;
  };
  const Case cases[] = {
      {1, 321, {{63, 7, "1"}, {64, 7, "/"}, {65, 7, "2"}, {66, 7, "/"}, {67, 7, "3"}}, "緑字は呪文レベル"},
      {2, 321, {{65, 7, " 321 "}}, "緑字は必要ＭＰ"},
      // Points are a whole number of the purse, every digit shown, even where single
      // precision would round them.
      {2, 123456789, {{65, 7, " 123456789 "}}, "緑字は必要ＭＰ"},
      {0, 321, {{63, 7, "1"}, {65, 7, "2"}, {67, 7, "3"}}, "緑字は必要ＭＰ"},
  };
  for (const Case& c : cases) {
    Begin("0");
    tables().settings.Set(setting::kSpellPayment, c.mode);
    tables().purse.At(0, purse::kHolyCurrent) = c.points;
    MakeSpell(1, 1, 1);
    EXPECT_EQ(ChooseBattleSpell(battle()), BattleStep::kShowOrderMenu) << c.mode;
    EXPECT_TRUE(transcript.Wrote(6, 58, 4, "ＭＰ")) << c.mode;
    for (const auto& [column, colour, text] : c.texts) {
      EXPECT_TRUE(transcript.Wrote(6, column, colour, text)) << c.mode << " " << column;
    }
    EXPECT_FALSE(transcript.Wrote(6, 69, 7, "4")) << c.mode;
    EXPECT_TRUE(transcript.Wrote(6, 3, 7, "どの呪文を唱えますか ?")) << c.mode;
    EXPECT_TRUE(transcript.Wrote(6, 29, 6, c.hint)) << c.mode;
    EXPECT_TRUE(transcript.Wrote(6, 48, 6, "0  戻る")) << c.mode;
  }
}

// Places that SPK refuses, spells of no use in battle and inputs that name nothing leave the
// grid; the prompt is drawn again after each refusal.
TEST_F(SpellOrderTest, TheGridsRefusalsAndChoice) {
  Begin("x{Enter}{Click 300 120}2{Click 20 145}3" "{Click 20 130}");
  MakeSpell(1, 1, 1);                 // place 1: heal the caster
  MakeSpell(2, 1, 2, false);          // place 2: not known
  MakeSpell(3, 17, 0);                // place 3: identify a trap, outside battle only
  EXPECT_EQ(ChooseBattleSpell(battle()), BattleStep::kCommitSpellOrder);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_EQ(values().chosen_spell, 1);
  EXPECT_EQ(std::count(transcript.lines().begin(), transcript.lines().end(), "6 3 7 どの呪文を唱えますか ?"), 5);
}

TEST_F(SpellOrderTest, BackFromTheGrid) {
  for (const char* script : {"0", "{Click 396 106}", "{Click 452 124}"}) {
    Begin(std::string("o") + script);  // "o" is place 24, no spell there
    MakeSpell(1, 1, 1);
    PrintAt(screen(), 69, 16, "ABCDEFGHIJ");
    EXPECT_EQ(ChooseBattleSpell(battle()), BattleStep::kShowOrderMenu) << script;
    EXPECT_TRUE(input().ScriptUsedUp()) << script;
    EXPECT_EQ(Columns(screen(), 16, 69, 10), "A        J") << script;
  }
}

// First-school light (16) needs no target; the second school's 16 is refused.
TEST_F(SpellOrderTest, SpecialMovementIsRefusedInBattle) {
  Begin("11");
  tables().purse.At(0, purse::kHolyMaximum) = 0;
  tables().purse.At(0, purse::kMagicMaximum) = 1;
  tables().purse.At(0, purse::kMagicCurrent) = 1;
  MakeSpell(41, 16, 0);
  EXPECT_THROW(ChooseBattleSpell(battle()), platform::HeadlessScriptEnd);
  Begin("1");
  MakeSpell(1, 16, 0);
  EXPECT_EQ(ChooseBattleSpell(battle()), BattleStep::kCommitSpellOrder);
  EXPECT_EQ(CommitSpellOrder(battle()), BattleStep::kEndMemberOrder);
}

// The routing by school, effect and scope; "self" puts the member's own record in field 1.
TEST_F(SpellOrderTest, TheOrderGoesOnByEffectAndScope) {
  struct Case {
    int spell, effect, scope;
    BattleStep next;
    bool self;
  };
  constexpr BattleStep kNone = BattleStep::kEndMemberOrder;
  constexpr BattleStep kMember = BattleStep::kChooseTargetMember;
  constexpr BattleStep kGroup = BattleStep::kChooseTargetGroup;
  const Case cases[] = {
      {1, 5, 1, kNone, true},    {1, 5, 3, kNone, false},  {1, 5, 2, kMember, false},
      {1, 6, 1, kGroup, false},  {1, 12, 2, kGroup, false}, {1, 12, 3, kNone, false},
      {1, 13, 1, kNone, false},  {1, 15, 2, kNone, false},  {1, 17, 2, kNone, false},
      {41, 9, 1, kGroup, false}, {41, 1, 2, kGroup, false}, {41, 9, 3, kNone, false},
      {41, 10, 1, kNone, true},  {41, 13, 2, kMember, false}, {41, 13, 3, kNone, false},
      {41, 14, 2, kNone, false}, {41, 15, 1, kNone, false}, {41, 18, 2, kNone, false},
  };
  for (const Case& c : cases) {
    Begin();
    AddMember(1, 5);  // the member's record is 5
    MakeSpell(c.spell, c.effect, c.scope);
    values().chosen_spell = c.spell;
    const std::string what = std::to_string(c.spell) + " " + std::to_string(c.effect) + " " + std::to_string(c.scope);
    EXPECT_EQ(CommitSpellOrder(battle()), c.next) << what;
    EXPECT_EQ(Target(), c.self ? 5 : 99) << what;
    EXPECT_EQ(rows().At(0, battle_field::kSpell), c.spell) << what;
    EXPECT_TRUE(transcript.Wrote(16, 69, 6, "SPELL" + std::to_string(c.spell))) << what;
  }
}

// The order line shows ten bytes of the name, never half a double-byte character.
TEST_F(SpellOrderTest, TheOrderLineCutsTheNameAtTenBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {"ABCDEFGHIJKL", "ABCDEFGHIJ"}, {"ABCDEFGHIあ", "ABCDEFGHI"}, {"あいうえおか", "あいうえお"}};
  for (const auto& [name, shown] : cases) {
    Begin();
    MakeSpell(1, 13, 0);
    tables().spell_names.At(1) = name;
    values().chosen_spell = 1;
    CommitSpellOrder(battle());
    EXPECT_TRUE(transcript.Wrote(16, 69, 6, shown)) << name;
  }
}

// The warning of a level-costing or forgotten spell, its answers by key and click; an item
// order never warns.
TEST_F(SpellOrderTest, TheCostWarning) {
  struct Case {
    int memory;
    std::string script;
    bool yes;
  };
  const Case cases[] = {
      {1, "Y", true},  {1, "y", true},  {1, "{Enter}", true}, {1, "+", true},  {1, "5", true},
      {1, "N", false}, {1, "n", false}, {1, "-", false},      {1, "0", false},
      {2, "x{Click 179 200}{Click 300 189}{Click 314 246}", true},
      {3, "{Click 451 200}{Click 315 190}", false},
  };
  for (const Case& c : cases) {
    Begin(c.script);
    MakeSpell(1, 13, 0, true, c.memory);
    values().chosen_spell = 1;
    EXPECT_EQ(CommitSpellOrder(battle()), c.yes ? BattleStep::kEndMemberOrder : BattleStep::kChooseBattleSpell)
        << c.script;
    EXPECT_TRUE(input().ScriptUsedUp()) << c.script;
    const std::string message = c.memory == 2 ? "呪文を忘れてもよろしいですか ?" : "レベルが下がってもよろしいですか ?";
    EXPECT_TRUE(transcript.Wrote(8, 27, 7, message)) << c.script;
    EXPECT_TRUE(transcript.HasLine("@ 190 200 2 2 13 ＹＥＳ")) << c.script;
    EXPECT_TRUE(transcript.HasLine("@ 360 200 2 2 13 ＮＯ")) << c.script;
    EXPECT_EQ(rows().At(0, battle_field::kSpell), c.yes ? 1 : 0) << c.script;
  }
  Begin();
  MakeSpell(1, 13, 0, true, 3);
  rows().At(0, battle_field::kCommand) = 24;
  values().chosen_spell = 1;
  EXPECT_EQ(CommitSpellOrder(battle()), BattleStep::kEndMemberOrder);
  EXPECT_FALSE(transcript.WroteAnywhere("よろしいですか"));
}

}  // namespace
}  // namespace tavro::test
