// The teleport: its two grids by click and key, their thresholds and pictures, and every
// outcome outside battle and in battle.
#include "magic/teleport_grids.hpp"
#include "spell_test.hpp"

namespace tavro::test {
namespace {

constexpr int kTeleport = 14;

// Teleport cases over SpellTest's four-member party: each case rebuilds the game, then answers the
// floor and distance questions through a scripted input string.
class TeleportTest : public SpellTest {
 protected:
  // `floors` open floors; the party on floor `floor` at (x, y), facing east.
  Game& BuildTeleport(const std::string& script, int floors = 3, int floor = 1, int x = 5, int y = 5) {
    // Build places the party too; the lines below then replace its floor and square, so the
    // arguments given here are the ones that hold.
    Game& g = Build(script);
    tables().settings.Set(setting::kFloors, floors);
    // Every open floor is stored as empty cells, so a floor change loads a floor with no features
    // unless a test stores its own afterwards.
    for (int f = 1; f <= floors; ++f) run().StoreFloor(f, MapCells{});
    tables().map_cells = MapCells{};
    // FloorFacing(2, 1) is 201, the value the refusal cases expect to find unchanged after a
    // failed teleport.
    tables().party.Set(party_field::kFloorFacing, FloorFacing(floor, 1));
    tables().party.Set(party_field::kSquare, SquareCode(x, y));
    // kTeleport goes in as MakeSpell's second argument for kMagicSpell, the spell every case here
    // casts.
    MakeSpell(kMagicSpell, kTeleport, 0, 0, 0, "TELEPORT");
    return g;
  }
  // The click that answers the floor question with v.
  static std::string FloorClick(int v) {
    // Floor values sit in six rows of ten boxes, 21-30 at the top down to -29 to -20 at the
    // bottom; n is the column 1-10, and 56 × n + 10 lands inside that column's box, which starts
    // at x = 56 × n. For example, v = -1 gives n = 9, so the click is at (514, 340).
    int n = v, y = 300;
    if (v > 20) n = v - 20, y = 230;
    else if (v > 10) n = v - 10, y = 270;
    else if (v <= -20) n = v + 30, y = 410;
    else if (v <= -10) n = v + 20, y = 375;
    else if (v <= 0) n = v + 10, y = 340;
    return "{Click " + std::to_string(56 * n + 10) + " " + std::to_string(y) + "}";
  }
  // Keys as DistanceKeyValue reads them: 10-19 are A-J, 0-9 are digits, -1 to -16 are K to Z (v =
  // -3 gives 'M'), and -17, -18 and -19 are the three signs.
  static std::string DistanceKey(int v) {
    if (v >= 10) return std::string(1, static_cast<char>('A' + v - 10));
    if (v >= 0) return std::string(1, static_cast<char>('0' + v));
    if (v >= -16) return std::string(1, static_cast<char>('K' - 1 - v));
    return v == -17 ? "#" : v == -18 ? "$" : "%";
  }
  // The floor question comes first, then north, then east; running out of input before all three
  // are answered throws HeadlessScriptEnd, which the grid tests rely on.
  static std::string Answer(int up, int north, int east) {
    return FloorClick(up) + DistanceKey(north) + DistanceKey(east);
  }
  int FloorFacingNow() { return tables().party.Get(party_field::kFloorFacing); }
  int SquareNow() { return tables().party.Get(party_field::kSquare); }
  // floor_access_rules is indexed from 0, so floor f is row f - 1.
  void Block(int floor) { tables().floor_access_rules.Set(floor - 1, floor_access::kTeleportBlocked, 1); }
};

// An empty optional means the point lies in no box: rows span y 221-429 in six bands, columns run
// x 56-92 and then every 56 pixels up to 596, and gaps between columns, such as x 93-111, give
// nothing.
TEST(TeleportGrids, ClickThresholdsOfTheFloorGrid) {
  struct Case {
    int x, y;
    std::optional<int> value;
  };
  const Case cases[] = {
      {56, 221, 21},  {92, 252, 21},   {60, 253, 11},  {60, 288, 11},  {60, 289, 1},
      {60, 325, 1},   {60, 326, -9},   {60, 361, -9},  {60, 362, -19}, {60, 397, -19},
      {60, 398, -29}, {60, 429, -29},  {60, 430, {}},  {60, 220, {}},  {55, 300, {}},
      {93, 300, {}},  {111, 300, {}},  {112, 300, 2},  {596, 300, 10}, {597, 300, {}},
      {596, 330, 0},  {560, 420, -20},
  };
  for (const Case& c : cases) EXPECT_EQ(FloorClickValue(c.x, c.y), c.value) << c.x << "," << c.y;
}

// Rows hold 10-19, then 0-9, then -10 to -1 in ten boxes each, and the bottom row holds only nine,
// -19 to -11; the last box of the -10 to -1 row ends at y 393, so (566, 394) already gives
// nothing.
TEST(TeleportGrids, ClickThresholdsOfTheDistanceGrid) {
  struct Case {
    int x, y;
    std::optional<int> value;
  };
  const Case cases[] = {
      {62, 293, 10},  {98, 300, 10},   {99, 300, {}},  {118, 300, 11},  {602, 300, 19},
      {603, 300, {}}, {603, 380, {}},  {62, 324, 10},  {62, 325, 0},    {62, 360, 0},
      {62, 361, -10}, {62, 397, -10},  {62, 398, -19}, {546, 396, -2},  {547, 396, {}},
      {566, 380, -1}, {566, 393, -1},  {566, 394, {}}, {566, 397, {}},  {62, 292, {}},
      {62, 430, {}},  {510, 429, -11},
  };
  for (const Case& c : cases) EXPECT_EQ(DistanceClickValue(c.x, c.y), c.value) << c.x << "," << c.y;
}

// Letters are read in either case, and only a single character counts: two characters or none give
// no value.
TEST(TeleportGrids, DistanceKeys) {
  struct Case {
    std::string key;
    std::optional<int> value;
  };
  const Case cases[] = {{"A", 10}, {"j", 19}, {"0", 0},   {"9", 9},   {"K", -1},  {"t", -10},
                        {"U", -11}, {"z", -16}, {"#", -17}, {"$", -18}, {"%", -19}, {".", {}},
                        {"AB", {}}, {"", {}}};
  for (const Case& c : cases) EXPECT_EQ(DistanceKeyValue(c.key), c.value) << c.key;
}

// With one floor only the values 1 and 0 have boxes: x 122 would be the 2 box and x 98 falls
// between columns, so only the click at x 70 answers, and the script then ends while the distance
// question waits.
TEST_F(TeleportTest, TheFloorGridOfOneFloorTakesClicksOnItsTwoBoxesOnly) {
  // Keys, a click on an empty place and one between columns are all ignored.
  BuildTeleport("05{Click 122 300}{Click 98 300}{Shot floors}{Click 70 300}{Shot distance}", 1);
  EXPECT_THROW(Outside(kMagicSpell, 1, 0), platform::HeadlessScriptEnd);
  const auto floors = ShotRows("floors");
  EXPECT_EQ(floors.at(8), std::string(21, ' ') + "何階上にテレポートしますか ?");
  EXPECT_EQ(floors.at(10), std::string(23, ' ') + "(キーボード入力はできません)");
  EXPECT_TRUE(transcript.Wrote(10, 23, 6, "(キーボード入力はできません)"));
  EXPECT_TRUE(transcript.Wrote(8, 21, 7, "何階上にテレポートしますか ?"));
  EXPECT_TRUE(transcript.Drew(67, 298, 13, " 1"));
  EXPECT_TRUE(transcript.Drew(571, 334, 13, " 0"));
  EXPECT_FALSE(transcript.Drew(123, 298, 13, " 2"));
  const auto distance = ShotRows("distance");
  EXPECT_EQ(distance.at(8), "") << "the floor question is blanked";
  EXPECT_EQ(distance.at(12), std::string(21, ' ') + "北にどれだけテレポートしますか ?");
  // The distance grid, as it stays: row A's first box and row D's last, and no tenth in D.
  EXPECT_EQ(screen().DrawingColourAt(62, 293), 15);
  EXPECT_EQ(screen().DrawingColourAt(63, 294), 1);
  EXPECT_EQ(screen().DrawingColourAt(546, 429), 15);
  EXPECT_EQ(screen().DrawingColourAt(566, 401), 0);
  EXPECT_EQ(screen().DrawingColourAt(566, 365), 15);
  for (const auto& [x, y, text] : std::vector<std::tuple<int, int, std::string>>{
           {49, 298, "A"}, {65, 298, " 10"}, {41, 334, " 0"}, {73, 334, " 0"}, {49, 370, "T"},
           {65, 370, "-10"}, {553, 370, "K"}, {577, 370, "-1"}, {49, 406, "%"}, {65, 406, "-19"},
           {497, 406, "U"}, {513, 406, "-11"}, {553, 298, "J"}, {569, 298, " 19"}}) {
    EXPECT_TRUE(transcript.Drew(x, y, 13, text)) << x << "," << y << " " << text;
  }
}

// Thirty floors fill all six rows, from 30 at the top right down to -29 at the bottom left, boxed
// from (56, 221) to (596, 429).
TEST_F(TeleportTest, AllSixtyFloorBoxesOfThirtyFloors) {
  BuildTeleport("{Shot floors}", 30);
  EXPECT_THROW(Outside(kMagicSpell, 1, 0), platform::HeadlessScriptEnd);
  EXPECT_TRUE(transcript.Drew(563, 226, 13, " 30"));
  EXPECT_TRUE(transcript.Drew(59, 406, 13, "-29"));
  EXPECT_TRUE(transcript.Drew(571 - 56 * 9, 334, 13, "-9"));
  EXPECT_TRUE(transcript.Drew(56 * 9 + 59, 298, 13, " 10"));
  EXPECT_EQ(screen().DrawingColourAt(56, 221), 15);
  EXPECT_EQ(screen().DrawingColourAt(596, 429), 15);
  EXPECT_EQ(screen().DrawingColourAt(57, 222), 1);
}

// Squares read as x × 100 + y, so 1900 is (19, 0): the "up one" case moves from (5, 5) by north -5
// and east 14, and its floor number falls from 2 to 1.
TEST_F(TeleportTest, OutcomesOfAChosenDestination) {
  struct Case {
    std::string name;
    int floors, floor, x, y;
    int up, north, east;
    int outcome;      // element 11 after; 45 unchanged
    int floor_after;  // -1: as before
    int square_after;
  };
  // Steps past 0-19 on either axis, or below the last floor, give 8000 and leave floor and square
  // alone; reaching floor 0 exactly gives 45 in the town at square 0, and going past it gives
  // 9000.
  const Case cases[] = {
      {"nothing", 3, 2, 5, 5, 0, 0, 0, 45, -1, 505},
      {"same floor", 3, 2, 5, 5, 0, 3, -2, 1000, 2, 308},
      {"down one", 3, 2, 5, 5, -1, 1, 1, 1000, 3, 606},
      {"up one", 3, 2, 5, 5, 1, -5, 14, 1000, 1, 1900},
      {"east edge before the town", 3, 1, 19, 5, 1, 0, 1, 8000, -1, 1905},
      {"north edge", 3, 1, 5, 19, 0, 1, 0, 8000, -1, 519},
      {"west edge", 3, 1, 0, 0, 0, 0, -1, 8000, -1, 0},
      {"to the town", 3, 3, 5, 5, 3, 0, 0, 45, 0, 0},
      {"above the town", 4, 3, 5, 5, 4, 0, 0, 9000, 0, 0},
      {"below the floors", 3, 3, 5, 5, -1, 0, 0, 8000, -1, 505},
  };
  for (const Case& c : cases) {
    BuildTeleport(Answer(c.up, c.north, c.east), c.floors, c.floor, c.x, c.y);
    EXPECT_EQ(Outside(kMagicSpell, 1, 0), c.outcome) << c.name;
    EXPECT_EQ(FloorOf(FloorFacingNow()), c.floor_after < 0 ? c.floor : c.floor_after) << c.name;
    EXPECT_EQ(SquareNow(), c.square_after) << c.name;
    // A landing faces east and also stores the arrival as the previous floor and square.
    if (c.outcome == 1000) {
      EXPECT_EQ(FacingOf(FloorFacingNow()), 1) << c.name;
      EXPECT_EQ(tables().party.Get(party_field::kPreviousFloorFacing), FloorFacingNow()) << c.name;
      EXPECT_EQ(tables().party.Get(party_field::kPreviousSquare), SquareNow()) << c.name;
    }
    EXPECT_EQ(control(ca::kFloorMessageLayout), 0) << c.name;
    EXPECT_FALSE(transcript.WroteAnywhere("移動に失敗した")) << c.name;
  }
}

// Going down one from floor 1 must load floor 2's stored cells: the feature at (5, 5) proves the
// load, and the move message shows at row 18, column 29.
TEST_F(TeleportTest, AFloorChangeLoadsTheFloorInTheCampLayout) {
  BuildTeleport(Answer(-1, 0, 0), 3, 1);
  MapCells second;
  second.Cell(5, 5, 0) = 9;  // a warp, which the arrival will meet
  run().StoreFloor(2, second);
  Outside(kMagicSpell, 1, 0);
  EXPECT_TRUE(transcript.Wrote(18, 29, 7, "別の階へ移動しています"));
  EXPECT_EQ(FeatureCodeAt(tables().map_cells, 5, 5, 0), 9);
}

// The party stands on floor 2. Only the destination's block counts, so leaving a blocked floor for
// floor 3 succeeds, and an alignment rule on the floor the party already stands on is not applied.
TEST_F(TeleportTest, RefusedDestinationsAreToldAndThePartyStays) {
  struct Case {
    std::string name;
    int up;
    int blocked_floor;
    int rule_floor, rule;
    bool fails;
  };
  // Record 1 is neutral and dead: barred by "good only" all the same.
  const Case cases[] = {
      {"same floor blocked", 0, 2, 0, 0, true},
      {"other floor blocked", -1, 3, 0, 0, true},
      {"only the current floor blocked", -1, 2, 0, 0, false},
      {"good only", 1, 0, 1, 1, true},
      {"evil only, on the same floor", 0, 0, 2, 3, false},
      {"good and neutral", 1, 0, 1, 4, false},
  };
  for (const Case& c : cases) {
    BuildTeleport(Answer(c.up, 1, 0), 3, 2);
    for (int r = 0; r < 4; ++r) tables().characters.Set(r, character_field::kAlignment, 1);
    tables().characters.Set(1, character_field::kAlignment, 2);
    SetStatus(1, status::kDead);
    if (c.blocked_floor > 0) Block(c.blocked_floor);
    if (c.rule_floor > 0) tables().floor_access_rules.Set(c.rule_floor - 1, floor_access::kAlignmentRule, c.rule);
    // Row 20 is filled first so that its blanking on a refusal can be seen.
    PrintAt(screen(), 0, 20, std::string(79, 'X'));
    EXPECT_EQ(Outside(kMagicSpell, 1, 0), c.fails ? 45 : 1000) << c.name;
    EXPECT_EQ(transcript.Wrote(12, 24, 7, "移動に失敗した"), c.fails) << c.name;
    if (c.fails) {
      EXPECT_EQ(FloorFacingNow(), 201) << c.name;
      EXPECT_EQ(SquareNow(), 505) << c.name;
      EXPECT_EQ(screen().GridRow(20), "") << "rows 14-22 are blanked";
    }
  }
}

// Floor-facing 1 is floor 0, the town: with an empty script the cast still returns 45 after one
// wait, so no question is asked.
TEST_F(TeleportTest, NoTeleportFromTheTown) {
  BuildTeleport("");
  tables().party.Set(party_field::kFloorFacing, 1);
  EXPECT_EQ(Outside(kMagicSpell, 1, 0), 45);
  EXPECT_EQ(Waits(), 1);
}

TEST_F(TeleportTest, InBattleThePartyLandsOnARandomSquareOfTheNearestFloorThatAdmitsIt) {
  struct Case {
    std::string name;
    std::vector<int> blocked;
    std::vector<float> draws;
    int floor_after;
    int square_after;
    int outcome;
  };
  // The party is on floor 3; (2, 2) of every floor is rock.
  const Case cases[] = {
      {"here, off the rock", {}, {0.1f, 0.1f, 0.5f, 0.25f, 0.3f, 0.99f}, 3, 506, 2000},
      {"here, on the rock one time in fifty", {}, {0.1f, 0.1f, 0.01f}, 3, 202, 2000},
      {"the floor above", {3}, {0.5f, 0.55f, 0.5f}, 2, 1011, 2000},
      {"none admits", {1, 2, 3}, {0.5f, 0.5f, 0.5f}, 3, 505, 145},
  };
  // As the expected squares show, each coordinate is a draw times 20. In the first case 0.1 and
  // 0.1 pick the rock at 202, which 0.01 keeps and 0.5 rejects, so the next draws 0.25 and 0.3
  // give 506. A blocked floor 3 sends the party to floor 2, and with floors 1-3 all blocked the
  // cast gives 145 and the party stays.
  for (const Case& c : cases) {
    BuildTeleport("", 3, 3);
    MapCells rocky;
    // The rock is set on every stored floor and on the current cells, so it holds wherever the
    // party lands.
    rocky.Cell(2, 2, 4) = 1;
    for (int f = 1; f <= 3; ++f) run().StoreFloor(f, rocky);
    tables().map_cells = rocky;
    for (const int f : c.blocked) Block(f);
    Draws(c.draws);
    EXPECT_EQ(InBattleCast(kMagicSpell, 1, 0), c.outcome) << c.name;
    EXPECT_EQ(FloorOf(FloorFacingNow()), c.floor_after) << c.name;
    EXPECT_EQ(SquareNow(), c.square_after) << c.name;
    EXPECT_EQ(transcript.WroteAnywhere("別の階へ移動しています"), c.floor_after != 3) << c.name;
    EXPECT_EQ(transcript.WroteAnywhere("移動に失敗した"), c.outcome == 145) << c.name;
    if (c.outcome == 2000) {
      // A landing must use every scripted draw, so any change in how many draws a pick takes fails
      // here.
      EXPECT_EQ(DrawsLeft(), 0u) << c.name;
    }
  }
}

}  // namespace
}  // namespace tavro::test
