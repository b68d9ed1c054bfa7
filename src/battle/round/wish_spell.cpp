// AnnounceWishSpell.
#include "battle/round/wish_spell.hpp"

#include "battle/battle.hpp"
#include "battle/battle_screen.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/miracle_offer.hpp"
#include "magic/spell_frame.hpp"
#include "scenario/control_array.hpp"
#include "scenario/terms.hpp"

namespace tavro {

void AnnounceWishSpell(Battle& battle, int member) {
  Game& game = battle.game;
  auto& screen = battle.screen();
  const int spell = ToInteger(battle.state().battle_members.At(member, battle_field::kSpell));
  // Party positions count from 1, while member is the 0-based BattleMembers row: row 0 reads the
  // record at party position 1.
  const int record = MemberRecord(battle.tables().party, member + 1);
  screen.SetTextColour(kMemberColour);
  PrintAt(screen, 24, 8,
          MemberName(game, record) + " は " + battle.tables().spell_names.At(spell) + " を" +
              Term(game, term::kCastVerb));
  // The announcement keeps the member colour through the wait.
  TMWAIT(game);
  screen.SetTextColour(kBattleTextColour);
  // The spell number must be in the control array before MRCH is called.
  battle.control(ca::kWishSpell) = static_cast<Number>(spell);
  MRCH(game);
  BlankBattleMessageArea(game);
}

}  // namespace tavro
