// AnnounceWishSpell: a member's miracle spell or item is announced and its effect chosen.
#pragma once

namespace tavro {

struct Battle;

// For the member at party index 0-7 whose order's spell (BattleMembers field 2) is a miracle:
// names the member and the spell, waits, lets MRCH choose the effect (left in ControlArray
// element 10) and blanks the message area.
void AnnounceWishSpell(Battle& battle, int member);

}  // namespace tavro
