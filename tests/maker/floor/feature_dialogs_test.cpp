// The elevator, trap, monster, fountain, altar and item dialogs: the slot's layers before and
// the input, to the layers after, in either slot with the low two digits kept.
#include <gtest/gtest.h>

#include "floor_editor_fixture.hpp"

namespace tavro {
namespace {

using test::CheckDialog;
using test::Click;
using test::DialogCase;
using test::Entry;
using test::kNextPage;
using test::Layers;

TEST(ElevatorDialog, TopThenBottomFloorWithinTheScenarioAndAroundTheEditedFloor) {
  const MakerPlace back = MakerPlace::kReturnToFeatureEditor;
  // Ten floors, floor 4 edited: tops 1-4, then bottoms from max(top + 1, 4) to 10.
  const DialogCase cases[] = {
      {MakerPlace::kEditElevatorSquare, "5" "A" "2" "3" "a", {9907, 1212, 3340, 4401}, {202, 1012, 40, 1}, back},
      {MakerPlace::kEditElevatorSquare, "4" "4" "5", {0, 0, 0, 0}, {402, 500, 0, 0}, back},
      {MakerPlace::kEditElevatorSquare, Click(363, 75) + Click(403 + 58 * 4, 130 + 60), {0, 0, 0, 0}, {102, 1000, 0, 0}, back},
      // A click in the gap between two boxes of a row, or between two rows, chooses nothing.
      {MakerPlace::kEditElevatorSquare, Click(410, 100) + Click(380, 132) + "1" "0" "U" "9", {0, 0, 0, 0}, {102, 900, 0, 0}, back},
      // Stopped on the second screen: the top is stored already.
      {MakerPlace::kEditElevatorSquare, "3", {0, 1216, 5, 5}, {302, 1216, 5, 5}, MakerPlace::kLeave},
  };
  for (const DialogCase& c : cases) {
    CheckDialog(c, 0);
    CheckDialog(c, 1);
  }
}

TEST(ElevatorDialog, TheTopLeavesAFloorBelowIt) {
  const MakerPlace back = MakerPlace::kReturnToFeatureEditor;
  // Thirty floors, floor 30: tops 1-29 ("U" refused), bottom 30 only.
  CheckDialog({MakerPlace::kEditElevatorSquare, "U" "t" "1" "u", {0, 0, 0, 0}, {2902, 3000, 0, 0}, back}, 0, 30, 30);
  // Ten floors, the last edited: the top is at most 9, so the bottom can be 10.
  CheckDialog({MakerPlace::kEditElevatorSquare, "A" "9" "A", {0, 0, 0, 0}, {902, 1000, 0, 0}, back}, 1, 10, 10);
  // Floor 1 of several: only floor 1 on top.
  CheckDialog({MakerPlace::kEditElevatorSquare, "2" "1" "2", {0, 0, 0, 0}, {102, 200, 0, 0}, back}, 0, 3, 1);
}

TEST(TrapDialog, FourKindsWriteOnlyTheCode) {
  const MakerPlace back = MakerPlace::kReturnToFeatureEditor;
  const DialogCase cases[] = {
      {MakerPlace::kEditTrapSquare, "1", {302, 1312, 2, 3}, {3, 1312, 2, 3}, back},
      {MakerPlace::kEditTrapSquare, "0" "5" "a" "2", {302, 1312, 2, 3}, {26, 1312, 2, 3}, back},
      {MakerPlace::kEditTrapSquare, Click(392, 246), {0, 0, 0, 0}, {3, 0, 0, 0}, back},
      {MakerPlace::kEditTrapSquare, Click(472, 384), {0, 0, 0, 0}, {28, 0, 0, 0}, back},
      {MakerPlace::kEditTrapSquare, Click(391, 300) + Click(473, 300) + Click(400, 279) + Click(400, 318), {0, 0, 0, 0}, {27, 0, 0, 0}, back},
  };
  for (const DialogCase& c : cases) {
    CheckDialog(c, 0);
    CheckDialog(c, 1);
  }
}

const std::string kNone = Click(40, 400);

TEST(MonsterDialog, MonsterRewardsAndConditionItem) {
  const MakerPlace feature = MakerPlace::kEditFeatures;
  const DialogCase cases[] = {
      // Monster 1 (row 0), items 2, 3 and 4.
      {MakerPlace::kEditEntryMonsterSquare, Entry(0) + Entry(1) + Entry(2) + Entry(3), {9999, 1201, 1302, 1403}, {10, 201, 302, 403}, feature},
      // Monster 360 (page 2, entry 119); "無し" at the second reward.
      {MakerPlace::kEditSearchMonsterSquare, kNextPage + kNextPage + Entry(119) + Entry(4) + kNone, {0, 1201, 1302, 1403}, {35915, 501, 2, 3}, feature},
      // "無し" at the first reward clears all three.
      {MakerPlace::kEditEntryMonsterSquare, Entry(20) + kNone, {0, 1201, 1302, 1403}, {2010, 1, 2, 3}, feature},
      // Pages turn 0, 1, 2, 0; the reward question starts on page 0, the page turns there too.
      {MakerPlace::kEditEntryMonsterSquare, kNextPage + kNextPage + kNextPage + Entry(0) + kNextPage + Entry(0) + Entry(0) + Entry(0), {0, 0, 0, 0}, {10, 12100, 100, 100}, feature},
      // State 1: reappearing.
      {MakerPlace::kEditConditionalMonsterSquare, "1" + Entry(5) + kNone, {0, 1201, 1302, 1403}, {520, 1, 2, 3}, feature},
      // State 3: one reward, then the item it depends on (page kept from the reward question).
      {MakerPlace::kEditConditionalMonsterSquare, "3" + Entry(5) + Entry(6) + kNextPage + Entry(7), {0, 1201, 1302, 1403}, {529, 701, 2, 12803}, feature},
      // State 4 with "無し" as the reward: the condition item has no "無し".
      {MakerPlace::kEditConditionalMonsterSquare, Click(160, 300) + Entry(5) + kNone + kNone + Entry(9), {0, 1201, 1302, 1403}, {530, 1, 2, 1003}, feature},
      // Clicks off the state boxes and keys in the lists choose nothing.
      {MakerPlace::kEditConditionalMonsterSquare, Click(159, 200) + Click(513, 200) + Click(300, 223) + "5" + Click(300, 192) + "7" + Click(110, 5) + Entry(0) + kNone, {0, 0, 0, 0}, {20, 0, 0, 0}, feature},
  };
  for (const DialogCase& c : cases) {
    CheckDialog(c, 0);
    CheckDialog(c, 1);
  }
}

TEST(MonsterDialog, TheOnceInTheScenarioMonsterIsRefusedWhereAFirstSlotHoldsOne) {
  const MakerPlace feature = MakerPlace::kEditFeatures;
  // Another cell's first slot holds code 23: state 2 refused for a second, then state 1.
  const auto once_elsewhere = [](test::FloorEditorRun& run) { run.Layer(15, 15, 0) = 523; };
  for (const int slot : {0, 1}) {
    CheckDialog({MakerPlace::kEditConditionalMonsterSquare, "2" "1" + Entry(0) + kNone, {0, 0, 0, 0}, {20, 0, 0, 0}, feature}, slot, 10, 4,
                once_elsewhere);
  }
  // A code 23 in a second slot never refuses.
  CheckDialog({MakerPlace::kEditConditionalMonsterSquare, "2" + Entry(0) + kNone, {0, 0, 0, 0}, {23, 0, 0, 0}, feature}, 0, 10, 4,
              [](test::FloorEditorRun& run) { run.Layer(15, 15, 4) = 23; });
  // The refusal's lines, for one virtual second.
  test::FloorEditorRun run("2");
  run.Layer(0, 0, 0) = 23;
  const std::int64_t start = run.headless.clock().Now();
  EXPECT_THROW(run.Run(MakerPlace::kEditConditionalMonsterSquare), platform::HeadlessScriptEnd);
  EXPECT_TRUE(run.Wrote(19, 20, "シナリオに一度しか出現しないモンスターは", 6));
  EXPECT_TRUE(run.Wrote(17, 21, "ひとつの階に一箇所しか設定できません", 6));
  EXPECT_GE(run.headless.clock().Now() - start, 100);
  EXPECT_EQ(run.screen().GridRow(20), "");
}

TEST(MonsterDialog, CurrentLinesShowNamesOrNotSetForValuesBeyondTheTables) {
  const struct {
    Number s0, s3;
    const char* monster_line;
    const char* item_line;
  } cases[] = {
      {99, 99, "現在は未設定", "現在は未設定"},
      {40010, 36100, "現在は未設定", "現在は未設定"},  // monster 401 (row 400), item 361
      {-310, -500, "現在は未設定", "現在は未設定"},
      {510, 1200, "現在はＭ５", "現在はＩ１２"},
      {35910, 36000, "現在はＭ３５９", "現在はＩ３６０"},
  };
  for (const auto& c : cases) {
    test::FloorEditorRun run("3" + Entry(0) + Entry(0));
    run.tables().monster_names.At(5) = "Ｍ５";
    run.tables().monster_names.At(359) = "Ｍ３５９";
    run.tables().item_names.At(12) = "Ｉ１２";
    run.tables().item_names.At(360) = "Ｉ３６０";
    run.Layer(0, 0, 0) = c.s0;
    run.Layer(0, 0, 3) = c.s3;
    EXPECT_THROW(run.Run(MakerPlace::kEditConditionalMonsterSquare), platform::HeadlessScriptEnd);
    EXPECT_TRUE(run.Wrote(20, 22, c.monster_line, 6)) << c.s0;
    EXPECT_TRUE(run.Wrote(20, 22, c.item_line, 6)) << c.s3;
  }
}

// A layer whose hundreds lie beyond 32 bits (only a hand-edited floor file holds one) names
// no row at all: the current lines stop at the number error instead of reading a wrapped row.
TEST(MonsterDialog, AParameterBeyondThirtyTwoBitsIsTheNumberError) {
  const struct {
    const char* name;
    int layer;
    Number value;
  } cases[] = {{"monster", 0, 5e11f}, {"monster, negative", 0, -5e11f}, {"condition item", 3, 4e11f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::FloorEditorRun run("3" + Entry(0) + Entry(0));
    run.Layer(0, 0, c.layer) = c.value;
    int error = 0;
    try {
      run.Run(MakerPlace::kEditConditionalMonsterSquare);
    } catch (const GameError& e) {
      error = e.number();
    } catch (const platform::HeadlessScriptEnd&) {
    }
    EXPECT_EQ(error, err::kOverflow);
    EXPECT_EQ(run.Layer(0, 0, c.layer), c.value);
  }
}

}  // namespace
}  // namespace tavro

namespace tavro {
namespace {

// Uses every ability, alignments, two classes in use and spells without schools unless a
// case changes that.
void FullSettings(test::FloorEditorRun& run) {
  for (int e = 3; e <= 11; ++e) run.tables().settings.Cell(e) = 1;
  run.tables().settings.Cell(72) = 0;
  run.tables().classes.Cell(0, 0) = 1;
  run.tables().classes.Cell(3, 0) = 11;
}

TEST(FountainDialog, EffectsWithTheirFollowUpScreens) {
  const MakerPlace back = MakerPlace::kReturnToFeatureEditor;
  const Layers old = {714, 1516, 1617, 1718};
  const DialogCase cases[] = {
      {MakerPlace::kEditFountainSquare, "1" "1" "5", old, {114, 516, 117, 18}, back},
      {MakerPlace::kEditFountainSquare, "8" "3" "0", old, {814, 16, 317, 18}, back},
      {MakerPlace::kEditFountainSquare, "a" "2" + Click(391 + 10, 317 + 5), old, {1014, 1016, 217, 18}, back},
      {MakerPlace::kEditFountainSquare, "C", old, {1214, 16, 17, 18}, back},
      {MakerPlace::kEditFountainSquare, "d", old, {1314, 16, 17, 18}, back},
      {MakerPlace::kEditFountainSquare, "9" "1" "4", old, {914, 16, 117, 318}, back},
      {MakerPlace::kEditFountainSquare, "9" "1" "2" "f" "1", old, {914, 16, 117, 18}, back},
      {MakerPlace::kEditFountainSquare, "9" "2", old, {914, 16, 217, 18}, back},
      {MakerPlace::kEditFountainSquare, "b" "1" "4" "3", old, {1114, 16, 117, 318}, back},
      {MakerPlace::kEditFountainSquare, "E" "1" "6", old, {1414, 16, 117, 618}, back},
      {MakerPlace::kEditFountainSquare, "e" "2", old, {1414, 16, 217, 18}, back},
      // Clicks: row k of the first screen spans y 18k + 90 to 18k + 107.
      {MakerPlace::kEditFountainSquare, Click(392, 108) + Click(552, 134) + Click(400, 138) + Click(393 + 80, 125), old, {114, 216, 217, 18}, back},
      {MakerPlace::kEditFountainSquare, Click(536, 359) + Click(400, 134) + Click(400, 102 + 36 * 5), old, {1414, 16, 117, 618}, back},
      {MakerPlace::kEditFountainSquare, Click(400, 350) + Click(400, 135), old, {1414, 16, 217, 18}, back},
      // Off the boxes, other keys, and "0", "F", "f" on the first screen choose nothing.
      {MakerPlace::kEditFountainSquare, "0" "F" "f" + Click(391, 200) + Click(537, 200) + Click(400, 107) + Click(400, 360) + "D", old, {1314, 16, 17, 18}, back},
  };
  for (const DialogCase& c : cases) {
    CheckDialog(c, 0, 10, 4, FullSettings);
    CheckDialog(c, 1, 10, 4, FullSettings);
  }
}

TEST(FountainDialog, EffectsTheScenarioDoesNotUseAreRefused) {
  const MakerPlace back = MakerPlace::kReturnToFeatureEditor;
  const Layers old = {0, 0, 0, 0};
  // No alignments: "B" refused.
  CheckDialog({MakerPlace::kEditFountainSquare, "B" + Click(400, 18 * 11 + 95) + "c", old, {1214, 0, 0, 0}, back}, 0, 10, 4,
              [](test::FloorEditorRun& run) {
                FullSettings(run);
                run.tables().settings.Cell(3) = 0;
              });
  // One class in use: "9" refused; spells in schools: refused with two classes too.
  CheckDialog({MakerPlace::kEditFountainSquare, "9" "c", old, {1214, 0, 0, 0}, back}, 0, 10, 4, [](test::FloorEditorRun& run) {
    FullSettings(run);
    run.tables().classes.Cell(3, 0) = 10;
  });
  test::FloorEditorRun run("9" "c");
  FullSettings(run);
  run.tables().settings.Cell(72) = 1;
  EXPECT_EQ(run.Run(MakerPlace::kEditFountainSquare), back);
  EXPECT_EQ(run.Layer(0, 0, 0), 1214);
  EXPECT_TRUE(run.Wrote(49, 22, "呪文に系統がある場合は", 6));
  EXPECT_TRUE(run.Wrote(47, 23, "クラスは変更できません", 6));
  EXPECT_TRUE(run.Wrote(47, 14, "9  クラスが変化する", 2));
  // An unused ability: its row red, its key and click refused.
  test::FloorEditorRun ability("3" + Click(400, 18 * 3 + 95) + "4" "1" "1");
  FullSettings(ability);
  ability.tables().settings.Cell(6) = 0;
  EXPECT_EQ(ability.Run(MakerPlace::kEditFountainSquare), back);
  EXPECT_EQ(ability.Layer(0, 0, 0), 414);
  EXPECT_TRUE(ability.Wrote(47, 8, "3  知識度が変化する", 2));
  EXPECT_TRUE(ability.Wrote(47, 9, "4  信仰度が変化する", 6));
}

TEST(FountainDialog, TheClassChoiceOffersTheSlotsInUse) {
  const MakerPlace back = MakerPlace::kReturnToFeatureEditor;
  const Layers old = {0, 0, 0, 0};
  const auto classes = [](test::FloorEditorRun& run) {
    FullSettings(run);
    run.tables().classes.Cell(14, 0) = 1;
  };
  CheckDialog({MakerPlace::kEditFountainSquare, "9" "1" "G" "0" "2" + Click(400, 18 * 14 + 108), old, {914, 0, 100, 1400}, back}, 0, 10, 4, classes);
  CheckDialog({MakerPlace::kEditFountainSquare, "9" "1" + Click(400, 18 * 1 + 108) + Click(400, 18 * 3 + 125), old, {914, 0, 100, 300}, back}, 1, 10, 4, classes);
}

TEST(AltarDialog, OfferedThenExchangedItemTheCodesParameterKept) {
  const MakerPlace feature = MakerPlace::kEditFeatures;
  const DialogCase cases[] = {
      {MakerPlace::kEditAltarSquare, Entry(0) + Entry(1), {322, 1216, 1317, 1418}, {313, 116, 217, 18}, feature},
      {MakerPlace::kEditAltarSquare, kNone + "1" + kNextPage + Entry(0) + Entry(0), {0, 0, 0, 0}, {13, 12100, 100, 0}, feature},
      // The picker's right bound is its column's outline: x 639 picks column 5, x 110 nothing.
      {MakerPlace::kEditAltarSquare, Click(110, 5) + Click(639, 5) + Click(25, 5) + Click(26, 359), {0, 0, 0, 0}, {13, 10100, 2000, 0}, feature},
  };
  for (const DialogCase& c : cases) {
    CheckDialog(c, 0);
    CheckDialog(c, 1);
  }
}

TEST(AltarDialog, CurrentLinesShowTheStoredItems) {
  test::FloorEditorRun run(Entry(0));
  run.tables().item_names.At(7) = "Ｉ７";
  run.Layer(0, 0, 1) = 712;
  run.Layer(0, 0, 2) = 36112;
  EXPECT_THROW(run.Run(MakerPlace::kEditAltarSquare), platform::HeadlessScriptEnd);
  EXPECT_TRUE(run.Wrote(20, 21, "捧げるアイテムは何ですか ?", 7));
  EXPECT_TRUE(run.Wrote(20, 22, "現在はＩ７", 6));
  EXPECT_TRUE(run.Wrote(20, 21, "交換に得られるアイテムは何ですか ?", 7));
  EXPECT_TRUE(run.Wrote(20, 22, "現在は未設定", 6));
}

TEST(ItemDialog, FreeOrForSaleWithItsNameAndPrice) {
  const MakerPlace feature = MakerPlace::kEditFeatures;
  const Layers old = {2324, 1216, 1317, 1418};
  const DialogCase cases[] = {
      {MakerPlace::kEditItemSquare, Entry(4) + "y", old, {511, 16, 17, 18}, feature},
      {MakerPlace::kEditItemSquare, Entry(4) + Click(308, 403), old, {511, 16, 17, 18}, feature},
      {MakerPlace::kEditItemSquare, Entry(4) + Click(309, 420) + Click(331, 420) + Click(239, 420) + Click(300, 402) + "x" "+", old, {511, 16, 17, 18}, feature},
      {MakerPlace::kEditItemSquare, Entry(4) + "n" "1" "{Line 123456}", old, {533, 1216, 3417, 5618}, feature},
      {MakerPlace::kEditItemSquare, Entry(4) + "-" "0" "{Line 1000000}", old, {524, 10016, 17, 18}, feature},
      {MakerPlace::kEditItemSquare, Entry(4) + Click(400, 420) + Click(596, 420) + "{Line 2.5}", old, {534, 16, 17, 218}, feature},
      {MakerPlace::kEditItemSquare, Entry(4) + "N" "2" "{Line 3.5}", old, {534, 16, 17, 418}, feature},
      // Refused prices ask the naming question again.
      {MakerPlace::kEditItemSquare, Entry(4) + "N" "1" "{Line 1000001}" "0" "{Line 0}" "1" "{Enter}" "2" "{Line abc}" "0" "{Line 0.5}" "1" "{Line 7}",
       old, {533, 16, 17, 718}, feature},
      // Between two naming boxes a click counts for the nearer one.
      {MakerPlace::kEditItemSquare, Entry(4) + "N" + Click(211, 420) + Click(597, 420) + Click(325, 420) + "{Line 1}", old, {524, 16, 17, 118}, feature},
      {MakerPlace::kEditItemSquare, Entry(4) + "N" + Click(326, 420) + "{Line 1}", old, {533, 16, 17, 118}, feature},
      {MakerPlace::kEditItemSquare, Entry(4) + "N" + Click(467, 420) + "{Line 1}", old, {534, 16, 17, 118}, feature},
  };
  for (const DialogCase& c : cases) {
    CheckDialog(c, 0);
    CheckDialog(c, 1);
  }
}

TEST(ItemDialog, WithoutIdentificationTheUnidentifiedNameIsNotOffered) {
  const MakerPlace feature = MakerPlace::kEditFeatures;
  const auto no_identification = [](test::FloorEditorRun& run) { run.tables().settings.Cell(54) = 1; };
  CheckDialog({MakerPlace::kEditItemSquare, Entry(0) + "n" "2" + Click(500, 420) + "1" "{Line 9}", {0, 0, 0, 0}, {133, 0, 0, 900}, feature}, 0, 10, 4,
              no_identification);
}

TEST(ItemDialog, TheFreeQuestionStandsUnderTheListOnlyWhenTheRowWasTakenByKey) {
  for (const int by_key : {0, 1}) {
    test::FloorEditorRun run(Entry(0));
    run.maker().feature_by_key = by_key;
    EXPECT_THROW(run.Run(MakerPlace::kEditItemSquare), platform::HeadlessScriptEnd);
    EXPECT_TRUE(run.Wrote(21, 21, "アイテムは無料で手に入りますか ?", 7));
    EXPECT_EQ(run.PlaneTextAt(250, 408), "13 ＹＥＳ");
    // The page box of the list is still drawn under a key's question.
    EXPECT_EQ(run.screen().DrawingColourAt(440, 384), by_key == 1 ? 15 : 0) << by_key;
  }
}

}  // namespace
}  // namespace tavro
