// FIGHT as the labyrinth calls it: the opening with its sound and pictures, the monster
// pictures and their notice, a follow-up battle's opening, and whole battles from the title
// to the way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../platform/solid_bmp.hpp"
#include "battle/battle_pictures.hpp"
#include "battle/fight.hpp"
#include "battle_fixture.hpp"
#include "scenario/data_error.hpp"

namespace tavro::test {
namespace {

constexpr std::uint32_t kMonsterPictureRgb = 0x336699;

class FightTest : public BattleTest {
 protected:
  void Begin(const std::string& script = "") {
    std::filesystem::remove_all(ShotFolder());
    std::filesystem::create_directories(ShotFolder());
    BattleTest::Begin(script);
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(ShotFolder() / name, std::ios::binary) << bytes;
  }
  void WritePicture(const std::string& name) {
    WriteFile(name, platform::testing::SolidBmpBytes(4, 4, kMonsterPictureRgb));
  }
  std::int64_t Clock() { return run_->headless.clock().Now(); }
  std::uint32_t Pixel(int x, int y) { return screen().PlanePixel(x, y); }
};

// Music on with its sound file: the small picture, the sound, the middle and the largest
// picture, 2.4 seconds; music off or no sound file: the largest picture alone and 1 second.
// A picture file missing or unreadable is skipped and the opening goes on.
TEST_F(FightTest, TheOpeningSoundAndPictures) {
  struct Case {
    const char* what;
    int music_off, kind;
    const char* sound_file;  // "" none
    const char* picture;     // "bmp", "junk" or "" none
    std::vector<std::string> media;
    std::int64_t hundredths;
  };
  const Case cases[] = {
      {"music and picture", 0, 0, "-ENCOUN.MID", "bmp", {"OPEN -ENCOUN.MID MIDI1", "PLAY MIDI1"}, 240},
      {"picture missing", 0, 0, "-ENCOUN.MID", "", {"OPEN -ENCOUN.MID MIDI1", "PLAY MIDI1"}, 240},
      {"picture unreadable", 0, 0, "-ENCOUN.MID", "junk", {"OPEN -ENCOUN.MID MIDI1", "PLAY MIDI1"}, 240},
      {"mp3", 0, 2, "-ENCOUN.MP3", "bmp", {"OPEN -ENCOUN.MP3 MP31", "PLAY MP31"}, 240},
      {"no sound file of the kind", 0, 2, "-ENCOUN.MID", "bmp", {}, 100},
      {"music off", 1, 0, "-ENCOUN.MID", "bmp", {}, 100},
  };
  for (const Case& c : cases) {
    Begin();
    control(ca::kMusicOff) = static_cast<Number>(c.music_off);
    control(ca::kMusicKind) = static_cast<Number>(c.kind);
    if (c.sound_file[0]) WriteFile(c.sound_file, "x");
    if (std::string(c.picture) == "bmp") WritePicture("3DTAVROF.BMP");
    if (std::string(c.picture) == "junk") WriteFile("3DTAVROF.BMP", "not a picture at all, not at all");
    EXPECT_EQ(OpenBattle(battle()), BattleStep::kChooseFirstMonster) << c.what;
    EXPECT_EQ(media_log(), c.media) << c.what;
    EXPECT_EQ(Clock(), c.hundredths) << c.what;
    const bool drawn = std::string(c.picture) == "bmp";
    EXPECT_EQ(Pixel(240, 100), drawn ? kMonsterPictureRgb : 0u) << c.what;
    EXPECT_EQ(Pixel(399, 259), drawn ? kMonsterPictureRgb : 0u) << c.what;
    EXPECT_EQ(Pixel(400, 180), 0u) << c.what;
    EXPECT_EQ(values().picture_stage, picture_stage::kNone);
    EXPECT_TRUE(transcript.Wrote(3, 29, 7, "モンスターと遭遇した")) << c.what;
    EXPECT_EQ(screen().DrawingColourAt(200, 38), 13);
    EXPECT_EQ(screen().DrawingColourAt(440, 88), 13);
    EXPECT_EQ(screen().TextColour(), 6);
  }
}

// The reset and the survey: every member counts, whatever his condition.
TEST_F(FightTest, TheOpeningResetsTheTablesAndSurveysTheParty) {
  Begin();
  AddMember(2, 5, status::kDead, 12);
  AddMember(3, 6);
  tables().characters.Set(5, character_field::Ability(2), 14);
  tables().characters.Set(6, character_field::Ability(6), 17);
  tables().party.Set(party_field::kSquare, 1907);
  control(ca::kEncounterKind) = 2;
  state().exp_pool[exp_pool::kBattleWinnings] = 99;
  for (int row = 0; row < kBattleMemberRows; ++row) {
    for (const int f : {21, 22, 23, 34}) rows().At(row, f) = 3;
  }
  state().monster_instances.Set(3, 8, instance_field::kSpellFailed, 1);
  state().initiative.Cell(4, 8) = 9;
  OpenBattle(battle());
  EXPECT_EQ(values().battle_kind, 2);
  EXPECT_EQ(values().battle_floor, 1);
  EXPECT_EQ(values().best_level, 12);
  EXPECT_EQ(values().best_identify_skill, 14);
  EXPECT_EQ(values().best_surprise_skill, 17);
  EXPECT_EQ(values().battle_x, 19);
  EXPECT_EQ(values().battle_y, 7);
  EXPECT_EQ(state().exp_pool[exp_pool::kBattleWinnings], 0);
  for (int row = 0; row < kBattleMemberRows; ++row) {
    for (const int f : {21, 22, 23, 34}) EXPECT_EQ(rows().At(row, f), 0) << row << " " << f;
    EXPECT_EQ(state().saved_party_order[static_cast<std::size_t>(row)], tables().party.Cell(row + 1));
  }
  EXPECT_EQ(state().saved_party_order[1], 6);
  EXPECT_EQ(state().monster_instances.Get(3, 8, instance_field::kSpellFailed), 0);
  EXPECT_EQ(state().initiative.Cell(4, 8), 0);
  for (int g = 0; g < kMonsterGroups; ++g) EXPECT_EQ(state().group_unidentified.Cell(g), 1);

  for (const auto& [identify, setting53] : std::vector<std::pair<int, int>>{{EffectCode(0, 1), 0}, {0, 1}}) {
    Begin();
    tables().party.Set(party_field::kIdentification, identify);
    tables().settings.Set(setting::kMonsterUnidentifiedOff, setting53);
    OpenBattle(battle());
    for (int g = 0; g < kMonsterGroups; ++g) EXPECT_EQ(state().group_unidentified.Cell(g), 0);
  }
}

// A follow-up battle opens at the encounter sound whatever the music option, over what the
// window holds, and keeps the levels drained in the chain so far.
TEST_F(FightTest, AFollowUpBattleOpensAtTheEncounterSound) {
  Begin();
  PrintAt(screen(), 0, 0, "THE CHEST");
  rows().At(0, battle_field::kLevelsLost) = 3;
  rows().At(0, battle_field::kDamageBonus) = 3;
  values().battle_floor = 2;
  EXPECT_EQ(PlayEncounterSound(battle()), BattleStep::kChooseFirstMonster);
  EXPECT_EQ(media_log(), (std::vector<std::string>{"OPEN -ENCOUN.MID MIDI1", "PLAY MIDI1"}));
  EXPECT_EQ(Clock(), 240);
  EXPECT_EQ(screen().GridRow(0), "THE CHEST");
  EXPECT_FALSE(transcript.WroteAnywhere("遭遇した"));
  EXPECT_EQ(rows().At(0, battle_field::kLevelsLost), 3);
  EXPECT_EQ(rows().At(0, battle_field::kDamageBonus), 0);
  EXPECT_EQ(values().battle_floor, 2);
}

class MonsterPictureTest : public FightTest {
 protected:
  void Begin() {
    FightTest::Begin();
    tables().settings.Set(setting::kMonsterPictures, 1);
    control(ca::kMonsterPictures) = 4;
    MakeMonster(7, 1);
    tables().monsters.Set(7, monster::kPicture, 10);
    tables().monsters.Set(7, monster::kUnidentifiedPicture, 3);
    for (int g = 0; g < kMonsterGroups; ++g) PlaceGroup(g, 7, 1);
  }
  void Show(int group) {
    values().picture_group = group;
    ShowMonsterPicture(battle());
  }
};

// Picture 10 is the file AM.BMP; when it is missing the notice stands in the group's corner.
TEST_F(MonsterPictureTest, AMissingPictureLeavesANoticeInItsCorner) {
  struct Corner {
    int group, x0, y0;
  };
  for (const Corner& c : {Corner{0, 16, 72}, Corner{1, 546, 72}, Corner{2, 16, 198}, Corner{3, 546, 198}}) {
    Begin();
    Show(c.group);
    EXPECT_TRUE(transcript.Drew(c.x0 - 8, c.y0 - 18, 15, "Graphic Data")) << c.group;
    EXPECT_TRUE(transcript.Drew(c.x0 + 8, c.y0, 15, "No. 10")) << c.group;
    EXPECT_TRUE(transcript.Drew(c.x0, c.y0 + 18, 15, "Not Found")) << c.group;
  }
  Begin();
  Show(3);
  EXPECT_TRUE(transcript.Drew(538, 180, 15, "Graphic Data"));
  EXPECT_TRUE(transcript.Drew(554, 198, 15, "No. 10"));
  EXPECT_TRUE(transcript.Drew(546, 216, 15, "Not Found"));
}

TEST_F(MonsterPictureTest, APictureFillsItsCornerAndNothingElseIsLookedFor) {
  struct Corner {
    int group, x, y;
  };
  for (const Corner& c : {Corner{0, 10, 10}, Corner{1, 510, 10}, Corner{2, 10, 150}, Corner{3, 510, 150}}) {
    Begin();
    WritePicture("AM.BMP");
    Show(c.group);
    EXPECT_EQ(Pixel(c.x, c.y), kMonsterPictureRgb) << c.group;
    EXPECT_EQ(Pixel(c.x + 119, c.y + 119), kMonsterPictureRgb) << c.group;
    EXPECT_EQ(Pixel(c.x + 120, c.y + 120), 0u) << c.group;
    EXPECT_TRUE(screen().PlaneTexts().empty());
  }

  // The unidentified picture, 3M.BMP; a picture 0; an unreadable file: no notice.
  Begin();
  WritePicture("3M.BMP");
  state().group_unidentified.Cell(0) = 1;
  Show(0);
  EXPECT_EQ(Pixel(10, 10), kMonsterPictureRgb);
  Begin();
  WritePicture("AM.BMP");
  state().group_unidentified.Cell(0) = 1;
  tables().monsters.Set(7, monster::kUnidentifiedPicture, 0);
  Show(0);
  EXPECT_EQ(Pixel(10, 10), 0u);
  EXPECT_TRUE(screen().PlaneTexts().empty());
  Begin();
  WriteFile("AM.BMP", "BM not really");
  Show(0);
  EXPECT_TRUE(screen().PlaneTexts().empty());

  // The scenario without pictures, and the player's option counted from the first group.
  Begin();
  tables().settings.Set(setting::kMonsterPictures, 0);
  Show(0);
  control(ca::kMonsterPictures) = 2;
  tables().settings.Set(setting::kMonsterPictures, 1);
  Show(2);
  Show(3);
  EXPECT_TRUE(screen().PlaneTexts().empty());
  Show(1);
  EXPECT_FALSE(screen().PlaneTexts().empty());
}

class WholeBattleTest : public FightTest {
 protected:
  // Monster 7, a group of one that never negotiates, on floor 1's category 1; a random
  // encounter outside rooms. It has 1 hit point and armour class 10, and every roll up to the
  // highest bound hits, so a member's fight fells it before its turn (members win ties).
  void Begin(const std::string& script) {
    FightTest::Begin(script);
    MakeMonster(7, 1, 1);
    tables().monsters.Set(7, monster::kArmourClass, 10);
    tables().settings.Set(setting::kLowestHitChance, 99);
    tables().items.Cell(0, 6) = 5050;  // an empty slot changes no attack count
    Range(1, 1, 7, 7);
    control(ca::kEncounterKind) = 1;
  }
};

// The member fights the monster down in the first round and the party takes the experience.
TEST_F(WholeBattleTest, ABattleFromTheTitleToTheWayOut) {
  Begin("{Shot orders}fy");
  control(ca::kBattleOutcome) = ca::kBattleOutcomeInTown;
  random().ReplaceScript({}, 0.5f);
  FIGHT(game());
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_TRUE(transcript.Wrote(14, 26, 5, "MON7 は倒れた"));
  EXPECT_TRUE(transcript.Wrote(3, 29, 7, "モンスターと遭遇した"));
  EXPECT_TRUE(transcript.Wrote(1, 20, 7, " 1 "));
  // At the orders the round's group list has blanked the title and the group's number.
  const auto rows_at_orders = ShotRows("orders");
  EXPECT_EQ(TextOf(rows_at_orders.at(3), 14, 50), std::string(50, ' '));
  const std::string group_row = "    MON7" + std::string(16, ' ') + " 1  (行動可能  1 )";
  EXPECT_EQ(TextOf(rows_at_orders.at(1), 20, platform::Cp932Length(group_row)), group_row);
  const std::string prompt = "NAME0 は どうしますか ?";
  EXPECT_EQ(TextOf(rows_at_orders.at(6), 23, platform::Cp932Length(prompt)), prompt);
  EXPECT_TRUE(transcript.Wrote(16, 69, 6, "Fight"));
  // Monster 7's experience field is 0, which stands for 30000.
  EXPECT_TRUE(transcript.Wrote(11, 26, 6, "それぞれ  30000  の経験値を得た"));
  EXPECT_EQ(control(ca::kBattleOutcome), 0);
  EXPECT_EQ(control(ca::kAlarmFlag), 0);
  EXPECT_EQ(screen().GridRow(11), "");  // the window is cleared on the way out
  // The opening's, the chest's (gold only here) and the way out's.
  EXPECT_EQ(media_log(), (std::vector<std::string>{"CLOSE MIDI1", "CLOSE MIDI1", "CLOSE MIDI1"}));
  EXPECT_TRUE(transcript.Wrote(10, 30, 6, "金は手に入らなかった"));
}

// With the music on and its sound file: the encounter sound, closed before the battle music,
// which the way out closes.
TEST_F(WholeBattleTest, TheMediaLogOfABattleWithMusic) {
  Begin("fy");
  control(ca::kMusicOff) = 0;
  WriteFile("-ENCOUN.MID", "x");
  FIGHT(game());
  EXPECT_EQ(media_log(), (std::vector<std::string>{"OPEN -ENCOUN.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1",
                                                   "OPEN -FIGHT.MID MIDI1", "PLAY MIDI1", "CLOSE MIDI1",
                                                   "CLOSE MIDI1"}));
}

// A negotiation on the square of a fixed monster: the monster leaves the square, its room is
// cleared, and the labyrinth is told to go on whatever element 11 held.
TEST_F(WholeBattleTest, ASuccessfulNegotiationRemovesTheSquaresMonsterAndClearsItsRoom) {
  Begin("2");
  tables().monsters.Set(7, monster::kNoNegotiation, 0);
  tables().settings.Set(setting::kNegotiationChance, 100);
  PlaceFeature(tables().map_cells, 5, 5, 0, feature::kMonsterUntilLeft, {7, 0, 0, 0});
  SetRoomState(tables().map_cells, 5, 6, room::kGuarded);
  control(ca::kEncounterKind) = 4;
  control(ca::kBattleOutcome) = ca::kBattleOutcomeInTown;
  rows().At(0, battle_field::kLevelsLost) = 0;
  // The identification, the unaware and the rate tests, the offer, the success.
  Draws({0.5f, 0.5f, 0.5f, 0.1f, 0.5f, 0.5f});
  FIGHT(game());
  EXPECT_EQ(DrawsLeft(), 1u);
  EXPECT_TRUE(transcript.Wrote(10, 24, 6, "交渉がうまくいった"));
  EXPECT_EQ(FeatureCodeAt(tables().map_cells, 5, 5, 0), 0);
  EXPECT_EQ(RoomStateAt(tables().map_cells, 5, 5), room::kCleared);
  EXPECT_EQ(RoomStateAt(tables().map_cells, 5, 6), room::kCleared);
  EXPECT_EQ(control(ca::kBattleOutcome), 0);
  EXPECT_FALSE(transcript.WroteAnywhere("の経験値を得た"));
}

// A party that cannot act at the end of the round leaves with element 11 at 0, so an old 2500
// does not send the fallen party to town.
TEST_F(WholeBattleTest, AFallenPartyLeavesWithTheOutcomeCleared) {
  Begin("y");
  tables().characters.Set(0, character_field::kStatus, 1011);
  tables().settings.Set(setting::kSleepRecovery, 0);
  control(ca::kBattleOutcome) = ca::kBattleOutcomeInTown;
  FIGHT(game());
  EXPECT_EQ(control(ca::kBattleOutcome), 0);
  EXPECT_EQ(Status(0), 1011);
  EXPECT_FALSE(transcript.WroteAnywhere("の経験値を得た"));
}

// Only a picture's load is caught inside the battle: any other error, here a first-school
// spell level below 0 that names no charges, goes on to the program's trap instead of being
// resumed somewhere.
TEST_F(WholeBattleTest, AnErrorOtherThanAPictureLoadLeavesTheBattle) {
  Begin("f");
  tables().monsters.Cell(7, 7) = -1000;  // level digit -1; the group-size faces digit stays 0
  try {
    FIGHT(game());
    ADD_FAILURE() << "the battle went on";
  } catch (const GameError& error) {
    EXPECT_EQ(error.number(), err::kBadData);
  }
  EXPECT_FALSE(input().ScriptUsedUp());
}

// An alarm's follow-up battle keeps the levels drained in the chain: the end of the last
// battle settles them all. The chest of the first battle holds the alarm, which is forced.
TEST_F(WholeBattleTest, TheEndOfAChainSettlesTheLevelsDrainedInItsFirstBattle) {
  Begin("1fy");
  tables().monsters.Set(7, monster::kWanderingTreasureRank, 16);
  tables().chest_traps.Set(5, chest_trap::kAdopted, 1);
  tables().treasure_ranks.Set(15, treasure::TrapAllowed(5), 1);
  Draws({0.34f});  // the trap: kind 5
  state().group_kills.Cell(0) = 700;  // monster 7 was the first group
  tables().characters.Set(0, character_field::kLevel, 3);
  tables().purse.At(0, purse::kExperience) = 99999;
  rows().At(0, battle_field::kLevelsLost) = 2;  // drained in the battle just won
  for (int c = 1; c <= 3; ++c) Range(1, c, 7, 7);
  NoGroupsFrom(0);
  EXPECT_EQ(RunUntil(BattleStep::kCheckBattleOver, {BattleStep::kPlayEncounterSound}),
            BattleStep::kPlayEncounterSound);
  EXPECT_EQ(control(ca::kAlarmFlag), 1);
  EXPECT_FALSE(transcript.WroteAnywhere("を失った"));
  EXPECT_EQ(RunUntil(BattleStep::kPlayEncounterSound, {}), BattleStep::kReturn);
  EXPECT_TRUE(input().ScriptUsedUp());
  EXPECT_TRUE(transcript.Wrote(10, 24, 6, "NAME0 は  2  レベル分の経験値を失った"));
  EXPECT_EQ(rows().At(0, battle_field::kLevelsLost), 2);
  EXPECT_NE(tables().purse.At(0, purse::kExperience), 99999);
}

}  // namespace
}  // namespace tavro::test
