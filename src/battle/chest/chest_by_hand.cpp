// ForceChest and DisarmTrapByHand: a member forces the chest open, or names a trap kind and
// tries to disarm it.
#include <string>
#include <vector>

#include "battle/battle_screen.hpp"
#include "battle/chest/chest.hpp"
#include "common/click_box.hpp"
#include "common/framed_box.hpp"
#include "common/grid_text.hpp"
#include "common/wait.hpp"
#include "magic/spell_frame.hpp"
#include "scenario/classes.hpp"
#include "scenario/control_array.hpp"
#include "scenario/settings.hpp"
#include "scenario/treasure.hpp"

namespace tavro {

namespace {

// The pauses are in hundredths of a second, the unit Pause hands to the clock's Sleep.
constexpr int kPromptColour = 7;
constexpr int kLabelColour = 13;
constexpr int kGoneOffPause = 20;
constexpr int kSaveFailedPause = 30;

void Pause(Battle& battle, int hundredths) { battle.game.clock().Sleep(hundredths); }

std::string NoTrap(Battle& battle) {
  return Term(battle.game, term::kChest) + "に" + Term(battle.game, term::kTrap) + "は無かった";
}
std::string GoneOff(Battle& battle) {
  return battle.tables().trap_names.At(battle.values.chest_trap) + " の" + Term(battle.game, term::kTrap) +
         "が作動してしまった !";
}

// The trap goes off: the alarm ends the chest, any other trap leaves it open.
ChestStep SetOff(Battle& battle) {
  // The trap's effect runs first, because it is what sets the alarm flag read next.
  TrapEffect(battle);
  return battle.control(ca::kAlarmFlag) == 1 ? ChestStep::kFinishChest : ChestStep::kTakeChestItems;
}

// The acting member of a chest step: position 1 of a party of one, else the able member the
// player chooses after the prompt; 0 when the player goes back.
int ChooseAbleMember(Battle& battle, int column, const std::string& prompt) {
  // A lone member is taken without the able test and without a prompt, so no member buttons are
  // drawn.
  if (PartySize(battle.tables().party) == 1) return 1;
  PrintAt(battle.screen(), column, 5, kPromptColour, prompt);
  battle.screen().SetTextColour(kBattleTextColour);
  // Choosing an unable member is ignored and the choice is asked again, until an able member or
  // the back box is chosen.
  for (;;) {
    ChooseMember(battle);
    const int p = battle.values.chosen_position;
    if (p == 0 || MemberAble(battle, p)) return p;
  }
}

constexpr ClickBox kTrapBackBox{490, 40, 579, 84};

// Kinds fill a column of five from the top, then the next column: k 7 gives column 1, row 2, the
// box (359,174)-(493,202). Row 4 ends at y 262, the bound the click test uses.
ClickBox TrapBoxOf(int k) {
  const int c = k / 5;
  const int j = k % 5;
  return {213 + 146 * c, 114 + 30 * j, 347 + 146 * c, 142 + 30 * j};
}

// The adopted trap kinds, boxed in columns of five; the kind named, or -1 to go back.
int NameTrapKind(Battle& battle, int record) {
  Game& game = battle.game;
  const ScenarioTables& tables = battle.tables();
  auto& screen = battle.screen();
  std::vector<int> kinds;
  for (int t = 0; t < kTrapKindCount; ++t) {
    if (TrapKindAdopted(tables, t)) kinds.push_back(t);
  }
  for (int k = 0; k < static_cast<int>(kinds.size()); ++k) {
    const ClickBox b = TrapBoxOf(k);
    DrawFramedBox(screen, b);
    screen.DrawText(b.x1 + 3, b.y1 + 6, 1, 1, kLabelColour, tables.trap_names.At(kinds[static_cast<std::size_t>(k)]));
    // The first nine kinds are labelled 1-9; from the tenth on the label is the character 56+k, so
    // k 9 shows 'A', matching the keys A-F, which give 10-15.
    if (k < 9) {
      screen.DrawText(b.x1 - 17, b.y1 + 6, 1, 1, kLabelColour, JoinedNumberText(k + 1));
    } else {
      screen.DrawText(b.x1 - 9, b.y1 + 6, 1, 1, kLabelColour, std::string(1, static_cast<char>(56 + k)));
    }
  }
  PrintAt(screen, 30, 2, kPromptColour, MemberName(game, record) + " は");
  PrintAt(screen, 30, 3, "どの" + Term(game, term::kTrap) + "を解除しますか ?");
  DrawFramedBox(screen, kTrapBackBox);
  PrintAt(screen, 60, 3, kBattleTextColour, "0    戻る");
  const int listed = static_cast<int>(kinds.size());
  for (;;) {
    const WaitOutcome got = WaitKeyOrClick(game);
    int n = 0;
    if (got.click) {
      const int x = ToInteger(battle.control(ca::kClickX));
      const int y = ToInteger(battle.control(ca::kClickY));
      if (kTrapBackBox.Contains(x, y)) return -1;
      // A click outside the grid of boxes or the back box is ignored at once.
      if (x < 213 || x > 639 || y < 114 || y > 262) continue;
      for (int k = 0; k < listed && n == 0; ++k) {
        if (TrapBoxOf(k).Contains(x, y)) n = k + 1;
      }
    } else {
      // The letter O also goes back, as well as 0.
      if (got.key == "0" || got.key == "O" || got.key == "o") return -1;
      const char c = got.key.size() == 1 ? got.key[0] : '\0';
      if (c >= 'A' && c <= 'F') {
        n = c - 'A' + 10;
      } else if (c >= 'a' && c <= 'f') {
        n = c - 'a' + 10;
      } else {
        // A key whose value is above 9 is not a choice, since positions from 10 on have letter
        // keys.
        n = KeyValue(got.key);
        if (n > 9) n = 0;
      }
    }
    // The position in the list of adopted kinds is turned back into the kind's own number; a
    // position beyond the list, such as F with only twelve kinds, waits for another key.
    if (n >= 1 && n <= listed) return kinds[static_cast<std::size_t>(n - 1)];
  }
}

void ShowAt(Battle& battle, int column, int row, const std::string& text) {
  PrintAt(battle.screen(), column, row, kBattleTextColour, text);
  TMWAIT(battle.game);
}

}  // namespace

int ThiefFactor(const ScenarioTables& tables, int record) {
  const int class_slot = tables.characters.Get(record, character_field::kClass);
  const ClassTable& classes = tables.classes;
  // A class without the thief skill scores 10 whatever other skills it has.
  if (classes.Get(class_slot, class_field::kThiefSkill) != 1) return 10;
  const bool other = classes.Get(class_slot, class_field::kMagicSkill) == 1 ||
                     classes.Get(class_slot, class_field::kHolySkill) == 1 ||
                     classes.Get(class_slot, class_field::kCombatSkill) == 1;
  return other ? 45 : 50;
}

ChestStep ForceChest(Battle& battle) {
  FightValues& v = battle.values;
  auto& screen = battle.screen();
  const int p = ChooseAbleMember(battle, 30, "誰が" + Term(battle.game, term::kChest) + "を開けますか ?");
  if (p == 0) return ChestStep::kShowChestMenu;
  // The member buttons go once a member is accepted.
  if (PartySize(battle.tables().party) > 1) screen.FillBox(200, 76, 626, 280, 0);
  PrintBlanksAt(screen, 24, 5, 54);
  screen.Locate(28, 6);
  if (v.chest_trap == kNoTrap) {
    ShowAt(battle, 28, 6, NoTrap(battle));
    return ChestStep::kTakeChestItems;
  }
  screen.FillBox(1, 76, 639, 262, 0);
  PrintAt(screen, 28, 6, kBattleTextColour, GoneOff(battle));
  Pause(battle, kGoneOffPause);
  TMWAIT(battle.game);
  // The opener is set just before the trap goes off, so TrapEffect knows which member it strikes.
  v.chest_opener = p;
  return SetOff(battle);
}

ChestStep DisarmTrapByHand(Battle& battle) {
  FightValues& v = battle.values;
  ScenarioTables& tables = battle.tables();
  auto& screen = battle.screen();
  const int p = ChooseAbleMember(battle, 30, "誰が" + Term(battle.game, term::kTrap) + "を解除しますか ?");
  if (p == 0) return ChestStep::kShowChestMenu;
  // The opener is set before the kind is named, so going back leaves it set.
  v.chest_opener = p;
  screen.FillBox(200, 76, 626, 280, 0);
  PrintBlanksAt(screen, 20, 5, 59);
  const int record = MemberRecord(tables.party, p);
  const int named = NameTrapKind(battle, record);
  if (named < 0) return ChestStep::kShowChestMenu;
  BlankRows(screen, 0, 15, 4, 74);
  screen.FillBox(0, 0, 639, 262, 0);
  screen.Locate(26, 9);
  const std::string trap = Term(battle.game, term::kTrap);
  // With no trap, every kind named ends in the items, the right one or not.
  if (v.chest_trap == kNoTrap) {
    ShowAt(battle, 26, 9, NoTrap(battle));
    return ChestStep::kTakeChestItems;
  }
  const Number luck = battle.state().battle_members.At(p - 1, battle_field::kAbilities + 6);
  const Number luck_scale = battle.control(ca::kReferenceAbility) * 3 + 5;
  // With the right kind named, the disarm succeeds when skill beats a draw times the scale:
  // ability 15 of a pure thief (50) at level 20 gives 752; reference 18, trap level 1, difficulty
  // 1 (multiplier 11) and floor 1 give 911, so any draw below about 0.83 succeeds.
  if (named == v.chest_trap) {
    const int level = tables.characters.Get(record, character_field::kLevel);
    const int trap_level = tables.chest_traps.Get(v.chest_trap, chest_trap::kLevel);
    const int multiplier = tables.settings.Get(setting::kTrapDisarmDifficulty) * 10 + 1;
    const Number skill = battle.state().battle_members.At(p - 1, battle_field::kAbilities + 5) *
                             static_cast<Number>(ThiefFactor(tables, record)) +
                         static_cast<Number>(level / 10);
    const Number scale = battle.control(ca::kReferenceAbility) * 50 + static_cast<Number>(trap_level * multiplier) +
                         static_cast<Number>(v.battle_floor / 3);
    if (skill > battle.Draw() * scale) {
      ShowAt(battle, 26, 9, trap + "の解除に成功した");
      return ChestStep::kTakeChestItems;
    }
    ShowAt(battle, 26, 9, trap + "は解除できなかった");
    const Number chance = FailedDisarmTrapChance(tables);
    // After a failed disarm the trap only goes off when the setting's chance is above 0, a draw of
    // 100 falls at or under it, and the luck roll fails.
    if (chance == 0) return ChestStep::kShowChestMenu;
    if (battle.Draw() * 100 > chance) return ChestStep::kShowChestMenu;
    if (luck > battle.Draw() * luck_scale) return ChestStep::kShowChestMenu;
    Pause(battle, kSaveFailedPause);
  } else {
    // A wrong name is saved by luck alone; the message is then the same as a failure at the right
    // kind.
    if (luck > battle.Draw() * luck_scale) {
      ShowAt(battle, 26, 9, trap + "は解除できなかった");
      return ChestStep::kShowChestMenu;
    }
    ShowAt(battle, 26, 9, trap + "は " + tables.trap_names.At(v.chest_trap) + " だった");
    Pause(battle, kGoneOffPause);
  }
  // Both the failed disarm and the wrong name that luck did not save end here, with the trap going
  // off.
  PrintAt(screen, 26, 9, kBattleTextColour, GoneOff(battle));
  Pause(battle, kGoneOffPause);
  TMWAIT(battle.game);
  return SetOff(battle);
}

}  // namespace tavro
