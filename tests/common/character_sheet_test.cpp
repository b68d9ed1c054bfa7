// LOOK: the character sheet's texts and positions for members and for characters apart.
#include "common/character_sheet.hpp"

#include "procedure_test.hpp"

namespace tavro {
namespace {

using test::MakeItem;
using test::ProcedureTest;

// StartSheet fills the tables by hand and returns the started game; each test calls it again for a
// fresh state before LOOK.
class CharacterSheetTest : public ProcedureTest {
 protected:
  // A party of two in the labyrinth; record 4 at position 2 is a samurai-like class with both
  // spell schools, level 3.
  Game& StartSheet() {
    Game& game = Start();
    auto& t = game.state.tables;
    // The settings cells are written by element number; later tests change some of them to hide
    // parts of the sheet.
    for (auto [element, value] : std::initializer_list<std::pair<int, Number>>{
             {72, 1}, {3, 1}, {2, 0}, {34, 1}, {39, 1}, {44, 7}, {45, 9}, {58, 15}}) {
      t.settings.Cell(element) = value;
    }
    run_->AddMember(1, 1);
    // Record 4 joins at position 2 with 25 of 30 hit points, which row 2 shows, and status 1101,
    // whose names row 0 shows.
    run_->AddMember(2, 4, 25, 30, 1101);
    // Floor-facing 305 puts the party in the labyrinth; the town text appears in the cases with 2.
    t.party.Set(party_field::kFloorFacing, 305);
    t.characters.Set(4, character_field::kClass, 10);
    t.classes.Cell(10, 0) = 11101;
    t.classes.Cell(10, 12) = 1000;
    t.class_exp_factor[10] = 2;
    t.class_names.At(10) = "侍";
    t.characters.Set(4, character_field::kAlignment, 2);
    t.characters.Set(4, character_field::kRace, 1);
    t.race_names.At(1) = "エルフ";
    t.characters.Set(4, character_field::kSex, 1);
    t.characters.Set(4, character_field::kLevel, 3);
    // The age cell holds 5 * 365 - 32000, which is -30175, and the sheet shows age 20 for it.
    t.characters.Cell(4, character_field::kAgeDays.cell) = 5 * 365 - 32000;
    t.characters.Set(4, character_field::kProtection, 2);
    // Kills above 30000 are written as GREAT; ExperienceNeededAndLevelLimit shows 30000 itself
    // printed as a number.
    t.characters.Set(4, character_field::kKills, 30001);
    SetSpellLineages(t.characters, 4, 2, 3);
    t.character_names.At(4) = "SAKURA";
    SetAbility(t, 4, 0, 12);
    // Battle row 1 belongs to position 2; its elements 10 to 17 are the values shown in brackets
    // on row 4.
    for (int a = 0; a < 8; ++a)
      game.state.battle_members.At(1, 10 + a) = static_cast<Number>(20 + a);
    // With 3500 experience the sheet asks for 500 more; with 4000 it offers the level up.
    t.purse.At(4, purse::kExperience) = 3500;
    t.purse.At(4, purse::kGold) = 1234;
    t.purse.At(4, purse::kHolyCurrent) = 21;
    t.purse.At(4, purse::kHolyMaximum) = 33;
    t.purse.At(4, purse::kMagicCurrent) = 5;
    t.purse.At(4, purse::kMagicMaximum) = 7;
    // Item 3 is a type 1 item with change -3 and item 4 a type 2 item with -5; both go into record
    // 4's first two slots, shown with a star on row 7.
    MakeItem(t, 3, 1, -3);
    t.items.Set(3, item::kHitPointsPerStep, 2);
    MakeItem(t, 4, 2, -5);
    t.items.Set(4, item::kHitPointsPerStep, -5);
    t.item_names.At(3, 0) = "Mail";
    t.item_names.At(4, 0) = "Helm";
    run_->GiveItem(4, 1, 3, 1);
    run_->GiveItem(4, 2, 4, 2);
    for (int spell : {1, 2, 3, 41}) {
      t.spells.Cell(spell, 0) = 501;  // in use, learning chance 50 %
      t.spell_names.At(spell) = "Spell" + std::to_string(spell);
      SetSpellKnown(t.characters, 4, spell, true);
    }
    t.spells.Set(1, spell::kLevel, 1);
    t.spells.Set(2, spell::kLevel, 1);
    t.spells.Cell(2, 0) = 1;  // learning chance 0: not listed
    t.spells.Set(3, spell::kLevel, 3);
    t.spells.Set(41, spell::kLevel, 2);
    // Control element 1 selects record 4, which the sheet titles number 5.
    game.control(1) = 4;
    return game;
  }
};

TEST_F(CharacterSheetTest, MemberInTheLabyrinth) {
  Game& game = StartSheet();
  LOOK(game);
  input().TakeShot("sheet");
  const auto rows = ShotRows("sheet");
  ASSERT_EQ(rows.size(), 24u);
  // The poison name at 59 covers the middle of the place text.
  EXPECT_EQ(rows[0], Row({{5, "Character  No.  5"},
                          {31, "Name   SAKURA"},
                          {57, "迷毒内"},
                          {63, "麻痺"},
                          {73, "毒"}}));
  EXPECT_EQ(rows[1], Row({{1, "クラス  侍"},
                          {24, "系統"},
                          {29, "2"},
                          {35, "魔 3"},
                          {41, "性格  Ｎ"},
                          {52, "種族"},
                          {58, "エルフ"},
                          {71, "性別  Ｆ"}}));
  // The minus at column 27 is laid over the first blank of the hit-point text.
  EXPECT_EQ(rows[2], Row({{1, "レベル     3"},
                          {21, "ＨＰ"},
                          {27, "   25 /"},
                          {34, " 30"},
                          {27, "-"},
                          {49, "年齢　 20"},
                          {65, "ＡＣ   5"}}));
  EXPECT_EQ(rows[3], Row({{2, "体力 12"},
                          {11, "健康 10"},
                          {20, "知識 10"},
                          {29, "信仰 10"},
                          {38, "敏捷 10"},
                          {47, "器用 10"},
                          {56, "幸運 10"},
                          {65, "魅力 10"}}));
  EXPECT_EQ(rows[4], Row({{6, "(20)"},
                          {15, "(21)"},
                          {24, "(22)"},
                          {33, "(23)"},
                          {42, "(24)"},
                          {51, "(25)"},
                          {60, "(26)"},
                          {69, "(27)"}}));
  EXPECT_EQ(rows[5],
            Row({{1, "経験値 3500 ( 500 )"}, {36, "所持金 1234"}, {55, "倒したモンスターGREAT"}}));
  EXPECT_EQ(rows[7], Row({{6, "*Mail"}, {24, "*Helm"}}));
  // Charges: holy level L at column 8 + 4(L - 1), magic at 43 + 4(L - 1).
  EXPECT_EQ(TextOf(rows[9], 7, 7), " 1   2 ");
  // Row 10 holds the slashes between current and maximum charges, and the MP label between the two
  // halves.
  EXPECT_EQ(TextOf(rows[10], 8, 1), "/");
  EXPECT_EQ(TextOf(rows[10], 32, 1), "/");
  EXPECT_EQ(TextOf(rows[10], 36, 5), " ＭＰ");
  EXPECT_EQ(TextOf(rows[11], 7, 7), " 3   3 ");
  EXPECT_EQ(TextOf(rows[9], 42, 3), " 5 ");
  EXPECT_EQ(TextOf(rows[11], 42, 3), " 7 ");
  EXPECT_EQ(TextOf(rows[10], 75, 1), "/");
  EXPECT_EQ(rows[12], "Spell1");
  EXPECT_EQ(rows[13], Row({{40, "Spell41"}}));
  EXPECT_EQ(rows[15], "Spell3");
  for (int row = 16; row < 24; ++row) EXPECT_EQ(rows[static_cast<std::size_t>(row)], "") << row;
  // The armour class of the sheet is kept for the member; the colours: white title, yellow rest.
  EXPECT_EQ(game.state.battle_members.At(1, 9), 7);
  EXPECT_EQ(screen().GridColourAt(5, 0), 7);
  EXPECT_EQ(screen().GridColourAt(57, 0), 6);
  EXPECT_EQ(screen().GridColourAt(1, 5), 6);
}

// Each case sets only the status, the place and membership, then reads row 0 from column 57 and
// whether the armour class is shown.
TEST_F(CharacterSheetTest, ConditionsAndPlaces) {
  struct Case {
    int status;
    int floor_facing;
    bool member;
    int left_floor;
    std::string row0;  // from column 57
    bool armour_class_shown;
  };
  // Statuses 20000, 25000 and 30000 hide the armour class; a character apart left on floor 4 gets
  // no place text at all.
  const Case cases[] = {
      {30000, 305, true, 0, Row({{16, "消失"}}), false},
      {20000, 305, true, 0, Row({{0, "迷宮内"}, {16, "死亡"}}), false},
      {25000, 2, true, 0, Row({{0, "街にいる"}, {16, "霊魂"}}), false},
      {11, 305, true, 0, Row({{0, "迷宮内"}}), true},  // asleep and otherwise well: no name
      {1001, 305, true, 0, Row({{0, "迷宮内"}, {16, "毒"}}), true},
      {1, 0, false, 0, Row({{0, "街にいる"}, {16, "正常"}}), true},
      {1, 305, false, 4, Row({{16, "正常"}}), true},  // left on floor 4
      {11001, 305, true, 0, Row({{0, "迷毒内"}, {6, "石化"}, {16, "毒"}}), true},
  };
  for (const Case& c : cases) {
    Game& game = StartSheet();
    auto& t = game.state.tables;
    t.characters.Set(4, character_field::kStatus, c.status);
    t.party.Set(party_field::kFloorFacing, c.floor_facing);
    // A party size of 1 leaves record 4 at position 2 outside the party, so it is shown as a
    // character apart.
    if (!c.member) t.party.Set(party_field::kSize, 1);
    t.characters.Set(4, character_field::kFloor, c.left_floor);
    // 99 marks the stored armour class, so the last check sees whether LOOK wrote it.
    game.state.battle_members.At(1, 9) = 99;
    LOOK(game);
    EXPECT_EQ(TextOf(screen().GridRow(0), 57, 23), TextOf(c.row0, 0, 23)) << c.status;
    EXPECT_EQ(TextAt(65, 2, "ＡＣ") == "ＡＣ", c.armour_class_shown) << c.status;
    EXPECT_EQ(TextAt(27, 2, "-"), c.armour_class_shown ? "-" : " ") << c.status;
    // Row 4, the bracketed values, is empty for a character apart.
    EXPECT_EQ(screen().GridRow(4).empty(), !c.member) << c.status;
    EXPECT_EQ(game.state.battle_members.At(1, 9), c.member && c.armour_class_shown ? 7 : 99)
        << c.status;
  }
}

TEST_F(CharacterSheetTest, ExperienceNeededAndLevelLimit) {
  Game& game = StartSheet();
  game.state.tables.purse.At(4, purse::kExperience) = 4000;
  LOOK(game);
  EXPECT_EQ(screen().GridRow(5).substr(0, 30), Row({{1, "経験値 4000 (Level Up 可)"}}));
  // At level 999 the needed experience is left out entirely.
  game.state.tables.characters.Set(4, character_field::kLevel, 999);
  game.state.tables.characters.Set(4, character_field::kKills, 30000);
  LOOK(game);
  EXPECT_EQ(screen().GridRow(5),
            Row({{1, "経験値 4000"}, {36, "所持金 1234"}, {55, "倒したモンスター 30000"}}));
}

// Class 6 with no spell skills at level 7; slot 2 is emptied so only item 3, with its held value,
// bears on the armour class.
TEST_F(CharacterSheetTest, UnarmouredFighterThief) {
  struct Case {
    int held;  // of the only item, type 1 with change -3
    int divisor;
    int armour_class;
  };
  const Case cases[] = {{2, 3, 6}, {1, 3, 7}, {2, 0, 10}, {0, 1, 1}};
  for (const Case& c : cases) {
    Game& game = StartSheet();
    auto& t = game.state.tables;
    t.characters.Set(4, character_field::kClass, 6);
    t.classes.Cell(6, 0) = 10011;
    t.characters.Set(4, character_field::kLevel, 7);
    t.characters.Set(4, character_field::kStatus, 1);
    t.settings.Set(setting::kUnarmouredStep, c.divisor);
    run_->GiveItem(4, 1, 3, c.held);
    run_->GiveItem(4, 2, 0, 0);
    LOOK(game);
    EXPECT_EQ(game.state.battle_members.At(1, 9), c.armour_class) << c.held << "/" << c.divisor;
    // Without spell skills the sheet shows no lineages.
    EXPECT_EQ(TextAt(24, 1, "系統"), "    ");
  }
}

TEST_F(CharacterSheetTest, WideEffectiveAbilityAndHiddenParts) {
  Game& game = StartSheet();
  auto& t = game.state.tables;
  // A value of 100 in element 10 of battle row 1 is shown as (% 100) in place of the bracketed
  // number.
  game.state.battle_members.At(1, 10) = 100;
  // Element 2 becomes 1 and elements 3, 34 and 72 become 0, which leaves row 1 with the class
  // alone.
  for (int element : {2, 3, 34, 72}) t.settings.Cell(element) = element == 2 ? 1 : 0;
  t.settings.Cell(71) = 10;  // ages not used
  t.settings.Cell(5) = 0;    // ability 1 not in use: no gap
  LOOK(game);
  EXPECT_EQ(screen().GridRow(1), Row({{1, "クラス  侍"}}));
  EXPECT_EQ(TextAt(49, 2, "    "), "    ");
  EXPECT_EQ(TextAt(6, 4, "(% 100)"), "(% 100)");
  EXPECT_EQ(TextAt(11, 3, "知識 10"), "知識 10");
}

TEST_F(CharacterSheetTest, SpellPointsAndColumnWidths) {
  struct Case {
    int listed;
    int second_column;  // where slot 9 of the holy half stands
  };
  // The more spells listed, the narrower the columns: spell 10 in slot 9 stands at column 10 for
  // 27 spells, at 8 for 28 and 36, and at 6 for 37.
  const Case cases[] = {{27, 10}, {28, 8}, {36, 8}, {37, 6}};
  for (const Case& c : cases) {
    Game& game = StartSheet();
    auto& t = game.state.tables;
    t.settings.Cell(39) = 2;
    for (int spell = 1; spell <= 40; ++spell) {
      // Spells past the listed count get cell 0 set to 0 and so are not listed.
      t.spells.Cell(spell, 0) = spell <= c.listed ? 11 : 0;
      t.spells.Set(spell, spell::kLevel, 1);
      t.spell_names.At(spell) = "S" + std::to_string(spell) + "abcdefghij";
      SetSpellKnown(t.characters, 4, spell, true);
    }
    LOOK(game);
    // Level 1 fills slots 0 to listed - 1: spell 10 stands in slot 9.
    EXPECT_EQ(TextAt(c.second_column, 12, "S10"), "S10") << c.listed;
    // The twelve-character name is read back at full width from column 0.
    EXPECT_EQ(TextAt(0, 12, "S1abcdefghij").size(), static_cast<std::size_t>(12)) << c.listed;
    // Row 10 shows the holy charges 21 of 33 and the magic charges 5 of 7 from the purse.
    EXPECT_EQ(screen().GridRow(10), Row({{9, "ＭＰ"}, {17, " 21  /  33"}, {45, " 5  /  7"}}))
        << c.listed;
  }
}

}  // namespace
}  // namespace tavro
