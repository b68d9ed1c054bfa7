// The experience table: the one experience rule per class, its column, the step beyond level 20
// and the level cap, on one page per eight classes.
#include "guild_fixture.hpp"
#include "training/guild_activities.hpp"

namespace tavro::test {
namespace {

// Checks ShowExperienceTable's grid. Each class in use gets a nine-character column of experience
// per level, then a step for the levels beyond 20 and a level cap, with eight columns to a page.
// Table closes every class slot and sets the growth levels to 15. UseClass then opens one slot
// with a name, a level-two experience and a factor, and Cell9 reads that slot's cell through
// ColumnOf. Values are multiplied by the factor, rounded to even, up to a level set by the growth
// setting, then rise by equal steps.
struct Table : GuildGame {
  explicit Table(const std::string& script = "x") : GuildGame(script) {
    for (int slot = 0; slot < kClassCount; ++slot) tables().classes.Cell(slot, 0) = 0;
    tables().settings.Set(setting::kExpGrowthLevels, 15);
  }
  void UseClass(int slot, const std::string& name, int base, Number factor) {
    auto& t = tables();
    t.classes.Cell(slot, 0) = 1;
    t.class_names.At(slot) = name;
    t.classes.Set(slot, class_field::kLevelTwoExperience, base);
    t.class_exp_factor[static_cast<std::size_t>(slot)] = factor;
  }
  // Slot 3 lands at column 35, and slot 8 returns to column 8, the first column of the next page.
  static int ColumnOf(int slot) { return (slot % 8) * 9 + 8; }
  std::string Cell9(int slot, int row) { return Text(ColumnOf(slot), row, 9); }
};

TEST(ExperienceTable, DoublingToLevel16ThenEqualSteps) {
  Table g;
  // 1000 doubles to 1000 x 2^14 = 16,384,000 at level 16. Each later level adds 16,384,000 -
  // 8,192,000 = 8,192,000, reaching 49,152,000 at level 20.
  g.UseClass(3, "LONGCLASSNAME", 1000, 2);
  ShowExperienceTable(*g.game);
  const int x = Table::ColumnOf(3);
  EXPECT_EQ(g.At(0, 0, "LEVEL"), "LEVEL");
  EXPECT_EQ(g.At(x + 1, 0, "LONGCLAS "), "LONGCLAS ") << "the name cut to 8 bytes";
  EXPECT_EQ(g.Text(0, 2, 2), " 2");
  EXPECT_EQ(g.Text(0, 20, 2), "20");
  EXPECT_EQ(g.Cell9(3, 2), "     1000");
  EXPECT_EQ(g.Cell9(3, 16), " 16384000");
  EXPECT_EQ(g.Cell9(3, 17), " 24576000");
  EXPECT_EQ(g.Cell9(3, 20), " 49152000");
  EXPECT_EQ(g.Colour(x + 8, 20), 6);
  EXPECT_EQ(g.At(0, 21, "21以降"), "21以降");
  EXPECT_EQ(g.Cell9(3, 21), " +8192000") << "the last digit in the column's last place";
  EXPECT_EQ(g.At(0, 22, "レベル上限"), "レベル上限");
  EXPECT_EQ(g.Text(x + 6, 22, 3), "136");  // 49,152,000 + 116 steps stays below 1,000,000,000
  EXPECT_EQ(g.Colour(x + 6, 22), 6);
  EXPECT_EQ(g.Text(Table::ColumnOf(2), 2, 9), "         ") << "a slot not in use shows nothing";
}

TEST(ExperienceTable, RoundingToEvenAndAFactorOfOne) {
  Table g;
  // 25 x 1.5 = 37.5 rounds to 38, 38 x 1.5 = 57, and 57 x 1.5 = 85.5 rounds to 86. With a factor
  // of 1 the value stays 700, the step is 0 and the cap shows 999.
  g.UseClass(0, "A", 25, 1.5f);
  g.UseClass(1, "B", 700, 1);
  ShowExperienceTable(*g.game);
  EXPECT_EQ(g.Cell9(0, 3), "       38") << "37.5 to even";
  EXPECT_EQ(g.Cell9(0, 4), "       57");
  EXPECT_EQ(g.Cell9(0, 5), "       86") << "85.5 to even";
  EXPECT_EQ(g.Cell9(1, 20), "      700");
  EXPECT_EQ(g.Cell9(1, 21), "       +0");
  EXPECT_EQ(g.Text(Table::ColumnOf(1) + 6, 22, 3), "999");
}

TEST(ExperienceTable, HugeValues) {
  Table g;
  g.tables().settings.Set(setting::kExpGrowthLevels, 19);
  g.UseClass(0, "BIG", 5000, 3);   // 5000 x 3^(n - 2): past 1,000,000,000 from level 14
  g.UseClass(1, "STEP", 8000, 2);  // E(19) = 1,048,576,000, E(20) = 2,097,152,000
  ShowExperienceTable(*g.game);
  const int big = Table::ColumnOf(0);
  // Level 13 is 5000 x 3^11 = 885,735,000, the last value below 1,000,000,000.
  EXPECT_EQ(g.Cell9(0, 13), "885735000");
  for (int row = 14; row <= 20; ++row) EXPECT_EQ(g.At(big, row, "表示不能"), "表示不能") << row;
  EXPECT_EQ(g.Cell9(0, 21), "       +0") << "both values held at the 32-bit limit";
  EXPECT_EQ(g.Text(big + 6, 22, 3), " 20");
  EXPECT_EQ(g.At(0, 21, "21以降 +"), "21以降 +") << "E(19) past 99,999,999";
  const int step = Table::ColumnOf(1);
  // 8000 x 2^16 = 524,288,000 still fits at level 18; the ten digits of level 19 do not.
  EXPECT_EQ(g.Cell9(1, 18), "524288000");
  EXPECT_EQ(g.At(step, 19, "表示不能"), "表示不能");
  EXPECT_EQ(g.At(step, 21, "% 1048576000"), "% 1048576000") << "a step of ten digits overflows its field";
  EXPECT_EQ(g.Text(step + 6, 22, 3), " 20") << "the step times 980 is taken beyond 32 bits";
}

TEST(ExperienceTable, PagesOfEightClasses) {
  struct Case {
    std::vector<int> slots;
    int pages;
  };
  for (const Case& c : {Case{{0}, 1}, Case{{8}, 1}, Case{{7, 8}, 2}, Case{{}, 0}}) {
    SCOPED_TRACE(c.slots.size());
    // With an empty script the first page's wait ends the run with HeadlessScriptEnd, unless no
    // slot is in use and nothing waits.
    Table g("");
    for (int slot : c.slots) g.UseClass(slot, "S" + std::to_string(slot), 100, 2);
    if (c.pages == 0) {
      ShowExperienceTable(*g.game);  // nothing to show: no wait
      continue;
    }
    // The run ends at the first page's wait: the first page shown holds the first slot.
    EXPECT_THROW(ShowExperienceTable(*g.game), platform::HeadlessScriptEnd);
    const int first = c.slots.front();
    EXPECT_EQ(g.At(Table::ColumnOf(first) + 1, 0, "S" + std::to_string(first)), "S" + std::to_string(first));
  }
  // Slots 7 and 8 fall on two pages, and each page's wait takes one of the two keys.
  Table g("xx");
  g.UseClass(7, "S7", 100, 2);
  g.UseClass(8, "S8", 100, 2);
  ShowExperienceTable(*g.game);  // one key per page
  EXPECT_TRUE(g.headless.input().ScriptUsedUp());
  EXPECT_EQ(g.At(9, 0, "S8"), "S8") << "slot 8 opens the second page's first column";
}

}  // namespace
}  // namespace tavro::test
