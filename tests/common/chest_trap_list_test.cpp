// WND: the adopted chest traps with their names and effect sentences.
#include "common/chest_trap_list.hpp"

#include "procedure_test.hpp"
#include "scenario/terms.hpp"

namespace tavro {
namespace {

using test::ProcedureTest;

class ChestTrapListTest : public ProcedureTest {};

TEST_F(ChestTrapListTest, ListsAdoptedKindsWithoutGaps) {
  Game& game = Start("{Shot traps}k");
  // Four kinds are written into column 0 below, and the rows that follow fit adoption by a units
  // digit of 1, so kinds 2, 5 and 9 are adopted and kind 3 is not.
  auto& t = game.state.tables;
  t.chest_traps.Cell(2, 0) = 3451;  // higher digits hold other treasure values
  t.chest_traps.Cell(3, 0) = 40;    // not adopted
  t.chest_traps.Cell(5, 0) = 1;
  t.chest_traps.Cell(9, 0) = 1;
  t.trap_names.At(2) = "爆弾";
  t.trap_names.At(9) = "テレポーター";
  screen().Locate(0, 10);
  screen().Print("camp");
  WND(game);
  const auto rows = ShotRows("traps");
  // Adopted kinds fill rows from 3 on, with no row left for kind 3. A name goes at column 9 and
  // the effect at column 39, and kind 5, which has no name, shows only its effect.
  EXPECT_EQ(rows[3], Row({{9, "爆弾"}, {39, "全員が少しのダメージを受ける"}}));
  EXPECT_EQ(rows[4], Row({{39, "モンスターを呼び寄せる"}}));
  EXPECT_EQ(rows[5], Row({{9, "テレポーター"}, {39, "どこか別の場所へテレポートされる"}}));
  EXPECT_EQ(rows[6], "");
  // Row 10 held text printed before WND ran, so its being empty shows that the screen is cleared
  // first.
  EXPECT_EQ(rows[10], "");
}

TEST_F(ChestTrapListTest, NothingAdoptedShowsOnlyThePrompt) {
  Start("{Wait 3}{Shot traps}{Click 3 3}");
  WND(*game_);
  const auto rows = ShotRows("traps");
  // With no kind adopted, rows 0 to 22 stay blank and only the prompt appears, on row 23 at column
  // 31.
  for (int row = 0; row < 23; ++row) EXPECT_EQ(rows[static_cast<std::size_t>(row)], "") << row;
  EXPECT_EQ(rows[23], Row({{31, "Click Left Button"}}));
}

TEST_F(ChestTrapListTest, SentencesUseTheScenariosWords) {
  Game& game = Start();
  const std::string expected[] = {
      "罠の解除を試みた者が毒に侵される",
      "罠の解除を試みた者がダメージを受ける",
      "全員が少しのダメージを受ける",
      "何人かが毒に侵される",
      "何人かがダメージを受ける",
      "モンスターを呼び寄せる",
      "魔法呪文の使い手が麻痺･石化する",
      "神聖呪文の使い手が麻痺･石化する",
      "盗賊技能の使い手が麻痺･石化する",
      "どこか別の場所へテレポートされる",
      "何人かがアイテムを失う",
      "何人かが呪文の残りが減少する",
      "何人かの年齢が増加する",
      "誰か１人の能力値が減少する",
      "誰か１人が霊魂となる",
  };
  for (int kind = 0; kind < 15; ++kind)
    EXPECT_EQ(ChestTrapEffect(game, kind), expected[kind]) << kind;
  // Kinds 0 and 1 build their sentence around the scenario's term for a trap, so replacing that
  // term changes their text.
  game.state.terms[term::kTrap] = "仕掛け";
  EXPECT_EQ(ChestTrapEffect(game, 0), "仕掛けの解除を試みた者が毒に侵される");
  EXPECT_EQ(ChestTrapEffect(game, 1), "仕掛けの解除を試みた者がダメージを受ける");
}

}  // namespace
}  // namespace tavro
