// The battle frame with the first group's monsters, and whether one side surprises the other.
#include <cstdint>

#include "battle/battle_screen.hpp"
#include "battle/battle_steps.hpp"
#include "battle/opening/monster_groups.hpp"
#include "common/grid_text.hpp"
#include "common/plane_row.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "magic/spell_rules.hpp"
#include "scenario/control_array.hpp"
#include "scenario/floor_cells.hpp"
#include "scenario/items.hpp"
#include "scenario/monsters.hpp"
#include "scenario/settings.hpp"
#include "scenario/terms.hpp"

namespace tavro {

namespace {

constexpr int kFrameColour = 15;
constexpr int kNearRangeKinds = 3;  // encounter kinds below this: met wandering
constexpr int kRowHeight = 18;

// The pixel row below the first `rows` members' rows of the party box; a hand-made file may
// take the count far beyond the party.
int BelowPartyRows(int rows) { return PlaneRow(std::int64_t{rows} * kRowHeight + 287); }

void DrawFrame(Battle& battle) {
  auto& screen = battle.screen();
  const SystemSettings& settings = battle.tables().settings;
  screen.FillBox(200, 30, 440, 280, 0);
  PrintBlanksAt(screen, 29, 10, 20);
  screen.Box(140, 14, 500, 93, kFrameColour);
  screen.Box(62, 286, 639, BelowPartyRows(settings.Get(setting::kPartySize)), kFrameColour);
  const int front = BelowPartyRows(settings.Get(setting::kFrontRow));
  screen.Line(62, front, 639, front, kFrameColour, platform::LineStyle::kDashed);
  const int reach = settings.Get(setting::kShortRangeReach);
  if (settings.Get(setting::kWeaponRange) == 1 && reach < 4) {
    const int y = reach * kRowHeight + 18;
    screen.Line(140, y, 500, y, kFrameColour, platform::LineStyle::kDashed);
  }
}

// The ambush square's verdict: surprised, or nothing to say (an ordinary square).
bool AmbushSurprises(Battle& battle) {
  const MapCells& map = battle.tables().map_cells;
  const int x = battle.values.battle_x;
  const int y = battle.values.battle_y;
  int slot = -1;
  if (FeatureCodeAt(map, x, y, 0) == feature::kAlarm) {
    slot = 0;
  } else if (FeatureCodeAt(map, x, y, 1) == feature::kAlarm) {
    slot = 1;
  } else {
    return false;
  }
  const auto& party = battle.tables().party;
  const bool visible = party.Get(party_field::kInvisible) == 0;
  const bool grounded = party.Get(party_field::kFloating) == 0;
  switch (FeatureParameter(map, x, y, slot, 1)) {
    case 0: return true;
    case 1: return visible;
    case 2: return grounded;
    case 3: return visible && grounded;
    case 4: return visible || grounded;
    default: return false;
  }
}

// Whether an item in a member's slot guards the party against surprise by a monster kind.
bool ItemProtects(const ScenarioTables& tables, int record, Number code, int kind) {
  const int item = slot_code::Item(code);
  if (item == 0) return false;
  return ItemEffectWorks(tables, code, CarryEffect::kProtect) &&
         RestrictionsBarring(tables, record, item) == 0 &&
         ProtectsAgainstKind(tables.items, item, kind);
}

// The first able member's first protecting item, in marching and slot order.
bool PartyProtected(const Battle& battle, int kind) {
  const ScenarioTables& tables = battle.game.state.tables;
  const int size = PartySize(tables.party);
  for (int position = 1; position <= size; ++position) {
    const int record = MemberRecord(tables.party, position);
    if (!status::Able(tables.characters.Get(record, character_field::kStatus))) continue;
    for (int slot = 1; slot <= ItemSlotCount(tables.settings); ++slot) {
      const Number code = tables.characters.Cell(record, character_field::ItemSlot(slot).cell);
      if (ItemProtects(tables, record, code, kind)) return true;
    }
  }
  return false;
}

void AnnounceSurprise(Battle& battle, int term, int state) {
  auto& screen = battle.screen();
  screen.SetTextColour(kBattleTextColour);
  PrintAt(screen, 24, 10, ShownMonsterName(battle.game, 0) + " " + Term(battle.game, term));
  TMWAIT(battle.game);
  battle.values.surprise_state = state;
}

BattleStep MonstersUnaware(Battle& battle) {
  AnnounceSurprise(battle, term::kMonstersUnaware, surprise::kMonstersUnaware);
  return BattleStep::kAddFurtherGroups;
}

BattleStep PartySurprised(Battle& battle) {
  AnnounceSurprise(battle, term::kPartySurprised, surprise::kPartySurprised);
  return BattleStep::kOfferNegotiation;
}

BattleStep DetermineSurprise(Battle& battle) {
  FightValues& v = battle.values;
  v.surprise_state = surprise::kNone;
  if (AmbushSurprises(battle)) return PartySurprised(battle);

  const ScenarioTables& tables = battle.tables();
  const SystemSettings& settings = tables.settings;
  const int monster = GroupMonster(battle.game, 0);
  const int kind = tables.monsters.Get(monster, monster::kKind);
  const bool invisible = tables.party.Get(party_field::kInvisible) > 0;

  // An invisible party goes unnoticed by the kinds that miss it and by monsters far below its
  // level; a battle the square sets off needs a further draw. The draw is made in any case.
  const Number unnoticed = battle.Draw();
  if ((battle.control(ca::kBattleCarry) < kNearRangeKinds || unnoticed * 10 > 7) && invisible &&
      (tables.monsters.Get(monster, monster::kLevel) * 3 < v.best_level ||
       monster_kind::MissesInvisibleParty(kind))) {
    return MonstersUnaware(battle);
  }
  if (battle.Draw() * 100 > static_cast<Number>(settings.Get(setting::kSurpriseBase))) {
    return BattleStep::kOfferNegotiation;
  }
  // 60 x share + 3 x the best surprise skill, in single precision: a spell in an earlier battle
  // of the chain may have raised the skill to any number.
  const Number shares = Checked(60.0 * settings.Get(setting::kSurprisePartyShare) +
                                static_cast<double>(Checked(3.0 * v.best_surprise_skill)));
  const Number party_side = shares - battle.control(ca::kReferenceAbility) * 2;
  if (!(battle.Draw() * 600 > party_side)) return MonstersUnaware(battle);

  // The monsters would surprise the party: invisibility and protecting items may stop them.
  const Number hidden = battle.Draw();
  if (invisible && hidden * 10 > 2) return BattleStep::kOfferNegotiation;
  if (PartyProtected(battle, kind)) return BattleStep::kOfferNegotiation;
  return PartySurprised(battle);
}

}  // namespace

BattleStep DrawBattleFrame(Battle& battle) {
  DrawFrame(battle);
  RedrawPartyPanel(battle.game);
  MakeGroupInstances(battle, 0);
  return DetermineSurprise(battle);
}

}  // namespace tavro
