// The item of a member's order: the list and its boxes, keys and clicks, the refusals, and the
// item's spell handed on as the order.
#include <gtest/gtest.h>

#include "../battle_fixture.hpp"
#include "battle/orders/orders.hpp"
#include "scenario/items.hpp"
#include "scenario/spells.hpp"

namespace tavro::test {
namespace {

namespace mc = member_command;

class ItemOrderTest : public BattleTest {
 protected:
  // The member at position 1 with `count` items 51, 52, ... in his slots, each casting spell
  // 1 (an existing record) and usable while carried (type 6).
  void Begin(const std::string& script, int slots, int count) {
    BattleTest::Begin(script);
    tables().settings.Set(setting::kItemSlots, slots);
    // Spell 1 is made usable, with effect 13 and a name, so that an item casting it can be handed
    // on as the member's spell order.
    tables().spells.Set(1, spell::kInUse, 1);
    tables().spells.Set(1, spell::kEffect, 13);
    tables().spell_names.At(1) = "SPELL1";
    for (int i = 0; i < count; ++i) {
      const int item = 51 + i;
      MakeItem(tables(), item, item_type::kCarried);
      tables().items.Set(item, item::kSpellOnUse, 1);
      tables().item_names.At(item, 0) = "ITEM" + std::to_string(item);
      tables().item_names.At(item, 1) = "UNK" + std::to_string(item);
      // Item 51+i goes into slot i+1 of the first character, so the item in list slot n is 50+n.
      run_->GiveItem(0, i + 1, item, slot_code::kCarried);
    }
    values().order_position = 1;
    // The command starts as the item order; going back to the menu leaves it so, a chosen slot
    // replaces it.
    rows().At(0, battle_field::kCommand) = mc::kItem;
  }
  // The stored command is ten times the chosen slot plus 4: slot 10 gives 104, slot 9 gives 94,
  // slot 1 gives 14.
  int Command() { return ToInteger(rows().At(0, battle_field::kCommand)); }
};

// Ten items in two columns of five; a key takes one digit, so the tenth only by a click.
TEST_F(ItemOrderTest, TenItemsAndTheTenthByClick) {
  // Rows lie 30 apart from y 140 and the second column starts at x 283, so (300, 254) is the fifth
  // row of the second column: slot 10.
  Begin("{Click 300 254}", 10, 10);
  EXPECT_EQ(ChooseBattleItem(battle()), BattleStep::kCommitSpellOrder);
  EXPECT_EQ(Command(), 104);
  EXPECT_EQ(values().chosen_spell, 1);
  EXPECT_TRUE(transcript.Drew(128, 140, 13, " 1"));
  EXPECT_TRUE(transcript.Drew(152, 140, 13, "ITEM51"));
  EXPECT_TRUE(transcript.Drew(128, 260, 13, " 5"));
  EXPECT_TRUE(transcript.Drew(283, 140, 13, " 6"));
  EXPECT_TRUE(transcript.Drew(283, 260, 13, " 10"));
  EXPECT_TRUE(transcript.Drew(307, 260, 13, "ITEM60"));
  EXPECT_TRUE(transcript.Wrote(6, 19, 7, "どのアイテムを使いますか ?"));
  EXPECT_TRUE(transcript.Wrote(6, 50, 6, "0   戻る"));
  Begin("9", 10, 10);
  EXPECT_EQ(ChooseBattleItem(battle()), BattleStep::kCommitSpellOrder);
  EXPECT_EQ(Command(), 94);
}

TEST_F(ItemOrderTest, KeysAndClicksBeyondTheItemsAreIgnored) {
  // With four items in six slots, keys 5 and 6 and these four clicks choose nothing; the wait goes
  // on until key 4 reads the last of the script.
  Begin("56{Click 200 260}{Click 300 140}{Click 450 150}{Click 144 140}4", 6, 4);
  EXPECT_EQ(ChooseBattleItem(battle()), BattleStep::kCommitSpellOrder);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_EQ(Command(), 44);
}

TEST_F(ItemOrderTest, BackToTheMenu) {
  for (const char* script : {"0", "O", "o", "{Click 417 104}", "{Click 476 128}"}) {
    Begin(script, 8, 2);
    // Going back blanks the eight columns between A and J, where the member's order word stands,
    // and keeps the item order.
    PrintAt(screen(), 69, 16, "ABCDEFGHIJ");
    EXPECT_EQ(ChooseBattleItem(battle()), BattleStep::kShowOrderMenu) << script;
    EXPECT_EQ(Columns(screen(), 16, 69, 10), "A        J") << script;
    EXPECT_EQ(Command(), mc::kItem) << script;
  }
}

// Each case offers item 51 in slot 1 as changed, then item 52 (usable) after the refusal.
TEST_F(ItemOrderTest, Refusals) {
  struct Case {
    const char* what;
    int type, held, carry_bit, spell;
    bool refused, message;
  };
  const Case cases[] = {
      {"no spell", item_type::kCarried, 0, 0, 0, true, false},
      {"carried weapon, works only equipped", item_type::kWeapon, 0, 0, 1, true, true},
      {"no spell and not equipped: silent", item_type::kWeapon, 0, 0, 0, true, false},
      {"equipped weapon", item_type::kWeapon, 1, 0, 1, false, false},
      {"cursed weapon", item_type::kWeapon, 2, 0, 1, false, false},
      {"carried weapon, works carried", item_type::kWeapon, 0, 1, 1, false, false},
      {"empty spell record", item_type::kCarried, 0, 0, 2, true, false},
      {"spell beyond the schools", item_type::kCarried, 0, 0, 85, true, false},
  };
  for (const Case& c : cases) {
    // Key 1 offers the changed item 51; only after a refusal is the list shown again, and key 2
    // then takes item 52.
    Begin("12", 8, 2);
    MakeItem(tables(), 51, c.type);
    tables().items.Set(51, item::kSpellOnUse, c.spell);
    tables().items.Set(51, item::kCarryEffects, c.carry_bit);
    // Held codes 0, 1 and 2 stand for carried, equipped and cursed, as the case names give.
    run_->GiveItem(0, 1, 51, c.held);
    const std::int64_t before = run_->headless.clock().Now();
    EXPECT_EQ(ChooseBattleItem(battle()), BattleStep::kCommitSpellOrder) << c.what;
    EXPECT_EQ(Command(), c.refused ? 24 : 14) << c.what;
    EXPECT_EQ(transcript.Wrote(6, 19, 3, "装備していないと使えません"), c.message) << c.what;
    // A tick for each wait, and the refusal's pause.
    EXPECT_EQ(run_->headless.clock().Now() - before, (c.refused ? 2 : 1) + (c.message ? 20 : 0)) << c.what;
    // The prompt is written at each showing of the list, so twice after a refusal.
    EXPECT_EQ(std::count(transcript.lines().begin(), transcript.lines().end(), "6 19 7 どのアイテムを使いますか ?"),
              c.refused ? 2 : 1)
        << c.what;
  }
}

TEST_F(ItemOrderTest, UnidentifiedItemsShowTheirOtherName) {
  Begin("", 8, 2);
  // Slot 2 is rebuilt with its third argument false; the list then shows item 52 by its second
  // name, in the second row (y 170).
  tables().characters.Cell(0, character_field::ItemSlot(2).cell) = slot_code::Make(52, 0, false);
  // The empty script ends during the wait, so only the drawn list is checked.
  EXPECT_THROW(ChooseBattleItem(battle()), platform::HeadlessScriptEnd);
  EXPECT_TRUE(transcript.Drew(152, 170, 13, "UNK52"));
  Begin("", 8, 2);
  // With this setting at 1 the same slot shows the item's first name.
  tables().settings.Set(setting::kItemUnidentifiedOff, 1);
  tables().characters.Cell(0, character_field::ItemSlot(2).cell) = slot_code::Make(52, 0, false);
  EXPECT_THROW(ChooseBattleItem(battle()), platform::HeadlessScriptEnd);
  EXPECT_TRUE(transcript.Drew(152, 170, 13, "ITEM52"));
}

}  // namespace
}  // namespace tavro::test
