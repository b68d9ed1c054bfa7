// The chest after a victory: which rank gives a chest, the trap drawn, the sound, the message
// and the pictures; then the menu and the member choice.
#include <gtest/gtest.h>

#include "chest_fixture.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/spells.hpp"

namespace tavro::test {
namespace {

constexpr std::uint32_t kChestPictureRgb = 0x336699;

// Row 14 gives gold only, row 15 a chest; a row beyond the 30 gives nothing at all.
TEST_F(ChestTest, TheRankDecidesBetweenGoldAndAChest) {
  struct Case {
    int row;
    bool chest, no_gold_message;
  };
  const Case cases[] = {{14, false, true}, {15, true, false}, {29, true, false}, {30, false, false}};
  for (const Case& c : cases) {
    Begin("0");
    Rows(c.row, 0);
    Allow(c.row < 30 ? c.row : 0, kNoTrap);
    control(ca::kMusicOff) = 0;
    Open(1, 1);
    EXPECT_EQ(values().able_count, 1) << c.row;
    EXPECT_EQ(control(ca::kBattleCarry), 1) << c.row;
    EXPECT_EQ(transcript.Wrote(3, 29, 6, "宝箱が見つかりました"), c.chest) << c.row;
    EXPECT_EQ(transcript.Wrote(4, 35, 7, "宝箱をどうしますか ?"), c.chest) << c.row;
    EXPECT_EQ(transcript.Wrote(10, 30, 6, "金は手に入らなかった"), c.no_gold_message) << c.row;
    EXPECT_EQ(media_log().size(), c.chest ? 3u : 1u) << c.row;
    EXPECT_EQ(media_log().front(), "CLOSE MIDI1") << c.row;
    EXPECT_EQ(input().ScriptUsedUp(), c.chest) << c.row;
  }
}

// The guarding rank counts only for a guarded room entered by its door; the square's own
// monster always has a chest, its trap drawn from row 0.
TEST_F(ChestTest, TheRankFieldByEncounterAndDoor) {
  struct Case {
    int kind, door;
    bool chest;
  };
  const Case cases[] = {{3, 1, true}, {3, 0, false}, {1, 1, false}, {2, 1, false}, {4, 0, true}};
  for (const Case& c : cases) {
    Begin("0");
    Rows(0, 15);
    Adopt(3);
    Allow(0, 3);
    Allow(15, 3);
    control(ca::kGuardedBattle) = static_cast<Number>(c.door);
    Draws({0.2f});  // 3.2: kind 3
    Open(1, c.kind);
    EXPECT_EQ(transcript.Wrote(3, 29, 6, "宝箱が見つかりました"), c.chest) << c.kind << " " << c.door;
    if (c.kind == 4) {
      EXPECT_EQ(values().chest_trap, 3);
    }
  }
}

// A monster met on entering, searching or reappearing without a first item leaves gold only.
TEST_F(ChestTest, TheSquaresMonsterWithoutAnItemLeavesGoldOnly) {
  struct Case {
    int kind, slot, code, item;
    bool chest;
  };
  const Case cases[] = {
      {4, 0, feature::kMonsterOnArrival, 0, false}, {4, 0, feature::kMonsterOnArrival, 5, true},
      {4, 1, feature::kMonsterUntilLeft, 0, false}, {1, 0, feature::kMonsterOnSearch, 0, false},
      {1, 0, feature::kMonsterOnce, 0, true},       {4, 0, feature::kFloor, 0, true},
  };
  for (const Case& c : cases) {
    Begin("0");
    Rows(15, 15);
    Allow(0, kNoTrap);
    Allow(15, kNoTrap);
    control(ca::kBattleFeatureSlot) = static_cast<Number>(c.slot);
    PlaceFeature(tables().map_cells, 5, 5, c.slot, c.code, {kMonster, c.item, 0, 0});
    Open(1, c.kind);
    EXPECT_EQ(transcript.Wrote(3, 29, 6, "宝箱が見つかりました"), c.chest) << c.code << " " << c.item;
  }
}

// Every allowed outcome equally likely: kinds not adopted or not allowed are drawn again;
// after 301 draws without one the chest has no trap.
TEST_F(ChestTest, TheTrapDraw) {
  Begin("0");
  Rows(15, 0);
  Adopt(2);
  Adopt(9, 7);  // any digit but 0 adopts
  Allow(15, 2);
  Allow(15, 4);  // allowed but not adopted
  Allow(15, 9);
  Draws({0.26f, 0.99f, 0.6f, 0.5f});
  Open(1, 1);
  EXPECT_EQ(values().chest_trap, 9);
  EXPECT_EQ(DrawsLeft(), 1u);

  Begin("0");
  Rows(15, 0);
  Adopt(2);
  std::vector<float> draws(302, 0.15f);  // kind 2, never allowed by the row
  Draws(draws);
  Open(1, 1);
  EXPECT_EQ(values().chest_trap, kNoTrap);
  EXPECT_EQ(DrawsLeft(), 1u);
}

TEST_F(ChestTest, TheSoundThePicturesAndTheFlags) {
  struct Case {
    int music_off;
    const char* picture;  // "bmp", "junk" or ""
    std::vector<std::string> media;
  };
  const Case cases[] = {
      {0, "bmp", {"CLOSE MIDI1", "OPEN -BOX.MID MIDI1", "PLAY MIDI1"}},
      {1, "bmp", {"CLOSE MIDI1"}},
      {0, "", {"CLOSE MIDI1", "OPEN -BOX.MID MIDI1", "PLAY MIDI1"}},
      {0, "junk", {"CLOSE MIDI1", "OPEN -BOX.MID MIDI1", "PLAY MIDI1"}},
  };
  for (const Case& c : cases) {
    Begin("", 3);
    Rows(15, 0);
    Allow(15, kNoTrap);
    control(ca::kMusicOff) = static_cast<Number>(c.music_off);
    for (int element = 2; element <= 9; ++element) control(element) = 1;
    if (std::string(c.picture) == "bmp") WriteFile("3DTAVROT.BMP", platform::testing::SolidBmpBytes(4, 4, kChestPictureRgb));
    if (std::string(c.picture) == "junk") WriteFile("3DTAVROT.BMP", "no picture here at all, none");
    // Up to the chest menu's wait, where the script ends.
    EXPECT_THROW(Open(2, 1), platform::HeadlessScriptEnd);
    EXPECT_EQ(media_log(), c.media) << c.picture;
    EXPECT_EQ(Clock(), 100 + 1) << c.picture;  // the pause, and the menu wait's tick
    const bool drawn = std::string(c.picture) == "bmp";
    EXPECT_EQ(screen().PlanePixel(40, 100) == kChestPictureRgb, drawn) << c.picture;
    EXPECT_EQ(screen().PlanePixel(189, 207) == kChestPictureRgb, drawn) << c.picture;
    EXPECT_NE(screen().PlanePixel(300, 250), kChestPictureRgb) << c.picture;  // the first is gone
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(control(p + 1), 0) << p;
    EXPECT_EQ(control(5), 1);  // only the party's positions are cleared
  }
}

TEST_F(ChestTest, AfterAnAlarmsFollowUpTheItemsAndGoldComeAtOnce) {
  Begin();
  Rows(15, 15);
  Allow(15, 3);
  Adopt(3);
  control(ca::kAlarmFlag) = 1;
  Open(1, 3);
  EXPECT_EQ(control(ca::kAlarmFlag), 0);
  EXPECT_FALSE(transcript.WroteAnywhere("宝箱が見つかりました"));
  EXPECT_TRUE(transcript.Wrote(10, 30, 6, "金は手に入らなかった"));
  EXPECT_EQ(media_log(), (std::vector<std::string>{"CLOSE MIDI1"}));
}

// The menu's boxes by what the party may still do; a box not drawn takes its click all the
// same, and a spell whose level or cost is 0 is refused.
TEST_F(ChestTest, TheMenu) {
  struct Case {
    const char* what;
    std::string script;
    ChestStep next;
  };
  const Case cases[] = {
      {"leave by key", "0", ChestStep::kFinishChest},
      {"leave by click", "{Click 224 115}", ChestStep::kFinishChest},
      {"force by click on the border", "{Click 576 155}", ChestStep::kForceChest},
      {"O and 6 mean nothing", "O6{Click 400 150}{Click 223 120}2", ChestStep::kDisarmTrapByHand},
      {"identify by hand, box not drawn", "{Click 500 180}", ChestStep::kIdentifyTrapByHand},
      {"no identify spell", "4{Click 300 240}5", ChestStep::kCastDisarmSpell},
  };
  for (const Case& c : cases) {
    Begin(c.script, 2);
    control(2) = 1;
    control(3) = 1;
    tables().spells.Set(42, spell::kInUse, 1);
    tables().spells.Set(42, spell::kEffect, 18);
    tables().spells.Set(42, spell::kLevel, 2);
    tables().spells.Set(42, spell::kParameter1, 60);
    tables().spells.Set(3, spell::kInUse, 1);
    tables().spells.Set(3, spell::kEffect, 18);  // the first school's 18 is no chest spell
    EXPECT_EQ(ShowChestMenu(battle()), c.next) << c.what;
    EXPECT_TRUE(input().ScriptUsedUp()) << c.what;
    EXPECT_TRUE(transcript.Wrote(7, 26, 6, "0  その場に放置する")) << c.what;
    EXPECT_TRUE(transcript.Wrote(7, 50, 6, "1  強引に開ける")) << c.what;
    EXPECT_TRUE(transcript.Wrote(10, 26, 6, "2  罠を解除する")) << c.what;
    EXPECT_FALSE(transcript.WroteAnywhere("の判別を試みる")) << c.what;
    EXPECT_FALSE(transcript.WroteAnywhere("判別の呪文")) << c.what;
    EXPECT_TRUE(transcript.Wrote(13, 50, 6, "5  解除の呪文を唱える")) << c.what;
    EXPECT_EQ(values().chest_disarm_spell.spell, 42) << c.what;
    EXPECT_EQ(values().chest_disarm_spell.chance, 60) << c.what;
    EXPECT_EQ(values().chest_disarm_spell.level_or_cost, 2) << c.what;
    EXPECT_EQ(values().picture_stage, picture_stage::kNone) << c.what;
  }
}

TEST_F(ChestTest, AChestSpellOfLevelOrCostZeroIsDrawnAndRefused) {
  struct Case {
    int mode, level, cost;
    bool refused;
  };
  const Case cases[] = {{1, 0, 3, true}, {1, 2, 0, false}, {2, 2, 0, true}, {0, 2, 0, false}, {2, 0, 3, false}};
  for (const Case& c : cases) {
    Begin("40");
    tables().settings.Set(setting::kSpellPayment, c.mode);
    for (const int s : {7, 5}) {  // the lower number is taken
      tables().spells.Set(s, spell::kInUse, 1);
      tables().spells.Set(s, spell::kEffect, 17);
    }
    tables().spells.Set(5, spell::kLevel, c.level);
    tables().spells.Set(5, spell::kCost, c.cost);
    EXPECT_EQ(ShowChestMenu(battle()), c.refused ? ChestStep::kFinishChest : ChestStep::kCastIdentifySpell)
        << c.mode << " " << c.level << " " << c.cost;
    EXPECT_TRUE(transcript.Wrote(13, 26, 6, "4  判別の呪文を唱える"));
    EXPECT_EQ(values().chest_identify_spell.spell, 5);
    EXPECT_TRUE(transcript.Wrote(10, 50, 6, "3  罠の判別を試みる"));
  }
}

TEST_F(ChestTest, ChooseMemberOfAPartyOfFive) {
  struct Case {
    std::string script;
    int chosen;
  };
  const Case cases[] = {
      {"6{Click 359 174}{Click 480 262}{Click 336 150}{Click 213 150}5", 5},
      {"{Click 359 144}", 5},
      {"{Click 335 262}", 4},
      {"O", 0},
      {"o", 0},
      {"{Click 524 76}", 0},
      {"{Click 609 120}", 0},
  };
  for (const Case& c : cases) {
    Begin(c.script, 5);
    values().chosen_position = 9;
    ChooseMember(battle());
    EXPECT_TRUE(input().ScriptUsedUp()) << c.script;
    EXPECT_EQ(values().chosen_position, c.chosen) << c.script;
    EXPECT_TRUE(transcript.Wrote(5, 64, 6, "0    戻る")) << c.script;
  }
}

}  // namespace
}  // namespace tavro::test
