// The first composition page: the couplings it keeps, its refusals, the name, the goal item
// through the item picker, the change of spell use and its choice dialogs.
#include "../editor_fixture.hpp"
#include "scenario/control_array.hpp"
#include "scenario/terms.hpp"

namespace tavro::test {
namespace {

class CompositionOneTest : public EditorTest {
 protected:
  // The page waits for a choice: its prompt is the last text written.
  bool WaitsOnPage() {
    return !writes_.empty() && writes_.back().line.rfind("23 58 7 どれを変更しますか ?", 0) == 0;
  }
  std::string& Name() { return game_->state.terms[term::kScenarioName]; }
};

TEST_F(CompositionOneTest, AbilitiesReturnToTheRacesOnlyWhereThereAreRaces) {
  Start("1");
  settings().Set(setting::kNoRaces, 1);
  settings().Set(setting::kClassChangeResetsAbilities, 1);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kClassChangeResetsAbilities), 0);
}

TEST_F(CompositionOneTest, LineagesAndClassChangeExcludeEachOther) {
  // A scenario that arrives with both shows class change as not allowed from the first summary.
  Start("1");
  settings().Set(setting::kSpellLineages, 1);
  settings().Set(setting::kNoClassChange, 0);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kNoClassChange), 1);
  EXPECT_EQ(TextAt(39, 7, "なし  (呪文に系統を設定できます)　"), "なし  (呪文に系統を設定できます)　");
  // Key 8 is refused while lineages are on.
  Start("18");
  settings().Set(setting::kSpellLineages, 1);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(WaitsOnPage());
  EXPECT_EQ(settings().Get(setting::kNoClassChange), 1);
  // Key F is refused while class change is allowed; once it is not, lineages can be switched on.
  Start("1F");
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(WaitsOnPage());
  EXPECT_EQ(screen().GridColourAt(0, 14), 2);
  Start("18" "F" "Y");
  settings().Set(setting::kNoRaces, 0);  // without races the page sets element 12 back to 0
  tables().characters.Set(0, character_field::kStatus, status::kFree);  // no character
  settings().Set(setting::kClassChangeSpells, 2);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kNoClassChange), 1);
  EXPECT_EQ(settings().Get(setting::kClassChangeResetsAbilities), 1);
  EXPECT_EQ(settings().Get(setting::kClassChangeSpells), 0);
  EXPECT_EQ(settings().Get(setting::kSpellLineages), 1);
}

TEST_F(CompositionOneTest, ItemsThatDoNotApplyAreRefused) {
  struct Case {
    const char* why;
    std::string input;
  };
  // The blank scenario: no weapon range, no item weight, ability gain at level-up on.
  const Case cases[] = {
      {"groups in reach without weapon range", "7"},
      {"groups in reach by click", Click(100, 110)},
      {"weight limit without item weight", "B"},
      {"lineages while class change is allowed", "f"},
      {"the back box's left", Click(371, 420)},
      {"right of the rows", Click(307, 20)},
      {"left of the rows", Click(7, 20)},
      {"Q is no item", "Q"},
  };
  for (const Case& c : cases) {
    Start("1" + c.input);
    RecordWrites();
    EXPECT_FALSE(RunSystm());
    EXPECT_TRUE(WaitsOnPage()) << c.why;
  }
  Start("1I");
  settings().Set(setting::kAbilityRiseEase, 0);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(WaitsOnPage());
  Start("1H");  // taken as a switch
  settings().Set(setting::kAbilityRiseEase, 0);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kHitPointsReroll), 1);
  Start("1M");
  settings().Set(setting::kItemUnidentifiedOff, 1);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_TRUE(WaitsOnPage());
}

TEST_F(CompositionOneTest, ItemWeightSwitchesFromAnyStoredValueToOffThenOn) {
  // A file can hold 5: one press turns it off, the next on.
  for (const auto& [keys, expected] : {std::pair{"1A", 0}, std::pair{"1AA", 1}}) {
    Start(keys);
    settings().Cell(55) = 5;
    EXPECT_FALSE(RunSystm());
    EXPECT_EQ(settings().Cell(55), expected) << keys;
  }
}

TEST_F(CompositionOneTest, APartySizeBelowThePartyIsRefusedForOneSecond) {
  // The test scenario's party has three members.
  Start("14" + Typed("2") + Typed("3"));
  settings().Set(setting::kFrontRow, 4);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  const Write* refusal = FindWrite("23 0 3 現在のパーティーの人数より少なくはできません");
  ASSERT_NE(refusal, nullptr);
  const Write* erased = FindWrite("23 0 3    ", static_cast<std::size_t>(refusal - writes_.data()) + 1);
  ASSERT_NE(erased, nullptr);
  EXPECT_EQ(erased->time - refusal->time, 100);
  EXPECT_EQ(settings().Get(setting::kPartySize), 3);
  EXPECT_EQ(settings().Get(setting::kFrontRow), 3);  // lowered to the new size
}

TEST_F(CompositionOneTest, TheNameIsCutAt36BytesAndAnEmptyAnswerKeepsIt) {
  struct Case {
    std::string before;
    std::string answer;
    std::string after;
  };
  const Case cases[] = {
      {"古い名前", "", "古い名前"},
      {"", "", ""},
      {"古い名前", "新しい名前", "新しい名前"},
      {"", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789XYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"},
      // 35 bytes, then a double-byte character that would be cut in half: dropped whole.
      {"", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678あ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678"},
  };
  for (const Case& c : cases) {
    Start("11" + Typed(c.answer));
    Name() = c.before;
    EXPECT_FALSE(RunSystm());
    EXPECT_EQ(Name(), c.after) << c.answer;
  }
}

TEST_F(CompositionOneTest, SwitchingToPointsConvertsTheChargesOfEveryCharacter) {
  Start("1E");
  settings().Set(setting::kSpellPayment, 1);
  settings().Set(setting::kHolySpellTop, 3);
  settings().Set(setting::kClassChangeSpells, 1);
  auto& purse = tables().purse;
  for (int record = 0; record < kCharacterCount; ++record) {
    for (int e = purse::kHolyCurrent; e <= purse::kMagicMaximum; ++e) purse.At(record, e) = 0;
  }
  purse.At(0, purse::kHolyMaximum) = 321;  // 1 at level 1, 2 at level 2, 3 at level 3
  purse.At(0, purse::kHolyCurrent) = 321;
  purse.At(1, purse::kHolyMaximum) = 4321;  // level 4 lies above the school's top
  purse.At(1, purse::kHolyCurrent) = 5;
  purse.At(2, purse::kHolyCurrent) = 77;    // both maxima 0: not converted
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kSpellPayment), 2);
  EXPECT_EQ(settings().Get(setting::kClassChangeSpells), 2);
  EXPECT_EQ(purse.At(0, purse::kHolyMaximum), 14);
  EXPECT_EQ(purse.At(0, purse::kHolyCurrent), 14);
  EXPECT_EQ(purse.At(1, purse::kHolyMaximum), 14);
  EXPECT_EQ(purse.At(1, purse::kHolyCurrent), 5);
  EXPECT_EQ(purse.At(2, purse::kHolyCurrent), 77);
  EXPECT_EQ(purse.At(0, purse::kMagicMaximum), 0);

  // Back to charges is refused while a character exists.
  Start("1E");
  settings().Set(setting::kSpellPayment, 2);
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_NE(FindWrite("23 15 3 キャラクターが存在しているときは回数制にはできません"), nullptr);
  EXPECT_EQ(settings().Get(setting::kSpellPayment), 2);
  EXPECT_TRUE(WaitsOnPage());
}

TEST_F(CompositionOneTest, TheItemPickerTypesAndTurnsItsPages) {
  // "0" three times comes back to the first page; "00", "1", "361" and a word are asked again.
  Start("13" + Typed("0") + Typed("0") + Typed("0") + Typed("00") + Typed("1") + Typed("361") +
        Typed("abc"));
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(game_->control(ca::kListPage), 0);
  EXPECT_TRUE(Drawn(10, 0, 5, " 1"));  // item 1 marked in red
  EXPECT_EQ(settings().Get(setting::kQuestItem), 120);
  EXPECT_TRUE(Shows("0 入力で次ページ"));
  Start("13" + Typed("0") + Typed("241.7"));
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kQuestItem), 241);
  EXPECT_EQ(game_->control(ca::kListPage), 1);
}

TEST_F(CompositionOneTest, TheItemPickerByClickNeverGivesTheBrokenItem) {
  // A click on the marked item 1 opens the picker again; the next click picks item 2.
  const std::string goal_item_by_click = Click(100, 150) + Click(100, 40);
  Start(goal_item_by_click + Click(60, 5) + Click(60, 20));
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kQuestItem), 2);
  // Column 5 answers up to x 639; the page box turns the page; keys do nothing.
  Start(goal_item_by_click + "5" + Click(500, 400) + Click(639, 17));
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kQuestItem), 221);
  Start(goal_item_by_click + Click(20, 5) + Click(555, 5) + "7");
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kQuestItem), 120);  // nothing taken
  EXPECT_TRUE(Shows("（キーボード入力はできません）"));
}

TEST_F(CompositionOneTest, TheChoicesBelowTheSummary) {
  struct Case {
    const char* what;
    std::string script;
    SettingField field;
    int expected;
  };
  const Case cases[] = {
      {"front row by key", "16" "2", setting::kFrontRow, 2},
      {"front row by click", "16" + Click(539, 420), setting::kFrontRow, 3},
      {"front row: the key beyond the party size", "16" "4", setting::kFrontRow, 1},
      {"item slots C", "19c", setting::kItemSlots, 10},
      {"item slots by click", "19" + Click(420, 400), setting::kItemSlots, 8},
      {"digits are no item slots", "198a", setting::kItemSlots, 6},
      {"level-up abilities chosen", "1I2", setting::kLevelUpAbilities, 2},
      {"level-up abilities by class", "1I1Y", setting::kLevelUpAbilities, 0},
      {"level-up abilities at random alone", "1I" + Click(400, 400) + Click(514, 400), setting::kLevelUpAbilities, 1},
      {"monster names", "1J1", setting::kMonsterUnidentifiedOff, 1},
      {"item names by click", "1J" + Click(455, 420), setting::kItemUnidentifiedOff, 1},
  };
  for (const Case& c : cases) {
    Start(c.script);
    settings().Set(setting::kPartySize, 3);
    settings().Set(setting::kFrontRow, 1);
    ClearCharacterRecord(tables(), 0);  // no character: slots may go down
    EXPECT_FALSE(RunSystm()) << c.what;
    EXPECT_EQ(settings().Get(c.field), c.expected) << c.what;
  }
  // Three boxes for a party of three.
  Start("16");
  settings().Set(setting::kPartySize, 3);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(screen().DrawingColourAt(539, 397), 15);
  EXPECT_EQ(screen().DrawingColourAt(550, 397), 0);
  // A party size beyond 1-8 from a file still gives boxes to answer.
  Start("16" "1");
  settings().Cell(30) = 0;
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kFrontRow), 1);
}

TEST_F(CompositionOneTest, ItemSlotsGoUpButNotDownWhileACharacterExists) {
  Start("19A" "C");
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_NE(FindWrite("23 10 3 キャラクターが存在しているときは少なくはできません"), nullptr);
  EXPECT_EQ(settings().Get(setting::kItemSlots), 10);
  // Lineages cannot change at all while one exists.
  Start("18" "F");
  RecordWrites();
  EXPECT_FALSE(RunSystm());
  EXPECT_NE(FindWrite("23 21 3 キャラクターが存在しているときは変更できません"), nullptr);
  EXPECT_EQ(settings().Get(setting::kSpellLineages), 0);
}

TEST_F(CompositionOneTest, TheListsTakeTheirBandsAndNotTheTopOfTheFirst) {
  struct Case {
    const char* what;
    std::string script;
    int expected;  // the walking map mode, or the rear-attack digit
    bool map;
  };
  // Both settings start at 3.
  const Case cases[] = {
      {"P: y 66 is above the guard", "1P" + Click(300, 66), 3, true},
      {"P: y 67 is the first band", "1P" + Click(300, 67), 0, true},
      {"P: the fourth band", "1P" + Click(300, 240), 2, true},
      {"P: between two bands", "1P" + Click(300, 110), 3, true},
      {"P: left of the boxes", "1P" + Click(171, 240), 3, true},
      {"N: y 62 is above the guard", "1N" + Click(300, 62), 3, false},
      {"N: y 66 is above the guard", "1N" + Click(300, 66), 3, false},
      {"N: the fifth band", "1N" + Click(480, 387), 4, false},
      {"N: key 1", "1N1", 0, false},
  };
  for (const Case& c : cases) {
    Start(c.script);
    SetMapDisplayMode(tables(), 3);
    settings().Set(setting::kThiefBackRowAttack, 3);
    EXPECT_FALSE(RunSystm()) << c.what;
    EXPECT_EQ(c.map ? MapDisplayMode(tables()) : settings().Get(setting::kThiefBackRowAttack), c.expected) << c.what;
  }
  // Key M without class slot 7: the third way is not drawn, yet taken.
  Start("1M" + Click(300, 290));
  tables().classes.Set(7, class_field::kInUse, 0);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(settings().Get(setting::kIdentifiers), 1);
  Start("1M");
  tables().classes.Set(7, class_field::kInUse, 0);
  EXPECT_FALSE(RunSystm());
  EXPECT_EQ(screen().DrawingColourAt(156, 278), 0);
  EXPECT_EQ(screen().DrawingColourAt(156, 206), 15);
}

TEST_F(CompositionOneTest, TheListsNameTheClassesEachChoiceAdmits) {
  // Slot 3 is the thief-only class; slots 6, 11, 12 and 14 have the combat and thief skills.
  struct Place {
    int slot;
    int column;
    int row;
  };
  const Place places[] = {{3, 61, 8},   {6, 61, 11},  {11, 61, 12}, {12, 70, 11}, {14, 70, 12},
                          {3, 61, 15},  {6, 61, 16},  {11, 61, 17}, {12, 70, 15}, {14, 70, 16},
                          {3, 61, 19},  {8, 61, 21},  {9, 61, 22},  {11, 70, 19}};
  Start("1N");
  for (int slot = 0; slot < kClassCount; ++slot) tables().class_names.At(slot) = "Class" + std::to_string(slot) + "Long";
  tables().classes.Set(6, class_field::kInUse, 0);
  EXPECT_FALSE(RunSystm());
  for (const Place& p : places) {
    const std::string name = CutName("Class" + std::to_string(p.slot) + "Long", 8);  // the first 8 bytes
    EXPECT_EQ(TextAt(p.column, p.row, name + " "), name + " ") << p.slot << " at " << p.row;
    const int colour = tables().classes.Get(p.slot, class_field::kInUse) != 0 ? 6 : 2;
    EXPECT_EQ(screen().GridColourAt(p.column, p.row), colour) << p.slot;
  }
}

}  // namespace
}  // namespace tavro::test
