// The monster editor's record screen: its click map and keys, the locks of the scenario's
// settings, stepping through the records, the list's page and the ways out.
#include <vector>

#include "monster_editor_fixture.hpp"

namespace tavro::test {
namespace {

// What one input on the record screen of monster 1 leads to.
struct InputCase {
  std::string input;
  enum class Then { kLeaves, kIgnored, kToggles, kShows } then;
  int row = 0;           // kToggles: the column flipped; kShows: the grid row
  std::string text = {};  // kShows: a text that row holds
};

constexpr auto kLeaves = InputCase::Then::kLeaves;
constexpr auto kIgnored = InputCase::Then::kIgnored;
constexpr auto kToggles = InputCase::Then::kToggles;
constexpr auto kShows = InputCase::Then::kShows;

const char* const kPictureQuestion = "何番のグラフィックを表示しますか ?";

class RecordScreenTest : public MonsterEditorTest {
 protected:
  void Check(const InputCase& c) {
    SCOPED_TRACE(c.input);
    StartEditor(PickMonster(0) + c.input);
    const MonsterRow before = MonsterCells(0);
    const bool left = Run();
    EXPECT_EQ(left, c.then == kLeaves);
    MonsterRow expected = before;
    if (c.then == kToggles) expected[static_cast<std::size_t>(c.row)] += 10000;
    EXPECT_EQ(RowDifferences(expected, MonsterCells(0)), "");
    if (c.then == kIgnored || c.then == kToggles) {
      EXPECT_EQ(screen().GridRow(0).substr(0, 14), "Monster No   1");
    }
    if (c.then == kShows) {
      EXPECT_NE(screen().GridRow(c.row).find(c.text), std::string::npos) << screen().GridRow(c.row);
    }
  }
};

TEST_F(RecordScreenTest, ClicksAreMappedByTheirPlace) {
  const std::vector<InputCase> cases = {
      // The top strip, heading included, leaves; the gap beside it does not.
      {"{Click 0 0}", kLeaves},
      {"{Click 308 17}", kLeaves},
      {"{Click 309 0}", kIgnored},
      {"{Click 329 9}", kIgnored},
      // Left field boxes span x 10-118: row 16 is the poison flag.
      {"{Click 10 288}", kToggles, 5},
      {"{Click 118 305}", kToggles, 5},
      {"{Click 9 288}", kIgnored},
      {"{Click 119 288}", kIgnored},
      // Right field boxes span x 330-438: row 9 is the sleep resistance.
      {"{Click 330 162}", kToggles, 11},
      {"{Click 438 179}", kToggles, 11},
      {"{Click 439 162}", kIgnored},
      // The picture boxes reach to x 514.
      {"{Click 439 396}", kShows, 23, "0 - 200"},
      {"{Click 514 413}", kShows, 22, kPictureQuestion},
      {"{Click 439 431}", kShows, 23, "0 - 80"},
      {"{Click 515 400}", kIgnored},
      // The four menu boxes.
      {"{Click 10 18}", kShows, 0, "Monster No   2"},
      {"{Click 148 53}", kShows, 0, "Monster No 360"},
      {"{Click 170 18}", kShows, 22, "どのモンスターを選択しますか ?"},
      {"{Click 308 53}", kShows, 21, "どれにしますか ?"},
  };
  for (const InputCase& c : cases) Check(c);
}

TEST_F(RecordScreenTest, KeysChooseCommandsAndFieldsInEitherCase) {
  const std::vector<InputCase> cases = {
      {"0", kLeaves},
      {"1", kShows, 0, "Monster No   2"},
      {"2", kShows, 0, "Monster No 360"},
      {"3", kShows, 22, "どのモンスターを選択しますか ?"},
      {"4", kShows, 21, "どれにしますか ?"},
      {"5", kShows, 22, "新しい名称は ?"},
      {"9", kShows, 22, "モンスターの使う神聖呪文のレベルはいくつにしますか ?"},
      {"a", kShows, 22, "モンスターの使う魔法呪文のレベルはいくつにしますか ?"},
      {"Q", kShows, 1, "モンスターの攻撃パターンはどれにしますか ?"},
      {"q", kShows, 1, "モンスターの攻撃パターンはどれにしますか ?"},
      {"z", kToggles, 11},
      {"\\", kShows, 7, "ワンダリングモンスターを倒すと得られる宝のランクはいくつにしますか ?"},
      {"?", kShows, 22, kPictureQuestion},
      {"{Enter}", kIgnored},
      {" ", kIgnored},
      {".", kIgnored},
      {"あ", kIgnored},
  };
  for (const InputCase& c : cases) Check(c);
}

// The scenario's settings and the attack count lock fields and hide their boxes.
TEST_F(RecordScreenTest, LockedFieldsAreRefusedWithoutAMessage) {
  struct LockCase {
    const char* name;
    int attack_count;
    int unidentified_off, weapon_range, pictures;
    std::string input;
    bool opens;
  };
  const std::vector<LockCase> cases = {
      {"no attack: C", 0, 0, 1, 1, "C", false},
      {"no attack: its row", 0, 0, 1, 1, "{Click 60 189}", false},
      {"three attacks: E", 3, 0, 1, 1, "E", true},
      {"three attacks: F", 3, 0, 1, 1, "F", false},
      {"three attacks: row 13", 3, 0, 1, 1, "{Click 60 240}", false},
      {"unidentified names off: 6", 1, 1, 1, 1, "6", false},
      {"unidentified names off: its row", 1, 1, 1, 1, "{Click 60 81}", false},
      {"unidentified names off: ?", 1, 1, 1, 1, "?", false},
      {"unidentified names off: !", 1, 1, 1, 1, "!", true},
      {"weapon range off: $", 1, 0, 0, 1, "$", false},
      {"weapon range off: its row", 1, 0, 0, 1, "{Click 380 387}", false},
      {"pictures off: !", 1, 0, 1, 0, "!", false},
      {"pictures off: ?", 1, 0, 1, 0, "?", false},
      {"pictures off: the box", 1, 0, 1, 0, "{Click 400 400}", false},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartEditor(PickMonster(0) + c.input);
    Cell(0, 1) = static_cast<Number>(100 * c.attack_count);
    Cell(0, 3) = 8000;
    auto& settings = tables().settings;
    settings.Set(setting::kMonsterUnidentifiedOff, c.unidentified_off);
    settings.Set(setting::kWeaponRange, c.weapon_range);
    settings.Set(setting::kMonsterPictures, c.pictures);
    const MonsterRow before = MonsterCells(0);
    EXPECT_FALSE(Run());
    // An opened dialog waits with its question on the prompt rows or a cleared screen.
    const bool record_untouched = RecordScreenShown() && screen().GridRow(22).find("?") == std::string::npos;
    EXPECT_EQ(record_untouched, !c.opens);
    EXPECT_EQ(RowDifferences(before, MonsterCells(0)), "");
  }
}

TEST_F(RecordScreenTest, BoxesFollowTheAttackCountAndTheSettings) {
  const auto white = platform::Screen::kDrawingColours[15];
  struct BoxCase {
    const char* name;
    int attack_count, unidentified_off, weapon_range, pictures;
    int x, y;
    bool drawn;
  };
  const std::vector<BoxCase> cases = {
      {"attack 3 of 3", 3, 0, 1, 1, 10, 216, true},
      {"attack 4 of 3", 3, 0, 1, 1, 10, 234, false},
      {"attack 1 of 0", 0, 0, 1, 1, 10, 180, false},
      {"attack 6 of 9", 9, 0, 1, 1, 10, 270, true},
      {"unidentified name", 1, 0, 1, 1, 10, 72, true},
      {"unidentified name off", 1, 1, 1, 1, 10, 72, false},
      {"size", 1, 0, 1, 1, 330, 378, true},
      {"size off", 1, 0, 0, 1, 330, 378, false},
      {"picture", 1, 0, 1, 1, 514, 396, true},
      {"picture off", 1, 0, 1, 0, 514, 396, false},
      {"unidentified picture", 1, 0, 1, 1, 514, 414, true},
      {"unidentified picture, names off", 1, 1, 1, 1, 514, 414, false},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartEditor(PickMonster(0));
    Cell(0, 1) = static_cast<Number>(100 * c.attack_count);
    auto& settings = tables().settings;
    settings.Set(setting::kMonsterUnidentifiedOff, c.unidentified_off);
    settings.Set(setting::kWeaponRange, c.weapon_range);
    settings.Set(setting::kMonsterPictures, c.pictures);
    EXPECT_FALSE(Run());
    EXPECT_EQ(screen().PlanePixel(c.x, c.y) == white, c.drawn);
  }
}

TEST_F(RecordScreenTest, StepsWrapBetweenTheLastRecordAndTheFirst) {
  StartEditor(PickMonster(359) + "{Shot last}1{Shot first}2{Shot back}");
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShotRows("last")[0].substr(0, 14), "Monster No 360");
  EXPECT_EQ(ShotRows("first")[0].substr(0, 14), "Monster No   1");
  EXPECT_EQ(ShotRows("back")[0].substr(0, 14), "Monster No 360");
}

TEST_F(RecordScreenTest, TheListOpensOnThePageLastShown) {
  // "3", next page, a pick; "3" again shows page 2, where the same cell is monster 121.
  StartEditor(PickMonster(0) + "3" + NextListPage() + ListCell(0) + "{Shot picked}3" + ListCell(0));
  EXPECT_FALSE(Run());
  EXPECT_EQ(ShotRows("picked")[0].substr(0, 14), "Monster No 121");
  EXPECT_EQ(screen().GridRow(0).substr(0, 14), "Monster No 121");

  // A new run of the editor starts on page 1 again.
  StartEditor(PickMonster(0));
  EXPECT_FALSE(Run());
  EXPECT_EQ(screen().GridRow(0).substr(0, 14), "Monster No   1");
}

TEST_F(RecordScreenTest, TheListsBackBoxLeavesTheEditor) {
  for (const std::string& script : {std::string("{Click 8 384}"), PickMonster(5) + "3{Click 90 425}"}) {
    SCOPED_TRACE(script);
    StartEditor(script + "x");
    EXPECT_TRUE(Run());
    EXPECT_FALSE(ScriptUsedUp());  // the "x" after it is never read
    EXPECT_EQ(game_->state.main.key_string, "");
  }
}

TEST_F(RecordScreenTest, TheListTakesClicksOnNameCellsOnly) {
  struct CellCase {
    std::string clicks;
    int picked;  // the row picked, -1 when the list still waits
  };
  const std::vector<CellCase> cases = {
      {"{Click 26 0}", 0},
      {"{Click 109 17}", 0},
      {"{Click 25 0}", -1},   // the number before the name
      {"{Click 110 9}", -1},  // between two columns
      {"{Click 132 0}", 20},
      {"{Click 60 360}", -1},  // below the list
      {"{Click 300 400}", -1},  // beside the boxes
      {"0{Enter}", -1},         // keys do nothing
      {NextListPage() + "{Click 26 0}", 120},
      {NextListPage() + NextListPage() + "{Click 556 342}", 359},
      {NextListPage() + NextListPage() + "{Click 639 359}", 359},
      {NextListPage() + NextListPage() + NextListPage() + "{Click 26 0}", 0},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.clicks);
    StartEditor(c.clicks);
    EXPECT_FALSE(Run());
    if (c.picked < 0) {
      EXPECT_FALSE(RecordScreenShown());
      EXPECT_EQ(screen().GridRow(22).find("どのモンスターを選択しますか ?") != std::string::npos, true);
    } else {
      EXPECT_EQ(screen().GridRow(0).substr(0, 14), "Monster No " + NumberField(c.picked + 1, 3));
    }
  }
}

TEST_F(RecordScreenTest, FieldsOnTheRecordScreenKeepItAndTheOthersClearIt) {
  const auto white = platform::Screen::kDrawingColours[15];
  // "T" by key asks under the record screen, boxes and menu standing.
  StartEditor(PickMonster(0) + "T");
  EXPECT_FALSE(Run());
  EXPECT_TRUE(RecordScreenShown());
  EXPECT_EQ(screen().PlanePixel(10, 54), white);
  // "J" clears the window first and draws the sheet's texts alone.
  StartEditor(PickMonster(0) + "J");
  EXPECT_FALSE(Run());
  EXPECT_FALSE(RecordScreenShown());
  EXPECT_NE(screen().PlanePixel(10, 54), white);
  EXPECT_EQ(TextAt(0, 16, "I 毒"), "I 毒");
  EXPECT_EQ(TextAt(40, 0, "Q 攻撃パターン"), "Q 攻撃パターン");
}

}  // namespace
}  // namespace tavro::test
