// The party wipe and the end inside rock: statuses, where the members are left, the save read
// back, the notices and the waits.
#include <gtest/gtest.h>

#include <filesystem>

#include "../scenario/load_fixture.hpp"
#include "camp/party_wipe.hpp"
#include "scenario/floor_cells.hpp"

namespace tavro::testing {
namespace {

// Slot 1 loaded for play, its three members on floor 5 at x 3, y 17 facing east; the first of
// them at level 12.
struct FallenParty {
  explicit FallenParty(const std::string& script) : run("x" + script) {
    WriteScenario(run, "1", 5);
    EXPECT_EQ(LoadForPlay(run, "1"), Place::kEnterTown);
    auto& t = run.state().tables;
    t.party.Set(party_field::kFloorFacing, FloorFacing(5, kEast));
    t.party.Set(party_field::kSquare, SquareCode(3, 17));
    t.party.Set(party_field::kFloatingSteps, 7);
    run.state().labyrinth.current_floor = 5;
    t.characters.Set(0, character_field::kLevel, 12);
  }
  GameState Reloaded() {
    HeadlessGame again("x");
    std::filesystem::copy(run.folder, again.folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(LoadForPlay(again, "1"), Place::kEnterTown);
    return again.state();
  }
  HeadlessGame run;
};

TEST(PartyWipe, TheLivingDieTheDeadKeepTheirStateAndEveryoneIsLeftOnTheSquare) {
  struct Case {
    int status, after_wipe;
  };
  const Case cases[] = {{1, 20000},     {11, 20000},    {101, 20000},   {1001, 20000},
                        {10000, 20000}, {20000, 20000}, {25000, 25000}, {30000, 30000}};
  for (const bool rock : {false, true}) {
    for (const Case& c : cases) {
      FallenParty p("z");
      auto& t = p.run.state().tables;
      t.characters.Set(1, character_field::kStatus, c.status);
      p.run.state().battle_members.At(2, battle_field::kStepHitPoints) = 3;
      p.run.state().battle_members.At(2, battle_field::kBattleArmourChange) = 4;
      const Place next = rock ? HandleStuckInRock(*p.run.game) : HandlePartyWipe(*p.run.game);
      EXPECT_EQ(next, Place::kShowTownMenu);
      EXPECT_EQ(t.characters.Get(1, character_field::kStatus), rock ? 30000 : c.after_wipe) << c.status;
      EXPECT_EQ(t.characters.Get(0, character_field::kStatus), rock ? 30000 : 20000);
      EXPECT_EQ(t.party.Get(party_field::kSize), 0);
      EXPECT_EQ(t.party.Get(party_field::kFloatingSteps), 7);  // elements 19-30 stay
      EXPECT_EQ(p.run.state().battle_members.At(2, battle_field::kStepHitPoints), 0);
      EXPECT_EQ(p.run.state().battle_members.At(2, battle_field::kBattleArmourChange), 4);
      EXPECT_EQ(p.run.screen().GridRow(11), "");  // cleared for the town menu
      if (c.status != 1) continue;
      // Once per entry: the file read back.
      const GameState saved = p.Reloaded();
      EXPECT_EQ(saved.tables.characters.Cell(0, 2), 5012);
      EXPECT_EQ(saved.tables.characters.Cell(0, 3), 10317);
      EXPECT_EQ(saved.tables.characters.Cell(2, 3), 10317);
      EXPECT_EQ(saved.tables.characters.Get(2, character_field::kStatus), rock ? 30000 : 20000);
      EXPECT_EQ(saved.tables.party.Get(party_field::kSize), 0);
      EXPECT_EQ(saved.tables.party.Get(party_field::kFloorFacing), 0);
    }
  }
}

TEST(PartyWipe, TheNoticeThenTheMessageWaitThenThePromptOnRowFourteen) {
  struct Case {
    bool rock;
    int column;
    std::string notice;
  };
  const Case cases[] = {{false, 29, "全員倒れてしまった !"}, {true, 31, "岩の中にいる !!"}};
  for (const Case& c : cases) {
    // The message time waits for a key: the first key answers it, the script then ends at the
    // routine's own prompt, once it has blinked a whole cycle.
    FallenParty p("x{Wait 101}");
    p.run.state().control[ca::kMessageWait] = 10000;
    EXPECT_THROW(c.rock ? HandleStuckInRock(*p.run.game) : HandlePartyWipe(*p.run.game), platform::HeadlessScriptEnd);
    EXPECT_EQ(p.run.screen().GridRow(11), At(c.column, c.notice));
    EXPECT_EQ(p.run.screen().GridRow(13), At(31, "ＳＡＶＥします"));
    EXPECT_EQ(p.run.screen().GridColourAt(31, 13), 3);
    const std::string prompt = p.run.screen().GridRow(14);
    EXPECT_TRUE(prompt.find("Click Left Button") != std::string::npos || prompt.find("Hit Any Key") != std::string::npos)
        << prompt;
    // Nothing was marked or written before the player answered.
    EXPECT_EQ(p.run.state().tables.party.Get(party_field::kSize), 3);
    EXPECT_TRUE(p.run.headless.media().Log().empty());
  }
}

TEST(PartyWipe, AfterATeleportAboveTheSurfaceTheMembersLieOnTheCampsFloorWithNoSquare) {
  FallenParty p("z");
  auto& t = p.run.state().tables;
  // The spell sent the party home first; CurrentFloor still holds the camp's floor.
  for (int e = 9; e <= 20; ++e) t.party.Cell(e) = 0;
  EXPECT_EQ(HandlePartyWipe(*p.run.game), Place::kShowTownMenu);
  EXPECT_EQ(t.characters.Cell(0, 2), 5012);
  EXPECT_EQ(t.characters.Cell(0, 3), 0);
}

}  // namespace
}  // namespace tavro::testing
