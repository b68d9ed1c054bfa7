// Whole runs through the program: a scenario loaded from its slot, then the shop, the tavern
// and the castle entered from the town menu, each back in the town afterwards; and the town's
// facilities on a file's odd numbers.
#include <algorithm>
#include <string>

#include "program_run.hpp"

namespace tavro::test {
namespace {

// Item 2 costs 60 and the shop holds three.
constexpr const char* kOverlay =
    "ItemTable 2 14 60\n"
    "ShopStock 2 3\n";

TEST(FacilityRun, ShopTavernAndCastleFromTheTownMenu) {
  ProgramRun run(
      "1Bx"
      "21"   // the shop; 勇者 enters
      "11"   // buy row 1: 100 - 60 gold
      "1x"   // again: 40 is not enough (a key for the message's wait, else ignored)
      "00"   // end buying; leave the customer menu
      "0"    // the member choice's back: the town
      "{Shot town1}"
      "123"  // the tavern: remove member 3
      "{Shot tavern}"
      "0"
      "5x"   // the castle; the lord's words
      "1"    // 勇者 is judged
      "{Shot short}"
      "N0"   // no further judgement; back to the town
      "{Shot town2}");
  run.Scenario("B", 1, kOverlay);
  run.Play();
  EXPECT_EQ(run.Count("21 13 3 勇者 の所持金では買えません"), 1u);
  EXPECT_EQ(run.ShotText("town1", 2, 31, "どこへ行きますか ?"), "どこへ行きますか ?");
  EXPECT_EQ(run.ShotText("tavern", 1, 2, "僧侶"), "僧侶");
  EXPECT_EQ(run.ShotText("tavern", 6, 47, "戦士"), "戦士");
  EXPECT_EQ(run.ShotText("tavern", 8, 47, "    "), "    ");
  EXPECT_EQ(run.ShotText("short", 4, 29, "勇者"), "勇者");
  EXPECT_EQ(run.ShotText("short", 9, 19, "次のレベルになるには 経験値が "),
            "次のレベルになるには 経験値が ");
  EXPECT_EQ(run.ShotText("town2", 2, 31, "どこへ行きますか ?"), "どこへ行きますか ?");
}

constexpr int kScriptUsedUp = ProgramRun::kScriptUsedUp;
constexpr const char* kUnrecoverable = "回復不可能なエラーが発生しました";

// Item 2 raises its ability by 1 and names ability digit -1 (a negative cell): no ability.
TEST(FacilityRun, TheStockListNamesNoAbilityForANegativeAbilityDigit) {
  ProgramRun run("1Bx" "21" "1" "{Shot buy}" "000");
  run.Scenario("B", 1, std::string(kOverlay) + "ItemTable 2 6 5051\nItemTable 2 7 -1\n");
  run.Play();
  EXPECT_EQ(run.ShotText("buy", 2, 2, "ITEM2"), "ITEM2");
  EXPECT_EQ(run.ShotText("buy", 2, 48, "  1 "), "  1 ");
}

// With one item slot the customer panel has INT(1 / 2) = 0 slots a row; its MOD by 0 is the
// division error, shown on the unrecoverable-error screen.
TEST(FacilityRun, ACustomerPanelOfOneSlotStopsAtTheDivisionError) {
  ProgramRun run("1Bx" "21");
  run.Scenario("B", 1, "SystemSettings 37 1\nCharacterRecords 0 14 10002\n");
  EXPECT_EQ(run.Outcome(), kExitUnrecoverableError);
  EXPECT_EQ(run.ShotText("end", 10, 26, kUnrecoverable), kUnrecoverable);
}

// Weekly stays on a file's odd numbers (member 1, 勇者, 10 of its hit points, 100 gold).
TEST(FacilityRun, AWeeklyStayEndsAndKeepsItsSumsOnOddNumbers) {
  struct Case {
    const char* what;
    const char* overlay;
    const char* keys;
    int outcome;
    int row, column;
    const char* text;
  };
  const Case cases[] = {
      {"room 2 at price 0 with 200,000 to fill: the stay ends after 52,000 weeks at the room "
       "screen, 10 + 52,000",
       "SystemSettings 16 0\nSystemSettings 71 10\nCharacterRecords 0 5 200000\n", "1Bx" "31" "2",
       kScriptUsedUp, 5, 25, " 52010 / 200000 "},
      {"room 3's recovery of 2,000,000,000 on 1,000,000,000 hit points fills the 2.1E+09: the "
       "inn starts over, and the guest's room screen shows them full",
       "SystemSettings 41 2000000000\nCharacterRecords 0 4 1000000000\nCharacterRecords 0 5 2100000000\n",
       "1Bx" "31" "3" "1", kScriptUsedUp, 5, 25, " 2.1E+09 / 2.1E+09 "},
      {"a price of -2,000,000,000 takes the gold past 32 bits in the second week: the number "
       "error",
       "SystemSettings 16 -2000000000\nSystemSettings 71 10\nCharacterRecords 0 5 200000\n",
       "1Bx" "31" "2", kExitUnrecoverableError, 10, 26, kUnrecoverable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run(c.keys);
    run.Scenario("B", 1, c.overlay);
    EXPECT_EQ(run.Outcome(), c.outcome);
    EXPECT_EQ(run.ShotText("end", c.row, c.column, c.text), c.text);
  }
}

// An age field of 2,147,480,000, within 32,000 of the 32-bit limit: the lobby's night and the
// temple's revival add their days to the number the field holds, never to a 32-bit sum.
TEST(FacilityRun, AnAgeNearThe32BitLimitGrowsByTheInnsNightAndTheTemplesRevival) {
  struct Case {
    const char* what;
    const char* overlay;
    const char* keys;
    const char* line;
  };
  const Case cases[] = {
      {"a night in the lobby: 勇者 retires, far past any life span",
       "CharacterRecords 0 6 2147480000\n", "1Bx" "31" "1", "12 23 6 勇者 は高齢のため"},
      {"X, dead in town, is revived a year older by member 1's fee of 0",
       "CharacterRecords 3 0 20000\nCharacterRecords 3 2 1\nCharacterRecords 3 6 2147480000\n"
       "CharacterNames 3 X\nSystemSettings 23 0\nSystemSettings 71 100\n",
       "1Bx" "4" "1" "1" "{Draws 0.01*}1", "8 23 5 X は回復した"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run(c.keys);
    run.Scenario("B", 1, c.overlay);
    run.Play();
    EXPECT_EQ(run.Count(c.line), 1u);
  }
}

// A level-up at the castle for 勇者, whose experience suffices, on a file's hit points 2,000,000,000
// apart from the maximum or from the level-up modifier of its health (MonsterTable row 129).
TEST(FacilityRun, ALevelUpsHitPointSumsGoBeyond32Bits) {
  struct Case {
    const char* what;
    const char* overlay;
    int outcome;
    const char* line;
  };
  const Case cases[] = {
      {"a maximum of 2,000,000,000 plus a modifier of 2,000,000,000 is cut to 9999",
       "CharacterRecords 0 5 2000000000\nMonsterTable 129 30 2000000000\n", kScriptUsedUp, "6 49 6  9999 "},
      {"hit points -2,000,000,000 under that maximum: -2,000,000,000 - 2,000,000,000 + 9999 is beyond "
       "32 bits, the number error",
       "CharacterRecords 0 4 -2000000000\nCharacterRecords 0 5 2000000000\n", kExitUnrecoverableError,
       "10 26 6 回復不可能なエラーが発生しました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run("1Bx" "5x" "1");
    run.Scenario("B", 1, std::string("CharacterPurse 0 0 1000000\n") + c.overlay);
    EXPECT_EQ(run.Outcome(), c.outcome);
    EXPECT_EQ(run.Count(c.line), 1u);
  }
}

// The hit point gain of 勇者's level-up by the one-die method, a class whose increase die has 8
// faces (ClassTable 0 17 288) and a draw of 0.5 that rolls INT(0.5 x 8 + 1) = 5, with the
// modifier of its health (MonsterTable row 129). At the maximum of 9999 only a roll that would
// raise it is lost without a line; one that keeps or lowers it is applied and shown.
TEST(FacilityRun, TheHitPointGainAtAndBelowTheMostHitPoints) {
  struct Case {
    const char* what;
    int hit_points, maximum, modifier;
    const char* maximum_line;  // the new maximum at column 49, or nullptr for no line
    const char* gain_line;
    // 勇者's hit points and maximum on the town's party lines afterwards (from column 55).
    const char* town;
  };
  const Case cases[] = {
      {"at 9999, 5 - 20: lowered by 15", 9999, 9999, -20, "6 49 6  9984 ", "6 23 6 ＨＰが -15  上昇した",
       "9984 / 9984 "},
      {"at 9999, 5 - 5: a gain of 0, shown", 9990, 9999, -5, "6 49 6  9999 ", "6 23 6 ＨＰが  0  上昇した",
       "9990 / 9999 "},
      {"at 9999, 5 + 0: no line, nothing changes", 9000, 9999, 0, nullptr, nullptr, "9000 / 9999 "},
      {"below 9999: 100 + 5", 50, 100, 0, "6 49 6  105 ", "6 23 6 ＨＰが  5  上昇した", "  55 / 105 "},
      {"9990 + 5 + 10 is cut to 9999: a gain of 9", 9990, 9990, 10, "6 49 6  9999 ",
       "6 23 6 ＨＰが  9  上昇した", "9999 / 9999 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run("1Bx" "5x" "{Draws 0.5*}1" "N0" "{Shot town}");
    run.Scenario("B", 1,
                 "CharacterPurse 0 0 1000000\nClassTable 0 17 288\nClassTable 0 18 0\n"
                 "CharacterRecords 0 4 " + std::to_string(c.hit_points) + "\nCharacterRecords 0 5 " +
                     std::to_string(c.maximum) + "\nMonsterTable 129 30 " + std::to_string(c.modifier) + "\n");
    run.Play();
    EXPECT_EQ(run.Count("3 19 7 勇者 は  2  レベルになった"), 1u);
    if (c.maximum_line != nullptr) {
      EXPECT_EQ(run.Count(c.maximum_line), 1u);
      EXPECT_EQ(run.Count(c.gain_line), 1u);
    } else {
      EXPECT_TRUE(std::none_of(run.written.begin(), run.written.end(), [](const std::string& line) {
        return line.find("上昇した") != std::string::npos;
      }));
    }
    EXPECT_EQ(run.ShotText("town", 16, 55, c.town), c.town);
  }
}

// Ability points at the castle with only abilities 0 and 1 in use (n = 2), a degree of 99
// and a member of 20,000 days, past two thirds of the 23,725 days of an adult life of 80
// years. With every draw 0.9 the raw points are INT(1 - 0.9 x 2 x 1.3) = -2, raised to
// -INT(2 / 2) = -1; the degree makes INT(-1 x 101 / 12) = -9, and -4 would be owed: more than
// the two abilities could give. The points stay at -1: one lowering ends the step.
TEST(FacilityRun, AbilityPointsOfALargeDegreeOweNoMoreThanTheAbilitiesInUse) {
  ProgramRun run(
      "1Bx" "5x"
      "{Draws 0.9*}1"  // 勇者 is judged
      "{Shot points}"
      "1"              // ability 0 lowered
      "N0"             // no further judgement; back to the town
      "{Shot town}");
  std::string overlay =
      "SystemSettings 57 2\nSystemSettings 69 99\nCharacterPurse 0 0 1000000\nCharacterRecords 0 6 -12000\n";
  for (int element = 6; element <= 11; ++element) overlay += "SystemSettings " + std::to_string(element) + " 0\n";
  run.Scenario("B", 1, overlay);
  run.Play();
  EXPECT_EQ(run.ShotText("points", 8, 19, "能力値の上昇-1 ポイント"), "能力値の上昇-1 ポイント");
  EXPECT_EQ(run.ShotText("town", 2, 31, "どこへ行きますか ?"), "どこへ行きますか ?");
}

// A party limit of 200,000,000 puts the party panels' frames billions of pixels down, past
// 32 bits: they run down the window's edge, as any frame longer than the window does.
TEST(FacilityRun, APanelFrameOfAHugePartyLimitRunsDownTheWindow) {
  struct Case {
    const char* what;
    const char* keys;
    int x, y, colour;
  };
  const Case cases[] = {
      {"the town's party panel, in yellow", "1Bx", 64, 420, 13},
      {"the tavern's party frame, in cyan", "1Bx" "1", 361, 300, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run(c.keys);
    run.Scenario("B", 1, "SystemSettings 30 200000000\n");
    run.Play();
    EXPECT_EQ(run.headless.screen().DrawingColourAt(c.x, c.y), c.colour);
  }
}

// Restriction codes that only a hand-edited file holds: an alignment restriction of 7-9 or a
// sex restriction of 3-9 bars nobody, so the shop's equip column keeps "可", the temple marks
// nothing and the character menu offers the item, for a good member (alignment 1) of sex 0.
TEST(FacilityRun, RestrictionCodesOutsideTheirSetsBarNobody) {
  struct Case {
    const char* name;
    const char* overlay;
    const char* keys;
    int row, column;
    const char* text;
  };
  const Case cases[] = {
      {"shop, alignment 7", "ItemTable 2 0 5078\nItemTable 2 14 60\nShopStock 2 3\n", "211", 2, 37, "  可"},
      {"shop, sex 3", "ItemTable 2 16 3\nSystemSettings 34 1\nItemTable 2 14 60\nShopStock 2 3\n", "211", 2, 37,
       "  可"},
      {"temple, alignment 7", "ItemTable 2 0 5078\nCharacterRecords 0 14 11002\nPartyState 0 1\n", "42", 4, 25,
       "1  *ITEM2"},  // no "!" before the unidentified mark
      {"character menu, alignment 7", "ItemTable 2 0 5070\nCharacterRecords 0 14 2\n", "1314", 11, 17,
       "武器 はどれを使用しますか ?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run(std::string("1Bx") + c.keys + "{Shot list}");
    run.Scenario("B", 1, std::string("CharacterRecords 0 1 100\n") + c.overlay);
    run.Play();
    EXPECT_EQ(run.ShotText("list", c.row, c.column, c.text), c.text);
  }
}

// A purse near an end of its 32-bit range (member 1, 勇者, 2,147,000,000 gold) met by a file's
// negative price (item 2 at -99,990,000), fee or reward: what the purse would then hold lies
// beyond that range, the number error. The need for level 2 less -2,147,483,648 of experience
// is shown with all its digits.
TEST(FacilityRun, PurseSumsAtTheEndsOf32Bits) {
  const std::string rich = "ItemTable 2 15 -9999\nCharacterPurse 0 1 2147000000\n";
  const RunCase cases[] = {
      {"Buying", rich + "ShopStock 2 3\n", "21" "1" "1", "2 27 6 -99990000", 6},
      {"Identifying", rich + "CharacterRecords 0 14 2\n", "21" "4" "1", "4 47 6 -29997000", 6},
      {"Selling",
       "ItemTable 2 15 -9999\nCharacterPurse 0 1 -2147000000\nCharacterRecords 0 14 10002\n",
       "21" "2" "1", "4 47 6 -39996000", 6},
      {"Uncursing", rich + "CharacterRecords 0 14 2\n", "4" "2" "1" "1", "4 47 6 -99990000", 6},
      {"RaisingALevel999Soul",
       "CharacterRecords 3 0 25000\nCharacterRecords 3 2 999\nCharacterNames 3 X\nSystemSettings 24 -9999\n"
       "CharacterPurse 0 1 2147000000\n",
       "4" "1" "1" "1", "2 23 6 のための祈祷料は -9989001  です", 6},
      {"AQuestRewardOfMinus2147483648Units",
       "SystemSettings 33 2\nCharacterRecords 0 14 10002\nSystemSettings 64 -2147483648\n", "5{Wait 100}x" "Y",
       "19 23 7 ITEM2 を領主に献上しますか ?", 6},
      {"TheShortfallOfMinus2147483648", "CharacterPurse 0 0 -2147483648\n", "5x" "1",
       "9 19 6 次のレベルになるには 経験値が  2147484648  不足です"},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayRunCase(c, "1Bx", 1);
  }
}

// The caps of a level-up's abilities for a race base of ability 0 at an end of the 32-bit
// range, summed in single precision: a base near 2,147,483,000 + 1,950 leaves room,
// -2,147,483,648 - 5 none. The points count abilities 0 and 1 alone (ability 1 has no room:
// -1,940 + 1,950 or 10 - 5, not above its 10); the random change (every draw 0.5) raises each
// ability below its cap, each looked-at ability taking its row from row 7.
TEST(FacilityRun, AbilityCapsOfARaceBaseAtTheEndsOf32Bits) {
  struct Case {
    const char* what;
    std::string overlay;
    const char* shown;
    const char* not_shown;
  };
  const std::string points = "SystemSettings 57 2\nSystemSettings 6 0\nSystemSettings 7 0\nSystemSettings 8 0\n"
                             "SystemSettings 9 0\nSystemSettings 10 0\nSystemSettings 11 0\n";
  const std::string top = "SystemSettings 13 2000\nRaceTable 0 1 2147483000\n";
  const std::string bottom = "SystemSettings 13 45\nRaceTable 0 1 -2147483648\n";
  const Case cases[] = {
      {"points, the top", points + top + "RaceTable 0 2 -1940\n", "8 19 6 能力値の上昇 1 ポイント", ""},
      {"points, the bottom", points + bottom, "8 19 6 能力値の上昇 0 ポイント", ""},
      {"random change, the top", top + "SystemSettings 57 0\n", "7 25 6 体力度が増加した", ""},
      {"random change, the bottom", bottom + "SystemSettings 57 0\nRaceTable 0 2 60\n", "8 25 6 健康度が増加した",
       "7 25 6 体力度が増加した"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run("1Bx" "5x" "{Draws 0.5*}1" "{Wait 100}");
    run.Scenario("B", 1, "SystemSettings 69 10\nCharacterPurse 0 0 1000000\n" + c.overlay);
    run.Play();
    EXPECT_EQ(run.Count(c.shown), 1u);
    EXPECT_EQ(run.Count(c.not_shown), 0u);
  }
}

}  // namespace
}  // namespace tavro::test
