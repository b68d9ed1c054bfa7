// The last steps of a new spell user: the lineage question of each school and the first
// spells by the creation's own trial.
#include "guild_fixture.hpp"
#include "training/creation.hpp"

namespace tavro::test {
namespace {

// Drives GiveLineagesAndFirstSpells for record 4 under a key or click script and checks what it
// leaves: the lineage digits on the character, the buttons and labels of each school's lineage
// question, which spells are learned and the spell stocks in the purse. SpellUser adds a
// priest-class character to GuildGame, turns lineages on and sets both start levels of the three
// caster slots to 5; each test changes the class and spell tables before calling Run. Scripted
// random draws decide each learning trial, so the draw left over shows how many spells were tried.
constexpr int kFirstSpellsRecord = 4;

struct SpellUser : GuildGame {
  explicit SpellUser(const std::string& script = "") : GuildGame(script) {
    AddCharacter(kFirstSpellsRecord, "A", kPriest);
    tables().settings.Set(setting::kSpellLineages, 1);
    for (int slot : {kPriest, kMage, kBishop}) {
      tables().classes.Set(slot, class_field::kHolyStartLevel, 5);
      tables().classes.Set(slot, class_field::kMagicStartLevel, 5);
    }
  }
  // Builds a fresh Creation for record 4; the class settings read are those of the slot passed, so
  // Run(kBishop) uses bishop fields though the character's class field is the priest's.
  void Run(int slot) {
    Creation c;
    c.record = kFirstSpellsRecord;
    GiveLineagesAndFirstSpells(*game, c, slot);
  }
  // A spell of the school at level 1 with a learning chance.
  void MakeSpell(int spell, int chance, int lineage = 0, int restriction = 0, int level = 1) {
    // Cell 0 puts the chance above a ones digit of 1; cell 1 puts lineage, restriction and level
    // in its hundreds, tens and ones, so MakeSpell(2, 8, 1, 6) writes 81 and 161. A cell-0 ones
    // digit of 0, as spell 5 in CreationsOwnTrial, leaves a spell untried.
    tables().spells.Cell(spell, 0) = static_cast<Number>(chance * 10 + 1);
    tables().spells.Cell(spell, 1) = static_cast<Number>(lineage * 100 + restriction * 10 + level);
  }
  bool Known(int spell) { return SpellKnown(tables().characters, kFirstSpellsRecord, spell); }
};

TEST(FirstSpells, LineageButtonsOfEachCode) {
  struct Case {
    int code;
    bool offered[4];
    int taken;  // the first of "4", "3", "2", "1" the question accepts
  };
  // Code 0 offers buttons 1 to 3, so against the script "4321" the "4" is refused and "3" taken;
  // code 7 offers only button 4, so "4" is taken at once.
  const Case cases[] = {
      {0, {true, true, true, false}, 3},  {1, {true, false, false, false}, 1},
      {2, {false, true, false, false}, 2}, {3, {false, false, true, false}, 3},
      {4, {true, true, false, false}, 2},  {5, {true, false, true, false}, 3},
      {6, {false, true, true, false}, 3},  {7, {false, false, false, true}, 4},
  };
  constexpr int kBoxX[] = {148, 244, 340, 436};
  for (const Case& c : cases) {
    SpellUser g("4321");
    g.tables().classes.Set(kPriest, class_field::kHolyLineageChoice, c.code);
    g.Run(kPriest);
    const int d3 = g.Field(kFirstSpellsRecord, character_field::kLineageDigit3);
    // Digit 3 holds the taken lineage minus one: taking 3 stores 2.
    EXPECT_EQ(d3, c.taken - 1) << "code " << c.code;
    for (int b = 0; b < 4; ++b) {
      // An offered button shows colour 15 at its box's pixel on y 405; a button not offered does
      // not.
      EXPECT_EQ(g.PixelColour(kBoxX[b], 405) == 15, c.offered[b]) << "code " << c.code << " button " << b + 1;
    }
    EXPECT_EQ(g.PlaneTextAt(428, 396, c.offered[3] ? 13 : 5, "4  共通"), true) << "code " << c.code;
    EXPECT_EQ(g.Colour(17, 22), c.offered[0] ? 6 : 2) << "code " << c.code;
    EXPECT_TRUE(g.PlaneTextAt(272, 396, 13, "2")) << "the digit is drawn offered or not";
    EXPECT_EQ(g.At(19, 20, "使用できる神聖呪文の系統はどれにしますか ?"), "使用できる神聖呪文の系統はどれにしますか ?");
  }
}

TEST(FirstSpells, LineageClicks) {
  struct Case {
    const char* click;
    int taken;
  };
  // Button 1 answers from x 148 to 212, button 2 from 244 to 308 and button 4 from 436 to 500, all
  // within y 390 to 420; the last case's clicks at x 220, 320, 420 and 501 or at y 389 and 421 do
  // nothing, so the key "1" decides.
  const Case cases[] = {
      {"{Click 148 390}", 1}, {"{Click 212 420}", 1}, {"{Click 244 400}", 2}, {"{Click 308 400}", 2},
      {"{Click 390 400}", 3}, {"{Click 436 400}", 4}, {"{Click 500 420}", 4},
      // Between the buttons, outside the band, and a button not offered: ignored; then "1".
      {"{Click 220 400}{Click 320 400}{Click 420 400}{Click 300 389}{Click 300 421}{Click 501 400}1", 1},
  };
  for (const Case& c : cases) {
    SpellUser g(c.click);
    const bool common = c.taken == 4;
    // Of the eight codes only 7 offers button 4, so the common case needs it; code 0 serves
    // lineages 1 to 3.
    g.tables().classes.Set(kPriest, class_field::kHolyLineageChoice, common ? 7 : 0);
    g.Run(kPriest);
    EXPECT_EQ(g.Field(kFirstSpellsRecord, character_field::kLineageDigit3), c.taken - 1) << c.click;
  }
}

TEST(FirstSpells, BothSchoolsOfABishopWriteTheirDigits) {
  struct Case {
    const char* answers;
    int d3, d4;
  };
  // First school lineage 2; second school lineage 3, or common (4 added to digit 3).
  for (const Case& c : {Case{"23", 1, 2}, Case{"24", 5, 0}}) {
    SpellUser g(c.answers);
    g.tables().classes.Set(kBishop, class_field::kMagicLineageChoice, c.d4 == 0 ? 7 : 0);
    g.Run(kBishop);
    EXPECT_EQ(g.Field(kFirstSpellsRecord, character_field::kLineageDigit3), c.d3) << c.answers;
    EXPECT_EQ(g.Field(kFirstSpellsRecord, character_field::kLineageDigit4), c.d4) << c.answers;
    EXPECT_EQ(g.At(19, 20, "使用できる魔法呪文の系統はどれにしますか ?"), "使用できる魔法呪文の系統はどれにしますか ?");
  }
}

TEST(FirstSpells, NoLineageQuestionWithoutLineages) {
  SpellUser g;
  g.tables().settings.Set(setting::kSpellLineages, 0);
  g.tables().classes.Set(kBishop, class_field::kHolyStartLevel, 1);
  g.tables().classes.Set(kBishop, class_field::kMagicStartLevel, 1);
  g.MakeSpell(3, 100, 2);  // a lineage digit counts for nothing without lineages
  g.MakeSpell(45, 100);
  g.Run(kBishop);  // no script: a question would end the run
  EXPECT_TRUE(g.Known(3));
  EXPECT_TRUE(g.Known(45));
  // Each school gets a stock of 1 from its one fitting spell.
  EXPECT_EQ(g.Purse(kFirstSpellsRecord, purse::kHolyMaximum), 1);
  EXPECT_EQ(g.Purse(kFirstSpellsRecord, purse::kMagicCurrent), 1);
}

TEST(FirstSpells, StockIsTheCountOfFittingSpellsAtMostTwo) {
  struct Case {
    int fitting;
    int stock;
  };
  // Chance 0 against draws of 0.99 learns nothing, yet each fitting spell still counts toward the
  // stock, capped at 2: five fitting spells give 2.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{5, 2}}) {
    SpellUser g("1");
    g.tables().classes.Set(kPriest, class_field::kHolyStartLevel, 1);
    for (int s = 1; s <= c.fitting; ++s) g.MakeSpell(s * 3, 0);  // chance 0
    g.MakeSpell(30, 50, 0, 0, 2);                                 // level 2: not tried
    g.MakeSpell(31, 50, 2);                                       // another lineage
    // One draw is scripted for each fitting spell, since only those are tried.
    g.headless.random().Script(std::vector<float>(static_cast<std::size_t>(c.fitting), 0.99f));
    g.Run(kPriest);
    EXPECT_EQ(g.Purse(kFirstSpellsRecord, purse::kHolyCurrent), c.stock) << c.fitting;
    EXPECT_EQ(g.Purse(kFirstSpellsRecord, purse::kHolyMaximum), c.stock) << c.fitting;
    EXPECT_EQ(g.Purse(kFirstSpellsRecord, purse::kMagicMaximum), 0) << c.fitting;
    for (int s = 1; s <= 40; ++s) EXPECT_FALSE(g.Known(s)) << c.fitting << " spell " << s;
  }
}

TEST(FirstSpells, CreationsOwnTrial) {
  SpellUser g("1");
  auto& t = g.tables();
  t.classes.Set(kPriest, class_field::kHolyStartLevel, 0);  // 1 or less
  t.characters.Set(kFirstSpellsRecord, character_field::Ability(3), 15);   // bonus (15 - 10) x 2 = 10
  g.MakeSpell(1, 0);             // chance 0 + 10: learned at a draw of 0.10
  g.MakeSpell(2, 8, 1, 6);       // monsters only, lineage 1: still tried
  g.MakeSpell(3, 20, 0, 0, 0);   // level digit 0: tried as level 1
  g.MakeSpell(4, 30, 2);         // lineage 2: not the character's
  t.spells.Cell(5, 0) = 1000;    // not in use
  t.spells.Cell(5, 1) = 1;
  // A draw of 0.10 counts as 10 against chance plus bonus: 10 against 0 + 10 learns spell 1, 18
  // against 8 + 10 learns spell 2, 31 against 20 + 10 fails spell 3, and 0.5 is never drawn.
  g.headless.random().Script({0.10f, 0.18f, 0.31f, 0.5f});
  g.Run(kPriest);
  EXPECT_TRUE(g.Known(1)) << "10 <= 0 + 10";
  EXPECT_TRUE(g.Known(2)) << "18 <= 8 + 10";
  EXPECT_FALSE(g.Known(3)) << "31 > 20 + 10";
  EXPECT_FALSE(g.Known(4));
  // Three spells fitted, so the stock is capped at 2 whether or not they were learned.
  EXPECT_EQ(g.Purse(kFirstSpellsRecord, purse::kHolyMaximum), 2);
  EXPECT_EQ(g.game->random().Next(), 0.5f) << "three spells were tried";
}

TEST(FirstSpells, CommonOnlyTriesLineageZeroInEitherSchool) {
  SpellUser g("44");
  auto& t = g.tables();
  t.classes.Set(kBishop, class_field::kHolyLineageChoice, 7);
  t.classes.Set(kBishop, class_field::kMagicLineageChoice, 7);
  t.classes.Set(kBishop, class_field::kHolyStartLevel, 1);
  t.classes.Set(kBishop, class_field::kMagicStartLevel, 1);
  t.characters.Set(kFirstSpellsRecord, character_field::Ability(2), 5);  // a bonus of -10 ...
  t.characters.Set(kFirstSpellsRecord, character_field::Ability(3), 5);
  g.MakeSpell(1, 8);       // ... makes chance 8 unlearnable
  g.MakeSpell(2, 100, 1);  // lineage 1: not tried by a common-only character
  g.MakeSpell(41, 100);
  g.MakeSpell(42, 100, 3);
  // Only spells 1 and 41 draw; 0.01 counts as 1, too much for 8 - 10 but within 100 - 10.
  g.headless.random().Script({0.01f, 0.01f, 0.5f});
  g.Run(kBishop);
  EXPECT_FALSE(g.Known(1));
  EXPECT_FALSE(g.Known(2));
  EXPECT_TRUE(g.Known(41));
  EXPECT_FALSE(g.Known(42));
  // "44" gives 3 from the first answer plus 4 for the second school's common choice, 7.
  EXPECT_EQ(g.Field(kFirstSpellsRecord, character_field::kLineageDigit3), 7);
  EXPECT_EQ(g.Purse(kFirstSpellsRecord, purse::kHolyMaximum), 1);
  EXPECT_EQ(g.Purse(kFirstSpellsRecord, purse::kMagicMaximum), 1);
  EXPECT_EQ(g.game->random().Next(), 0.5f);
}

TEST(FirstSpells, FightersEndTheCreationAtOnce) {
  SpellUser g;
  g.tables().settings.Set(setting::kSpellLineages, 1);
  g.Run(kFighter);  // no question
  // No script is given, so any question asked would end the run before this check.
  EXPECT_EQ(g.Cell(kFirstSpellsRecord, 9), 0);
}

TEST(FirstSpells, LineageCodeOutsideItsSetIsADataError) {
  SpellUser g("1");
  // Codes 0 to 7 name the offered button sets; 8 names none and throws DataError.
  g.tables().classes.Set(kPriest, class_field::kHolyLineageChoice, 8);
  EXPECT_THROW(g.Run(kPriest), DataError);
}

}  // namespace
}  // namespace tavro::test
