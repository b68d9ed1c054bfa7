// Character creation: the road through its screens, from the record to the first spells.
#include "training/creation.hpp"

#include "scenario/game.hpp"
#include "training/guild_activities.hpp"
#include "training/guild_parts.hpp"

namespace tavro {

namespace {

// The class is chosen after the abilities; backing out of the class list asks whether to
// register the character at all. On the races path a yes goes back to the distribution, on the
// rolled path (no new roll on request) to the class list. False when abandoned.
bool SettleAbilitiesAndClass(Game& game, Creation& c, int& slot) {
  const bool races = RacesInUse(game.state.tables.settings);
  if (races) {
    StartDistribution(game, c);
  } else if (!RollAbilities(game, c) || !AskRegistration(game)) {
    return false;
  }
  for (;;) {
    if (races && !DistributeBonusPoints(game, c)) return false;
    for (;;) {
      slot = ChooseClass(game, c);
      if (slot >= 0) return true;
      if (!AskRegistration(game)) return false;
      if (races) break;
    }
  }
}

}  // namespace

void CreateCharacter(Game& game, int record, bool provisional_name) {
  Creation c;
  c.record = record;
  c.provisional_name = provisional_name;
  if (!AskIdentity(game, c)) {
    AbandonCreation(game, c);
    return;
  }
  int slot = -1;
  if (!SettleAbilitiesAndClass(game, c, slot)) {
    AbandonCreation(game, c);
    return;
  }
  GiveStartingValues(game, c, slot);
  GiveLineagesAndFirstSpells(game, c, slot);
}

}  // namespace tavro
