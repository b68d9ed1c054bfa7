// The battle's entry and opening: the encounter title, the sound and the growing encounter
// picture, the reset of the battle tables and the survey of the party.
#include "battle/battle_pictures.hpp"
#include "battle/battle_screen.hpp"
#include "battle/battle_steps.hpp"
#include "common/grid_text.hpp"
#include "common/music.hpp"
#include "common/party_lines.hpp"
#include "magic/spell_frame.hpp"
#include "scenario/control_array.hpp"
#include "scenario/settings.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

// The one encounter picture of every scenario, in the current folder.
constexpr const char* kEncounterPicture = "3DTAVROF.BMP";
constexpr const char* kEncounterScene = "ENCOUN";
constexpr int kPartyListRow = 15;
constexpr int kTitleColour = 13;
constexpr int kTitleTextColour = 7;

// One stage of the growing picture. A missing or unreadable picture file is skipped and the
// opening goes on with the next step, as the picture trap resumes it.
void ShowOpeningPicture(Battle& battle, int stage, int x, int y, int size) {
  battle.values.picture_stage = stage;
  DrawBattlePicture(battle.game, kEncounterPicture, x, y, size);
}

// From the largest picture to the end of the opening.
void ShowLargeOpeningPicture(Battle& battle) {
  battle.screen().FillBox(280, 140, 360, 220, 0);
  ShowOpeningPicture(battle, picture_stage::kLargeOpening, 240, 100, 160);
  // EndOpeningPictures: the largest picture stays until the battle frame clears its area.
  battle.values.picture_stage = picture_stage::kNone;
  battle.game.clock().Sleep(100);
}

// From the encounter sound to the end of the opening.
void GrowFromEncounterSound(Battle& battle) {
  OpenMusic(battle.game, kEncounterScene);
  PlayMusic(battle.game);
  battle.game.clock().Sleep(70);
  battle.screen().FillBox(300, 160, 340, 200, 0);
  ShowOpeningPicture(battle, picture_stage::kMiddleOpening, 280, 140, 80);
  battle.game.clock().Sleep(70);
  ShowLargeOpeningPicture(battle);
}

// The battle tables of every battle start. A follow-up battle keeps the levels drained in the
// whole chain (BattleMembers field 21), so that the end of the battle settles them all.
void ResetBattleTables(Battle& battle, bool follow_up) {
  GameState& state = battle.state();
  state.exp_pool[exp_pool::kBattleWinnings] = 0;
  for (int g = 0; g < kMonsterGroups; ++g) {
    state.monster_group_kinds.Cell(g) = 0;
    state.group_counts.Cell(g) = 0;
  }
  for (int row = 0; row <= kMonsterGroups; ++row) {
    for (int i = 0; i < kGroupMonsters; ++i) state.initiative.Cell(row, i) = 0;
  }
  for (int g = 0; g < kMonsterGroups; ++g) {
    for (int i = 0; i < kGroupMonsters; ++i) state.monster_agility.Cell(g, i) = 0;
  }
  const auto& party = battle.tables().party;
  const bool identified = party.Get(party_field::kIdentification) > 0 ||
                          battle.tables().settings.Get(setting::kMonsterUnidentifiedOff) == 1;
  for (int g = 0; g < kMonsterGroups; ++g) state.group_unidentified.Cell(g) = identified ? 0 : 1;
  for (int p = 0; p < kBattleMemberRows; ++p) {
    state.saved_party_order[static_cast<std::size_t>(p)] = party.Cell(p + 1);
    if (!follow_up) state.battle_members.At(p, battle_field::kLevelsLost) = 0;
    for (const int field : {battle_field::kDamageBonus, battle_field::kHitBonus, battle_field::kHiding}) {
      state.battle_members.At(p, field) = 0;
    }
  }
  state.monster_instances = MonsterInstances{};
}

// The party's best level, identification and surprise values, every member counted whatever
// his condition; and the party's square.
void SurveyParty(Battle& battle) {
  FightValues& v = battle.values;
  const ScenarioTables& tables = battle.tables();
  const BattleMembers& rows = battle.state().battle_members;
  v.best_level = 0;
  v.best_identify_skill = 0;
  v.best_surprise_skill = 0;
  const int size = PartySize(tables.party);
  for (int m = 1; m <= size; ++m) {
    const int level = tables.characters.Get(MemberRecord(tables.party, m), character_field::kLevel);
    if (level > v.best_level) v.best_level = level;
    const int identify = ToInteger(rows.At(m - 1, battle_field::kAbilities + 2));
    if (identify > v.best_identify_skill) v.best_identify_skill = identify;
    const int surprise = ToInteger(rows.At(m - 1, battle_field::kAbilities + 6));
    if (surprise > v.best_surprise_skill) v.best_surprise_skill = surprise;
  }
  const int square = tables.party.Get(party_field::kSquare);
  v.battle_x = SquareX(square);
  v.battle_y = SquareY(square);
}

}  // namespace

BattleStep OpenBattle(Battle& battle) {
  Game& game = battle.game;
  auto& screen = battle.screen();
  screen.Clear();
  battle.control(ca::kPartyListRow) = kPartyListRow;
  HYOJI(game);
  battle.values.battle_kind = ToInteger(battle.control(ca::kEncounterKind));
  battle.values.battle_floor = FloorOf(battle.tables().party.Get(party_field::kFloorFacing));

  screen.Box(200, 38, 440, 88, kTitleColour);
  screen.SetTextColour(kTitleTextColour);
  PrintAt(screen, 29, 3, Term(game, term::kMonster) + Term(game, term::kEncounterEnding));
  screen.SetTextColour(kBattleTextColour);

  const bool music_used = battle.control(ca::kMusicOff) != 1;
  if (music_used && game.files().Exists(MusicFileName(game.state, kEncounterScene))) {
    ShowOpeningPicture(battle, picture_stage::kSmallOpening, 300, 160, 40);
    GrowFromEncounterSound(battle);
  } else {
    ShowLargeOpeningPicture(battle);
  }
  ResetBattleTables(battle, false);
  SurveyParty(battle);
  return BattleStep::kChooseFirstMonster;
}

BattleStep PlayEncounterSound(Battle& battle) {
  // A follow-up battle opens over what the chest left on the window, whatever the music
  // option: its floor is the one the chest took.
  GrowFromEncounterSound(battle);
  ResetBattleTables(battle, true);
  SurveyParty(battle);
  return BattleStep::kChooseFirstMonster;
}

}  // namespace tavro
