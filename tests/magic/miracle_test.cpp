// MIRACLE: the battle effects and their refusal in town, the party effects, the member
// choices by key and click, and effects 37 and 38.
#include "magic/miracle.hpp"

#include "magic_test.hpp"

namespace tavro::test {
namespace {

constexpr int kInBattleFloor = 100;  // floor 1, facing north

// Adds member and status helpers to a battle set-up of four members and two monster groups.
class MiracleTest : public MagicTest {
 protected:
  // Four members, records 0-3 at positions 1-4, on floor 1; two groups in battle.
  Game& Build(const std::string& script = "") {
    Game& g = Begin(script);
    for (int p = 1; p <= 4; ++p) run().AddMember(p, p - 1, 5, 20);
    tables().party.Set(party_field::kFloorFacing, kInBattleFloor);
    // Group 0 is kind 5, with three monsters of 10 hit points worth 100 each. Group 1 is kind 7,
    // with two monsters worth 40 each. All later slots are empty.
    MakeGroup(0, 5, 3, 10);
    MakeGroup(1, 7, 2, 10);
    NoGroupsFrom(2);
    tables().monsters.Set(5, monster::kExperience, 100);
    tables().monsters.Set(7, monster::kExperience, 40);
    return g;
  }
  void Run(int effect, int position = 0) {
    control(ca::kMiracleEffect) = static_cast<Number>(effect);
    control(ca::kMiracleTarget) = static_cast<Number>(position);
    MIRACLE(game());
  }
  int Kills(int record) { return tables().characters.Get(record, character_field::kKills); }
  int MaxHp(int record) { return tables().characters.Get(record, character_field::kMaxHitPoints); }
  void SetStatus(int record, int status) {
    tables().characters.Set(record, character_field::kStatus, status);
  }
};

TEST_F(MiracleTest, BattleEffectsDoNothingInTownYetTheAreaIsBlanked) {
  for (const int effect : {miracle::kDestroyMonsters, miracle::kLowerArmour,
                           miracle::kSealMonsterSpells, miracle::kReturnToTown}) {
    Build();
    tables().party.Set(party_field::kFloorFacing, 2);  // floor 0: the town
    control(ca::kSpellOutcome) = 141;
    // Row 6 is filled with X and a white box is drawn, so the blanking shows against them.
    PrintAt(screen(), 0, 6, std::string(79, 'X'));
    screen().FillBox(200, 100, 600, 300, 15);
    Run(effect);
    EXPECT_EQ(MonsterHp(0, 0), 10) << effect;
    EXPECT_EQ(rows().At(0, battle_field::kArmourClass), 0) << effect;
    EXPECT_EQ(instances().Get(0, 0, instance_field::kSpellState), 0) << effect;
    EXPECT_EQ(PartySize(tables().party), 4) << effect;
    EXPECT_EQ(control(ca::kSpellOutcome), 141) << effect;
    // Rows 6-16 lose 50 columns from column 19; the pixel box goes black, its surround stays.
    EXPECT_EQ(screen().GridRow(6), std::string(19, 'X') + std::string(50, ' ') + std::string(10, 'X'));
    // The blacked rectangle runs from x 206 to 539 and y 112 to 285. The columns just outside it,
    // at 205 and 540, stay white.
    EXPECT_EQ(screen().DrawingColourAt(206, 112), 0);
    EXPECT_EQ(screen().DrawingColourAt(539, 285), 0);
    EXPECT_EQ(screen().DrawingColourAt(205, 112), 15);
    EXPECT_EQ(screen().DrawingColourAt(540, 285), 15);
  }
}

TEST_F(MiracleTest, DestroyingMonstersCreditsANamedCasterAndCountsTheExperience) {
  struct Case {
    int element_12;
    int credited;  // -1: nobody
  };
  // Element 12 names the caster's record x 100; a value past the roster (here 83, which a
  // monster's cast can leave) credits nobody, while the monsters still fall and count.
  for (const Case c : {Case{100, 1}, Case{1950, 19}, Case{8300, -1}}) {
    Build();
    instances().Set(0, 2, instance_field::kHitPoints, 0);  // fell earlier
    game().state.exp_pool[exp_pool::kBattleWinnings] = 5;
    control(ca::kSpellCasterTarget) = static_cast<Number>(c.element_12);
    Run(miracle::kDestroyMonsters);
    for (int g = 0; g < 2; ++g) {
      EXPECT_EQ(game().state.group_counts.Cell(g), 0);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(MonsterHp(g, i), 0);
    }
    EXPECT_EQ(instances().Get(0, 0, instance_field::kAction), kMonsterDoesNothing);
    EXPECT_EQ(instances().Get(0, 2, instance_field::kAction), 0) << "the fallen one is passed over";
    // Only the living count: group 0 loses two monsters since one had already fallen, and group 1
    // loses two. That gives 5 + 200 + 80 = 285.
    EXPECT_EQ(game().state.exp_pool[exp_pool::kBattleWinnings], 5 + 2 * 100 + 2 * 40);
    EXPECT_EQ(game().state.group_kills.Cell(0), 500) << "kills by miracle are not counted";
    for (int r = 0; r < kCharacterCount; ++r) {
      // The credited caster gains one kill for each of the four monsters that fall.
      EXPECT_EQ(Kills(r), r == c.credited ? 4 : 0) << c.element_12 << " record " << r;
    }
  }
}

TEST_F(MiracleTest, PartyEffectsReachTheLivingOrEveryone) {
  Build();
  // Cure All turns the petrified and the poisoned-paralysed-asleep members well, but leaves the
  // dead and the soul as they are.
  SetStatus(0, 10001);  // petrified
  SetStatus(1, status::kDead);
  SetStatus(2, 1111);   // poisoned, paralysed and asleep
  SetStatus(3, status::kSoul);
  for (int r = 0; r < 4; ++r) {
    tables().purse.At(r, purse::kHolyMaximum) = 321;
    tables().purse.At(r, purse::kMagicMaximum) = 45;
  }
  Run(miracle::kCureAll);
  EXPECT_EQ(Status(0), status::kWell);
  EXPECT_EQ(Status(1), status::kDead);
  EXPECT_EQ(Status(2), status::kWell);
  EXPECT_EQ(Status(3), status::kSoul);
  Run(miracle::kHealAll);
  EXPECT_EQ(HitPoints(0), 20);
  EXPECT_EQ(HitPoints(1), 5) << "the dead gain nothing";
  Run(miracle::kRestoreSpells);
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(tables().purse.At(r, purse::kHolyCurrent), 321) << "whatever the condition";
    EXPECT_EQ(tables().purse.At(r, purse::kMagicCurrent), 45);
  }
  rows().At(2, battle_field::kArmourClass) = 4;
  Run(miracle::kLowerArmour);
  // Armour class drops by 20, from 4 to -16. Row 1 belongs to the dead record 1, and it drops too,
  // from 0 to -20.
  EXPECT_EQ(rows().At(2, battle_field::kArmourClass), -16);
  EXPECT_EQ(rows().At(1, battle_field::kArmourClass), -20);
}

TEST_F(MiracleTest, SealingReachesEveryInstanceAndKeepsTheOtherMarks) {
  Build();
  // Field 3's ones digit becomes 1 while higher digits stay: 12 becomes 11, 1100 becomes 1101, and
  // an untouched 0 becomes 1.
  instances().Cell(0, 0, 3) = 12;    // spells lost, melee sealed
  instances().Cell(3, 8, 3) = 1100;  // an empty slot of an absent group
  Run(miracle::kSealMonsterSpells);
  EXPECT_EQ(instances().Cell(0, 0, 3), 11);
  EXPECT_EQ(instances().Cell(3, 8, 3), 1101);
  EXPECT_EQ(instances().Cell(2, 4, 3), 1);
}

TEST_F(MiracleTest, TheReturnToTownEndsTheBattle) {
  Build();
  SetStatus(1, status::kDead);
  control(ca::kSpellOutcome) = 141;
  Run(miracle::kReturnToTown);
  // Outcome 2500 replaces the 141 that was set, and the floor-facing value becomes 0.
  EXPECT_EQ(control(ca::kSpellOutcome), 2500);
  EXPECT_EQ(tables().party.Get(party_field::kFloorFacing), 0);
  EXPECT_EQ(PartySize(tables().party), 3) << "the dead stay behind";
}

TEST_F(MiracleTest, OneDeadMemberIsRevivedWithoutAQuestion) {
  Build();  // no input: a question would end the script
  SetStatus(2, status::kSoul);
  SetStatus(3, status::kLost);
  // Although position 4 is given, the only candidate is revived: record 2, a soul, comes back with
  // 1 hit point.
  Run(miracle::kRevive, 4);
  EXPECT_EQ(Status(2), status::kWell);
  EXPECT_EQ(HitPoints(2), 1);
  EXPECT_EQ(Status(3), status::kLost) << "the lost cannot come back";
  EXPECT_TRUE(transcript.Drew(192, 166, 13, " 1"));
  EXPECT_TRUE(transcript.Drew(216, 166, 13, "NAME2"));
}

TEST_F(MiracleTest, TheReviveChoiceTakesTheNthCandidateByKeyOrByItsBox) {
  struct Case {
    std::string script;
    int revived;  // record, or -1 for none
  };
  // Candidates: record 1 (place 1) and record 3 (place 2). "3" names no candidate.
  for (const Case& c : {Case{"32", 3}, Case{"{Click 300 170}", 1}, Case{"{Click 300 200}", 3},
                        Case{"{Click 300 230}{Click 100 100}{Click 460 120}", -1}, Case{"o", -1},
                        Case{"{Click 480 175}1", 1}}) {
    Build(c.script);
    SetStatus(1, status::kDead);
    SetStatus(3, status::kDead);
    Run(miracle::kRevive);
    for (const int r : {1, 3}) {
      EXPECT_EQ(Status(r), r == c.revived ? status::kWell : status::kDead) << c.script;
    }
    EXPECT_TRUE(transcript.Wrote(7, 23, 7, "だれを生き返らせますか ?"));
    EXPECT_TRUE(transcript.Wrote(7, 55, 6, "0    中止"));
    EXPECT_TRUE(transcript.Drew(192, 196, 13, " 2"));
    EXPECT_TRUE(transcript.Drew(216, 196, 13, "NAME3"));
  }
}

TEST_F(MiracleTest, TheMemberChoiceShowsEveryPositionAndTakesAnyByKeyOrClick) {
  struct Case {
    std::string script;
    int raised;  // record whose maximum rises, -1 none
  };
  // Member 2 is dead: drawn without a box in colour 5, yet taken by its key or its place.
  for (const Case& c : {Case{"2", 1}, Case{"{Click 220 220}", 2}, Case{"{Click 360 165}4", 3},
                        Case{"{Click 500 130}", -1}, Case{"O", -1}, Case{"9{Click 350 200}1", 0}}) {
    Build(c.script);
    SetStatus(1, status::kDead);
    Run(miracle::kMoreHitPoints);
    // The chosen member's maximum rises by one, from 20 to 21.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(MaxHp(r), r == c.raised ? 21 : 20) << c.script << " " << r;
    EXPECT_TRUE(transcript.Wrote(7, 23, 7, "だれのＨＰの上限を増しますか ?"));
    EXPECT_TRUE(transcript.Drew(192, 166, 13, " 1"));
    EXPECT_TRUE(transcript.Drew(192, 196, 5, " 2"));
    EXPECT_TRUE(transcript.Drew(216, 196, 5, "NAME1"));
    EXPECT_EQ(screen().DrawingColourAt(250, 175), 0) << "the area is blanked at the end";
  }
}

TEST_F(MiracleTest, AChoiceWithOneOrNoMemberToPickAsksNothing) {
  Build();
  // Record 2 is the only living member, so it is raised without asking. Once it is lost too,
  // nobody can be raised and nothing is asked.
  for (const int r : {0, 1, 3}) SetStatus(r, status::kDead);
  Run(miracle::kMoreHitPoints);
  EXPECT_EQ(MaxHp(2), 21);
  SetStatus(2, status::kLost);
  Run(miracle::kMoreHitPoints);
  EXPECT_EQ(MaxHp(2), 21);
  EXPECT_FALSE(transcript.WroteAnywhere("中止"));
}

TEST_F(MiracleTest, YoungerAndStrongerAtTheirLimits) {
  struct Case {
    Number age_field;
    Number after;
  };
  // With the age field at -31700 or -31636 nothing changes, but -31635 becomes -32000.
  for (const Case c : {Case{-31700, -31700}, Case{-31636, -31636}, Case{-31635, -32000}}) {
    Build();
    tables().characters.Cell(2, 6) = c.age_field;
    Run(miracle::kYounger, 3);
    EXPECT_EQ(tables().characters.Cell(2, 6), c.after) << c.age_field;
  }
  // A maximum already at 9999 stays there even though the given dead position is acted on.
  tables().characters.Set(1, character_field::kMaxHitPoints, 9999);
  SetStatus(1, status::kDead);  // a given position is not tested for its condition
  Run(miracle::kMoreHitPoints, 2);
  EXPECT_EQ(MaxHp(1), 9999);
  Run(miracle::kMoreHitPoints, 5);  // beyond the party: nothing
  for (int r = 0; r < 4; ++r) EXPECT_EQ(MaxHp(r), r == 1 ? 9999 : 20);
}

TEST_F(MiracleTest, DeathAndLossActOnlyOnAGivenPosition) {
  Build();
  // Position 0 asks for nobody and position 5 lies past the party, so neither changes anyone.
  Run(miracle::kUserDies, 0);
  Run(miracle::kUserLost, 5);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(Status(r), status::kWell);
  Run(miracle::kUserDies, 3);
  EXPECT_EQ(Status(2), status::kDead);
  EXPECT_EQ(PartySize(tables().party), 4) << "the dead member keeps its place";

  // Each battle row gets its position as armour class, so the shift after the loss can be traced.
  for (int p = 1; p <= 4; ++p) rows().At(p - 1, battle_field::kArmourClass) = static_cast<Number>(p);
  tables().characters.Set(1, character_field::kLeftPlace, 1234);
  // Losing position 2 zeroes cells 2 and 3 and the hit points of record 1. Records 2 and 3 move up
  // to positions 2 and 3, and row 3 and party cell 4 are cleared.
  Run(miracle::kUserLost, 2);
  EXPECT_EQ(Status(1), status::kLost);
  EXPECT_EQ(tables().characters.Cell(1, 2), 0);
  EXPECT_EQ(tables().characters.Cell(1, 3), 0);
  EXPECT_EQ(HitPoints(1), 0);
  EXPECT_EQ(PartySize(tables().party), 3);
  EXPECT_EQ(MemberRecord(tables().party, 2), 2);
  EXPECT_EQ(MemberRecord(tables().party, 3), 3);
  EXPECT_EQ(rows().At(1, battle_field::kArmourClass), 3) << "the rows move with the members";
  EXPECT_EQ(rows().At(3, battle_field::kArmourClass), 0);
  EXPECT_EQ(tables().party.Cell(4), 0);

  Run(miracle::kUserLost, 3);  // the last position
  EXPECT_EQ(PartySize(tables().party), 2);
  // Removing position 1 twice empties the two-member party that is left.
  Run(miracle::kUserLost, 1);
  Run(miracle::kUserLost, 1);
  EXPECT_EQ(PartySize(tables().party), 0);
}

TEST_F(MiracleTest, AnEffectOutsideTheListDoesNothingAndElementOneComesBack) {
  // Effects 0, 39 and -3 lie outside the list; none changes the party, the monsters or the
  // outcome.
  for (const int effect : {0, 39, -3}) {
    Build();
    control(ca::kCurrentCharacter) = 7;
    control(ca::kSpellOutcome) = 150;
    Run(effect, 1);
    EXPECT_EQ(PartySize(tables().party), 4);
    EXPECT_EQ(MonsterHp(0, 0), 10);
    EXPECT_EQ(control(ca::kSpellOutcome), 150);
  }
  // The ability effects use element 1 for the member and give it back.
  control(ca::kCurrentCharacter) = 7;
  // A limit of 30 leaves room for record 1's ability 2 to rise from 10 to 11.
  tables().settings.Set(setting::kSpecialAbilityMaximum, 30);
  Run(miracle::kFirstAbility + 2, 2);
  EXPECT_EQ(StoredAbility(tables().characters, 1, 2), 11);
  EXPECT_EQ(control(ca::kCurrentCharacter), 7);
}

}  // namespace
}  // namespace tavro::test
